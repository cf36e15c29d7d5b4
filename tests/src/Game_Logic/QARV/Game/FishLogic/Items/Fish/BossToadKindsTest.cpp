/*
 * Checks the gold toad, the black hole and the world boss by stepping them with Update and reading
 * positions, statuses, clips and queued messages. State the fish reads from outside, such as the
 * last seat, the server's shield or the score table, is set before the kill or hit that uses it.
 * Results are found in the fish's own fields and in the game's queue of prop infos, which
 * GetPropGeneralInfo empties one by one. The pull target of the black holes is a static of the
 * base class, so two open holes write to the same place.
 */
#include "FishKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_BlackHole.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_GoldChanChuNew.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_WorldBoss.h"

namespace {

using namespace fishkinds;

class SpecialFishTest : public KindTest {};

TEST_F(SpecialFishTest, GoldToadHopsAlongItsFixedPath) {
    struct Case {
        float count;
        float x;
    };
    for (const Case& c : {Case{100, -5.88f}, Case{150, -2.2f}}) {
        auto toad = makeKind<QARV_GoldChanChuNew>(record(78, 1, 0, 2000));
        // One below the wanted count, since Update raises it before the position is worked out: 99
        // becomes 100 and puts the toad at -5.88.
        toad->m_fNormalUtCountNum = c.count - 1;
        toad->Update();
        const engine::Vector3 p = toad->GetRootNode()->localPosition();
        EXPECT_NEAR(p.x, c.x, 1e-4) << c.count;
        EXPECT_NEAR(p.y, -98, 1e-4);
        EXPECT_EQ(toad->lastJump, 1);
        toad->Destory();
    }
}

TEST_F(SpecialFishTest, GoldToadNeedsMoreThanOneCrossingOfLife) {
    auto toad = std::make_shared<QARV_GoldChanChuNew>();
    // A life of 455 frames is refused, whereas the 2000 frames used by the other toads here are
    // accepted.
    auto r = record(78, 1, 0, 455);
    EXPECT_FALSE(toad->SetFishInfo(r, contain->m_lisFishContains[1].get()));
}

TEST_F(SpecialFishTest, Type2078IsAGoldToadWithTheBodyOf78) {
    // The fish keeps 2078 as its type, but its body is loaded under the number 78.
    auto r = record(2078, 1, 0, 2000);
    QARV_FishBase* f = contain->AddFishBase(r);
    // Asserted, not just expected, because the static_cast below relies on the class being right.
    ASSERT_NE(dynamic_cast<QARV_GoldChanChuNew*>(f), nullptr);
    EXPECT_EQ(f->m_iFishType, 2078);
    EXPECT_EQ(f->m_key, "g/game/fish/prefab/78");
    EXPECT_TRUE(static_cast<QARV_GoldChanChuNew*>(f)->m_effect);
    auto other = std::make_shared<QARV_FishBase>();
    EXPECT_EQ(typeid(*QARV_FishContain::GetFishClass(78)), typeid(QARV_GoldChanChuNew));
}

TEST_F(SpecialFishTest, TwoBlackHolesMoveThePullTargetAndTheFirstEndResetsIt) {
    auto first = makeKind<QARV_BlackHole>(record(66, 1));
    // At 20 updates a second 0.5 s is 10 updates, so twice that plus 2 gives 22.
    EXPECT_EQ(first->blackHoleDotFrame, 22);  // twice 0.5 s in updates, plus 2
    auto second = makeKind<QARV_BlackHole>(record(66, 2));
    // The holes stand apart so that it can be told whose position the shared target holds.
    first->GetRootNode()->setPosition({1, 2, 3});
    second->GetRootNode()->setPosition({-4, 0, 1});
    // Dead takes the seat from the table, so it must be set before the kill.
    main.table.m_iLastPos = 2;
    first->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(first->m_iDeadPos, 2);
    const engine::Vector3 firstAt = first->GetRootNode()->position();  // the kill nudges the body forward
    first->Update();
    EXPECT_EQ(QARV_FishBase::lastBlackHoleTarget, firstAt);
    ASSERT_TRUE(first->m_explsionObj);
    EXPECT_EQ(loads.count("Main/Engineer/prefab/game/uieffect/eff_66_heidong"), 1u);
    EXPECT_TRUE(first->m_explsionObj->activeSelf());
    EXPECT_FALSE(first->eff_heidong_xs->activeSelf());
    ASSERT_EQ(first->particles.size(), 1u);
    for (int i = 0; i < 10; ++i) first->Update();
    // The second hole opens while the first still pulls, and its first dead update takes the
    // target over.
    second->Dead(true, int64_t{0}, 0);
    const engine::Vector3 secondAt = second->GetRootNode()->position();
    second->Update();
    EXPECT_EQ(QARV_FishBase::lastBlackHoleTarget, secondAt);
    EXPECT_NE(secondAt, firstAt);
    // The hole stays open 240 updates longer than the dead time in the table.
    const int32_t D = QARV_FishBase::m_iTotalDeadTimes[66] + 240;
    // The first hole has had 11 updates since its kill: one before the checks and ten in the loop.
    int n = 11;
    bool closing = false;
    while (first->m_fishStatus == FS::DEAD_FISH_STATUS && n < 1000) {
        first->Update();
        ++n;
        // Sampled 20 updates before the end, when the closing effect has to be showing.
        if (n == D - 20) closing = first->eff_heidong_xs->activeSelf();
    }
    EXPECT_EQ(n, D);
    EXPECT_TRUE(closing);
    EXPECT_LT(first->curScale, 1);
    EXPECT_EQ(QARV_FishBase::lastBlackHoleTarget, (engine::Vector3{1000, 1000, 1000}));  // the second is still open
    EXPECT_EQ(second->m_fishStatus, FS::DEAD_FISH_STATUS);
}

TEST_F(SpecialFishTest, WorldBossEndsWithAnExitOrAPayout) {
    // The score of 900 for type 47 comes back below as the iPropNum of the payout.
    QARV_FishConfigs configs;
    QARV_FishConfig c;
    c.id = 47;
    c.score = 900;
    configs.fishConfigList.push_back(c);
    QARV_FishWorld::profiles = std::make_shared<QARV_FishProfiles>(configs);
    // -1 stands for a boss that leaves without a killer, and 2 is the seat of a player who killed
    // it.
    for (int32_t killer : {-1, 2}) {
        auto boss = makeKind<QARV_WorldBoss>(record(47, 200100 + killer));
        EXPECT_EQ(boss->m_fishStatus, FS::ENTER_SCREEN_STATUS);
        boss->Update();
        EXPECT_EQ(boss->m_fishStatus, FS::NORMAL_FISH_STATUS);
        EXPECT_TRUE(boss->GetRootNode()->sceneObject()->activeSelf());
        boss->OnKilled(killer, 1234);
        EXPECT_EQ(curClip(*boss), killer < 0 ? "exit0" : "dead0");
        EXPECT_EQ(QARV_FishBase::m_iTotalDeadTimes[47], 40);
        // The queue is emptied in both rounds, so each round counts just its own messages.
        std::vector<std::shared_ptr<QARV_PropGeneralInfo>> props;
        while (auto p = game->GetPropGeneralInfo()) props.push_back(p);
        if (killer < 0) {
            EXPECT_TRUE(props.empty());
        } else {
            ASSERT_EQ(props.size(), 1u);
            EXPECT_EQ(props[0]->iPos, 2);
            EXPECT_EQ(props[0]->m_iExtraData, 4);
            EXPECT_EQ(props[0]->position, (engine::Vector3{0, 0, 0}));
            EXPECT_EQ(props[0]->iBetValue, 1234);
            EXPECT_EQ(props[0]->iPropNum, 900);
        }
        // One update short of the 40, while the body can still be measured. For the killed boss
        // the accepted range of 0.739 to 0.751 takes in both 0.75 and 0.74, the value after one
        // further step.
        for (int i = 0; i < 39; ++i) boss->Update();
        // Killed: shrinks by 0.01 while above 0.75 (float steps may take one more).
        EXPECT_NEAR(boss->GetRootNode()->localScale().x, killer < 0 ? 0.96f : 0.745f, 0.006f);
        boss->Update();
        EXPECT_EQ(boss->m_fishStatus, FS::FISH_DESTROY_STATUS);
        EXPECT_EQ(boss->eff_hudun_ct.get(), nullptr);
    }
}

TEST_F(SpecialFishTest, WorldBossShieldTakesHitsWhileTheServerShieldHolds) {
    auto boss = makeKind<QARV_WorldBoss>(record(47));
    // One update ends the entering, so the hits below meet a boss in its normal status.
    boss->Update();
    ASSERT_TRUE(boss->eff_hudun_shouji);
    // While the server's shield is above zero a hit shows the shield effect and leaves the boss in
    // its normal status.
    main.table.m_iServerBossCurShield = 2;
    boss->Hit();
    EXPECT_EQ(boss->m_hitTime, QARV_WorldBoss::SHIELD_SHOW_TIME);
    EXPECT_TRUE(boss->eff_hudun_shouji->activeSelf());
    for (int i = 0; i < 3; ++i) boss->Update();
    EXPECT_EQ(boss->m_fishStatus, FS::NORMAL_FISH_STATUS);
    boss->OnShieldDisappear();
    EXPECT_TRUE(boss->eff_hudun_baokai->activeSelf());
    EXPECT_FALSE(boss->eff_hudun_shouji->activeSelf());
    // With the shield at zero the same Hit call goes to the body, which shows in the other length
    // of m_hitTime.
    main.table.m_iServerBossCurShield = 0;
    boss->Hit();
    EXPECT_EQ(boss->m_hitTime, QARV_WorldBoss::SHADER_CHANGE_TIME);
    boss->OnHitShield();
    // A shield hit is queued with extra data 5, which sets it apart from the payout's 4.
    auto p = game->GetPropGeneralInfo();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_iExtraData, 5);
}

}  // namespace
