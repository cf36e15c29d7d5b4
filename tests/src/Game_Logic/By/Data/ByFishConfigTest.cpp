// The first fishing game's fish classification, room flags, board and bet lookups.
#include <gtest/gtest.h>

#include "ByDataFixture.h"
#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

namespace {

using bytest::ByDataTest;

// Replaces the static bet table with one row per value, in the order given. Only goldValue is
// filled in, which is all the lookups tested here need.
void bets(std::initializer_list<int64_t> gold) {
    By_BetProfiles::s_listBetInfo = {};
    for (int64_t g : gold) {
        auto row = std::make_shared<By_BetAttribute>();
        row->goldValue = g;
        By_BetProfiles::s_listBetInfo.push_back(row);
    }
}

// The table mixes members of each class with numbers just outside it: 71 is golden and 72 is not,
// 81 and 88 are red-point fish while 80 and 89 are not. Classes may overlap, as with 55, which is
// gun base, out-AOE and special at once.
TEST_F(ByDataTest, FishTypesAreClassifiedByTheirNumbers) {
    const By_FishConfig& c = By_FishParam::fishConfig;
    struct Case {
        int32_t type;
        bool shoal, golden, boss, giant, gunBase, outAoe, redPt, special, noAni;
    } cases[] = {
        {8, true, false, false, false, false, false, false, false, false},
        {10, true, false, false, false, false, false, false, false, false},
        {5, false, false, false, true, false, false, false, false, false},
        {16, false, false, true, true, false, false, false, false, false},
        {27, false, false, false, false, false, true, false, true, false},
        {29, false, false, false, false, false, true, false, false, false},
        {55, false, false, false, false, true, true, false, true, false},
        {57, false, false, false, false, true, true, false, false, false},
        {69, false, true, false, false, false, false, false, false, false},
        {71, false, true, false, false, false, false, false, false, false},
        {72, false, false, false, false, false, false, false, false, false},
        {80, false, false, false, false, false, false, false, false, false},
        {81, false, false, false, false, false, false, true, false, false},
        {88, false, false, false, false, false, false, true, false, false},
        {89, false, false, false, false, false, false, false, false, false},
        {90, false, false, false, false, false, false, false, true, false},
        {93, false, false, false, false, false, false, false, true, false},
        {94, false, false, false, false, false, false, false, false, false},
        {1000, false, false, false, false, false, false, false, false, true},
        {1001, false, false, false, false, false, false, false, false, true},
        {1002, false, false, false, false, false, false, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        EXPECT_EQ(c.IsFishShoal(k.type), k.shoal);
        EXPECT_EQ(By_FishConfig::IsGoldenFish(k.type), k.golden);
        EXPECT_EQ(c.IsFishBoss(k.type), k.boss);
        EXPECT_EQ(By_FishConfig::IsGaintFish(k.type), k.giant);
        // Compared with the giant flag on purpose: for the types listed, both functions give the
        // same answer.
        EXPECT_EQ(By_FishConfig::IsAttackFish(k.type), k.giant);
        EXPECT_EQ(By_FishConfig::IsGunBaseFish(k.type), k.gunBase);
        EXPECT_EQ(By_FishConfig::IsOutAOE(k.type), k.outAoe);
        EXPECT_EQ(By_FishConfig::IsRedPtFish(k.type), k.redPt);
        EXPECT_EQ(By_FishConfig::IsSpecialFish(k.type), k.special);
        EXPECT_EQ(c.NoNeedAniManageFish(k.type), k.noAni);
        // These hold for all the types listed, so they have no column in the table.
        EXPECT_FALSE(c.IsFishGroup(k.type));
        EXPECT_FALSE(By_FishConfig::IsRelatedFish(k.type));
        // None of these types has its attack music mapped to another type; the number comes back
        // unchanged.
        EXPECT_EQ(c.ProcessFishAttackMusic(k.type), k.type);
    }
    EXPECT_EQ(c.GetGunStatusTurnSpeed(By_GunStatus::GUNBASE_SPEED_STATUS), -1);
    EXPECT_EQ(c.m_dicSmalllFish.size(), 2u);
    EXPECT_EQ(c.m_iShotMaxNum, 20);
    EXPECT_EQ(c.m_iFireSpeed, 330);
}

TEST_F(ByDataTest, RoomTypesGiveTheMatchFlags) {
    // The value before any room is set. The fixture resets the game's data around each test, so
    // rooms set below do not carry over.
    EXPECT_EQ(By_FishConfig::iRoomType(), 1);
    struct Case {
        int32_t room;
        bool match, fast;
    } cases[] = {{5, true, false}, {19, false, false}, {20, false, true}, {23, false, true}, {24, false, false}};
    // Both flags follow the room type at once. 20 and 23 are fast match rooms while their
    // neighbours 19 and 24 are not, and a fast match room does not count as a match room.
    for (const Case& c : cases) {
        By_FishConfig::setIRoomType(c.room);
        EXPECT_EQ(By_FishConfig::isMatchRoom(), c.match) << c.room;
        EXPECT_EQ(By_FishConfig::isFastMatchRoom(), c.fast) << c.room;
    }
}

TEST_F(ByDataTest, BetLookupsGiveNeutralValuesOutsideTheTable) {
    bets({10, 20, 20, 50});
    struct Case {
        int32_t index;
        int64_t value;
    } values[] = {{-1, 1}, {0, 10}, {1, 20}, {3, 50}, {4, 1}};
    // An index below 0 or past the last row gives 1, not 0 and not an error.
    for (const Case& c : values) EXPECT_EQ(By_FishParam::GetBetValue(c.index), c.value) << c.index;
    EXPECT_EQ(By_FishParam::GetBetIndex(20), 1);  // the lower of two equal rows
    EXPECT_EQ(By_FishParam::GetBetIndex(50), 3);
    // A value that is not in the table gives index 0, the same answer as for the first row, so
    // callers cannot tell the two apart.
    EXPECT_EQ(By_FishParam::GetBetIndex(999), 0);

    By_FishParam::setG_iMaxBetValue(50);
    EXPECT_EQ(By_FishParam::g_iMaxBetIndex, 3);
    By_FishParam::setG_iMaxBetValue(999);
    EXPECT_EQ(By_FishParam::g_iMaxBetIndex, 0);
    // The maximum is kept as an index, not as the amount passed in: 999 is not found, the index
    // becomes 0, and reading the value back gives row 0's 10.
    EXPECT_EQ(By_FishParam::g_iMaxBetValue(), 10);
    By_FishParam::g_iMinBetIndex = 7;
    // Index 7 is past the four rows, so the getter falls back to 1 as GetBetValue does.
    EXPECT_EQ(By_FishParam::g_iMinBetValue(), 1);

    // With no rows, each lookup gives its fallback: index 0 and value 1.
    bets({});
    EXPECT_EQ(By_FishParam::GetBetIndex(10), 0);
    EXPECT_EQ(By_FishParam::GetBetValue(0), 1);
}

TEST_F(ByDataTest, GunStatusesGiveTheirSkills) {
    // The position in the array is the gun status. Statuses 2, 4 and 7 give 0, the same result as
    // the out-of-range -1 below.
    const int32_t expected[] = {100, 100, 0, 100, 0, 100, 102, 0, 100, 106};
    for (int32_t s = 0; s < 10; ++s) EXPECT_EQ(By_FishParam::getSkillIdByGunStatus(s), expected[s]) << s;
    EXPECT_EQ(By_FishParam::getSkillIdByGunStatus(By_GunStatus::GUNBASE_VIOLENT_TWO_STATUS), 0);
    EXPECT_EQ(By_FishParam::getSkillIdByGunStatus(-1), 0);
}

TEST_F(ByDataTest, ScreenIsReadOnceAndAnchorsLieOnTheBoardPlane) {
    auto& screen = engine::Platform::current().screen;
    screen.setSize(2400, 1080);
    By_FishParam::g_iMaxBetIndex = 7;  // written before the first read: kept
    // This first read takes the screen size. It must leave fields that were set earlier alone,
    // which the index 7 checks.
    const engine::Vector2 r = By_FishParam::screenRatio();
    EXPECT_EQ(By_FishParam::g_iMaxBetIndex, 7);
    // 2400 / 1200 = 2 and 1080 / 720 = 1.5, so the ratio is taken against a 1200 by 720 board.
    EXPECT_FLOAT_EQ(r.x, 2.0f);
    EXPECT_FLOAT_EQ(r.y, 1.5f);
    // This size would give a ratio of 1, so the 2.0 below shows that the first reading is kept.
    screen.setSize(1200, 720);  // turned later: the first size stays
    EXPECT_EQ(By_FishParam::w_Screen, 2400);
    EXPECT_FLOAT_EQ(By_FishParam::screenRatio().x, 2.0f);

    auto* seat = engine::SceneObject::create("seat2");
    seat->transform()->setPosition({3.0f, -4.0f, 9.0f});
    By_FishParam::g_tsGunPos[2] = seat->transform();
    auto pos = By_FishParam::g_vGunPos();
    EXPECT_EQ(pos[2].x, 3.0f);
    EXPECT_EQ(pos[2].y, -4.0f);
    // x and y are taken from the seat's transform, but its z of 9 is flattened to 0. Seat 0 has no
    // transform set and gives zero instead of failing.
    EXPECT_EQ(pos[2].z, 0.0f);
    EXPECT_EQ(pos[0].x, 0.0f);
    engine::destroy(seat);
}

}  // namespace
