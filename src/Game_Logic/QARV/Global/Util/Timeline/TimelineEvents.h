#pragma once
// Named point events of a performance timeline: emitter markers on event
// tracks, the receiver that hands their names to the object's event handler,
// and the handler's table of event methods.
//
// A marker is an emitter when its kind is "EventEmitter"; its notification id
// is nameHash of its name. Event tracks are marker tracks of the kind
// "EventTrack".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/FishDeadContextData.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Common::Util::Timeline {

inline constexpr const char* kEventEmitterMarker = "EventEmitter";
inline constexpr const char* kEventTrack = "EventTrack";

enum class MarkerTypeEnum { Normal = 0, ScoreChange = 1, Custom1 = 2, Custom2 = 3 };

class EventEmitter {
public:
    // Trigger also in edit mode; neither retroactive nor once-only.
    static constexpr int32_t kNotificationFlags = 1;

    std::string eventName;
    MarkerTypeEnum markerType = MarkerTypeEnum::Normal;

    const std::string& EventName() const { return eventName; }
    void SetEventName(std::string name) { eventName = std::move(name); }
    int32_t id() const;

    // The emitter a delivered notification stands for; none for another kind.
    static std::optional<EventEmitter> From(const engine::Notification& n);
};

// A marker that sends a game event by its type's name, with text parameters.
// Its kind is "SendEvent"; it sits on tracks of the kind "TimeEventTrack".
inline constexpr const char* kSendEventMarker = "SendEvent";
inline constexpr const char* kTimeEventTrack = "TimeEventTrack";

enum class ParameterType { LuaString = 0, LuaFloat = 1, LuaInt = 2, LuaLong = 3, LuaBoolean = 4 };

class SendEvent {
public:
    struct EventParameter {
        ParameterType parameterType = ParameterType::LuaString;
        std::string parameter;
    };

    SendEvent() = default;
    explicit SendEvent(std::string eventName) : EventName(std::move(eventName)) {}
    // Of a timeline's marker: its name is the event type, its texts the parameters.
    static SendEvent FromMarker(const engine::MarkerDesc& marker);

    std::string EventName;
    std::string EventTag;
    std::vector<EventParameter> EventParameters;
    std::vector<EventParameter> _eventParameters;
    bool EmitOnce = false;
    bool EmitInEditor = false;
    bool canNotify = true;

    int32_t id() const;  // every one reports the id of the empty name
    void SetNotify(bool flag) { canNotify = flag; }
    void CopyParameter() { _eventParameters = EventParameters; }
    // Sends the event when the game runs and the marker may send.
    void Condition();
};

// Names an event method of a handler class.
struct EventMethodAttribute {
    std::string eventName;
};

// What a handler class enters its event methods into; a later entry under the
// same name replaces an earlier one.
class EventMethodTable {
public:
    void add(EventMethodAttribute attribute, std::function<void()> method) {
        methods_.emplace_back(std::move(attribute), std::move(method));
    }
    const std::vector<std::pair<EventMethodAttribute, std::function<void()>>>& entries() const { return methods_; }

private:
    std::vector<std::pair<EventMethodAttribute, std::function<void()>>> methods_;
};

// The component through which timelines reach code. Only the methods a class
// enters in RegisterEventMethods are callable by name; markers of other kinds
// reach OnNotify.
class TimeLineEventHandler : public FishBehaviour, public engine::NotificationReceiver {
public:
    TimeLineEventHandler() = default;
    TimeLineEventHandler(const TimeLineEventHandler& other) : FishBehaviour(other) {}

    virtual void OnNotify(engine::TimelinePlayer& origin, const engine::Notification& notification,
                          const engine::Value& context);
    virtual void HandleTimelineNotification(const std::string& eventName);
    virtual void PlayOneShot(const std::string& soundName);

    // One list per event track of the director's timeline, in track order.
    std::vector<std::vector<SendEvent>>& EventList() { return EventList_; }
    engine::Ref<engine::TimelinePlayer> _director;
    // For derived handlers.
    std::optional<FishDeadContextData> FishDeadContextData_;
    void SetFishDeadContext(FishDeadContextData context) { FishDeadContextData_ = context; }

    void onCreate() override { SetUp(); }
    // Collects the director's event markers (again when the director came later).
    void SetUp();
    void SetAllSentEvent(bool flag);
    void SetSentEvent(const std::string& name, bool flag);
    // Writes the fish's identity into the first three parameters of every marker
    // with parameters and takes the snapshot that is sent.
    void WriteFishIdentity(int32_t fishType, int32_t mainId, int32_t subId);

    void onNotify(engine::TimelinePlayer& origin, const engine::Notification& notification,
                  const engine::Value& context) override {
        OnNotify(origin, notification, context);
    }

protected:
    // Derived classes call their base's first, then add their own methods.
    virtual void RegisterEventMethods(EventMethodTable& table) { (void)table; }

private:
    std::vector<std::vector<SendEvent>> EventList_;
    std::vector<int> eventTracks_;  // the timeline track of each list
    bool setUp_ = false;
    bool cacheBuilt_ = false;
    std::unordered_map<std::string, std::function<void()>> _eventMethodCache;
};

class TrackEventReceiver : public engine::Component, public engine::NotificationReceiver {
public:
    TrackEventReceiver() = default;
    TrackEventReceiver(const TrackEventReceiver& other) : engine::Component(other) {}

    engine::Ref<TimeLineEventHandler> _timelineEventHandler;

    void onCreate() override { Reset(); }
    // Takes the handler on its own object again.
    void Reset();
    void onNotify(engine::TimelinePlayer& origin, const engine::Notification& notification,
                  const engine::Value& context) override;
};

// Registers the event track kinds with the timeline player.
void registerEventTracks();

}  // namespace Common::Util::Timeline

// The older receiver of named markers: a table from event names to reactions.
// Fish kinds use TrackEventReceiver; this one stays for older timelines.
namespace QMXR {

inline constexpr const char* kTimelineEventEmitter = "TimelineEventEmitter";

struct TimelineEventEmitter {
    bool retroactive = false;
    bool emitOnce = false;
    std::string eventName;

    bool Retroactive() const { return retroactive; }
    bool EmitOnce() const { return emitOnce; }
    const std::string& EventName() const { return eventName; }
    int32_t id() const;
    // Always in edit mode; retroactive and once-only as set.
    int32_t flags() const { return 1 | (retroactive ? 2 : 0) | (emitOnce ? 4 : 0); }

    // The emitter a delivered notification stands for; none for another kind.
    static std::optional<TimelineEventEmitter> From(const engine::Notification& n);
};

struct EventNameStruct {
    std::string EventName;
    bool BindReceiver = false;
    bool BindEmitter = false;
};

class TimelineEventReceiver : public engine::Component, public engine::NotificationReceiver {
public:
    using Reaction = std::function<void()>;

    TimelineEventReceiver() = default;
    TimelineEventReceiver(const TimelineEventReceiver& other)
        : engine::Component(other), eventNameList(other.eventNameList), eventReactions(other.eventReactions) {}

    // Parallel: entry i of one belongs to entry i of the other.
    std::vector<EventNameStruct> eventNameList;
    std::vector<Reaction> eventReactions;

    void onNotify(engine::TimelinePlayer& origin, const engine::Notification& notification,
                  const engine::Value& context) override;

    // Refused (logged, false) for an empty or taken name, or with neither bind flag.
    bool AddReaction(const std::string& eventName, Reaction reaction, bool isBindReceiver, bool isBindEmitter);
    // The index of the last reaction; -1 for an empty table.
    int32_t AddEmptyReaction(Reaction reaction, bool isBindReceiver, bool isBindEmitter);
    bool Remove(const std::string& eventName);
    // Indexes below 0 or past the last entry are refused (logged; false or none).
    bool RemoveAtIndex(int32_t idx);
    std::vector<std::string> GetRegisteredEvent() const;
    std::vector<std::string> GetBindReceiverEvent() const;
    std::vector<std::string> GetUnBindReceiverEvent() const;
    std::vector<std::string> GetBindEmitterEvent() const;
    std::vector<std::string> GetUnBindEmitterEvent() const;
    const Reaction* GetReactionAtIndex(int32_t idx) const;
    std::optional<std::string> GetSignalAssetAtIndex(int32_t idx) const;
    // False when refused; a name taken by another entry is refused after an
    // unnamed entry has taken it.
    bool ChangeEventNameAtIndex(int32_t idx, const std::string& eventName);
    bool ChangeReactionAtIndex(int32_t idx, Reaction reaction);

private:
    bool append(EventNameStruct name, Reaction reaction);
    bool inRange(int32_t idx, const char* what) const;
    bool known(const std::string& eventName) const;
    std::vector<std::string> namesWhere(bool EventNameStruct::*flag, bool set) const;
};

}  // namespace QMXR
