/*
 * Moves one clock along a timeline, fires the markers it passes, then evaluates the unmuted tracks
 * at the new time. play() or evaluate() turns the shared timeline data into one run per track
 * (bound object, mixer, clip behaviours), and stop(), disabling or destroying the player tears
 * those runs down. While enabled, the player is stepped by the animation system, and a step fires
 * markers before it changes the time and evaluates. Receivers and behaviours may stop or destroy
 * the player from inside a call, so the code checks a weak self reference and graphBuilt_ after
 * such calls. Evaluations do not nest: an inner one returns at once, and a time set during one
 * waits for the next step.
 */
#include "engine/anim/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Either factory may be empty: buildGraph tests each one, leaving a track without a mixer or its
// clips without behaviours.
struct TrackType {
    MixerFactory mixer;
    ClipBehaviourFactory clip;
};

// The map is created on first use, so track types can be registered from static initialisers in
// any order.
std::map<std::string, TrackType, std::less<>>& trackTypes() {
    static std::map<std::string, TrackType, std::less<>> m;
    return m;
}

// buildGraph makes no factory lookup for these names, so a type registered under one of them is
// never used. Marker and Signal tracks do nothing in evaluateAt; their markers are delivered
// through fireMarkers.
bool isBuiltin(std::string_view type) {
    return type == "Control" || type == "Activation" || type == "Animation" || type == "Marker" || type == "Signal";
}

// A binding may be the scene object itself or any component on it. Anything else, null included,
// gives null and the track is skipped.
SceneObject* objectOf(Object* o) {
    if (auto* s = dynamic_cast<SceneObject*>(o)) return s;
    if (auto* c = dynamic_cast<Component*>(o)) return c->sceneObject();
    return nullptr;
}

// Weight of a clip at time t: linear ease-in and ease-out, 0 outside.
float clipWeight(const TimelineClipDesc& c, double t) {
    // The end is exclusive, so of two clips that meet at one time only the later has weight there.
    if (t < c.start || t >= c.end()) return 0;
    double w = 1;
    if (c.easeIn > 0) w = std::min(w, (t - c.start) / c.easeIn);
    // The smaller ramp wins where both apply. For a clip from 2 to 6 with easeIn 1 and easeOut 2,
    // t = 2.25 gives 0.25 and t = 5 gives min(1, 0.5) = 0.5.
    if (c.easeOut > 0) w = std::min(w, (c.end() - t) / c.easeOut);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

}  // namespace

// Registering a name again replaces its factories. Graphs already built keep the mixers and
// behaviours they have.
void registerTrackType(std::string typeName, MixerFactory mixer, ClipBehaviourFactory clip) {
    trackTypes()[std::move(typeName)] = {std::move(mixer), std::move(clip)};
}

// The copy starts stopped and without a graph, but shares the timeline data with its source, so a
// clip edited through one player changes for both.
TimelinePlayer::TimelinePlayer(const TimelinePlayer& o)
    : Component(o), playOnAwake(o.playOnAwake), extrapolation(o.extrapolation), updateMode(o.updateMode),
      timeline_(o.timeline_), namedBindings_(o.namedBindings_), speed_(o.speed_) {
    // Bindings made by track index are not copied, only the slots for them; the named bindings
    // carry over.
    pendingBindings_.resize(timeline_ ? timeline_->tracks.size() : 0);
}

// A named binding to an object that was cloned along is redirected to its clone. One to an object
// outside the cloned set keeps its target.
void TimelinePlayer::afterClone(const CloneMap& map) {
    for (auto& [track, bound] : namedBindings_)
        if (auto it = map.find(bound.get()); it != map.end()) bound = it->second;
}

// Replaces the whole list. A malformed pair is logged and skipped while the others are kept; a
// name that matches no track is reported only when the graph is built.
void TimelinePlayer::setTrackBindings(const ValueArray& pairs) {
    namedBindings_.clear();
    for (const Value& v : pairs) {
        const ValueArray* pair = v.isArray() ? &v.asArray() : nullptr;
        if (!pair || pair->size() != 2 || !(*pair)[0].isString() || !(*pair)[1].isObject()) {
            ENGINE_LOG_ERROR("TimelinePlayer '{}': a track binding is a pair [track name, object]", name());
            continue;
        }
        namedBindings_.emplace_back((*pair)[0].asString(), (*pair)[1].asObject());
    }
}

void TimelinePlayer::setTimeline(std::shared_ptr<TimelineData> timeline) {
    // The runs are indexed by the old timeline's tracks, so they must be gone before timeline_
    // changes.
    if (graphBuilt_) stop();
    timeline_ = std::move(timeline);
    // Bindings by index mean nothing for other tracks and are dropped. Named bindings stay and are
    // matched again at the next build.
    pendingBindings_.assign(timeline_ ? timeline_->tracks.size() : 0, Ref<Object>());
    time_ = 0;
}

void TimelinePlayer::setTimeline(TimelineAsset* timeline) { setTimeline(timeline ? timeline->data() : nullptr); }

// ---------------------------------------------------------------- graph

void TimelinePlayer::buildGraph() {
    if (graphBuilt_ || !timeline_) return;
    // Set before any factory runs, so a factory that calls back into play() or evaluate() does not
    // start a second build.
    graphBuilt_ = true;
    // The emit-once memory lasts as long as one graph: such a marker stays silent on later loops
    // but can fire again after a stop and a new play.
    firedOnce_.clear();
    runs_.clear();
    runs_.resize(timeline_->tracks.size());
    for (size_t i = 0; i < timeline_->tracks.size(); ++i) {
        const TrackDesc& t = timeline_->tracks[i];
        TrackRun& r = runs_[i];
        // A binding by index takes precedence; named ones only fill an empty slot. If several
        // pairs name the same track, the last one wins.
        r.bound = i < pendingBindings_.size() ? pendingBindings_[i] : Ref<Object>();
        if (!r.bound)
            for (const auto& [track, bound] : namedBindings_)
                if (track == t.name) r.bound = bound;
        r.switched.resize(t.clips.size());
        r.behaviours.resize(t.clips.size());
        r.inside.assign(t.clips.size(), 0);
        if (isBuiltin(t.type)) continue;
        auto it = trackTypes().find(t.type);
        if (it == trackTypes().end()) {
            ENGINE_LOG_ERROR("TimelinePlayer '{}': track '{}' has the unknown type '{}'", name(), t.name, t.type);
            // The run stays in place with no mixer and null behaviours, so the indices of runs_
            // still match the timeline's tracks.
            continue;
        }
        for (size_t c = 0; c < t.clips.size(); ++c)
            if (it->second.clip) r.behaviours[c] = it->second.clip(*this, sceneObject(), t.clips[c].fields);
        if (it->second.mixer) r.mixer = it->second.mixer(*this, sceneObject(), static_cast<int>(t.clips.size()));
    }
    for (const auto& [track, bound] : namedBindings_)
        if (trackIndex(track) < 0) ENGINE_LOG_ERROR("TimelinePlayer '{}': no track named '{}' to bind", name(), track);
    // Listeners run after all factories and before any onGraphStart. graphBuilt_ is already true,
    // so a setBinding made here reaches the new run directly.
    graphBuilt.invoke(this);
    for (auto& r : runs_) {
        if (r.mixer) r.mixer->onGraphStart();
        for (auto& b : r.behaviours)
            if (auto* cb = dynamic_cast<ClipBehaviour*>(b.get())) cb->onGraphStart();
    }
}

void TimelinePlayer::pauseBehaviours() {
    const FrameInfo info{time_, 0, speed_, false};
    for (auto& r : runs_)
        for (size_t c = 0; c < r.behaviours.size() && c < r.inside.size(); ++c)
            if (r.inside[c]) {
                // Cleared before the callback, so a nested call to this method does not pause the
                // same clip twice.
                r.inside[c] = 0;
                if (auto* cb = dynamic_cast<ClipBehaviour*>(r.behaviours[c].get())) cb->onBehaviourPause(info);
            }
}

void TimelinePlayer::destroyGraph() {
    if (!graphBuilt_) return;
    // Clips still playing get their pause before any mixer or behaviour hears that the graph
    // stops.
    pauseBehaviours();
    for (auto& r : runs_) {
        if (r.mixer) r.mixer->onGraphStop();
        for (auto& b : r.behaviours)
            if (auto* cb = dynamic_cast<ClipBehaviour*>(b.get())) cb->onGraphStop();
    }
    // Switches off objects that Control clips turned on. Activation targets are not recorded in
    // switched and keep the state they have.
    deactivateAll();
    // Stopped from inside an evaluation: the running behaviour outlives its call.
    if (evaluating_)
        for (auto& r : runs_) retired_.push_back(std::move(r));
    runs_.clear();
    graphBuilt_ = false;
    graphDestroyed.invoke(this);
}

// Keeps the time and the play state across the rebuild. Both are saved first because callbacks
// during teardown and build may change them. A stopped player ends up paused, since it now has a
// graph but must not advance.
void TimelinePlayer::rebuildGraph() {
    const PlayState was = state_;
    const double t = time_;
    destroyGraph();
    buildGraph();
    time_ = t;
    state_ = was == PlayState::Stopped ? PlayState::Paused : was;
    evaluate();
}

// ---------------------------------------------------------------- controls

void TimelinePlayer::play() {
    if (!timeline_) {
        ENGINE_LOG_ERROR("TimelinePlayer '{}': play without a timeline", name());
        return;
    }
    if (state_ == PlayState::Playing) return;
    // Tells a first start from a resume: after pause() the graph still exists and buildGraph does
    // nothing.
    const bool fresh = !graphBuilt_;
    buildGraph();
    state_ = PlayState::Playing;
    for (auto& r : runs_)
        if (r.mixer) r.mixer->onPlay();
    // Fresh graphs are evaluated at once; a resumed one replays its clips at the next step.
    if (fresh) evaluateAt(time_, 0);
    played.invoke(this);
}

void TimelinePlayer::pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    for (auto& r : runs_)
        if (r.mixer) r.mixer->onPause();
    // This also clears the inside flags, which is why clips under the playhead get onBehaviourPlay
    // again after a resume.
    pauseBehaviours();
    paused.invoke(this);
}

void TimelinePlayer::resume() {
    // Unlike play(), this does nothing on a stopped player.
    if (state_ == PlayState::Paused) play();
}

void TimelinePlayer::stop() {
    // evaluate() can build a graph without starting playback, so a stopped player may still have
    // one to tear down.
    if (state_ == PlayState::Stopped && !graphBuilt_) return;
    // State and time are reset first, so the pause callbacks made during teardown see time 0 and a
    // stopped player.
    state_ = PlayState::Stopped;
    time_ = 0;
    destroyGraph();
    stopped.invoke(this);
}

void TimelinePlayer::setTime(double t) {
    if (!std::isfinite(t)) {
        ENGINE_LOG_ERROR("TimelinePlayer '{}': time must be finite", name());
        return;
    }
    t = std::max(0.0, t);
    // The running evaluation keeps its time. The request is applied at the start of the next step
    // while playing, and a later request replaces an earlier one.
    if (evaluating_) {
        hasPendingTime_ = true;
        pendingTime_ = t;
        return;
    }
    const double from = time_;
    time_ = t;
    if (!graphBuilt_) return;
    // A forward jump fires only retroactive markers. Jumping from 1 to 5 covers 1 <= m < 5; a
    // marker at 5 is left to the next step, whose range begins there.
    if (updateMode != TimeUpdateMode::Manual && state_ == PlayState::Playing && t > from)
        fireMarkers(from, t, false, true);
    evaluateAt(time_, 0);
}

void TimelinePlayer::evaluate() {
    if (!graphBuilt_) buildGraph();
    // Still unbuilt here means there is no timeline.
    if (!graphBuilt_) return;
    evaluateAt(time_, 0);
}

// ---------------------------------------------------------------- outputs

int TimelinePlayer::outputCount() const { return static_cast<int>(outputTracks().size()); }

// Output numbers shift by one when the timeline has markers of its own: these take output 0 as
// track -1, and track 0 becomes output 1.
std::vector<int> TimelinePlayer::outputTracks() const {
    std::vector<int> out;
    if (!timeline_) return out;
    if (!timeline_->markers.empty()) out.push_back(-1);
    for (size_t i = 0; i < timeline_->tracks.size(); ++i) out.push_back(static_cast<int>(i));
    return out;
}

// -1 stands both for the timeline's own marker output and for a number out of range; outputBinding
// returns null for either.
int TimelinePlayer::outputTrack(int output) const {
    const auto o = outputTracks();
    return output >= 0 && output < static_cast<int>(o.size()) ? o[static_cast<size_t>(output)] : -1;
}

Object* TimelinePlayer::outputBinding(int output) const {
    const int t = outputTrack(output);
    return t >= 0 ? binding(t) : nullptr;
}

// With duplicate names the first track is found, whereas a named binding applies to each track of
// that name.
int TimelinePlayer::trackIndex(std::string_view n) const {
    if (!timeline_) return -1;
    for (size_t i = 0; i < timeline_->tracks.size(); ++i)
        if (timeline_->tracks[i].name == n) return static_cast<int>(i);
    return -1;
}

void TimelinePlayer::setBinding(int track, Object* bound) {
    if (!timeline_ || track < 0 || track >= static_cast<int>(timeline_->tracks.size())) {
        ENGINE_LOG_ERROR("TimelinePlayer '{}': no track {} to bind", name(), track);
        return;
    }
    // Kept in pendingBindings_ as well as in the live run, so the binding survives a stop and is
    // used by the next graph.
    pendingBindings_.resize(timeline_->tracks.size());
    pendingBindings_[static_cast<size_t>(track)] = bound;
    if (graphBuilt_) runs_[static_cast<size_t>(track)].bound = bound;
}

void TimelinePlayer::setBinding(std::string_view trackName, Object* bound) {
    const int t = trackIndex(trackName);
    if (t < 0) {
        ENGINE_LOG_ERROR("TimelinePlayer '{}': no track named '{}'", name(), trackName);
        return;
    }
    setBinding(t, bound);
}

Object* TimelinePlayer::binding(int track) const {
    if (track < 0) return nullptr;
    // With a graph this is the object in use, named bindings included. Without one, only bindings
    // set by index are seen.
    if (graphBuilt_ && track < static_cast<int>(runs_.size())) return runs_[static_cast<size_t>(track)].bound.get();
    return track < static_cast<int>(pendingBindings_.size()) ? pendingBindings_[static_cast<size_t>(track)].get()
                                                            : nullptr;
}

// Points into the shared timeline data, so edits reach other players of the same timeline. A built
// graph's per-clip slots keep the size they got in buildGraph, so changing the number of clips
// calls for rebuildGraph.
std::vector<TimelineClipDesc>* TimelinePlayer::clips(int track) {
    if (!timeline_ || track < 0 || track >= static_cast<int>(timeline_->tracks.size())) return nullptr;
    return &timeline_->tracks[static_cast<size_t>(track)].clips;
}

void TimelinePlayer::setReference(std::string n, SceneObject* obj) { references_[std::move(n)] = obj; }

SceneObject* TimelinePlayer::controlClipSource(int track, int clip) const {
    if (!timeline_ || track < 0 || track >= static_cast<int>(timeline_->tracks.size())) return nullptr;
    const TrackDesc& t = timeline_->tracks[static_cast<size_t>(track)];
    if (clip < 0 || clip >= static_cast<int>(t.clips.size())) return nullptr;
    const std::string& key = t.clips[static_cast<size_t>(clip)].object;
    if (key.empty()) return nullptr;
    // An entry under this key ends the search even if its object is null or gone. Only a key
    // without an entry is looked up below the player's own object, then in the scene.
    if (auto it = references_.find(key); it != references_.end()) return it->second.get();
    if (sceneObject())
        if (Transform* tr = sceneObject()->transform()->find(key)) return tr->sceneObject();
    return SceneObject::find(key);
}

TrackMixer* TimelinePlayer::mixer(int track) const {
    return graphBuilt_ && track >= 0 && track < static_cast<int>(runs_.size())
               ? runs_[static_cast<size_t>(track)].mixer.get()
               : nullptr;
}

// ---------------------------------------------------------------- markers

std::vector<Notification> TimelinePlayer::collect(double from, double to, bool closedEnd) const {
    std::vector<Notification> out;
    if (!timeline_) return out;
    auto take = [&](const MarkerDesc& m, int track, size_t index) {
        // The start is always included and the end only on request. Consecutive steps over 0..1
        // and 1..2 therefore fire a marker at 1 once, in the second.
        const bool inside = m.time >= from && (closedEnd ? m.time <= to : m.time < to);
        if (inside)
            out.push_back({nameHash(m.name), m.name, m.time, m.retroactive, m.emitOnce, track, m.type, m.parameters,
                           static_cast<int>(index)});
    };
    for (size_t k = 0; k < timeline_->markers.size(); ++k) take(timeline_->markers[k], -1, k);
    for (size_t i = 0; i < timeline_->tracks.size(); ++i) {
        const TrackDesc& t = timeline_->tracks[i];
        if (t.muted) continue;
        for (size_t k = 0; k < t.markers.size(); ++k) take(t.markers[k], static_cast<int>(i), k);
    }
    // Stability keeps markers at the same time in collection order: the timeline's own first, then
    // by track.
    std::stable_sort(out.begin(), out.end(), [](const Notification& a, const Notification& b) { return a.time < b.time; });
    return out;
}

std::vector<Notification> TimelinePlayer::markersBetween(double from, double to) const { return collect(from, to, false); }

void TimelinePlayer::fireMarkers(double from, double to, bool closedEnd, bool onlyRetroactive) {
    std::vector<Notification> list;
    if (to >= from) {
        list = collect(from, to, closedEnd);
    } else {
        // Backward: next < m <= t, latest first.
        for (auto& n : collect(to, from, true))
            if (n.time > to) list.push_back(n);
        // Going from 5 back to 3 with markers at 3, 4 and 5, the filter drops 3 and this yields 5,
        // 4. The one at 3 belongs to the next backward step, which starts there.
        std::reverse(list.begin(), list.end());
    }
    Ref<TimelinePlayer> self(this);
    for (const auto& n : list) {
        // A receiver of the previous marker may have destroyed the player or stopped it; the
        // remaining markers are then dropped.
        if (!self || !graphBuilt_) return;
        if (onlyRetroactive && !n.retroactive) continue;
        if (n.emitOnce) {
            // A marker is identified by track, time and name, for example "0:2.000000:hit" for one
            // named hit at 2 s on track 0.
            const std::string key = std::to_string(n.track) + ":" + std::to_string(n.time) + ":" + n.name;
            if (std::find(firedOnce_.begin(), firedOnce_.end(), key) != firedOnce_.end()) continue;
            // Recorded before delivery, so a receiver that causes the same range to fire again
            // does not get the marker twice.
            firedOnce_.push_back(key);
        }
        deliver(n, Value());
    }
}

// Receivers are the active, enabled components on the player's own object, not on the object bound
// to the marker's track. An exception from one is logged and the others are still called; the
// notified event comes last.
void TimelinePlayer::deliver(const Notification& n, const Value& context) {
    SceneObject* obj = sceneObject();
    if (!obj) return;
    Ref<TimelinePlayer> self(this);
    for (Component* c : obj->getAll<Component>()) {
        if (!self) return;
        auto* r = dynamic_cast<NotificationReceiver*>(c);
        if (!r || !c->isActiveAndEnabled()) continue;
        try {
            r->onNotify(*this, n, context);
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("TimelinePlayer '{}': receiver of '{}' failed: {}", name(), n.name, e.what());
        }
    }
    if (self) notified.invoke(this, n.name, n.time);
}

// Sends directly, without the time range, retroactive and emit-once checks. The track is derived
// from the output, whatever the caller put in n.
void TimelinePlayer::pushNotification(int output, const Notification& n, const Value& context) {
    Notification copy = n;
    copy.track = outputTrack(output);
    deliver(copy, context);
}

// ---------------------------------------------------------------- evaluation

void TimelinePlayer::setActiveTracked(TrackRun& run, size_t clip, SceneObject* obj, bool on) {
    if (!obj) return;
    if (on) {
        if (!obj->activeSelf()) obj->setActive(true);
        // Recorded even if the object was already active, so the end of the clip or the teardown
        // switches it off in that case too.
        run.switched[clip] = obj;
    } else if (run.switched[clip]) {
        // Switches off the recorded object rather than obj, because the clip's name may resolve to
        // another object by now.
        if (SceneObject* o = run.switched[clip].get(); o && o->activeSelf()) o->setActive(false);
        run.switched[clip].reset();
    }
}

void TimelinePlayer::deactivateAll() {
    for (auto& r : runs_)
        for (size_t c = 0; c < r.switched.size(); ++c)
            if (SceneObject* o = r.switched[c].get()) {
                if (o->activeSelf()) o->setActive(false);
                r.switched[c].reset();
            }
}

void TimelinePlayer::evaluateAt(double t, double dt) {
    // Runs retired by a stop during an evaluation can be freed once no evaluation is on the stack.
    if (!evaluating_) retired_.clear();
    if (!graphBuilt_ || !timeline_ || evaluating_) return;
    evaluating_ = true;
    ScopeGuard guard([this] { evaluating_ = false; });
    Ref<TimelinePlayer> self(this);
    // Keeps the track and clip descriptions alive for the loop if a callback replaces the
    // timeline.
    const std::shared_ptr<TimelineData> tl = timeline_;
    FrameInfo info{t, dt, speed_, state_ == PlayState::Playing};
    // The size of runs_ is read anew each round, because a stop from a callback empties it.
    for (size_t i = 0; i < tl->tracks.size() && i < runs_.size() && self; ++i) {
        const TrackDesc& track = tl->tracks[i];
        if (track.muted) continue;
        if (track.type == "Control") {
            for (size_t c = 0; c < track.clips.size() && self; ++c) {
                const TimelineClipDesc& clip = track.clips[c];
                const bool inside = t >= clip.start && t < clip.end();
                // Resolved at each evaluation, so a reference set after the graph was built still
                // takes effect.
                SceneObject* target = controlClipSource(static_cast<int>(i), static_cast<int>(c));
                if (!target && inside) {
                    ENGINE_LOG_ERROR("TimelinePlayer '{}': control clip '{}' names no object '{}'", name(), clip.name,
                                     clip.object);
                    continue;
                }
                // Acts on entering and leaving the clip, and again when something else switched
                // the object off during the clip. An object this clip never switched on is left
                // alone outside it.
                if (inside != static_cast<bool>(runs_[i].switched[c]) || (inside && !target->activeSelf()))
                    setActiveTracked(runs_[i], c, target, inside);
            }
        } else if (track.type == "Activation") {
            SceneObject* target = objectOf(runs_[i].bound.get());
            if (!target) continue;
            bool inside = false;
            for (const auto& clip : track.clips) inside = inside || (t >= clip.start && t < clip.end());
            // Unlike a Control clip, this forces the state both ways: the object is inactive
            // whenever no clip covers t, even if other code activated it.
            if (inside != target->activeSelf()) target->setActive(inside);
        } else if (track.type == "Animation") {
            SceneObject* target = objectOf(runs_[i].bound.get());
            if (!target) continue;
            for (const auto& clip : track.clips) {
                if (!clip.clip) continue;
                const bool loop = clip.clip->loops();
                const double prev = t - dt;
                const double a = std::clamp(prev, clip.start, clip.end()) - clip.start;
                const double b = std::clamp(t, clip.start, clip.end()) - clip.start;
                // Evaluations with dt 0, as from setTime or evaluate, pose the object without
                // firing clip events.
                if (dt != 0 && a != b) anim::fireEvents(*clip.clip, *target, a, b, loop);
                if (!self) return;
                // The end counts as inside here, unlike for weights, so a player that comes to
                // rest exactly on it still samples the clip there.
                if (t >= clip.start && t <= clip.end()) anim::sampleCurves(*clip.clip, *target, t - clip.start, loop);
            }
        } else if (!isBuiltin(track.type)) {
            TrackRun& run = runs_[i];
            std::vector<ClipInput> inputs;
            try {
                for (size_t c = 0; c < track.clips.size() && c < run.behaviours.size() && self; ++c) {
                    const auto& clip = track.clips[c];
                    // Clips outside their range are passed too, with weight 0, so an input's index
                    // equals the clip's index. The local time is negative before the clip starts.
                    inputs.push_back({&clip, run.behaviours[c].get(), clipWeight(clip, t), t - clip.start});
                    auto* cb = dynamic_cast<ClipBehaviour*>(run.behaviours[c].get());
                    if (!cb) continue;
                    const bool in = t >= clip.start && t < clip.end();
                    FrameInfo local = info;
                    // Clip behaviours see time relative to their clip, while the mixer gets the
                    // timeline's time.
                    local.time = t - clip.start;
                    // A paused or stopped player that is only evaluated gives no play callback,
                    // but the clip under the playhead still gets prepareFrame and processFrame.
                    if (in && !run.inside[c] && info.playing) {
                        run.inside[c] = 1;
                        cb->onBehaviourPlay(local);
                    } else if (!in && run.inside[c]) {
                        run.inside[c] = 0;
                        cb->onBehaviourPause(local);
                    }
                    // After a stop, run refers to an element that was moved out of runs_, so it
                    // must not be used again.
                    if (!self || !graphBuilt_) return;  // stopped from the callback
                    if (in) {
                        cb->prepareFrame(local);
                        if (!self || !graphBuilt_) return;
                        cb->processFrame(local, run.bound.get());
                        if (!self || !graphBuilt_) return;
                    }
                }
                // The mixer comes after all clips, so it can blend what their behaviours prepared
                // for this frame.
                if (run.mixer && self) {
                    run.mixer->prepareFrame(info);
                    run.mixer->processFrame(info, run.bound.get(), inputs);
                }
            } catch (const std::exception& e) {
                // An exception ends only this track's evaluation for the frame, mixer included;
                // the following tracks still run.
                ENGINE_LOG_ERROR("TimelinePlayer '{}': track '{}' failed: {}", name(), track.name, e.what());
            }
        }
    }
}

void TimelinePlayer::step(double dt) {
    if (state_ != PlayState::Playing || !graphBuilt_ || !timeline_) return;
    if (hasPendingTime_) {
        hasPendingTime_ = false;
        // The waiting time is applied first and the normal step then continues from it. In Manual
        // mode this is all a step does.
        setTime(pendingTime_);
        if (state_ != PlayState::Playing) return;
    }
    if (updateMode == TimeUpdateMode::Manual) return;
    const double d = duration();
    const double from = time_;
    double to = from + dt * speed_;
    Ref<TimelinePlayer> self(this);
    if (dt * speed_ > 0 && to >= d) {
        // Without this return, each held frame would fire the markers at the end again.
        if (extrapolation == Extrapolation::Hold && from >= d) return;  // held at the end
        if (extrapolation == Extrapolation::Loop && d > 0) {
            // The end is included because the next range begins at 0. With d = 10, from = 9.5 and
            // a move of 1, this fires 9.5 <= m <= 10, then to becomes 0.5 and 0 <= m < 0.5
            // follows.
            fireMarkers(from, d, true, false);
            if (!self || state_ != PlayState::Playing) return;
            to = std::fmod(to - d, d);
            fireMarkers(0, to, false, false);
            if (!self || state_ != PlayState::Playing) return;
            time_ = to;
            evaluateAt(time_, dt);
            return;
        }
        fireMarkers(from, d, true, false);
        if (!self || state_ != PlayState::Playing) return;
        time_ = d;
        evaluateAt(d, dt);
        if (!self) return;
        // The last frame is evaluated before the stop, so tracks are seen at the end time before
        // the graph goes away.
        if (extrapolation == Extrapolation::None) stop();
        return;
    }
    // Running backwards holds at 0 and stays in the playing state; only forward playback loops or
    // stops by itself.
    to = std::max(0.0, to);
    fireMarkers(from, to, false, false);
    // A receiver may have stopped or paused the player; returning here keeps the time that call
    // left behind.
    if (!self || state_ != PlayState::Playing) return;
    time_ = to;
    evaluateAt(time_, dt);
}

void TimelinePlayer::onEnable() {
    // Players in Manual mode join too; their step returns before moving the time.
    anim::join(anim::PlayerKind::Timeline, this, [](Component* c) {
        auto* p = static_cast<TimelinePlayer*>(c);
        if (p->updateMode == TimeUpdateMode::UnscaledGameTime)
            p->step(Time::unscaledDeltaTime());
        else
            p->step(Time::deltaTime());
    });
    // onDisable stops the player, so with playOnAwake each later enabling starts it again from
    // time 0.
    if (playOnAwake && timeline_ && state_ == PlayState::Stopped) play();
}

void TimelinePlayer::onDisable() {
    // Leaves the stepping list before the callbacks of stop() run.
    anim::leave(this);
    if (state_ != PlayState::Stopped) stop();
}

void TimelinePlayer::onDestroy() {
    // Tears the graph down without going through stop(), so graphDestroyed is raised here but
    // stopped is not.
    destroyGraph();
    retired_.clear();
}

}  // namespace engine
