#pragma once
// Relays an animator's state callbacks to code: a per-state handler forwards
// enter, update and exit to the bus on the animator's object, which sends
// enter, update, repeat and exit to its subscribers and to the events
// configured for that state, in trigger-time order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

namespace Games_Logic::Main::Common::Util {

class AnimatorEventBus;

// A native multicast list: subscribers run in the order they were added.
template <class... A>
class Notification {
public:
    using Handler = std::function<void(A...)>;
    // Returns the id that removes the subscriber again.
    uint64_t add(Handler h) {
        entries_.push_back({++lastId_, std::move(h)});
        return lastId_;
    }
    void remove(uint64_t id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
    size_t count() const { return entries_.size(); }
    void operator()(A... args) const {
        const auto snapshot = entries_;  // a subscriber may unsubscribe while called
        for (const auto& e : snapshot) e.handler(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
};

// A configured event bound to one animator state by its short name.
class AbsAnimatorEvent {
public:
    std::string StateName;
    float TriggerTime = 0.0f;  // seconds inside the state
    bool LoopTrigger = false;  // re-arms on every loop of a looping state

    virtual ~AbsAnimatorEvent() = default;
    virtual void OnCreate(AnimatorEventBus& bus) = 0;
    virtual void OnStateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layerIndex) = 0;
    virtual void OnStateUpdate(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layerIndex,
                               int32_t loopCount) = 0;
    virtual void OnStateRepeat(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layerIndex,
                               int32_t loopCount) = 0;
    virtual void OnStateExit(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layerIndex) = 0;
    virtual void OnClear(AnimatorEventBus& bus) = 0;

    // A copy for an instantiated object; none when the event cannot be copied.
    virtual std::unique_ptr<AbsAnimatorEvent> clone() const { return nullptr; }

    const std::string& GetStateName() const { return StateName; }
    float GetTriggerTime() const { return TriggerTime; }
};

class AnimatorEventBus : public FishBehaviour {
public:
    using StateEvent = Notification<engine::StateAnimator&, const engine::AnimatorStateInfo&, int>;
    using LoopEvent = Notification<engine::StateAnimator&, const engine::AnimatorStateInfo&, int, int32_t>;

    StateEvent OnStateEnter;
    LoopEvent OnStateUpdate;
    LoopEvent OnStateRepeat;
    StateEvent OnStateExit;

    // Owned; empty entries are skipped. Set before the component is created.
    std::vector<std::unique_ptr<AbsAnimatorEvent>> _eventList;
    // Short-name hash -> that state's events, by trigger time.
    std::map<int32_t, std::vector<AbsAnimatorEvent*>> _stateEventDic;

    AnimatorEventBus() = default;
    AnimatorEventBus(const AnimatorEventBus& other);

    // The configured events as the animation assets carry them: one array per
    // event, [kind, StateName, TriggerTime, LoopTrigger, the kind's own values...].
    // An entry of a kind nobody registered, or a malformed one, is logged and
    // stays empty.
    void SetEventList(const engine::ValueArray& entries);
    // Makes an event of a kind from the kind's own values (after the four common ones).
    using EventMaker = std::function<std::unique_ptr<AbsAnimatorEvent>(const engine::ValueArray& values, size_t first)>;
    static void RegisterEventKind(const std::string& kind, EventMaker make);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void StateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer);
    void StateUpdate(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer,
                     int32_t loopCount);
    void StateRepeat(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer,
                     int32_t loopCount);
    void StateExit(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer);

private:
    const std::vector<AbsAnimatorEvent*>* eventsOf(const engine::AnimatorStateInfo& info) const;
};

// Attached to the animator states that carry events.
class AnimatorStateHandler : public engine::StateBehaviour {
public:
    engine::Ref<AnimatorEventBus> _animatorEvent;
    int32_t _loopCount = 0;  // completed loops of the current state

    void onStateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void onStateUpdate(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void onStateExit(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

// Relays named animation-clip events to callbacks registered by name.
class AnimationEvent : public FishBehaviour {
public:
    using Handler = engine::Event<>;
    std::map<std::string, std::shared_ptr<Handler>> animationEvents;

    void AddEvent(const std::string& eventName, const Handler::Handler& callback);
    void RemoveEvent(const std::string& eventName, const Handler::Handler& callback);
    void ClearEventByName(const std::string& eventName);
    void ClearAllEvent();
    // Called by the clips' events.
    void DisplayEvent(const std::string& eventName);
};

}  // namespace Games_Logic::Main::Common::Util
