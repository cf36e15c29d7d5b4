#include "PexaBase5/Notification/Bindings.h"

#include "PexaBase5/Notification/NotificationManager.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerNotificationBindings() {
    reg::runOnce("NotificationManager", [] {
        reg::Enum<NotificationType>("NotificationType")
            .value("SevenDaysNoLogin", NotificationType::SevenDaysNoLogin)
            .value("SpecialTrain", NotificationType::SpecialTrain)
            .value("SpaTime", NotificationType::SpaTime)
            .value("LoginNextDay", NotificationType::LoginNextDay)
            .value("PuYuanShopRefresh", NotificationType::PuYuanShopRefresh)
            .value("WorldBossOpen", NotificationType::WorldBossOpen);
        reg::Class<NotificationManager>("NotificationManager")
            .base<engine::Component>()
            .staticProp("Instance", [] { return NotificationManager::Instance(); })
            // Scripts give the trigger time as local ticks (100 ns since 0001-01-01).
            .method("Register",
                    [](NotificationManager& m, int32_t id, const std::string& content, int64_t triggerTicks,
                       const std::string& title, const std::string& data) {
                        m.Register(id, content, engine::DateTime::fromTicks(triggerTicks, engine::DateTimeKind::Local),
                                   title, data);
                    })
            .method("Unregister", [](NotificationManager& m, int32_t id) { m.Unregister(id); })
            .method("ClearAll", &NotificationManager::ClearAll)
            .method("IsNotificationsEnabled", &NotificationManager::IsNotificationsEnabled)
            .method("Dispose", &NotificationManager::Dispose)
            .method("OnApplicationPause", &NotificationManager::OnApplicationPause);
    });
}
