/*
 * Multiplies track points and offsets by one shared pair of factors, leaving height and angle
 * alone; the pair's y member holds the z factor.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/FishTrackScale.h"

#include <algorithm>

void FishTrackScale::SetGlobalScale(float scaleX, float scaleZ) {
    // The floor keeps a zero or negative factor from flattening or mirroring the track.
    m_vGlobalScale = {std::max(scaleX, 0.01f), std::max(scaleZ, 0.01f)};
}

// Sets 1, not the 1.2 that the factors start with.
void FishTrackScale::ResetGlobalScale() { m_vGlobalScale = {1.0f, 1.0f}; }

engine::Vector4 FishTrackScale::ApplyToTrackPoint(engine::Vector4 p) {
    return {p.x * m_vGlobalScale.x, p.y, p.z * m_vGlobalScale.y, p.w};
}

engine::Vector3 FishTrackScale::ApplyToTrackOffset(engine::Vector3 o) {
    return {o.x * m_vGlobalScale.x, o.y, o.z * m_vGlobalScale.y};
}
