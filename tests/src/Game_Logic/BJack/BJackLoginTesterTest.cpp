// The blackjack test login exists in developer builds only.
#include "Game_Logic/BJack/BJ_LoginTester.h"

#ifdef HALL_DEVELOPER_BUILD
#include "src/Game_Logic/Base/HallFixture.h"

#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Controls.h"
#include "support/LogCapture.h"

namespace {

constexpr const char* kSecret = "tok-9f3a";

class BJackLoginTester : public halltest::HallTest {
protected:
    BJackLoginTester() {
        BJ_LoginTester::selectIp.clear();
        BJ_LoginTester::selectPort = 0;
        BJ_LoginTester::_selectUserId = 0;
        BJ_LoginTester::_selectToken.clear();
        engine::appPrefs().deleteAll();
        engine::appProtectedStore().deleteAll();
        Bs_AgentConf::reset();
        Bs_AgentConf::getInst()->loadFromText("[agent_info]\nagent_id=3\n");
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        scripts["bjack/uiqv/uiqv@script_21"] =
            "bj_mainlogic = { setTestInfo = function(ip, port) print('test info ' .. tostring(ip) .. ' ' .. tostring(port)) end }";
        scripts["lobby/internal/config/language"] = "[0]\nhello=hi\n";
        EXPECT_TRUE(engine::Platform::current().files().writeAll(BJ_LoginTester::kPresetFile,
                                                                 "[presets]\nip192 = 192.0.2.10\nip172 = 172.16.0.9\n"));
    }
    ~BJackLoginTester() override {
        engine::appPrefs().deleteAll();
        engine::appProtectedStore().deleteAll();
        Bs_AgentConf::reset();
    }

    // The screen's scene, with the user id field as the scene fills it.
    BJ_LoginTester* build(const std::string& userIdText = "", const std::string& portText = "7001") {
        auto* root = engine::SceneObject::create("tester");
        root->setActive(false);
        auto input = [root](const char* group, const std::string& text) {
            auto* g = engine::SceneObject::create(group, root->transform());
            auto* f = engine::SceneObject::create("InputField", g->transform())->add<engine::TextInput>();
            f->setTextWithoutNotify(text);
            return f;
        };
        engine::SceneObject::create("Enter", root->transform())->add<engine::Button>();
        userIdField = input("UserId", userIdText);
        tokenField = input("Token", "");
        ipField = input("IP", "");
        portField = input("Port", portText);
        auto* toggles = engine::SceneObject::create("Toggle_ip", root->transform());
        t192 = engine::SceneObject::create("192", toggles->transform())->add<engine::Toggle>();
        t172 = engine::SceneObject::create("172", toggles->transform())->add<engine::Toggle>();
        auto* screen = root->add<BJ_LoginTester>();
        root->setActive(true);
        return screen;
    }
    // Runs the start until the controls are wired.
    void started(BJ_LoginTester* screen) {
        ASSERT_TRUE(stepUntil([&] { return screen->luaSvr != nullptr; }));
        host.step(0.02);
        host.step(0.02);
        screen->luaSvr->setPrintHook([this](const std::string& text) { printed.push_back(text); });
    }

    engine::TextInput *userIdField = nullptr, *tokenField = nullptr, *ipField = nullptr, *portField = nullptr;
    engine::Toggle *t192 = nullptr, *t172 = nullptr;
    std::vector<std::string> printed;
    testsupport::LogCapture logs;
};

TEST_F(BJackLoginTester, AStoredChoiceOf172RestoresItsPreset) {
    engine::appPrefs().setInt(BJ_LoginTester::kLastSelectIpKey, 172);
    auto* screen = build();
    started(screen);
    EXPECT_EQ(AppInfo::iGameId, 50);
    EXPECT_TRUE(t172->isOn());
    EXPECT_FALSE(t192->isOn());
    EXPECT_EQ(ipField->text(), "172.16.0.9");
    EXPECT_EQ(BJ_LoginTester::selectIp, "172.16.0.9");
    EXPECT_EQ(BJ_LoginTester::selectPort, 7001);

    t192->setIsOn(true);
    EXPECT_EQ(ipField->text(), "192.0.2.10");
    EXPECT_EQ(engine::appPrefs().getInt(BJ_LoginTester::kLastSelectIpKey), 192);
}

TEST_F(BJackLoginTester, EnterWithoutAnAddressPassesNone) {
    auto* screen = build("12");
    started(screen);
    screen->enter->press();
    ASSERT_TRUE(stepUntil([&] { return !printed.empty(); }, 20));
    EXPECT_EQ(printed, std::vector<std::string>{"test info nil 7001"});
    EXPECT_EQ(AppInfo::iGameId, 21);
    EXPECT_EQ(screen->luaSvr, nullptr);  // its state is closed
    auto user = Bs_GlobalData::current()->userInfo;
    ASSERT_TRUE(user);
    EXPECT_EQ(user->iUserId, 12);
    EXPECT_EQ(user->sUserName, "12");
}

TEST_F(BJackLoginTester, TypedValuesAreStoredAndTextThatIsNoNumberKeepsThem) {
    auto* screen = build();
    started(screen);
    userIdField->onEndEdit.invoke("4711");
    tokenField->onEndEdit.invoke(kSecret);
    ipField->onEndEdit.invoke("198.51.100.7");
    portField->onEndEdit.invoke("9100");
    EXPECT_EQ(BJ_LoginTester::selectUserId(), 4711);
    EXPECT_EQ(AppInfo::iUserId, 4711);
    EXPECT_EQ(AppInfo::strToken, kSecret);
    userIdField->onEndEdit.invoke("47x");
    portField->onEndEdit.invoke("70000");
    EXPECT_EQ(engine::appPrefs().getInt(BJ_LoginTester::kUserIdKey), 4711);
    EXPECT_EQ(BJ_LoginTester::selectPort, 9100);

    // The token lives only in the protected store, and no log line carries it.
    EXPECT_EQ(engine::appProtectedStore().getString(BJ_LoginTester::kTokenKey), kSecret);
    EXPECT_FALSE(engine::appPrefs().hasKey(BJ_LoginTester::kTokenKey));
    screen->enter->press();
    ASSERT_TRUE(stepUntil([&] { return !printed.empty(); }, 20));
    EXPECT_EQ(printed, std::vector<std::string>{"test info 198.51.100.7 9100"});
    EXPECT_EQ(Bs_GlobalData::current()->userInfo->sUserToken, kSecret);
    EXPECT_EQ(logs.count(kSecret), 0);
}

TEST_F(BJackLoginTester, StoredValuesFillTheFields) {
    struct Case {
        int32_t storedId;
        const char* sceneText;
        const char* shown;
        int32_t id;
    } cases[] = {{0, "88", "88", 88}, {0, "", "", 0}, {5, "88", "5", 5}};
    for (const auto& c : cases) {
        BJ_LoginTester::_selectUserId = 0;
        engine::appPrefs().setInt(BJ_LoginTester::kUserIdKey, c.storedId);
        engine::appProtectedStore().setString(BJ_LoginTester::kTokenKey, kSecret);
        auto* screen = build(c.sceneText);
        started(screen);
        EXPECT_EQ(userIdField->text(), c.shown) << c.storedId << " " << c.sceneText;
        EXPECT_EQ(BJ_LoginTester::selectUserId(), c.id) << c.sceneText;
        EXPECT_EQ(tokenField->text(), kSecret);
        engine::destroy(screen->sceneObject());
        host.step(0.02);
    }
}

TEST_F(BJackLoginTester, AMissingLanguageTextStopsTheEntry) {
    scripts.erase("lobby/internal/config/language");
    auto* screen = build("3");
    started(screen);
    screen->enter->press();
    for (int k = 0; k < 5; ++k) host.step(0.02);
    EXPECT_TRUE(printed.empty());
    EXPECT_GT(logs.count("localization text load failed!"), 0);
    EXPECT_NE(screen->luaSvr, nullptr);
    EXPECT_EQ(AppInfo::iGameId, 50);
}

TEST_F(BJackLoginTester, ItsSceneBuildsAWorkingScreen) {
    BJ_LoginTester::RegisterScene();
    engine::Scenes::load(BJ_LoginTester::kSceneName);
    host.step(0.02);
    auto* screen = engine::findFirst<BJ_LoginTester>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->enter && screen->userId && screen->token && screen->ip && screen->port && screen->ip192 &&
                screen->ip172);
    EXPECT_EQ(screen->preset192, "192.0.2.10");
}

}  // namespace
#endif
