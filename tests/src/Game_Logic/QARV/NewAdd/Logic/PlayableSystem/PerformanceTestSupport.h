/*
 * Turns short lists of segments and events into a show that tests can play without asset files.
 * buildShow has timelineJson write the lists as JSON and parse read it back, then creates a child
 * object for each entry; the entry's name is what links a clip to its child. record supplies the
 * win data that a test hangs on the instance, while seg and names look up the outcome.
 * RecordedSounds swaps the global sound loader, so it has to outlive the shows that load clips
 * through it.
 */
#pragma once
// Builds performance objects in memory: a root with the director and the
// instance, one child per segment and event, a timeline with one control
// track for segments and one for events, and a kill record.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEventKinds.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableSegment.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/AnimAssets.h"
#include "engine/assets/Asset.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"

namespace perftest {

// Sounds load as silent one-second clips; the paths are recorded.
struct RecordedSounds {
    std::vector<std::string> loaded;
    RecordedSounds() {
        SoundManager::loadClip = [this](const std::string& path) {
            loaded.push_back(path);
            return std::make_shared<engine::AudioClip>(path, 1.0f, 2, 44100);
        };
    }
    // The loader hook is global and captures this object, so it is cleared here; left in place it
    // would write to a destroyed vector.
    ~RecordedSounds() {
        SoundManager::UnmuteAllGroups();
        SoundManager::loadClip = nullptr;
        SoundManager::reset();
    }
    // A copy would leave the hook pointing at the first object, and destroying either one would
    // clear it for both.
    RecordedSounds(const RecordedSounds&) = delete;
    RecordedSounds& operator=(const RecordedSounds&) = delete;
};

using Type = PlayableSegment::EType;

// Times are in seconds on the timeline. Two entries may share a name.
struct Seg {
    std::string name;
    Type type;
    double start, duration;
};

enum class Kind { Plain, Bomb, Combo, Finish, Sound, Bgm };
struct Ev {
    std::string name;
    Kind kind;
    double start, duration;
};

// Returns null both for malformed JSON and for JSON that is no valid timeline; the error text is
// dropped, so callers test the pointer.
inline std::shared_ptr<engine::TimelineData> parse(const std::string& json) {
    auto parsed = engine::parseJson(json);
    auto d = std::make_shared<engine::TimelineData>();
    std::string error;
    if (!parsed.ok() || !engine::parseTimeline(parsed.value(), *d, nullptr, error)) return nullptr;
    return d;
}

// Doubled braces are fmt's escape for literal ones. Names are inserted unescaped, so a quote or
// backslash in one would break the JSON.
inline std::string timelineJson(const std::vector<Seg>& segs, const std::vector<Ev>& evs, double duration) {
    std::string s = fmt::format(R"({{"duration": {}, "tracks": [{{"name": "segments", "type": "Control", "clips": [)",
                                duration);
    for (size_t i = 0; i < segs.size(); ++i)
        s += fmt::format(R"({}{{"start": {}, "duration": {}, "object": "{}"}})", i ? "," : "", segs[i].start,
                         segs[i].duration, segs[i].name);
    // Appended without fmt::format, hence the single braces here.
    s += R"(]}, {"name": "events", "type": "Control", "clips": [)";
    for (size_t i = 0; i < evs.size(); ++i)
        s += fmt::format(R"({}{{"start": {}, "duration": {}, "object": "{}"}})", i ? "," : "", evs[i].start,
                         evs[i].duration, evs[i].name);
    return s + "]}]}";
}

inline void addEvent(engine::SceneObject* obj, Kind kind) {
    switch (kind) {
    case Kind::Plain: obj->add<PlayableEvent>(); break;
    case Kind::Bomb: obj->add<PlayableEventGroupBombGold>()->showGoldScreenEffect = false; break;
    case Kind::Combo: obj->add<PlayableEventComboPanelInc>(); break;
    case Kind::Finish: obj->add<PlayableEventFinish>(); break;
    case Kind::Sound:
    case Kind::Bgm: {
        auto* sound = obj->add<PlayableEventPlaySound>();
        // The event's name doubles as its clip path: an event called "boom" plays the clip "boom".
        sound->clipName = obj->name();
        sound->isBgm = kind == Kind::Bgm;
        break;
    }
    }
}

// Segment kinds default to PlayableSegment; `makeSegment` may add another.
template <class SegmentT = PlayableSegment, class EventT = void>
PlayableInstance* buildShow(const std::vector<Seg>& segs, const std::vector<Ev>& evs,
                            std::shared_ptr<engine::TimelineData> timeline = nullptr, double duration = 10,
                            bool putAway = true) {
    // The root stays inactive while it is assembled, so activation at the end meets the complete
    // tree.
    auto* root = engine::SceneObject::create("show");
    root->setActive(false);
    auto* director = root->add<engine::TimelinePlayer>();
    director->playOnAwake = false;
    // A timeline passed in wins over the start and duration values in the lists and over
    // `duration`; only names, types and kinds are then used.
    director->setTimeline(timeline ? timeline : parse(timelineJson(segs, evs, duration)));
    for (const auto& s : segs) {
        auto* seg = engine::SceneObject::create(s.name, root->transform())->add<SegmentT>();
        seg->segmentType = s.type;
    }
    for (const auto& e : evs) {
        auto* obj = engine::SceneObject::create(e.name, root->transform());
        // EventT replaces the component of Plain events only; the other kinds keep theirs.
        if constexpr (std::is_void_v<EventT>)
            addEvent(obj, e.kind);
        else if (e.kind == Kind::Plain)
            obj->add<EventT>();
        else
            addEvent(obj, e.kind);
    }
    auto* inst = root->add<PlayableInstance>();
    root->setActive(true);
    // Leaves the show switched off, as a pooled object waiting to be played.
    if (putAway) root->setActive(false);
    return inst;
}

// The first value list holds just the burst count: bursts {300, 50, 1200} give iFishValues1 = {3}
// and go unsorted into iFishValues2.
inline std::shared_ptr<PerformFishInfo> record(uint32_t totalBet, int64_t shotBet, std::vector<int32_t> bursts,
                                               std::vector<int32_t> values3 = {}) {
    auto r = std::make_shared<PerformFishInfo>();
    r->notice.iTotalBet = totalBet;
    r->notice.iShotBet = shotBet;
    r->notice.iFishValues1 = {static_cast<int32_t>(bursts.size())};
    r->notice.iFishValues2.assign(bursts);
    r->notice.iFishValues3.assign(values3);
    return r;
}

inline PlayableSegment* seg(PlayableInstance* inst, const std::string& name) { return inst->FindSegmentByName(name); }

inline std::vector<std::string> names(const PlayableInstance::SegmentList& list) {
    std::vector<std::string> out;
    // Empty references become "-", so a hole in the list shows up in a comparison instead of
    // crashing.
    for (const auto& s : list) out.push_back(s ? s->sceneObject()->name() : "-");
    return out;
}

}  // namespace perftest
