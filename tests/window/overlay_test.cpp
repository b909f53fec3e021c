// The window's overlays on an offscreen display with pushed keys: they never reach a capture or a recording, the watch shows what print shows, and --play's loose ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/play_folder.h"
#include "app/runner/runner.h"
#include "app/window/playback.h"
#include "app/window/settings_file.h"
#include "app/window/variable_watch.h"
#include "app/window/window_options.h"
#include "app/window/window_captures.h"
#include "platform/sdl/frame_graph.h"
#include "platform/sdl/frame_times.h"
#include "platform/sdl/overlays.h"
#include "records/game.h"
#include "support/test_support.h"
#include "watched_playback.h"
#include "window_game.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// 84 frames an eighth of a second apart: thrust, a screenshot by F10 (the game's own BMP), a turn.
constexpr const char* kFlight =
    "tick 0.125\nframes 3\ndown 1E\nframes 10\ndown 44\nframes 1\nup 44\nframes 20\nup 1E\ndown 4B\nframes 30\n"
    "up 4B\nframes 20\n";

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The one file of that extension in the folder, whatever the time named it.
std::string OnlyFile(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension) found.push_back(entry.path());
    EXPECT_EQ(found.size(), 1u) << folder << " " << extension;
    return found.empty() ? "" : Bytes(found[0]);
}

class OverlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    OverlayTest() {
        for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"}) fs::copy_file(DataPath(name), name);
    }

    // Plays the script with the window program's captures, as vyrex --play does.
    int Play(WatchedPlayback& window, const std::string& script, HeadlessOptions options, std::string& err) {
        std::ostringstream out, errors;
        WindowCaptures captures(kPictureFolder, out, errors);
        window.WatchFlips([&](const FrameView& shown, double seconds, const CaptureRequests& asked) {
            captures.AtFlip(shown, seconds, asked);
        });
        std::istringstream in(script);
        const int status =
            PlayWithSeeks(in, window, options, out, errors, [&] { captures.Finish(window.Seconds()); });
        err = errors.str();
        return status;
    }

    ScratchFolder folder;
};

// Drops the clock's readings, real time in the game's window, and joins the frames they parted.
std::string WithoutTheClock(const std::string& recording) {
    std::istringstream in(recording);
    std::string line, kept;
    unsigned long frames = 0;
    while (std::getline(in, line)) {
        if (line.rfind("clock ", 0) == 0 || line.rfind("# ", 0) == 0) continue;
        if (line.rfind("frames ", 0) == 0) {
            frames += std::stoul(line.substr(7));
            continue;
        }
        if (frames) kept += "frames " + std::to_string(std::exchange(frames, 0)) + "\n";
        kept += line + "\n";
    }
    if (frames) kept += "frames " + std::to_string(frames) + "\n";
    return kept;
}

}  // namespace

// The same flight twice, the second with the graph and the watch switched on: F10's BMP, F12's
// PNG and Shift+F12's GIF are the same to the byte, while the window was given the overlays.
TEST_F(OverlayTest, TheOverlaysChangeNoByteOfTheGamesBmpOrTheWindowsPngAndGif) {
    std::string files[2][3];
    bool overlaid[2] = {false, false};
    for (int run = 0; run < 2; ++run) {
        WatchedPlayback window(true);
        ASSERT_TRUE(window.HasDisplay()) << window.FailureReason();
        if (run == 1) window.WatchVariables([] { return std::vector<std::string>{"dx!  5", "theta!  90"}; });
        window.atFlip = [&](size_t flips) {
            if (flips == 2 && run == 1) Press(SDL_SCANCODE_F11);
            if (flips == 8) Press(SDL_SCANCODE_F12);
            if (flips == 10 || flips == 30) Press(SDL_SCANCODE_F12, nullptr, KMOD_LSHIFT);
            const PixelRect graph = {800 - 264, 0, 256, 560};
            const size_t row = static_cast<size_t>(graph.y + graph.h - 40) * 800 + static_cast<size_t>(graph.x + 20);
            if (flips == 20) overlaid[run] = window.presentedPixels()[row] != window.shownPixels()[row];
        };
        std::string err;
        ASSERT_EQ(Play(window, kFlight, {}, err), 0) << err;
        EXPECT_EQ(window.overlays().graphShown(), run == 1);
        EXPECT_EQ(window.overlays().watchShown(), run == 1);
        files[run][0] = Bytes("vyrex0.BMP");
        files[run][1] = OnlyFile(kPictureFolder, ".png");
        files[run][2] = OnlyFile(kPictureFolder, ".gif");
        fs::remove_all(kPictureFolder);
        fs::remove("vyrex0.BMP");
    }
    EXPECT_FALSE(overlaid[0]);
    EXPECT_TRUE(overlaid[1]) << "the graph was drawn over the presented copy";
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(files[0][i].size(), 1000u) << "capture " << i;
        EXPECT_TRUE(files[0][i] == files[1][i]) << "capture " << i << " changed with the overlays";
    }
}

// A session recorded in the game's window with F11 and Shift+F11 pressed is the session without
// them: the keys never reach the game, and nothing the overlays read is written.
TEST_F(OverlayTest, TheOverlayKeysAndTheWatchLeaveARecordingAsItWas) {
    std::string recorded[2];
    for (int run = 0; run < 2; ++run) {
        WindowGame game;
        ASSERT_TRUE(game.platform.videoUp());
        if (run == 1) game.platform.WatchVariables([] { return std::vector<std::string>{"dx!"}; });
        game.Record("session.vxs");
        game.StartWithAKey();
        PushKey(SDL_SCANCODE_A, true);
        game.Frames(4);
        if (run == 1) {
            Press(SDL_SCANCODE_F11);
            Press(SDL_SCANCODE_F11, nullptr, KMOD_LSHIFT);
        }
        game.Frames(4);
        PushKey(SDL_SCANCODE_A, false);
        game.Frames(4);
        EXPECT_EQ(game.platform.overlays().graphShown(), run == 1);
        EXPECT_EQ(game.g().keyboard.keydown[0x57], 0) << "F11 never reaches the key table";
        game.machine.EndInputLog();
        recorded[run] = game.folder.Read("session.vxs");
    }
    EXPECT_NE(recorded[1].find("down 1E"), std::string::npos) << recorded[1];
    EXPECT_EQ(recorded[1].find(" 57"), std::string::npos) << recorded[1];
    EXPECT_EQ(WithoutTheClock(recorded[0]), WithoutTheClock(recorded[1]));
}

// dx! set to 0.1 and then printed as the flight moves on: in the frame the print runs, the
// watch's line is the name and the very text print made, drawn over the presented copy alone.
TEST_F(OverlayTest, TheWatchShowsWhatPrintShowsForTheVariableAtThatFrame) {
    const std::string script =
        "frames 2\ndown 29\nframes 1\nup 29\nframes 2\ntype dx! = 0.1\nkey enter\nframes 15\n"
        "type print dx!\nkey enter\nframes 15\n";
    WatchedPlayback window(true);
    Game* game = nullptr;
    HeadlessOptions options;
    options.onGame = [&game](Game* made) { game = made; };
    const std::vector<std::string> names = ReadWatchList("dx!").names;
    window.WatchVariables([&] { return game ? WatchLines(game->state, names) : std::vector<std::string>{}; });
    std::string printed;
    Pixels expected, presented;
    window.atFlip = [&](size_t) {
        if (!game || !printed.empty() || game->script.printText.empty()) return;
        printed = game->script.printText;
        presented = window.presentedPixels();
        expected = window.shownPixels();
    };
    std::string err;
    ASSERT_EQ(Play(window, script, options, err), 0) << err;
    // print's own text: a blank, then the number as the console writes it (the flight moved dx! since).
    ASSERT_EQ(printed.rfind(" ", 0), 0u) << printed;
    ASSERT_NE(printed.find_first_of("123456789"), std::string::npos) << printed;
    DrawWatchPanel(expected, 800, 600, {"dx!" + printed});
    const size_t aboveTheBar = size_t{800} * (600 - 24);
    ASSERT_EQ(presented.size(), size_t{800} * 600);
    EXPECT_TRUE(std::equal(presented.begin(), presented.begin() + aboveTheBar, expected.begin()));
    EXPECT_NE(presented, window.shownPixels()) << "the page itself holds no watch";
}

// Two lines that fault, at frames 20 and 40 (the console takes a key a frame); Home at the 50th
// page plays the flight again from its start, and Right at its 10th page seeks on past both: each fault is told once, as
// vyrex-headless tells it.
TEST_F(OverlayTest, ASeekTellsEachFaultOnceAtTheFirstReachOfItsFrame) {
    const std::string script =
        "tick 0.125\nframes 2\ndown 29\nframes 1\nup 29\nframes 2\ntype dx! = dx! / 0\nkey enter\nframes 20\n"
        "key bksp\ntype dy! = dy! / 0\nkey enter\nframes 80\n";
    std::ostringstream out, headless;
    std::istringstream in(script);
    ASSERT_EQ(RunHeadless(in, {.faults = true}, out, headless), 0);
    const std::string told = headless.str();
    ASSERT_EQ(std::count(told.begin(), told.end(), '\n'), 2) << told;
    WatchedPlayback window(true);
    window.atFlip = [](size_t flips) {
        if (flips == 50) Press(SDL_SCANCODE_HOME);
        if (flips == 60) Press(SDL_SCANCODE_RIGHT);
    };
    std::string err;
    ASSERT_EQ(Play(window, script, {.faults = true}, err), 0);
    EXPECT_EQ(err, told);
}

// Taken over with --record, the title says so, and says it still once a GIF is being captured.
TEST_F(OverlayTest, AFlightTakenOverAndRecordedSaysSoInTheTitle) {
    WatchedPlayback window(true);
    std::vector<std::string> titles;
    window.atFlip = [&](size_t flips) {
        if (flips == 5) Press(SDL_SCANCODE_T, "t");
        if (flips == 8) Press(SDL_SCANCODE_F12, nullptr, KMOD_LSHIFT);
        if (flips == 7 || flips == 10) titles.push_back(window.title());
        if (flips == 12) Press(SDL_SCANCODE_ESCAPE);
    };
    std::ostringstream out, errors;
    WindowCaptures captures(kPictureFolder, out, errors);
    window.WatchFlips([&](const FrameView& shown, double seconds, const CaptureRequests& asked) {
        captures.AtFlip(shown, seconds, asked);
        window.ShowCapturing(captures.animating());
    });
    std::istringstream in("frames 40\n");
    ASSERT_EQ(PlayWithSeeks(in, window, {}, out, errors, {},
                            [] { return std::make_unique<std::ofstream>("taken.vxs", std::ios::binary); }),
              0)
        << errors.str();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Vyrex Flight 3d - flying on from a recording - recording");
    EXPECT_EQ(titles[1], "Vyrex Flight 3d - flying on from a recording - recording - capturing a GIF (Shift+F12 ends it)");
}

TEST(VariableWatch, TakesTheNamesTheConsoleReadsANumberFromAndSaysWhyOfAnyOther) {
    struct Case {
        const char* list;
        std::vector<std::string> names;
        std::string problem;
    };
    const Case cases[] = {
        {"speed!,theta!,dz!", {"speed!", "theta!", "dz!"}, ""},
        {" sortit% , inispeed,,lb%", {"sortit%", "inispeed", "lb%"}, ""},
        {"", {}, ""},
        {"speed%,theta!", {}, "'speed%' is no variable the console can read (speed! is)"},
        {"dx!,DX!", {}, "'DX!' is no variable the console can read"},
        {"jumpdown%", {}, "'jumpdown%' can only be written, not read"},
        {"var1$", {}, "'var1$' holds text, which the console cannot show"},
        {"sin(30)", {}, "'sin(30)' is no variable the console can read"},
        {"a\x1b[2Jb", {}, "'a\\x1B[2Jb' is no variable the console can read"},
    };
    for (const Case& c : cases) {
        const WatchedNames read = ReadWatchList(c.list);
        EXPECT_EQ(read.problem, c.problem) << c.list;
        EXPECT_EQ(read.names, c.names) << c.list;
    }
}

TEST(VariableWatch, ShowsEachValueInPrintsFormInOneColumn) {
    GameState state;
    state.dx = 0.1f;
    state.sortit = -3;
    state.theta = 1e20f;
    EXPECT_EQ(WatchLines(state, {"dx!", "sortit%", "theta!"}),
              (std::vector<std::string>{"dx!      .1000000014901161", "sortit% -3", "theta!   1.000000020040877D+20"}));
}

TEST(VariableWatch, ABadWatchOnTheCommandLineIsAUsageErrorAndAGoodOneIsRemembered) {
    const std::string program = VYREX_WINDOW;
    ScratchFolder here;
    EXPECT_EQ(std::system((program + " --watch-vars 'speed%,theta!' 2>err.txt").c_str()), 2 << 8);
    EXPECT_EQ(here.Read("err.txt"),
              "vyrex: --watch-vars: 'speed%' is no variable the console can read (speed! is)\n"
              "Try 'vyrex --help' for more information.\n");
    const char* line[] = {"vyrex", "--watch-vars", " dz! ,theta!"};
    std::ostringstream out, err;
    const WindowOptions options = ParseWindowOptions(3, line, out, err);
    WindowSettings settings;
    ApplyOptions(options, settings);
    EXPECT_EQ(settings.watchVars, "dz!,theta!");
    EXPECT_NE(SettingsText(settings).find("\n[overlays]\nwatch_vars = dz!,theta!\n"), std::string::npos);
    EXPECT_EQ(SettingsText(WindowSettings{}).find("\n[overlays]\n"), std::string::npos);
}

TEST(VariableWatch, AWatchInTheSettingsFileIsTakenOrLeftOutAsAnyLine) {
    ScratchFolder here;
    here.Write("vyrex.ini", "[overlays]\nwatch_vars = dx!, sortit%\n");
    EXPECT_EQ(ReadSettings("vyrex.ini").settings.watchVars, "dx!,sortit%");
    here.Write("vyrex.ini", "[window]\nfps = 30\n[overlays]\nwatch_vars = dx!,nosuch!\n");
    const SettingsRead read = ReadSettings("vyrex.ini");
    EXPECT_EQ(read.settings.fps, 30);
    EXPECT_EQ(read.settings.watchVars, "");
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0], "vyrex.ini: line 4: 'nosuch!' is no variable the console can read");
}

// A flip's own time is the host's: the game's frame runs from the end of one flip to the start of the next.
TEST(FrameTimes, MeasureTheGamesFramesBetweenFlipsAndThePresentsAndForgetPastTheirSpan) {
    FrameTimes times;
    times.FlipEntered(1.0);
    times.Presented(1.001);
    times.FlipLeft(1.016);
    times.FlipEntered(1.020);
    times.Presented(1.021);
    times.FlipLeft(1.033);
    ASSERT_EQ(times.gameFrames().size(), 1u);
    EXPECT_DOUBLE_EQ(times.gameFrames()[0].length, 1.020 - 1.016);
    ASSERT_EQ(times.presentIntervals().size(), 1u);
    EXPECT_DOUBLE_EQ(times.presentIntervals()[0].length, 1.021 - 1.001);
    EXPECT_EQ(GameFrameWords(times), "game        4.0 ms, max   4.0");
    EXPECT_EQ(PresentWords(times), "presents   20.0 ms, max  20.0");
    times.FlipEntered(1.033 + kFrameTimesSpan + 0.5);
    times.Presented(1.034 + kFrameTimesSpan + 0.5);
    EXPECT_EQ(times.gameFrames().size(), 1u) << "only the newest frame is within the span";
    EXPECT_EQ(times.presentIntervals().size(), 1u);
}

}  // namespace vyrex
