#pragma once
// How a classic fish drives its track updater, once per drawn frame.
#include <cstdint>

#include "engine/core/Vector.h"

class ITrackUpdate {
public:
    virtual ~ITrackUpdate() = default;
    // frameIndex: the fish's current logic frame; speed: its speed factor.
    virtual void UpdateTransform(int32_t frameIndex, float speed) = 0;
    virtual void SetPause(bool pause) = 0;
    virtual void SetDepth(int32_t depth) = 0;
    // The next update seeds a segment instead of moving.
    virtual void Reinitialization() = 0;
    // Mirrored and scaled (x, y, z, angle) at a frame index.
    virtual engine::Vector4 GetTrackPoint(int32_t frameIndex) = 0;
    // The same point into four values, for callers that take them apart.
    void GetTrackPoint(int32_t frameIndex, float& x, float& y, float& z, float& angle) {
        const engine::Vector4 p = GetTrackPoint(frameIndex);
        x = p.x;
        y = p.y;
        z = p.z;
        angle = p.w;
    }
};
