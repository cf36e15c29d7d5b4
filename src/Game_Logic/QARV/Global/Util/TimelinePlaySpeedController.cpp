/*
 * Changes a timeline's root speed, either directly through the controller or from clips on a
 * time-dilation track. The mixer remembers the root speed it was built with, blends the clips'
 * time scales against it every frame, and hands the result to the controller on the bound object
 * if there is one, otherwise straight to the player. Going through the controller is what makes
 * OnSpeedChanged fire.
 */
#include "Game_Logic/QARV/Global/Util/TimelinePlaySpeedController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"

namespace Y8_ArtToolKit {

namespace {
// Floor for the blended speed, so a time scale of 0 or below still leaves a small positive speed.
constexpr float kSlowest = 0.0001f;
}

void TimelinePlaySpeedController::SetSpeed(float speed) {
    // Looked up on the same object, and again on later calls while the reference is empty.
    // Listeners are told even if no player is found.
    if (!_playableDirector) _playableDirector = engine::Ref<engine::TimelinePlayer>(sceneObject()->get<engine::TimelinePlayer>());
    if (engine::TimelinePlayer* d = _playableDirector.get()) d->setRootSpeed(speed);
    OnSpeedChanged(speed);
}

TimeDilationMixerBehaviour::TimeDilationMixerBehaviour(engine::TimelinePlayer& root)
    : m_DefaultPlayableSpeed(root.rootSpeed()), root_(&root) {}

void TimeDilationMixerBehaviour::processFrame(const engine::FrameInfo&, engine::Object* bound,
                                              const std::vector<engine::ClipInput>& inputs) {
    float weights = 0, blended = 0;
    bool any = false;
    for (const auto& in : inputs) {
        weights += in.weight;
        if (const auto* b = dynamic_cast<const TimeDilationBehaviour*>(in.behaviour)) blended += in.weight * b->timeScale;
        if (in.weight > 0) any = true;
    }
    // The search runs on the first frame and is not repeated, so a controller added to the bound
    // object later is not picked up by this mixer.
    if (!_hasFoundSpeedController) {
        _hasFoundSpeedController = true;
        if (auto* obj = dynamic_cast<engine::SceneObject*>(bound)) {
            if (auto* c = obj->get<TimelinePlaySpeedController>()) {
                _timelinePlaySpeedController = engine::Ref<TimelinePlaySpeedController>(c);
                _speedControllerReady = true;
            }
        }
    }
    if (!any) {
        apply(m_DefaultPlayableSpeed);
        return;
    }
    const float share = std::clamp(weights, 0.0f, 1.0f);
    // Two clips at weight 0.5 with scales 0.2 and 0.6 give blended 0.4 and share 1, so a default
    // of 1 becomes 1 + 1 * (0.4 - 1) = 0.4.
    apply(std::max(m_DefaultPlayableSpeed + share * (blended - m_DefaultPlayableSpeed), kSlowest));
}

void TimeDilationMixerBehaviour::apply(float speed) {
    if (_speedControllerReady) {
        if (auto* c = _timelinePlaySpeedController.get()) {
            c->SetSpeed(speed);
            return;
        }
    }
    if (auto* r = root_.get()) r->setRootSpeed(speed);
}

void TimeDilationMixerBehaviour::onGraphStop() {
    // Goes to the player directly, so OnSpeedChanged does not fire for this restore.
    if (auto* r = root_.get()) r->setRootSpeed(m_DefaultPlayableSpeed);
}

void registerTimeDilationTrack() {
    engine::registerTrackType(
        kTimeDilationTrack,
        [](engine::TimelinePlayer& player, engine::SceneObject*, int) {
            return std::make_unique<TimeDilationMixerBehaviour>(player);
        },
        [](engine::TimelinePlayer&, engine::SceneObject*, const std::shared_ptr<engine::Json>& fields) {
            auto b = std::make_unique<TimeDilationBehaviour>();
            // A clip with no fields keeps the member's default of 1, the same value used here when
            // timeScale is missing.
            if (fields) b->timeScale = static_cast<float>(engine::jsonGetDouble(*fields, "timeScale", 1.0));
            return std::unique_ptr<engine::Object>(std::move(b));
        });
}

}  // namespace Y8_ArtToolKit
