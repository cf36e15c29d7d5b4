#pragma once
// Tracks for the updater tests: put straight into the shared track tables.
#include <functional>
#include <memory>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "engine/core/Vector.h"

#include <gtest/gtest.h>

namespace trackfixtures {

// Point i from the function; stored as track `id`.
inline void putTrack(int32_t id, int points, const std::function<QARV_TrackPointDef(int)>& at) {
    auto t = std::make_shared<QARV_VectorTrackInfo>(points);
    for (int i = 0; i < points; ++i) t->vTrackPoint.push_back(at(i));
    QARV_FishTrackUtil::m_mapVcBigTrackPoint[id] = t;
}

// x = i, y = -98, z = 0, heading 90.
inline void putStraightTrack(int32_t id, int points) {
    putTrack(id, points, [](int i) { return QARV_TrackPointDef{static_cast<float>(i), -98, 0, 90}; });
}

inline void expectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace trackfixtures
