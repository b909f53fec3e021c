// Whole frames through the real display layer: a small level pixel for pixel, and the sort's order.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "display/modes.h"
#include "display/pages.h"
#include "display/primitives.h"
#include "support/test_support.h"
#include "world/line_files.h"
#include "world/render.h"
#include "world_setup.h"

namespace vyrex {

namespace {

using Pixels = std::map<std::pair<int, int>, int>;

struct FrameTest : ::testing::Test {
    ScratchFolder folder;
    TestGame t;
    GameState& s = t.g().state;

    FrameTest() {
        int16_t bits = 8;
        SetMode800x600(t.g().video, t.g().machine, bits);
        SetActivePage(t.g().video, 0);
        ClearPage(t.g().video, 0);
        SetStartView(t.g());
        // Looking straight along the depth: across is y, down is -x, depth is 1 - z.
        s.theta = 0;
        s.constphi = 0;
        s.dz = 0;
        s.gridon = 0;
        s.shiplines[0].endmark = 1;
    }

    Pixels Drawn() const {
        Pixels lit;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (const int c = ReadPixel(t.game->video, int16_t(x), int16_t(y)); c != 0) lit[{x, y}] = c;
        return lit;
    }
};

std::string FixtureText(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(FrameTest, SmallLevelDrawsExactlyItsPixels) {
    // File points at depth 256 land at (400 + 1.5 y, 300 - 1.5 x) once the level is scaled by 3.
    folder.Write("pal256.pal", "255 0 0 0");
    folder.Write("level.3dl", FixtureText("world/small_frame.3dl"));
    LoadLevel(t.g());
    for (int i = 5; i < 5 + 360; ++i) s.levellines[i] = LineRecord{};  // no spiral: it would hang overhead
    s.levellines[5].endmark = 1;
    RenderWorld(t.g());

    Pixels expected;
    for (int x = 400; x <= 406; ++x) expected[{x, 300}] = 9;  // across
    for (int y = 297; y <= 303; ++y) expected[{397, y}] = 12;  // down
    for (int k = 0; k <= 6; ++k) expected[{415 + k, 285 + k}] = 14;  // a true diagonal
    for (int x = 0; x <= 100; ++x) expected[{x, 120}] = 10;  // cut at the left edge
    EXPECT_EQ(Drawn(), expected) << "the line behind the viewer is dropped";
    EXPECT_EQ(t.g().linesDrawn, 4);
}

TEST_F(FrameTest, ScreenEndsRoundHalvesToEven) {
    // At depth 0 a point lands at its own offset from the centre: 400.5 to 403.5 across, 300.5 down.
    s.levellines[0] = LineRecord{-0.5f, 0.5f, 1, -0.5f, 3.5f, 1, 6};
    s.levellines[1].endmark = 1;
    RenderWorld(t.g());
    Pixels expected;
    for (int x = 400; x <= 404; ++x) expected[{x, 300}] = 6;
    EXPECT_EQ(Drawn(), expected);
}

TEST_F(FrameTest, SortedPassDrawsTheNearestLast) {
    // Three lines through the view axis, at depths 5, 100 and 50, so they share pixel (400, 300).
    auto across = [](float depth, int16_t colour) { return LineRecord{0, -10, 1 - depth, 0, 10, 1 - depth, colour}; };
    struct Case {
        int16_t sortit;
        std::array<float, 3> depths;
        int top;
    };
    const Case cases[] = {
        {0, {5, 100, 50}, 3},  // list order: the last entry on top
        {1, {5, 100, 50}, 1},  // drawn 1, 2, 0: the nearest on top
        {1, {7, 7, 9}, 1},  // equal keys: the earlier one last
        {2, {5, 100, 50}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sortit " << c.sortit);
        s.sortit = c.sortit;
        for (int i = 0; i < 3; ++i) s.levellines[i] = across(c.depths[i], int16_t(i + 1));
        s.levellines[3].endmark = 1;
        ClearPage(t.g().video, 0);
        RenderWorld(t.g());
        EXPECT_EQ(ReadPixel(t.g().video, 400, 300), c.top);
    }
}

}  // namespace

}  // namespace vyrex
