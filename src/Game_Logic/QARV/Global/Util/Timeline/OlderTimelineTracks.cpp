/*
 * Connects timeline clips to a TimeLineTriggers component, which holds reactions, flags and a clip
 * order. Event clips run the reactions for their type, flag clips overwrite the component's flags,
 * and the jump track moves the player's time whenever a clip ends, following the order. The
 * behaviours find the component through the track's binding or the owning object, and do nothing
 * without it. registerOlderTimelineTracks has to run before timelines can use these track types.
 */
#include "Game_Logic/QARV/Global/Util/Timeline/OlderTimelineTracks.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/text/Json.h"

namespace Framework::Comp::TimeLine {

namespace {
// The track's binding: the trigger component, or the object that carries it.
TimeLineTriggers* triggersOf(engine::Object* bound) {
    // A null binding fails both casts and ends in the null return.
    if (auto* t = dynamic_cast<TimeLineTriggers*>(bound)) return t;
    if (auto* obj = dynamic_cast<engine::SceneObject*>(bound)) return obj->get<TimeLineTriggers>();
    return nullptr;
}
}  // namespace

void TimeLineTriggers::ExecuteEvent(TimeLineEventType type) {
    if (FishGameStop()) return;
    auto it = eventDic.find(type);
    if (it == eventDic.end()) return;
    // Copies: a reaction may change the table.
    const auto reactions = it->second;
    for (const auto& r : reactions)
        if (r) r();
}

// Reactions for one type run in the order they were added, and adding the same one twice runs it
// twice. While FishGameStop holds, the new reaction is dropped, not kept for later.
void TimeLineTriggers::AddEvent(TimeLineEventType type, std::function<void()> evt) {
    if (FishGameStop()) return;
    eventDic[type].push_back(std::move(evt));
}

// Keeps the number of flags but sets them all to false, and leaves ExecuteOrder alone.
void TimeLineTriggers::ResetAll() {
    triggers.assign(triggers.size(), false);
    for (auto& [type, reactions] : eventDic) reactions.clear();
}

bool TimeLineTriggers::IsTrigger(int32_t i) const {
    return i >= 0 && static_cast<size_t>(i) < triggers.size() && triggers[static_cast<size_t>(i)];
}

void EventTrackMixer::processFrame(const engine::FrameInfo&, engine::Object* bound,
                                   const std::vector<engine::ClipInput>& inputs) {
    // Held as a reference and read again for each clip, because a reaction may destroy the
    // component.
    engine::Ref<TimeLineTriggers> triggers(triggersOf(bound));
    if (!triggers || inputs.empty()) return;
    for (const engine::ClipInput& in : inputs) {
        auto* b = dynamic_cast<EventBehaviour*>(in.behaviour);
        if (!b) continue;
        if (in.weight > 0 && b->canExecute) {
            // Disarmed before the reactions run and armed again at zero weight: weights of 0, 0.4,
            // 1, 0, 0.5 fire on the second and fifth frames.
            b->canExecute = false;
            if (TimeLineTriggers* t = triggers.get()) t->ExecuteEvent(b->eventType);
        } else if (in.weight <= 0) {
            b->canExecute = true;
        }
    }
}

// Searches once, even if nothing is found; a component added to the object later is not noticed.
// The search is put off while there is no helper object.
TimeLineTriggers* TimeLinrEventPlayableBehaviour::component() {
    if (!searched_ && goEventHelper) {
        searched_ = true;
        timeLineTriggers = engine::Ref<TimeLineTriggers>(goEventHelper->get<TimeLineTriggers>());
    }
    return timeLineTriggers.get();
}

void TimeLinrEventPlayableBehaviour::onBehaviourPlay(const engine::FrameInfo&) {
    if (TimeLineTriggers* t = component()) {
        t->SetTriggers(triggers);
        bSetValue = true;
    }
}

void TimeLinrEventPlayableBehaviour::onBehaviourPause(const engine::FrameInfo&) { bSetValue = false; }

// Writes the flags if they are not marked as written since the last pause. It uses the component
// already found and does not search for one.
void TimeLinrEventPlayableBehaviour::prepareFrame(const engine::FrameInfo&) {
    if (bSetValue) return;
    if (TimeLineTriggers* t = timeLineTriggers.get()) {
        t->SetTriggers(triggers);
        bSetValue = true;
    }
}

JumpTrackBehaviour::JumpTrackBehaviour(engine::TimelinePlayer& director) : director_(&director) {}

// The index is raised before it is read, so the first call takes the second entry. With the order
// 0, 2, 1 the jumps go to clip 2, then to clip 1, and the call after that sets isFinished.
void JumpTrackBehaviour::advance(const TimeLineTriggers& t) {
    ++crtIndex;
    if (crtIndex < static_cast<int32_t>(t.ExecuteOrder.size()))
        jumpToIndex = t.ExecuteOrder[static_cast<size_t>(crtIndex)];
    else
        isFinished = true;
}

void JumpTrackBehaviour::processFrame(const engine::FrameInfo&, engine::Object* bound,
                                      const std::vector<engine::ClipInput>& inputs) {
    if (isEnd) return;
    TimeLineTriggers* t = triggersOf(bound);
    // Without an order the track has nowhere to go.
    if (!t || t->ExecuteOrder.empty()) return;
    // Start times are recorded once, keyed by input position, and reused for all later jumps.
    if (markTime.empty())
        for (size_t i = 0; i < inputs.size(); ++i)
            if (inputs[i].clip) markTime[static_cast<int32_t>(i)] = inputs[i].clip->start;
    if (!isMoveToFirst) {
        isMoveToFirst = true;
        advance(*t);
    }
    engine::TimelinePlayer* d = director_.get();
    const int32_t clips = static_cast<int32_t>(inputs.size());
    bool jumped = false;
    for (int32_t i = 0; i < clips; ++i) {
        auto prev = lastFrameIndexWeightDic.find(i);
        // A clip has just ended when its weight was above zero last frame and is not now; other
        // clips are skipped.
        if (prev == lastFrameIndexWeightDic.end() || prev->second <= 0 || inputs[static_cast<size_t>(i)].weight > 0)
            continue;
        // The order comes from outside: targets beyond the clips are not taken.
        if (jumpToIndex < 0 || jumpToIndex >= clips || !d) continue;
        // With the order used up, the end of a clip leads to the start of the last clip.
        if (isFinished) {
            d->setTime(markTime[clips - 1]);
            lastFrameIndexWeightDic.clear();
            return;
        }
        d->setTime(markTime[jumpToIndex]);
        jumped = true;
    }
    // The old weights describe the time before the jump. Forgetting them keeps the next frame from
    // taking the clip just left as ended again; that frame only records new weights.
    lastFrameIndexWeightDic.clear();
    if (jumped) {
        advance(*t);
        return;
    }
    for (int32_t i = 0; i < clips; ++i) lastFrameIndexWeightDic[i] = inputs[static_cast<size_t>(i)].weight;
}

void registerOlderTimelineTracks() {
    engine::registerTrackType(
        kEventTrackOne, [](engine::TimelinePlayer&, engine::SceneObject*, int) { return std::make_unique<EventTrackMixer>(); },
        [](engine::TimelinePlayer&, engine::SceneObject*, const std::shared_ptr<engine::Json>& fields) {
            auto b = std::make_unique<EventBehaviour>();
            // Without an EventType field the clip falls back to 0, which is ClipStart.
            if (fields) b->eventType = static_cast<TimeLineEventType>(engine::jsonGetInt(*fields, "EventType", 0));
            return std::unique_ptr<engine::Object>(std::move(b));
        });
    // There is no mixer for this track type, as each clip's behaviour writes its own flags. The
    // owner passed in becomes the object searched for the component.
    engine::registerTrackType(
        kTriggerFlagTrack, nullptr,
        [](engine::TimelinePlayer&, engine::SceneObject* owner, const std::shared_ptr<engine::Json>& fields) {
            auto b = std::make_unique<TimeLinrEventPlayableBehaviour>();
            b->goEventHelper = engine::Ref<engine::SceneObject>(owner);
            // Only booleans count; anything else in the list reads false.
            if (fields && fields->is_object())
                if (auto it = fields->find("bTriggers"); it != fields->end() && it->is_array())
                    for (const auto& v : *it) b->triggers.push_back(v.is_boolean() && v.get<bool>());
            return std::unique_ptr<engine::Object>(std::move(b));
        });
    engine::registerTrackType(kJumpTrackOne, [](engine::TimelinePlayer& player, engine::SceneObject*, int) {
        return std::make_unique<JumpTrackBehaviour>(player);
    });
}

}  // namespace Framework::Comp::TimeLine
