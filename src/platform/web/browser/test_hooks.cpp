// What the page's test mode may ask of the web host: let frames run, and where the page stands.
#include "platform/web/browser/test_hooks.h"

#include <emscripten.h>

#include <cstdint>
#include <string>

#include "platform/web/browser/web_host.h"

namespace vyrex {

namespace {

WebHost* exposed = nullptr;

}  // namespace

void ExposeToTests(WebHost& host) { exposed = &host; }

// Counts come back as doubles, which JavaScript takes whole up to 2^53.
extern "C" {

EMSCRIPTEN_KEEPALIVE void vyrex_test_run(double frames) {
    if (exposed && frames > 0) exposed->AllowFrames(static_cast<uint64_t>(frames));
}

// 0 before the host is up, else a WebPhase.
EMSCRIPTEN_KEEPALIVE int vyrex_test_phase() { return exposed ? static_cast<int>(exposed->phase()) : 0; }
EMSCRIPTEN_KEEPALIVE double vyrex_test_frame() { return exposed ? static_cast<double>(exposed->framesBegun()) : 0; }
EMSCRIPTEN_KEEPALIVE double vyrex_test_keys() { return exposed ? static_cast<double>(exposed->keyEvents()) : 0; }
EMSCRIPTEN_KEEPALIVE double vyrex_test_shown() { return exposed ? static_cast<double>(exposed->pictureSerial()) : 0; }
EMSCRIPTEN_KEEPALIVE double vyrex_test_drawn() { return exposed ? static_cast<double>(exposed->drawnSerial()) : 0; }
// The picture last drawn at its own size, whatever size the page shows it at.
EMSCRIPTEN_KEEPALIVE const uint32_t* vyrex_shown_rgba() { return exposed ? exposed->ShownRgba() : nullptr; }
// The game's state dump as vyrex-headless writes it; "" between flights. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vyrex_test_dump() {
    static std::string dump;
    dump = exposed ? exposed->StateDump() : std::string();
    return dump.c_str();
}
}

}  // namespace vyrex
