/*
 * Plays clips by name on one scene object and writes the blended result to its fields. The player
 * owns one ClipState per clip name; play, stop and the queue only change those states, and step
 * moves them forward. Each step advances the enabled states, fires clip events, applies the
 * curves, and only then shuts down states that ended and starts a queued clip. Event handlers may
 * change or destroy the player in the middle of a step, which explains its checks and local
 * copies.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

// Not wrapped: a looping state at time 3 in a clip of length 2 gives 1.5. Without a clip, or with
// length 0, the result is 0 and the division is avoided.
float ClipState::normalizedTime() const {
    const float len = length();
    return len > 0 ? time / len : 0;
}

void ClipState::setNormalizedTime(float t) { time = t * length(); }

// The copy gets its own states, stopped and at time 0, but shares the clip data. The queue, the
// fade length and the rest values start fresh.
ClipPlayer::ClipPlayer(const ClipPlayer& o)
    : Component(o), playAutomatically(o.playAutomatically), wrapMode(o.wrapMode), defaultClip_(o.defaultClip_) {
    for (const auto& s : o.states_) {
        auto c = std::make_unique<ClipState>(*s);
        c->enabled = false;
        c->time = 0;
        states_.push_back(std::move(c));
    }
}

void ClipPlayer::addClip(std::shared_ptr<ClipData> clip, std::string name) {
    if (!clip) {
        ENGINE_LOG_ERROR("ClipPlayer '{}': addClip with no clip", this->name());
        return;
    }
    if (name.empty()) name = clip->name;
    for (auto& s : states_)
        if (s->name_ == name) {
            // Replacing swaps the clip inside the existing state, so its time, speed and layer
            // stay and pointers from state() remain valid.
            s->clip_ = clip;
            return;
        }
    auto s = std::make_unique<ClipState>();
    s->name_ = std::move(name);
    s->clip_ = clip;
    states_.push_back(std::move(s));
    if (!defaultClip_) defaultClip_ = clip;
}

void ClipPlayer::addClip(AnimationClip* clip, std::string name) {
    if (!clip) {
        ENGINE_LOG_ERROR("ClipPlayer '{}': addClip with no clip", this->name());
        return;
    }
    addClip(clip->data(), std::move(name));
}

void ClipPlayer::removeClip(std::string_view name) {
    // Destroys the state, so pointers obtained earlier from state() or stateAt() must not be used
    // afterwards.
    std::erase_if(states_, [&](const std::unique_ptr<ClipState>& s) { return s->name_ == name; });
}

std::vector<std::string> ClipPlayer::clipNames() const {
    std::vector<std::string> out;
    for (const auto& s : states_) out.push_back(s->name_);
    return out;
}

ClipState* ClipPlayer::state(std::string_view name) {
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

const ClipState* ClipPlayer::state(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

ClipState* ClipPlayer::stateAt(int index) {
    return index >= 0 && index < clipCount() ? states_[static_cast<size_t>(index)].get() : nullptr;
}

void ClipPlayer::setClip(std::shared_ptr<ClipData> clip) {
    if (clip && !state(clip->name)) addClip(clip);
    defaultClip_ = std::move(clip);
}

void ClipPlayer::setClips(const ValueArray& clips) {
    for (const Value& v : clips) {
        if (auto* a = dynamic_cast<AnimationClip*>(v.asObject().get()))
            addClip(a);
        else
            ENGINE_LOG_ERROR("ClipPlayer '{}': a clip entry is not an animation clip", name());
    }
}

ClipState* ClipPlayer::find(std::string_view name, const char* what) {
    ClipState* s = state(name);
    if (!s) ENGINE_LOG_ERROR("ClipPlayer '{}': {}: no clip named '{}'", this->name(), what, name);
    return s;
}

// The first setting that is not Default wins: state, then clip, then player, and finally Once. A
// Default state with a Loop clip therefore loops even if the player says Once.
WrapMode ClipPlayer::modeOf(const ClipState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (s.clip_ && s.clip_->wrap != WrapMode::Default) return s.clip_->wrap;
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

bool ClipPlayer::loops(const ClipState& s) const {
    const WrapMode m = modeOf(s);
    return m == WrapMode::Loop || m == WrapMode::PingPong;
}

void ClipPlayer::start(ClipState& s) {
    // An enabled state keeps its time, so playing a running clip again does not restart it.
    if (!s.enabled) s.time = s.speed < 0 ? s.length() : 0;
    s.enabled = true;
    s.weight = 1;
}

bool ClipPlayer::play() {
    if (!defaultClip_) {
        ENGINE_LOG_ERROR("ClipPlayer '{}': play without a default clip", name());
        return false;
    }
    // Matches by clip data, not by name, because the default clip may have been added under
    // another name.
    for (auto& s : states_)
        if (s->clip_ == defaultClip_) return play(s->name_);
    return false;
}

bool ClipPlayer::play(std::string_view name) {
    ClipState* s = find(name, "play");
    if (!s) return false;
    for (auto& o : states_)
        if (o.get() != s && o->layer == s->layer) {
            o->enabled = false;
            o->weight = 0;
        }
    queue_.clear();
    start(*s);
    return true;
}

bool ClipPlayer::playQueued(std::string_view name) {
    if (!find(name, "playQueued")) return false;
    // Any enabled state on any layer counts as playing and makes the clip wait.
    if (!isPlaying()) return play(name);
    queue_.emplace_back(name);
    return true;
}

bool ClipPlayer::crossFade(std::string_view name, float fadeLength) {
    if (!find(name, "crossFade")) return false;
    fadeLength_ = fadeLength;
    return play(name);
}

void ClipPlayer::stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0;
        s->weight = 0;
    }
    queue_.clear();
}

void ClipPlayer::stop(std::string_view name) {
    if (ClipState* s = find(name, "stop")) {
        s->enabled = false;
        s->time = 0;
        s->weight = 0;
    }
}

void ClipPlayer::rewind() {
    for (auto& s : states_) s->time = 0;
}

void ClipPlayer::rewind(std::string_view name) {
    if (ClipState* s = find(name, "rewind")) s->time = 0;
}

bool ClipPlayer::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const ClipState* s = state(name);
    return s && s->enabled;
}

void ClipPlayer::sample(std::string_view name, float t) {
    ClipState* s = find(name, "sample");
    if (s && s->clip_ && sceneObject()) anim::sampleCurves(*s->clip_, *sceneObject(), t, loops(*s));
}

void ClipPlayer::sample() { applyCurves(); }

double ClipPlayer::sampleTime(const ClipState& s) const {
    const float len = s.length();
    if (modeOf(s) != WrapMode::PingPong || !(len > 0)) return s.time;
    // Folds the time into one there-and-back cycle. With length 2, time 3 gives cycle 3 and
    // samples at 4 - 3 = 1, on the way back.
    const double cycle = std::fmod(std::fabs(static_cast<double>(s.time)), 2.0 * len);
    return cycle <= len ? cycle : 2.0 * len - cycle;
}

void ClipPlayer::applyCurves() {
    SceneObject* obj = sceneObject();
    if (!obj) return;
    std::vector<int> layers;
    for (const auto& s : states_)
        if (s->enabled && s->clip_ && std::find(layers.begin(), layers.end(), s->layer) == layers.end())
            layers.push_back(s->layer);
    // Ascending order lets each layer blend over the result of those below it.
    std::sort(layers.begin(), layers.end());
    struct Field {
        anim::CurveSample sample;
        const ClipData* clip;
        double sum, weight;
    };
    anim::CurveMix mix(rest_);
    std::vector<anim::CurveSample> samples;
    std::vector<Field> fields;
    for (int layer : layers) {
        fields.clear();
        for (const auto& s : states_) {
            // Skipping weights that are not positive also keeps the division by f.weight below
            // from dividing by zero.
            if (!s->enabled || !s->clip_ || s->layer != layer || !(s->weight > 0)) continue;
            samples.clear();
            anim::evaluateCurves(*s->clip_, *obj, sampleTime(*s), modeOf(*s) == WrapMode::Loop, samples);
            for (const auto& c : samples) {
                auto f = std::find_if(fields.begin(), fields.end(), [&](const Field& x) {
                    return x.sample.component == c.component && x.sample.curve->property == c.curve->property;
                });
                if (f == fields.end())
                    fields.push_back({c, s->clip_.get(), s->weight * c.value, s->weight});
                else {
                    f->sum += s->weight * c.value;
                    f->weight += s->weight;
                }
            }
        }
        // Two states at weight 0.25 with values 10 and 20 give sum 7.5 and weight 0.5, an average
        // of 15. Over a base of 5 the result is 5 + (15 - 5) * 0.5 = 10.
        for (const Field& f : fields) {
            const double base = mix.below(f.sample);
            const double w = std::min(1.0, f.weight);
            mix.put(f.sample, f.clip, base + (f.sum / f.weight - base) * w);
        }
    }
    mix.write(*this);
}

void ClipPlayer::step(float dt) {
    SceneObject* obj = sceneObject();
    if (!obj) return;
    // Turns false if a handler destroys the player; test it after every call that can run outside
    // code, before touching members.
    Ref<ClipPlayer> self(this);
    std::vector<ClipState*> ended;
    bool moved = false;
    // Indexed because an event handler may add clips and reallocate the vector, which would break
    // iterators.
    for (size_t i = 0; i < states_.size() && self; ++i) {
        ClipState& s = *states_[i];
        if (!s.enabled || s.speed == 0) continue;
        moved = true;
        // Keeps the clip data alive while its events fire, even if a handler replaces or removes
        // the clip.
        const std::shared_ptr<ClipData> clip = s.clip_;
        const float len = s.length();
        const float from = s.time;
        float to = from + dt * s.speed;
        const WrapMode mode = modeOf(s);
        bool ends = false;
        // At length 1, time 0.9 and a step of 0.2, the time reaches 1.1, so the state ends and is
        // clamped to 1. Loop and PingPong times are left to grow past the length.
        if (mode == WrapMode::Once || mode == WrapMode::Default) {
            if (s.speed > 0 && to >= len) ends = true;
            if (s.speed < 0 && to <= 0) ends = true;
            to = std::clamp(to, 0.0f, len);
        } else if (mode == WrapMode::ClampForever) {
            to = std::clamp(to, 0.0f, len);
        }
        s.time = to;
        if (clip) {
            anim::fireEvents(*clip, *obj, from, to, mode == WrapMode::Loop || mode == WrapMode::PingPong);
            if (!self) return;
        }
        if (ends) ended.push_back(&s);
    }
    if (!self) return;
    // An ending state still shows its last pose this frame; a paused player writes nothing.
    if (moved) applyCurves();
    if (!self) return;
    std::string next;
    for (ClipState* s : ended) {
        // A handler may have removed the state since it was recorded, so the pointer is compared
        // with the live states before use.
        if (std::none_of(states_.begin(), states_.end(), [&](const auto& p) { return p.get() == s; })) continue;
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        // However many states end in this step, one queued clip is taken.
        if (!queue_.empty() && next.empty()) {
            next = queue_.front();
            queue_.erase(queue_.begin());
        }
    }
    if (!next.empty()) {
        // play() clears the queue, so the remaining names are saved and put back.
        std::vector<std::string> rest = queue_;
        play(next);
        queue_ = rest;
    }
}

void ClipPlayer::onEnable() {
    anim::join(anim::PlayerKind::Clip, this, [](Component* c) {
        static_cast<ClipPlayer*>(c)->step(Time::deltaTime());
    });
    if (playAutomatically && defaultClip_) {
        // start() resets the time only of disabled states, so stopping first makes the default
        // clip begin anew.
        stop();
        play();
    }
}

void ClipPlayer::onDisable() { anim::leave(this); }

}  // namespace engine
