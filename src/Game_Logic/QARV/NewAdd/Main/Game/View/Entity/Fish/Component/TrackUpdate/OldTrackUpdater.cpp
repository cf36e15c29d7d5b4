/*
 * Glides a fish model between two track samples, _curTrack and _nextTrack. CreateInstance picks
 * the interpolator and the timing. The first UpdateTransform only seeds the samples; later ones
 * move the model until _timeElapsed reaches _lerpDuration, then the reached sample becomes the
 * start and the next is fetched from the logic frame passed in. Samples are mirrored before they
 * are scaled, and the depth pin works on the position just set.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/OldTrackUpdater.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/FishTrackScale.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/LinearInterpolator.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/QuadraticBezierInterpolator.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackSampling.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {

// Stateless, so every updater shares them.
const Common::Util::LinearInterpolator kLinear;
const Common::Util::QuadraticBezierInterpolator kCurve;

}  // namespace

// Types for which IsJiangJinFish is true keep their angle whatever the info says. _interpolation
// is still null here; CreateInstance fills it before the updater is handed out.
OldTrackUpdater::OldTrackUpdater(const TrackUpdaterInitInfo& info)
    : _fishModel(info.FishModel()),
      _mIsSpecialLayerFish(info.IsSpecialLayerFish()),
      _modelRotationTrans(info.ModelRotationTrans()),
      _needRotate180(info.NeedRotate180()),
      _trackFishData(info.TrackFishData()),
      _trackOffset(info.TrackOffset()),
      _keepRotationAngle(info.KeepRotationAngle() || QARV_GameGlobalParam::IsJiangJinFish(info.iFishType())),
      _rotationWithModelAxis(info.RotationWithModelAxis()),
      _defaultRotation(info.DefaultRotation()),
      _subId(info.SubId()),
      _iFishType(info.iFishType()),
      _iMainID(info.iMainID()) {}

std::unique_ptr<OldTrackUpdater> OldTrackUpdater::CreateInstance(const TrackUpdaterInitInfo& info,
                                                                 int32_t interpolationType) {
    std::unique_ptr<OldTrackUpdater> u(new OldTrackUpdater(info));
    // Taken before the curve's shorter duration: its first segment lasts 1 s and every interval is 20.
    u->_sampleInterval = static_cast<int32_t>(std::floor(u->SMOOTH_DURATION * 20));
    u->_lerpDuration = u->SMOOTH_DURATION;
    // Any value other than QuadraticBezier falls back to the straight line.
    if (interpolationType == static_cast<int32_t>(TrackInterpolationType::QuadraticBezier)) {
        u->SMOOTH_DURATION = 0.5f;
        u->_interpolation = &kCurve;
    } else {
        u->_interpolation = &kLinear;
    }
    return u;
}

void OldTrackUpdater::SetDepth(int32_t depth) {
    if (tracksampling::acceptDepth(depth)) _depthOffset = depth;
}

engine::Vector4 OldTrackUpdater::GetTrackPoint(int32_t frameIndex) {
    return FishTrackScale::ApplyToTrackPoint(tracksampling::mirroredPoint(_trackFishData, frameIndex, _needRotate180));
}

// Turned like a mirrored track point, with the height kept: (3, 1, 2) becomes (-3, 1, -2) before
// scaling.
engine::Vector3 OldTrackUpdater::ScaledOffset() const {
    engine::Vector3 o = _trackOffset;
    if (_needRotate180) {
        o.x = -o.x;
        o.z = -o.z;
    }
    return FishTrackScale::ApplyToTrackOffset(o);
}

// From index 40 the target is sample 60, or 49 on a track of 50 points.
void OldTrackUpdater::UpdateNextTrack(int32_t index) {
    _nextTrack = GetTrackPoint(tracksampling::nextSampleIndex(_trackFishData, index, _sampleInterval));
}

// The extra frame from afterSeed makes the first target 21 frames ahead: seeding at 0 aims at
// sample 21 if the track reaches that far.
void OldTrackUpdater::InitSmoothMovement(int32_t frameIndex) {
    _firstUpdateFrame = false;
    _curTrack = GetTrackPoint(frameIndex);
    UpdateNextTrack(tracksampling::afterSeed(frameIndex));
}

void OldTrackUpdater::TurnTo(float angle) {
    if (_rotationWithModelAxis) {
        engine::Transform* t = _modelRotationTrans.get();
        if (!t) return;
        // Starting from the default rotation each time keeps the angles from adding up frame after
        // frame.
        t->setLocalRotation(_defaultRotation);
        t->rotateAround(t->position(), t->up(), angle);
        return;
    }
    engine::Transform* model = _fishModel.get();
    model->setLocalRotation(engine::Quaternion::angleAxis(angle, model->up()));
}

void OldTrackUpdater::PinDepth() {
    if (TrackUpdateHooks::Is3DRoom() || _mIsSpecialLayerFish) return;
    engine::Camera* camera = TrackUpdateHooks::FishCamera2D();
    if (!camera) return;
    engine::Transform* model = _fishModel.get();
    if (_depthDir == engine::Vector3()) _depthDir = model->inverseTransformDirection(camera->transform()->forward());
    // Depth 3 gives a distance of 100 + 30 = 130; before a depth is set it is 100.
    TrackUpdateUtil::PinTransform(camera, model,
                                  static_cast<float>(_depthOffsetMin) + 10.0f * static_cast<float>(_depthOffset));
}

void OldTrackUpdater::UpdateTransform(int32_t frameIndex, float speed) {
    engine::Transform* model = _fishModel.get();
    if (!model) return;
    if (_firstUpdateFrame) {
        InitSmoothMovement(frameIndex);
        return;
    }
    // A pause holds only once a segment has begun: at elapsed 0 the fish is still placed at the
    // segment's start and the clock moves on.
    if (_isFishPause && _timeElapsed > 0) return;

    if (_timeElapsed < _lerpDuration) {
        const float p = _timeElapsed / _lerpDuration;
        engine::Vector3 pos = _interpolation->GetInterpolate(p, _curTrack, _nextTrack);
        if (_subId >= 1) pos = pos + ScaledOffset();
        model->setLocalPosition(pos);
        // From 350 to 10 degrees the delta is 20, so halfway is 360 and not a swing back through
        // 180.
        if (!_keepRotationAngle)
            TurnTo(_curTrack.w + std::clamp(p, 0.0f, 1.0f) * tracksampling::shortestDelta(_curTrack.w, _nextTrack.w));
        _timeElapsed += engine::Time::deltaTime();
    } else {
        engine::Vector3 pos = _nextTrack;
        if (_subId >= 1) pos = pos + ScaledOffset();
        model->setLocalPosition(pos);
        if (!_keepRotationAngle) TurnTo(_nextTrack.w);
        _curTrack = _nextTrack;
        // Must follow the line above, or the old target would be lost as the new start.
        UpdateNextTrack(frameIndex);
        // Uses the finished segment's duration, so it must run before _lerpDuration changes.
        _timeElapsed = (_timeElapsed - _lerpDuration) / _lerpDuration;
        // Speed 2 halves the next segment: 0.5 s for the line, 0.25 s for the curve.
        _lerpDuration = (1.0f / speed) * SMOOTH_DURATION;
    }
    PinDepth();
}
