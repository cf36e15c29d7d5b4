#include "PexaBase5/Notification/NotificationManager.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/Notification/AndroidNotification.h"
#include "PexaBase5/Notification/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"

namespace {

using V = std::vector<engine::DeviceValue>;
const std::string kAlarm = "com.plovik.localpush.AlarmReceiver";

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        side = engine::Platform::reset().scripted();
        side->defineClass(kAlarm);
        engine::WallClock::setZoneOffsetMinutes(120);
        engine::WallClock::setEpochUnixMs(1'700'000'000'000);
    }
    void TearDown() override {
        if (auto* m = NotificationManager::s_instance.get()) engine::destroyNow(m->sceneObject());
        NotificationManager::s_luaStateFor = nullptr;
        engine::WallClock::useSystem();
        AppInfo::iGameId = 0;
    }
    std::vector<int32_t> unregistered() {
        std::vector<int32_t> ids;
        for (const auto& c : side->callsTo(kAlarm, "Unregister")) ids.push_back(std::get<int32_t>(c.args.at(0)));
        return ids;
    }
    engine::DateTime inSeconds(double s) {
        return engine::DateTime::fromTicks(engine::WallClock::localTicks() + int64_t(s * engine::kTicksPerSecond),
                                           engine::DateTimeKind::Local);
    }

    engine::EngineHost host;
    engine::ScriptedPlatformSide* side = nullptr;
};

TEST_F(NotificationTest, RegisterPassesContentAsNameAndTheDelayTowardZero) {
    NotificationManager* m = NotificationManager::Instance();
    EXPECT_EQ(engine::SceneObject::find("NotificationManager"), m->sceneObject());
    m->Register(7, "Come back!", inSeconds(90.7), "Hall", "{\"d\":1}");
    m->Register(8, "late", inSeconds(-3.5), "Hall", "");
    auto calls = side->callsTo(kAlarm, "Register");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (V{int32_t(7), std::string("Come back!"), std::string("Hall"), std::string("Come back!"),
                                int32_t(90), std::string("{\"d\":1}")}));
    EXPECT_EQ(std::get<int32_t>(calls[1].args.at(4)), -3);  // a past time is passed on
}

TEST_F(NotificationTest, EmptyTextsFailBeforeAnythingIsScheduled) {
    NotificationManager* m = NotificationManager::Instance();
    const struct {
        const char* content;
        const char* title;
        const char* error;
    } cases[] = {{"", "", "content"}, {"", "t", "content"}, {"c", "", "title"}};
    for (const auto& c : cases) {
        try {
            m->Register(1, c.content, inSeconds(10), c.title, "");
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    EXPECT_TRUE(side->callsTo(kAlarm, "Register").empty());
}

TEST_F(NotificationTest, ClearAllCancelsExactlyTheKnownIds) {
    NotificationManager* m = NotificationManager::Instance();
    m->Register(42, "other", inSeconds(60), "t", "");
    m->ClearAll();
    EXPECT_EQ(unregistered(), (std::vector<int32_t>{1, 100, 200, 300, 400, 500}));
    side->clearCalls();
    m->Unregister(NotificationType::SpaTime);
    m->Unregister(42);
    EXPECT_EQ(unregistered(), (std::vector<int32_t>{200, 42}));
    side->setStaticResult(kAlarm, "isNotificationEnabled", true);
    EXPECT_TRUE(m->IsNotificationsEnabled());
    m->Dispose();
    EXPECT_THROW(m->IsNotificationsEnabled(), engine::PlatformError);
}

TEST_F(NotificationTest, MissingAndroidClassReachesTheCaller) {
    AndroidNotification n;
    side->failWith(kAlarm, "Unregister", "java.lang.NoSuchMethodError");
    EXPECT_THROW(n.ClearAll(), engine::PlatformError);
    side->removeClass(kAlarm);
    EXPECT_THROW(AndroidNotification(), engine::PlatformError);
    NotificationManager::DefaultNotification none;
    EXPECT_FALSE(none.IsNotificationsEnabled());
    EXPECT_NO_THROW(none.ClearAll());
}

TEST_F(NotificationTest, PauseAsksTheRunningStateToScheduleAndClear) {
    NotificationManager* m = NotificationManager::Instance();
    m->OnApplicationPause(true);  // no Lua state yet: nothing is called

    auto hall = engine::lua::LuaHost::create();
    hall->init(false);
    ASSERT_TRUE(hall->doString(R"(
        calls = {}
        local_push = {
            utLocalPush = function() calls[#calls + 1] = "ut" end,
            clearLocalPush = function() calls[#calls + 1] = "clear" end }
    )"));
    std::vector<int32_t> asked;
    NotificationManager::s_luaStateFor = [&](int32_t gameId) {
        asked.push_back(gameId);
        return hall.get();
    };
    AppInfo::iGameId = 550;
    engine::EngineHost::dispatchAppPause(true);
    engine::EngineHost::dispatchAppPause(false);
    EXPECT_EQ(asked, (std::vector<int32_t>{550, 550}));
    EXPECT_EQ(hall->global("calls").toString().empty(), false);
    ASSERT_TRUE(hall->doString("joined = table.concat(calls, ',')"));
    EXPECT_EQ(hall->global("joined").toString(), "ut,clear");

    ASSERT_TRUE(hall->doString("local_push = nil"));
    EXPECT_NO_THROW(m->OnApplicationPause(true));  // a missing table is skipped
}

TEST_F(NotificationTest, ScriptsRegisterWithLocalTicks) {
    registerNotificationBindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->setGlobal("when", engine::Value(engine::WallClock::localTicks() + 30 * engine::kTicksPerSecond)));
    ASSERT_TRUE(lua->doString(R"(
        local m = NotificationManager.Instance
        m:Register(NotificationType.SevenDaysNoLogin, "miss you", when, "Hall", "")
        ok, err = pcall(function() m:Register(2, "", when, "t", "") end)
    )"));
    auto calls = side->callsTo(kAlarm, "Register");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<int32_t>(calls[0].args.at(0)), 1);
    EXPECT_EQ(std::get<int32_t>(calls[0].args.at(4)), 30);
    EXPECT_FALSE(lua->global("ok").asBool());
    EXPECT_NE(lua->global("err").toString().find("content"), std::string::npos);
}

}  // namespace
