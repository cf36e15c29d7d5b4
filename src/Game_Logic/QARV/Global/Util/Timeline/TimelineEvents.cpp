#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"

#include "Game_Logic/QARV/Global/Util/QARV_SoundManager.h"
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

void TimeLineEventHandler::OnNotify(engine::TimelinePlayer&, const engine::Notification&, const engine::Value&) {}

void TimeLineEventHandler::HandleTimelineNotification(const std::string& eventName) {
    ENGINE_LOG_INFO("HandleTimelineNotification eventName: {}", eventName);
    if (!cacheBuilt_) {
        cacheBuilt_ = true;
        EventMethodTable table;
        RegisterEventMethods(table);
        for (const auto& [attribute, method] : table.entries()) _eventMethodCache[attribute.eventName] = method;
    }
    auto it = _eventMethodCache.find(eventName);
    if (it == _eventMethodCache.end() || !it->second) return;
    // The method may replace the cache's entry while it runs.
    const std::function<void()> method = it->second;
    method();
}

void TimeLineEventHandler::PlayOneShot(const std::string& soundName) {
    if (auto* sm = QARV_SoundManager::GetInstance()) sm->PlayOneShot(soundName);
}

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

void registerEventTracks() { engine::registerTrackType(kEventTrack, nullptr); }

}  // namespace Common::Util::Timeline
