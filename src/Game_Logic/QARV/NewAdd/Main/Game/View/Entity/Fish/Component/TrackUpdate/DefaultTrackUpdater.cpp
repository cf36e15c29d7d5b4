/*
 * Moves a fish along its track by gliding between sampled points, while a separate frame counter
 * says how far along the track it is. OnFishResetInfo prepares track, timing and start frame;
 * OnLogicUpdate advances the counter; OnMonoUpdate places and turns the node each drawn frame. The
 * two clocks meet when a segment ends, where the next target is sampled from the current counter.
 * The first drawn frame after a reset only seeds a segment.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/DefaultTrackUpdater.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/LinearInterpolator.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/QuadraticBezierInterpolator.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackSampling.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateUtil.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishEntity.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {

// Shared by all updaters through plain pointers, which stay valid because these objects last as
// long as the program.
const Common::Util::LinearInterpolator kLinear;
const Common::Util::QuadraticBezierInterpolator kCurve;

}  // namespace

engine::Vector3 DefaultTrackUpdater::GetPosByFrameIndex(int32_t frameIndex) {
    float x = 0, y = 0, z = 0, angle = 0;
    // A missing track or a failed lookup gives (0, 0, 0), which a caller cannot tell from a real
    // point at the origin.
    if (!_trackFishData || !_trackFishData->GetIndexTrackPoint(frameIndex, x, y, z, angle)) return {};
    return {x, y, z};
}

void DefaultTrackUpdater::SetDepth(int32_t depth) {
    // A refused depth leaves the earlier offset in place.
    if (tracksampling::acceptDepth(depth)) _depthOffset = depth;
}

void DefaultTrackUpdater::OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo& info) {
    _fishEntity = fish;
    _isCycle = info.bCycle;
    _moveNode = fish ? fish->GetRootNode() : nullptr;

    const FishEntityData data = fish ? fish->GetFishEntityData() : FishEntityData();
    _rotationWithModelAxis = TrackUpdateHooks::IsRotationWithModelAxis(data.FishID);
    _keepRotationAngle = TrackUpdateHooks::GetKeepRotationAngle(data.FishID);
    _subId = data.SubID;
    _trackOffset = {info.fXMov, info.fYMov, info.fZMov};

    // Kept across resets and refilled below; made anew after OnDestroy has dropped it.
    if (!_trackFishData) _trackFishData = std::make_unique<QARV_FishTrack>();
    // Seats above 1 see the track mirrored; 0 and 1 use it as it is.
    _needRotate180 = TrackUpdateHooks::SelfSeat() > 1;

    // From the duration held before this reset: a new small fish's first segment lasts 1 s.
    _sampleInterval = static_cast<int32_t>(std::floor(_smooth_Duration * 20));
    _lerpDuration = _smooth_Duration;
    if (std::find(_smallFish.begin(), _smallFish.end(), data.FishID) != _smallFish.end()) {
        _smooth_Duration = 0.5f;
        _interpolation = &kCurve;
    } else {
        _interpolation = &kLinear;
    }

    _firstUpdateFrame = true;
    _trackFishData->Reset(info.iTrackID, info.bBigFish);
    // Written back into the caller's record, so a cyclic fish starts at frame 0 whatever frame it
    // came with.
    if (info.bCycle) info.iNowFrameIndex = 0;
    // Track 0 takes its length from the record; other tracks take their point count, which is why
    // Reset comes first.
    _totalFrames = info.iTrackID == 0 ? info.iFreeFishExistFrames : _trackFishData->GetTrackPointSize();
    _currentFrame = info.iNowFrameIndex;
}

void DefaultTrackUpdater::OnFishLoaded() {
    if (!_rotationWithModelAxis) return;
    engine::Transform* prefab = _fishEntity ? _fishEntity->GetPrefabNode() : nullptr;
    if (!prefab) {
        const int32_t type = _fishEntity ? _fishEntity->GetFishEntityData().FishID : 0;
        LogManager::getInst()->LogError("prefabNode == null, fishType = " + std::to_string(type));
        return;
    }
    // May find nothing; TurnTo then leaves the fish unturned.
    rootNode = prefab->find("root");
    // Taken once per root object: a reused body keeps the turn of its last spawn.
    if (rootNode && rootNode != _defaultRotationOf) {
        _defaultRotation = rootNode->localRotation();
        _defaultRotationOf = rootNode;
    }
}

void DefaultTrackUpdater::OnLogicUpdate() {
    if (_isPause || !_fishEntity) return;
    _currentFrame = tracksampling::advanceFrame(_currentFrame, _fishEntity->GetSpeed());
    // Wraps to 0 and drops the excess: with 100 frames, a step to 102 goes on from 0. Without a
    // cycle the counter runs on past the end.
    if (_isCycle && _currentFrame >= _totalFrames) _currentFrame = 0;
}

engine::Vector4 DefaultTrackUpdater::TrackPoint(int32_t frameIndex) const {
    // Mirrored, not scaled.
    return tracksampling::mirroredPoint(_trackFishData.get(), frameIndex, _needRotate180);
}

void DefaultTrackUpdater::UpdateNextTrack(int32_t index) {
    _nextTrack = TrackPoint(tracksampling::nextSampleIndex(_trackFishData.get(), index, _sampleInterval));
}

void DefaultTrackUpdater::TurnTo(float angle) {
    engine::Transform* move = _moveNode.get();
    if (!_rotationWithModelAxis) {
        // Ordinary fish turn the whole moving node; the branch below turns just the model's root
        // child.
        move->setLocalRotation(engine::Quaternion::angleAxis(angle, move->up()));
        return;
    }
    engine::Transform* root = rootNode.get();
    if (!root) {
        move->setLocalRotation(engine::Quaternion::identity());
        return;
    }
    // From the rotation found at load, so the turn does not add up frame after frame.
    root->setLocalRotation(_defaultRotation);
    // The up axis is read after the rotation is restored, so it belongs to the default pose and
    // not to last frame's turn.
    root->rotateAround(root->position(), root->up(), angle);
}

void DefaultTrackUpdater::PinDepth() {
    // In 3D rooms the depth set by the track stands.
    if (TrackUpdateHooks::Is3DRoom()) return;
    // Looked up by path when none is held, then shared by all updaters. If it is not found, this
    // frame goes without pinning and the next one tries again.
    if (!fishCamera)
        if (engine::SceneObject* go = engine::SceneObject::find(FISH_CAMERA_PATH)) fishCamera = go->get<engine::Camera>();
    engine::Camera* camera = fishCamera.get();
    if (!camera) return;
    engine::Transform* move = _moveNode.get();
    TrackUpdateUtil::PinTransform(camera, move, TrackUpdateUtil::DepthDistance(_depthOffset));
}

void DefaultTrackUpdater::OnMonoUpdate() {
    engine::Transform* move = _moveNode.get();
    if (!move || !_fishEntity) return;
    if (_firstUpdateFrame) {
        _firstUpdateFrame = false;
        _curTrack = TrackPoint(_currentFrame);
        // Needs the frame counter set by the reset; the node itself stays where it is until the
        // next drawn frame.
        UpdateNextTrack(tracksampling::afterSeed(_currentFrame));
        return;
    }
    // A pause in mid-segment holds the fish at once. At exactly 0 one step still runs, which puts
    // the fish on the segment's start point.
    if (_isPause && _timeElapsed > 0) return;

    // Fish with a sub id of 0 or less run on the track itself; the others keep their offset from
    // it.
    const engine::Vector3 offset = _subId >= 1 ? _trackOffset : engine::Vector3();
    if (_timeElapsed < _lerpDuration) {
        // For one second per segment, 0.25 s elapsed gives p = 0.25. The branch is entered while
        // the elapsed time is below the duration, so p stays under 1.
        const float p = _timeElapsed / _lerpDuration;
        move->setLocalPosition(_interpolation->GetInterpolate(p, _curTrack, _nextTrack) + offset);
        // The angle is blended by the shortest way round, so a track heading that crosses the full
        // circle does not spin the fish backwards.
        if (!_keepRotationAngle)
            TurnTo(_curTrack.w + std::clamp(p, 0.0f, 1.0f) * tracksampling::shortestDelta(_curTrack.w, _nextTrack.w));
        _timeElapsed += engine::Time::deltaTime();
    } else {
        // Lands exactly on the target, so a long frame cannot carry the fish past it.
        move->setLocalPosition(engine::Vector3(_nextTrack) + offset);
        if (!_keepRotationAngle) TurnTo(_nextTrack.w);
        // The old target becomes the new start before the next one is sampled, which keeps the
        // segments joined.
        _curTrack = _nextTrack;
        UpdateNextTrack(_currentFrame);
        _timeElapsed = (_timeElapsed - _lerpDuration) / _lerpDuration;
        // Speed is read once per segment: at speed 2 a smooth duration of 1 gives 0.5 s, and a
        // change in mid-segment shows from the next one.
        _lerpDuration = (1.0f / _fishEntity->GetSpeed()) * _smooth_Duration;
    }
    // Last, because it adjusts the position just set.
    PinDepth();
}
