// The cameras, table angles, depth culling, projection and the passes of RenderWorld.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "records/angle_tables.h"
#include "support/test_support.h"
#include "world/generated_geometry.h"
#include "world/render.h"
#include "world/transform.h"
#include "world_setup.h"

namespace vyrex {

namespace {

// Heading and pitch 0 with no offset: depth w = 1 - z, across u = y, down v = -x.
const Camera kStraightDown{0, 0, 0, 0, 0};

// Undoes the w = 1 - z of kStraightDown, so that a test can name depths directly; across becomes u
// at both ends.
LineRecord AtDepths(float w1, float w2, float across = 0) {
    LineRecord r;
    r.y1 = r.y2 = across;
    r.z1 = 1 - w1;
    r.z2 = 1 - w2;
    r.colour = 5;
    return r;
}

struct TransformTest : ::testing::Test {
    TestGame t;
    GameState& s = t.g().state;
    TransformTest() { SetStartView(t.g()); }
};

// With per at 256, the row is 300 + 176.6 * 256 / (1020.3 + 256), which is 335.4.
TEST_F(TransformTest, GroundPointAheadLandsBelowTheCentre) {
    LineRecord ground{0, -1000, 255, 0, -1000, 255, 4};
    TransformLine(t.g(), ground, WorldCamera(s), kWorldFarLimit);
    ASSERT_EQ(s.passcount, 1);
    const LineRecord& e = s.drawlist[0];
    EXPECT_NEAR(e.x1, 0.204, 0.001);
    EXPECT_NEAR(e.y1, 176.6, 0.05);
    EXPECT_NEAR(e.z1, 1020.3, 0.05);
    EXPECT_EQ(s.depthkey[0], e.z1);
    const ScreenLine p = ProjectLine(s, e);
    EXPECT_NEAR(p.sx1, 400.04, 0.01);
    EXPECT_NEAR(p.sy1, 335.4, 0.05);
    EXPECT_EQ(std::nearbyint(p.sx1), 400);
    EXPECT_EQ(std::nearbyint(p.sy1), 335);
}

// A line goes only when both ends are at or past the same limit, -255 on the near side or the
// given one on the far side. So -255 with -254.9 stays, and so does 1999 with 2500 against the
// ship's 2000.
TEST_F(TransformTest, LinesWhollyBeyondALimitAreDropped) {
    struct Case {
        float w1, w2, farLimit;
        bool kept;
    };
    const Case cases[] = {
        {-255, -255, kWorldFarLimit, false}, {-255, -254.9f, kWorldFarLimit, true},
        {-300, 10, kWorldFarLimit, true},    {-1000, -256, kWorldFarLimit, false},
        {2000, 2000, kShipFarLimit, false},  {2000, 2000, kWorldFarLimit, true},
        {1999, 2500, kShipFarLimit, true},   {150000, 160000, kWorldFarLimit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w1 << ", " << c.w2 << " far " << c.farLimit);
        s.passcount = 0;
        TransformLine(t.g(), AtDepths(c.w1, c.w2), kStraightDown, c.farLimit);
        EXPECT_EQ(s.passcount, c.kept ? 1 : 0);
        // Even a dropped line is written to the next free slot along with its key. Only passcount
        // stays put, so the next line overwrites it.
        EXPECT_EQ(s.drawlist[0].z1, c.w1);
        EXPECT_EQ(s.drawlist[0].z2, c.w2);
        EXPECT_EQ(s.depthkey[0], c.w1);
    }
}

// The results fit rounding before wrapping, with 360 as an index of its own: 359.6 gives 360 and
// -0.4 gives 0, but -360.4 becomes -360 and then 360. Infinities and NaN give 0.
TEST_F(TransformTest, AnglesRoundHalfToEvenAndStayInTheTables) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float degrees;
        int index;
    };
    const Case cases[] = {{359.6f, 360}, {0.5f, 0}, {1.5f, 2},   {2.5f, 2},         {-0.4f, 0},
                          {-0.6f, 359},  {365, 5},  {720.4f, 0}, {-360.4f, 360},    {1e30f, 120},
                          {-1e30f, 240}, {inf, 0},  {-inf, 0},   {std::nanf(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(AngleIndex(c.degrees), c.index) << c.degrees;
}

// Each offset is multiplied by 256 / (w + 256) and added to the centre 400, 300, so 100 at depth
// 256 becomes 50. The divisor does not go below 1, so depth -300 projects just as -255 does.
TEST_F(TransformTest, ProjectionDividesByDepthPlusPer) {
    struct Case {
        float u, v, w, sx, sy;
    };
    const Case cases[] = {{100, 0, 0, 500, 300},
                          {100, 0, 256, 450, 300},
                          {0, -50, 0, 400, 250},
                          {1, 1, -300, 656, 556},
                          {1, 1, -255, 656, 556}};
    for (const Case& c : cases) {
        const LineRecord entry{c.u, c.v, c.w, c.u, c.v, c.w};
        const ScreenLine p = ProjectLine(s, entry);
        EXPECT_EQ(p.sx1, c.sx) << c.u << " " << c.v << " " << c.w;
        EXPECT_EQ(p.sy1, c.sy) << c.u << " " << c.v << " " << c.w;
    }
}

// Each of these values, worked out in singles step by step, would come out a bit off in its last place.
TEST_F(TransformTest, SumsAreFormedInDoubleAndStoredAsSingles) {
    // Hexadecimal literals give the exact bits of a single, and the checks compare exactly,
    // because a difference in the last place is what matters here.
    const LineRecord point{0x1.924924p+1f, -0x1.62caaap+11f, 255, 0x1.924924p+1f, -0x1.62caaap+11f, 255, 1};
    TransformLine(t.g(), point, Camera{0.1f, -7.3f, 10, 90, 95}, kWorldFarLimit);
    ASSERT_EQ(s.passcount, 1);
    EXPECT_EQ(s.drawlist[0].x1, -0x1.54e826p+1f);
    EXPECT_EQ(s.drawlist[0].y1, 0x1.eba516p+3f);
    EXPECT_EQ(s.drawlist[0].z1, 0x1.655cf6p+11f);

    const LineRecord entry{-0x1.6a99d8p+12f, -0x1.82fp+12f, 0x1.184p+11f,
                           -0x1.6a99d8p+12f, -0x1.82fp+12f, 0x1.184p+11f};
    const ScreenLine p = ProjectLine(s, entry);
    EXPECT_EQ(p.sx1, -0x1.851f42p+7f);
    EXPECT_EQ(p.sy1, -0x1.4e774ap+8f);
}

TEST_F(TransformTest, ShipCameraUsesShipOffsetsAndFarLimit) {
    s.sdx = 7;
    s.sdy = 3;
    s.sdz = -2;
    s.stheta = 80;
    s.sphi = 100;
    const Camera c = ShipCamera(s);
    EXPECT_EQ(c.ox, 7);
    EXPECT_EQ(c.oy, 3);
    EXPECT_EQ(c.oz, -2);
    EXPECT_EQ(c.heading, 80);
    EXPECT_EQ(c.pitch, 100);
    s.phi = 10;
    EXPECT_EQ(WorldCamera(s).pitch, 95) << "the world is drawn with constphi, not phi";
}

// Turns the world camera to the heading and pitch of kStraightDown and empties the level and ship
// lists, so that a test draws only what it adds.
struct RenderTest : TransformTest {
    RenderTest() {
        s.theta = 0;
        s.constphi = 0;
        s.dz = 0;
        s.gridon = 0;
        s.levellines[0].endmark = 1;
        s.shiplines[0].endmark = 1;
    }
    // The closing record is cleared before it is marked, so nothing of an earlier level stays in
    // it. The table needs room for one record beyond the lines.
    void SetLevel(std::initializer_list<LineRecord> lines) {
        int i = 0;
        for (const LineRecord& r : lines) s.levellines[i++] = r;
        s.levellines[i] = LineRecord{};
        s.levellines[i].endmark = 1;
    }
};

// The first line is behind the near limit at both ends and the second is at or past the far limit
// at both. The closing entry, 0.2 with key -3276, therefore sits in slot 0.
TEST_F(RenderTest, PassOfDroppedLinesLeavesOnlyTheClosingEntry) {
    SetLevel({AtDepths(-300, -400), AtDepths(200000, 150000)});
    RenderWorld(t.g());
    EXPECT_EQ(s.passcount, 0);
    EXPECT_EQ(s.drawlist[0].x1, 0.2f);
    EXPECT_EQ(s.depthkey[0], -3276.0f);
    EXPECT_EQ(t.g().linesDrawn, 0);
}

TEST_F(RenderTest, GridPassRunsOnlyWhileGridIsOn) {
    MakeGrid(t.g());
    RenderWorld(t.g());
    EXPECT_EQ(t.g().linesDrawn, 0);
    s.gridon = 1;
    s.theta = 90;
    s.constphi = 95;
    s.dz = 10;
    RenderWorld(t.g());
    EXPECT_GT(t.g().linesDrawn, 50);
    // passcount belongs to the last pass, here an empty one, whereas linesDrawn counts over the
    // whole frame.
    EXPECT_EQ(s.passcount, 0);
}

// Depth 40000 is within the world's far limit, so that line does enter the draw list; it is the
// sorted pass that leaves it out.
TEST_F(RenderTest, SortedDrawingSkipsKeysOf32000AndMoreOnlyWithSortitOne) {
    SetLevel({AtDepths(10, 10, 5), AtDepths(40000, 40000, -5), AtDepths(20, 20)});
    for (auto [sortit, drawn] : {std::pair{0, 3}, {1, 2}, {2, 3}, {-1, 3}}) {
        s.sortit = int16_t(sortit);
        RenderWorld(t.g());
        EXPECT_EQ(t.g().linesDrawn, drawn) << "sortit " << sortit;
    }
}

// The closing entry is itself marked by 0.2 in x1, so a real line with that value is taken for the
// end. In list order, entry 0 is drawn and entry 1 stops the pass.
TEST_F(RenderTest, EntryWithAcrossExactlyPointTwoEndsThePass) {
    // Drawn farthest first when sorted: entry 2, then entry 1 ends the pass.
    SetLevel({AtDepths(10, 10, 5), AtDepths(20, 20, 0.2f), AtDepths(30, 30, 9)});
    for (auto [sortit, drawn] : {std::pair{0, 1}, {1, 1}}) {
        s.sortit = int16_t(sortit);
        RenderWorld(t.g());
        EXPECT_EQ(t.g().linesDrawn, drawn) << "sortit " << sortit;
    }
}

}  // namespace

}  // namespace vyrex
