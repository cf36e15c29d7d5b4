#pragma once
// The entity fish's local legs: a few segments spread evenly over its
// lifetime, each a move and a turn, with the change of leg reported.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
}

class LocalTrackUpdater : public IFishComponent, public ITrackUpdater {
public:
    struct LocalTrackData {
        engine::Vector3 StartPos, EndPos;
        engine::Vector3 StartRotate, EndRotate;  // Euler degrees
    };
    // The catch-up weight grows this much a drawn frame after a drawn-frame pause.
    static constexpr float kMonoLerpStep = 0.001f;

    explicit LocalTrackUpdater(std::vector<LocalTrackData> localTrackDataArr)
        : _localTrackDataArr(std::move(localTrackDataArr)) {}

    bool IsCycleTrack() override { return _isCycle; }
    void SetPause(bool pause) override { _isPause = pause; }
    // Pausing restarts the catch-up weight at 0.
    void SetMonoUpdatePause(bool pause) override;
    bool IsMonoPause() override { return _isMonoPause || _isPause; }
    bool IsPause() override { return _isPause; }
    int32_t GetTotalFrames() override { return _totalFrames; }
    int32_t GetCurrentFrame() override { return _currentFrame; }
    engine::Vector3 GetPosByFrameIndex(int32_t) override { return {}; }
    void SetDepth(int32_t depth) override;

    void OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo& generalInfo) override;
    void OnFishLoaded() override {}
    void OnLogicUpdate() override;
    void OnMonoUpdate() override;
    void OnDestroy() override {}
    void OnFishDead(bool, int64_t, int32_t) override {}

    float MonoLerpValue() const { return _monoLerpValue; }

    // Raised with the new leg index.
    std::vector<std::function<void(int32_t)>> OnLocalTrackDataChanged;
    int32_t CurrentLocalTrackDataIndex = -1;

private:
    IFishEntity* _fishEntity = nullptr;
    engine::Ref<engine::Transform> _moveNode;
    bool _needRotate180 = false;
    int32_t _totalFrames = 0, _currentFrame = 0;
    bool _isPause = false;
    int32_t _depth = 0;
    std::unique_ptr<QARV_FishTrack> _trackFishData;
    bool _isMonoPause = false;
    float _monoLerpValue = 1;
    bool _isCycle = false;
    engine::Ref<engine::Camera> fishCamera;
    std::vector<LocalTrackData> _localTrackDataArr;
};
