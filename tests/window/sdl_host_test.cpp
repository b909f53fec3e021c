// The SDL platform on an offscreen display: pushed events reach the key table or the keyboard
// buffer, pictures go through the colour table, the clock holds still within a frame.
#include "platform/sdl/sdl_host.h"
#include "app/runner/session_recorder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "display/mouse.h"
#include "display/video_state.h"
#include "flight/keyboard.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_window.h"
#include "pushed_events.h"
#include "records/keyboard_table.h"

namespace vyrex {

namespace {

// The game's key handler on the table.
KeyboardPort::ByteHandler Into(KeyboardTable& table) {
    // The table is held by reference, so it must still exist at every flip made while this handler
    // is hooked.
    return [&table](uint8_t byte) { KeyboardInterruptHandler(table, byte); };
}

// An 800 x 600 page with padded lines, as video memory holds it.
struct Page {
    // A line takes 1024 bytes, of which 800 are shown. Pixel (x, y) lies at y * 1024 + x, and the
    // last 224 bytes of each line are padding.
    static constexpr int kLine = 1024;
    Page() : memory(static_cast<size_t>(kLine) * 600, 0) {}
    // The view points into this page and copies nothing, so a pixel or colour changed before the
    // next Flip is in the picture that Flip presents.
    FrameView View() const { return {memory.data(), 800, 600, kLine, &colours}; }
    std::vector<uint8_t> memory;
    ColourTable colours{};
};

// Members are built in the order they are declared: platform has to stand before machine, which is
// constructed on it. Each test gets a new host, so no hook, key or clock reading carries over from
// the last one.
class SdlPlatformTest : public ::testing::Test {
protected:
    // This runs before the first fixture is built. It can't wait for SetUp, as the host is a
    // member and would already have chosen its display by then.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    // Pushed events only wait in SDL's queue; presenting a page is the step that takes them in.
    // Most tests therefore push first, flip, and then look.
    void Flip() { machine.Present(page.View()); }

    SdlHost platform;
    Machine machine{platform};
    Page page;
};

}  // namespace

TEST_F(SdlPlatformTest, OffersTheControllerAndMode103h) {
    ASSERT_TRUE(platform.videoUp()) << platform.FailureReason();
    // The block starts with the letters reversed and zeros behind them. A controller that answers
    // puts its own signature over them, which tells an answer from a block left alone.
    std::array<uint8_t, 512> info{'A', 'S', 'E', 'V'};
    machine.QueryController(info);
    EXPECT_EQ(std::string(info.begin(), info.begin() + 4), "VESA");

    // These are the fields of a VESA mode block: memory model 4 is packed pixels, one byte each at
    // 8 bits, and the granularity is counted in kilobytes.
    ModeInfoBlock mode;
    machine.QueryMode(0x103, mode);
    EXPECT_EQ(mode.XResolution, 800);
    EXPECT_EQ(mode.YResolution, 600);
    EXPECT_EQ(mode.BitsPerPixel, 8);
    EXPECT_EQ(mode.MemoryModel, 4);
    EXPECT_EQ(mode.BytesPerScanLine, 800);
    EXPECT_EQ(mode.NumberOfImagePages, 1);
    EXPECT_EQ(mode.WinGranularity, 64);
    // A mode the platform does not offer is recognised by its width of 0, not by an error from the
    // call.
    ModeInfoBlock other;
    machine.QueryMode(0x101, other);
    EXPECT_EQ(other.XResolution, 0);
}

TEST(SdlPlatformWithoutDisplay, LeavesTheControllerBlockAndGivesTheReason) {
    // This test is outside the fixture because the fixture would already have built a host on the
    // working display. The driver name has to be wrong before the constructor runs.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    SdlHost platform;
    Machine machine(platform);
    // The environment belongs to the whole process, so the usual driver is set again as soon as
    // this host has been built, before any check can end the test.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_FALSE(platform.videoUp());
    std::array<uint8_t, 512> info{'A', 'S', 'E', 'V'};
    machine.QueryController(info);
    EXPECT_EQ(std::string(info.begin(), info.begin() + 4), "ASEV");
    EXPECT_FALSE(platform.FailureReason().empty());
    machine.WaitForKey();  // returns: there is no key to wait for
}

TEST_F(SdlPlatformTest, WhileHookedKeysReachTheTableAsSetOneCodesAndTextIsDropped) {
    KeyboardTable table;
    // The hook decides where a key goes when the flip takes it in: to the table as a make or break
    // code while hooked, to the text buffer otherwise.
    machine.HookKeyboard(Into(table));
    PushKey(SDL_SCANCODE_LEFT, true);
    PushKey(SDL_SCANCODE_KP_4, true);  // the keypad twin, same entry
    PushKey(SDL_SCANCODE_GRAVE, true);
    PushText("`");
    PushKey(SDL_SCANCODE_A, true);
    PushText("a");
    PushKey(SDL_SCANCODE_A, false);
    PushKey(SDL_SCANCODE_RETURN, true);
    Flip();
    EXPECT_EQ(table.keydown[0x4B], 1);
    EXPECT_EQ(table.keydown[0x29], 1);
    EXPECT_EQ(table.keydown[0x1E], 1) << "tapped between two flips, A is down for the frame after this one";
    EXPECT_EQ(table.keydown[0x1C], 1);
    // Two reads are needed. What a flip brings in is held back from the first read after it, so
    // only the second one shows that the typed text was really dropped.
    EXPECT_EQ(machine.ReadKeyBuffer(), "");
    EXPECT_EQ(machine.ReadKeyBuffer(), "");
    Flip();
    EXPECT_EQ(table.keydown[0x1E], 0) << "and let go at the next flip";
    // No release was pushed for the left arrow, so it stays down across flips; only A had a break
    // code waiting.
    EXPECT_EQ(table.keydown[0x4B], 1);
}

TEST_F(SdlPlatformTest, WhileUnhookedTextAndEditingKeysReachTheBufferAfterThisFramesRead) {
    KeyboardTable table;
    PushKey(SDL_SCANCODE_A, true);
    PushText("a");
    PushKey(SDL_SCANCODE_RETURN, true);
    PushKey(SDL_SCANCODE_PAGEUP, true);
    PushKey(SDL_SCANCODE_F1, true);
    PushText("\xC3\xA9`");
    Flip();
    // Typed at the flip: the frame's own read comes first, as if the keys came after the frame.
    EXPECT_EQ(machine.ReadKeyBuffer(), "");
    // Each read gives one keystroke. A and its text make one entry, not two. Keys without a
    // character give a zero byte and their scan code, 73 for Page Up and 59 for F1. The last text
    // event holds two characters and is split: the UTF-8 bytes C3 A9 become the single code page
    // 437 byte 82, and the backquote follows as its own entry. The two-byte strings are built from
    // lists because a literal would end at its zero.
    const std::string expected[] = {"a", "\r", {'\0', 73}, {'\0', 59}, "\x82", "`"};
    for (const std::string& entry : expected) {
        EXPECT_EQ(machine.ReadKeyBuffer(), entry);
    }
    EXPECT_EQ(machine.ReadKeyBuffer(), "");
    EXPECT_EQ(table.keydown[0x1E], 0);
}

TEST_F(SdlPlatformTest, KeyWaitTakesTheKeyOutOfTheBufferAndAWindowCloseCountsAsAKey) {
    PushKey(SDL_SCANCODE_A, true);
    PushText("a");
    PushText("b");
    machine.WaitForKey();
    EXPECT_FALSE(machine.QuitRequested());
    // The wait used up "a" alone. The rest can be read at once, without the empty first read that
    // follows a flip.
    EXPECT_EQ(machine.ReadKeyBuffer(), "b");

    // The queue holds no key now, so this wait can return only because the close ends it.
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    machine.WaitForKey();
    EXPECT_TRUE(machine.QuitRequested());
}

TEST_F(SdlPlatformTest, TheShownPictureIsThePageThroughTheColourTable) {
    // Colour parts run from 0 to 63 and are stretched to 0 to 255 with rounding: 36 * 255 / 63 =
    // 145.7, which gives 146, or 92 in hex.
    page.colours[1] = {0, 0, 36};
    page.colours[2] = {63, 63, 63};
    page.colours[3] = {11, 48, 1};  // the nearest 8-bit levels: 45, 194, 4
    // The upper two bits are cut off before the stretch: 64 becomes 0, while 127 and 255 both
    // become 63. The pixel is therefore 00FFFF, not a clamped white.
    page.colours[4] = {64, 127, 255};  // only six bits reach the screen
    // The first line repeats colours 0 to 4, so its first five pixels show one colour each.
    for (int x = 0; x < 800; ++x) page.memory[static_cast<size_t>(x)] = static_cast<uint8_t>(x % 5);
    // The last visible pixel, page offset 1024 * 599 + 799, must come out at index 479999 of the
    // shown picture, which has no padding. A wrong line length would miss it.
    page.memory[static_cast<size_t>(Page::kLine) * 599 + 799] = 2;
    page.memory[800] = 3;  // padding past the line's end is not shown
    Flip();
    ASSERT_EQ(platform.shownWidth(), 800);
    ASSERT_EQ(platform.shownHeight(), 600);
    const auto& shown = platform.shownPixels();
    EXPECT_EQ(shown[0], 0xFF000000u);
    EXPECT_EQ(shown[1], 0xFF000092u);
    EXPECT_EQ(shown[2], 0xFFFFFFFFu);
    EXPECT_EQ(shown[3], 0xFF2DC204u);
    EXPECT_EQ(shown[4], 0xFF00FFFFu);
    // Index 800 is the first pixel of the second line. Had the padding been copied along, colour 3
    // would appear here.
    EXPECT_EQ(shown[800], 0xFF000000u);
    EXPECT_EQ(shown[800u * 600u - 1], 0xFFFFFFFFu);
}

TEST_F(SdlPlatformTest, WelcomeIsATextScreenOf640By480) {
    // Only the second line has a character. Each cell is 8 pixels wide and 16 high, so everything
    // lit must lie in x 0 to 7 and y 16 to 31.
    machine.ShowWelcome({"", "A"});
    ASSERT_EQ(platform.shownWidth(), 640);
    ASSERT_EQ(platform.shownHeight(), 480);
    const auto& shown = platform.shownPixels();
    int lit = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const uint32_t p = shown[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)];
            if (p == 0xFF000000u) continue;
            EXPECT_EQ(p, 0xFFAAAAAAu);
            EXPECT_TRUE(x < 8 && y >= 16 && y < 32) << x << "," << y;  // line 2 starts at y = 16
            ++lit;
        }
    }
    // Without this count a fully black screen would pass the loop above.
    EXPECT_GT(lit, 10);
}

TEST_F(SdlPlatformTest, MouseEventsInScreenPixelsWithDriverButtons) {
    VideoState record;
    // The two numbers are the range positions are scaled to, whatever size the window has.
    machine.HookMouse([&record](int16_t x, int16_t y, int16_t buttons) { MouseEventHandler(record, x, y, buttons); },
                      800, 600);
    Flip();  // the picture now fills the window's output
    // The rectangle is in output pixels but SDL's mouse events are in window points, hence the
    // division. With two pixels to a point and a picture 1600 pixels wide from x = 0, the centre
    // at pixel 800 is sent as point 400.
    const PixelRect picture = platform.window()->PictureRect();
    const double px = platform.window()->PixelsPerPointX();
    const double py = platform.window()->PixelsPerPointY();
    PushMouseMotion(static_cast<int>((picture.x + picture.w / 2) / px),
                    static_cast<int>((picture.y + picture.h / 2) / py));
    Flip();
    EXPECT_EQ(record.mouseX, 400);
    EXPECT_EQ(record.mouseY, 300);
    PushMouseButton(SDL_BUTTON_LEFT, true, 0, 0);
    // A position far outside the picture is held to its edge, which is 800 and 600 and not 799 and
    // 599. Left counts 1 and right 2, so both together read 3.
    PushMouseButton(SDL_BUTTON_RIGHT, true, 100000, 100000);
    Flip();
    EXPECT_EQ(record.mouseX, 800);
    EXPECT_EQ(record.mouseY, 600);
    EXPECT_EQ(record.mouseButtons, 3);
    machine.UnhookMouse();
    // The release comes after the unhook and so must leave the record as it was, with both buttons
    // down.
    PushMouseButton(SDL_BUTTON_LEFT, false, 0, 0);
    Flip();
    EXPECT_EQ(record.mouseButtons, 3);
}

TEST_F(SdlPlatformTest, ClockHoldsStillWithinAFrameAndNeverGoesBack) {
    Flip();
    const double first = machine.Seconds();
    SDL_Delay(30);
    // Equality is exact on purpose: both calls must return the one reading taken at the flip,
    // however long the frame lasts.
    EXPECT_EQ(machine.Seconds(), first);
    Flip();
    EXPECT_GT(machine.Seconds(), first);
}

TEST_F(SdlPlatformTest, WindowCloseRequestsTheEnd) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    // The close is still in the queue here and counts only once a flip has taken it in.
    EXPECT_FALSE(machine.QuitRequested());
    Flip();
    EXPECT_TRUE(machine.QuitRequested());
}

TEST_F(SdlPlatformTest, RecordingPutsTheFlipsInputAfterItsFrameAndTheNextClockBeforeTheNext) {
    std::stringbuf written;  // outlives the stream, which the end of the session closes
    auto stream = std::make_unique<std::ostream>(&written);
    uint64_t frames = 0;
    // The recorder owns the stream and asks the lambda for the frame count whenever it needs one,
    // so the test moves time on simply by setting frames.
    machine.LogInput(std::make_unique<SessionRecorder>(std::move(stream), [&frames] { return frames; }));
    KeyboardTable table;
    machine.HookKeyboard(Into(table));
    SDL_Delay(5);
    frames = 1;
    PushKey(SDL_SCANCODE_A, true);
    Flip();
    const double clock = machine.Seconds();
    frames = 2;  // the last frame ends without a flip, on Escape
    // Ending the log writes the frames since the last entry: 2 - 1 = 1. The buffer is read only
    // after this.
    machine.EndInputLog();
    std::istringstream lines(written.str());
    std::string line;
    std::vector<std::string> script;
    while (std::getline(lines, line)) script.push_back(line);
    ASSERT_EQ(script.size(), 6u) << written.str();
    EXPECT_EQ(script[1], "tick 0");
    EXPECT_EQ(script[2], "frames 1");
    EXPECT_EQ(script[3], "down 1E");
    ASSERT_EQ(script[4].rfind("clock ", 0), 0u);
    // The six characters of "clock " are skipped. The number must be written with enough digits to
    // give back the same double, or a replay would drift from the session.
    EXPECT_EQ(std::strtod(script[4].c_str() + 6, nullptr), clock);  // the very reading the game saw
    EXPECT_EQ(script[5], "frames 1");
}

TEST_F(SdlPlatformTest, AltEnterTogglesFullScreenAndNeverReachesTheGame) {
    KeyboardTable table;
    machine.HookKeyboard(Into(table));
    Flip();
    ASSERT_FALSE(platform.window()->Fullscreen());
    PushKey(SDL_SCANCODE_RETURN, true, KMOD_LALT);
    Flip();
    EXPECT_TRUE(platform.window()->Fullscreen());
    EXPECT_EQ(table.keydown[0x1C], 0);
    // The second half takes the other route: unhooked, Enter would land in the text buffer as a
    // carriage return, so that is where its absence is checked.
    machine.UnhookKeyboard();
    PushKey(SDL_SCANCODE_KP_ENTER, true, KMOD_RALT);
    Flip();
    EXPECT_FALSE(platform.window()->Fullscreen());
    // This read only uses up the empty one that follows a flip; the next would show the Enter.
    machine.ReadKeyBuffer();
    EXPECT_EQ(machine.ReadKeyBuffer(), "");
}

}  // namespace vyrex
