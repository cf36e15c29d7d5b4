#pragma once
// A sequence track whose clips carry shake magnitudes: while any clip is
// active the track keeps one endless shake running on the scene's camera shake
// service, its strength following the clips' blended weights frame by frame.
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Object.h"

namespace Common::Util::Timeline {

// Registered sequence type names.
inline constexpr const char* kCameraShakeTrack = "CameraShakeTrack";

// Per-clip data, copied from the clip's template.
class CameraShakeBehaviour : public engine::Object {
public:
    float Magnitude = 0.0f;
};

class CameraShakeMixerBehaviour : public engine::TrackMixer {
public:
    bool _isShaking = false;
    std::shared_ptr<Games_Logic::Service::TimelineCameraShakeData> _shakeData;
    engine::Ref<Games_Logic::Service::Impl::CameraShakeService> _service;  // found on first use

    void onGraphStart() override;
    void onGraphStop() override;
    void onPause() override;
    void processFrame(const engine::FrameInfo& info, engine::Object* bound,
                      const std::vector<engine::ClipInput>& inputs) override;
};

// Registers the track type with the sequence player.
void registerCameraShakeTrack();

}  // namespace Common::Util::Timeline
