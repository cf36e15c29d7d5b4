/*
 * Works out which way a fish is heading from two points of its track and turns its body toward
 * that by a part each call. Align asks GetCurrentTrackTangentDirection for the direction, which
 * falls back on older or simpler sources when the track gives none. The last direction and the
 * smoothed angle carry over between calls, so Reset is needed before the helper serves a new run.
 * Flat rooms work with a single heading angle, 3D rooms with a full rotation.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/FishTrackTangentOrientHelper.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdate.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackSampling.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishEntityBase.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kTinySqr = 0.00000001f;

// Heading 0 points along +z and 90 along +x, the same convention as the atan2 in Align.
engine::Vector3 headingDirection(float deg) { return {std::sin(deg * kDegToRad), 0, std::cos(deg * kDegToRad)}; }

}  // namespace

void FishTrackTangentOrientHelper::Reset() {
    m_fSmoothedOrientAngle = 0;
    m_bHasSmoothedOrientAngle = false;
    // A zero vector stands for no direction known yet.
    m_vecLastValidTangent = {};
}

engine::Vector3 FishTrackTangentOrientHelper::GetCurrentTrackTangentDirection(IFishEntityBase* pFish) {
    if (!pFish) return m_vecLastValidTangent;
    const bool room3D = TrackUpdateHooks::Is3DRoom();
    ITrackUpdate* track = pFish->TrackUpdate();
    const int32_t n = pFish->ExistFrames();
    const int32_t frame = engine::truncToInt32(pFish->NormalUtCountNum());
    // Clamped so that a fish before or past its track still samples an existing frame.
    const int32_t i = n > 0 ? std::clamp(frame, 0, n - 1) : 0;

    if (track && n > 1) {
        int32_t start = i, end = i + TRACK_TANGENT_SAMPLE_INTERVAL;
        // Near the end the window slides back to keep its length: with 100 frames at frame 90, 90
        // + 20 is too far, so it spans 79 to 99. A track of 15 frames uses 0 to 14.
        if (int64_t(i) + TRACK_TANGENT_SAMPLE_INTERVAL >= n) {
            start = n <= TRACK_TANGENT_SAMPLE_INTERVAL + 1 ? 0 : n - TRACK_TANGENT_SAMPLE_INTERVAL - 1;
            end = n - 1;
        }
        if (end > start) {
            // The points come already mirrored and scaled, so the direction fits what is seen on
            // screen.
            engine::Vector3 tangent = engine::Vector3(track->GetTrackPoint(end)) - engine::Vector3(track->GetTrackPoint(start));
            if (!room3D) tangent.y = 0;
            // Points less than 0.01 apart give no usable direction; a resting fish keeps the one
            // it had.
            if (tangent.sqrMagnitude() >= TRACK_TANGENT_MIN_SQR) {
                m_vecLastValidTangent = tangent.normalized();
                return m_vecLastValidTangent;
            }
        }
    }
    // Comes before the angle sources below, so they serve just until a first direction is stored.
    if (m_vecLastValidTangent.sqrMagnitude() > kTinySqr) return m_vecLastValidTangent;

    engine::Vector3 direction;
    engine::SceneObject* body = pFish->FishBodyInfo();
    if (track && n > 0) {
        const float a = track->GetTrackPoint(i).w;
        // Storing the fallback makes later calls return it until the track yields a real tangent.
        if (!room3D) return m_vecLastValidTangent = headingDirection(a);
        direction = engine::Quaternion::angleAxis(a, engine::Vector3::up()) * engine::Vector3::forward();
    } else if (!body || !room3D) {
        return m_vecLastValidTangent = headingDirection(static_cast<float>(pFish->AngleValue()));
    } else {
        direction = body->transform()->forward();
    }
    m_vecLastValidTangent = direction.normalized();
    return m_vecLastValidTangent;
}

void FishTrackTangentOrientHelper::Align(IFishEntityBase* pFish) {
    if (!pFish) return;
    engine::SceneObject* bodyObject = pFish->FishBodyInfo();
    if (!bodyObject) return;
    engine::Transform* body = bodyObject->transform();
    engine::Vector3 tangent = GetCurrentTrackTangentDirection(pFish);
    // Without a direction the body stays as it is.
    if (tangent.sqrMagnitude() < kTinySqr) return;

    if (TrackUpdateHooks::Is3DRoom()) {
        const engine::Quaternion look = engine::Quaternion::lookRotation(tangent.normalized(), engine::Vector3::up());
        // Starts from the body's present rotation, so no smoothed angle is kept for 3D rooms.
        body->setRotation(engine::Quaternion::slerp(body->rotation(), look, ORIENT_ANGLE_SMOOTH));
        return;
    }
    engine::Vector2 flat{tangent.x, tangent.z};
    // A purely vertical direction has no heading, and normalizing it would give nothing to turn
    // to.
    if (flat.sqrMagnitude() < kTinySqr) return;
    flat = flat.normalized();
    // x comes first because the angle is measured from +z, not from +x.
    const float angle = std::atan2(flat.x, flat.y) * kRadToDeg;
    if (!m_bHasSmoothedOrientAngle) {
        // Taken whole the first time, so a new fish does not swing round from 0.
        m_fSmoothedOrientAngle = angle;
        m_bHasSmoothedOrientAngle = true;
    } else {
        // Going the short way, 170 toward -170 is a step of 20, and a fifth of it gives 174. The
        // sum is not wrapped, which does no harm to a rotation angle.
        m_fSmoothedOrientAngle += ORIENT_ANGLE_SMOOTH * tracksampling::shortestDelta(m_fSmoothedOrientAngle, angle);
    }
    body->setLocalRotation(engine::Quaternion::angleAxis(m_fSmoothedOrientAngle, engine::Vector3::up()));
}
