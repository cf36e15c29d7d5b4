#pragma once
// A closed chain of way points in the scene and the path through them (a
// uniform Catmull-Rom curve, or straight segments), measured by distance.
// Positions are the way points' local positions, cached on first use and
// again whenever the chain is moved. Invalid data is logged as an error ending
// in "is not valid!!!" and changes nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "Game_Logic/Utils/RoutePoint.h"
#include "engine/core/Vector.h"


class WayPointCircuit : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> pWayPoints;
    // Length of the part a follower runs (from way point 0).
    float fTotalCircuitLength = 0;
    float m_fSmoothPara = 100;
    bool m_bSmoothRoute = true;
    bool bShowGizMos = false;
    int32_t m_iNumPoints = 0;
    std::vector<engine::Vector3> m_pPoints;  // n + 1, the last repeating the first
    std::vector<float> m_pDistances;         // cumulative; the last is the loop length
    float m_pLength = 0;
    int32_t p0n = 0, p1n = 0, p2n = 0, p3n = 0;
    float i = 0;
    engine::Vector3 P0, P1, P2, P3;

    void CachePositionsAndDistances();
    void SetTotalCircuitLength(int32_t iStartIndex, int32_t iEndIndex);
    // dist wraps around the loop, negative from the end.
    engine::Vector3 GetRoutePosition(float dist);
    RoutePoint GetRoutePoint(float dist);
    static engine::Vector3 CmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                    float i);
};
