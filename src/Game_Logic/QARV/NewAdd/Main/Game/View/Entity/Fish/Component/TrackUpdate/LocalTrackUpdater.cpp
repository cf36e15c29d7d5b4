/*
 * Walks a fish through its list of local legs. OnFishResetInfo comes first, since it binds the
 * fish and its node and sets the frame range; OnLogicUpdate then advances the frame, and
 * OnMonoUpdate turns frame over lifetime into a leg and a place within it for the drawn node. A
 * drawn-frame pause stops only the last step, so the fish may have ground to make up afterwards.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/LocalTrackUpdater.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/DefaultTrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackSampling.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateUtil.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishEntity.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

// Weight 0 makes the node resume gently instead of jumping to its target; at kMonoLerpStep a frame
// the weight is back at 1 after about 1000 drawn frames.
void LocalTrackUpdater::SetMonoUpdatePause(bool pause) {
    _isMonoPause = pause;
    if (pause) _monoLerpValue = 0;
}

void LocalTrackUpdater::SetDepth(int32_t depth) {
    if (tracksampling::acceptDepth(depth)) _depth = depth;
}

// Track 0 takes its lifetime from iFreeFishExistFrames, other tracks from their point count. Index
// -1 matches no leg, so the next leg computed is reported even if it is leg 0.
void LocalTrackUpdater::OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo& info) {
    _fishEntity = fish;
    _isCycle = info.bCycle;
    if (!_trackFishData) _trackFishData = std::make_unique<QARV_FishTrack>();
    _moveNode = fish ? fish->GetRootNode() : nullptr;
    const int32_t type = fish ? fish->GetFishEntityData().FishID : info.iFishType;
    _needRotate180 = TrackUpdateHooks::SelfSeat() >= 2 && TrackUpdateHooks::GetKeepRotationAngle(type);
    _trackFishData->Reset(info.iTrackID, info.bBigFish);
    _totalFrames = info.iTrackID == 0 ? info.iFreeFishExistFrames : _trackFishData->GetTrackPointSize();
    CurrentLocalTrackDataIndex = -1;
    _currentFrame = info.iNowFrameIndex;
    _monoLerpValue = 1;
}

void LocalTrackUpdater::OnLogicUpdate() {
    if (_isPause || !_fishEntity) return;
    // Only the whole part counts: speed 2.7 adds 2 frames, 0.9 adds none.
    _currentFrame = tracksampling::advanceFrame(_currentFrame, _fishEntity->GetSpeed());
    if (_isCycle && _currentFrame >= _totalFrames) _currentFrame = 0;
}

void LocalTrackUpdater::OnMonoUpdate() {
    if (_isPause || _isMonoPause) return;
    const size_t n = _localTrackDataArr.size();
    if (n == 0) return;

    // A lifetime of 0 frames stays at the start; a negative counter wraps like a positive one.
    const double t = _totalFrames > 0 ? double(_currentFrame) / double(_totalFrames) * double(n) : 0.0;
    // With 4 legs, frame 130 of 200 gives t = 2.6, so leg 2 at fraction 0.6.
    double legs = std::fmod(t, double(n));
    if (legs < 0) legs += double(n);
    const int32_t index = std::clamp(static_cast<int32_t>(std::floor(legs)), 0, static_cast<int32_t>(n) - 1);
    const float fraction = static_cast<float>(t - index);
    if (index != CurrentLocalTrackDataIndex) {
        CurrentLocalTrackDataIndex = index;
        for (auto& handler : OnLocalTrackDataChanged)
            if (handler) handler(index);
    }
    // The leg a handler stored is the one used.
    if (CurrentLocalTrackDataIndex < 0 || size_t(CurrentLocalTrackDataIndex) >= n) {
        LogManager::getInst()->LogError("local track index out of range: " + std::to_string(CurrentLocalTrackDataIndex));
        return;
    }
    const LocalTrackData& leg = _localTrackDataArr[size_t(CurrentLocalTrackDataIndex)];

    // Per drawn frame, as the catch-up after a drawn-frame pause is tuned.
    if (_monoLerpValue < 1) _monoLerpValue += kMonoLerpStep;
    // In 3D rooms the leg change is still reported; only the placing below is skipped.
    if (TrackUpdateHooks::Is3DRoom()) return;
    engine::Transform* move = _moveNode.get();
    if (!move) return;
    if (!fishCamera)
        if (engine::SceneObject* go = engine::SceneObject::find(DefaultTrackUpdater::FISH_CAMERA_PATH))
            fishCamera = go->get<engine::Camera>();
    engine::Camera* camera = fishCamera.get();

    const float l = std::clamp(fraction, 0.0f, 1.0f);
    engine::Vector3 target = leg.StartPos + (leg.EndPos - leg.StartPos) * l;
    if (_needRotate180 && camera) {
        const engine::Vector3 eye = camera->transform()->position();
        const engine::Vector3 c = move->parent() ? move->parent()->inverseTransformPoint(eye) : eye;
        // Reflects the target through the camera in the parent's space, because target is local:
        // camera x 1 and target x 3 give -1.
        target = c * 2.0f - target;
    }
    const engine::Vector3 current = move->localPosition();
    move->setLocalPosition(current + (target - current) * std::clamp(_monoLerpValue, 0.0f, 1.0f));
    move->setLocalEulerAngles(leg.StartRotate + (leg.EndRotate - leg.StartRotate) * l);
    // Comes last, because setting the local position would overwrite the pinned depth.
    TrackUpdateUtil::PinTransform(camera, move, TrackUpdateUtil::DepthDistance(_depth));
}
