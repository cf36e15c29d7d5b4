#pragma once
// The scripts' manager of local notifications, on the persistent object
// "NotificationManager". Going to the background asks the running Lua state to
// schedule its reminders (local_push.utLocalPush), coming back to clear them
// (local_push.clearLocalPush). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "PexaBase5/Notification/INotification.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Hook.h"

namespace engine::lua {
class LuaHost;
}

class NotificationManager : public engine::Component {
public:
    // For platforms without local notifications: does nothing.
    class DefaultNotification : public INotification {
    public:
        bool IsNotificationsEnabled() override { return false; }
        void Register(int32_t, const std::string&, const std::string&, const std::string&, const engine::DateTime&,
                      const std::string&) override {}
        void Unregister(int32_t) override {}
        void ClearAll() override {}
        engine::Task RequestAuthorization() override;
        void Dispose() override {}
    };

    // The Lua state of the game id (0 the hall); unset, the current state.
    static inline engine::Hook<engine::lua::LuaHost*(int32_t gameId)> s_luaStateFor{"NotificationManager::s_luaStateFor", "hall"};
    // This build's implementation: the Android side's alarms.
    static std::unique_ptr<INotification> makeAndroidNotification();
    // Makes the implementation at creation; a test may replace it.
    static inline engine::Hook<std::unique_ptr<INotification>()> s_makeNotification{
        "NotificationManager::s_makeNotification", "hall", &NotificationManager::makeAndroidNotification};

    static NotificationManager* Instance();

    // Fails with an argument error "content" (then "title") for an empty text;
    // nothing is scheduled or logged then.
    void Register(int32_t id, const std::string& content, const engine::DateTime& triggerTime,
                  const std::string& title, const std::string& data);
    void Unregister(int32_t id);
    void Unregister(NotificationType type) { Unregister(static_cast<int32_t>(type)); }
    void ClearAll();
    bool IsNotificationsEnabled();
    void Dispose();
    void OnApplicationPause(bool pause);

    void onCreate() override;
    void onStart() override;
    void onAppPause(bool paused) override { OnApplicationPause(paused); }
    void onDestroy() override;

    static engine::Ref<NotificationManager> s_instance;
    std::unique_ptr<INotification> m_notification;
};
