#pragma once
// Drives a sequence by hand at a variable speed, pushing the markers it
// passes; and the speed track whose clips blend that speed.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Object.h"

namespace Y8_ArtToolKit {

enum class TimelineCtrlUpdateMode : int32_t { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

class Y8_TimeLineSpeedController : public FishBehaviour {
public:
    TimelineCtrlUpdateMode UpdateMode = TimelineCtrlUpdateMode::Update;
    engine::Ref<engine::TimelinePlayer> _playableDirector;
    engine::TimeUpdateMode _originUpdateMode = engine::TimeUpdateMode::GameTime;
    double _duration = 0;
    float CurrentSpeed = 1;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onFixedStep() override;

    // Pushes each track's markers crossed between the director's time and `next`.
    void TriggerNotification(double next);

private:
    void advance(TimelineCtrlUpdateMode mode, float step);
};

class SpeedControlBehaviour : public engine::Object {
public:
    float Speed = 0;
};

// The clip asset's side: blending only.
class SpeedControlClip {
public:
    static constexpr int32_t kClipCaps = 16;
};

class SpeedControlMixerBehaviour : public engine::TrackMixer {
public:
    engine::Ref<Y8_TimeLineSpeedController> m_trackBinding;
    float m_defaultSpeed = 1;
    bool m_firstFrameHappened = false;

    void processFrame(const engine::FrameInfo& info, engine::Object* bound,
                      const std::vector<engine::ClipInput>& inputs) override;
    void onGraphStop() override;
};

inline constexpr const char* kSpeedControlTrack = "SpeedControlTrack";
void registerSpeedControlTrack();

}  // namespace Y8_ArtToolKit
