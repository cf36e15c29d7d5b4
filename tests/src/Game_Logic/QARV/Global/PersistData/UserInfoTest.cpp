/*
 * Exercises the static user record: prop counts, coin changes, experience and level, and props
 * read from JSON, first from C++ and then from a script. Coin changes and level values reach the
 * rest of the game through QARV_GameHooks, which the tests replace with small functions of their
 * own. The fixture records the screen calls, so a test can tell a silent change from one that is
 * shown.
 */
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using U = QARV_UserInfo;

// The hooks, the version number and the editor flag are global, so the destructor puts them back.
// The screen hook captures this fixture and must be reset before the next test builds its own.
class QARVUserInfoTest : public ::testing::Test {
protected:
    QARVUserInfoTest() {
        registerQARVBindings();
        LogManager::getInst()->resetRates();
        QARV_GameHooks::callGameUI = [this](const std::string& fn, QARV_PlayerNode* node) {
            screen.push_back(fn + (node ? ":" + std::to_string(node->iUserID) : ":none"));
        };
    }
    ~QARVUserInfoTest() override {
        QARV_GameHooks::Reset();
        Bs_GlobalData::current()->g_iAppVerNum = 0;
        engine::Platform::current().app.isEditor = false;
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
    std::vector<std::string> screen;
};

TEST_F(QARVUserInfoTest, PropCounts) {
    // Taking from a prop that is not held creates no entry, and the count reads 0.
    U::AddProp(7, -1);
    EXPECT_TRUE(U::s_mapProps.empty());
    EXPECT_EQ(U::GetPropInfo(7), nullptr);
    EXPECT_EQ(U::GetPropNum(7), 0);
    U::AddProp(7, 3);
    // A negative amount raises the used count and leaves the total alone: 3 held with 1 used gives
    // 2 available.
    U::AddProp(7, -1);
    ASSERT_NE(U::GetPropInfo(7), nullptr);
    EXPECT_EQ(U::GetPropNum(7), 2);
    EXPECT_EQ(U::GetPropInfo(7)->iPropNum, 3);
    EXPECT_EQ(U::GetPropInfo(7)->iPropUsed, 1);
    U::AddProp(7, 0);
    EXPECT_EQ(U::GetPropNum(7), 2);
}

TEST_F(QARVUserInfoTest, ServerRecordReplacesCountsKeepsTime) {
    U::PropInfoMDef held;
    held.iPropID = 9;
    held.iPropNum = 9;
    held.iPropUsed = 9;
    held.iLastTime = 111;
    U::AddProp(held);
    U::PropInfoMDef update;
    update.iPropID = 9;
    update.iPropNum = 5;
    update.iPropUsed = 2;
    update.iLastTime = 222;
    // For a prop already held, the record's total and used counts replace the old ones, giving 5 -
    // 2 = 3. The time of the first record, 111, stays.
    U::AddProp(update);
    EXPECT_EQ(U::GetPropNum(9), 3);
    EXPECT_EQ(U::GetPropInfo(9)->iLastTime, 111);
}

TEST_F(QARVUserInfoTest, CoinsReachTheNodeAndTheScreen) {
    QARV_PlayerNode node;
    node.iUserID = 42;
    node.iMy = 1000;
    // The third argument decides whether the screen is told. The balance changes to 500 here
    // without a call.
    U::AddCoin(&node, -500, false, QARV_AddCoinType::Minus);
    EXPECT_EQ(node.iMy, 500);
    EXPECT_TRUE(screen.empty());
    U::AddCoin(&node, 250, true, QARV_AddCoinType::Add);
    EXPECT_EQ(node.iMy, 750);
    // Without a node there is no balance to change, but the screen is still called, with no
    // player.
    U::AddCoin(nullptr, 99, true, QARV_AddCoinType::None);
    EXPECT_EQ(screen, (std::vector<std::string>{"UtMy:42", "UtMy:none"}));
    EXPECT_EQ(U::iAllGet, 0);  // the batch log runs in the editor only
}

TEST_F(QARVUserInfoTest, EditorBatchLog) {
    engine::Platform::current().app.isEditor = true;
    QARV_PlayerNode node;
    node.iUserID = 3;
    // Fifteen additions of 10 and fifteen of -1 make 135. The thirtieth call writes the batch; its
    // "coin136" is the balance before that last -1. Writing it clears the counter and the text,
    // while iAllGet keeps its sum.
    for (int i = 0; i < 30; ++i) U::AddCoin(&node, i % 2 == 0 ? 10 : -1, false, QARV_AddCoinType::None);
    EXPECT_EQ(node.iMy, 135);
    EXPECT_EQ(log.count(engine::log::Level::Warning, "=AddCoin=u3,coin136,batch135,all135,detail[10,-1,10,-1"), 1);
    EXPECT_EQ(U::iAddCoinLogCount, 0);
    EXPECT_TRUE(U::sbAddCoinLog.empty());
    EXPECT_EQ(U::iAllGet, 135);
}

TEST_F(QARVUserInfoTest, ExperienceFollowsTheLevelTableOnOldVersions) {
    QARV_GameHooks::userLevel = [](int64_t exp) { return static_cast<int32_t>(exp / 100); };
    QARV_GameHooks::levelPercent = [](int64_t exp) { return static_cast<int32_t>(exp % 100); };
    // At version 101 the level is worked out from the experience: 1234 gives level 12 and 34
    // percent. At 102 the setter stores the experience and leaves both level values as they were.
    Bs_GlobalData::current()->g_iAppVerNum = 101;
    U::set_iExp(1234);
    EXPECT_EQ(U::iExp(), 1234);
    EXPECT_EQ(U::iNowLv, 12);
    EXPECT_EQ(U::iNowLvPercent, 34);
    Bs_GlobalData::current()->g_iAppVerNum = 102;
    U::set_iExp(5678);
    EXPECT_EQ(U::iExp(), 5678);
    EXPECT_EQ(U::iNowLv, 12);
    EXPECT_EQ(U::iNowLvPercent, 34);
    QARV_GameHooks::levelPercent1 = [](int32_t lv, int64_t exp) { return static_cast<int32_t>(lv + exp); };
    // Here the level is given from outside, and the percentage comes from the hook that takes
    // level and experience: 4 + 50 = 54.
    U::SetNowLevelAndExp(4, 50);
    EXPECT_EQ(U::iNowLv, 4);
    EXPECT_EQ(U::iNowExp, 50);
    EXPECT_EQ(U::iNowLvPercent, 54);
}

TEST_F(QARVUserInfoTest, PropsFromJson) {
    for (const char* empty : {"", "{}"}) {
        // Empty text and an empty object both count as success with nothing to add. Each leaves
        // one information line in the log.
        ASSERT_TRUE(U::AddPropFromJson(empty));
        EXPECT_TRUE(U::s_mapProps.empty());
    }
    EXPECT_EQ(log.count(engine::log::Level::Info, "no prop found!!!"), 2);
    // Members may be numbers or numeric strings; both forms give the same kind of entry.
    ASSERT_TRUE(U::AddPropFromJson(R"({"a": {"id": 10301, "num": 5, "time": 17, "used": 1},
                                        "b": {"id": "10302", "num": "2", "time": "0", "used": "0"}})"));
    EXPECT_EQ(U::GetPropNum(10301), 4);
    EXPECT_EQ(U::GetPropInfo(10301)->iLastTime, 17);
    EXPECT_EQ(U::GetPropNum(10302), 2);
    // In order: no JSON at all, an array instead of an object, a member without "used", a number
    // too large for 32 bits, and a fraction in a string.
    const char* bad[] = {
        "not json",
        R"([1, 2])",
        R"({"c": {"id": 1, "num": 1, "time": 1, "used": 0}, "d": {"id": 2, "num": 1, "time": 1}})",
        R"({"e": {"id": 3, "num": 4294967296, "time": 1, "used": 1}})",
        R"({"f": {"id": 4, "num": "1.5", "time": 1, "used": 1}})",
    };
    for (const char* text : bad) EXPECT_FALSE(U::AddPropFromJson(text)) << text;
    EXPECT_EQ(U::GetPropNum(1), 1);  // stored before the member that failed
    EXPECT_EQ(U::GetPropInfo(2), nullptr);
    EXPECT_EQ(U::GetPropInfo(3), nullptr);
}

TEST_F(QARVUserInfoTest, Scripts) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        local node = QARV_PlayerNode()
        node.iMy = 10
        QARV_UserInfo.AddProp(5, 4)
        n = QARV_UserInfo.GetPropNum(5)
        QARV_UserInfo.iMaxBetValue = 900
        QARV_UserInfo.AddCoin(node, 15, true, QARV_AddCoinType.Add)
        coins = node.iMy
        ok = pcall(QARV_UserInfo.AddPropFromJson, "nope")
        used = QARV_UserInfo.GetPropInfo(5).iPropUsed
        missing = QARV_UserInfo.GetPropInfo(6) == nil
        QARV_UserInfo.iExp = 77
        exp = QARV_UserInfo.iExp
    )"));
    EXPECT_EQ(lua.global("used").asInt(), 0);
    EXPECT_TRUE(lua.global("missing").asBool());
    EXPECT_EQ(lua.global("exp").asInt(), 77);
    EXPECT_EQ(lua.global("n").asInt(), 4);
    EXPECT_EQ(U::iMaxBetValue, 900);
    EXPECT_EQ(lua.global("coins").asInt(), 25);
    // A failed result in C++ becomes a script error, which pcall catches and reports as false.
    EXPECT_FALSE(lua.global("ok").asBool());
    // Of the calls in the script, just the coin change with its flag set reaches the screen.
    EXPECT_EQ(screen.size(), 1u);
}

}  // namespace
