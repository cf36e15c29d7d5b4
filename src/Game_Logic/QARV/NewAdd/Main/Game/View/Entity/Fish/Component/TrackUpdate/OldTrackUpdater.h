#pragma once
// Moves a classic fish along its scripted track once per drawn frame: samples
// the track 20 frames ahead of the logic, interpolates between two samples
// over a time that shrinks with the speed factor, turns the shorter way,
// mirrors for the far seats, scales the track plane and, in 2D rooms, pins
// the fish in front of the fish camera.
#include <cstdint>
#include <memory>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/IInterpolation.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdate.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdaterInitInfo.h"

class OldTrackUpdater : public ITrackUpdate {
public:
    static std::unique_ptr<OldTrackUpdater> CreateInstance(const TrackUpdaterInitInfo& info, int32_t interpolationType);

    void UpdateTransform(int32_t frameIndex, float speed) override;
    void SetPause(bool pause) override { _isFishPause = pause; }
    // Below 1: logged, the old depth kept.
    void SetDepth(int32_t depth) override;
    void Reinitialization() override { _firstUpdateFrame = true; }
    engine::Vector4 GetTrackPoint(int32_t frameIndex) override;
    using ITrackUpdate::GetTrackPoint;

    int32_t iFishType() const { return _iFishType; }
    int32_t iMainID() const { return _iMainID; }
    float SmoothDuration() const { return SMOOTH_DURATION; }
    float LerpDuration() const { return _lerpDuration; }
    float TimeElapsed() const { return _timeElapsed; }
    engine::Vector3 DepthDir() const { return _depthDir; }

private:
    OldTrackUpdater(const TrackUpdaterInitInfo& info);
    void InitSmoothMovement(int32_t frameIndex);
    void UpdateNextTrack(int32_t index);
    engine::Vector3 ScaledOffset() const;
    void TurnTo(float angle);
    void PinDepth();

    float SMOOTH_DURATION = 1;
    int32_t _depthOffsetMin = 100;
    engine::Ref<engine::Transform> _fishModel;
    bool _mIsSpecialLayerFish = false;
    engine::Ref<engine::Transform> _modelRotationTrans;
    bool _needRotate180 = false;
    int32_t _sampleInterval = 20;
    QARV_FishTrack* _trackFishData = nullptr;
    engine::Vector3 _trackOffset;
    bool _keepRotationAngle = false;
    bool _rotationWithModelAxis = false;
    engine::Vector4 _curTrack;
    engine::Quaternion _defaultRotation;
    engine::Vector3 _depthDir;
    int32_t _depthOffset = 0;
    bool _firstUpdateFrame = true;
    bool _isFishPause = false;
    float _lerpDuration = 1;
    engine::Vector4 _nextTrack;
    float _timeElapsed = 0;
    int32_t _subId = 0;
    int32_t _iFishType = 0;
    int32_t _iMainID = 0;
    const Common::Util::IInterpolation* _interpolation = nullptr;
};
