#include "PexaBase5/Notification/NotificationManager.h"

#include <stdexcept>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Notification/AndroidNotification.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

engine::Ref<NotificationManager> NotificationManager::s_instance;

engine::Task NotificationManager::DefaultNotification::RequestAuthorization() { co_await engine::nextFrame(); }

NotificationManager* NotificationManager::Instance() {
    if (NotificationManager* self = s_instance.get()) return self;
    auto* obj = engine::SceneObject::create("NotificationManager");
    obj->keepAcrossScenes();
    s_instance = obj->add<NotificationManager>();
    return s_instance.get();
}

std::unique_ptr<INotification> NotificationManager::makeAndroidNotification() {
    return std::make_unique<AndroidNotification>();
}

void NotificationManager::onCreate() {
    m_notification = s_makeNotification ? s_makeNotification() : makeAndroidNotification();
}

// Tasks run only on an active component: the request starts before the first frame.
void NotificationManager::onStart() { startTask(m_notification->RequestAuthorization()); }

void NotificationManager::onDestroy() {
    if (s_instance.get() == this) s_instance = nullptr;
}

void NotificationManager::Register(int32_t id, const std::string& content, const engine::DateTime& triggerTime,
                                   const std::string& title, const std::string& data) {
    if (content.empty()) throw std::invalid_argument("content");
    if (title.empty()) throw std::invalid_argument("title");
    m_notification->Register(id, content, title, content, triggerTime, data);
    LogManager::getInst()->Log("local push, id: " + std::to_string(id) + ", title: " + title +
                               ",  content: " + content + ",  Time: " + triggerTime.toString());
}

void NotificationManager::Unregister(int32_t id) { m_notification->Unregister(id); }
void NotificationManager::ClearAll() { m_notification->ClearAll(); }
bool NotificationManager::IsNotificationsEnabled() { return m_notification->IsNotificationsEnabled(); }
void NotificationManager::Dispose() { m_notification->Dispose(); }

void NotificationManager::OnApplicationPause(bool pause) {
    engine::lua::LuaHost* state =
        s_luaStateFor ? s_luaStateFor(AppInfo::iGameId) : engine::lua::LuaHost::current();
    if (!state || !state->isOpen()) return;
    const char* fn = pause ? "utLocalPush" : "clearLocalPush";
    if (!state->exists("local_push", fn)) return;
    if (!state->tryCall(std::string("local_push.") + fn))
        LogManager::getInst()->LogError(std::string("local_push.") + fn + " failed");
}
