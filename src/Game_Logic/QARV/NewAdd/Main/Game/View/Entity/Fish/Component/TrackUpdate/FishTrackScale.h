#pragma once
// The process-wide scale of the track plane (x and z); main thread only.
#include "engine/core/Vector.h"

class FishTrackScale {
public:
    static inline engine::Vector2 m_vGlobalScale{1.2f, 1.2f};

    // Each factor raised to at least 0.01.
    static void SetGlobalScale(float scaleX, float scaleZ);
    static void ResetGlobalScale();
    static engine::Vector2 GetGlobalScale() { return m_vGlobalScale; }
    static engine::Vector4 ApplyToTrackPoint(engine::Vector4 p);
    static engine::Vector3 ApplyToTrackOffset(engine::Vector3 o);
};
