#pragma once
// Turns a fish body along the tangent of its track, smoothed, for fish kinds
// that steer their own body. One per fish.
#include "engine/core/Vector.h"

class IFishEntityBase;

class FishTrackTangentOrientHelper {
public:
    static constexpr int TRACK_TANGENT_SAMPLE_INTERVAL = 20;
    static constexpr float TRACK_TANGENT_MIN_SQR = 0.0001f;
    static constexpr float ORIENT_ANGLE_SMOOTH = 0.2f;

    void Reset();
    // 3D rooms: the body's rotation a fifth of the way toward the tangent;
    // else its heading a fifth of the shortest way, the first call at once.
    void Align(IFishEntityBase* pFish);
    engine::Vector3 GetCurrentTrackTangentDirection(IFishEntityBase* pFish);

    float SmoothedOrientAngle() const { return m_fSmoothedOrientAngle; }

private:
    engine::Vector3 m_vecLastValidTangent;
    bool m_bHasSmoothedOrientAngle = false;
    float m_fSmoothedOrientAngle = 0;
};
