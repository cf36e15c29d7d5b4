// The first fishing game's test login and test scene (debug builds only).
#ifndef NDEBUG
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "ByShellFixture.h"
#include "Game_Logic/By/Lobby/By_LobbyTester.h"
#include "Game_Logic/By/Lobby/By_Test.h"
#include "Game_Logic/By/Lobby/By_TestConnection.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace {

// Runs the game's test login screen and test scene on content written to a temporary folder.
// write() puts files there, making the parent folders first, and the fixture points the built-in
// resources at that folder. makeScreen() builds the widgets the login component expects and steps
// the host so that it starts. What is typed then flows into the preferences, the protected store
// and the static choices, and on Enter into the hall's user record. The last two tests use By_Test
// alone and need no login screen.
void write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class ByTestLoginTest : public bytest::ByShellTest {
protected:
    ByTestLoginTest() {
        // The chosen address, port and user id are read through static calls, so they are reset on
        // both sides of a test.
        By_LobbyTester::reset();
        write(root / "lobby/internal/config/language.txt", "[0]\nlogin.load.tip=Loading...\n");
        write(root / "by/config/by_test_servers.txt", bytest::slurp(bytest::kContent / "by/config/by_test_servers.txt"));
        // Replaces the content root the base constructor set. A test can then delete one of the
        // two files without touching the real content folder.
        useResources(root.path());
    }
    ~ByTestLoginTest() override { By_LobbyTester::reset(); }

    // The test screen's layout with the child paths the component expects.
    By_LobbyTester* makeScreen() {
        auto* obj = engine::SceneObject::create("by_test_login");
        // The object stays inactive until the children are in place, so the tester added last does
        // not look for its fields too early.
        obj->setActive(false);
        // Walks the path name by name, reuses a child that exists, creates one that does not, and
        // returns the last. After "Toggle_ip/192", the path "Toggle_ip/172" finds Toggle_ip and
        // adds just the second toggle below it.
        auto child = [&](const std::string& path) {
            engine::Transform* parent = obj->transform();
            size_t start = 0;
            for (;;) {
                size_t slash = path.find('/', start);
                std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
                engine::Transform* next = parent->find(name);
                if (!next) {
                    auto* o = engine::SceneObject::create(name);
                    o->transform()->setParent(parent, false);
                    next = o->transform();
                }
                parent = next;
                if (slash == std::string::npos) return parent->sceneObject();
                start = slash + 1;
            }
        };
        child("Enter")->add<engine::Button>();
        for (const char* p : {"UserId/InputField", "Token/InputField", "IP/InputField", "Port/InputField"})
            child(p)->add<engine::TextInput>();
        child("Toggle_ip/192")->add<engine::Toggle>();
        child("Toggle_ip/172")->add<engine::Toggle>();
        auto* tester = obj->add<By_LobbyTester>();
        obj->setActive(true);
        host.step(0.02);
        return tester;
    }
    testsupport::TempDir root{"by_test_login"};
};

TEST_F(ByTestLoginTest, StoredChoicesComeBackAndTheTokenStaysInTheProtectedStore) {
    // Stored before the screen is made, because the component reads these values as it starts.
    engine::appPrefs().setInt(By_LobbyTester::kUserIdKey, 4711);
    engine::appPrefs().setInt(By_LobbyTester::kLastIpKey, 172);
    engine::appProtectedStore().setString(By_LobbyTester::kTokenKey, "tok-secret-1");
    By_LobbyTester* t = makeScreen();
    EXPECT_EQ(AppInfo::iGameId, 550);
    EXPECT_FALSE(t->ip192->isOn());
    EXPECT_TRUE(t->ip172->isOn());
    EXPECT_EQ(By_LobbyTester::selectIp(), "172.16.0.50");
    EXPECT_EQ(t->ip->text(), "172.16.0.50");
    EXPECT_EQ(t->userId->text(), "4711");
    EXPECT_EQ(t->token->text(), "tok-secret-1");
    EXPECT_EQ(AppInfo::iUserId, 4711);
    EXPECT_EQ(AppInfo::strToken, "tok-secret-1");
    EXPECT_EQ(By_TestConnection::g_iTestUserID, 4711);
    EXPECT_EQ(By_TestConnection::g_strTestToken, "tok-secret-1");

    // Switching the toggle moves the static choice, the text field and the stored key together; no
    // separate save is needed.
    t->ip192->setIsOn(true);
    EXPECT_EQ(By_LobbyTester::selectIp(), "192.168.1.50");
    EXPECT_EQ(t->ip->text(), "192.168.1.50");
    EXPECT_EQ(engine::appPrefs().getInt(By_LobbyTester::kLastIpKey), 192);
    t->token->setText("tok-secret-2");
    t->userId->setText("12");
    t->port->setText("9100");
    EXPECT_EQ(By_LobbyTester::selectPort(), 9100);
    // The token never reaches the ordinary settings or the log.
    EXPECT_FALSE(engine::appPrefs().hasKey(By_LobbyTester::kTokenKey));
    EXPECT_EQ(engine::appProtectedStore().getString(By_LobbyTester::kTokenKey), "tok-secret-2");
    EXPECT_EQ(logs.count("tok-secret"), 0);
    EXPECT_EQ(engine::appPrefs().getInt(By_LobbyTester::kUserIdKey), 12);

    // The entry task writes what was typed last into the hall's user record.
    t->enter->press();
    // The button is disabled by the press itself, so it cannot be used again while the entry runs.
    EXPECT_FALSE(t->enter->interactable());
    auto user = Bs_GlobalData::current()->userInfo;
    ASSERT_TRUE(user);
    EXPECT_EQ(user->iUserId, 12);
    // The screen has no field for a name, so the id as text serves as the user name.
    EXPECT_EQ(user->sUserName, "12");
    EXPECT_EQ(user->sUserToken, "tok-secret-2");
    EXPECT_EQ(user->betMonthAgo, (std::vector<int64_t>{0, 0, 0}));
    EXPECT_EQ(user->fuzhiMonthAgo, (std::vector<int64_t>{0, 0, 0}));
    EXPECT_EQ(Bs_GlobalData::current()->ChatPORT, 9527);
    EXPECT_TRUE(Bs_GlobalData::current()->ChatIP.empty());
}

TEST_F(ByTestLoginTest, TextThatIsNoNumberIsLoggedAndSkipped) {
    By_LobbyTester* t = makeScreen();
    // Good values go in first, so the checks at the end can show that rejected text leaves the
    // last good value in place.
    t->userId->setText("31");
    t->port->setText("8000");
    // A number at the front is not enough (12x), and empty text counts as no number. 99999999999
    // does not fit in 32 bits, and 70000 lies above 65535, the highest port.
    struct Case {
        const char* field;
        std::string text;
    } cases[] = {{"id", "abc"}, {"id", "12x"}, {"id", "99999999999"}, {"port", "70000"}, {"port", "-1"}, {"port", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        logs.clear();
        (std::string(c.field) == "id" ? t->userId : t->port)->setText(c.text);
        EXPECT_EQ(logs.count(engine::log::Level::Warning, "not a number"), 1);
    }
    EXPECT_EQ(By_LobbyTester::selectUserId(), 31);
    EXPECT_EQ(By_LobbyTester::selectPort(), 8000);
}

TEST_F(ByTestLoginTest, MissingLanguageEndsTheStartUpWithEnterDisabled) {
    std::filesystem::remove(root / "lobby/internal/config/language.txt");
    // Drops any copy of the text already loaded; otherwise the deleted file might not be missed.
    engine::BuiltinResources::main().unloadAll();
    By_LobbyTester* t = makeScreen();
    EXPECT_EQ(logs.count(engine::log::Level::Error, "localization text load failed!"), 1);
    EXPECT_FALSE(t->enter->interactable());
}

TEST_F(ByTestLoginTest, ShowFreezesUpToFiveFishNotFrozenBefore) {
    struct Fish : engine::Object {
        int32_t deadDelay = 0, status = 0;
    };
    std::vector<std::unique_ptr<Fish>> fish;
    for (int i = 0; i < 8; ++i) fish.push_back(std::make_unique<Fish>());
    // The hook below captures this by reference, so raising it later from 3 to 8 makes five more
    // fish appear without setting the hook again.
    size_t live = 3;
    By_Test::livingFish = [&] {
        std::vector<By_Test::LiveFish> out;
        for (size_t i = 0; i < live; ++i) {
            Fish* f = fish[i].get();
            // An entry pairs a reference, by which the panel can tell fish apart, with a setter
            // through which it writes the delay and the status.
            out.push_back({engine::Ref<engine::Object>(f), [f](int32_t d, int32_t s) {
                               f->deadDelay = d;
                               f->status = s;
                           }});
        }
        return out;
    };
    engine::Random::initState(3);
    auto* obj = engine::SceneObject::create("by_test");
    // Left inactive so that the component's own start-up, which brings up a script host, stays out
    // of this test; the button handler is called directly.
    obj->setActive(false);
    auto* test = obj->add<By_Test>();
    test->OnShowButton();
    // Five is an upper limit: with three fish alive, three are frozen.
    EXPECT_EQ(test->effFishs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fish[i]->deadDelay, 9999);
        EXPECT_EQ(fish[i]->status, 10);
    }
    live = 8;
    test->OnShowButton();
    EXPECT_EQ(test->effFishs.size(), 8u);  // the five not frozen yet
    // A set drops repeats, so a size of 8 shows that no fish was listed twice.
    std::set<engine::Object*> once;
    for (auto& r : test->effFishs) once.insert(r.get());
    EXPECT_EQ(once.size(), 8u);
    test->OnShowButton();
    EXPECT_EQ(test->effFishs.size(), 8u);
    // The hook is static and refers to locals of this test, so it has to go before they do.
    By_Test::livingFish = nullptr;
}

TEST_F(ByTestLoginTest, TestSceneStartsItsOwnScriptHost) {
    // The root and its camera are made before the component, which has to find both by itself when
    // it starts.
    auto* ui = engine::SceneObject::create("uiroot");
    auto* cam = engine::SceneObject::create("camera");
    cam->transform()->setParent(ui->transform(), false);
    cam->add<engine::Camera>();
    auto* obj = engine::SceneObject::create("by_test");
    auto* test = obj->add<By_Test>();
    host.step(0.02);
    EXPECT_EQ(By_GlobalData::uiParent.get(), ui);
    EXPECT_EQ(By_GlobalData::uiCamera.get(), cam->get<engine::Camera>());
    // The script host need not be ready after the first step, so the test keeps stepping until it
    // appears or the limit is reached.
    ASSERT_TRUE(stepUntil([] { return By_GlobalData::gameSvr != nullptr; }, 10));
    EXPECT_TRUE(By_GlobalData::gameSvr->doString("x = 1"));
    // The scene's object ends the host it started: once it is destroyed, the shared pointer is
    // null again.
    engine::destroyNow(test->sceneObject());
    EXPECT_EQ(By_GlobalData::gameSvr, nullptr);
}

}  // namespace
#endif
