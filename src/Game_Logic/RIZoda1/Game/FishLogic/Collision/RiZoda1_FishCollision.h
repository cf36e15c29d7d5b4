#pragma once
// The second game's integer outline tests. Coordinates wrap at 32 bits and
// float steps are single precision, so a hit is decided alike on every platform.
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"

class RiZoda1_FishCollision {
public:
    RiZoda1_FishCollision() = delete;

    static bool OccurCollision(const RiZoda1_Outline& vPtFish, const RiZoda1_Outline& vPtBullet);
    // The same with a box reject first (boxes the outlines' own; same result).
    static bool OccurCollision(const RiZoda1_Outline& vPtFish, const RiZoda1_OutlineBox& fishBox,
                               const RiZoda1_Outline& vPtBullet, const RiZoda1_OutlineBox& bulletBox);
    // 0 outside, 1 inside, 2 on a corner or enclosed on all four sides, 3 on an edge.
    static int32_t PtInRegion(const RiZoda1_Outline& vPtObject, int32_t iX, int32_t iY);
    // Only edges count: a circle inside an outline that reaches no edge is false.
    static bool PtInCircle(const RiZoda1_Outline& vPtObject, RiZoda1_CollisionPoint ptCircle, int32_t iRound);
    // Not a number when ptA and ptB coincide.
    static float FishDistance(RiZoda1_CollisionPoint ptA, RiZoda1_CollisionPoint ptB, RiZoda1_CollisionPoint ptCircle);
    static bool TwoLineIntersect(RiZoda1_CollisionPoint p1, RiZoda1_CollisionPoint p2, RiZoda1_CollisionPoint p3,
                                 RiZoda1_CollisionPoint p4);
    static bool TwoPolygonIntersect(const RiZoda1_Outline& vPtPolygon1, const RiZoda1_Outline& vPtPolygon2);
    static double Mulpti(RiZoda1_CollisionPoint ps, RiZoda1_CollisionPoint pe, RiZoda1_CollisionPoint p);
};
