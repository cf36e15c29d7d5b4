/*
 * Checks the integer geometry that decides whether a shot or a touch meets a fish outline. The
 * functions are called directly on small outlines whose answers can be worked out by hand, so no
 * table or fish is needed. Bounding boxes, edge crossings and point tests are checked one by one,
 * and also through OccurCollision, with boxes computed on the spot or kept from before. Empty
 * outlines, two-point outlines and extreme coordinates have their own cases.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishCollision.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

namespace {

using C = QARV_FishCollision;
using P = QARV_CollisionPoint;

const QARV_Outline kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const QARV_Outline kTriangle = {{0, 0}, {10, 0}, {5, 10}};

TEST(FishCollisionTest, PointInRegionOfSquare) {
    // Rows hold x, y and the expected code, which is more than a yes or no: the listed corners
    // give 2, points on the horizontal edges 3, points on the upright edges 1 and points outside
    // the square 0.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> cases = {
        {5, 5, 2},  {0, 0, 2},  {10, 0, 2},  {10, 10, 2}, {5, 0, 3},   {5, 10, 3},
        {0, 5, 1},  {10, 5, 1}, {11, 5, 0},  {5, 11, 0},  {-1, 5, 0},  {5, -1, 0},
    };
    for (const auto& [x, y, want] : cases) EXPECT_EQ(C::PtInRegion(kSquare, x, y), want) << x << "," << y;
}

TEST(FishCollisionTest, PointInRegionOfTriangle) {
    EXPECT_EQ(C::PtInRegion(kTriangle, 5, 3), 1);
    EXPECT_EQ(C::PtInRegion(kTriangle, 2, 1), 0);
    EXPECT_EQ(C::PtInRegion(kTriangle, 1, 8), 1);  // right-lying edge is never counted
    EXPECT_EQ(C::PtInRegion(kTriangle, 5, 10), 2);
    EXPECT_EQ(C::PtInRegion({}, 0, 0), 0);
}

TEST(FishCollisionTest, PointInRegionComputesTheCrossing) {
    // Diamond: the crossing x of a slanted edge decides, on and off it.
    const QARV_Outline diamond = {{10, 0}, {20, 10}, {10, 20}, {0, 10}};
    // At y = 4 the edge from (10,0) to (20,10) is crossed at x = 14, so 14 lies on it and 17
    // beyond it. At y = 5 the crossing is at 15, and 12 lies inside.
    EXPECT_EQ(C::PtInRegion(diamond, 14, 4), 3);   // on the slanted edge
    EXPECT_EQ(C::PtInRegion(diamond, 12, 5), 1);
    EXPECT_EQ(C::PtInRegion(diamond, 17, 4), 0);
}

TEST(FishCollisionTest, BoundingBoxes) {
    EXPECT_TRUE(C::AABBOverlap(kSquare, {{10, 10}, {20, 20}}));  // touching counts
    EXPECT_FALSE(C::AABBOverlap(kSquare, {{11, 0}, {20, 20}}));
    EXPECT_FALSE(C::AABBOverlap(kSquare, {{0, 11}, {5, 20}}));
    // An outline without points has no box and overlaps nothing, on either side of the call.
    EXPECT_FALSE(C::AABBOverlap(kSquare, {}));
    EXPECT_FALSE(C::AABBOverlap({}, kSquare));
}

TEST(FishCollisionTest, OutlineAgainstOutline) {
    EXPECT_TRUE(C::OccurCollision(kTriangle, {{5, 3}, {5, 4}}));
    // The two lines cross at (5,5), yet neither outline has an area and no collision is reported.
    EXPECT_FALSE(C::OccurCollision({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}));  // two 2-point outlines
    // A 2-point fish only collides through a shot polygon holding one of its points.
    EXPECT_TRUE(C::OccurCollision({{5, 5}, {30, 30}}, kSquare));
    EXPECT_FALSE(C::OccurCollision({{11, 5}, {30, 30}}, kSquare));
    EXPECT_FALSE(C::OccurCollision(kSquare, {}));
}

struct Bumped : QARV_IBumped {
    Bumped(QARV_Outline o, bool keepBox) : outline(std::move(o)) {
        // Uses the member and not the parameter o, which has been moved from by the time the body
        // runs.
        if (keepBox) KeepCollisionBox(QARV_CollisionBox::Of(outline));
    }
    const QARV_Outline& GetCollision() override { return outline; }
    int32_t GetFishType() override { return 0; }
    int32_t GetFishMainID() override { return 0; }
    QARV_Outline outline;
};

TEST(FishCollisionTest, KeptBoxesGiveTheSameAnswers) {
    // Pairs of a fish outline and a shot outline that cover hits, misses, two-point outlines and
    // an empty outline on each side.
    const std::vector<std::pair<QARV_Outline, QARV_Outline>> pairs = {
        {kTriangle, {{5, 3}, {5, 4}}}, {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}}, {{{5, 5}, {30, 30}}, kSquare},
        {{{11, 5}, {30, 30}}, kSquare}, {kSquare, {}},                           {{}, kSquare},
        {kSquare, {{10, 10}, {20, 20}, {20, 10}}}};
    for (const auto& [fish, shot] : pairs) {
        const auto fb = QARV_CollisionBox::Of(fish), sb = QARV_CollisionBox::Of(shot);
        EXPECT_EQ(C::OccurCollision(fish, fb, shot, sb), C::OccurCollision(fish, shot)) << fish.size() << shot.size();
        EXPECT_EQ(fb.Overlaps(sb), C::AABBOverlap(fish, shot));
        // Without a kept box the overload has to manage with the outline alone, and the answer
        // must not depend on which way was taken.
        for (bool keep : {false, true}) {
            Bumped b(fish, keep);
            EXPECT_EQ(C::OccurCollision(b, shot, sb), C::OccurCollision(fish, shot)) << keep;
        }
    }
    // Pins one real answer, since the loop compares the overloads just with each other and would
    // also pass if they were wrong together.
    EXPECT_TRUE(C::OccurCollision(kSquare, {{10, 10}, {20, 20}, {20, 10}}));  // a shared corner
    const auto box = QARV_CollisionBox::Of({{3, -4}, {-2, 9}, {7, 1}});
    EXPECT_EQ(std::tie(box.minX, box.maxX, box.minY, box.maxY), std::make_tuple(-2, 7, -4, 9));
}

TEST(FishCollisionTest, ConvexHullDropsInnerAndStraightRunPoints) {
    // (5,5) lies inside and (5,0) on the straight run between two corners, so both are dropped and
    // the other four stay.
    const QARV_Outline pts = {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 0}};
    const QARV_Outline want = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(C::ConvexHull(pts), want);
    const QARV_Outline two = {{3, 4}, {1, 2}};
    // Two points come back in the order given, without sorting.
    EXPECT_EQ(C::ConvexHull(two), two);
    const QARV_Outline line = {{0, 0}, {2, 2}, {1, 1}};
    const QARV_Outline lineWant = {{0, 0}, {2, 2}};
    EXPECT_EQ(C::ConvexHull(line), lineWant);
    C::ConvexHull(pts);
    // The result of one call is the input of the next, so the hull must not overwrite points that
    // it still has to read.
    EXPECT_EQ(C::ConvexHull(C::ConvexHull(pts)), want);  // the shared buffer as input
}

TEST(FishCollisionTest, PointInConvexOutline) {
    const QARV_Outline dented = {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}};
    EXPECT_TRUE(C::PtInPolygon(dented, 5, 8));
    EXPECT_TRUE(C::PtInPolygon(dented, 9, 5));  // in the dent, inside the hull
    EXPECT_FALSE(C::PtInPolygon(dented, 11, 5));
    // (5,5) lies on the line between the two points, but fewer than three corners enclose nothing.
    EXPECT_FALSE(C::PtInPolygon({{0, 0}, {10, 10}}, 5, 5));
    EXPECT_FALSE(C::PtInPolygon({{0, 0}, {5, 5}, {10, 10}}, 5, 5));  // hull of 2 points
}

TEST(FishCollisionTest, OutlineAgainstCircle) {
    // The edge at x = 10 is exactly 10 away from the centre, and touching counts. With radius 9 it
    // is out of reach.
    EXPECT_TRUE(C::PtInCircle(kSquare, {20, 5}, 10));  // right edge touched
    EXPECT_FALSE(C::PtInCircle(kSquare, {20, 5}, 9));
    // The bottom edge is 3 away but the nearest corners are about 5.8 away, so a test of the
    // corners alone would miss this.
    EXPECT_TRUE(C::PtInCircle(kSquare, {5, -3}, 4));   // across the bottom edge
    EXPECT_FALSE(C::PtInCircle(kSquare, {30, 30}, 5));
    // The edge from (10,0) to (5,10) is 4 / sqrt(5), about 1.79, away from the centre, just within
    // the radius of 2.
    EXPECT_TRUE(C::PtInCircle(kTriangle, {9, 6}, 2));  // slanted edge
    EXPECT_FALSE(C::PtInCircle({}, {0, 0}, 100));
}

TEST(FishCollisionTest, CircleWhollyInsideALargeOutlineCounts) {
    // Edges alone miss it; the centre lying in the outline catches it.
    EXPECT_TRUE(C::PtInCircle(kSquare, {5, 5}, 2));
    EXPECT_FALSE(C::PtInCircle({{0, 0}, {10, 10}}, {50, 50}, 2));
}

TEST(FishCollisionTest, Distances) {
    EXPECT_FLOAT_EQ(C::FishDistanceSq({0, 0}, {10, 0}, {3, 4}), 16.0f);
    // The cross product is 20 and the line is 5 long, so the distance is 20 / 5 = 4.
    EXPECT_FLOAT_EQ(C::FishDistanceSq({0, 0}, {3, 4}, {5, 0}), 16.0f);  // 4^2
    // Both ends of the line are the same point. The result is 0 wherever the third point lies, and
    // no division by a zero length takes place.
    EXPECT_FLOAT_EQ(C::FishDistanceSq({2, 2}, {2, 2}, {9, 9}), 0.0f);
    EXPECT_FLOAT_EQ(C::FishDistance({0, 0}, {10, 0}, {3, -4}), 4.0f);
    EXPECT_FLOAT_EQ(C::FishDistance({0, 0}, {3, 4}, {5, 0}), 4.0f);
}

TEST(FishCollisionTest, SidesAndCross) {
    // The sign tells the side of the line from the first to the second point: 10 * 5 = 50 on one
    // side and -50 when the third point is mirrored.
    EXPECT_EQ(C::Mulpti({0, 0}, {10, 0}, {5, 5}), 50.0);
    EXPECT_EQ(C::Mulpti({0, 0}, {10, 0}, {5, -5}), -50.0);
    EXPECT_EQ(C::Cross({0, 0}, {10, 0}, {0, 10}), 100);
    // 64-bit: the product leaves 32 bits without wrapping.
    EXPECT_EQ(C::Cross({0, 0}, {100000, 0}, {0, 100000}), int64_t{10000000000});
}

TEST(FishCollisionTest, Segments) {
    EXPECT_TRUE(C::TwoLineIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    EXPECT_TRUE(C::TwoLineIntersect({0, 0}, {10, 0}, {10, 0}, {20, 5}));  // touching end points
    EXPECT_FALSE(C::TwoLineIntersect({0, 0}, {10, 0}, {0, 1}, {10, 1}));
    // Extended, the two lines would meet at (0,0), but the second segment covers x from 5 to 6
    // only.
    EXPECT_FALSE(C::TwoLineIntersect({0, 0}, {1, 1}, {5, 0}, {6, 0}));
}

TEST(FishCollisionTest, PolygonsMeetAcrossTheClosingEdge) {
    const QARV_Outline a = {{0, 0}, {10, 0}, {5, 5}};
    // Only the second triangle's closing edge (20,10)-(5,-2) crosses the first.
    const QARV_Outline b = {{5, -2}, {20, -2}, {20, 10}};
    // The closing edge passes y = 0 at x = 7.5, on the bottom edge of the first triangle. The loop
    // over the edges therefore has to join the last point to the first.
    EXPECT_TRUE(C::TwoPolygonIntersect(a, b));
    EXPECT_FALSE(C::TwoPolygonIntersect(a, {{30, 30}, {40, 30}, {35, 40}}));
    EXPECT_FALSE(C::TwoPolygonIntersect(a, {}));
}

TEST(FishCollisionTest, LineIntersectionPoint) {
    P t;
    EXPECT_EQ(C::GetTargetPt({0, 0}, {10, 10}, {0, 10}, {10, 0}, t), 1);
    EXPECT_EQ(t, P(5, 5));
    // The odd value shows whether a call writes the point. Lines that meet outside the segments
    // give -1 and still store the meeting point, while parallel lines give -10 and leave it alone.
    t = P(99, 99);
    EXPECT_EQ(C::GetTargetPt({0, 0}, {1, 1}, {5, 0}, {6, 0}, t), -1);
    EXPECT_EQ(t, P(0, 0));
    t = P(99, 99);
    EXPECT_EQ(C::GetTargetPt({0, 0}, {10, 0}, {0, 5}, {10, 5}, t), -10);
    EXPECT_EQ(t, P(99, 99));
    // A segment whose two ends are equal has no direction, and gives -100 whether it comes first
    // or second.
    EXPECT_EQ(C::GetTargetPt({3, 3}, {3, 3}, {0, 5}, {10, 5}, t), -100);
    EXPECT_EQ(C::GetTargetPt({0, 0}, {10, 0}, {4, 4}, {4, 4}, t), -100);
}

TEST(FishCollisionTest, HugeCoordinatesDoNotTrap) {
    constexpr int32_t big = std::numeric_limits<int32_t>::max();
    constexpr int32_t small = std::numeric_limits<int32_t>::min();
    // The width from the smallest to the largest value does not fit in 32 bits, so differences and
    // products need a wider type. The results are thrown away: getting through the calls is the
    // test.
    const QARV_Outline wide = {{small, small}, {big, small}, {big, big}, {small, big}};
    P t;
    (void)C::PtInRegion(wide, 0, 0);
    (void)C::PtInCircle(wide, {0, 0}, big);
    (void)C::PtInCircle({{0, small}, {1, big}}, {0, 0}, 5);
    (void)C::GetTargetPt({small, small}, {big, big}, {small, big}, {big, small}, t);
    (void)C::FishDistance({small, 0}, {big, 1}, {0, 0});
    (void)C::ConvexHull(wide);
    SUCCEED();
}

TEST(FishCollisionTest, PointText) { EXPECT_EQ(P(3, -4).ToString(), "x:3y:-4"); }

}  // namespace
