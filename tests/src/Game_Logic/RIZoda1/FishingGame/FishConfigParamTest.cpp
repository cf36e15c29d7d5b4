// The second game's fish classes and parameters: the class tables, the room
// flags, the bet lookups, old fish ids, gun-status skills and the anchors.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"

namespace {

// Seeds the static bet table with four rows and clears the statics again, so each test starts from
// the same state.
class RiZoda1FishParam : public ::testing::Test {
protected:
    RiZoda1FishParam() {
        RiZoda1_BetProfiles::Reset();
        // The value 20 stands in rows 1 and 3 on purpose: a lookup by value must answer 1, and an
        // answer of 3 would mean the last match won.
        for (int64_t v : {10, 20, 50, 20}) {
            auto b = std::make_shared<RiZoda1_BetAttribute>();
            b->goldValue = v;
            RiZoda1_BetProfiles::s_listBetInfo.push_back(b);
        }
    }
    // This body runs before the host member is destroyed, so the anchors held in the static
    // parameters are dropped while their scene objects still exist.
    ~RiZoda1FishParam() override {
        RiZoda1_BetProfiles::Reset();
        RiZoda1_FishParam::Reset();
        engine::Platform::reset();
    }
    engine::EngineHost host;
};

// An index off either end of the table, such as -1 or 4 with four rows, reads as a bet of 1, and a
// value that is in no row gives index 0.
TEST_F(RiZoda1FishParam, BetLookupsAtTheirEdges) {
    // index, value
    const std::vector<std::pair<int32_t, int64_t>> values = {{-1, 1}, {0, 10}, {3, 20}, {4, 1}};
    for (const auto& [i, v] : values) EXPECT_EQ(RiZoda1_FishParam::GetBetValue(i), v) << i;
    EXPECT_EQ(RiZoda1_FishParam::GetBetIndex(20), 1);  // the first row with it
    EXPECT_EQ(RiZoda1_FishParam::GetBetIndex(33), 0);
    // The setter takes a bet value but stores the row found for it: 50 is in row 2, so the index
    // becomes 2 and the getter reads 50 back through that row.
    RiZoda1_FishParam::set_g_iMaxBetValue(50);
    EXPECT_EQ(RiZoda1_FishParam::g_iMaxBetIndex, 2);
    EXPECT_EQ(RiZoda1_FishParam::g_iMaxBetValue(), 50);
    // No row holds 999, so the minimum falls back to row 0 instead of keeping a bad index.
    RiZoda1_FishParam::set_g_iMinBetValue(999);
    EXPECT_EQ(RiZoda1_FishParam::g_iMinBetIndex, 0);
    RiZoda1_FishParam::Reset();
    // Reset puts the index at 60, past the four rows here, so reading the value takes the
    // out-of-range path and gives 1.
    EXPECT_EQ(RiZoda1_FishParam::g_iMaxBetIndex, 60);
    EXPECT_EQ(RiZoda1_FishParam::g_iMaxBetValue(), 1);  // beyond the table
}

TEST_F(RiZoda1FishParam, SkillsOfGunStatusesAndOldFishIds) {
    // The position in the array is the gun status. Statuses 10 and -1, just outside the ten listed
    // here, read as 0.
    const int32_t skills[] = {100, 100, 0, 100, 0, 100, 102, 0, 100, 106};
    for (int32_t s = 0; s < 10; ++s) EXPECT_EQ(RiZoda1_FishParam::getSkillIdByGunStatus(s), skills[s]) << s;
    EXPECT_EQ(RiZoda1_FishParam::getSkillIdByGunStatus(10), 0);
    EXPECT_EQ(RiZoda1_FishParam::getSkillIdByGunStatus(-1), 0);
    // new type, old id
    const std::vector<std::pair<int32_t, int32_t>> ids = {{259, 101}, {16, 117}, {296, 121}, {5, 6}, {124, 200}, {0, 200}};
    for (const auto& [t, old] : ids) EXPECT_EQ(RiZoda1_FishParam::GetOldFishId(t), old) << t;
}

// The anchor's z is dropped, so (3, 4, 9) becomes (3, 4, 0), and a seat with no anchor reads as
// the origin.
TEST_F(RiZoda1FishParam, TheGunAnchorsLieOnTheBoardPlaneAndTheScreenRatio) {
    auto* a = engine::SceneObject::create("seat0");
    a->transform()->setPosition({3, 4, 9});
    RiZoda1_FishParam::g_tsGunPos[0] = a->transform();
    const auto pos = RiZoda1_FishParam::g_vGunPos();
    EXPECT_EQ(pos[0], engine::Vector3(3, 4, 0));
    EXPECT_EQ(pos[1], engine::Vector3(0, 0, 0));
    // The size must be set before Reset, because the next read stores it. The expected ratio fits
    // a base of 1200 by 720: 2400 / 1200 = 2 and 1080 / 720 = 1.5.
    engine::Platform::current().screen.setSize(2400, 1080);
    RiZoda1_FishParam::Reset();  // read again
    EXPECT_EQ(RiZoda1_FishParam::screenRatio(), engine::Vector2(2.0f, 1.5f));
    // Changing the screen after the first read has no effect until the next Reset, so the width
    // stays 2400.
    engine::Platform::current().screen.setSize(1200, 720);
    EXPECT_EQ(RiZoda1_FishParam::w_Screen(), 2400);  // kept from the first use
}

TEST(RiZoda1FishConfig, TheClassTablesAndTheFishQuestions) {
    using C = RiZoda1_FishConfig;
    // type, class
    const std::vector<std::pair<int32_t, int32_t>> classes = {{1, 0},   {289, 0}, {101, 1}, {116, 1}, {262, 1},
                                                              {119, 2}, {298, 2}, {124, 3}, {127, 3}, {8, 4},
                                                              {11, 4},  {90, -1}, {1000, -1}};
    // Types 90 and 1000 belong to no class and give -1 when no fallback is passed.
    for (const auto& [t, cls] : classes) EXPECT_EQ(C::Lookup(C::dictNewBonusFish, t), cls) << t;
    EXPECT_EQ(C::Lookup(C::dictBossRelateIds, 9, 0), 1);
    EXPECT_EQ(C::Lookup(C::dictBossRelateIds, 126, 0), 2);
    EXPECT_EQ(C::Lookup(C::dictBossRelateIds, 1, 0), 0);
    EXPECT_EQ(C::dictSpecialFishIds.size(), 5u);
    EXPECT_EQ(C::dictCommonFishIds.size(), 19u);
    EXPECT_EQ(C::dictNewBonusFishIds.size(), 17u);
    EXPECT_TRUE(C::IsStoneBoss(124));
    EXPECT_FALSE(C::IsStoneBoss(128));
    EXPECT_TRUE(C::IsSpecialFish(93));
    EXPECT_FALSE(C::IsSpecialFish(92));
    C config;
    EXPECT_TRUE(config.NoNeedAniManageFish(1001));
    EXPECT_FALSE(config.IsFishGroup(1));
    EXPECT_FALSE(C::IsOutAOE(29));
    EXPECT_EQ(config.GetGunStatusTurnSpeed(3), -1);
    EXPECT_EQ(config.m_iShotMaxNum, 20);
    EXPECT_EQ(config.m_iFireSpeedRageBless2, 150);
}

TEST(RiZoda1FishConfig, TheRoomTypeReadsOneAfterConstructionAndTheRoomFlags) {
    // The room type is static, so it is first set to 0; the 1 read below can then only come from
    // the constructor.
    RiZoda1_FishConfig::iRoomType = 0;
    RiZoda1_FishConfig config;
    EXPECT_EQ(RiZoda1_FishConfig::iRoomType, 1);
    EXPECT_FALSE(RiZoda1_FishConfig::isMatchRoom());
    EXPECT_FALSE(RiZoda1_FishConfig::isFastMatchRoom());
    // room type, match, fast match
    const std::vector<std::tuple<int32_t, bool, bool>> rooms = {{5, true, false}, {19, false, false}, {20, false, true},
                                                                {23, false, true}, {24, false, false}};
    for (const auto& [r, match, fast] : rooms) {
        RiZoda1_FishConfig::iRoomType = r;
        EXPECT_EQ(RiZoda1_FishConfig::isMatchRoom(), match) << r;
        EXPECT_EQ(RiZoda1_FishConfig::isFastMatchRoom(), fast) << r;
    }
    RiZoda1_FishConfig::iRoomType = 0;
}

TEST(RiZoda1FishAnimManage, TheStartUpTaskEndsInItsFirstStepAndEmptiesTheAnimationFolder) {
    engine::EngineHost host;
    for (int32_t t : {4, 2}) {
        auto a = std::make_shared<RiZoda1_FishAttribute>();
        a->m_iFishType = t;
        RiZoda1_FishProfiles::m_dicFishAttri[t] = a;
    }
    RiZoda1_GlobalData::strGamePath = "rizoda1";
    auto* manage = engine::SceneObject::create("fishContain")->add<RiZoda1_FishAnimManage>();
    // No frame is stepped between the start and the checks, so the task has to finish inside
    // startTask itself; a wait added to StartInit would leave the handle running and fail this
    // test.
    auto handle = manage->startTask(manage->StartInit());
    EXPECT_FALSE(manage->isTaskRunning(handle));
    EXPECT_TRUE(manage->_initOk);
    EXPECT_TRUE(manage->_listLoadRes.empty());
    // The profiles and the game path are static and would otherwise carry over into later tests.
    RiZoda1_FishProfiles::m_dicFishAttri.clear();
    RiZoda1_GlobalData::strGamePath.clear();
}

}  // namespace
