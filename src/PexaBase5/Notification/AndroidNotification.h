#pragma once
// Local notifications through the Android component
// "com.plovik.localpush.AlarmReceiver": one static call per operation. Its
// failures (missing class or method) reach the caller as engine::PlatformError.
#include <optional>

#include "PexaBase5/Notification/INotification.h"
#include "engine/platform/PlatformSide.h"

class AndroidNotification : public INotification {
public:
    static inline const std::string kJavaClass = "com.plovik.localpush.AlarmReceiver";

    AndroidNotification();

    bool IsNotificationsEnabled() override;
    void Register(int32_t id, const std::string& name, const std::string& title, const std::string& content,
                  const engine::DateTime& triggerTime, const std::string& data) override;
    void Unregister(int32_t id) override;
    // Cancels exactly the ids of NotificationType; others stay scheduled.
    void ClearAll() override;
    engine::Task RequestAuthorization() override;
    void Dispose() override;

    // Whole seconds from now (local) to the trigger, toward zero; past times give 0 or less.
    static int32_t DelaySeconds(const engine::DateTime& triggerTime);

    std::optional<engine::DeviceObject> javaClass;

private:
    engine::IPlatformSide& side();
};
