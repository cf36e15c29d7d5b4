#pragma once
// Local notifications: reminders the device shows at a set time while the app
// is not running. INotification is what a platform implements.
#include <cstdint>
#include <string>

#include "engine/core/Task.h"
#include "engine/text/DateTime.h"

// The notification ids ClearAll knows, in declared order.
enum class NotificationType : int32_t {
    SevenDaysNoLogin = 1,
    SpecialTrain = 100,
    SpaTime = 200,
    LoginNextDay = 300,
    PuYuanShopRefresh = 400,
    WorldBossOpen = 500,
};

inline constexpr NotificationType kNotificationTypes[] = {
    NotificationType::SevenDaysNoLogin, NotificationType::SpecialTrain,      NotificationType::SpaTime,
    NotificationType::LoginNextDay,     NotificationType::PuYuanShopRefresh, NotificationType::WorldBossOpen};

class INotification {
public:
    virtual ~INotification() = default;
    virtual bool IsNotificationsEnabled() = 0;
    // triggerTime is a local date and time.
    virtual void Register(int32_t id, const std::string& name, const std::string& title, const std::string& content,
                          const engine::DateTime& triggerTime, const std::string& data) = 0;
    virtual void Unregister(int32_t id) = 0;
    virtual void ClearAll() = 0;
    virtual engine::Task RequestAuthorization() = 0;
    virtual void Dispose() = 0;
};
