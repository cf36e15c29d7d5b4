// The effect manager's sub-managers: lightning chains, lock markers, speech bubbles,
// prop and through-gun drops, coin drops with their labels, bursts and dials,
// and explosions.
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Bomb.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinEffMono.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_DrawLines.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Lighting.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Lighting1.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Locker.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_PropDrop.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Speaker.h"
#include "EffectFixture.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/Utils/CameraShake.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using rzfx::EffectTest;
using C = RiZoda1_CoinDrop;

// The comparison is strict and uses the length of the difference, so the default allows less than
// a hundredth of a unit of total error over all three axes.
bool near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-2f) { return (a - b).magnitude() < eps; }

// start() runs in the constructor, so mgr is already usable on the first line of each test body.
// The script and lifetime fixtures further down inherit this, and a test that needs other start
// options has to close the manager and call start again.
class RiZoda1SubEffects : public EffectTest {
protected:
    RiZoda1SubEffects() { start(); }
    // Matches the whole path, prefix included. Null means that no tracked entry has this path,
    // which a test can use to show that a sound was never asked for.
    const SoundEntity* sound(const std::string& tail) {
        for (const SoundEntity& e : SoundManager::getInst()->trackedSounds())
            if (e.path == "rizoda1" + tail) return &e;
        return nullptr;
    }
    // False covers three cases alike: the sound is not tracked, it has no source, or its source
    // has stopped. Use sound() when the difference matters.
    bool playing(const std::string& tail) {
        const SoundEntity* e = sound(tail);
        return e && e->source && e->source->isPlaying();
    }
};

// ---- lightning ----

TEST_F(RiZoda1SubEffects, TwoPointsDrawOneBoltAndFewerNothing) {
    RiZoda1_Lighting& l = *mgr->lighting;
    l.ShowLighting({{0, 0, 0}});
    l.ShowLighting({});
    // A bolt needs a source and a target. With one point or none there must be no busy bolt, no
    // source object and no loop sound, so a useless call costs nothing and leaves nothing to
    // clear.
    EXPECT_TRUE(l.pool.m_listBusyLighting.empty());
    EXPECT_FALSE(l.pool.lightingSrc);
    EXPECT_FALSE(sound(RiZoda1_Lighting::kLoopSound));
    mgr->ShowLighting({{0, 0, 0}, {10, 0, 0}});
    ASSERT_EQ(l.pool.m_listBusyLighting.size(), 1u);
    EXPECT_TRUE(l.pool.lightingSrc->activeSelf());
    EXPECT_TRUE(playing(RiZoda1_Lighting::kLoopSound));
    // Kept so that the same bolt can be checked after ClearLighting, which moves it to the free
    // list instead of destroying it.
    RiZoda1_LightingInfo* bolt = l.currentLighting;
    EXPECT_FALSE(bolt->End);
    // Ten bolt lengths a second, stepped on every third frame of 10 ms.
    run(0.4f);
    EXPECT_TRUE(bolt->End);
    EXPECT_TRUE(bolt->objEndPoint->activeSelf());
    // Position 1 is the growing end of the line. It has to finish on the target itself, without
    // falling short or overshooting.
    EXPECT_TRUE(near(bolt->lineRender->getPosition(1), {10, 0, 0}));
    mgr->ClearLighting();
    EXPECT_FALSE(playing(RiZoda1_Lighting::kLoopSound));
    EXPECT_TRUE(l.pool.m_listBusyLighting.empty());
    EXPECT_EQ(l.pool.m_listFreeLighting.size(), 1u);
    EXPECT_FALSE(l.pool.lightingSrc->activeSelf());
    EXPECT_FALSE(bolt->objLine->activeSelf());
}

TEST_F(RiZoda1SubEffects, EveryBoltStartsAtTheSourceAndAShowAppendsItsTargets) {
    RiZoda1_Lighting& l = *mgr->lighting;
    // The first point is the source, the rest are targets in order. The bolt to (1,0,0) starts at
    // once and (2,0,0) waits. The next show adds (6,5,0) behind it and starts a bolt to (2,0,0)
    // from (5,5,0), which leaves one target waiting.
    l.ShowLighting({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // The new source takes the target still waiting first, then its own.
    l.ShowLighting({{5, 5, 0}, {6, 5, 0}});
    ASSERT_EQ(l.m_listLightingPos.size(), 1u);
    EXPECT_TRUE(near(l.m_listLightingPos[0], {6, 5, 0}));
    EXPECT_TRUE(near(l.currentLighting->src_dst[0], {5, 5, 0}));
    EXPECT_TRUE(near(l.currentLighting->src_dst[1], {2, 0, 0}));
    run(2.0f);
    // Bolts that have arrived stay in the busy list until ClearLighting, so the count covers the
    // whole chain: one bolt from the first show and two from the second.
    ASSERT_EQ(l.pool.m_listBusyLighting.size(), 3u);
    EXPECT_TRUE(near(l.pool.m_listBusyLighting[2]->src_dst[0], {5, 5, 0}));
    EXPECT_TRUE(near(l.pool.m_listBusyLighting[2]->src_dst[1], {6, 5, 0}));
    // Only the current bolt grows: the one cut off by the second show stays short.
    EXPECT_FALSE(l.pool.m_listBusyLighting[0]->End);
    EXPECT_TRUE(l.pool.m_listBusyLighting[1]->End);
    EXPECT_TRUE(l.pool.m_listBusyLighting[2]->End);
}

TEST_F(RiZoda1SubEffects, AZeroLengthBoltArrivesOnItsFirstStep) {
    RiZoda1_Lighting& l = *mgr->lighting;
    l.ShowLighting({{3, 3, 0}, {3, 3, 0}});
    // Calling LightingUt by hand gives exactly one step. Source and target are the same point, so
    // there is no length to grow over and the bolt must count as arrived straight away.
    l.LightingUt();
    EXPECT_TRUE(l.currentLighting->End);
    EXPECT_TRUE(l.currentLighting->objEndPoint->activeSelf());
}

TEST_F(RiZoda1SubEffects, TheTwoBranchChainSplitsAtTheFirstPointsX) {
    // This chain is built by hand under the manager, and Init has to hand it the manager before
    // the first show.
    auto* two = engine::SceneObject::create("two", mgr->transform())->add<RiZoda1_Lighting1>();
    two->Init(mgr);
    // The source's x of 0 is the dividing line: -3 and -1 go to one branch, 0 and 2 to the other.
    // Inside a branch the target nearest in x comes first, whatever order the points were given
    // in.
    two->ShowLighting({{0, 0, 0}, {-3, 0, 0}, {0, 4, 0}, {-1, 0, 0}, {2, 0, 0}});
    // Branch 0: -1 then -3 (by |x|); branch 1: the equal x first, then 2.
    ASSERT_TRUE(two->currentLighting[0] && two->currentLighting[1]);
    EXPECT_TRUE(near(two->currentLighting[0]->src_dst[1], {-1, 0, 0}));
    EXPECT_TRUE(near(two->currentLighting[1]->src_dst[1], {0, 4, 0}));
    run(0.5f);
    std::vector<engine::Vector3> ends;
    for (auto* b : two->pool.m_listBusyLighting) ends.push_back(b->src_dst[1]);
    // Each branch: first bolt, a zero-length one at its end, then on to the next target.
    ASSERT_EQ(ends.size(), 6u);
    EXPECT_TRUE(two->pool.m_listBusyLighting.back()->End);
    two->ClearLighting();
    EXPECT_TRUE(two->pool.m_listBusyLighting.empty());
}

// ---- lock markers ----

TEST_F(RiZoda1SubEffects, ALockMarkerMovesToANewFishWithoutPoppingInAgain) {
    RiZoda1_Locker& locker = *mgr->locker;
    auto* a = fish(300, 10, {10, 20, 0});
    auto* b = fish(300, 10, {-50, 40, 0});
    mgr->ShowLock(self.get(), a, 0);
    ASSERT_EQ(locker.m_listBusyLocks.size(), 1u);
    // The raw pointer stays good for the whole test because the marker object is reused, first for
    // the second fish and then in the free list.
    engine::SceneObject* marker = locker.m_listBusyLocks[0]->objLock.get();
    // A new marker starts at ten times its size and shrinks to normal within the 0.35 s run below.
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 10);
    run(0.35f);
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 1);
    // Same player and same gun, so the existing entry takes the new fish. A scale of 10 here would
    // mean that the shrink had started over on every change of target.
    mgr->ShowLock(self.get(), b, 0);
    EXPECT_EQ(locker.m_listBusyLocks.size(), 1u);
    EXPECT_FLOAT_EQ(marker->transform()->localScale().x, 1);
    // The marker takes its new place in LockUt and not in ShowLock, so one step is needed before
    // position and angle can be checked.
    locker.LockUt();
    EXPECT_TRUE(near(marker->transform()->localPosition(), {-50, 40, 0}));
    EXPECT_NEAR(marker->transform()->localEulerAngles().z, 3, 1e-3);
    // A null fish means unlock for this player and gun. The marker is hidden and goes to the free
    // list.
    mgr->ShowLock(self.get(), nullptr, 0);
    EXPECT_TRUE(locker.m_listBusyLocks.empty());
    EXPECT_FALSE(marker->activeSelf());
    mgr->ShowLock(self.get(), nullptr, 1);  // nothing to clear
    EXPECT_TRUE(locker.m_listBusyLocks.empty());
    // Still one: the unlock for gun 1, which held no marker, must not put anything into the free
    // list.
    EXPECT_EQ(locker.m_listFreeLocks.size(), 1u);
}

TEST_F(RiZoda1SubEffects, TwoGunsMayLockOneFishAndLeavingFreesThePlayersMarkers) {
    RiZoda1_Locker& locker = *mgr->locker;
    auto* a = fish(300, 10);
    mgr->ShowLock(self.get(), a, 0);
    mgr->ShowLock(self.get(), a, 1);
    mgr->ShowLock(other.get(), a, 0);
    // Markers are kept per player and gun, not per fish, so the same fish carries three. Removing
    // self then takes two of them, and the fish leaving the board takes the last, whoever owns it.
    EXPECT_EQ(locker.m_listBusyLocks.size(), 3u);
    mgr->RemoveEffect(self.get());
    ASSERT_EQ(locker.m_listBusyLocks.size(), 1u);
    EXPECT_EQ(locker.m_listBusyLocks[0]->player, other.get());
    mgr->NotifyFishOutBoard(a);
    EXPECT_TRUE(locker.m_listBusyLocks.empty());
}

TEST_F(RiZoda1SubEffects, ABossMarkerSitsOffTheFish) {
    RiZoda1_Locker& locker = *mgr->locker;
    for (int32_t type : {125, 123}) {
        auto* f = fish(type, 10, {1, 2, 3});
        mgr->ShowLock(self.get(), f, 2);
        locker.LockUt();
        const engine::Vector3 at = locker.m_listBusyLocks.back()->objLock->transform()->localPosition();
        // Type 125 is shifted by 0.61 in x, from 1 to 1.61, while 123 sits right on the fish. In
        // both cases z becomes 0 although the fish is at 3.
        EXPECT_TRUE(near(at, type == 125 ? engine::Vector3{1.61f, 2, 0} : engine::Vector3{1, 2, 0})) << type;
        // Unlocking gun 2 empties the list, so back() in the next round is the marker of the next
        // type.
        mgr->ShowLock(self.get(), nullptr, 2);
    }
}

// ---- speech ----

TEST_F(RiZoda1SubEffects, ABubbleGrowsWithItsTextUpToTheLabelBox) {
    RiZoda1_Speaker& sp = *mgr->speaker;
    // The bubble is lifted 60 above the fish, which puts this one at 23.65, inside the narrow band
    // that the hidden check below relies on.
    auto* f = fish(300, 10, {0, -36.35f, 0});
    mgr->ShowSpeak(f, "hi");
    ASSERT_EQ(sp.m_listSpeakBusy.size(), 1u);
    RiZoda1_Speaker::SpeakInfo* info = sp.m_listSpeakBusy[0];
    auto* bg = dynamic_cast<engine::RectTransform*>(info->background->transform());
    // A copy, so it still holds the size for the short text after the second call has resized the
    // background.
    const engine::Vector2 small = bg->sizeDelta();
    EXPECT_GT(small.x, 80);
    EXPECT_LT(small.x, 280);
    EXPECT_FALSE(info->objSpeak->activeSelf());
    // The same fish keeps its one bubble and only the text changes. The background stops at 280
    // wide and at most 80 high, while the label still holds all 300 characters.
    mgr->ShowSpeak(f, std::string(300, 'w'));
    EXPECT_EQ(sp.m_listSpeakBusy.size(), 1u);
    EXPECT_FLOAT_EQ(bg->sizeDelta().x, 280);
    EXPECT_LE(bg->sizeDelta().y, 80);
    EXPECT_EQ(info->label->text(), std::string(300, 'w'));
    // The lifted y would be 23.6..23.7 with x near 0: kept hidden this step.
    sp.SpeakUt();
    EXPECT_FALSE(info->objSpeak->activeSelf());
    // Moving the fish out of the band is enough: the next step shows the bubble at y 0 + 60.
    f->m_pFishBodyInfo->transform()->setPosition({10, 0, 0});
    sp.SpeakUt();
    EXPECT_TRUE(info->objSpeak->activeSelf());
    EXPECT_TRUE(near(info->objSpeak->transform()->localPosition(), {10, 60, 0}));
    mgr->RemoveSpeak(f);
    EXPECT_TRUE(sp.m_listSpeakBusy.empty());
    EXPECT_FALSE(info->objSpeak->activeSelf());
    // Speech without a fish is ignored, since there is nothing for the bubble to follow.
    mgr->ShowSpeak(nullptr, "x");
    EXPECT_TRUE(sp.m_listSpeakBusy.empty());
}

// ---- drops ----

TEST_F(RiZoda1SubEffects, APropCreditsTheLocalPlayerOnLanding) {
    auto* f = fish(300, 10, {5, 5, 0});
    RiZoda1_DeadFishExtraInfoDef drops;
    drops.sPropID1 = 7;
    drops.cPropNum1 = 2;
    drops.sPropID2 = 8;
    drops.cPropNum2 = 1;
    mgr->AddDropProp(self.get(), f, drops);
    run(2.0f);
    // Two seconds in, the props are still flying. The count must change on landing and not when
    // the drop is made.
    EXPECT_EQ(RiZoda1_UserInfo::GetPropNum(7), 0);
    run(0.1f);
    EXPECT_EQ(RiZoda1_UserInfo::GetPropNum(7), 2);
    EXPECT_EQ(RiZoda1_UserInfo::GetPropNum(8), 1);
    EXPECT_EQ(std::count(ui.begin(), ui.end(), "UtPropNum 7"), 1);
    EXPECT_GE(loaded("rizoda1/music/gold/sounds@goldbonusstar"), 1);
    // Free props are pooled by prop ID. The empty drop that follows must neither take this one out
    // nor add another.
    EXPECT_EQ(mgr->propDrop->m_dicFreeDrop[7].size(), 1u);
    RiZoda1_DeadFishExtraInfoDef none;
    mgr->AddDropProp(self.get(), f, none);
    EXPECT_EQ(mgr->propDrop->m_dicFreeDrop[7].size(), 1u);
}

TEST_F(RiZoda1SubEffects, APropForAVacatedSeatCreditsNobody) {
    mgr->AddFlyProp(other.get(), {0, 0, 0}, 7, 3);
    // The seat empties while the prop is in the air, so the landing finds no player. It then gives
    // no credit and plays no sound, but the prop still returns to its pool.
    vacate(kOtherSeat);
    run(2.2f);
    EXPECT_EQ(RiZoda1_UserInfo::GetPropNum(7), 0);
    EXPECT_EQ(loaded("rizoda1/music/gold/sounds@goldbonusstar"), 0);
    EXPECT_EQ(mgr->propDrop->m_dicFreeDrop[7].size(), 1u);
}

TEST_F(RiZoda1SubEffects, AThroughGunAlwaysChangesTheGun) {
    std::vector<int32_t> changed;
    // The hook stands in for the gun change and records the seat number it is given.
    RiZoda1_ThroughGunDrop::changeThroughGunBody = [&](int32_t s) { changed.push_back(s); };
    mgr->AddDropThroughGun(other.get(), fish(300, 10));
    vacate(kOtherSeat);
    run(2.2f);
    // Unlike a prop, the gun drop reports its seat exactly once even though the player has gone,
    // and the landing sound is loaded as well.
    EXPECT_EQ(changed, std::vector<int32_t>{kOtherSeat});
    EXPECT_GE(loaded("rizoda1/music/gold/sounds@goldbonusstar"), 1);
    EXPECT_EQ(mgr->throughGunDrop->m_dicFreeDrop["crossgun"].size(), 1u);
}

// ---- coins ----

TEST_F(RiZoda1SubEffects, CoinCountsFollowTheMultiple) {
    // The table fits the multiple divided by 5, rounded down and held between 2 and 10: 49 gives
    // 9, 9 would give 1 and is raised to 2, 500 would give 100 and is cut to 10.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 2},  {5, 2},  {9, 2},   {15, 3},  {30, 6},
                                                            {49, 9}, {50, 10}, {60, 10}, {500, 10}};
    for (const auto& [m, n] : cases) EXPECT_EQ(C::GetGoldNum(m), n) << m;
}

// Which deaths pay in one burst: the special kinds 8 to 11, a listed kind
// only when it pays as a big fish (whatever its multiple), an unlisted fish
// from multiple 61.
TEST_F(RiZoda1SubEffects, BigDropsAreTheSpecialKindsTheBigListedKindsAndMultiplesFrom61) {
    // Types 3, 124 and 119 stay small even at 500 because a listed kind ignores its multiple,
    // while 101 and 16 are big at 0. The pair 60 and 61 pins both sides of the limit for an
    // unlisted fish.
    const struct {
        int32_t type, multiple;
        bool big;
    } cases[] = {{8, 0, true},     {9, 0, true},      {11, 5, true},    {101, 0, true},  {16, 0, true},
                 {3, 500, false},  {124, 500, false}, {119, 500, false}, {200, 60, false}, {200, 61, true}};
    for (const auto& c : cases) EXPECT_EQ(C::IsBigDrop(c.type, c.multiple), c.big) << c.type << " x" << c.multiple;
}

TEST_F(RiZoda1SubEffects, SixCoinsLieInTwoRowsAndOnlyTheLastCarriesTheWin) {
    C& c = *mgr->coinDrop;
    mgr->OnFishDead(dead(fish(300, 30), kOwnSeat, 600), 0);
    // Coins are grouped by type. The local player's are in list 3, and those of the other seat are
    // in list 2 in the leaver test below.
    auto& busy = c.m_dicGoldBusy[3];
    ASSERT_EQ(busy.size(), 6u);
    // Multiple 30 gives six coins. Five fill a row at steps of 50 in x, and the sixth starts the
    // next row 60 lower, back at -100.
    const std::vector<engine::Vector3> at = {{-100, 30, 0}, {-50, 30, 0}, {0, 30, 0}, {50, 30, 0}, {100, 30, 0}, {-100, -30, 0}};
    // The delay follows the column and not the index, 0.1 s for each, so the sixth coin begins
    // again at 0 and leaves together with the first.
    const std::vector<float> delays = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(near(busy[i]->objGold->transform()->localPosition(), at[i])) << i;
        EXPECT_FLOAT_EQ(busy[i]->delay, delays[i]) << i;
        // One coin carries the whole 600 and the others 0, so the win is credited once however
        // many coins are flying.
        EXPECT_EQ(busy[i]->goldValue, i == 5 ? 600 : 0) << i;
    }
    // The win counts as in flight from the moment of death. It moves to iMy when the coins land,
    // and flyMy has to be back at 0 by then.
    EXPECT_EQ(self->flyMy, 600);
    // The label shows the win at the death point.
    engine::SceneObject* num = c.numParent->getChild(0)->sceneObject();
    EXPECT_EQ(num->getInChildren<engine::Label>(true)->text(), "+600");
    host.step(0.01);
    EXPECT_TRUE(busy[0]->objGold->activeSelf());
    EXPECT_TRUE(busy[5]->objGold->activeSelf());
    EXPECT_FALSE(busy[1]->objGold->activeSelf());
    // With the step above, 0.41 s have passed, just beyond the fifth coin's delay of 0.4 s.
    run(0.4f);
    EXPECT_TRUE(busy[4]->objGold->activeSelf());
    EXPECT_EQ(c.shown.plainDrops, 1);
    EXPECT_EQ(c.shown.coinsFlown, 6);
    EXPECT_EQ(c.shown.coinsLanded, 0);
    run(1.9f);
    EXPECT_TRUE(busy.empty());
    EXPECT_EQ(c.shown.coinsLanded, 6);
    EXPECT_EQ(self->iMy, 600);
    EXPECT_EQ(self->flyMy, 0);
    EXPECT_GE(std::count(ui.begin(), ui.end(), "UtMy 42"), 1);
}

TEST_F(RiZoda1SubEffects, WhichDeathsBurstDropCoinsOrStayQuiet) {
    C& c = *mgr->coinDrop;
    struct Case {
        int32_t type, gold, winner;
        int32_t burst;  // burst type started, 0 none
        size_t coins;
    };
    // The gaps are the point here: 60 gives coins and 61 a burst, type 1 gives coins even at 70
    // because it is listed as small, and 119 and 125 give neither at 500.
    const std::vector<Case> cases = {
        {300, 61, kOwnSeat, 2, 0},   {300, 300, kOtherSeat, 6, 0}, {300, 60, kOwnSeat, 0, 10},
        {16, 5, kOwnSeat, 1, 0},     {9, 400, kOtherSeat, 6, 0},   {125, 500, kOwnSeat, 0, 0},
        {119, 500, kOwnSeat, 0, 0},  {1, 70, kOwnSeat, 0, 10},
    };
    for (const Case& k : cases) {
        // Emptying the lists by hand keeps effects of earlier cases out of this case's counts.
        for (auto& [t, l] : c.m_dicBakkaBusy) l.clear();
        for (auto& [t, l] : c.m_dicGoldBusy) l.clear();
        c.ShowDropCoin(dead(fish(k.type, k.gold), k.winner, 1000));
        size_t bursts = 0;
        for (auto& [t, l] : c.m_dicBakkaBusy) {
            bursts += l.size();
            if (!l.empty()) {
                EXPECT_EQ(t, k.burst) << k.type << "/" << k.gold;
            }
        }
        EXPECT_EQ(bursts, k.burst ? 1u : 0u) << k.type << "/" << k.gold;
        size_t coins = 0;
        for (auto& [t, l] : c.m_dicGoldBusy) coins += l.size();
        EXPECT_EQ(coins, k.coins) << k.type << "/" << k.gold;
        // The road tells a plain fish by the same rule the drop follows.
        EXPECT_EQ(C::FliesCoins(k.type, k.gold), k.coins > 0) << k.type << "/" << k.gold;
    }
    EXPECT_GE(loaded("rizoda1/music/prop/sounds@get_box"), 1);
}

TEST_F(RiZoda1SubEffects, ABurstWaitsThenSendsItsActiveCoinsAndCredits) {
    C& c = *mgr->coinDrop;
    mgr->OnFishDead(dead(fish(300, 300), kOtherSeat, 5000), 0);
    ASSERT_EQ(c.m_dicBakkaBusy[6].size(), 1u);
    RiZoda1_CoinEffMono* eff = c.m_dicBakkaBusy[6][0]->eff.get();
    ASSERT_TRUE(eff);
    EXPECT_EQ(eff->coinMove.size(), 3u);  // the inactive row is left out
    // As with plain coins, the whole win is in flight at once, before the burst has sent anything.
    EXPECT_EQ(other->flyMy, 5000);
    // The burst is still on show at 0.7 s. None of its coins may have arrived by then.
    run(0.7f);
    EXPECT_EQ(eff->moveCompleted, 0);
    run(1.0f);
    EXPECT_TRUE(c.m_dicBakkaBusy[6].empty());
    // The finished burst is hidden and kept for reuse, and only the busy list lets go of it.
    EXPECT_EQ(c.m_dicBakkaFree[6].size(), 1u);
    EXPECT_FALSE(eff->sceneObject()->activeSelf());
    EXPECT_EQ(other->iMy, 5000);
    EXPECT_EQ(other->flyMy, 0);
}

TEST_F(RiZoda1SubEffects, ALeaversCoinsVanishUncredited) {
    C& c = *mgr->coinDrop;
    // Multiple 20 gives 20 / 5 = 4 coins, so four are in the air for each of the two plain drops,
    // next to one burst.
    mgr->OnFishDead(dead(fish(300, 20), kOtherSeat, 800), 0);
    mgr->OnFishDead(dead(fish(300, 300), kOtherSeat, 900), 0);
    mgr->OnFishDead(dead(fish(300, 20), kOwnSeat, 100), 0);
    run(0.5f);
    // Both kinds of effect have to go at once. A coin left flying would land later and pay someone
    // for a win that belongs to the leaver.
    mgr->RemoveEffect(other.get());
    EXPECT_TRUE(c.m_dicGoldBusy[2].empty());
    EXPECT_EQ(c.m_dicGoldBusy[3].size(), 4u);  // the local player's coins fly on
    EXPECT_TRUE(c.m_dicBakkaBusy[6].empty());
    // A new player takes the same seat before the old coins would have landed. Credit given by
    // seat number alone would show up in next->iMy.
    auto next = seat(kOtherSeat, 44, 2);
    run(3.0f);
    EXPECT_EQ(other->iMy, 0);
    EXPECT_EQ(next->iMy, 0);
    EXPECT_EQ(self->iMy, 100);
}

TEST_F(RiZoda1SubEffects, AZeroLabelStaysHiddenAndEveryLabelGoesAfterTwoSeconds) {
    C& c = *mgr->coinDrop;
    mgr->ShowGoldNum(0, kOwnSeat, {10, 10, 0});
    mgr->ShowGoldNum(1234567, kOtherSeat, {0, 0, 0});
    ASSERT_EQ(c.numParent->childCount(), 2);
    // The flag makes the search include inactive objects. The zero label could not be found
    // without it.
    engine::Label* zero = c.numParent->getChild(0)->sceneObject()->getInChildren<engine::Label>(true);
    engine::Label* big = c.numParent->getChild(1)->sceneObject()->getInChildren<engine::Label>(true);
    EXPECT_FALSE(zero->sceneObject()->activeSelf());
    EXPECT_TRUE(big->sceneObject()->activeSelf());
    EXPECT_EQ(big->text(), "+1,234,567");
    EXPECT_EQ(loaded("rizoda1/game/effect/coin/silver_num"), 1);
    run(1.9f);
    // The hidden zero label is a child like the other one and runs out on the same two-second
    // clock, so nothing piles up under the parent.
    EXPECT_EQ(c.numParent->childCount(), 2);
    run(0.2f);
    EXPECT_EQ(c.numParent->childCount(), 0);
}

TEST_F(RiZoda1SubEffects, DialsPlayOneAtATime) {
    C& c = *mgr->coinDrop;
    mgr->ShowDial(self.get(), 21, 100);
    mgr->ShowDial(other.get(), 22, 200);
    mgr->ShowBonusFishDial(kOwnSeat, 92, 1, 300);  // not 91: a fish-win dial
    EXPECT_TRUE(c.isPlayingDial);
    // The dial now playing is not in the queue. Three requests therefore leave two waiting, and
    // their dials are not loaded until their turn comes.
    EXPECT_EQ(c.listDialQueue.size(), 2u);
    EXPECT_EQ(loaded("rizoda1/game/effect/coin/fishwin"), 1);
    // A dial lasts about three seconds. The extra 0.05 s makes sure that the first has ended and
    // the second has taken its place.
    run(3.05f);
    EXPECT_EQ(c.listDialQueue.size(), 1u);
    EXPECT_EQ(loaded("rizoda1/game/effect/coin/fishwin"), 1);  // the freed dial is used again
    run(3.0f);
    EXPECT_TRUE(c.listDialQueue.empty());
    EXPECT_EQ(loaded("rizoda1/game/effect/coin/csywin"), 0);
    EXPECT_EQ(loaded("rizoda1/game/effect/coin/fishwin"), 1);
    run(3.0f);
    EXPECT_FALSE(c.isPlayingDial);
    EXPECT_EQ(c.listDialFree.size(), 1u);
}

TEST_F(RiZoda1SubEffects, AFishWinDialNamesTheFishAtTheSeat) {
    C& c = *mgr->coinDrop;
    mgr->ShowDial(other.get(), 22, 12345);
    ASSERT_EQ(c.listDialFree.size(), 0u);
    engine::SceneObject* dial = c.dialParent->getChild(0)->sceneObject();
    EXPECT_EQ(dial->transform()->find("zhuanpan/fish")->sceneObject()->get<engine::Image>()->sprite()->name(), "22");
    auto* num = dial->transform()->find("zhuanpan/num")->sceneObject();
    auto* numG = dial->transform()->find("zhuanpan/num_g")->sceneObject();
    // A win at the other player's seat uses the num_g label and hides num, so exactly one of the
    // two is seen.
    EXPECT_FALSE(num->activeSelf());
    EXPECT_TRUE(numG->activeSelf());
    EXPECT_EQ(numG->get<engine::Label>()->text(), "12,345");
    // Display seat 2 is on the top row: 410 lower; gun positions have z 0.
    const engine::Vector3 at = dial->transform()->localPosition();
    // The y adds up to -512.
    EXPECT_TRUE(near(at, {200, -300 + 48 + 150 - 410, 0})) << at.x << "," << at.y << "," << at.z;
    EXPECT_FLOAT_EQ(dial->transform()->localScale().x, 1.5f);
}

TEST_F(RiZoda1SubEffects, ABonusDialShowsItsPrize) {
    C& c = *mgr->coinDrop;
    // prize type, csy shown, ribbon shown
    const std::vector<std::tuple<int32_t, bool, bool>> cases = {{1, false, true}, {2, true, false}, {3, false, true}};
    for (const auto& [prize, csy, ribbon] : cases) {
        c.ShowBonusFishDial(kOwnSeat, 91, prize, 777);
        // Child 0 is read in each round, so it must show the current prize with the icons of the
        // round before switched off.
        engine::Transform* d = c.dialParent->getChild(0);
        EXPECT_EQ(d->find("zhuanpan/csy")->sceneObject()->activeSelf(), csy) << prize;
        EXPECT_EQ(d->find("zhuanpan/sidai")->sceneObject()->activeSelf(), ribbon) << prize;
        EXPECT_EQ(d->find("zhuanpan/yb")->sceneObject()->activeSelf(), prize == 1) << prize;
        EXPECT_EQ(d->find("zhuanpan/hb")->sceneObject()->activeSelf(), prize == 3) << prize;
        const char* shown = csy ? "zhuanpan/csy_num" : "zhuanpan/num";
        EXPECT_TRUE(d->find(shown)->sceneObject()->activeSelf()) << prize;
        EXPECT_EQ(d->find(shown)->sceneObject()->get<engine::Label>()->text(), "777") << prize;
        // Lets the dial end before the next round, as a request made during play would only be
        // queued.
        run(3.05f);
        EXPECT_FALSE(c.isPlayingDial);
    }
    c.ShowBonusFishDial(3, 91, 1, 5);  // empty seat
    EXPECT_FALSE(c.isPlayingDial);
}

TEST_F(RiZoda1SubEffects, NoDialWithoutTheWinAtlas) {
    // Without the atlas the request must be dropped before the playing flag is set, or later dials
    // would wait for one that never ends.
    mgr->bigFishAtlas = nullptr;
    mgr->ShowDial(self.get(), 21, 100);
    EXPECT_FALSE(mgr->coinDrop->isPlayingDial);
}

TEST_F(RiZoda1SubEffects, TheUnlockAwardCreditsAndOffersTheNextLevel) {
    auto next = std::make_shared<RiZoda1_BetAttribute>();
    // The next level costs 50 and the player, at level 0, holds 60, which is enough for the unlock
    // offer to be shown.
    next->unlockNeedDiamod = 50;
    RiZoda1_BetProfiles::s_listBetInfo[1] = next;
    self->maxBetIndex = 0;
    self->iIntegral = 60;
    mgr->ShowUnlockAward(2000, self.get(), {0, 0, 0});
    EXPECT_EQ(std::count(ui.begin(), ui.end(), "ShowUnlockInfo true"), 1);
    EXPECT_EQ(mgr->coinDrop->m_dicBakkaBusy[1].size(), 1u);
    run(2.0f);
    EXPECT_EQ(self->iMy, 2000);
    EXPECT_EQ(self->flyMy, 0);
}

// An empty component whose only use is to run the preload task, because startTask is called on a
// component.
struct TaskRunner : engine::Component {};

TEST_F(RiZoda1SubEffects, PreLoadingMakesSevenBurstsOfEachSize) {
    auto* runner = engine::SceneObject::create("runner")->add<TaskRunner>();
    runner->startTask(mgr->PreInitEff());
    run(0.5f);
    for (int32_t t = 1; t <= 3; ++t) {
        EXPECT_EQ(mgr->coinDrop->m_dicBakkaFree[t].size(), 7u) << t;
        for (auto* b : mgr->coinDrop->m_dicBakkaFree[t]) EXPECT_FALSE(b->eff->sceneObject()->activeSelf());
    }
    // Only types 1 to 3 are made ahead. Type 4 must still be empty after the preload.
    EXPECT_TRUE(mgr->coinDrop->m_dicBakkaFree[4].empty());
}

TEST_F(RiZoda1SubEffects, TheScriptMayTakeThePreLoadingOver) {
    // The fixture has already started a manager without these script functions, so it is closed
    // and a new one started with them switched on.
    RiZoda1_EffectManager::Close();
    host.step(0.01);
    start("InitCoinDrop = true, PreInitEff = true");
    auto* runner = engine::SceneObject::create("runner")->add<TaskRunner>();
    runner->startTask(mgr->PreInitEff());
    run(0.5f);
    EXPECT_EQ(calls("PreInitEff"), 1);
    // The script was called once, and the built-in preload must then make no bursts of its own.
    EXPECT_TRUE(mgr->coinDrop->m_dicBakkaFree[1].empty());
}

TEST_F(RiZoda1SubEffects, AnExplosionIsFreedAfterThreeSeconds) {
    RiZoda1_Bomb& b = *mgr->bomb;
    mgr->ShowExplosion({1, 2, 0});
    ASSERT_EQ(b.m_listBusyBomb.size(), 1u);
    EXPECT_TRUE(near(b.m_listBusyBomb[0]->transform()->position(), {1, 2, 0}));
    run(2.9f);
    EXPECT_EQ(b.m_listBusyBomb.size(), 1u);
    // This brings the total to 3.05 s, just past the release time.
    run(0.15f);
    EXPECT_TRUE(b.m_listBusyBomb.empty());
    ASSERT_EQ(b.m_listFreeBomb.size(), 1u);
    EXPECT_FALSE(b.m_listFreeBomb[0]->activeSelf());
    mgr->ShowExplosion({0, 0, 0});
    // ClearBomb empties both lists while the release of this explosion is still waiting to run.
    b.ClearBomb();
    run(3.1f);  // the pending release finds nothing
    EXPECT_TRUE(b.m_listBusyBomb.empty() && b.m_listFreeBomb.empty());
}

}  // namespace

namespace {

class RiZoda1EffectScripts : public RiZoda1SubEffects {};

TEST_F(RiZoda1EffectScripts, ScriptsDriveTheManagerAndTheCoinDrop) {
    // Done before the script runs, since it uses the manager and its coin drop by name.
    lua->refreshBindings();
    // The first callback stores the burst's userGet, which must be the 5 passed in. The second
    // sets broken before it raises its error, so the test can tell a callback that failed from one
    // that was never called.
    ASSERT_TRUE(lua->doString(R"(
        local m = RiZoda1_EffectManager.Instance
        m:ShowGoldNum(250, 1, Vector3(3, 4, 0))
        m:ShowExplosion(Vector3(0, 0, 0))
        m:ShakeCameraNew(2, Vector3(1, 0, 0), Vector3(0, 0, 0), 0.1, 10, 0.2, 1, true)
        landed = 0
        m.coinDrop:ShowBakkaGold(1, Vector3(0, 0, 0), Vector3(0, -300, 0), nil, 5,
          function(b) landed = b.userGet end)
        broken = 0
        m.coinDrop:ShowBakkaGold(2, Vector3(0, 0, 0), Vector3(0, -300, 0), nil, 6,
          function(b) broken = 1; error("arrival failed") end)
        tips = RiZoda1_EffectManager.GetFishTipsName(126)
    )")) << log.count(engine::log::Level::Error);
    // Type 126 shares the tip of type 124.
    EXPECT_EQ(lua->global("tips").asInt(), 124);
    EXPECT_EQ(mgr->coinDrop->numParent->childCount(), 1);
    EXPECT_EQ(mgr->bomb->m_listBusyBomb.size(), 1u);
    EXPECT_TRUE(mgr->cameraShake->IsShaking());
    run(2.0f);
    EXPECT_EQ(lua->global("landed").asInt(), 5);
    EXPECT_EQ(lua->global("broken").asInt(), 1);
    EXPECT_GE(log.count(engine::log::Level::Error, "arrival failed"), 1);
    // The failing callback's burst was freed all the same.
    EXPECT_TRUE(mgr->coinDrop->m_dicBakkaBusy[2].empty());
}

}  // namespace

namespace {

class RiZoda1EffectLife : public RiZoda1SubEffects {};

TEST_F(RiZoda1EffectLife, ClosingMidFlightLeavesNothingToCallBack) {
    mgr->OnFishDead(dead(fish(300, 30), kOwnSeat, 600), 0);
    mgr->OnFishDead(dead(fish(300, 300), kOwnSeat, 900), 0);
    mgr->AddFlyProp(self.get(), {0, 0, 0}, 7, 1);
    mgr->ShowDial(self.get(), 21, 100);
    mgr->ShowGodLamp(fish(300, 10));
    run(0.5f);
    // At this point coins, a burst, a prop, a dial and a lamp are all unfinished. The 5 s that
    // follow outlast the flight and dial times in the tests above, so a callback left behind would
    // have fired by then.
    RiZoda1_EffectManager::Close();
    run(5.0f);
    // HasInstance only asks. Calling Instance here would create a new manager, as it does two
    // lines on.
    EXPECT_FALSE(RiZoda1_EffectManager::HasInstance());
    // Closing drops the wins in flight without crediting them.
    EXPECT_EQ(self->iMy, 0);
    mgr = RiZoda1_EffectManager::Instance();  // a fresh one
    ASSERT_TRUE(mgr);
    EXPECT_TRUE(mgr->coinDrop->m_dicGoldBusy[3].empty());
}

TEST_F(RiZoda1EffectLife, DebugDrawingGoesOnTheMainCameraOnce) {
    mgr->DrawCollision(true);
    ASSERT_TRUE(mgr->drawLines);
    EXPECT_EQ(mgr->drawLines->sceneObject()->name(), "FishMainCamera");
    EXPECT_TRUE(mgr->drawLines->drawInfo);
    EXPECT_TRUE(mgr->drawLines->mat);
    // The second call only switches the flag on the component that is already there. It neither
    // removes it nor adds another.
    mgr->DrawCollision(false);
    EXPECT_FALSE(mgr->drawLines->drawInfo);
    EXPECT_EQ(mgr->drawLines->sceneObject()->getAll<RiZoda1_DrawLines>().size(), 1u);
}

TEST_F(RiZoda1EffectLife, AShakeOnGameTimeHoldsWhileTimeStands) {
    engine::Transform* main = engine::SceneObject::find("cameras/FishMainCamera")->transform();
    // The time scale is global, so it has to be back at 1 when the test ends or later tests would
    // stand still.
    engine::Time::setTimeScale(0);
    // The last argument selects game time. With the scale at 0 the shake stays active but does not
    // move the camera.
    mgr->ShakeCameraNew(2, {1, 0, 0}, {0, 0, 0}, 0.5f, 10, 0.2f, 1, true);
    run(0.1f);
    EXPECT_FLOAT_EQ(main->localPosition().x, 0);
    EXPECT_TRUE(mgr->cameraShake->IsShaking());
    engine::Time::setTimeScale(1);
    // The held shake is ended first, so that any movement seen below comes from the real-time
    // shake alone.
    mgr->cameraShake->CancelShake();
    mgr->ShakeCameraNew(2, {1, 0, 0}, {0, 0, 0}, 0.5f, 10, 0.2f, 1, false);
    engine::Time::setTimeScale(0);
    run(0.02f);  // real time: 0.2 of the first 0.5 swing
    EXPECT_GT(main->localPosition().x, 0);
    engine::Time::setTimeScale(1);
}

}  // namespace
