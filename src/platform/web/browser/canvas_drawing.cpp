// The host's pictures on the page's canvas, and the paces they are drawn at: the browser's refreshes, a hidden tab's ticks.
#include "platform/web/browser/canvas_drawing.h"

#include <emscripten.h>

namespace vyrex {

namespace {

// Thin C++ wrappers over inline JavaScript: drawing calls go to the page's Module.vyrexScreen,
// pacing calls mostly to Module.vyrexFrameClock, so the page must have set up both objects before
// these run. Pixels cross as an address in the module's memory, not as a copy made here.
EM_JS(int, BoxForPicture, (int width, int height), { return Module.vyrexScreen.boxFor(width, height); });

EM_JS(void, ShowScaledOnCanvas,
      (const uint8_t* rgba, int width, int height, int pictureWidth, int pictureHeight, int firstRow, int endRow),
      { Module.vyrexScreen.showScaled(rgba, width, height, pictureWidth, pictureHeight, firstRow, endRow); });

EM_JS(int, PageHoldsScaled, (), { return Module.vyrexScreen.holdsScaled() ? 1 : 0; });

EM_JS(void, ShowOnCanvas, (const uint8_t* rgba, int width, int height),
      { Module.vyrexScreen.show(rgba, width, height); });

// The C++ caller is suspended until the promise settles, and the page's event callbacks can run
// meanwhile, so host state may differ after the call.
EM_ASYNC_JS(double, AwaitFrameClock, (), { return await Module.vyrexFrameClock.next(); });

EM_JS(int, PageHidden, (), { return Module.vyrexFrameClock.hidden() ? 1 : 0; });

EM_JS(int, PagePausesWhenHidden, (), { return Module.vyrexFrameClock.pausesWhenHidden() ? 1 : 0; });

EM_ASYNC_JS(void, AwaitPageShown, (), { await Module.vyrexFrameClock.shown(); });

// Asks the document itself, so the answer is for this moment rather than the frame clock's own
// account.
EM_JS(int, PageHiddenNow, (), { return document.hidden ? 1 : 0; });

EM_ASYNC_JS(void, AwaitPageShownFor, (unsigned ms), { await Module.vyrexFrameClock.shown(ms); });

}  // namespace

std::optional<CanvasBox> CanvasBoxFor(int width, int height) {
    const int packed = BoxForPicture(width, height);
    // Width and height share one int, width * 65536 + height: 104858800 unpacks to 1600 x 1200.
    // The height must therefore stay below 65536 and the width below 32768; zero or less means no
    // box.
    if (packed <= 0) return std::nullopt;
    return CanvasBox{packed / 65536, packed % 65536};
}

void DrawScaledOnCanvas(const std::vector<uint32_t>& rgba, CanvasBox box, int pictureWidth, int pictureHeight,
                        int firstRow, int endRow) {
    // With no pixels the canvas keeps what it shows. The address is that of row 0, whatever
    // firstRow is.
    if (!rgba.empty())
        ShowScaledOnCanvas(reinterpret_cast<const uint8_t*>(rgba.data()), box.width, box.height, pictureWidth,
                           pictureHeight, firstRow, endRow);
}

bool CanvasHoldsScaled() { return PageHoldsScaled() != 0; }

void DrawOnCanvas(const std::vector<uint32_t>& rgba, int width, int height) {
    if (!rgba.empty()) ShowOnCanvas(reinterpret_cast<const uint8_t*>(rgba.data()), width, height);
}

double AwaitRefresh() { return AwaitFrameClock(); }

bool TabHidden() { return PageHidden() != 0; }

bool PausesWhenHidden() { return PagePausesWhenHidden() != 0; }

void AwaitTabShown() { AwaitPageShown(); }

bool TabHiddenNow() { return PageHiddenNow() != 0; }

void AwaitTabShownFor(unsigned ms) { AwaitPageShownFor(ms); }

}  // namespace vyrex
