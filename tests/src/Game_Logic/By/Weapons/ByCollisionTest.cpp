// The first game's integer outline tests.
#include <gtest/gtest.h>

#include "Game_Logic/By/Game/FishLogic/Collision/By_FishCollision.h"

namespace {

using O = By_Outline;
using P = By_CollisionPoint;

const O kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const O kDiamond{{0, 10}, {10, 0}, {0, -10}, {-10, 0}};

TEST(ByFishCollision, PointAgainstOutlines) {
    struct Case {
        const O* outline;
        int32_t x, y, want;
    };
    const Case cases[] = {
        {&kSquare, 5, 5, 2},  {&kSquare, 0, 0, 2},  {&kSquare, 5, 0, 3},   {&kSquare, 15, 5, 0},
        {&kSquare, -5, 5, 0}, {&kDiamond, 0, 0, 1}, {&kDiamond, 1, 1, 1}, {&kDiamond, 5, 5, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(By_FishCollision::PtInRegion(*c.outline, c.x, c.y), c.want) << c.x << "," << c.y;
    EXPECT_EQ(By_FishCollision::PtInRegion({}, 0, 0), 0);
}

TEST(ByFishCollision, TwoPointFishIsTestedByItsPointsOnly) {
    const O fish{{5, 5}, {50, 50}};
    EXPECT_TRUE(By_FishCollision::OccurCollision(fish, kSquare));    // (5, 5) lies in the bullet square
    EXPECT_FALSE(By_FishCollision::OccurCollision(fish, O{{5, 5}}));  // a one-point bullet needs a fish outline
    const O farFish{{20, 20}, {30, 30}};
    EXPECT_FALSE(By_FishCollision::OccurCollision(farFish, kSquare));
    // A bullet point inside a fish outline of three or more points.
    EXPECT_TRUE(By_FishCollision::OccurCollision(kSquare, O{{3, 4}}));
}

TEST(ByFishCollision, CircleReachesEdgesOnly) {
    const O vertical{{10, 0}, {10, 20}};
    EXPECT_FALSE(By_FishCollision::PtInCircle(vertical, P{8, 30}, 5));  // rows 26..34 miss 0..20
    EXPECT_TRUE(By_FishCollision::PtInCircle(vertical, P{8, 22}, 5));
    // Centre inside a big square, radius short of every edge line.
    const O big{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_FALSE(By_FishCollision::PtInCircle(big, P{50, 50}, 10));
    EXPECT_TRUE(By_FishCollision::PtInCircle(big, P{50, 50}, 50));
    // A sloped edge: the diamond's edge from (0, 10) to (10, 0) passes 7.07 from the origin.
    EXPECT_TRUE(By_FishCollision::PtInCircle(kDiamond, P{0, 0}, 8));
    EXPECT_FALSE(By_FishCollision::PtInCircle(kDiamond, P{0, 0}, 7));
    // Far-away coordinates do not overflow.
    const O huge{{2'000'000'000, 0}, {-2'000'000'000, 1}};
    EXPECT_FALSE(By_FishCollision::PtInCircle(huge, P{0, 2'000'000'000}, 3));
}

TEST(ByFishCollision, SegmentsSharingAnEndPointMeet) {
    EXPECT_TRUE(By_FishCollision::TwoLineIntersect({0, 0}, {5, 5}, {5, 5}, {9, 0}));
    EXPECT_TRUE(By_FishCollision::TwoLineIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    EXPECT_FALSE(By_FishCollision::TwoLineIntersect({0, 0}, {1, 1}, {5, 5}, {9, 0}));
    EXPECT_FLOAT_EQ(By_FishCollision::FishDistance({0, 0}, {10, 0}, {3, 4}), 4.0f);
}

}  // namespace
