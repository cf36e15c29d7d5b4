#pragma once
// The first game's integer outline tests, in screen pixels. Products are
// formed in 64 bits or doubles so no input can overflow.
#include <cstdint>
#include <vector>

#include "Game_Logic/By/Fish/By_IBumped.h"

using By_Outline = std::vector<By_CollisionPoint>;

class By_FishCollision {
public:
    By_FishCollision() = delete;

    static bool OccurCollision(const By_Outline& vPtFish, const By_Outline& vPtBullet);
    // 0 outside, 1 inside, 2 on a corner or enclosed on all four sides, 3 on an edge.
    static int32_t PtInRegion(const By_Outline& vPtObject, int32_t iX, int32_t iY);
    // Only edges count: a circle inside an outline that reaches no edge is false.
    // The slope of a sloped edge is taken as a real number.
    static bool PtInCircle(const By_Outline& vPtObject, By_CollisionPoint ptCircle, int32_t iRound);
    // Not a number when ptA and ptB coincide.
    static float FishDistance(By_CollisionPoint ptA, By_CollisionPoint ptB, By_CollisionPoint ptCircle);
    static bool TwoLineIntersect(By_CollisionPoint p1, By_CollisionPoint p2, By_CollisionPoint p3, By_CollisionPoint p4);
    static double Mulpti(By_CollisionPoint ps, By_CollisionPoint pe, By_CollisionPoint p);
};
