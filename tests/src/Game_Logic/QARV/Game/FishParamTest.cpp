/*
 * Checks the static parameter store QARV_FishParam, both from C++ and from Lua through the
 * registered bindings: bet lookups, skill ids, fish maximum values, score shares, gun positions
 * and the maps built from configuration lists. Tests write to the static members directly or
 * through the Add and Set calls, then read back through the lookups, with attention to what comes
 * back for an unknown id or an index out of range. The fixture supplies an engine host and a log
 * capture, as several lookups report a miss by logging it.
 */
#include "Game_Logic/QARV/Game/QARV_FishParam.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using P = QARV_FishParam;

class FishParamTest : public ::testing::Test {
protected:
    // The body runs after host and log are constructed, so the bindings are registered while an
    // engine host exists.
    FishParamTest() {
        registerQARVBindings();
        LogManager::getInst()->resetRates();
    }
    // A 60-entry list with 100 at 10 and 20.
    static void bets() {
        // Entry i becomes 10 * i + 5, so index 3 holds 35. It writes by index and therefore needs
        // the list to have its sixty entries already. The two equal values of 100 let a test tell
        // the first match from a later one.
        for (size_t i = 0; i < 60; ++i) P::m_lBetValue[i] = int64_t(i) * 10 + 5;
        P::m_lBetValue[10] = 100;
        P::m_lBetValue[20] = 100;
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
};

TEST_F(FishParamTest, Defaults) {
    EXPECT_EQ(P::m_lBetValue.size(), 60u);
    EXPECT_EQ(P::g_iMaxBetIndex, 60);
    EXPECT_EQ(P::values.m_iSplitBetMultiplier, 4);
    EXPECT_FLOAT_EQ(P::values.gun_static_pos[2].x, 304.5f);
    EXPECT_FLOAT_EQ(P::values.gun_static_pos[2].y, 320.0f);
    ASSERT_NE(P::m_globalParam, nullptr);
    EXPECT_FLOAT_EQ(P::m_globalParam->m_fMoveSpeed, 30.0f);
    EXPECT_EQ(P::w_Screen, 1280);
    EXPECT_FLOAT_EQ(P::screenRatio().x, 1280.0f / 1200.0f);
    EXPECT_FLOAT_EQ(P::screenRatio().y, 1.0f);
}

TEST_F(FishParamTest, BetLookups) {
    bets();
    // An index outside the list gives a bet of 1, not 0, while a value that is not in the list
    // gives index 0.
    EXPECT_EQ(P::GetBetValue(-1), 1);
    EXPECT_EQ(P::GetBetValue(60), 1);
    EXPECT_EQ(P::GetBetValue(3), 35);
    EXPECT_EQ(P::GetBetIndex(100), 10);
    EXPECT_EQ(P::GetBetIndex(7), 0);
    // The maximum is kept as an index, not as a value: setting 35 stores index 3, and the getter
    // looks 35 up again. The unlisted 7 therefore falls to index 0.
    P::set_g_iMaxBetValue(7);
    EXPECT_EQ(P::g_iMaxBetIndex, 0);
    P::set_g_iMaxBetValue(35);
    EXPECT_EQ(P::g_iMaxBetIndex, 3);
    EXPECT_EQ(P::g_iMaxBetValue(), 35);
    P::g_iMinBetIndex = 61;
    EXPECT_EQ(P::g_iMinBetValue(), 1);
    P::m_lBetValue = engine::Array<int64_t>{5, 6};  // the game configuration's list replaces it
    // The upper bound follows the current length of the list, so index 2 is already outside this
    // two-entry one.
    EXPECT_EQ(P::GetBetValue(2), 1);
}

TEST_F(FishParamTest, SkillByGunStatus) {
    // Indexed by gun status, 0 to 10. A status below that range gives 0, the same answer as for
    // statuses without a skill.
    const int32_t expected[] = {100, 100, 0, 100, 0, 100, 102, 0, 100, 106, 0};
    for (int32_t s = 0; s <= 10; ++s) EXPECT_EQ(P::getSkillIdByGunStatus(s), expected[s]) << s;
    EXPECT_EQ(P::getSkillIdByGunStatus(-1), 0);
}

TEST_F(FishParamTest, FishMaxValues) {
    // There are two separate tables. AddFishMaxValue refuses a second value for an id and fills
    // the plain table, whereas GetFishMaxValue reads the one filled by AddFishMaxValueNew. Hence
    // 100 is stored for fish 5 and the lookup still answers 0.
    EXPECT_TRUE(P::AddFishMaxValue(5, 100));
    EXPECT_FALSE(P::AddFishMaxValue(5, 200));
    EXPECT_EQ(P::values.m_dictFishMaxValue.at(5), 100);
    EXPECT_EQ(P::GetFishMaxValue(5), 0);  // answered from the information table
    P::AddFishMaxValueNew(5, 3, 700, "first");
    // For a repeated fish id the first entry stays, so both the value 700 and its name survive
    // this call.
    P::AddFishMaxValueNew(5, 4, 800, "second");
    EXPECT_EQ(P::GetFishMaxValue(5), 700);
    EXPECT_EQ(P::GetFishMaxValueNew(5).strFishName, "first");
    P::ResetFishMaxValueListNew();
    EXPECT_EQ(P::GetFishMaxValue(5), 0);
    const FishInfoData none = P::GetFishMaxValueNew(9);
    EXPECT_EQ(none.iFishId, 0);
    EXPECT_TRUE(none.strFishName.empty());
    EXPECT_TRUE(P::values.m_dictFishMaxValueNew.empty());  // the empty answer is not stored
}

TEST_F(FishParamTest, PerformScoreShares) {
    // Without a stored row the 100 points are split evenly in whole numbers over at most ten
    // slots: 100 / 3 = 33 in three slots, and for twelve 100 / 12 = 8 in all ten. A count of zero
    // or less gives ten zeros, so nothing is divided by it.
    auto shares = P::GetFishPerformScoreList(3, 7);
    EXPECT_EQ(shares.vec(), (std::vector<int32_t>{33, 33, 33, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(log.count(engine::log::Level::Error, "GetFishPerformScoreList Not Found : iCountType:3 iIndex:7"), 1);
    EXPECT_EQ(P::GetFishPerformScoreList(0, 1).vec(), std::vector<int32_t>(10, 0));
    EXPECT_EQ(P::GetFishPerformScoreList(-2, 1).vec(), std::vector<int32_t>(10, 0));
    EXPECT_EQ(P::GetFishPerformScoreList(12, 1).vec(), std::vector<int32_t>(10, 8));

    engine::Array<int32_t> first{50, 50};
    P::AddFishPerformScore(2, 1, first);
    // Both rows are kept, as the size of 2 below shows, but a lookup returns the first one that
    // matches.
    P::AddFishPerformScore(2, 1, engine::Array<int32_t>{10, 90});
    EXPECT_TRUE(P::GetFishPerformScoreList(2, 1).sameArray(first));
    first[0] = 60;  // the caller's array itself is kept
    EXPECT_EQ(P::GetFishPerformScoreList(2, 1)[0], 60);
    EXPECT_EQ(P::values.m_dictFishPerformScore.at(2).size(), 2u);
    P::ResetFishPerformScoreList();
    // With the rows gone the even split is back: 100 / 2 = 50.
    EXPECT_EQ(P::GetFishPerformScoreList(2, 1)[0], 50);

    FishPerformScoreData d(4, 2);
    d.SetData(9, 7);
    // Writes outside slots 0 to 9 are dropped and reads there give 0, so the array stays at ten.
    d.SetData(10, 8);
    d.SetData(-1, 8);
    EXPECT_EQ(d.GetData(9), 7);
    EXPECT_EQ(d.GetData(10), 0);
    EXPECT_EQ(d.data.size(), 10u);
}

TEST_F(FishParamTest, GunPositionsFromAnchorsOrFallback) {
    auto* anchor = engine::SceneObject::create("gun1");
    anchor->transform()->setPosition(engine::Vector3(12, -34, 56));
    // Anchored seats take x and y from the transform and set z to 0. Seat 0 has no anchor and uses
    // its fixed position.
    P::g_tsGunPos[1] = anchor->transform();
    const auto pos = P::g_vGunPos();
    EXPECT_FLOAT_EQ(pos[0].x, -304.5f);
    EXPECT_FLOAT_EQ(pos[1].x, 12);
    EXPECT_FLOAT_EQ(pos[1].y, -34);
    EXPECT_FLOAT_EQ(pos[1].z, 0);
    engine::destroyNow(anchor);
    EXPECT_FLOAT_EQ(P::g_vGunPos()[1].x, 304.5f);  // a destroyed anchor falls back
}

TEST_F(FishParamTest, ConfigMapsKeepTheFirstOfAnId) {
    QARV_FishConfigs configs;
    QARV_FishConfig a;
    a.id = 7;
    a.name = "a";
    a.swimLayer = -2;
    // Copied from a, so it carries the same id 7 and must lose to a when the map is built.
    QARV_FishConfig b = a;
    b.name = "b";
    QARV_FishConfig c;
    c.id = 8;
    configs.fishConfigList = {a, b, c};
    const auto dic = configs.GetFishDic();
    EXPECT_EQ(dic.size(), 2u);
    EXPECT_EQ(dic.at(7).Name(), "a");
    EXPECT_EQ(dic.at(7).SwimLayer(), -2);
    EXPECT_EQ(log.count(engine::log::Level::Error, "有重复ID的鱼，ID为7"), 1);
    QARV_PerformFishScoreDatas scores;
    PerformFishScoreConfig row;
    row.ID = 3;
    scores.performFishScoreList = {row, row};
    EXPECT_EQ(scores.GetFishDic().size(), 1u);
    EXPECT_EQ(log.count(engine::log::Level::Error, "有重复ID的条目，ID为3"), 1);
}

TEST_F(FishParamTest, Scripts) {
    bets();
    auto* anchor = engine::SceneObject::create("gun0");
    anchor->transform()->setPosition(engine::Vector3(7, 8, 9));
    testsupport::ScriptHost lua;
    lua.set("anchor", engine::Value(anchor));
    ASSERT_TRUE(lua.run(R"(
        v = QARV_FishParam.GetBetValue(3)
        QARV_FishParam.g_iMaxBetValue = 45
        idx = QARV_FishParam.g_iMaxBetIndex
        QARV_FishParam.AddFishPerformScore(3, 1, {20, 30, 50})
        s = QARV_FishParam.GetFishPerformScoreList(3, 1)
        second = s[1]
        QARV_FishParam.AddFishMaxValue(1, 2)
        dup = pcall(QARV_FishParam.AddFishMaxValue, 1, 3)
        QARV_FishParam.AddFishMaxValueNew(4, 5, 6, "n")
        name = QARV_FishParam.GetFishMaxValueNew(4).strFishName
        moves = QARV_FishParam.m_globalParam.m_fMoveSpeed
        QARV_FishParam.g_tsGunPos = {anchor.transform}
        x = QARV_FishParam.g_vGunPos[1].x
    )"));
    EXPECT_FLOAT_EQ(static_cast<float>(lua.global("x").asDouble()), 7.0f);
    // A script table assigned to g_tsGunPos fills the slots from its first element, so the
    // transform lands in slot 0. Reading g_vGunPos in the script counts from 1, which is why index
    // 1 gives this anchor's x of 7.
    EXPECT_EQ(P::g_tsGunPos[0].get(), anchor->transform());
    EXPECT_EQ(lua.global("v").asInt(), 35);
    EXPECT_EQ(lua.global("idx").asInt(), 4);
    EXPECT_EQ(lua.global("second").asInt(), 30);  // arrays are 0-based
    // pcall's first result is false when the called function raised an error, so a duplicate id,
    // which C++ sees as a false return, reaches the script as an error.
    EXPECT_FALSE(lua.global("dup").asBool());
    EXPECT_EQ(lua.global("name").toString(), "n");
    EXPECT_EQ(lua.global("moves").asInt(), 30);
}

// The tables by id reach scripts as maps: read, walked in id order and written in place.
TEST_F(FishParamTest, ScriptsReadWalkAndWriteTheTablesById) {
    // P::values is static, so the whole struct is copied here and put back at the end to keep the
    // script's writes out of other tests.
    const auto saved = P::values;
    P::values.m_dictSkillCD = {{103, 30}, {101, 10}};
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        local cd = QARV_FishParam.m_dictSkillCD
        first = cd[101]
        local ids = {}
        for id, s in pairs(cd) do ids[#ids + 1] = id .. "=" .. s end
        walked = table.concat(ids, ",")
        cd[102] = 20
        cd[101] = nil
        QARV_FishParam.AddFishMaxValueNew(8, 5, 6, "eight")
        newName = QARV_FishParam.m_dictFishMaxValueNew[8].strFishName
        QARV_FishParam.AddFishPerformScore(9, 1, {20, 30, 50})
        shares = #QARV_FishParam.m_dictFishPerformScore[9]
        QARV_FishParam.m_dictFishMaxValue[7] = 70
    )"));
    EXPECT_EQ(lua.global("first").asInt(), 10);
    EXPECT_EQ(lua.global("walked").toString(), "101=10,103=30");
    // Assigning nil erased 101 and the new key 102 was inserted, both directly in the C++ map.
    EXPECT_EQ(P::values.m_dictSkillCD, (std::map<int32_t, int32_t>{{102, 20}, {103, 30}}));
    EXPECT_EQ(lua.global("newName").toString(), "eight");
    EXPECT_EQ(lua.global("shares").asInt(), 1);
    EXPECT_EQ(P::values.m_dictFishMaxValue.at(7), 70);
    P::values = saved;
}

}  // namespace
