/*
 * Plays named clips of a timeline in the order held by a handler, by moving the director's time.
 * The handler keeps the order, the current position and a dictionary of clips read from the
 * timeline; the track's mixer reads them each frame and jumps when the current clip's end is
 * reached and its conditions agree. RefreshJumpInfo must have filled the dictionary before a clip
 * can be found, which the handler's onCreate and the mixer's constructor both see to. Conditions
 * are shared objects, so their counts survive when an entry is copied.
 */
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"

#include <exception>

#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"

namespace Common::Util::Timeline {

namespace Ev = Vellu_Qorb::Events;

// With Count 2 the answers are false, false, true while _count goes 0, 1, 2 and then stays there,
// so the stretch plays three times in total. Count 0 lets it pass at once.
bool JumpCount::CheckCondition() {
    const int32_t n = _count;
    if (n < Count) _count = n + 1;
    return n >= Count;
}

void JumpAction::ResetState() {
    if (!resetAct) return;
    try {
        resetAct();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("Time jump act reset error => {}", e.what());
    }
}

// A missing predicate or one that throws a std::exception answers true, so the order moves on and
// does not repeat the stretch endlessly.
bool JumpAction::CheckCondition() {
    if (!jumpAct) return true;
    try {
        return jumpAct();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("Time jump act error => {}", e.what());
        return true;
    }
}

// ---------------------------------------------------------------- handler

TimeLineJumpHandler::TimeLineJumpHandler(const TimeLineJumpHandler& other)
    : FishBehaviour(other), _jumpDataList(other._jumpDataList) {}

// The pointer leads into JumpClipDataDic and dies when RefreshJumpInfo clears it; copy the clip
// before running callbacks.
const JumpClipData* TimeLineJumpHandler::Clip(const std::string& jumpName) const {
    auto it = JumpClipDataDic.find(jumpName);
    return it == JumpClipDataDic.end() ? nullptr : &it->second;
}

// The list is created even when the game has stopped, but the entry is then dropped. A clip not
// yet in the dictionary adds 0 to the total, which RefreshJumpInfo puts right later by summing
// again.
TimeLineJumpHandler& TimeLineJumpHandler::append(JumpData entry) {
    if (!_jumpDataList) _jumpDataList.emplace();
    if (FishGameStop()) return *this;
    _totalJumpDuration += GetClipDuration(entry.JumpName);
    _jumpDataList->push_back(std::move(entry));
    return *this;
}

TimeLineJumpHandler& TimeLineJumpHandler::AddJumpData(const std::string& jumpName,
                                                      std::vector<std::shared_ptr<JumpCondition>> condition) {
    return append({jumpName, std::move(condition)});
}

TimeLineJumpHandler& TimeLineJumpHandler::AddJumpClip(const std::string& clipName) { return append({clipName, {}}); }

TimeLineJumpHandler& TimeLineJumpHandler::AddJumpCount(const std::string& clipName, int32_t count) {
    return append({clipName, {std::make_shared<JumpCount>(count)}});
}

TimeLineJumpHandler& TimeLineJumpHandler::AddJumpAction(const std::string& clipName, std::function<bool()> predicate,
                                                        std::function<void()> onReset) {
    return append({clipName, {std::make_shared<JumpAction>(std::move(predicate), std::move(onReset))}});
}

// Clearing the flag lets the new order report its own completion. CurrentIndex is kept, so a
// running mixer carries on at the same position in the new list.
void TimeLineJumpHandler::OverrideJumpDataList(std::vector<JumpData> list) {
    if (FishGameStop()) return;
    _jumpDataList = std::move(list);
    _bAllJumpsNotified = false;
    RecalculateTotalDuration();
}

// The list becomes empty but stays present. If a mixer is running, its next frame finds no entry
// left and reports completion, as the flag is cleared too.
void TimeLineJumpHandler::ClearJumpData() {
    if (_jumpDataList) _jumpDataList->clear();
    _totalJumpDuration = 0;
    _bAllJumpsNotified = false;
}

// An index past the end is ignored without a log line; a negative one goes on to RemoveAtIndex,
// which logs it.
void TimeLineJumpHandler::ClearJumpDataByIndex(int32_t index) {
    if (index < GetJumpDataNum()) RemoveAtIndex(index);
}

void TimeLineJumpHandler::RemoveAtIndex(int32_t index) {
    // An index outside the order is refused rather than read.
    if (!_jumpDataList || index < 0 || index >= GetJumpDataNum()) {
        ENGINE_LOG_ERROR("TimeLineJumpHandler: no jump entry at index {}", index);
        return;
    }
    // Must come before the erase, since the name is read from the entry itself.
    _totalJumpDuration -= GetClipDuration((*_jumpDataList)[static_cast<size_t>(index)].JumpName);
    _jumpDataList->erase(_jumpDataList->begin() + index);
}

void TimeLineJumpHandler::ChangeJumpNameAtIndex(int32_t index, const std::string& jumpName) {
    if (!_jumpDataList || index < 0 || index >= GetJumpDataNum()) {
        ENGINE_LOG_ERROR("TimeLineJumpHandler: no jump entry at index {}", index);
        return;
    }
    JumpData& e = (*_jumpDataList)[static_cast<size_t>(index)];
    // Swaps the old clip's share for the new one's: a total of 10 with a clip of 3 replaced by one
    // of 5 becomes 12.
    _totalJumpDuration -= GetClipDuration(e.JumpName);
    e.JumpName = jumpName;
    _totalJumpDuration += GetClipDuration(e.JumpName);
}

int32_t TimeLineJumpHandler::GetJumpDataNum() const {
    return _jumpDataList ? static_cast<int32_t>(_jumpDataList->size()) : 0;
}

const JumpData* TimeLineJumpHandler::GetJumpDataAtIndex(int32_t index) const {
    if (index < 0 || index >= GetJumpDataNum()) return nullptr;
    return &(*_jumpDataList)[static_cast<size_t>(index)];
}

double TimeLineJumpHandler::GetClipDuration(const std::string& jumpName) const {
    const JumpClipData* c = Clip(jumpName);
    return c ? c->Duration : 0;
}

void TimeLineJumpHandler::RecalculateTotalDuration() {
    _totalJumpDuration = 0;
    if (!_jumpDataList) return;
    for (const JumpData& e : *_jumpDataList) _totalJumpDuration += GetClipDuration(e.JumpName);
}

// Rebuilds the dictionary from the timeline's jump tracks and keeps the order. When the game has
// stopped, the dictionary is left empty and the total is not touched.
void TimeLineJumpHandler::RefreshJumpInfo() {
    if (!_director)
        if (engine::SceneObject* obj = sceneObject()) _director = engine::Ref<engine::TimelinePlayer>(obj->get<engine::TimelinePlayer>());
    if (!_jumpDataList) _jumpDataList.emplace();
    JumpClipDataDic.clear();
    if (FishGameStop()) return;
    engine::TimelinePlayer* d = _director.get();
    if (d && d->timeline()) {
        for (const engine::TrackDesc& track : d->timeline()->tracks) {
            if (track.type != kJumpTrack) continue;
            for (const engine::TimelineClipDesc& clip : track.clips) {
                const std::string name = clip.fields ? engine::jsonGetString(*clip.fields, "JumpName") : std::string();
                if (name.empty()) continue;
                // If two clips share a name, the one read last wins.
                JumpClipDataDic[name] = JumpClipData{{}, clip.start, clip.end(), clip.duration};
            }
        }
    }
    RecalculateTotalDuration();
}

// The flag is set before the callback runs, so a nested call does nothing, and a callback that
// clears the flag for a new order keeps that effect. The function is copied because it may replace
// OnAllJumpsCompleted while running.
void TimeLineJumpHandler::NotifyAllJumpsCompleted() {
    if (_bAllJumpsNotified) return;
    _bAllJumpsNotified = true;
    if (OnAllJumpsCompleted) {
        const auto done = OnAllJumpsCompleted;
        done();
    }
}

// ---------------------------------------------------------------- track

void TimeLineJumpBehaviour::processFrame(const engine::FrameInfo&, engine::Object* bound) {
    if (_jumpHandler.get() != bound) _jumpHandler = engine::Ref<engine::Object>(bound);
}

TimeLineJumpMixerBehaviour::TimeLineJumpMixerBehaviour(engine::TimelinePlayer& director, engine::SceneObject* owner)
    : Director(&director) {
    if (owner)
        if (auto* h = owner->get<TimeLineJumpHandler>()) {
            Handler = engine::Ref<TimeLineJumpHandler>(h);
            h->RefreshJumpInfo();
        }
}

// The time is moved while the director is paused, and listeners are told before it resumes, so
// they run with the new start time already set. A repeat of a held stretch passes announce as
// false and sends no event.
void TimeLineJumpMixerBehaviour::jumpTo(const std::string& name, const JumpClipData& clip, bool announce) {
    engine::TimelinePlayer* d = Director.get();
    if (!d) return;
    d->pause();
    d->setTime(clip.StartTime);
    if (announce) {
        Ev::EventTypes::OnTimeLineJumpEvent e;
        e.jumpClipName = name;
        e.sender = Handler.get();
        Ev::EventUtils::Dispatch(e);
    }
    d->resume();
}

// Resets the conditions of the whole order, so counts used up in an earlier run start from 0
// again, then goes to entry 0. Each reset is guarded separately, so one that throws a
// std::exception does not keep the others from being reset.
void TimeLineJumpMixerBehaviour::FirstJump() {
    TimeLineJumpHandler* h = Handler.get();
    if (!h) return;
    if (h->_jumpDataList)
        for (JumpData& e : *h->_jumpDataList)
            for (auto& c : e.Condition) {
                if (!c) continue;
                try {
                    c->ResetState();
                } catch (const std::exception& ex) {
                    ENGINE_LOG_ERROR("TimeLine Jump {}", ex.what());
                }
            }
    h->CurrentIndex = 0;
    if (const JumpData* first = h->GetJumpDataAtIndex(0); first && !first->JumpName.empty())
        if (const JumpClipData* clip = h->Clip(first->JumpName)) {
            // Copied because listeners to the jump event may change the dictionary.
            const JumpClipData at = *clip;
            jumpTo(first->JumpName, at, true);
        }
}

// Does one step of the order per frame: wait for the clip's end, ask its conditions, then repeat
// the clip or go to the next.
void TimeLineJumpMixerBehaviour::processFrame(const engine::FrameInfo&, engine::Object*,
                                              const std::vector<engine::ClipInput>&) {
    // The first jump waits for the first frame: a time set inside the frame acts at the next one.
    if (!firstDone_) {
        firstDone_ = true;
        FirstJump();
    }
    TimeLineJumpHandler* h = Handler.get();
    engine::TimelinePlayer* d = Director.get();
    if (!h) return;
    if (h->CurrentIndex < h->GetJumpDataNum()) {
        if (!d) return;
        const double t = d->time();
        // Copies: a predicate may rewrite the order while it runs.
        const JumpData e = (*h->_jumpDataList)[static_cast<size_t>(h->CurrentIndex)];
        const JumpClipData* clip = e.JumpName.empty() ? nullptr : h->Clip(e.JumpName);
        // For a clip from 2.0 to 5.0, a frame at 4.9 waits and one at 5.0 goes on. An entry whose
        // clip is unknown waits here each frame until the dictionary has it.
        if (!clip || t < clip->EndTime) return;
        const JumpClipData here = *clip;
        bool held = false;
        // Stops at the first condition that holds, so later ones are not asked and do not count
        // that pass. Two JumpCount(1) on one entry therefore hold it for two passes, one after the
        // other.
        for (const auto& c : e.Condition)
            if (c && !c->CheckCondition()) {
                held = true;
                break;
            }
        if (held) {
            jumpTo(e.JumpName, here, false);
            return;
        }
        // The list is read again from here on, since a condition may have changed it.
        ++h->CurrentIndex;
        if (const JumpData* next = h->GetJumpDataAtIndex(h->CurrentIndex)) {
            ENGINE_LOG_INFO("Debug111: nextJumpName: {}", next->JumpName);
            ENGINE_LOG_INFO("Debug111: Handler.JumpClipDataDic.Count: {}", h->JumpClipDataDic.size());
            const JumpClipData* nc = next->JumpName.empty() ? nullptr : h->Clip(next->JumpName);
            if (!nc) {
                // The director runs on and the order waits at this entry.
                ENGINE_LOG_WARN("TimeLineJumpHandler: no jump clip named '{}'", next->JumpName);
                return;
            }
            const std::string name = next->JumpName;
            const JumpClipData at = *nc;
            jumpTo(name, at, true);
            return;
        }
        // After the last entry the director is paused at its current time. Later frames skip the
        // block above and reach the notification, where the flag stops a second report.
        d->pause();
        ENGINE_LOG_INFO("Debug111: Handler.CurrentIndex >= Handler.GetJumpDataNum (), notify all jumps completed");
    }
    // An order that is empty from the start also arrives here, on the first frame and without
    // pausing the director.
    h->NotifyAllJumpsCompleted();
}

// Stopping the graph before the order has finished counts as completion too, so whoever waits for
// the callback is still called.
void TimeLineJumpMixerBehaviour::onGraphStop() {
    if (TimeLineJumpHandler* h = Handler.get()) h->NotifyAllJumpsCompleted();
}

// The first factory makes the mixer that drives the jumps, the second a behaviour for a clip. A
// clip without template fields keeps an empty JumpName, and RefreshJumpInfo leaves such a clip out
// of the dictionary.
void registerJumpTracks() {
    engine::registerTrackType(
        kJumpTrack,
        [](engine::TimelinePlayer& player, engine::SceneObject* owner, int) {
            return std::make_unique<TimeLineJumpMixerBehaviour>(player, owner);
        },
        [](engine::TimelinePlayer&, engine::SceneObject*, const std::shared_ptr<engine::Json>& fields) {
            auto b = std::make_unique<TimeLineJumpBehaviour>();
            if (fields) b->JumpName = engine::jsonGetString(*fields, "JumpName");
            return std::unique_ptr<engine::Object>(std::move(b));
        });
}

}  // namespace Common::Util::Timeline
