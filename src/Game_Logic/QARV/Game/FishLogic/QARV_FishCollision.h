#pragma once
// Screen-space hit geometry on integer outlines. The integer widths are fixed
// (32-bit wrap unless a function says 64) so a hit is decided alike everywhere.
#include <cstdint>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"

class QARV_FishCollision {
public:
    static bool OccurCollision(const QARV_Outline& vPtFish, const QARV_Outline& vPtBullet);
    // The same with both boxes already at hand (they must be the outlines' own).
    static bool OccurCollision(const QARV_Outline& vPtFish, const QARV_CollisionBox& fishBox,
                               const QARV_Outline& vPtBullet, const QARV_CollisionBox& bulletBox);
    // A fish against a shot whose box is at hand: the fish's outline is only
    // asked for when the boxes overlap.
    static bool OccurCollision(QARV_IBumped& fish, const QARV_Outline& vPtBullet, const QARV_CollisionBox& bulletBox);
    static bool AABBOverlap(const QARV_Outline& a, const QARV_Outline& b);
    // 0 outside, 1 inside, 2 on a vertex or enclosed, 3 on an edge.
    static int32_t PtInRegion(const QARV_Outline& vPtObject, int32_t iX, int32_t iY);
    static bool PtInPolygon(const QARV_Outline& vPtObject, int32_t iX, int32_t iY);
    // The result is the shared hull buffer: valid until the next call.
    static const QARV_Outline& ConvexHull(const QARV_Outline& points);
    static bool PtInCircle(const QARV_Outline& vPtObject, QARV_CollisionPoint ptCircle, int32_t iRound);
    static float FishDistanceSq(QARV_CollisionPoint ptA, QARV_CollisionPoint ptB, QARV_CollisionPoint ptCircle);
    static float FishDistance(QARV_CollisionPoint ptA, QARV_CollisionPoint ptB, QARV_CollisionPoint ptCircle);
    static bool TwoLineIntersect(QARV_CollisionPoint p1, QARV_CollisionPoint p2, QARV_CollisionPoint p3,
                                 QARV_CollisionPoint p4);
    static bool TwoPolygonIntersect(const QARV_Outline& vPtPolygon1, const QARV_Outline& vPtPolygon2);
    static double Mulpti(QARV_CollisionPoint ps, QARV_CollisionPoint pe, QARV_CollisionPoint p);
    static int64_t Cross(QARV_CollisionPoint a, QARV_CollisionPoint b, QARV_CollisionPoint c);
    // 1 within both segments, -1 outside one of them, -10 parallel, -100 a degenerate line.
    static int32_t GetTargetPt(QARV_CollisionPoint a, QARV_CollisionPoint b, QARV_CollisionPoint c,
                               QARV_CollisionPoint d, QARV_CollisionPoint& targetPt);

private:
    static QARV_Outline& sortedBuf();
    static QARV_Outline& hullBuf();
};
