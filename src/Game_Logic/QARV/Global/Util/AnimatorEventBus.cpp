/*
 * Builds configured events, files them under their state and passes animator callbacks on to them;
 * a separate part runs callbacks registered under a clip event's name. SetEventList makes each
 * event through the maker registered for its kind, so kinds must be registered first. onCreate
 * then indexes the list by state-name hash, and the index holds bare pointers into _eventList, so
 * the list has to be in place before it. At run time AnimatorStateHandler finds the bus on
 * entering a state and forwards to it, and the bus looks up that state's events.
 */
#include "Game_Logic/QARV/Global/Util/AnimatorEventBus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"

namespace Games_Logic::Main::Common::Util {

namespace {

// Built on first use, so a kind can be registered even while other files' static objects are still
// being set up.
std::map<std::string, AnimatorEventBus::EventMaker>& eventKinds() {
    static std::map<std::string, AnimatorEventBus::EventMaker> kinds;
    return kinds;
}

// Throws for an unknown kind or a maker that returns nothing; SetEventList catches it and drops
// just that entry. With ["K", "Run", 0.5, true, 7] the maker of "K" gets first = 4 and so starts
// reading at the 7.
std::unique_ptr<AbsAnimatorEvent> eventOf(const engine::Value& entry) {
    const engine::ValueArray& a = entry.asArray();
    const std::string& kind = a.at(0).asString();
    auto maker = eventKinds().find(kind);
    if (maker == eventKinds().end()) throw std::runtime_error("unknown event kind " + kind);
    std::unique_ptr<AbsAnimatorEvent> event = maker->second(a, 4);
    if (!event) throw std::runtime_error("event kind " + kind + " made nothing");
    // The common fields are written after the maker has run, so a maker can't read them from the
    // event, and values it puts there are overwritten.
    event->StateName = a.at(1).asString();
    event->TriggerTime = float(a.at(2).asDouble());
    event->LoopTrigger = a.at(3).asBool();
    return event;
}

}  // namespace

// Registering a kind again replaces its maker; events already made stay as they are.
void AnimatorEventBus::RegisterEventKind(const std::string& kind, EventMaker make) { eventKinds()[kind] = std::move(make); }

void AnimatorEventBus::SetEventList(const engine::ValueArray& entries) {
    _eventList.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        try {
            _eventList.push_back(eventOf(entries[i]));
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("AnimatorEventBus: event {} dropped: {}", i, e.what());
            // The empty slot keeps positions in _eventList equal to positions in the configured
            // entries, which is also the index the log names.
            _eventList.push_back(nullptr);
        }
    }
}

// Subscribers stay with the original; each configured event is copied.
AnimatorEventBus::AnimatorEventBus(const AnimatorEventBus& other) : FishBehaviour(other) {
    // Empty slots and events that cannot be cloned become empty slots here. The state index is not
    // copied, since its pointers belong to the other bus; onCreate builds one for this copy.
    for (const auto& e : other._eventList) _eventList.push_back(e ? e->clone() : nullptr);
}

void AnimatorEventBus::onCreate() {
    _stateEventDic.clear();
    for (auto& e : _eventList)
        if (e) _stateEventDic[engine::nameHash(e->StateName)].push_back(e.get());
    // A stable sort keeps the configured order for equal times: 0.5 (a), 0.2 (b), 0.5 (c) become
    // b, a, c.
    for (auto& [key, list] : _stateEventDic)
        std::stable_sort(list.begin(), list.end(),
                         [](const AbsAnimatorEvent* a, const AbsAnimatorEvent* b) { return a->TriggerTime < b->TriggerTime; });
}

// Each enable calls OnCreate and each disable calls OnClear, so an event may go through the pair
// many times in its life.
void AnimatorEventBus::onEnable() {
    for (auto& e : _eventList)
        if (e) e->OnCreate(*this);
}

void AnimatorEventBus::onDisable() {
    for (auto& e : _eventList)
        if (e) e->OnClear(*this);
}

// Null means the state has no events. The list stays owned by the index and is valid until
// onCreate rebuilds it.
const std::vector<AbsAnimatorEvent*>* AnimatorEventBus::eventsOf(const engine::AnimatorStateInfo& info) const {
    auto it = _stateEventDic.find(info.shortNameHash);
    return it == _stateEventDic.end() ? nullptr : &it->second;
}

void AnimatorEventBus::StateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) {
    // Subscribers hear of the change before the configured events do, here and in the three relays
    // below. The count check spares the list copy that a call makes.
    if (OnStateEnter.count()) OnStateEnter(animator, info, layer);
    if (auto* list = eventsOf(info))
        for (auto* e : *list) e->OnStateEnter(animator, info, layer);
}

void AnimatorEventBus::StateUpdate(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer,
                                   int32_t loopCount) {
    if (OnStateUpdate.count()) OnStateUpdate(animator, info, layer, loopCount);
    if (auto* list = eventsOf(info))
        for (auto* e : *list) e->OnStateUpdate(animator, info, layer, loopCount);
}

void AnimatorEventBus::StateRepeat(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer,
                                   int32_t loopCount) {
    if (OnStateRepeat.count()) OnStateRepeat(animator, info, layer, loopCount);
    if (auto* list = eventsOf(info))
        for (auto* e : *list) e->OnStateRepeat(animator, info, layer, loopCount);
}

void AnimatorEventBus::StateExit(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) {
    if (OnStateExit.count()) OnStateExit(animator, info, layer);
    if (auto* list = eventsOf(info))
        for (auto* e : *list) e->OnStateExit(animator, info, layer);
}

void AnimatorStateHandler::onStateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info,
                                        int layer) {
    // Looked up anew on every enter. Without a bus on the object the reference stays empty, and
    // update and exit then forward nothing.
    _animatorEvent = engine::Ref<AnimatorEventBus>(animator.sceneObject()->get<AnimatorEventBus>());
    _loopCount = 0;
    if (_animatorEvent) _animatorEvent->StateEnter(animator, info, layer);
}

void AnimatorStateHandler::onStateUpdate(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info,
                                         int layer) {
    // Loop counts past the int range (or a NaN time) are not real loops; held.
    const double loops = std::floor(static_cast<double>(info.normalizedTime));
    // A NaN is not equal to itself, so the first test rejects it.
    if (loops == loops && loops <= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        // The lower clamp keeps the cast defined for hugely negative times.
        const auto n = static_cast<int32_t>(std::max(loops, static_cast<double>(std::numeric_limits<int32_t>::min())));
        // Only a rising count repeats. Time 2.3 gives 2, which repeats if the count was 1; a jump
        // from 0.9 to 3.1 gives a single repeat with 3, not three of them.
        if (n > _loopCount) {
            _loopCount = n;
            if (_animatorEvent) _animatorEvent->StateRepeat(animator, info, layer, _loopCount);
        }
    }
    // Runs after the repeat, so an event re-armed by the new loop gets this frame's update too,
    // with the new count.
    if (_animatorEvent) _animatorEvent->StateUpdate(animator, info, layer, _loopCount);
}

void AnimatorStateHandler::onStateExit(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info,
                                       int layer) {
    if (_animatorEvent) _animatorEvent->StateExit(animator, info, layer);
}

void AnimationEvent::AddEvent(const std::string& eventName, const Handler::Handler& callback) {
    auto& slot = animationEvents[eventName];
    if (!slot) slot = std::make_shared<Handler>();
    slot->add(callback);
}

void AnimationEvent::RemoveEvent(const std::string& eventName, const Handler::Handler& callback) {
    auto it = animationEvents.find(eventName);
    if (it != animationEvents.end() && it->second) it->second->remove(callback);
}

// The name stays in the map with an empty pointer, which is why the other methods test the pointer
// as well as the lookup; AddEvent makes a new handler for it.
void AnimationEvent::ClearEventByName(const std::string& eventName) {
    auto it = animationEvents.find(eventName);
    if (it != animationEvents.end()) it->second.reset();
}

void AnimationEvent::ClearAllEvent() { animationEvents.clear(); }

void AnimationEvent::DisplayEvent(const std::string& eventName) {
    // An event that arrives while the game is stopped is lost, not held for later.
    if (FishGameStop()) return;
    auto it = animationEvents.find(eventName);
    if (it == animationEvents.end() || !it->second || it->second->count() == 0) return;
    (*it->second)();
}

}  // namespace Games_Logic::Main::Common::Util
