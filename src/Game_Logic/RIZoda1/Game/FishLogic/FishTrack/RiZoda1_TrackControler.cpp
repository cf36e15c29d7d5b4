/*
 * Moves a fish body along its track. Init copies the points and sets the clock from a server
 * frame; Update and SkipFrame advance moveTime, from which position, turn and scale are worked out
 * afresh. The frame number divided by trackDegree picks the segment, and the time left over is the
 * blend within it. Turns come from a table shared by fish on the same track, with the latest
 * segment's turn kept in the controller. The flag, speed and end queries use the frame number
 * stored by Init or the latest update.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackControler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <unordered_map>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_ConstData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberFormat.h"

namespace {

constexpr float kFrameMs = static_cast<float>(RiZoda1_ConstData::FRAME_TIME);

// Compares the squared length, so a direction shorter than about 1e-5 counts as none.
bool emptyDir(const engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

engine::Vector3 pos(const RiZoda1_TrackPointDef& p) { return {p.iX, p.iY, p.iZ}; }

// Look along d with the world up, the world down, or no turn (d.x = 0).
engine::Quaternion flatLook(const engine::Vector3& d) {
    if (d.x > 0) return engine::Quaternion::lookRotation(d, engine::Vector3::up());
    if (d.x < 0) return engine::Quaternion::lookRotation(d, engine::Vector3::down());
    return engine::Quaternion::identity();
}

// Compares bits, not values: 0.0 and -0.0 differ, while a NaN matches the same NaN, so points
// holding one do not force a new table.
bool samePosition(const RiZoda1_TrackPointDef& a, const engine::Vector3& b) {
    return std::bit_cast<uint32_t>(a.iX) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.iY) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.iZ) == std::bit_cast<uint32_t>(b.z);
}

}  // namespace

// The turns of one track's segments, each worked out the first time a fish
// reaches it, one table per way of turning: no lock, a locked x, y or z, and
// the flat mode 7.
struct RiZoda1_TrackControler::TrackTurns {
    struct Known {
        bool known = false;
        SegmentTurn turn;
    };
    std::vector<engine::Vector3> points;  // bit for bit the points they were worked out from
    std::array<std::vector<Known>, 5> ways;

    // Index into ways. Mode 7 ignores the axis, and a lock value outside 1 to 3, such as 5, shares
    // table 0, in line with the default case in workOutTurn.
    static size_t way(int32_t rotation, int32_t axis) {
        if (rotation == 7) return 4;
        return axis >= 1 && axis <= 3 ? static_cast<size_t>(axis) : 0;
    }

    // The id alone is not enough, since AddTmpTrack or a reload can put other points under the
    // same id.
    bool madeFrom(const std::vector<RiZoda1_TrackPointDef>& track) const {
        if (track.size() != points.size()) return false;
        for (size_t i = 0; i < track.size(); ++i)
            if (!samePosition(track[i], points[i])) return false;
        return true;
    }

    // A table for `track` under its id: the last one made while it still has
    // a fish and the track's points are still the same, else a new one.
    static std::shared_ptr<TrackTurns> of(int32_t trackId, const std::vector<RiZoda1_TrackPointDef>& track) {
        // A turn needs two directions and so three points; shorter tracks get no table.
        if (track.size() < 3) return nullptr;
        // Weak pointers let a table go with the last controller that holds it. Neither this map
        // nor the tables are locked, so controllers must be set up and updated on one thread.
        static std::unordered_map<int32_t, std::weak_ptr<TrackTurns>> tables;
        std::weak_ptr<TrackTurns>& slot = tables[trackId];
        if (auto kept = slot.lock(); kept && kept->madeFrom(track)) return kept;
        auto made = std::make_shared<TrackTurns>();
        made->points.reserve(track.size());
        for (const RiZoda1_TrackPointDef& p : track) made->points.push_back(pos(p));
        // Controllers still holding the former table keep it alive through their own pointers.
        slot = made;
        return made;
    }
};

void RiZoda1_TrackControler::Init(engine::Transform* body, int32_t iTrackId, int32_t iServerFrameIndex) {
    fishBody = body;
    m_iTrackId = iTrackId;
    if (const RiZoda1_VectorTrackInfo* track = RiZoda1_FishTrackUtil::GetTrack(iTrackId)) {
        trackPoints.assign(track->vTrackPoint.begin(), track->vTrackPoint.end());
        trackDegree = std::max(track->iTrackDegree, 1);  // a degree below 1 would divide by zero
    } else {
        trackPoints.clear();
        trackDegree = 1;
    }
    m_bStoped = false;
    // The key of the kept turn does not include the track id. Without this reset, a controller
    // moved to another track could reuse the old track's turn for the same segment.
    segmentTurn_ = {};
    // Must follow the copying of the points, which the table is compared with or made from.
    turns_ = TrackTurns::of(iTrackId, trackPoints);
    moveTime = static_cast<float>(engine::wrapMul32(iServerFrameIndex, RiZoda1_ConstData::FRAME_TIME)) / 1000.0f;
    serverFrameIndex = iServerFrameIndex;
    // In seconds: a degree of 4 and 100 points give 4 * 0.05 * 100 = 20.
    cycleTime = static_cast<float>(trackDegree) * 0.05f * static_cast<float>(trackPoints.size());
    // Some modes and segments leave the rotation alone, so a body used before would otherwise keep
    // its old turn.
    if (body) body->setLocalRotation(engine::Quaternion::identity());
    if (!_cameraTrans)
        if (engine::Camera* cam = engine::Camera::main()) _cameraTrans = cam->transform();
}

void RiZoda1_TrackControler::SetMoveOffset(float x, float y, float z) {
    m_vOffset = {x, y, z};
    // Going through Update shows the new offset at once, but it also advances the clock by the
    // current delta time.
    Update();
}

void RiZoda1_TrackControler::Update() {
    if (m_bStoped || trackPoints.empty()) return;
    const float d = engine::Time::deltaTime();
    const float u = engine::Time::unscaledDeltaTime();
    // Collects the time by which the game clock lags real time, as under slow motion. While
    // replenish is set and the lag is above 0.1, the track clock gets a second delta per update.
    // With a lag of 0.13 and both deltas at 0.02, two updates bring it to 0.09, add 0.04 extra and
    // clear replenish.
    totalScaledTime += u - d;
    if (replenish && totalScaledTime > 0.1f) {
        totalScaledTime -= d;
        if (totalScaledTime <= 0.1f) replenish = false;
        moveTime += d;
    }
    moveTime += d;
    UtPositionAndRotation();
}

void RiZoda1_TrackControler::SkipFrame(int32_t iSkipFrame) {
    // Zero and negative skips are ignored, so the clock is not turned back here. Unlike Update,
    // this also works while m_bStoped is set.
    if (iSkipFrame <= 0) return;
    moveTime += static_cast<float>(iSkipFrame) * kFrameMs / 1000.0f;
    UtPositionAndRotation();
}

void RiZoda1_TrackControler::UtPositionAndRotation() {
    const int32_t n = static_cast<int32_t>(trackPoints.size());
    if (n == 0) return;
    const int32_t g = trackDegree;
    int32_t f = engine::truncToInt32(moveTime * 1000.0f / kFrameMs);
    // Stored before the cycle reduction below, so on a cycling track it counts on past the track's
    // length.
    serverFrameIndex = f;
    float t = moveTime;
    if (cycle && moveTime > cycleTime) {
        // Whole passes already made: with degree 4 and 100 points, frame 850 lies at point 212,
        // which is 2 passes, so two cycle times come off the clock.
        const int32_t passes = f / g / n;
        t = moveTime - cycleTime * static_cast<float>(passes);
        f = engine::truncToInt32(t * 1000.0f / kFrameMs);
    }
    const int32_t i = f / g;
    // The last point starts no segment: with 100 points, index 98 is the last one drawn. After
    // that the body stays where it was put, while the stored frame number goes on rising for
    // moveEnd.
    if (i < 0 || i >= n - 1) return;
    engine::Transform* body = fishBody.get();
    if (!body) return;
    const float pointTime = static_cast<float>(g) * kFrameMs / 1000.0f;
    // Share of the segment passed: with degree 4, frame 10 is in segment 2, which began at frame
    // 8, so m is 2 / 4 = 0.5.
    const float m = (t - static_cast<float>(g) * kFrameMs * static_cast<float>(i) / 1000.0f) / pointTime;
    const int32_t flip = turn(*body, i, m);
    const engine::Vector3 P = pos(trackPoints[static_cast<size_t>(i)]);
    const engine::Vector3 Q = pos(trackPoints[static_cast<size_t>(i) + 1]);
    // Has to come before UtScale, which reads the depth back from the body's local z, offset
    // included.
    body->setLocalPosition(P + (Q - P) * std::clamp(m, 0.0f, 1.0f) + m_vOffset);
    UtScale(flip);
}

// Applies the turn for the current rotation mode and returns the flip for UtScale: 0 for none, 1
// to mirror x, 2 to mirror y. Modes 5 and 6 mirror the body and leave its rotation alone.
int32_t RiZoda1_TrackControler::turn(engine::Transform& body, int32_t i, float m) {
    const size_t a = static_cast<size_t>(i);
    const engine::Vector3 P = pos(trackPoints[a]), Q = pos(trackPoints[a + 1]);
    // The last segment has no third point, so in modes 0 and 7 it keeps the rotation the body
    // already has.
    const bool hasR = a + 2 < trackPoints.size();
    const float blend = std::clamp(m, 0.0f, 1.0f);
    switch (rotation) {
    case 0: {
        if (!hasR) return 0;
        const SegmentTurn& st = segmentTurn(a, lockAxis());
        // The blend starts along this segment and ends along the next one, so the heading does not
        // jump where they meet.
        if (!st.still) body.setLocalRotation(engine::Quaternion::nlerp(st.from, st.to, blend));
        return 0;
    }
    case 2:
        if (engine::Transform* cam = _cameraTrans.get()) body.lookAt(*cam);
        return 0;
    case 3:
        // Equal x values match neither branch, so a purely vertical step keeps the present
        // rotation.
        if (Q.x > P.x)
            body.setLocalRotation(engine::Quaternion::euler(0, 0, 180));
        else if (Q.x < P.x)
            body.setLocalRotation(engine::Quaternion::identity());
        return 0;
    case 4:
        if (Q.y < P.y) body.setLocalRotation(engine::Quaternion::euler(0, 0, 180));
        return 0;
    case 5: return Q.x > P.x ? 1 : 0;
    case 6: return Q.y < P.y ? 2 : 0;
    case 7: {
        if (!hasR) return 0;
        const SegmentTurn& st = segmentTurn(a, 0);
        if (!st.still) body.setLocalRotation(engine::Quaternion::nlerp(st.from, st.to, blend));
        return 0;
    }
    default: return 0;
    }
}

const RiZoda1_TrackControler::SegmentTurn& RiZoda1_TrackControler::segmentTurn(size_t a, int32_t axis) {
    // rotation is public and the lock axis comes from the point's flags: both belong in the key.
    const int64_t key = (static_cast<int64_t>(a) << 12) | (static_cast<int64_t>(axis & 0xFF) << 4) | (rotation & 0x0F);
    // The segment sits above bit 12, the axis in bits 4 to 11 and the mode in the low four:
    // segment 3, axis 2, mode 0 gives 12288 + 32 = 12320. While the key holds, further updates in
    // the segment need no table lookup.
    if (segmentTurn_.key == key) return segmentTurn_;
    // The equal sizes keep way[a] in range and in step with this controller's points; otherwise
    // the turn is worked out for this controller alone.
    if (turns_ && turns_->points.size() == trackPoints.size()) {
        std::vector<TrackTurns::Known>& way = turns_->ways[TrackTurns::way(rotation, axis)];
        if (way.size() != trackPoints.size()) way.resize(trackPoints.size());
        TrackTurns::Known& known = way[a];
        // Worked out once per segment and way, then read by the other fish that share the table.
        if (!known.known) known = {true, workOutTurn(a, axis)};
        segmentTurn_ = known.turn;
    } else {
        segmentTurn_ = workOutTurn(a, axis);
    }
    // Must come after the assignments above, which overwrite the whole struct, key included.
    segmentTurn_.key = key;
    return segmentTurn_;
}

// A segment's look rotations from its own points alone: the next segment
// starts in the direction this one ends in, as both are the same look of the
// same difference of points.
RiZoda1_TrackControler::SegmentTurn RiZoda1_TrackControler::workOutTurn(size_t a, int32_t axis) const {
    // Reads point a + 2, so callers must have checked that it exists, as turn does with hasR.
    SegmentTurn out;
    const engine::Vector3 P = pos(trackPoints[a]), Q = pos(trackPoints[a + 1]), R = pos(trackPoints[a + 2]);
    engine::Vector3 d1 = Q - P, d2 = R - Q;
    if (rotation == 7) {
        d1.z = d2.z = 0;
    } else {
        switch (axis) {
        case 1: d1.x = d2.x = 0; break;
        case 2: d1.y = d2.y = 0; break;
        case 3: d1.z = d2.z = 0; break;
        default: break;
        }
    }
    // A direction can vanish through the lock alone: a step from (0,0,0) to (5,0,0) with axis 1
    // locked leaves nothing to look along, and the body then keeps its rotation.
    out.still = emptyDir(d1) || emptyDir(d2);
    if (out.still) return out;
    const auto look = [this](const engine::Vector3& d) {
        return rotation == 7 ? flatLook(d) : engine::Quaternion::lookRotation(d, engine::Vector3::up());
    };
    out.from = look(d1);
    out.to = look(d2);
    return out;
}

// Scales the body by depth: constant up to the first depth and beyond the last, linear between
// neighbouring depths. A z halfway between the first two depths gets the mean of their scales.
void RiZoda1_TrackControler::UtScale(int32_t iFlipStatus) {
    engine::Transform* body = fishBody.get();
    if (!body) return;
    using TI = RiZoda1_TrackInfo;
    const float z = body->localPosition().z;
    const float d1 = static_cast<float>(TI::iCloseupZDepath), d2 = static_cast<float>(TI::iFarAwayZDepth),
                d3 = static_cast<float>(TI::iFarFarAwayZDepth);
    float c;
    if (z <= d1)
        c = TI::fCloseupScale;
    else if (z <= d2)
        c = TI::fCloseupScale + (TI::fFarAwayScale - TI::fCloseupScale) * std::clamp((z - d1) / (d2 - d1), 0.0f, 1.0f);
    else if (z <= d3)
        c = TI::fFarAwayScale + (TI::fFarFarAwayScale - TI::fFarAwayScale) * std::clamp((z - d2) / (d3 - d2), 0.0f, 1.0f);
    else
        c = TI::fFarFarAwayScale;
    const float s = c * extraScale;
    // A negative factor on one axis mirrors the body along it without touching the rotation.
    body->setLocalScale({iFlipStatus == 1 ? -s : s, iFlipStatus == 2 ? -s : s, s});
}

// The point whose flags hold at the stored frame, or null outside the track. It does not check
// m_bStoped or the body.
const RiZoda1_TrackPointDef* RiZoda1_TrackControler::flagPoint() const {
    if (trackPoints.empty() || serverFrameIndex < 0 || trackDegree <= 0) return nullptr;
    const size_t index = static_cast<size_t>(serverFrameIndex / trackDegree);
    return index < trackPoints.size() ? &trackPoints[index] : nullptr;
}

int32_t RiZoda1_TrackControler::lockAxis() const {
    const RiZoda1_TrackPointDef* p = flagPoint();
    // The high half of show is the lock axis and the low half is what playShow returns: 0x21 locks
    // axis 2 and shows 1.
    return p ? (p->show >> 4) & 0x0F : 0;
}

int32_t RiZoda1_TrackControler::playShow() const {
    const RiZoda1_TrackPointDef* p = flagPoint();
    // Lets the value through at the first frame of a point, not throughout it, and at frame 1 as
    // well: with degree 4, at frames 0, 1, 4, 8 and so on.
    if (!p || !(serverFrameIndex % trackDegree == 0 || serverFrameIndex == 1)) return 0;
    return p->show & 0x0F;
}

int32_t RiZoda1_TrackControler::aniSpeed() const {
    const RiZoda1_TrackPointDef* p = flagPoint();
    return p ? p->aniSpeed : 0;
}

bool RiZoda1_TrackControler::moveEnd() const {
    if (cycle) return false;
    // 64-bit so that the product cannot overflow. With 100 points and degree 4 the end is frame
    // 400, though the body has been at rest since frame 396.
    const int64_t frames = static_cast<int64_t>(trackPoints.size()) * trackDegree;
    return serverFrameIndex >= frames;
}

engine::Vector3 RiZoda1_TrackControler::getChuansongNext40FrameTrack() const {
    const int32_t g = trackDegree > 0 ? trackDegree : 1;
    // Looks ahead by points, not frames, and adds in 64 bits. Past the end the call logs an error
    // and returns the zero vector, which a caller cannot tell from a point at the origin.
    const int64_t index = static_cast<int64_t>(serverFrameIndex / g) + kLookAheadPoints;
    if (index >= 0 && index < static_cast<int64_t>(trackPoints.size())) return pos(trackPoints[static_cast<size_t>(index)]);
    const engine::Transform* body = fishBody.get();
    const std::string name = body ? std::string(body->name()) : std::string();
    LogManager::getInst()->LogError(
        "Error ===== RiZoda1_TrackControler getChuansongNext40FrameTrack:" + std::to_string(m_iTrackId) + "fish:" + name +
        ",iServerFrameIndex:" + std::to_string(serverFrameIndex) + ",trackDegree:" + std::to_string(trackDegree) +
        ",iTrackFrameIndex:" + std::to_string(serverFrameIndex) + ",moveTime:" + engine::formatNumber(moveTime) +
        "overflow!");
    return {0, 0, 0};
}
