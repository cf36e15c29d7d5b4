#pragma once
// Sets a sequence's root speed and tells listeners; and the time-dilation
// track whose clips blend a time scale into that speed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace Y8_ArtToolKit {

class TimelinePlaySpeedController : public engine::Component {
public:
    engine::Ref<engine::TimelinePlayer> _playableDirector;  // found on first use
    engine::lua::Event<float> OnSpeedChanged;

    void SetSpeed(float speed);
};

class TimeDilationBehaviour : public engine::Object {
public:
    float timeScale = 1;
};

// The clip asset's side: its parameters, copied into the running clip.
class TimeDilationClip {
public:
    TimeDilationBehaviour timeDilationBehaviourParams;
};

class TimeDilationMixerBehaviour : public engine::TrackMixer {
public:
    explicit TimeDilationMixerBehaviour(engine::TimelinePlayer& root);

    float m_DefaultPlayableSpeed = 1;
    bool _speedControllerReady = false;
    bool _hasFoundSpeedController = false;
    engine::Ref<TimelinePlaySpeedController> _timelinePlaySpeedController;

    void processFrame(const engine::FrameInfo& info, engine::Object* bound,
                      const std::vector<engine::ClipInput>& inputs) override;
    void onGraphStop() override;

private:
    void apply(float speed);
    engine::Ref<engine::TimelinePlayer> root_;
};

inline constexpr const char* kTimeDilationTrack = "TimeDilationTrack";
void registerTimeDilationTrack();

}  // namespace Y8_ArtToolKit
