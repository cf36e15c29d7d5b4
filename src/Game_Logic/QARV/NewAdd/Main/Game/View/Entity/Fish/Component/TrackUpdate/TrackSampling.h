#pragma once
// Reading and counting fish tracks the way the track updaters do.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Vector.h"

namespace tracksampling {

// The shortest-way difference between two headings in degrees, in (-180, 180].
inline float shortestDelta(float from, float to) {
    float d = to - from;
    d = d - std::floor(d / 360.0f) * 360.0f;
    d = std::clamp(d, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// (x, y, z, angle) at the index, zero without a track or outside it; turned
// for the far seats outside 3D rooms.
inline engine::Vector4 mirroredPoint(const QARV_FishTrack* track, int32_t index, bool needRotate180) {
    float x = 0, y = 0, z = 0, angle = 0;
    if (!track || !track->GetIndexTrackPoint(index, x, y, z, angle)) x = y = z = angle = 0;
    if (needRotate180 && !TrackUpdateHooks::Is3DRoom()) {
        x = -x;
        z = -z;
        angle += 180;
    }
    return {x, y, z, angle};
}

// The sample `interval` frames after the index, or the track's last point.
inline int32_t nextSampleIndex(const QARV_FishTrack* track, int32_t index, int32_t interval) {
    const int64_t count = track ? track->GetTrackPointSize() : 0;
    const int64_t ahead = int64_t(index) + interval;
    return static_cast<int32_t>(ahead < count ? ahead : count - 1);
}

// The seeding target lies one frame past the index (when there is one).
inline int32_t afterSeed(int32_t index) { return index == INT32_MAX ? index : index + 1; }

// A frame counter moved on by the integer part of a speed factor, held in range.
inline int32_t advanceFrame(int32_t frame, float speed) {
    const int64_t next = int64_t(frame) + engine::truncToInt32(speed);
    return next > INT32_MAX ? INT32_MAX : next < INT32_MIN ? INT32_MIN : static_cast<int32_t>(next);
}

// Depth layers start at 1; a lower one is logged and refused.
inline bool acceptDepth(int32_t depth) {
    if (depth >= 1) return true;
    LogManager::getInst()->LogError("鱼的深度必须大于0！");
    return false;
}

}  // namespace tracksampling
