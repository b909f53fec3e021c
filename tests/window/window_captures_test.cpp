// The window's F12 pictures and Shift+F12 animations: what they hold, their names, and a folder or disk that fails.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <regex>
#include <sstream>

#include "app/runner/page_picture.h"
#include "app/window/window_captures.h"
#include "flight/keyboard.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "platform/welcome_screen.h"
#include "pushed_events.h"
#include "records/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/picture_decoding.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Directory order is unspecified, so the names are sorted. With an error code passed in, a missing
// folder gives an empty list instead of an exception.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == extension) names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Files still being written carry ".vyrex-tmp-" in their names, so one left behind shows a failed
// write that was not cleaned up. A missing folder counts as having none.
bool NoTemporaryIn(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().find(".vyrex-tmp-") != std::string::npos) return false;
    return true;
}

// A page of its own for each number, so every flip shows something new.
struct TestPage {
    // Draws a bar of 100 pixels in colour 7 on the row given by the number, so page 3 has it on
    // row 3. Numbers 500 apart give the same page.
    explicit TestPage(int number) {
        page.width = kPageWidth;
        page.height = kPageHeight;
        page.pixels.assign(size_t{kPageWidth} * kPageHeight, 0);
        for (int x = 0; x < 100; ++x) page.pixels[static_cast<size_t>(number % 500 * kPageWidth + x)] = 7;
        page.colours[7] = {63, 20, 0};
    }
    // The view points into this object's page and owns nothing. A temporary TestPage passed
    // straight to AtFlip lives until that call is over, which is long enough for the call itself.
    FrameView view() const { return {page.pixels.data(), page.width, page.height, page.width, &page.colours}; }
    PagePicture page;
};

// No file may grow past this while it lives, as on a full disk.
struct FullDisk {
    // Going past the limit raises SIGXFSZ, which would end the test program. With the signal
    // ignored, the write fails with an error instead. Only the soft limit is lowered, so the
    // destructor may raise it again without special rights.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the signal's old handling returns, so no write can meet the low
    // limit while the signal may still kill the program.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousSignal);
    }
    rlimit before{};
    void (*previousSignal)(int);
};

// The first flag asks for a picture, the second starts an animation or ends the one under way.
const CaptureRequests kPicture{true, false};
const CaptureRequests kAnimation{false, true};
const CaptureRequests kNothing{};

}  // namespace

TEST(WindowCaptures, PicturesNeverOverwriteOneAnotherAndAreNamedByTheTime) {
    ScratchFolder folder;
    std::ostringstream out, err;
    WindowCaptures captures("screenshots", out, err);
    const TestPage a(1), b(2);
    captures.AtFlip(a.view(), 0, kPicture);
    captures.AtFlip(b.view(), 0.02, kPicture);
    const auto names = FilesIn("screenshots", ".png");
    ASSERT_EQ(names.size(), 2u);
    // Two flips 0.02 seconds apart usually fall within one second of the clock, and the later file
    // then gets "-2" after its time.
    for (const std::string& name : names)
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(screenshots/vyrex-\d{8}-\d{6}(-2)?\.png)"))) << name;
    std::vector<std::vector<uint8_t>> pixels;
    for (const std::string& name : names) pixels.push_back(DecodePng(folder.Read(name)).pixels);
    // Either order will do. When the names share a second, "-2.png" sorts ahead of ".png" because
    // '-' comes before '.', so the second picture is listed first.
    EXPECT_TRUE((pixels == std::vector{a.page.pixels, b.page.pixels}) ||
                (pixels == std::vector{b.page.pixels, a.page.pixels}));
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("wrote screenshots/vyrex-"), std::string::npos);
}

TEST(WindowCaptures, AnAnimationHoldsThePagesFromItsStartToItsEndOrTheSessionsEnd) {
    ScratchFolder folder;
    std::ostringstream out, err;
    WindowCaptures captures("screenshots", out, err);
    // Shown before any animation is asked for, so this page must not appear in one.
    captures.AtFlip(TestPage(0).view(), 0.0, kNothing);
    captures.AtFlip(TestPage(1).view(), 0.1, kAnimation);
    captures.AtFlip(TestPage(2).view(), 0.2, kNothing);
    captures.AtFlip(TestPage(3).view(), 0.3, kAnimation);  // ends it: this page is not in it
    captures.AtFlip(TestPage(4).view(), 0.4, kAnimation);
    captures.AtFlip(TestPage(5).view(), 0.5, kNothing);
    EXPECT_TRUE(captures.animating());
    // Closes the second animation, which no key has ended, and gives its last page a closing time.
    captures.Finish(0.7);
    EXPECT_FALSE(captures.animating());
    const auto names = FilesIn("screenshots", ".gif");
    ASSERT_EQ(names.size(), 2u);
    std::vector<std::vector<std::vector<uint32_t>>> screens;
    std::vector<std::vector<int>> delays;
    for (const std::string& name : names) {
        screens.emplace_back();
        delays.emplace_back();
        for (const GifFrame& f : DecodeGif(folder.Read(name)).frames) {
            screens.back().push_back(f.screen);
            delays.back().push_back(f.delay);
        }
    }
    // Both were started within the same second or the next; the one holding page 1 is the first.
    if (screens[0].empty() || screens[0][0] != PageColours(TestPage(1).page)) {
        std::swap(screens[0], screens[1]);
        std::swap(delays[0], delays[1]);
    }
    EXPECT_EQ(screens[0], (std::vector{PageColours(TestPage(1).page), PageColours(TestPage(2).page)}));
    // Delays are in hundredths of a second, each running to the next flip. Page 1 is shown from
    // 0.1 to 0.2, which is 10, and page 2 from 0.2 until the flip at 0.3 that ends the animation.
    EXPECT_EQ(delays[0], (std::vector{10, 10}));
    EXPECT_EQ(screens[1], (std::vector{PageColours(TestPage(4).page), PageColours(TestPage(5).page)}));
    // Page 5 has no flip after it, so it lasts from 0.5 to the finish at 0.7, which is 20.
    EXPECT_EQ(delays[1], (std::vector{10, 20}));
    EXPECT_EQ(err.str(), "");
}

TEST(WindowCaptures, AFolderThatCannotBeMadeIsReportedAndTheGameGoesOn) {
    ScratchFolder folder;
    folder.Write("screenshots", "a file where the folder should be");
    std::ostringstream out, err;
    WindowCaptures captures("screenshots", out, err);
    EXPECT_NO_THROW(captures.AtFlip(TestPage(1).view(), 0, kPicture));
    EXPECT_NO_THROW(captures.AtFlip(TestPage(2).view(), 0.1, kAnimation));
    // An animation whose file could not be opened is not left running, so later flips have nothing
    // to add to.
    EXPECT_FALSE(captures.animating());
    EXPECT_NE(err.str().find("vyrex: Cannot write screenshots/vyrex-"), std::string::npos) << err.str();
    EXPECT_EQ(folder.Read("screenshots"), "a file where the folder should be");
    EXPECT_EQ(out.str(), "");
}

TEST(WindowCaptures, AFullDiskLosesNoEarlierPictureAndLeavesNoPartOfTheNewOne) {
    ScratchFolder folder;
    fs::create_directory("screenshots");
    folder.Write("screenshots/vyrex-earlier.png", "an earlier picture");
    folder.Write("screenshots/vyrex-earlier.gif", "an earlier animation");
    std::ostringstream out, err;
    WindowCaptures captures("screenshots", out, err);
    {
        // 512 bytes are too few for either capture. The limit holds only inside this block, so the
        // checks below run with it lifted.
        const FullDisk full(512);
        captures.AtFlip(TestPage(1).view(), 0, kPicture);
        captures.AtFlip(TestPage(2).view(), 0.1, kAnimation);
        // The failure may show only after several pages, since output can be buffered before it
        // reaches the disk. The loop stops once the animation gives up, and Finish covers the case
        // where it has not.
        for (int i = 3; i < 300 && captures.animating(); ++i) captures.AtFlip(TestPage(i).view(), i / 10.0, kNothing);
        captures.Finish(30);
    }
    EXPECT_FALSE(captures.animating());
    EXPECT_EQ(FilesIn("screenshots", ".png"), std::vector<std::string>{"screenshots/vyrex-earlier.png"});
    EXPECT_EQ(FilesIn("screenshots", ".gif"), std::vector<std::string>{"screenshots/vyrex-earlier.gif"});
    EXPECT_EQ(folder.Read("screenshots/vyrex-earlier.png"), "an earlier picture");
    EXPECT_EQ(folder.Read("screenshots/vyrex-earlier.gif"), "an earlier animation");
    EXPECT_TRUE(NoTemporaryIn("screenshots"));
    // This is the system's text for going past a file size limit, so the report carries the real
    // cause.
    EXPECT_NE(err.str().find("File too large"), std::string::npos) << err.str();
    // Room again: the next picture is written.
    captures.AtFlip(TestPage(1).view(), 40, kPicture);
    // The earlier picture and the new one: a failed capture does not stop later ones.
    EXPECT_EQ(FilesIn("screenshots", ".png").size(), 2u);
}

// The game on a window whose captures go to screenshots/, not yet started.
class WindowCapturesOfTheGame : public ::testing::Test {
protected:
    // Runs before any fixture object exists. The SDL host is a member, so setting the driver in
    // the constructor's body would come too late.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    // The scratch folder is the first member, so the relative names used here land in it. StartUp
    // is left to each test, which can queue keys for the welcome screen first.
    WindowCapturesOfTheGame() {
        for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"}) fs::copy_file(DataPath(name), name);
        platform.WatchFlips([this](const FrameView& shown, double seconds, const CaptureRequests& asked) {
            captures.AtFlip(shown, seconds, asked);
        });
    }
    // The page each frame left on show; its flip's clock reading goes into seconds.
    std::vector<PagePicture> Frames(int n) {
        std::vector<PagePicture> pages;
        for (int i = 0; i < n; ++i) {
            RunGuardedFrame(g());
            pages.push_back(VisiblePage(g().video));
            seconds.push_back(platform.Seconds());
        }
        return pages;
    }
    Game& g() { return *game; }

    // The order of these members matters. The captures come before the platform whose flip
    // callback uses them, and the platform before the machine and the game built on it, so
    // destruction in reverse never leaves one with a dead reference.
    ScratchFolder folder;
    std::ostringstream out, err;
    WindowCaptures captures{"screenshots", out, err};
    SdlHost platform;
    Machine machine{platform};
    std::unique_ptr<Game> game = std::make_unique<Game>(machine);
    std::vector<double> seconds;
};

class GameWindowCaptures : public WindowCapturesOfTheGame {
protected:
    // The space is queued before StartUp so that a key is already waiting to end the welcome
    // screen. A is pushed down and not released, so it stays held through the frames that follow.
    GameWindowCaptures() {
        Press(SDL_SCANCODE_SPACE, " ");
        StartUp(g());
        PushKey(SDL_SCANCODE_A, true);  // thrust, so the pages change
    }
};

using WelcomeWindowCaptures = WindowCapturesOfTheGame;

TEST_F(WelcomeWindowCaptures, F12OnTheWelcomeScreenWritesTheWelcomeAsItIsShown) {
    ASSERT_TRUE(platform.videoUp()) << platform.FailureReason();
    // All three keys are queued before StartUp runs, so they are met in this order while the
    // welcome is on show: a picture, an animation, then the key that goes on to the game.
    Press(SDL_SCANCODE_F12);
    Press(SDL_SCANCODE_F12, nullptr, KMOD_LSHIFT);  // the animation starts with the first page
    Press(SDL_SCANCODE_SPACE, " ");
    StartUp(g());
    const auto welcome = FilesIn("screenshots", ".png");
    ASSERT_EQ(welcome.size(), 1u) << "written while the welcome is on show: " << err.str();
    const DecodedPng png = DecodePng(folder.Read(welcome[0]));
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 480);
    EXPECT_EQ(png.pixels, machine.welcomeScreen());
    ASSERT_EQ(png.palette.size(), 256u);
    for (size_t i = 0; i < 256; ++i) {
        const auto& colour = WelcomeColours()[i];
        EXPECT_EQ(png.palette[i],
                  (std::array<uint8_t, 3>{StoredLevel(colour[0]), StoredLevel(colour[1]), StoredLevel(colour[2])}))
            << i;
    }
    // The request made on the welcome screen is remembered but not yet acted on; the first game
    // pages start it.
    EXPECT_FALSE(captures.animating());
    Frames(3);
    EXPECT_TRUE(captures.animating());
    EXPECT_EQ(FilesIn("screenshots", ".png").size(), 1u);
    captures.Finish(platform.Seconds());
    const auto animation = FilesIn("screenshots", ".gif");
    ASSERT_EQ(animation.size(), 1u) << err.str();
    const DecodedGif gif = DecodeGif(folder.Read(animation[0]));
    EXPECT_EQ(gif.width, kPageWidth) << "the game's pages, not the welcome";
}

TEST_F(GameWindowCaptures, F12WritesThePageShownAtItsFlipAndNeverReachesTheGame) {
    ASSERT_TRUE(platform.videoUp()) << platform.FailureReason();
    Frames(3);
    PushKey(SDL_SCANCODE_F12, true);
    // The key is met during this one frame, so the page it leaves on show is the one the picture
    // must hold.
    const PagePicture shown = Frames(1).back();
    Frames(2);
    EXPECT_EQ(IsKeyDown(g(), 0x58), 0) << "F12 held, and the key table never heard of it";
    PushKey(SDL_SCANCODE_F12, false);
    Frames(1);
    const auto names = FilesIn("screenshots", ".png");
    // F12 stayed down for three frames and still gave one picture, so holding the key does not
    // repeat it.
    ASSERT_EQ(names.size(), 1u) << err.str();
    const DecodedPng png = DecodePng(folder.Read(names[0]));
    EXPECT_EQ(png.pixels, shown.pixels);
    ASSERT_EQ(png.palette.size(), 256u);
    EXPECT_EQ(png.palette[28], (std::array<uint8_t, 3>{252, 252, 252}));
}

TEST_F(GameWindowCaptures, ShiftF12StartsAndEndsAnAnimationOfTheShownPages) {
    Frames(2);
    Press(SDL_SCANCODE_F12, nullptr, KMOD_LSHIFT);
    // The index in seconds of the first page flown after the key, which lines the clock readings
    // up with pages: pages[i] was shown at seconds[first + i].
    const size_t first = seconds.size();
    std::vector<PagePicture> pages = Frames(1);
    for (const PagePicture& page : Frames(20)) pages.push_back(page);
    // The other Shift key ends it, so either one works. The frame after it only carries the
    // request, and its page is left out of the list.
    Press(SDL_SCANCODE_F12, nullptr, KMOD_RSHIFT);
    Frames(1);
    EXPECT_FALSE(captures.animating());
    const auto names = FilesIn("screenshots", ".gif");
    ASSERT_EQ(names.size(), 1u) << err.str();
    const DecodedGif gif = DecodeGif(folder.Read(names[0]));
    ASSERT_FALSE(gif.frames.empty());
    // It starts with the page of its key's flip, or the newest shown within two hundredths of it.
    size_t start = 0;
    while (start + 1 < pages.size() && std::nearbyint((seconds[first + start + 1] - seconds[first]) * 100) < 2) ++start;
    // Pages less than two hundredths after the first replace it. At 60 frames a second the next
    // page comes 1.67 hundredths later, which rounds to 2, so the first one stays; at 1 hundredth
    // the later page would be expected.
    EXPECT_EQ(gif.frames[0].screen, PageColours(pages[start]));
    // Each frame is one of the pages shown, in their order, the last one last.
    size_t next = 0;
    // The search only moves forward, so a frame out of order runs off the end and fails. Pages
    // missing from the animation are skipped.
    for (const GifFrame& f : gif.frames) {
        while (next < pages.size() && PageColours(pages[next]) != f.screen) ++next;
        ASSERT_LT(next, pages.size());
    }
    EXPECT_EQ(next, pages.size() - 1);
    EXPECT_TRUE(FilesIn("screenshots", ".png").empty()) << "Shift+F12 takes no picture";
}

// A window nobody sees is given no pictures, but an animation takes the game's pages, not the window's.
TEST_F(GameWindowCaptures, AnAnimationGoesOnWhileTheWindowIsMinimised) {
    Frames(2);
    Press(SDL_SCANCODE_F12, nullptr, KMOD_LSHIFT);
    Frames(2);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The window event needs a frame to be taken in before Seen can change.
    Frames(1);
    ASSERT_FALSE(platform.window()->Seen());
    const uint64_t presents = platform.window()->presents();
    const std::vector<PagePicture> unseen = Frames(20);
    // Twenty frames were flown and the window was given none of them.
    EXPECT_EQ(platform.window()->presents(), presents);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Press(SDL_SCANCODE_F12, nullptr, KMOD_LSHIFT);
    Frames(1);
    const auto names = FilesIn("screenshots", ".gif");
    ASSERT_EQ(names.size(), 1u) << err.str();
    const DecodedGif gif = DecodeGif(folder.Read(names[0]));
    // Counts the unseen pages that turn up in the animation. Stopping at the first match keeps a
    // page from counting twice.
    size_t taken = 0;
    for (const PagePicture& page : unseen) {
        for (const GifFrame& f : gif.frames) {
            if (f.screen != PageColours(page)) continue;
            ++taken;
            break;
        }
    }
    // Most of them: the animation keeps to its own frames a second, not to the game's 60.
    EXPECT_GE(taken, 10u) << "of the 20 pages flown while minimised";
}

}  // namespace vyrex
