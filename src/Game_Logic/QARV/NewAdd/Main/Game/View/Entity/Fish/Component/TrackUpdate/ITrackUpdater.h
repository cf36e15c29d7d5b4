#pragma once
// The track of an entity fish, as its states and animator events pause and
// read it.
#include <cstdint>

#include "engine/core/Vector.h"

class ITrackUpdater {
public:
    virtual ~ITrackUpdater() = default;
    virtual bool IsCycleTrack() = 0;
    virtual void SetPause(bool pause) = 0;
    // Pauses only the drawn-frame motion.
    virtual void SetMonoUpdatePause(bool pause) = 0;
    virtual bool IsMonoPause() = 0;
    virtual bool IsPause() = 0;
    virtual int32_t GetTotalFrames() = 0;
    virtual int32_t GetCurrentFrame() = 0;
    virtual engine::Vector3 GetPosByFrameIndex(int32_t frameIndex) = 0;
    // Below 1: logged and refused.
    virtual void SetDepth(int32_t depth) = 0;
};
