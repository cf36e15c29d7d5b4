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

    void onNotify(engine::TimelinePlayer& origin, const engine::Notification& notification,
                  const engine::Value& context) override {
        OnNotify(origin, notification, context);
    }

protected:
    // Derived classes call their base's first, then add their own methods.
    virtual void RegisterEventMethods(EventMethodTable& table) { (void)table; }

private:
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
