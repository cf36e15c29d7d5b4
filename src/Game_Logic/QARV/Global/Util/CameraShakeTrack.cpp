/*
 * Turns clip weights into one shake on the camera shake service. onGraphStart makes a shake data
 * object, processFrame writes the summed strength into it and starts or cancels the shake as clips
 * become active or inactive, and onGraphStop cancels and releases it. The same object is the
 * handle for both starting and cancelling.
 */
#include "Game_Logic/QARV/Global/Util/CameraShakeTrack.h"

#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"

namespace Common::Util::Timeline {

namespace {

Games_Logic::Service::Impl::CameraShakeService* findService() {
    for (auto* root : engine::SceneObject::roots())
        if (auto* s = root->getInChildren<Games_Logic::Service::Impl::CameraShakeService>()) return s;
    return nullptr;
}

}  // namespace

void CameraShakeMixerBehaviour::onGraphStart() {
    _shakeData = std::make_shared<Games_Logic::Service::TimelineCameraShakeData>();
}

void CameraShakeMixerBehaviour::onGraphStop() {
    // The cancel needs the data object, so it comes before the reset.
    if (_service) _service->DoCancelShake(_shakeData);
    _isShaking = false;
    _shakeData.reset();
}

// The shake stays with the service at zero strength.
void CameraShakeMixerBehaviour::onPause() {
    if (_shakeData) _shakeData->Magnitude = 0;
}

void CameraShakeMixerBehaviour::processFrame(const engine::FrameInfo&, engine::Object*,
                                             const std::vector<engine::ClipInput>& inputs) {
    float sum = 0;
    bool active = false;
    for (const auto& in : inputs) {
        // Two clips at weights 0.25 and 0.75 with magnitudes 2 and 4 give 0.5 + 3 = 3.5. An input
        // with weight above zero counts as active even at zero magnitude.
        if (const auto* b = dynamic_cast<const CameraShakeBehaviour*>(in.behaviour)) sum += in.weight * b->Magnitude;
        if (in.weight > 0) active = true;
    }
    if (!_shakeData) return;  // not started
    _shakeData->Magnitude = sum;
    if (!_service) _service = engine::Ref<Games_Logic::Service::Impl::CameraShakeService>(findService());
    // _isShaking limits DoShake to one call per active stretch; while no service is found it stays
    // false, so the start is tried again next frame.
    if (active && _service && !_isShaking) {
        _service->DoShake(_shakeData);
        _isShaking = true;
    } else if (_service && !active && _isShaking) {
        _service->DoCancelShake(_shakeData);
        _isShaking = false;
    }
}

void registerCameraShakeTrack() {
    engine::registerTrackType(
        kCameraShakeTrack,
        [](engine::TimelinePlayer&, engine::SceneObject*, int) { return std::make_unique<CameraShakeMixerBehaviour>(); },
        [](engine::TimelinePlayer&, engine::SceneObject*, const std::shared_ptr<engine::Json>& fields) {
            auto b = std::make_unique<CameraShakeBehaviour>();
            if (fields) b->Magnitude = static_cast<float>(engine::jsonGetDouble(*fields, "Magnitude"));
            return std::unique_ptr<engine::Object>(std::move(b));
        });
}

}  // namespace Common::Util::Timeline
