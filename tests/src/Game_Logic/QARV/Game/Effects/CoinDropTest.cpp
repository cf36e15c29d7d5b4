// Coins, numbers, bursts, the big coin, wheels and the dial queue of a payout,
// on the manual clock with pooled fixture art.
#include <limits>

#include <gtest/gtest.h>

#include "PayoutTestSupport.h"
#include "Game_Logic/QARV/Game/Effects/QARV_CoinBack.h"
#include "Game_Logic/QARV/Game/Effects/QARV_CoinEffMono.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/Config/FishBaseConfig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Transform.h"
#include "engine/render/Particles.h"
#include "engine/ui/Label.h"

namespace {

using namespace effecttest;
using Kind = QmzCfg::FishConfig::FishKindEnum;

// Drives the table's coin drop through whole payouts and reads its pools, busy lists and seat
// counters between steps of the manual clock. A seat's amount waits in flyMy while coins are in
// the air and moves to iMy when the batch lands, unless a landing callback takes over. Checks come
// in pairs of run() calls placed just before and just after a moment, so the delays of the effects
// are part of what is tested. The derived fixture adds one reusable dead fish and a countable
// camera shake for payouts chosen by fish kind and multiple. Later tests cover the dial queue, the
// big coin and the coin-back label.
class CoinDropTest : public PayoutTable {
protected:
    // Every coin kind's pooled objects that are idle.
    bool pooledCoin(int kind) { return contain->HasPooledObject(QARV_CoinDrop::CoinKey(kind)); }
    engine::Label* numText(engine::SceneObject* go) { return go->getInChildren<engine::Label>(true); }
    // Positions are indexed by display seat, not server seat: server seat 0 is checked against
    // gun(0) and server seat 2 against gun(1). The index must not be negative, since the cast
    // would turn it into a huge one.
    engine::Vector3 gun(int display) { return QARV_FishParam::g_vGunPos()[static_cast<size_t>(display)]; }
};

// The count rises in steps and stays at 30 from 95 upwards. The pairs 3/4, 6/7, 39/40, 54/55 and
// 94/95 sit on both sides of a step, so a threshold moved by one fails here. The step at 40 goes
// from 18 straight to 22.
TEST_F(CoinDropTest, CoinCountFollowsTheMultipleTable) {
    const std::pair<int, int> cases[] = {{0, 6},   {3, 6},   {4, 8},   {6, 8},   {7, 10},  {14, 12}, {21, 14},
                                         {29, 16}, {39, 18}, {40, 22}, {54, 22}, {55, 24}, {84, 26}, {94, 28},
                                         {95, 30}, {5000, 30}};
    for (auto [m, n] : cases) EXPECT_EQ(QARV_CoinDrop::GetGoldNum(m), n) << m;
}

TEST_F(CoinDropTest, ABatchCreditsOnceWhenItsLastCoinLands) {
    other.iMy = 100;
    // ShowGold does not add to flyMy itself. The caller records the amount first, and the landing
    // takes it off again.
    other.flyMy = 9000;  // recorded at the drop
    coins->ShowGold(2, 9000, 95, &other, -1, -1, {}, {10, 20, 0}, gun(1), true, false);
    EXPECT_EQ(coins->BusyGoldCount(), 30u);
    // The last coin (index 29) shows at 0.45 + 4 x 0.047 and lands 1.05 s later.
    run(1.66f);
    EXPECT_EQ(other.iMy, 100);
    EXPECT_EQ(other.flyMy, 9000);
    EXPECT_GT(coins->BusyGoldCount(), 0u);
    run(0.05f);
    // The old 100 plus the 9000 in flight. Both counters change together, so their sum is the same
    // before and after the landing.
    EXPECT_EQ(other.iMy, 9100);
    EXPECT_EQ(other.flyMy, 0);
    EXPECT_EQ(coins->BusyGoldCount(), 0u);
    EXPECT_TRUE(pooledCoin(2));
    EXPECT_EQ(played("sounds@by_gold"), 1);  // 30 coins: the quiet coin sound once
    // More time after the landing must not credit the batch a second time.
    run(2.0f);
    EXPECT_EQ(other.iMy, 9100);
}

// Multiple 20 gives 14 coins. With seat 0 and no forced kind they go into list 3, while seat 2's
// coins go into list 2.
TEST_F(CoinDropTest, CoinsScatterInsideTheRadiusAndFlyToTheTarget) {
    coins->ShowGold(0, 50, 20, &self, -1, -1, {}, {100, 100, 0}, {7, 8, 0}, true, false);
    const auto& busy = coins->m_dicGoldBusy[3];
    ASSERT_EQ(busy.size(), 14u);
    for (const auto& g : busy) {
        // Each axis scatters around the start at 100, from 100 - 60 = 40 up to 99 + 60 = 159.
        EXPECT_GE(g->flyOrigin.x, 40.0f);
        EXPECT_LE(g->flyOrigin.x, 99.0f + 60.0f);
        EXPECT_GE(g->flyOrigin.y, 40.0f);
        EXPECT_LE(g->flyOrigin.y, 159.0f);
        EXPECT_FALSE(g->objGold->activeSelf());  // hidden until its delay
    }
    // The last coin carries the whole prize and the first carries 0. Splitting or repeating the
    // amount over the coins would change what a landing callback adds up.
    EXPECT_EQ(busy.back()->goldValue, 50);
    EXPECT_EQ(busy.front()->goldValue, 0);
    // Index 6 opens the second group of six, one step of 0.047 s after the first group's 0.45 s.
    EXPECT_NEAR(busy[6]->delay, 0.45f + 0.047f, 1e-5f);
    // The object is kept by its own pointer because its entry leaves the busy list on landing,
    // while the pooled object lives on.
    engine::SceneObject* first = busy.front()->objGold.get();
    // Just past the first group's 0.45 s delay: the coin is visible but has not left its scattered
    // origin yet.
    run(0.46f);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->localPosition(), busy.front()->flyOrigin);
    // Now at 1.56 s, past the first group's landing at 0.45 + 1.05 = 1.5 s.
    run(1.1f);
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3(7, 8, 0));
    EXPECT_FALSE(first->activeSelf());  // back in its pool
}

// A landing callback replaces the credit. It runs once for each of the six coins, and as one coin
// holds the full 30, the values add up to 30. Neither iMy nor flyMy is touched, so settling them
// is left to whoever passed the callback.
TEST_F(CoinDropTest, ALandingWithACallbackCreditsNothingAndCallsBackPerCoin) {
    int landed = 0;
    int64_t carried = 0;
    other.flyMy = 30;
    coins->ShowGold(2, 30, 3, &other, -1, 3, [&](QARV_CoinDrop::FlyGold& g) {
        ++landed;
        carried += g.goldValue;
    }, {}, {}, false, false);
    EXPECT_EQ(coins->m_dicGoldBusy[3].size(), 6u);  // forced kind 3
    run(2.0f);
    EXPECT_EQ(landed, 6);
    EXPECT_EQ(carried, 30);
    EXPECT_EQ(other.iMy, 0);
    EXPECT_EQ(other.flyMy, 30);
    EXPECT_EQ(played("sounds@by_gold"), 0);  // fewer than 8 coins and no sound asked
}

// The two batches differ in the last flag alone, which picks the big sound over the quiet one. The
// flag before it asks for a sound at all, which matters for batches this small.
TEST_F(CoinDropTest, FewCoinsPlayTheBigSoundOnlyWhenAsked) {
    coins->ShowGold(2, 30, 3, &other, -1, -1, {}, {}, {}, true, true);
    coins->ShowGold(2, 30, 3, &other, -1, -1, {}, {}, {}, true, false);
    // The sound waits for the first coin to appear at 0.45 s. 0.44 s is just before it and 0.46 s
    // just after.
    run(0.44f);
    EXPECT_TRUE(sounds.empty());
    run(0.02f);
    EXPECT_EQ(played("sounds@by_gold_big"), 1);
    EXPECT_EQ(played("sounds@by_gold"), 1);
}

// The coins are taken back at 0.7 s, after they have appeared and before they land at 1.5 s. Their
// 500 must never reach the seat, even when the seat is filled again.
TEST_F(CoinDropTest, ALeavingSeatsCoinsAreNeverCreditedNorDrivenAgain) {
    other.iMy = 0;
    coins->ShowGold(2, 500, 3, &other, -1, -1, {}, {}, {50, 50, 0}, true, false);
    run(0.7f);
    mgr->RemoveEffect(&other);
    EXPECT_EQ(coins->BusyGoldCount(), 0u);
    EXPECT_TRUE(pooledCoin(2));
    // The seat is taken again and its new drop reuses the pooled coins.
    coins->ShowGold(2, 7, 3, &other, -1, -1, {}, {}, {-30, -40, 0}, true, false);
    // The pointers are collected now because the busy list empties as the coins land.
    std::vector<engine::SceneObject*> reused;
    for (const auto& g : coins->m_dicGoldBusy[2]) reused.push_back(g->objGold.get());
    run(2.5f);
    // Just the new drop's 7. A landing left over from the first drop would make it 507.
    EXPECT_EQ(other.iMy, 7);
    // A movement still running from the first drop would pull a reused coin towards (50, 50), so
    // its end position shows that the old movement was stopped.
    for (engine::SceneObject* go : reused) EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(-30, -40, 0));
}

// Removal goes by seat, not by kind: of the two bursts seat 0's survives, and so do its six coins.
TEST_F(CoinDropTest, RemoveEffectFreesTheSeatsBurstsAndKeepsOtherSeats) {
    coins->ShowNewGoldBomb(2, {}, {}, &other, 10, false, {});
    coins->ShowNewGoldBomb(5, {}, {}, &self, 10, false, {});
    coins->ShowGold(0, 10, 3, &self, -1, -1, {}, {}, {}, false, false);
    mgr->RemoveEffect(&other);
    EXPECT_EQ(coins->BusyBombCount(), 1u);
    EXPECT_EQ(coins->m_dicGoldBusy[3].size(), 6u);
}

// The number is fading at 0.52 s, fully transparent by 0.62 s, still active at that point, and
// back in its pool by 0.92 s.
TEST_F(CoinDropTest, NumberPopUpShowsFadesAndReturns) {
    coins->ShowNum(1234567, 0, {5, 6, 0}, -1);
    engine::Transform* parent = coins->numParent.get();
    ASSERT_EQ(parent->childCount(), 1);
    engine::SceneObject* go = parent->getChild(0)->sceneObject();
    EXPECT_EQ(go->name(), "gold_num");
    engine::Label* text = numText(go);
    EXPECT_EQ(text->text(), "+1,234,567");
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(5, 6, 0));
    run(0.52f);
    EXPECT_LT(text->color().a, 1.0f);
    run(0.1f);
    EXPECT_FLOAT_EQ(text->color().a, 0.0f);
    // Invisible is not finished: the object stays out of the pool for a while after its fade has
    // ended.
    EXPECT_TRUE(go->activeSelf());
    run(0.3f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(contain->HasPooledObject("torvekby1/game/effect/newcoin/gold_num"));

    coins->ShowNum(0, 0, {}, -1);  // the same object again, shown without its text
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(text->enabled());
    // The last use left alpha at 0. Without a reset on reuse, the next number with a text would be
    // invisible.
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
}

// Seat 0 gets the gold art and seat 2 the silver. A forced kind, 2 for silver or 3 for gold, wins
// over the seat, and -1 leaves the choice to the seat.
TEST_F(CoinDropTest, NumberKindBySeatOrForcedKind) {
    struct Case {
        int seat, forced;
        const char* name;
    } cases[] = {{0, -1, "gold_num"}, {2, -1, "silver_num"}, {0, 2, "silver_num"}, {2, 3, "gold_num"}};
    for (const Case& c : cases) {
        coins->ShowNum(1, c.seat, {}, c.forced);
        std::vector<std::string> active;
        for (engine::Transform* t : coins->numParent->children())
            if (t->sceneObject()->activeSelf()) active.push_back(t->sceneObject()->name());
        EXPECT_EQ(active, std::vector<std::string>{c.name}) << c.seat << c.forced;
        // One second outlasts a number's life, so the next case finds no active number from this
        // one.
        run(1.0f);
    }
}

// Art without a label cannot show an amount. The object must neither stay under the number parent
// nor be lost to its pool.
TEST_F(CoinDropTest, ANumberObjectWithoutTextGoesBackToItsPool) {
    pooled["torvekby1/game/effect/newcoin/silver_num"] = inlineTemplate("bare", R"({ "name": "bare" })");
    coins->ShowNum(10, 2, {}, -1);
    EXPECT_EQ(coins->numParent->childCount(), 0);
    EXPECT_TRUE(contain->HasPooledObject("torvekby1/game/effect/newcoin/silver_num"));
}

TEST_F(CoinDropTest, BurstsPlayForTwoSecondsThenReturnToTheirPool) {
    for (int kind = 1; kind <= 6; ++kind)  // the pre-warm left one of each
        EXPECT_TRUE(contain->HasPooledObject(QARV_CoinDrop::BombKey(kind))) << kind;
    int done = 0;
    // Counts a call only if the burst still carries the amount it was started with, so done proves
    // both the call and its data.
    coins->ShowNewGoldBomb(2, {1, 2, 3}, {}, &self, 40, true, [&](QARV_CoinDrop::NewGoldBomb& b) {
        done += b.userGet == 40;
    });
    EXPECT_EQ(QARV_CoinDrop::BombKey(2), "torvekby1/game/effect/newcoin/eff_jinbi_baochu_02");
    ASSERT_EQ(coins->m_dicNewGoldBombBusy[2].size(), 1u);
    auto bomb = coins->m_dicNewGoldBombBusy[2].front();
    // Taken while the burst is listed, as the busy list is already empty when the object is
    // checked at the end.
    engine::Transform* t = bomb->transform.get();
    EXPECT_EQ(t->localScale(), engine::Vector3(360, 360, 360));
    EXPECT_EQ(t->position(), engine::Vector3(1, 2, 3));
    auto* ps = t->sceneObject()->getInChildren<engine::ParticleEmitter>(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->sortingOrder, 40);  // the burst canvas's order
    EXPECT_EQ(played("sounds@boss_dead_expo"), 1);
    // 1.95 s is just short of the two seconds and the next step reaches 2.05 s. The callback, the
    // busy list and the particles must all change between the two.
    run(1.95f);
    EXPECT_EQ(done, 0);
    run(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(coins->BusyBombCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(t->sceneObject()->activeSelf());
}

// The payout cases by fish kind and multiple.
class DropCoinCaseTest : public CoinDropTest {
protected:
    // One death and what it must cause. The fields after multiple are expected results, and wheel
    // stands for the ShowZhuanPan log line.
    struct Row {
        Kind kind;
        int multiple;
        int expo, baota;  // sounds played
        int burst;        // kind, 0 = none
        int shakes;
        bool wheel;
    };
    void SetUp() override {
        CoinDropTest::SetUp();
        shakeObj = engine::SceneObject::create("shake");
        // Gives the manager a real shake component, so shakes can be read from its counter.
        mgr->cameraShake = shakeObj->add<QARV_TableCameraShake>();
        fish = std::make_unique<QARV_FishBase>();
        fish->m_iFishType = 500;
        fish->m_iMainID = 9;
    }
    void TearDown() override {
        fish.reset();
        CoinDropTest::TearDown();
    }
    // Prize and multiple belong together: at a bet of 10, multiple 30 pays 300. The info points at
    // the fixture's one fish, so a later call also changes the multiple seen through an earlier
    // info.
    QARV_FishDeadInfo deadFish(int seat, int multiple) {
        fish->m_iGold = multiple;
        QARV_FishDeadInfo info;
        info.fish = fish.get();
        info.userPos = seat;
        info.userGet = 10LL * multiple;
        info.betValue = 10;
        return info;
    }
    engine::SceneObject* shakeObj = nullptr;
    std::unique_ptr<QARV_FishBase> fish;
};

// Rows sit next to the thresholds. For NORMAL the burst starts above 20, is kind 5 up to at least
// 49 and kind 6 by 59, while sound and wheel join at 60. LD plays its sound even at 20 but needs
// 21 for burst and shake. A kind without its own case gets a wheel from 11.
TEST_F(DropCoinCaseTest, SoundBurstShakeAndWheelByKindAndMultiple) {
    const Row rows[] = {
        {Kind::NORMAL, 60, 1, 0, 6, 0, true},  {Kind::NORMAL, 59, 0, 0, 6, 0, false},
        {Kind::NORMAL, 49, 0, 0, 5, 0, false}, {Kind::NORMAL, 21, 0, 0, 5, 0, false},
        {Kind::NORMAL, 20, 0, 0, 0, 0, false}, {Kind::GOLDEN, 30, 1, 0, 2, 1, true},
        {Kind::FLOAT, 30, 1, 0, 3, 1, true},   {Kind::LD, 21, 0, 1, 2, 1, false},
        {Kind::LD, 20, 0, 1, 0, 0, false},     {Kind{}, 11, 0, 0, 0, 0, true},
        {Kind{}, 10, 0, 0, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.kind)) + "/" + std::to_string(r.multiple));
        // The kind is captured by value because the hook is static and outlives this pass of the
        // loop.
        QARV_CoinDrop::fishKindOf = [k = r.kind](int32_t) { return static_cast<int32_t>(k); };
        sounds.clear();
        log.clear();
        // The counter keeps growing over the rows, so each row compares the difference.
        const int shakesBefore = mgr->cameraShake->shakeCount;
        other.flyMy = 0;
        coins->ShowDropCoin(deadFish(2, r.multiple));
        EXPECT_EQ(played("sounds@boss_dead_expo"), r.expo);
        EXPECT_EQ(played("sounds@baota_expo"), r.baota);
        EXPECT_EQ(coins->BusyBombCount(), r.burst ? 1u : 0u);
        if (r.burst) {
            EXPECT_EQ(coins->m_dicNewGoldBombBusy[r.burst].size(), 1u);
        }
        EXPECT_EQ(mgr->cameraShake->shakeCount - shakesBefore, r.shakes);
        EXPECT_EQ(log.count("ShowZhuanPan gold:"), r.wheel ? 1 : 0);
        EXPECT_EQ(coins->BusyGoldCount(), static_cast<size_t>(QARV_CoinDrop::GetGoldNum(r.multiple)));
        // Unlike ShowGold, ShowDropCoin records the prize in flyMy itself.
        EXPECT_EQ(other.flyMy, 10LL * r.multiple);
        // Stays at 1 over the rows because the finished number is reused instead of a new one
        // being made.
        EXPECT_EQ(coins->numParent->childCount(), 1);
        // Longer than the last coin's 1.69 s and the burst's 2 s, so the row ends with everything
        // landed and the next one starts with nothing busy.
        run(2.2f);
        EXPECT_EQ(other.flyMy, 0);
    }
}

// Type 192 takes its multiple from iRandMultiple: 40 gives 22 coins and a burst, where the fish's
// own 5 would give 8 coins and none.
TEST_F(DropCoinCaseTest, TheLdFishUsesTheRandomMultiple) {
    fish->m_iFishType = 192;
    QARV_FishDeadInfo info = deadFish(2, 5);
    info.iRandMultiple = 40;
    coins->ShowDropCoin(info);
    EXPECT_EQ(played("sounds@baota_expo"), 1);
    EXPECT_EQ(coins->m_dicNewGoldBombBusy[2].size(), 1u);
    EXPECT_EQ(coins->BusyGoldCount(), 22u);
}

// Multiple 80 is high enough for a burst with a NORMAL fish, so the kind alone stops the payout.
// The log line is still written for both calls, which shows they got that far.
TEST_F(DropCoinCaseTest, PerformAndUiFishShowNothing) {
    for (Kind k : {Kind::PERFORM, Kind::UI}) {
        QARV_CoinDrop::fishKindOf = [k](int32_t) { return static_cast<int32_t>(k); };
        coins->ShowDropCoin(deadFish(2, 80));
    }
    EXPECT_EQ(other.flyMy, 0);
    EXPECT_EQ(coins->BusyGoldCount(), 0u);
    EXPECT_EQ(coins->BusyBombCount(), 0u);
    EXPECT_EQ(coins->numParent->childCount(), 0);
    EXPECT_EQ(log.count("=====FishDead&ShowDropCoin=====500:0:False"), 2);
}

// Seat 0's score is announced at once when no wheel follows, as for NORMAL at 30. GOLDEN at 30
// brings a wheel, so its score is held back and the count stays at 1.
TEST_F(DropCoinCaseTest, TheOwnSeatsScoreIsRaisedOrHeldForItsWheel) {
    std::vector<QARV_FishScoreEventInfo> shown;
    QARV_EffectManager::OnFishScoreShown.add([&](QARV_FishScoreEventInfo e) { shown.push_back(e); });
    QARV_CoinDrop::fishKindOf = [](int32_t) { return static_cast<int32_t>(Kind::NORMAL); };
    coins->ShowDropCoin(deadFish(2, 30));  // another seat: nothing raised
    coins->ShowDropCoin(deadFish(0, 30));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].fishType, 500);
    EXPECT_EQ(shown[0].mainID, 9);
    EXPECT_EQ(shown[0].scoreAmount, 300);
    EXPECT_EQ(shown[0].fishKind, static_cast<int32_t>(Kind::NORMAL));
    QARV_CoinDrop::fishKindOf = [](int32_t) { return static_cast<int32_t>(Kind::GOLDEN); };
    coins->ShowDropCoin(deadFish(0, 30));
    EXPECT_EQ(shown.size(), 1u);  // waits for the wheel's end
    // The event is static and its listener refers to the local vector, so it must be gone before
    // this test returns.
    QARV_EffectManager::OnFishScoreShown.clear();
}

// The sound is played before the player is looked up. Seat 3 is empty, so the payout stops there,
// although NORMAL at 60 would otherwise bring coins and a burst.
TEST_F(DropCoinCaseTest, NoPlayerShowsNothingAfterTheFirstSound) {
    QARV_CoinDrop::fishKindOf = [](int32_t) { return static_cast<int32_t>(Kind::NORMAL); };
    coins->ShowDropCoin(deadFish(3, 60));
    EXPECT_EQ(played("sounds@boss_dead_expo"), 1);
    EXPECT_EQ(coins->BusyGoldCount(), 0u);
    EXPECT_EQ(coins->BusyBombCount(), 0u);
}

// The amount is multiple times bet: 100 x 5 = 500 without a burst, 101 x 5 = 505 with one. The
// score is raised for both, burst or not.
TEST_F(CoinDropTest, DirectDropsBurstAboveOneHundred) {
    std::vector<QARV_FishScoreEventInfo> shown;
    QARV_EffectManager::OnFishScoreShown.add([&](QARV_FishScoreEventInfo e) { shown.push_back(e); });
    mgr->ShowDropCoinDirect(100, 5, {}, 0);
    EXPECT_EQ(coins->BusyBombCount(), 0u);
    EXPECT_EQ(self.flyMy, 500);
    mgr->ShowDropCoinDirect(101, 5, {}, 0);
    EXPECT_EQ(coins->m_dicNewGoldBombBusy[2].size(), 1u);
    EXPECT_EQ(played("sounds@boss_dead_expo"), 1);
    EXPECT_EQ(count("ui.PlayBgShake"), 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].scoreAmount, 505);
    EXPECT_EQ(shown[1].shotBet, 5);
    EXPECT_EQ(shown[1].fishType, 0);
    run(2.5f);
    // Both drops have landed: 500 + 505 = 1005.
    EXPECT_EQ(self.iMy, 1005);
    EXPECT_EQ(self.flyMy, 0);
    // The product of the two largest values does not fit in 64 bits. The drop is refused before
    // flyMy changes, and an error is logged.
    mgr->ShowDropCoinDirect(std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max(), {}, 0);
    EXPECT_EQ(self.flyMy, 0);  // an amount beyond 64 bits is refused
    EXPECT_EQ(log.count(engine::log::Level::Error, "amount out of range"), 1);
    QARV_EffectManager::OnFishScoreShown.clear();
}

// A prize of 0 and the empty seat 3 each stop the drop on their own.
TEST_F(CoinDropTest, PlainDropsNeedAPrizeAndAPlayer) {
    coins->ShowNormalDropCoin(0, 0, {});
    coins->ShowNormalDropCoin(50, 3, {});
    EXPECT_EQ(coins->BusyGoldCount(), 0u);
    coins->ShowNormalDropCoin(50, 2, {4, 4, 0});
    EXPECT_EQ(other.flyMy, 50);
    EXPECT_GE(coins->BusyGoldCount(), 6u);
    run(2.0f);
    EXPECT_EQ(other.iMy, 50);
}

// One queue serves the whole table: seat 2's dial waits for seat 0's, though they belong to
// different seats. Seat 0's amount goes into num and seat 2's into num_g, and the label not used
// is hidden.
TEST_F(CoinDropTest, DialsPlayOneAfterAnotherWhateverTheirSeat) {
    coins->ShowBonusFishDial(0, 186, 1, 1000);
    coins->ShowBonusFishDial(2, 174, 1, 2000);
    coins->ShowBonusFishDial(3, 174, 1, 3000);  // an empty seat: not queued
    EXPECT_TRUE(coins->isPlayingDial);
    EXPECT_EQ(coins->listDialQueue.size(), 1u);
    ASSERT_NE(coins->dialParent->find("fishwin"), nullptr);
    engine::SceneObject* dial = coins->dialParent->find("fishwin")->sceneObject();
    auto* num = dial->transform()->find("zhuanpan/num")->sceneObject();
    auto* numG = dial->transform()->find("zhuanpan/num_g")->sceneObject();
    EXPECT_EQ(num->get<engine::Label>()->text(), "1,000");
    EXPECT_TRUE(num->activeSelf());
    EXPECT_FALSE(numG->activeSelf());
    EXPECT_EQ(dial->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_FLOAT_EQ(dial->transform()->localPosition().y, gun(0).y + 48 + 150);
    EXPECT_EQ(played("sounds@coin_light_move"), 1);
    // A dial lasts three seconds: at 2.95 s the first amount still stands, and at 3.05 s the
    // second has taken over.
    run(2.95f);
    EXPECT_EQ(num->get<engine::Label>()->text(), "1,000");
    run(0.1f);
    EXPECT_TRUE(dial->activeSelf());  // the same dial, now for the second seat
    EXPECT_EQ(numG->get<engine::Label>()->text(), "2,000");
    EXPECT_TRUE(numG->activeSelf());
    EXPECT_TRUE(coins->listDialQueue.empty());
    run(3.0f);
    EXPECT_FALSE(dial->activeSelf());
    EXPECT_FALSE(coins->isPlayingDial);
    EXPECT_EQ(coins->listDialFree.size(), 1u);  // made once, reused
}

// Whatever fails, a missing tip maker or a missing dial asset, isPlayingDial must drop back to
// false. If it stayed set, later dials would queue behind something that never ends.
TEST_F(CoinDropTest, ATipThatCannotBeShownStillReleasesTheQueue) {
    coins->ShowSpecialFishExtraWinTips(0, 186, 700);
    EXPECT_FALSE(coins->isPlayingDial);
    // Tips use the fish type plus 10000 as their kind, so 186 becomes 10186.
    EXPECT_EQ(log.count(engine::log::Level::Error, "no extra-win tip for kind 10186"), 1);
    assets.erase("torvekby1/game/effect/coin/fishwin");
    coins->ShowBonusFishDial(0, 186, 1, 1000);  // no dial asset either
    EXPECT_FALSE(coins->isPlayingDial);
}

TEST_F(CoinDropTest, TipsQueueWithDialsAndShowForTheirTime) {
    coins->makeExtraWinTips = [](int32_t kind, engine::Transform* parent) {
        auto* tip = engine::SceneObject::create("tip" + std::to_string(kind), parent);
        engine::SceneObject::create("num", tip->transform())->add<engine::Label>();
        engine::SceneObject::create("num_g", tip->transform())->add<engine::Label>();
        return tip;
    };
    coins->ShowBonusFishDial(2, 186, 1, 1000);
    coins->ShowSpecialFishExtraWinTips(2, 186, 123456);
    // The tip has to wait out the dial's three seconds, so it exists from here on.
    run(3.05f);
    engine::Transform* tip = coins->dialParent->find("tip10186");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->sceneObject()->activeSelf());
    EXPECT_EQ(tip->find("num_g")->sceneObject()->get<engine::Label>()->text(), "123,456");
    EXPECT_FLOAT_EQ(tip->localPosition().y, gun(1).y + 48 + 150);
    // Now at 6.95 s, with the tip up for about 3.95 s. The next 0.2 s takes it past its four
    // seconds.
    run(3.9f);
    EXPECT_TRUE(coins->isPlayingDial);
    run(0.2f);
    EXPECT_FALSE(coins->isPlayingDial);
    EXPECT_FALSE(tip->sceneObject()->activeSelf());
    // The finished tip is kept under its kind for the next use.
    EXPECT_EQ(coins->m_dicSpecialFishExtraWinTips[10186].size(), 1u);
}

// Flying coins are the inner Coin objects below the visible groups of eff_jinbi_baochu1. The coin
// in the inactive group must be left out, so three fly and not four.
TEST_F(CoinDropTest, TheBigCoinFliesItsChildCoinsOneByOne) {
    auto* big = engine::SceneObject::create("bigcoin");
    auto* root = engine::SceneObject::create("eff_jinbi_baochu1", big->transform());
    auto* group = engine::SceneObject::create("g", root->transform());
    for (const char* name : {"a", "b", "c"}) {
        auto* c = engine::SceneObject::create(name, group->transform());
        auto* inner = engine::SceneObject::create("Coin", c->transform());
        engine::SceneObject::create("Coin", inner->transform())->add<engine::ClipPlayer>();
    }
    auto* hidden = engine::SceneObject::create("hidden", root->transform());
    engine::SceneObject::create("Coin", engine::SceneObject::create("x", hidden->transform())->transform());
    hidden->setActive(false);
    big->setActive(false);
    std::vector<std::string> arrived;
    int all = 0;
    mgr->ShowSingleBakkaGold({1, 1, 0}, {50, 60, 0}, &self, 88, big, 7,
                             [&](engine::Transform* t, engine::Value v) {
                                 // The moving transform is the inner Coin; two parents up is the
                                 // a, b or c that tells the coins apart. The amount 88 must reach
                                 // each landing and the final callback unchanged.
                                 arrived.push_back(t->parent()->parent()->name() + ":" + std::to_string(v.asInt()));
                             },
                             [&](engine::Value v) { all += v.asInt() == 88; });
    EXPECT_TRUE(big->activeSelf());
    // The object was built without this component, so the show must have added it.
    auto* eff = big->get<QARV_CoinEffMono>();
    ASSERT_NE(eff, nullptr);
    EXPECT_EQ(eff->coinMove.size(), 3u);
    // 0.6 s, then a coin every 0.02 s, each 0.8 s in flight.
    run(1.4f);
    EXPECT_TRUE(arrived.empty());
    // Even with a full step before each coin, the third lands by 0.6 + 3 x 0.02 + 0.8 = 1.46 s,
    // inside the 1.5 s reached here.
    run(0.1f);
    EXPECT_EQ(arrived, (std::vector<std::string>{"a:88", "b:88", "c:88"}));
    EXPECT_EQ(all, 1);
    EXPECT_EQ(eff->moveCompleted, 3);
    EXPECT_EQ(played("sounds@by_gold"), 3);
    EXPECT_TRUE(big->activeSelf());  // the caller's, never pooled
    EXPECT_EQ(eff->coinMove[2]->position(), engine::Vector3(50, 60, 0));
}

TEST_F(CoinDropTest, CoinBackRestartsItsRootAndWritesThePlainAmount) {
    auto* obj = engine::SceneObject::create("CoinBackEffect_0");
    auto* back = obj->add<QARV_CoinBack>();
    // With neither root nor label set, the call must simply do nothing.
    back->ShowCoinBack(5);  // nothing assigned yet
    auto* root = engine::SceneObject::create("root", obj->transform());
    auto* text = engine::SceneObject::create("text", root->transform())->add<engine::Label>();
    back->m_coinBackRoot = root;
    back->m_coinBackText = text;
    root->setActive(false);
    back->ShowCoinBack(1234567);
    EXPECT_TRUE(root->activeSelf());
    // Plain digits here, unlike the pop-up number, which groups them with commas.
    EXPECT_EQ(text->text(), "1234567");
    back->HideCoinBack();
    EXPECT_FALSE(root->activeSelf());
    // The static form needs both objects. Without a label the root stays hidden instead of
    // appearing with no amount.
    QARV_CoinBack::ShowCoinBack(root, nullptr, 9);
    EXPECT_FALSE(root->activeSelf());
}

// The step runs twice on the same object and must still leave a single component.
TEST_F(CoinDropTest, TheTablesCoinBackObjectsGetTheirLabel) {
    ASSERT_TRUE(QARV_TableLoading::s_steps.addCoinBack);
    auto* obj = engine::SceneObject::create("CoinBackEffect_2");
    QARV_TableLoading::s_steps.addCoinBack(obj, 2);
    QARV_TableLoading::s_steps.addCoinBack(obj, 2);
    EXPECT_EQ(obj->getAllInChildren<QARV_CoinBack>().size(), 1u);
}

// A call made while the state is 0 is dropped, not kept for later: setting the state back to 1
// starts nothing. A stop before the first coin leaves also cancels the final callback, yet the
// same component can fly again afterwards.
TEST_F(CoinDropTest, TheBigCoinIgnoresCallsWhileTheGameIsStopped) {
    auto* big = engine::SceneObject::create("bigcoin");
    auto* root = engine::SceneObject::create("eff_jinbi_baochu1", big->transform());
    auto* group = engine::SceneObject::create("g", root->transform());
    auto* c = engine::SceneObject::create("a", group->transform());
    engine::SceneObject::create("Coin", engine::SceneObject::create("Coin", c->transform())->transform());
    auto* eff = big->add<QARV_CoinEffMono>();
    int all = 0;
    QARV_GlobalData::iFishGameState = 0;
    eff->moveTo({9, 9, 0}, [&](engine::Value) { ++all; });
    QARV_GlobalData::iFishGameState = 1;
    run(1.0f);
    EXPECT_EQ(all, 0);
    eff->moveTo({9, 9, 0}, [&](engine::Value) { ++all; });
    run(0.01f);
    eff->stopMove();  // before its first coin leaves
    run(1.0f);
    EXPECT_EQ(all, 0);
    eff->moveTo({9, 9, 0}, [&](engine::Value) { ++all; });
    run(1.0f);
    EXPECT_EQ(all, 1);
}

}  // namespace
