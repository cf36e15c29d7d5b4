#include "PexaBase5/Notification/AndroidNotification.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

AndroidNotification::AndroidNotification() { javaClass = side().findClass(kJavaClass); }

engine::IPlatformSide& AndroidNotification::side() { return engine::Platform::current().side(); }

int32_t AndroidNotification::DelaySeconds(const engine::DateTime& triggerTime) {
    int64_t seconds = (triggerTime.ticks() - engine::WallClock::localTicks()) / engine::kTicksPerSecond;
    if (seconds > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (seconds < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(seconds);
}

bool AndroidNotification::IsNotificationsEnabled() {
    if (!javaClass) throw engine::PlatformError("AndroidNotification disposed");
    return engine::callStaticBool(side(), kJavaClass, "isNotificationEnabled");
}

void AndroidNotification::Register(int32_t id, const std::string& name, const std::string& title,
                                   const std::string& content, const engine::DateTime& triggerTime,
                                   const std::string& data) {
    if (!javaClass) throw engine::PlatformError("AndroidNotification disposed");
    engine::callStaticVoid(side(), kJavaClass, "Register",
                           {id, name, title, content, DelaySeconds(triggerTime), data});
}

void AndroidNotification::Unregister(int32_t id) {
    if (!javaClass) throw engine::PlatformError("AndroidNotification disposed");
    engine::callStaticVoid(side(), kJavaClass, "Unregister", {id});
}

void AndroidNotification::ClearAll() {
    for (NotificationType type : kNotificationTypes) Unregister(static_cast<int32_t>(type));
}

engine::Task AndroidNotification::RequestAuthorization() { co_await engine::nextFrame(); }

void AndroidNotification::Dispose() { javaClass.reset(); }
