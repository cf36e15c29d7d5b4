/*
 * Holds the state of a fish that follows a track with its own frame counter: where it is in logic
 * frames, the two points it glides between and how far the glide has come. The logic update writes
 * the counter, and the drawn-frame update reads it when it picks a new target. Callers reach it
 * both as a fish component, which drives it, and as a track updater, which pauses and queries it.
 */
#pragma once
// The entity fish's scripted track: like the classic updater, but with its own
// frame counter advanced in the logic frame.
#include <array>
#include <cstdint>
#include <memory>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/IInterpolation.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
}

class DefaultTrackUpdater : public IFishComponent, public ITrackUpdater {
public:
    static constexpr const char* FISH_CAMERA_PATH = "FishThreeCamera/Middle";

    DefaultTrackUpdater() = default;

    bool IsCycleTrack() override { return _isCycle; }
    // Both pause setters write the same flag, so either one stops the counter and the gliding, and
    // the later call wins.
    void SetPause(bool pause) override { _isPause = pause; }
    void SetMonoUpdatePause(bool pause) override { _isPause = pause; }
    bool IsMonoPause() override { return _isPause; }
    bool IsPause() override { return _isPause; }
    int32_t GetTotalFrames() override { return _totalFrames; }
    int32_t GetCurrentFrame() override { return _currentFrame; }
    // The raw track point, not mirrored.
    engine::Vector3 GetPosByFrameIndex(int32_t frameIndex) override;
    void SetDepth(int32_t depth) override;

    void OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo& generalInfo) override;
    // Finds the model's "root" child when the fish turns about its model axis.
    void OnFishLoaded() override;
    void OnLogicUpdate() override;
    void OnMonoUpdate() override;
    // Frees the track data; GetPosByFrameIndex then gives zeros until the next reset makes a new
    // track.
    void OnDestroy() override { _trackFishData.reset(); }
    void OnFishDead(bool, int64_t, int32_t) override {}

    float SmoothDuration() const { return _smooth_Duration; }
    float LerpDuration() const { return _lerpDuration; }
    float TimeElapsed() const { return _timeElapsed; }
    engine::Transform* RootNode() const { return rootNode.get(); }
    // Drops the camera for every updater, since the reference is shared; the next depth pinning
    // looks it up again.
    static void ForgetFishCamera() { fishCamera = nullptr; }

    // Fish ids that glide on the curved interpolator with 0.5 s segments; other ids use the
    // straight one.
    static constexpr std::array<int32_t, 10> _smallFish{21, 8, 10, 24, 48, 22, 12, 25, 63, 45};

private:
    engine::Vector4 TrackPoint(int32_t frameIndex) const;
    void UpdateNextTrack(int32_t index);
    void TurnTo(float angle);
    void PinDepth();

    bool _isPause = false;
    int32_t _totalFrames = 0;
    int32_t _currentFrame = 0;
    float _smooth_Duration = 1;
    engine::Ref<engine::Transform> _moveNode;
    bool _needRotate180 = false;
    // Distance in track frames from one sample to the next, worked out at reset.
    int32_t _sampleInterval = 20;
    std::unique_ptr<QARV_FishTrack> _trackFishData;
    engine::Vector3 _trackOffset;
    bool _keepRotationAngle = false;
    bool _rotationWithModelAxis = false;
    // Start and end of the current segment: x, y, z, with the heading angle in w.
    engine::Vector4 _curTrack, _nextTrack;
    // The "root" child's rotation when it was found: every turn starts from it.
    engine::Quaternion _defaultRotation;
    int32_t _depthOffset = 0;
    bool _firstUpdateFrame = true;
    // Seconds of the current segment: its full length and the part already played.
    float _lerpDuration = 1, _timeElapsed = 0;
    int32_t _subId = 0;
    // Not owned. Set in the same reset that stores _fishEntity, so the drawn frame's test of the
    // fish covers this pointer too.
    const Common::Util::IInterpolation* _interpolation = nullptr;
    IFishEntity* _fishEntity = nullptr;
    bool _isCycle = false;
    // One camera for all fish, which saves a scene search per fish.
    static inline engine::Ref<engine::Camera> fishCamera;
    // Stays null for fish that turn their whole node and for models without a "root" child.
    engine::Ref<engine::Transform> rootNode;
    engine::Ref<engine::Transform> _defaultRotationOf;  // the root node _defaultRotation was taken from
};
