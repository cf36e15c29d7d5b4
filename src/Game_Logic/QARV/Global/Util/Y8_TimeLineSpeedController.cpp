/*
 * While enabled, takes the sequence player off its own clock and moves it by step times
 * CurrentSpeed, from the update callback that UpdateMode selects. Each advance first pushes the
 * markers between the old and the new time, then sets the time and evaluates. On a speed track,
 * the mixer writes the weighted clip speeds into CurrentSpeed and puts the earlier value back when
 * the graph stops.
 */
#include "Game_Logic/QARV/Global/Util/Y8_TimeLineSpeedController.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/Json.h"

namespace Y8_ArtToolKit {

namespace {

// The double a float's shortest decimal text stands for (0.1f -> 0.1), so
// frame steps add up on the sequence's double clock as they read.
double asDecimal(float v) {
    char buf[32];
    const auto printed = std::to_chars(buf, buf + sizeof buf, v);
    // Widening 0.1f directly gives about 0.1000000015; printing it as "0.1" and parsing that gives
    // the double 0.1. If parsing failed, the widened value set here would stay.
    double out = v;
    std::from_chars(buf, printed.ptr, out);
    return out;
}

}  // namespace

void Y8_TimeLineSpeedController::onCreate() {
    _playableDirector = engine::Ref<engine::TimelinePlayer>(sceneObject()->get<engine::TimelinePlayer>());
}

void Y8_TimeLineSpeedController::onEnable() {
    engine::TimelinePlayer* d = _playableDirector.get();
    if (!d) return;
    // Saved before Manual overwrites it, so onDisable can restore it. The duration is also read
    // just once per enabling.
    _originUpdateMode = d->updateMode;
    d->updateMode = engine::TimeUpdateMode::Manual;
    _duration = d->duration();
}

void Y8_TimeLineSpeedController::onDisable() {
    if (engine::TimelinePlayer* d = _playableDirector.get()) d->updateMode = _originUpdateMode;
}

void Y8_TimeLineSpeedController::onUpdate() { advance(TimelineCtrlUpdateMode::Update, engine::Time::deltaTime()); }
void Y8_TimeLineSpeedController::onLateUpdate() {
    advance(TimelineCtrlUpdateMode::LateUpdate, engine::Time::deltaTime());
}
void Y8_TimeLineSpeedController::onFixedStep() {
    advance(TimelineCtrlUpdateMode::FixedUpdate, engine::Time::fixedDeltaTime());
}

void Y8_TimeLineSpeedController::advance(TimelineCtrlUpdateMode mode, float step) {
    // All three callbacks lead here, and the two that do not match UpdateMode leave at once, so
    // the sequence is not stepped twice.
    if (mode != UpdateMode || FishGameStop()) return;
    engine::TimelinePlayer* d = _playableDirector.get();
    if (!d || d->state() == engine::PlayState::Paused) return;
    // Tested before stepping, so the step that reaches the end is still evaluated and the stop
    // comes on a later advance.
    if (d->state() == engine::PlayState::Playing && d->time() >= _duration) {
        d->stop();
        return;
    }
    const double next = d->time() + asDecimal(step) * asDecimal(CurrentSpeed);
    // Must come before setTime, because it reads the player's current time as the start of the
    // interval.
    TriggerNotification(next);
    d->setTime(next);
    d->evaluate();
}

void Y8_TimeLineSpeedController::TriggerNotification(double next) {
    if (FishGameStop()) return;
    engine::TimelinePlayer* d = _playableDirector.get();
    if (!d || !d->graphValid() || !d->timeline()) return;
    const double t = d->time();
    const auto& data = *d->timeline();
    for (int i = 0; i < d->outputCount(); ++i) {
        const int track = d->outputTrack(i);
        // A negative track number selects the timeline's own markers.
        const auto& markers = track < 0 ? data.markers : data.tracks[static_cast<size_t>(track)].markers;
        for (const auto& m : markers) {
            // The start counts and the end does not, forwards and backwards, so adjoining steps
            // push a marker once: for one at 2.0, the step 1.9 to 2.0 skips it and 2.0 to 2.1
            // pushes it. A zero step crosses nothing.
            const bool crossed = (t <= m.time && m.time < next) || (next < m.time && m.time <= t);
            if (!crossed) continue;
            engine::Notification n;
            n.id = engine::nameHash(m.name);
            n.name = m.name;
            n.time = m.time;
            n.retroactive = m.retroactive;
            n.emitOnce = m.emitOnce;
            n.track = track;
            d->pushNotification(i, n);
        }
    }
}

void SpeedControlMixerBehaviour::processFrame(const engine::FrameInfo&, engine::Object* bound,
                                              const std::vector<engine::ClipInput>& inputs) {
    auto* controller = dynamic_cast<Y8_TimeLineSpeedController*>(bound);
    if (!controller) return;
    // The default is captured before the first blended write; taken later, it would be a blend.
    if (!m_firstFrameHappened) {
        m_trackBinding = engine::Ref<Y8_TimeLineSpeedController>(controller);
        m_defaultSpeed = controller->CurrentSpeed;
        m_firstFrameHappened = true;
    }
    float weights = 0, blended = 0;
    for (const auto& in : inputs) {
        weights += in.weight;
        if (const auto* b = dynamic_cast<const SpeedControlBehaviour*>(in.behaviour)) blended += in.weight * b->Speed;
    }
    // Weight not covered by clips goes to the default: a clip of Speed 3 at weight 0.25 over a
    // default of 1 gives 0.75 + 0.75 = 1.5.
    blended += (1 - weights) * m_defaultSpeed;
    // Too slow a blend is logged and dropped, so the last accepted speed stays.
    if (blended <= 0.01f) {
        ENGINE_LOG_ERROR("Timeline的播放速度不能小于等于0.01！！");
        return;
    }
    controller->CurrentSpeed = blended;
}

void SpeedControlMixerBehaviour::onGraphStop() {
    m_firstFrameHappened = false;
    if (auto* c = m_trackBinding.get()) c->CurrentSpeed = m_defaultSpeed;
}

void registerSpeedControlTrack() {
    engine::registerTrackType(
        kSpeedControlTrack,
        [](engine::TimelinePlayer&, engine::SceneObject*, int) { return std::make_unique<SpeedControlMixerBehaviour>(); },
        [](engine::TimelinePlayer&, engine::SceneObject*, const std::shared_ptr<engine::Json>& fields) {
            auto b = std::make_unique<SpeedControlBehaviour>();
            // Without fields, Speed stays 0, which at full weight the mixer drops.
            if (fields) b->Speed = static_cast<float>(engine::jsonGetDouble(*fields, "Speed"));
            return std::unique_ptr<engine::Object>(std::move(b));
        });
}

}  // namespace Y8_ArtToolKit
