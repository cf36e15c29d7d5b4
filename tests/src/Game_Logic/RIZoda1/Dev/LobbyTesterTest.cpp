// The developers' start form and test scene: present only in developer builds;
// the form remembers its preset, keeps the token out of the plain prefs, waits
// for the proxy list before "Enter"; "show" freezes fish not frozen yet.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/UI/UIBindings.h"
#include "engine/core/SceneObject.h"

#ifdef HALL_DEVELOPER_BUILD
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../Game/FishLogic/ItemManager/TableCoreFakes.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/RIZoda1/Dev/RiZoda1_LobbyTester.h"
#include "Game_Logic/RIZoda1/Dev/RiZoda1_Test.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/UI/UIBindings.h"
#include "PexaBase5/AppInfo.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "src/Game_Logic/Base/HallFixture.h"
#include "support/LogCapture.h"
#endif

namespace {

TEST(RiZoda1DevScreens, AreRegisteredOnlyInDeveloperBuilds) {
    registerRiZoda1UIBindings();
#ifdef HALL_DEVELOPER_BUILD
    const bool expected = true;
#else
    const bool expected = false;
#endif
    EXPECT_EQ(engine::isComponentType("RiZoda1_LobbyTester"), expected);
    EXPECT_EQ(engine::isComponentType("RiZoda1_Test"), expected);
    // This screen is registered in both kinds of build, so a false result above means the
    // developer screens were left out, not that registration failed to run.
    EXPECT_TRUE(engine::isComponentType("RiZoda1_GameUI"));
}

#ifdef HALL_DEVELOPER_BUILD
constexpr const char* kSecret = "tok-77c1";
using L = RiZoda1_LobbyTester;

class RiZoda1Tester : public halltest::HallTest {
protected:
    RiZoda1Tester() {
        registerRiZoda1UIBindings();
        // The form and the fish logic keep their values in statics, and the stores outlive a form.
        // They are all reset before each test, or a preset chosen in one test would appear in the
        // next.
        L::ResetStatics();
        RiZoda1_FishMainLogic::g_strTestIP.clear();
        RiZoda1_FishMainLogic::local_mode = false;
        engine::appPrefs().deleteAll();
        engine::appProtectedStore().deleteAll();
        // One key is answered, with a tiny language table; any other asset comes back as null.
        RiZoda1_AssetLoader::loadSync = [](const std::string& key) -> engine::AssetPtr {
            if (key != "lobby/internal/config/language") return nullptr;
            const std::string text = "[0]\nfish.x=y\n";
            return std::make_shared<engine::TextAsset>(key, engine::ByteBuffer(text.begin(), text.end()));
        };
        // An empty proxy list is the starting state, so Enter stays disabled unless a test calls
        // proxiesReady() before it makes the form.
        Bs_PyLogic::m_listPy.clear();
    }
    ~RiZoda1Tester() override {
        RiZoda1_AssetLoader::loadSync = nullptr;
        RiZoda1_AssetLoader::g_pLoader.reset();
        Bs_PyLogic::m_listPy.clear();
        L::ResetStatics();
        RiZoda1_FishMainLogic::g_strTestIP.clear();
        RiZoda1_FishMainLogic::local_mode = false;
    }

    // The form with its controls; the address field starts with its own text.
    L* form() {
        auto* root = engine::SceneObject::createWith<engine::RectTransform>("tester");
        auto child = [&](const std::string& path) {
            engine::Transform* parent = root->transform();
            std::string rest = path;
            // Walks the path one name at a time and reuses a parent that already exists, so
            // "Toggle_ip/192" and "Toggle_ip/172" end up under the same Toggle_ip. The last name
            // is always created anew.
            for (size_t cut; (cut = rest.find('/')) != std::string::npos; rest = rest.substr(cut + 1)) {
                const std::string part = rest.substr(0, cut);
                engine::Transform* next = parent->find(part);
                parent = next ? next : engine::SceneObject::createWith<engine::RectTransform>(part, parent)->transform();
            }
            return engine::SceneObject::createWith<engine::RectTransform>(rest, parent);
        };
        child("Enter")->add<engine::Button>();
        for (const char* f : {"UserId/InputField", "Token/InputField", "IP/InputField", "Port/InputField"})
            child(f)->add<engine::TextInput>();
        // Set without notifying, so this counts as the form's own text and not as something the
        // user typed.
        root->transform()->find("IP/InputField")->sceneObject()->get<engine::TextInput>()->setTextWithoutNotify("form-ip");
        child("Toggle_ip/192")->add<engine::Toggle>();
        child("Toggle_ip/172")->add<engine::Toggle>();
        // The form component is added last, when its controls are in place, and the frame that
        // follows lets it start and connect to them.
        L* l = root->add<L>();
        host.step(0.02);
        return l;
    }
    void proxiesReady() {
        Bs_PyLogic::PyInfo p;
        p.szIP = "127.0.0.1";
        p.iPort = 8080;
        Bs_PyLogic::m_listPy = {p};
        // The list comes with a fetch time of now, in real time, so it is current as well as
        // filled.
        Bs_PyLogic::m_fLastGetPyTime = engine::Time::realtimeSinceStartup();
    }
    // Captures the log for the whole test, which lets the token test check that the token was
    // never written there.
    testsupport::LogCapture logs;
};

TEST_F(RiZoda1Tester, AFirstRunKeepsTheFormsTextsAndEnterWaitsForTheProxyList) {
    L* l = form();
    EXPECT_EQ(AppInfo::iGameId, 550);
    EXPECT_EQ(l->ip->text(), "form-ip");
    EXPECT_FALSE(l->ip192->isOn());
    EXPECT_FALSE(l->ip172->isOn());
    EXPECT_FALSE(l->enter->interactable());
    // The first form is destroyed and a frame passes before the next is built, so two forms never
    // share the statics.
    engine::destroy(l->sceneObject());
    host.step(0.02);

    proxiesReady();
    L* again = form();
    EXPECT_TRUE(again->enter->interactable());
}

TEST_F(RiZoda1Tester, TheChosenPresetReturnsAfterARestart) {
    proxiesReady();
    L* l = form();
    // Switching the toggle on is enough to change both the address field and the static address;
    // Enter is not pressed.
    l->ip172->setIsOn(true);
    EXPECT_EQ(l->ip->text(), L::s_strIp172);
    EXPECT_EQ(RiZoda1_FishMainLogic::g_strTestIP, L::s_strIp172);
    engine::destroy(l->sceneObject());
    host.step(0.02);
    engine::appPrefs().save();
    // Saving and reloading sends the preferences through their file, and the static address is
    // cleared after that, so the second form has to take the preset from what was stored.
    engine::appPrefs().reload();
    RiZoda1_FishMainLogic::g_strTestIP.clear();

    L* again = form();
    EXPECT_TRUE(again->ip172->isOn());
    EXPECT_FALSE(again->ip192->isOn());
    EXPECT_EQ(again->ip->text(), L::s_strIp172);
}

TEST_F(RiZoda1Tester, TheTokenStaysOutOfThePlainPrefsAndBadNumbersAreIgnored) {
    proxiesReady();
    L* l = form();
    // The end-of-edit events are raised directly with the final text, as if the user had left each
    // field.
    l->userId->onEndEdit.invoke("4711");
    l->token->onEndEdit.invoke(kSecret);
    l->port->onEndEdit.invoke("9100");
    // Text with a trailing letter is refused as a whole, not cut to 47, and 70000 is above the
    // highest port, 65535. Both fields keep their earlier values, 4711 and 9100.
    l->userId->onEndEdit.invoke("47x");
    l->port->onEndEdit.invoke("70000");
    EXPECT_EQ(L::selectUserId(), 4711);
    EXPECT_EQ(RiZoda1_FishMainLogic::g_iTestUserID, 4711);
    EXPECT_EQ(RiZoda1_FishMainLogic::g_iServerPort, 9100);
    EXPECT_EQ(AppInfo::strToken, kSecret);
    EXPECT_EQ(engine::appProtectedStore().getString(L::kTokenKey), kSecret);
    EXPECT_FALSE(engine::appPrefs().hasKey(L::kTokenKey));
    // Both stores are written out first, so the search below reads what actually reaches the disk.
    engine::appPrefs().save();
    engine::appProtectedStore().save();
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(sandbox.path())) {
        if (!e.is_regular_file() || e.path().filename() != "prefs.dat") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        EXPECT_EQ(ss.str().find(kSecret), std::string::npos) << e.path();
        ++files;
    }
    // Without this count the search would also pass if it had found no preferences file at all.
    EXPECT_EQ(files, 1);
    EXPECT_EQ(logs.count(kSecret), 0);
}

TEST_F(RiZoda1Tester, EnterFillsTheHallsUserRecordAndThe192PresetMeansLocalMode) {
    proxiesReady();
    L* l = form();
    l->userId->onEndEdit.invoke("815");
    l->token->onEndEdit.invoke(kSecret);
    l->ip192->setIsOn(true);
    // Checked before the press, because a disabled button would leave the wait below to run out
    // with a less clear failure.
    ASSERT_TRUE(l->enter->interactable());
    l->enter->press();
    // Entering is given up to 50 frames. local_mode was set to false in the constructor, so seeing
    // it true means that Enter with this preset turned it on.
    ASSERT_TRUE(stepUntil([] { return RiZoda1_FishMainLogic::local_mode; }, 50));
    auto user = Bs_GlobalData::current()->userInfo;
    ASSERT_TRUE(user);
    EXPECT_EQ(user->iUserId, 815);
    // The user name is the typed id as text, as the form has no field for a name.
    EXPECT_EQ(user->sUserName, "815");
    EXPECT_EQ(user->sUserToken, kSecret);
    EXPECT_EQ(user->betMonthAgo.size(), 3u);
    EXPECT_EQ(Bs_GlobalData::current()->ChatPORT, L::kChatPort);
    EXPECT_EQ(RiZoda1_FishMainLogic::g_strTestIP, L::s_strIp192);
}

// A fish that records its freeze.
struct FreezeFish : RiZoda1_FishBase {
    FreezeFish() : RiZoda1_FishBase(nullptr) {}
    // Stores the status and reports success, so a freeze can be checked without a real fish behind
    // it; the base gets a null argument.
    bool ChangeFishStatus(FishStatus next) override {
        status = next;
        return true;
    }
    FishStatus status = FishStatus::NORMAL_FISH_STATUS;
};

TEST(RiZoda1TestScene, ShowFreezesUpToFiveFishNotFrozenBefore) {
    rzfakes::TableHarness table;
    registerRiZoda1UIBindings();
    auto* t = engine::SceneObject::create("test")->add<RiZoda1_Test>();
    std::vector<std::unique_ptr<FreezeFish>> fish;
    for (int i = 0; i < 8; ++i) fish.push_back(std::make_unique<FreezeFish>());
    // The table's list borrows raw pointers while the vector keeps ownership.
    for (auto& f : fish) table.fish().m_lisFishs.push_back(f.get());
    EXPECT_EQ(t->Show().size(), 5u);
    // Five of the eight fish were frozen by the first call. The second takes the remaining three
    // and the third finds none, while effFishs gathers all eight.
    const auto rest = t->Show();
    ASSERT_EQ(rest.size(), 3u);
    for (RiZoda1_FishBase* f : rest) {
        EXPECT_EQ(static_cast<FreezeFish*>(f)->status, RiZoda1_FishBase::FishStatus::SPASTICITY_FISH_STATUS);
        EXPECT_EQ(f->m_iDeadDelay, RiZoda1_Test::kHoldDeadDelay);
    }
    EXPECT_TRUE(t->Show().empty());
    EXPECT_EQ(t->effFishs.size(), 8u);
    // The fish are destroyed before the table, as they were declared after it, so the list is
    // emptied here or it would hold dangling pointers while the table is torn down.
    table.fish().m_lisFishs.clear();
}
#endif

}  // namespace
