/*
 * Checks which class a fish type number leads to, and how single kinds treat their body, effects
 * and clips. The selection tests install a profile table and ask QARV_FishContain for the class,
 * while most of the others build the kind directly with makeKind. They then step the fish or its
 * body part by hand through Dead, Update or onUpdate and read the active state of child objects,
 * the current clip or the log. Parts added to a body need Init with their fish before onUpdate has
 * an effect.
 */
#include "FishKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_AllScreenBomb.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishDianManHideAnim.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GroupFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Mermaid.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_NumbFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Octopus.h"
#include "Game_Logic/QARV/NewAdd/Fish/Base/QARV_RobotFish.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_BlackHole.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_GoldChanChuNew.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishEff.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishJumpAnim.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GoldFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_HealthFloatFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_JellyFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_PufferKing.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_ViolentPufferKing.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"

namespace {

using namespace fishkinds;

class FishKindsTest : public KindTest {
protected:
    // Replaces the shared profile table with one holding just these types, so it has to run before
    // the class lookup. A type that is left out has no profile row at all.
    void withProfiles(std::initializer_list<std::pair<int32_t, bool>> groups) {
        QARV_FishConfigs configs;
        for (auto [type, group] : groups) {
            QARV_FishConfig c;
            c.id = type;
            c.isGroup = group;
            configs.fishConfigList.push_back(c);
        }
        QARV_FishWorld::profiles = std::make_shared<QARV_FishProfiles>(configs);
    }
    // Dereferencing gives the dynamic class of the created fish. The reference stays valid after
    // that fish is gone, because type_info objects live as long as the program.
    static const std::type_info& kindOf(int32_t type) { return typeid(*QARV_FishContain::GetFishClass(type)); }
};

TEST_F(FishKindsTest, TheTypeAloneSelectsTheKind) {
    // 1999 and 3000 lie just outside the health float range and fall back to the base class
    // although they have a profile. 2300 carries the group flag inside the range, and 1550 carries
    // it outside, which gives the two opposite results below.
    withProfiles({{1999, false}, {2300, true}, {3000, false}, {1550, true}, {60, false}});
    const std::pair<int32_t, const std::type_info*> cases[] = {
        {2005, &typeid(QARV_PufferKing)},       {2500, &typeid(QARV_HealthFloatFish)},
        {2300, &typeid(QARV_HealthFloatFish)},  // the range wins over the group flag
        {1550, &typeid(QARV_GroupFish)},  // registered, but the group flag comes first
        {1290, &typeid(QARV_RobotFish)},        {527, &typeid(QARV_NumbFish)},
        {630, &typeid(QARV_StandbyEffFish)},    {1005, &typeid(QARV_StandbyFish)},
        {1551, &typeid(QARV_HealthFloatFish)},  {60, &typeid(QARV_Mermaid)},
        {29, &typeid(QARV_AllScreenBomb)},      {2078, &typeid(QARV_GoldChanChuNew)},
        {78, &typeid(QARV_GoldChanChuNew)},     {66, &typeid(QARV_BlackHole)},
        {17, &typeid(QARV_Octopus)},            // the one giant attacker a type selects
        {1999, &typeid(QARV_FishBase)},         {3000, &typeid(QARV_FishBase)},
        {4242, &typeid(QARV_FishBase)},         // neither profile nor registration
    };
    for (auto [type, want] : cases) EXPECT_EQ(kindOf(type), *want) << type;
}

TEST_F(FishKindsTest, EveryRegisteredTypeIsTakenOnce) {
    // SetUp has already built profiles once, so the log is emptied to judge only the construction
    // that follows.
    logs.clear();
    QARV_FishProfiles p{QARV_FishConfigs{}};
    EXPECT_FALSE(logs.contains("有重复定义的FishMetaInfo"));
    // The configs are empty, so these entries come from the registrations alone. Adding or
    // removing a registered type changes this number.
    EXPECT_EQ(p.idMapCustomFishBaseDic.size(), 81u);
    EXPECT_EQ(p.idMapCustomFishBaseDic.at(17)->Name, "QARV_Octopus");
    EXPECT_EQ(p.idMapCustomFishBaseDic.at(60)->Name, "QARV_Mermaid");
    EXPECT_EQ(p.idMapCustomFishBaseDic.at(1596)->Name, "DrillCrab");
    EXPECT_EQ(p.idMapCustomFishBaseDic.at(1595)->Name, "QARV_BombCrab");
}

TEST_F(FishKindsTest, HealthFloatFishWearsTheBodyOfTypeMinus2000) {
    auto r = record(2500);
    // Goes through the container, so the class is chosen from the type and the fish lands in
    // m_lisFishs. Type 2500 looks up its prefab and clips as 2500 - 2000 = 500, yet keeps 2500 as
    // its own type and in its entity data.
    QARV_FishBase* f = contain->AddFishBase(r);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(contain->m_lisFishs.size(), 1u);
    EXPECT_EQ(f->m_iFishType, 2500);
    EXPECT_EQ(f->m_key, "g/game/fish/prefab/500");
    // rfind with position 0 tests for a prefix, so the instance may have more text after "500" in
    // its name.
    EXPECT_EQ(f->GetRootNode()->sceneObject()->name().rfind("500", 0), 0u);
    EXPECT_EQ(curClip(*f), "swim0");  // the clips of type 500
    EXPECT_FALSE(static_cast<QARV_HealthFloatFish*>(f)->m_isHealthFloatFish);
    EXPECT_EQ(f->GetFishEntityData().FishID, 2500);
}

TEST_F(FishKindsTest, GoldFishHidesItsEffectAtDeathAndShowsItOnTheNextUse) {
    auto f = makeKind<QARV_GoldFish>(record(31));
    ASSERT_TRUE(f->m_effect);
    EXPECT_TRUE(f->m_effect->activeSelf());
    f->Dead(false, int64_t{0}, 0);
    EXPECT_FALSE(f->m_effect->activeSelf());
    engine::SceneObject* body = f->GetRootNode()->sceneObject();
    // Hands the body back to the pool. The next SetFishInfo gets the same object with the effect
    // still hidden from the death, so set-up itself has to show it again.
    f->Destory();
    auto r = record(31, 2);
    ASSERT_TRUE(f->SetFishInfo(r, contain->m_lisFishContains[1].get()));
    EXPECT_EQ(f->GetRootNode()->sceneObject(), body);  // the pooled body again
    EXPECT_TRUE(f->m_effect->activeSelf());
    // Leaving the board is the second way to hide the effect, here without a death.
    f->doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
    f->Update();
    EXPECT_FALSE(f->m_effect->activeSelf());
}

TEST_F(FishKindsTest, BodyEffectsShowAtSetUp) {
    auto f = makeKind<QARV_GoldFish>(record(31));
    auto* eff = f->GetRootNode()->sceneObject()->get<QARV_FishEff>();
    ASSERT_NE(eff, nullptr);
    ASSERT_EQ(eff->objs.size(), 2u);
    EXPECT_TRUE(child(*f, "glow")->activeSelf());
    EXPECT_TRUE(child(*f, "ring")->activeSelf());
    // An empty entry in the list must be passed over and must not keep the others from being
    // hidden.
    eff->objs.emplace_back(nullptr);
    eff->SetEffVisible(false);
    EXPECT_FALSE(child(*f, "ring")->activeSelf());
}

TEST_F(FishKindsTest, JellyFishFacesBackEveryNormalUpdate) {
    auto f = makeKind<QARV_JellyFish>(record(31));
    // Starts from a rotation on all three axes, which shows that Update sets a fixed facing of (0,
    // 180, 0) and does not add to the old one.
    f->GetRootNode()->setRotation(engine::Quaternion::euler({10, 20, 30}));
    f->Update();
    const engine::Vector3 e = f->GetRootNode()->eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.y, 180, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
}

TEST_F(FishKindsTest, ViolentPufferKingAppearsWithItsCall) {
    // The flag is static and may still be set by an earlier fish, so it is cleared to see this
    // set-up raise it.
    QARV_ViolentPufferKing::m_bInitAppearOne = false;
    logs.clear();
    auto f = makeKind<QARV_ViolentPufferKing>(record(33));
    EXPECT_TRUE(QARV_ViolentPufferKing::m_bInitAppearOne);
    EXPECT_EQ(f->m_fuhuo.get(), nullptr);
    EXPECT_EQ(curClip(*f), "appear1");
    EXPECT_TRUE(logs.contains("PlayAudioItem=path:by_fishcall"));
}

TEST_F(FishKindsTest, DianManEffectFollowsTheCurrentClip) {
    auto f = makeKind<QARV_GoldFish>(record(31));
    auto* part = f->GetRootNode()->sceneObject()->add<QARV_FishDianManHideAnim>();
    part->onUpdate();  // not initialised: nothing
    EXPECT_FALSE(child(*f, "eff_special")->activeSelf());
    part->Init(f.get());
    part->onUpdate();
    EXPECT_TRUE(child(*f, "eff_special")->activeSelf());
    QARV_FishContain::m_animManage->Stop(f.get(), true);
    part->onUpdate();
    // Stated as an equivalence, so it holds whether or not stopping leaves a current clip: the
    // effect is visible exactly while there is one.
    EXPECT_EQ(curClip(*f).empty(), !child(*f, "eff_special")->activeSelf());
}

TEST_F(FishKindsTest, JumpAnimBobsTheTypeChildAndHoldsItsTween) {
    auto f = makeKind<QARV_GoldFish>(record(31));
    auto* part = f->GetRootNode()->sceneObject()->add<QARV_FishJumpAnim>();
    part->Init(f.get());
    ASSERT_TRUE(part->anim_beHit);
    EXPECT_FALSE(part->anim_beHit->enabled());
    EXPECT_EQ(part->animState_beHit, nullptr);  // no hit clip asset in the fixtures
    ASSERT_TRUE(part->tm_child);
    EXPECT_EQ(part->tm_child->sceneObject()->name(), "31");
    ASSERT_TRUE(part->tweenPos);
    EXPECT_TRUE(part->tweenPos->isPlaying());
    // -1 loops without end, so the tween would not finish on its own. It is onUpdate that halts it
    // below.
    EXPECT_EQ(part->tweenPos->loops(), -1);
    part->onUpdate();
    EXPECT_FALSE(part->tweenPos->isPlaying());
}

}  // namespace
