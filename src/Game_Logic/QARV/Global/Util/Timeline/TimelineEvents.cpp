/*
 * Turns point notifications from a timeline into game events, handler methods and stored
 * reactions. A marker that sends an event is found again by its track and its index on that track,
 * in lists built from the director's timeline, and it goes out only if the game runs and the
 * marker has not been muted. An emitter's name instead passes from the receiver component to the
 * handler on the same object, which looks it up in a table of methods filled on first use. The
 * QMXR receiver needs no handler: it keeps names and reactions in two parallel lists and runs the
 * reaction itself.
 */
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"

#include "Game_Logic/QARV/Global/Util/QARV_SoundManager.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"

namespace Common::Util::Timeline {

int32_t EventEmitter::id() const { return engine::nameHash(eventName); }

std::optional<EventEmitter> EventEmitter::From(const engine::Notification& n) {
    if (n.type != kEventEmitterMarker) return std::nullopt;
    EventEmitter e;
    e.eventName = n.name;
    return e;
}

// ---------------------------------------------------------------- sent events

namespace {

namespace Ev = Vellu_Qorb::Events;

constexpr const char* kBar = "==============FFFFFFFFFFFFF================";

}  // namespace

SendEvent SendEvent::FromMarker(const engine::MarkerDesc& marker) {
    SendEvent e(marker.name);
    e.EmitOnce = marker.emitOnce;
    // Marker texts carry no type of their own, so each one is entered as LuaString.
    for (const std::string& p : marker.parameters) e.EventParameters.push_back({ParameterType::LuaString, p});
    // Condition reads only the _eventParameters snapshot; without this copy a marker with texts
    // would be treated as having none.
    e.CopyParameter();
    return e;
}

int32_t SendEvent::id() const { return engine::nameHash(""); }

// Builds the event from the snapshot and dispatches it. No parameters means a plain create(); two
// to four go to the type's text factory, which must take exactly that many, so three texts need a
// type with texts == 3. A count of one or above four ends here without a log line, while an
// unknown name or a mismatched count is logged as an error.
void SendEvent::Condition() {
    ENGINE_LOG_INFO("{}Condition00000000000000,EventName:{}", kBar, EventName);
    if (FishBehaviour::fishGameState() != FishBehaviour::kRunning || !canNotify) return;
    ENGINE_LOG_INFO("{}Condition,EventName:{}", kBar, EventName);
    const size_t n = _eventParameters.size();
    if (n == 1 || n > 4) return;
    const Ev::EventTypeInfo* type = Ev::EventUtils::GetEventTypeByName(EventName);
    if (!type) {
        ENGINE_LOG_ERROR("SendEvent: no event type '{}'", EventName);
        return;
    }
    std::unique_ptr<Ev::IGameEvent> event;
    if (n == 0) {
        event = type->create();
    } else if (type->fromTexts && type->texts == n) {
        std::vector<std::string> texts;
        for (const auto& p : _eventParameters) texts.push_back(p.parameter);
        event = type->fromTexts(texts);
    } else {
        ENGINE_LOG_ERROR("SendEvent: event '{}' takes no {} texts", EventName, n);
        return;
    }
    // The event belongs to this function and is destroyed when it returns; Dispatch gets just a
    // plain pointer.
    Ev::EventUtils::Dispatch(event.get());
}

// ---------------------------------------------------------------- handler

void TimeLineEventHandler::SetUp() {
    if (!_director)
        if (engine::SceneObject* obj = sceneObject())
            _director = engine::Ref<engine::TimelinePlayer>(obj->get<engine::TimelinePlayer>());
    engine::TimelinePlayer* d = _director.get();
    if (setUp_ || !d || !d->timeline()) return;
    setUp_ = true;
    EventList_.clear();
    eventTracks_.clear();
    const auto& tracks = d->timeline()->tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        // The lists skip other tracks, so eventTracks_ remembers where each came from. With event
        // tracks at positions 1 and 3, list 0 maps to track 1 and list 1 to track 3.
        if (tracks[i].type != kTimeEventTrack) continue;
        std::vector<SendEvent> list;
        // Markers are added without filtering by kind, because OnNotify uses the notification's
        // index directly as a position in this list.
        for (const engine::MarkerDesc& m : tracks[i].markers) list.push_back(SendEvent::FromMarker(m));
        EventList_.push_back(std::move(list));
        eventTracks_.push_back(static_cast<int>(i));
    }
    SetAllSentEvent(true);
}

void TimeLineEventHandler::SetAllSentEvent(bool flag) {
    for (auto& list : EventList_)
        for (SendEvent& e : list) e.canNotify = flag;
}

// Switches the first marker of that name in each list. The break leaves just the inner loop, so
// other tracks are still searched, but a second marker of the same name on one track keeps its
// state.
void TimeLineEventHandler::SetSentEvent(const std::string& name, bool flag) {
    for (auto& list : EventList_)
        for (SendEvent& e : list)
            if (e.EventName == name) {
                e.canNotify = flag;
                break;
            }
}

// A marker with two parameters gets fishType and mainId and no subId; parameters after the third
// keep their texts. Markers without parameters are skipped, so they stay on the plain create()
// path in Condition.
void TimeLineEventHandler::WriteFishIdentity(int32_t fishType, int32_t mainId, int32_t subId) {
    const std::string ids[] = {std::to_string(fishType), std::to_string(mainId), std::to_string(subId)};
    for (auto& list : EventList_)
        for (SendEvent& e : list) {
            if (e.EventParameters.empty()) continue;
            for (size_t k = 0; k < 3 && k < e.EventParameters.size(); ++k) e.EventParameters[k].parameter = ids[k];
            // Condition sends the snapshot, so the new ids would not go out without this copy.
            e.CopyParameter();
        }
}

void TimeLineEventHandler::OnNotify(engine::TimelinePlayer&, const engine::Notification& n, const engine::Value&) {
    ENGINE_LOG_INFO("{}TimeLineEventHandler OnNotify{}", kBar, n.id);
    if (FishGameStop() || n.type != kSendEventMarker) return;
    // Covers a director or timeline that was not there yet in onCreate; otherwise the lists would
    // still be empty here.
    SetUp();
    for (size_t k = 0; k < eventTracks_.size(); ++k) {
        if (eventTracks_[k] != n.track) continue;
        // Only the marker's own list entry, within the list.
        if (n.index < 0 || static_cast<size_t>(n.index) >= EventList_[k].size()) return;
        EventList_[k][static_cast<size_t>(n.index)].Condition();
        return;
    }
}

// The table is filled on the first call and not in a constructor, because RegisterEventMethods is
// virtual and a base constructor would not reach the derived version. Names without an entry, or
// with an empty function, are ignored.
void TimeLineEventHandler::HandleTimelineNotification(const std::string& eventName) {
    ENGINE_LOG_INFO("HandleTimelineNotification eventName: {}", eventName);
    if (!cacheBuilt_) {
        cacheBuilt_ = true;
        EventMethodTable table;
        RegisterEventMethods(table);
        // Entries are assigned in order of registration, so a derived class that registers after
        // its base replaces the base's method of the same name.
        for (const auto& [attribute, method] : table.entries()) _eventMethodCache[attribute.eventName] = method;
    }
    auto it = _eventMethodCache.find(eventName);
    if (it == _eventMethodCache.end() || !it->second) return;
    // The method may replace the cache's entry while it runs.
    const std::function<void()> method = it->second;
    method();
}

// Without a sound manager the request is dropped.
void TimeLineEventHandler::PlayOneShot(const std::string& soundName) {
    if (auto* sm = QARV_SoundManager::GetInstance()) sm->PlayOneShot(soundName);
}

// Without an owning object, or without a handler on it, the reference becomes empty and onNotify
// then passes nothing on. Call it again if the handler is added after onCreate.
void TrackEventReceiver::Reset() {
    engine::SceneObject* obj = sceneObject();
    _timelineEventHandler = engine::Ref<TimeLineEventHandler>(obj ? obj->get<TimeLineEventHandler>() : nullptr);
}

void TrackEventReceiver::onNotify(engine::TimelinePlayer&, const engine::Notification& notification,
                                  const engine::Value&) {
    const auto emitter = EventEmitter::From(notification);
    if (!emitter || emitter->eventName.empty()) return;
    if (TimeLineEventHandler* h = _timelineEventHandler.get()) h->HandleTimelineNotification(emitter->eventName);
}

// Both kinds are registered with a null factory, unlike jump tracks, which supply a mixer: event
// tracks act through their markers' notifications.
void registerEventTracks() {
    engine::registerTrackType(kEventTrack, nullptr);
    engine::registerTrackType(kTimeEventTrack, nullptr);
}

}  // namespace Common::Util::Timeline

namespace QMXR {

int32_t TimelineEventEmitter::id() const { return engine::nameHash(eventName); }

// Takes over both flags so that flags() matches the marker: retroactive and once-only together
// give 1 | 2 | 4 = 7.
std::optional<TimelineEventEmitter> TimelineEventEmitter::From(const engine::Notification& n) {
    if (n.type != kTimelineEventEmitter) return std::nullopt;
    TimelineEventEmitter e;
    e.eventName = n.name;
    e.retroactive = n.retroactive;
    e.emitOnce = n.emitOnce;
    return e;
}

// Runs the reaction of the first entry with the emitter's name and then stops. A name that is not
// in the table, an empty reaction or a missing partner in eventReactions leads to no call.
void TimelineEventReceiver::onNotify(engine::TimelinePlayer&, const engine::Notification& notification,
                                     const engine::Value&) {
    const auto emitter = TimelineEventEmitter::From(notification);
    if (!emitter || emitter->eventName.empty()) return;
    for (size_t i = 0; i < eventNameList.size(); ++i) {
        if (eventNameList[i].EventName != emitter->eventName) continue;
        // Copy: a reaction may edit the table.
        if (i < eventReactions.size())
            if (Reaction r = eventReactions[i]) r();
        return;
    }
}

// Adds to both lists together, which keeps their indexes matched. It checks the bind flags but
// neither empty nor repeated names; AddReaction does that beforehand, and AddEmptyReaction relies
// on unnamed entries being accepted.
bool TimelineEventReceiver::append(EventNameStruct name, Reaction reaction) {
    if (!name.BindReceiver && !name.BindEmitter) {
        ENGINE_LOG_ERROR("添加事件时一定要绑定Receiver和Emitter的其中一个！");
        return false;
    }
    eventNameList.push_back(std::move(name));
    eventReactions.push_back(std::move(reaction));
    return true;
}

bool TimelineEventReceiver::AddReaction(const std::string& eventName, Reaction reaction, bool isBindReceiver,
                                        bool isBindEmitter) {
    if (eventName.empty()) {
        ENGINE_LOG_ERROR("TimelineEventReceiver.AddReaction: eventName is empty");
        return false;
    }
    if (known(eventName)) {
        ENGINE_LOG_ERROR("事件({})已经在该Receiver({})中注册过！", eventName, name());
        return false;
    }
    return append({eventName, isBindReceiver, isBindEmitter}, std::move(reaction));
}

// Adds an entry that no notification can reach until it is named through ChangeEventNameAtIndex.
// With three entries already present, a successful add returns 3.
int32_t TimelineEventReceiver::AddEmptyReaction(Reaction reaction, bool isBindReceiver, bool isBindEmitter) {
    append({std::string(), isBindReceiver, isBindEmitter}, std::move(reaction));
    return static_cast<int32_t>(eventReactions.size()) - 1;
}

// Removes the first entry of that name. Later entries move down by one, so indexes a caller kept
// from before no longer fit.
bool TimelineEventReceiver::Remove(const std::string& eventName) {
    for (size_t i = 0; i < eventNameList.size(); ++i) {
        if (eventNameList[i].EventName != eventName) continue;
        eventNameList.erase(eventNameList.begin() + static_cast<std::ptrdiff_t>(i));
        // The reaction list may be shorter if the public lists were edited directly.
        if (i < eventReactions.size()) eventReactions.erase(eventReactions.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    ENGINE_LOG_ERROR("事件({})，在Receiver({})上未注册！移除失败！", eventName, name());
    return false;
}

std::vector<std::string> TimelineEventReceiver::GetRegisteredEvent() const {
    std::vector<std::string> names;
    for (const auto& n : eventNameList) names.push_back(n.EventName);
    return names;
}

// The flag is chosen by a pointer to member, so the four bind queries share this loop. Unnamed
// entries appear as empty strings.
std::vector<std::string> TimelineEventReceiver::namesWhere(bool EventNameStruct::*flag, bool set) const {
    std::vector<std::string> names;
    for (const auto& n : eventNameList)
        if (n.*flag == set) names.push_back(n.EventName);
    return names;
}

std::vector<std::string> TimelineEventReceiver::GetBindReceiverEvent() const {
    return namesWhere(&EventNameStruct::BindReceiver, true);
}
std::vector<std::string> TimelineEventReceiver::GetUnBindReceiverEvent() const {
    return namesWhere(&EventNameStruct::BindReceiver, false);
}
std::vector<std::string> TimelineEventReceiver::GetBindEmitterEvent() const {
    return namesWhere(&EventNameStruct::BindEmitter, true);
}
std::vector<std::string> TimelineEventReceiver::GetUnBindEmitterEvent() const {
    return namesWhere(&EventNameStruct::BindEmitter, false);
}

bool TimelineEventReceiver::inRange(int32_t idx, const char* what) const {
    // Both lists are checked: a table edited by hand may have them apart.
    if (idx >= 0 && static_cast<size_t>(idx) < eventNameList.size() && static_cast<size_t>(idx) < eventReactions.size())
        return true;
    ENGINE_LOG_ERROR("TimelineEventReceiver.{}: index {} out of range on Receiver({})", what, idx, name());
    return false;
}

bool TimelineEventReceiver::known(const std::string& eventName) const {
    for (const auto& n : eventNameList)
        if (n.EventName == eventName) return true;
    return false;
}

bool TimelineEventReceiver::RemoveAtIndex(int32_t idx) {
    if (!inRange(idx, "RemoveAtIndex")) return false;
    eventNameList.erase(eventNameList.begin() + idx);
    eventReactions.erase(eventReactions.begin() + idx);
    return true;
}

// The pointer leads into eventReactions, so adding or removing entries can invalidate it; use it
// at once or copy the function.
const TimelineEventReceiver::Reaction* TimelineEventReceiver::GetReactionAtIndex(int32_t idx) const {
    return inRange(idx, "GetReactionAtIndex") ? &eventReactions[static_cast<size_t>(idx)] : nullptr;
}

std::optional<std::string> TimelineEventReceiver::GetSignalAssetAtIndex(int32_t idx) const {
    if (!inRange(idx, "GetSignalAssetAtIndex")) return std::nullopt;
    return eventNameList[static_cast<size_t>(idx)].EventName;
}

bool TimelineEventReceiver::ChangeEventNameAtIndex(int32_t idx, const std::string& eventName) {
    if (!inRange(idx, "ChangeEventNameAtIndex")) return false;
    EventNameStruct& entry = eventNameList[static_cast<size_t>(idx)];
    if (entry.EventName == eventName) return true;
    // The entry's own name has already returned above, so a match here is another entry. The empty
    // name never counts as taken, since several entries may be unnamed.
    const bool taken = !eventName.empty() && known(eventName);
    if (eventName.empty() || entry.EventName.empty() || !taken) entry.EventName = eventName;
    if (taken) {
        ENGINE_LOG_ERROR("该事件已经在该Receiver({})上注册过了!", name());
        return false;
    }
    return true;
}

// An empty function is refused here before the index is looked at, whereas AddReaction accepts one
// and onNotify just skips it.
bool TimelineEventReceiver::ChangeReactionAtIndex(int32_t idx, Reaction reaction) {
    if (!reaction) {
        ENGINE_LOG_ERROR("TimelineEventReceiver.ChangeReactionAtIndex: reaction is missing");
        return false;
    }
    if (!inRange(idx, "ChangeReactionAtIndex")) return false;
    eventReactions[static_cast<size_t>(idx)] = std::move(reaction);
    return true;
}

}  // namespace QMXR
