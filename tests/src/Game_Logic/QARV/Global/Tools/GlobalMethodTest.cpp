/*
 * Covers the game's static helper functions: fish types, number texts, board geometry, random
 * splits, lock lists, quality level and file access. Many of them read global state such as the
 * application ids, the screen size or the hooks, so a test sets that state first and then compares
 * the answer. Later tests check which objects QARV_GDUtil keeps or replaces, what a script can
 * reach, and in which order listeners hear a quality change. State that the fixture does not
 * restore is put back by the test itself.
 */
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GDUtil.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "support/TempDir.h"

namespace {

using M = QARV_GlobalMethod;

// The destructor restores the hooks, the application ids and the lock panel, since they are shared
// by the tests. Screen size, agent settings and preferences are not among them, so tests that
// change those undo it themselves.
class GlobalMethodTest : public ::testing::Test {
protected:
    GlobalMethodTest() {
        registerQARVBindings();
        LogManager::getInst()->resetRates();
    }
    ~GlobalMethodTest() override {
        QARV_GameHooks::Reset();
        AppInfo::iGameId = 0;
        AppInfo::iRoomTypeId = 0;
        AppInfo::iUserId = 0;
        FishLockPanelConfig::GetInst()->clear();
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
};

TEST_F(GlobalMethodTest, PartyRoomTypes) {
    // A type found in the party room table is translated, as 249 to 821; a type that is not in it,
    // as 821, comes back unchanged.
    EXPECT_EQ(M::GET_CLIENT_FISH_TYPE(249), 821);
    EXPECT_EQ(M::GET_CLIENT_FISH_TYPE(303), 667);
    EXPECT_EQ(M::GET_CLIENT_FISH_TYPE(821), 821);
    // The server direction does not undo the table: 821 stays 821, although 249 maps to it.
    EXPECT_EQ(M::GET_SERVER_FISH_TYPE(821), 821);
    EXPECT_TRUE(M::IsCommonFish(821));
    EXPECT_FALSE(M::IsCommonFish(249));
    EXPECT_EQ(QARV_GlobalData::s_partyRoomFishIDDic.size(), 39u);
    // The lookup returns whether the type is in the table and writes the client type through the
    // reference.
    int32_t client = -1;
    EXPECT_TRUE(QARV_GlobalData::PartyRoomFishIDDic_TryGetClientType(284, client));
    EXPECT_EQ(client, 890);
    EXPECT_FALSE(QARV_GlobalData::PartyRoomFishIDDic_TryGetClientType(280, client));
    EXPECT_EQ(QARV_GlobalData::GET_CLIENT_FISH_TYPE(250), 808);
}

TEST_F(GlobalMethodTest, NumberTexts) {
    struct Case {
        std::string (*fn)(int64_t);
        int64_t num;
        const char* text;
    };
    // From 100,000,000 GetNumText keeps the fraction without trailing zeros, so 105000000 reads
    // "1.05亿". Between 10,000 and that limit it cuts to whole 万, as 123456 to "12万". The two-point
    // form keeps two decimals, the no-point form none, and smaller numbers stay as digits.
    const Case cases[] = {
        {M::GetNumText, 150000000, "1.5亿"},       {M::GetNumText, 105000000, "1.05亿"},
        {M::GetNumText, 100000000, "1亿"},         {M::GetNumText, 123456789, "1.23456789亿"},
        {M::GetNumText, 123456, "12万"},           {M::GetNumText, 9999, "9999"},
        {M::GetNumText, 10000, "1万"},             {M::GetNumText, -5, "-5"},
        {M::GetNumTextTwoPoint, 123456789, "1.23亿"}, {M::GetNumTextTwoPoint, 100000000, "1亿"},
        {M::GetNumTextTwoPoint, 99999999, "9999万"}, {M::GetNumTextTwoPoint, 9999, "9999"},
        {M::GetNumTextNoPoint, 150000000, "1亿"},  {M::GetNumTextNoPoint, 123456, "12万"},
        {M::GetNumTextNoPoint, 42, "42"},          {M::GetNumTextLimintWan, 123456, "12.3456万"},
        {M::GetNumTextLimintWan, 9999, "9999"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.num), c.text) << c.num;
    // With a unit passed in, the fraction is dropped: 123456 gives "12w", where the form without a
    // unit gives "12.3456万".
    EXPECT_EQ(M::GetNumTextLimintWan(123456, "w"), "12w");
    EXPECT_EQ(M::GetNumTextLimintWan(99, "w"), "99");
}

TEST_F(GlobalMethodTest, GroupedAmountsAndChineseDigits) {
    EXPECT_EQ(M::GetGoldNumString(1234567, ","), "1,234,567");
    EXPECT_EQ(M::GetGoldNumString(123, ","), "123");
    // The wide comma takes several bytes but counts as one character, so it goes in whole.
    EXPECT_EQ(M::GetGoldNumString(1000, "，"), "1，000");
    EXPECT_EQ(M::SplitString("", ","), "");
    EXPECT_EQ(M::SplitString("1234", "ab"), "1ba234");  // a longer separator comes out reversed
    EXPECT_EQ(M::OneBitNumberToChinese("3"), "三");
    EXPECT_EQ(M::OneBitNumberToChinese("9"), "九");
    // Zero has no Chinese digit here and gives an empty text, just like empty input.
    EXPECT_EQ(M::OneBitNumberToChinese("0"), "");
    EXPECT_EQ(M::OneBitNumberToChinese(""), "");
}

TEST_F(GlobalMethodTest, BoardGeometry) {
    auto& screen = engine::Platform::current().screen;
    screen.setSize(1920, 1080);
    // The width is scaled to a height of 720: 1920 * 720 / 1080 = 1280. The offset is what exceeds
    // the board's 1200, and the distance is a fifth of the width.
    EXPECT_EQ(M::GetScreenWidth(), 1280);
    EXPECT_EQ(M::GetScreenOffset(), 80);
    EXPECT_EQ(M::GetScreenDistance(), 256);
    const auto pos = M::GetPanelPos(100);
    // The four panels lie around the centre at -1.5, -0.5, 0.5 and 1.5 distances, so with 256 the
    // outer ones are at 384. The argument becomes the negative height.
    EXPECT_FLOAT_EQ(pos[0].x, -384);
    EXPECT_FLOAT_EQ(pos[1].x, -128);
    EXPECT_FLOAT_EQ(pos[2].x, 128);
    EXPECT_FLOAT_EQ(pos[3].x, 384);
    EXPECT_FLOAT_EQ(pos[3].y, -100);
    screen.setSize(1024, 768);
    // 1024 * 720 / 768 is 960, below the board's minimum, so 1200 is used and no offset remains.
    EXPECT_EQ(M::GetScreenWidth(), 1200);
    EXPECT_EQ(M::GetScreenOffset(), 0);
    EXPECT_EQ(M::GetScreenDistance(), 240);
    screen.setSize(1280, 720);
}

TEST_F(GlobalMethodTest, BoardGeometryOnTheWindowsChannel) {
    engine::Platform::current().screen.setSize(1920, 1080);
    // With this agent id the camera ratio enters the width: 1920 * 1.5 * 720 / 1080 = 1920, which
    // is 720 above the minimum.
    Bs_AgentConf::getInst()->m_iAgentID = 10006;
    QARV_FishParam::m_fCameraRatio = 1.5f;
    EXPECT_EQ(M::GetScreenWidth(), 1920);
    EXPECT_EQ(M::GetScreenOffset(), 720);
    QARV_FishParam::m_fCameraRatio = 0.7f;  // 1344 * 720 / 1080 = 896: the board's minimum
    EXPECT_EQ(M::GetScreenWidth(), 1200);
    EXPECT_EQ(M::GetScreenOffset(), 0);
    Bs_AgentConf::reset();
    engine::Platform::current().screen.setSize(1280, 720);
}

TEST_F(GlobalMethodTest, RandomSplitCases) {
    // A fixed seed makes the fifty rounds repeatable.
    engine::Random::initState(7);
    for (int round = 0; round < 50; ++round) {
        // The arguments are total, number of parts, lower bound, upper bound and step. Three
        // multiples of 10 between 10 and 60 have to add up to exactly 100.
        const auto parts = M::RandomSplit(100, 3, 10, 60, 10);
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), int64_t(0)), 100);
        for (int64_t p : parts) {
            EXPECT_EQ(p % 10, 0);
            EXPECT_GE(p, 10);
            EXPECT_LE(p, 60);
        }
    }
    EXPECT_TRUE(M::RandomSplit(100, 0, 10, 60, 10).empty());
    // A step of 0 allows no split, so the requested number of parts comes back filled with zeros.
    EXPECT_EQ(M::RandomSplit(100, 2, 10, 60, 0), (std::vector<int64_t>{0, 0}));
    // Bounds that cannot be met: every part takes the lower bound.
    EXPECT_EQ(M::RandomSplit(10, 3, 10, 60, 10), (std::vector<int64_t>{10, 10, 10}));
    EXPECT_EQ(M::RandomSplit(INT64_MAX, 3, 0, INT64_MAX, 1).size(), 3u);  // no overflow
}

TEST_F(GlobalMethodTest, LerpAndExponential) {
    EXPECT_EQ(M::LerpLong(0, 100, 0.5f), 50);
    EXPECT_EQ(M::LerpLong(0, 3, 0.5f), 1);
    // The fraction is cut toward zero: 1.5 becomes 1 and -1.5 becomes -1.
    EXPECT_EQ(M::LerpLong(0, -3, 0.5f), -1);
    // A float has 24 significant bits, so near this size it can hold just multiples of 8, and
    // 123456789 becomes 123456792.
    EXPECT_EQ(M::LerpLong(0, 123456789, 1.0f), 123456792);  // single precision
    // The values are random, so the test checks the sign and not a number.
    for (int i = 0; i < 20; ++i) EXPECT_GE(M::NextExponentialRandom(2.0), 0.0);
}

TEST_F(GlobalMethodTest, LobbyOrTable) {
    // Game id 56 counts as neither lobby nor table. With 57 the room type decides: 0 is the lobby,
    // 3 a table.
    AppInfo::iGameId = 56;
    EXPECT_FALSE(M::inByLobby());
    EXPECT_FALSE(M::inByGame());
    AppInfo::iGameId = 57;
    EXPECT_TRUE(M::inByLobby());
    EXPECT_FALSE(M::inByGame());
    AppInfo::iRoomTypeId = 3;
    EXPECT_FALSE(M::inByLobby());
    EXPECT_TRUE(M::inByGame());
}

TEST_F(GlobalMethodTest, ClosedGunSetting) {
    AppInfo::iUserId = 7;
    EXPECT_FALSE(M::IsCloseGunFunc(3));
    // The key holds the user id and then the gun: user 7, gun 3. Gun 4 has no entry and counts as
    // not closed.
    engine::appPrefs().setInt("closeFunGun_7_3", 1);
    EXPECT_TRUE(M::IsCloseGunFunc(3));
    EXPECT_FALSE(M::IsCloseGunFunc(4));
    // The fixture does not clear preferences, so the key is removed here.
    engine::appPrefs().deleteKey("closeFunGun_7_3");
}

// Stands in for a table's lock manager. Commands are noted in `calls`, and the queries give
// answers that differ from the defaults used without a manager, so a test can tell whether a
// question was passed on.
class FakeLocks : public IQARV_LockList {
public:
    std::vector<std::string> calls;
    void loadLockFishList() override { calls.push_back("load"); }
    void printLockFishList(const std::string& t) override { calls.push_back("print " + t); }
    bool checkCanLock(int32_t t) override { return t == 5; }
    bool checkHaveCanLockedFish() override { return false; }
    void setLockFishID(int32_t id, bool l) override { calls.push_back("id " + std::to_string(id) + (l ? "+" : "-")); }
    void setLockFishByType(int32_t t, bool) override { calls.push_back("type " + std::to_string(t)); }
    void setAllLockFishState(bool) override { calls.push_back("all"); }
    bool refreshCanLockFishPool(const std::vector<int32_t>& ids) override { return ids.size() == 2; }
    void saveLockFishConfig() override { calls.push_back("save"); }
    void clearLockFishConfig() override { calls.push_back("clear"); }
    std::optional<std::string> getLockFishConfig() override { return std::nullopt; }
    std::optional<std::vector<int32_t>> getRestoreLockedFishList() override { return std::vector<int32_t>{4, 9}; }
};

TEST_F(GlobalMethodTest, LockListWithoutAndWithATable) {
    // No hook is set yet, so the commands do nothing and the queries fall back to defaults. Note
    // that checkHaveCanLockedFish() answers true in that case, while the other two yes-or-no
    // queries answer false.
    M::loadLockFishList();
    M::setLockFishID(3, true);
    EXPECT_FALSE(M::checkCanLock(5));
    EXPECT_TRUE(M::checkHaveCanLockedFish());
    EXPECT_FALSE(M::refreshCanLockFishPool({1, 2}));
    EXPECT_EQ(M::getLockFishConfig(), "");
    EXPECT_TRUE(M::getRestoreLockedFishList().empty());

    FakeLocks locks;
    // The hook refers to a local object, so it must not be called after this test; the fixture's
    // reset removes it.
    QARV_GameHooks::lockList = [&] { return &locks; };
    M::loadLockFishList();
    M::printLockFishList("t");
    M::setLockFishID(3, true);
    M::setLockFishByType(8, false);
    M::setAllLockFishState(true);
    M::saveLockFishConfig();
    M::clearLockFishConfig();
    EXPECT_EQ(locks.calls, (std::vector<std::string>{"load", "print t", "id 3+", "type 8", "all", "save", "clear"}));
    EXPECT_TRUE(M::checkCanLock(5));
    EXPECT_FALSE(M::checkHaveCanLockedFish());
    EXPECT_TRUE(M::refreshCanLockFishPool({1, 2}));
    EXPECT_EQ(M::getLockFishConfig(), "");  // the manager answered none
    EXPECT_EQ(M::getRestoreLockedFishList(), (std::vector<int32_t>{4, 9}));
}

TEST_F(GlobalMethodTest, GameStatePausesPerformancesWhenPlayStops) {
    int pauses = 0;
    QARV_GameHooks::pauseTimeLinePlayables = [&] { ++pauses; };
    // State 1 does not trigger the pause hook, state 2 does. Both classes' setters write the same
    // iFishGameState.
    M::SetFishGameState(1);
    EXPECT_EQ(QARV_GlobalData::iFishGameState, 1);
    EXPECT_EQ(pauses, 0);
    QARV_GlobalData::SetFishGameState(2);
    EXPECT_EQ(QARV_GlobalData::iFishGameState, 2);
    EXPECT_EQ(pauses, 1);
}

TEST_F(GlobalMethodTest, NormalFishValueFromLockPanelOrProfiles) {
    auto info = std::make_shared<FishInfoData>();
    info->iFishId = 5;
    info->iFishType = 4;
    info->iFishValue = 77;
    // Fish 5 is of type 4 and takes its value, 77, from the lock panel. Fish 6 is of type 3, so
    // its panel value is ignored: it gives 0 without a hook.
    FishLockPanelConfig::GetInst()->addFishInfo(57, info);
    auto other = std::make_shared<FishInfoData>(*info);
    other->iFishId = 6;
    other->iFishType = 3;
    FishLockPanelConfig::GetInst()->addFishInfo(57, other);
    EXPECT_EQ(M::GetNormalFishValue(5), 77);
    EXPECT_EQ(M::GetNormalFishValue(6), 0);
    QARV_GameHooks::fishGoldValue = [](int32_t t) { return t * 10; };
    // The hook is given the fish id and not the type from the panel: 6 * 10 = 60.
    EXPECT_EQ(M::GetNormalFishValue(6), 60);
}

TEST_F(GlobalMethodTest, LockPanelStartsAfreshFromTheLocalConfiguration) {
    auto doc = engine::parseJson(R"({"by_lock_config":{"value57":[{"fishId":5,"fishType":4,"fishMutiple":"9"}]}})");
    ASSERT_TRUE(doc);
    // The configuration is a shared pointer, so the old document is kept here and put back at the
    // end. The assertion above comes first, so a parse failure leaves the configuration untouched.
    auto saved = Bs_LocalConfig::jsonData;
    Bs_LocalConfig::jsonData = std::make_shared<const engine::Json>(*doc);
    // An entry that is not in the configuration. It has to be gone after the panel is set up,
    // which shows that the old list is cleared and not added to.
    FishLockPanelConfig::GetInst()->addFishInfo(57, std::make_shared<FishInfoData>(8, 4, 1, "stale"));
    M::InitFishLockPanel();
    M::InitFishLockPanel();  // a table entered again reads its list again
    // The configuration gives the multiple as the string "9", and it arrives as the number 9.
    EXPECT_EQ(M::GetNormalFishValue(5), 9);
    EXPECT_EQ(FishLockPanelConfig::GetInst()->GetFishLockInfo(8, 57), nullptr);
    Bs_LocalConfig::jsonData = saved;
    FishLockPanelConfig::GetInst()->clear();
}

TEST_F(GlobalMethodTest, InitByAndResetWithTheHost) {
    M::InitBy("qarv2", 58);
    EXPECT_EQ(QARV_GlobalData::strGamePath, "qarv2");
    EXPECT_EQ(QARV_GlobalData::GAME_ID, 58);
    // Three values are moved off their defaults. The second host lives for one statement beside
    // the fixture's own, and its end brings back the path, the game id and the minimum.
    QARV_GlobalData::values.iMinGoldNum = 9;
    { engine::EngineHost other; }  // a host that ends resets the game's state
    EXPECT_EQ(QARV_GlobalData::strGamePath, "torvekby1");
    EXPECT_EQ(QARV_GlobalData::GAME_ID, 57);
    EXPECT_EQ(QARV_GlobalData::values.iMinGoldNum, 2);
}

TEST_F(GlobalMethodTest, FileContentStaysInTheDataFolder) {
    testsupport::TempDir dir;
    engine::Platform::current().app.setSandbox(dir.path());
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before it is read below.
    std::ofstream(engine::Platform::current().app.dataFolder() / "track.bytes") << "abc";
    auto ok = M::GetFileContentNoResource("track.bytes");
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok.value().size(), 3u);
    EXPECT_FALSE(M::GetFileContentNoResource("../secret"));
    EXPECT_FALSE(M::GetFileContentNoResource("/etc/passwd"));
    // An absolute path is refused even when it names the very file that was just read by its
    // relative name.
    EXPECT_FALSE(M::GetFileContentNoResource((engine::Platform::current().app.dataFolder() / "track.bytes").string()));
}

TEST_F(GlobalMethodTest, FindSceneComponentLogsAMissingNode) {
    EXPECT_EQ(M::FindSceneComponent<engine::Transform>("nowhere/here"), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "FindSceneComponent: scene node 'nowhere/here' not found."), 1);
    // An object without a parent is found by its bare name.
    auto* obj = engine::SceneObject::create("there");
    EXPECT_EQ(M::FindSceneComponent<engine::Transform>("there"), obj->transform());
}

// Adds nothing to its base; it exists to be a different class, which is what makes the registry
// replace the table item.
class OtherTable : public QARV_TableItem {};

TEST_F(GlobalMethodTest, SceneRegistries) {
    QARV_GDUtil::init();
    auto table = QARV_GDUtil::tableItem();
    auto params = QARV_GDUtil::globalParams();
    auto me = QARV_GDUtil::myPlay();
    ASSERT_TRUE(table && params && me);
    EXPECT_NE(dynamic_cast<QARV_PlayerNode*>(me.get()), nullptr);
    // The empty arguments stand for the default classes, and the last one asks to keep objects
    // whose class has not changed.
    QARV_GDUtil::init({}, {}, {}, true);  // same classes: kept
    EXPECT_EQ(QARV_GDUtil::tableItem(), table);
    EXPECT_EQ(QARV_GDUtil::myPlay(), me);
    // Just the table item gets another class, so it is replaced while the global parameters remain
    // the same object.
    QARV_GDUtil::init({}, QARV_GDUtil::classOf<QARV_TableItem, OtherTable>(), {}, true);  // another class: new
    EXPECT_NE(QARV_GDUtil::tableItem(), table);
    EXPECT_NE(dynamic_cast<OtherTable*>(QARV_GDUtil::tableItem().get()), nullptr);
    EXPECT_EQ(QARV_GDUtil::globalParams(), params);
    QARV_GDUtil::init();  // without keeping: all new
    EXPECT_NE(QARV_GDUtil::globalParams(), params);
    auto before = QARV_GDUtil::myPlay();
    QARV_GDUtil::ResetMyPlay();
    EXPECT_NE(QARV_GDUtil::myPlay(), before);
    // Resetting replaces the player object instead of adding a second one, so the list still has
    // one entry.
    EXPECT_EQ(QARV_GDUtil::myPlayAll().size(), 1u);
}

TEST_F(GlobalMethodTest, ScriptsReachGlobalDataAndMethods) {
    testsupport::ScriptHost lua;
    // For scripts the lookup returns the client type itself, 868 for type 252, as they have no
    // reference to pass in. The minimum is set straight on QARV_GlobalData and lands in its
    // `values`.
    ASSERT_TRUE(lua.run(R"(
        QARV_GlobalData.SetFishGameState(1)
        state = QARV_GlobalData.iFishGameState
        QARV_GlobalData.iMinGoldNum = 5
        text = QARV_GlobalMethod.GetNumText(150000000)
        client = QARV_GlobalData.GET_CLIENT_FISH_TYPE(249)
        found = QARV_GlobalData.PartyRoomFishIDDic_TryGetClientType(252)
        width = QARV_GlobalMethod.GetScreenWidth()
        unbound = QARV_GlobalMethod.GetFileContentNoResource == nil
        QARV_GDUtil.init()
        hasTable = QARV_GDUtil.tableItem ~= nil
    )"));
    EXPECT_EQ(lua.global("state").asInt(), 1);
    EXPECT_EQ(QARV_GlobalData::values.iMinGoldNum, 5);
    EXPECT_EQ(lua.global("text").toString(), "1.5亿");
    EXPECT_EQ(lua.global("client").asInt(), 821);
    EXPECT_EQ(lua.global("found").asInt(), 868);
    EXPECT_EQ(lua.global("width").asInt(), 1280);  // the default 1280 x 720 screen
    EXPECT_TRUE(lua.global("unbound").asBool());
    EXPECT_TRUE(lua.global("hasTable").asBool());
    // The script set the game state to 1, and the fixture does not restore it.
    QARV_GlobalData::iFishGameState = 0;
}

// The game's level is the quality manager's, Low until a pick: the
// manager's listeners hear a pick first, then the table's background.
TEST_F(GlobalMethodTest, QualityPickGoesToTheManagerThenTheBackground) {
    QualityManager::Reset();
    EXPECT_EQ(M::GetCurrentQuality(), 0);
    std::vector<std::string> heard;
    struct Listener : IQualityListener {
        std::vector<std::string>* heard;
        QualityLevel CheckQualityLevel() override { return QualityLevel::Low; }
        void OnQualityChange(QualityLevel l) override { heard->push_back("listener " + std::to_string(int(l))); }
    } listener;
    // The listener and the hook below write to the same list, so their order can be compared and
    // not just their number.
    listener.heard = &heard;
    QualityManager::AddListener(&listener, false);
    QARV_GameHooks::qualityChanged = [&heard](int32_t l) { heard.push_back("background " + std::to_string(l)); };
    M::ChangeQualityLevel(1);
    M::ChangeQualityLevel(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"listener 1", "background 1", "listener 2", "background 2"}));
    EXPECT_EQ(M::GetCurrentQuality(), 2);
    // The helper speaks in numbers and the manager in levels: 2 is High, and Low is 0.
    EXPECT_EQ(QualityManager::GetCurrentQuality(), QualityLevel::High);
    QualityManager::Reset();
}

}  // namespace
