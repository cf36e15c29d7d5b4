/*
 * Pins down the rules in QARV_GameGlobalParam that sort fish by their type number, along with its
 * shot counter, time check, address fields and layer helper. Most cases are tables of type numbers
 * and expected answers, chosen at range edges and at the exceptions inside a range. Some
 * predicates also consult a replaceable hook in QARV_GameHooks, which the fixture resets after a
 * test, and a last test reaches the same functions from Lua.
 */
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/ScriptHost.h"

namespace {

using G = QARV_GameGlobalParam;
using K = G::FishKind;

class GameGlobalParamTest : public ::testing::Test {
protected:
    GameGlobalParamTest() { registerQARVBindings(); }
    // The hooks are static and would otherwise keep a test's lambda into the next test. The
    // destructor body runs before host is destroyed.
    ~GameGlobalParamTest() override { QARV_GameHooks::Reset(); }
    engine::EngineHost host;
};

TEST_F(GameGlobalParamTest, FishKindByRange) {
    // Edges differ between ranges: 400, 700 and 1000 already belong to the kind that follows,
    // while 200 and 300 are unknown. Among the 600s, 691 is FOREST, but 692 and 694 count as
    // common special fish and 664 and 693 as MIJING, so a plain division by hundred would not do.
    const std::vector<std::pair<int32_t, K>> cases = {
        {-5, K::UNKONWN},         {0, K::UNKONWN},          {1, K::COMMON_NORMAL},    {27, K::COMMON_SPECIAL},
        {79, K::COMMON_SPECIAL},  {84, K::COMMON_BOSS},     {88, K::COMMON_BOSS},     {89, K::COMMON_NORMAL},
        {90, K::COMMON_NORMAL},   {91, K::COMMON_SPECIAL},  {199, K::COMMON_SPECIAL}, {200, K::UNKONWN},
        {201, K::DAN_DAN},        {300, K::UNKONWN},        {400, K::PLANE},          {599, K::HEAVEN_PALACE},
        {691, K::FOREST},         {692, K::COMMON_SPECIAL}, {694, K::COMMON_SPECIAL}, {664, K::MIJING},
        {693, K::MIJING},         {700, K::RUIN_PALACE},    {899, K::PARTY},          {950, K::UNKONWN},
        {1000, K::RONGYAN},       {1150, K::UNKONWN},       {1299, K::MACHINE},       {1500, K::UNKONWN},
        {1501, K::WATER_MARGIN},  {1511, K::UNKONWN},       {1575, K::PANDA},         {1581, K::UNKONWN},
        {2999, K::UNKONWN},       {3000, K::RPG_QUNDAO},
    };
    for (const auto& [type, kind] : cases) EXPECT_EQ(G::GetFishKind(type), kind) << type;
}

TEST_F(GameGlobalParamTest, AtlasByKind) {
    // Common fish of the normal, special and boss kinds share atlas 0. Type 664 also gets 0
    // although its neighbour 610 gets 13, because its kind is MIJING and not FOREST.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {5, 0},    {27, 0},   {86, 0},   {250, 3},   {450, 11},  {550, 12},  {610, 13}, {750, 14},
        {850, 15}, {1000, 19}, {1099, 19}, {1250, 17}, {664, 0}, {1505, 18}, {1572, 25}, {3001, 65},
    };
    for (const auto& [type, atlas] : cases) EXPECT_EQ(G::GetFishAtlasType(type), atlas) << type;
}

TEST_F(GameGlobalParamTest, PredicateSetsAreExact) {
    struct Case {
        bool (*fn)(int32_t);
        std::vector<int32_t> yes, no;
    };
    // The sets have gaps, so the no lists hold close neighbours: IsCanMissFreeze accepts 95 and 98
    // but not 96 or 97. A predicate widened to a simple range would fail here.
    const Case cases[] = {
        {G::IsOutAOE, {2, 29, 91, 99, 170, 161, 1506, 239, 245, 1581, 692}, {14, 16, 147, 100, 1582, 238}},
        {G::IsShowFish, {161, 164, 166, 168, 170, 1505, 1576}, {165, 169, 171, 1507}},
        {G::IsCanMissFreeze, {55, 91, 95, 98, 99, 284, 691, 1581}, {96, 97, 90, 690}},
        {G::IsNeedAddSpeedFish, {1, 54, 85, 1580, 5000}, {55, 84, 86, 87, 88, 1581}},
        {G::IsBombFish, {29, 1595}, {1594, 30}},
        {G::IsCrabFish, {1594, 1595, 1596}, {1593, 1597}},
        {G::IsBigBossFish, {161, 174, 1581, 1589}, {186}},
        {G::IsBlockBullFish, {186, 1506}, {192}},
        {G::IsRelatedFish, {2, 18, 239, 245}, {4, 246}},
        {G::IsOutFastUpdate, {84, 1290}, {85}},
    };
    for (const auto& c : cases) {
        for (int32_t t : c.yes) EXPECT_TRUE(c.fn(t)) << t;
        for (int32_t t : c.no) EXPECT_FALSE(c.fn(t)) << t;
    }
    // These two are instance methods and do not fit the plain function pointers of the table
    // above.
    G g;
    EXPECT_TRUE(g.IsFishEgg(201));
    EXPECT_TRUE(g.IsFishEgg(1581));
    EXPECT_FALSE(g.IsFishEgg(248));
    EXPECT_TRUE(g.bLockFishStatus(6));
    EXPECT_TRUE(g.bLockFishStatus(8));
    EXPECT_FALSE(g.bLockFishStatus(7));
}

TEST_F(GameGlobalParamTest, SpecialFishAsksTheProfilesExcept890) {
    EXPECT_TRUE(G::IsFishSpe(890));
    // With no hook installed, a type other than the built-in 890 is not special.
    EXPECT_FALSE(G::IsFishSpe(77));
    QARV_GameHooks::isSpeFish = [](int32_t t) { return t == 77; };
    EXPECT_TRUE(G::IsFishSpe(77));
    EXPECT_TRUE(G::IsFishSpe(890));
    EXPECT_TRUE(G::IsFishNeedSound(77));
    // The hook answers false for 130, so this true comes from the function's own rule, while 77
    // gets its sound by being special.
    EXPECT_TRUE(G::IsFishNeedSound(130));
    EXPECT_FALSE(G::IsFishNeedSound(129));
}

TEST_F(GameGlobalParamTest, ShotIdentifyCounter) {
    EXPECT_EQ(G::GetShotIdentifyNum(0), 1);
    EXPECT_EQ(G::GetShotIdentifyNum(0), 2);
    EXPECT_EQ(G::GetShotIdentifyNum(0), 3);
    // An argument other than 0 gives 0 and leaves the counter alone, so it still reads 3
    // afterwards.
    EXPECT_EQ(G::GetShotIdentifyNum(5), 0);
    EXPECT_EQ(G::s_iShotIdentifyNum, 3);
    // The step past the largest value has to avoid signed addition, whose overflow is undefined in
    // C++.
    G::s_iShotIdentifyNum = INT32_MAX;
    EXPECT_EQ(G::GetShotIdentifyNum(0), INT32_MIN);  // wraps, no overflow
}

TEST_F(GameGlobalParamTest, TimesAndAddresses) {
    const int64_t now = G::GetCurrTick10000();
    EXPECT_TRUE(G::IsAfterTime(now - 1));
    // The margin of 1000 leaves room for the clock to move on between the two calls.
    EXPECT_FALSE(G::IsAfterTime(now + 1000));
    G g;
    g.SetFishChildInfo("10.0.0.5", 7000, "192.168.1.5", 7100);
    EXPECT_EQ(g.m_strFishChildKey, "10.0.0.5:7000");
    EXPECT_EQ(g.m_iFishChildIntranetPort, 7100u);
    g.SetOnlyGameInfo("10.0.0.6", 9000, "192.168.1.6", 9100);
    EXPECT_EQ(g.m_strIP, "10.0.0.6");
    // The bullet port is derived as the game port plus one, for the public and the intranet
    // address alike: 9000 gives 9001 and 9100 gives 9101.
    EXPECT_EQ(g.m_iBullPort, 9001u);
    EXPECT_EQ(g.m_iIntranetBullPort, 9101u);
    EXPECT_EQ(g.m_iShotMaxNum, 0);
    EXPECT_EQ(g.m_arrSeahorseMainId[3], -1);
}

TEST_F(GameGlobalParamTest, SetLayerReachesEveryDescendant) {
    auto* root = engine::SceneObject::create("root");
    auto* child = engine::SceneObject::create("child", root->transform());
    auto* grandchild = engine::SceneObject::create("grandchild", child->transform());
    // Three levels are needed, as a version that set just the direct children would pass with two.
    G::SetLayer(root->transform(), 9);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(child->layer(), 9);
    EXPECT_EQ(grandchild->layer(), 9);
    G::SetLayer(nullptr, 3);  // nothing to do
}

TEST_F(GameGlobalParamTest, Scripts) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        kind = QARV_GameGlobalParam.GetFishKind(692)
        out = QARV_GameGlobalParam.IsOutAOE(170)
        n = QARV_GameGlobalParam.GetShotIdentifyNum(0)
        local g = QARV_GameGlobalParam()
        egg = g:IsFishEgg(31)
    )"));
    // Enum values reach scripts as numbers, and 2 is COMMON_SPECIAL, the kind of type 692. The
    // counter result of 1 below needs the counter to start this test at 0.
    EXPECT_EQ(lua.global("kind").asInt(), 2);
    EXPECT_TRUE(lua.global("out").asBool());
    EXPECT_EQ(lua.global("n").asInt(), 1);
    EXPECT_TRUE(lua.global("egg").asBool());
}

}  // namespace
