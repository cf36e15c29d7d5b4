/*
 * Keeps skeletal animation tracks running in time and reports their starts, ends, loops and events
 * to listeners. Requests build an entry with make, then either put it on the track through begin
 * or queue it through enqueue. step advances each track's current entry and the one fading out,
 * ends finished fades and starts the queued entry that has come due. Listeners run in the middle
 * of these steps and may change tracks or destroy the player, which is why entries are held by
 * local shared pointers and a self reference is tested after calls.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Position inside the animation in its own time units: with duration 2 and trackTime 5, a looping
// entry gives 1 and a non-looping one holds at 2. Without a duration it is 0.
float SkeletonEntry::animationTime() const {
    if (duration <= 0) return 0;
    if (!loop) return std::min(trackTime, duration);
    return std::fmod(trackTime, duration);
}

// A copy takes the settings and shares the skeleton data, but starts with no tracks, bone
// positions or event listeners.
SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& o)
    : Component(o), timeScale(o.timeScale), freeze(o.freeze), tint(o.tint), skin(o.skin), data_(o.data_) {}

// Entries refer to animations of the old data, so tracks and bones are dropped with it. No ended
// event is fired for them.
void SkeletonPlayer::setSkeletonData(std::shared_ptr<SkeletonModel> data) {
    data_ = std::move(data);
    tracks_.clear();
    bones_.clear();
    skin = data_ && !data_->skins.empty() ? data_->skins.front() : "default";
}

void SkeletonPlayer::setSkeletonData(SkeletonData* data) { setSkeletonData(data ? data->data() : nullptr); }

// Grows the list up to the wanted track, leaving idle tracks in between. Growing moves the tracks,
// so a reference returned earlier must not be kept. The index must already have passed the range
// check in make.
SkeletonPlayer::Track& SkeletonPlayer::trackAt(int track) {
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

// Checks a request and builds its entry without touching any track, so a failed request leaves the
// running animation alone. An empty name makes an empty entry with duration 0; that is how the
// fade-out calls use it.
SkeletonEntryPtr SkeletonPlayer::make(int track, std::string_view name, bool loop, const char* what) {
    if (track < 0 || track > 64) {
        ENGINE_LOG_ERROR("SkeletonPlayer '{}': {}: bad track {}", this->name(), what, track);
        return nullptr;
    }
    if (!data_) {
        ENGINE_LOG_ERROR("SkeletonPlayer '{}': {} without skeleton data", this->name(), what);
        return nullptr;
    }
    auto e = std::make_shared<SkeletonEntry>();
    e->track = track;
    e->loop = loop;
    if (!name.empty()) {
        const SkeletonAnimDesc* a = data_->find(name);
        if (!a) {
            ENGINE_LOG_ERROR("SkeletonPlayer '{}': {}: animation not found: {}", this->name(), what, name);
            return nullptr;
        }
        e->animation = a->name;
        e->duration = a->duration;
    }
    e->mixDuration = data_->defaultMix;
    return e;
}

void SkeletonPlayer::finish(const SkeletonEntryPtr& e) {
    if (e) ended.invoke(e->track, e->animation);
}

// Makes e the current entry. A track fades from one entry at most, so an older fade is ended
// first; the entry just replaced then either becomes the fade source or ends at once when there is
// no mix time.
void SkeletonPlayer::begin(Track& t, SkeletonEntryPtr e, bool mix) {
    SkeletonEntryPtr old = t.current;
    if (t.from && t.from != old) {
        SkeletonEntryPtr f = t.from;
        t.from.reset();
        finish(f);
    }
    t.current = e;
    if (old && mix && e->mixDuration > 0) {
        t.from = old;
        e->mixTime = 0;
    } else if (old) {
        finish(old);
    }
    // Only the front of the queue has a due time, counted in the current entry's track time.
    // Entries behind it stay at -1 until they reach the front: after an entry of duration 1.5, one
    // with delay 0.5 is due at 2.
    if (!t.queue.empty() && t.queue.front()->dueAt < 0) {
        SkeletonEntry& next = *t.queue.front();
        next.dueAt = (e->duration > 0 ? e->duration : 0) + next.delay;
    }
    // Empty entries announce no start, though finish reports their end with an empty name.
    if (!e->isEmpty()) started.invoke(e->track, e->animation);
}

SkeletonEntryPtr SkeletonPlayer::setAnimation(int track, std::string_view name, bool loop) {
    if (name.empty()) {
        ENGINE_LOG_ERROR("SkeletonPlayer '{}': setAnimation with an empty name", this->name());
        return nullptr;
    }
    SkeletonEntryPtr e = make(track, name, loop, "setAnimation");
    if (!e) return nullptr;
    Track& t = trackAt(track);
    // The queue is emptied before begin fires events, so a listener no longer finds the old
    // entries there. They never started, so they get no ended event.
    std::vector<SkeletonEntryPtr> dropped;
    dropped.swap(t.queue);
    begin(t, e, true);
    return e;
}

SkeletonEntryPtr SkeletonPlayer::enqueue(SkeletonEntryPtr e, float delay) {
    e->delay = std::max(0.0f, delay);
    Track& t = trackAt(e->track);
    // An idle track has nothing to wait for or fade from, so the entry starts at once and its
    // delay is not waited out.
    if (!t.current && t.queue.empty()) {
        begin(t, e, false);
        return e;
    }
    if (t.queue.empty() && t.current) {
        // Due at the end of the current entry (of its loop in progress) plus the delay.
        const SkeletonEntry& c = *t.current;
        float end = c.duration;
        // With duration 2 and trackTime 5 the loop in progress ends at ceil(2.5) * 2 = 6. The max
        // covers trackTime 0, where ceil gives 0 but the first loop still has to play, so the end
        // is 2.
        if (c.loop && c.duration > 0) end = std::max(c.duration, std::ceil(c.trackTime / c.duration) * c.duration);
        e->dueAt = end + e->delay;
    }
    t.queue.push_back(e);
    return e;
}

SkeletonEntryPtr SkeletonPlayer::addAnimation(int track, std::string_view name, bool loop, float delay) {
    SkeletonEntryPtr e = make(track, name, loop, "addAnimation");
    return e ? enqueue(std::move(e), delay) : nullptr;
}

SkeletonEntryPtr SkeletonPlayer::setEmptyAnimation(int track, float mixDuration) {
    SkeletonEntryPtr e = make(track, {}, false, "setEmptyAnimation");
    if (!e) return nullptr;
    e->mixDuration = std::max(0.0f, mixDuration);
    Track& t = trackAt(track);
    t.queue.clear();
    begin(t, e, true);
    return e;
}

SkeletonEntryPtr SkeletonPlayer::addEmptyAnimation(int track, float mixDuration, float delay) {
    SkeletonEntryPtr e = make(track, {}, false, "addEmptyAnimation");
    if (!e) return nullptr;
    e->mixDuration = std::max(0.0f, mixDuration);
    return enqueue(std::move(e), delay);
}

void SkeletonPlayer::clearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    // The track is reset before the events go out, so a listener sees it already cleared and may
    // start something new on it.
    SkeletonEntryPtr from = t.from, cur = t.current;
    t = Track{};
    finish(from);
    finish(cur);
}

void SkeletonPlayer::clearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
    tracks_.clear();
}

SkeletonEntryPtr SkeletonPlayer::current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    const SkeletonEntryPtr& c = tracks_[static_cast<size_t>(track)].current;
    // An empty entry stays on the track after its fade, but callers see the track as having no
    // animation.
    return c && !c->isEmpty() ? c : nullptr;
}

SkeletonEntryPtr SkeletonPlayer::mixingFrom(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].from;
}

size_t SkeletonPlayer::queued(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return 0;
    return tracks_[static_cast<size_t>(track)].queue.size();
}

void SkeletonPlayer::setToSetupPose() { bones_.clear(); }

bool SkeletonPlayer::setSkin(std::string_view n) {
    if (!data_ || std::find(data_->skins.begin(), data_->skins.end(), n) == data_->skins.end()) {
        ENGINE_LOG_ERROR("SkeletonPlayer '{}': skin not found: {}", name(), n);
        return false;
    }
    skin = std::string(n);
    return true;
}

Vector2 SkeletonPlayer::bonePosition(std::string_view bone) const {
    auto it = bones_.find(std::string(bone));
    return it == bones_.end() ? Vector2{} : it->second;
}

void SkeletonPlayer::setBonePosition(std::string_view bone, Vector2 p) { bones_[std::string(bone)] = p; }

void SkeletonPlayer::advanceEntry(SkeletonEntry& e, float dt, bool fire) {
    const float before = e.trackTime;
    e.trackTime += dt * e.timeScale;
    // Events and completions belong to forward movement only; a step that stands still or goes
    // back just changes the time.
    if (!fire || e.isEmpty() || e.duration <= 0 || e.trackTime <= before) return;
    const SkeletonAnimDesc* a = data_ ? data_->find(e.animation) : nullptr;
    // Track and name are copied because listeners run between the uses below.
    const int track = e.track;
    const std::string anim = e.animation;
    Ref<SkeletonPlayer> self(this);
    if (e.loop) {
        double k = std::floor(before / e.duration);
        const double last = std::floor(e.trackTime / e.duration);
        // A huge step over a short loop is cut to the latest loops, which bounds the number of
        // events fired.
        if (last - k > anim::kMaxLoopsPerStep) k = last - anim::kMaxLoopsPerStep;
        for (; k <= last && self; k += 1) {
            const double base = k * e.duration;
            // Each pass covers one loop in local time, from lo up to but not including hi, so
            // neighbouring steps don't share an event. With duration 2, going from 1.5 to 4.5
            // gives 1.5..2, 0..2 and 0..0.5, with a completion after the first two.
            const double lo = std::max<double>(before, base) - base, hi = std::min<double>(e.trackTime, base + e.duration) - base;
            if (a)
                for (const auto& ev : a->events)
                    if (ev.time >= lo && ev.time < hi && self) eventFired.invoke(track, anim, ev.name);
            if (self && e.trackTime >= base + e.duration && before < base + e.duration) completed.invoke(track, anim);
        }
    } else {
        const float hi = std::min(e.trackTime, e.duration);
        if (a)
            for (const auto& ev : a->events)
                if (ev.time >= before && (ev.time < hi || (ev.time == e.duration && e.trackTime >= e.duration)) && self)
                    eventFired.invoke(track, anim, ev.name);
        if (self && before < e.duration && e.trackTime >= e.duration) completed.invoke(track, anim);
    }
}

void SkeletonPlayer::step(float dt) {
    if (freeze || !data_) return;
    ++meshVersion_;
    dt *= timeScale;
    Ref<SkeletonPlayer> self(this);
    for (size_t i = 0; i < tracks_.size() && self; ++i) {
        SkeletonEntryPtr cur = tracks_[i].current;
        if (!cur) continue;
        const float before = cur->trackTime;
        advanceEntry(*cur, dt, true);
        if (!self) return;
        if (SkeletonEntryPtr from = tracks_[i].from) {
            advanceEntry(*from, dt, true);
            if (!self) return;
            // The fade runs on player time; the entry's own timeScale does not speed it up.
            cur->mixTime += dt;
            if (cur->mixTime >= cur->mixDuration && tracks_[i].from == from) {
                tracks_[i].from.reset();
                finish(from);
                if (!self) return;
            }
        }
        Track& t = tracks_[i];
        // dueAt is measured on the entry this step advanced, so it means nothing if a listener has
        // put another one in its place.
        if (!t.queue.empty() && t.current == cur && t.queue.front()->dueAt >= 0 && cur->trackTime >= t.queue.front()->dueAt) {
            SkeletonEntryPtr next = t.queue.front();
            t.queue.erase(t.queue.begin());
            // The part of the step past the due time counts for the new entry.
            const float over = cur->trackTime - std::max(before, next->dueAt);
            begin(t, next, true);
            if (!self) return;
            if (over > 0) {
                advanceEntry(*next, over, true);
                next->mixTime += over;
            }
        }
    }
}

void SkeletonPlayer::onEnable() {
    // Only the current entries restart; queues and fades stay as they were.
    for (auto& t : tracks_)
        if (t.current) t.current->trackTime = 0;
    anim::join(anim::PlayerKind::Skeleton, this,
               [](Component* c) { static_cast<SkeletonPlayer*>(c)->step(Time::deltaTime()); });
}

void SkeletonPlayer::onDisable() { anim::leave(this); }

}  // namespace engine
