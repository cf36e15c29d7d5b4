// The second game's fish kinds: the bucket and clam targets, the stone boss
// and the spirits, on a table opened with recording parts.
#include <cmath>

#include "FishFixture.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Bucket.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishKinds.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Mejillon.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_SpiritFish.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_StoneBossFish.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "PexaBase5/AppInfo.h"
#include "engine/prefs/Prefs.h"

namespace {

using namespace rzfish;

// Puts the state shared between tests back to a known start: the two newcomer flags at -1, user id
// 42 and empty preferences. The id matters because it ends the preference keys, as in
// RiZoda1_BuckerNewSpeak42.
class RiZoda1FishKinds : public FishTable {
protected:
    RiZoda1FishKinds() {
        RiZoda1_Bucket::m_newPlayerSpeak = -1;
        RiZoda1_Mejillon::m_newPlayerSpeak = -1;
        AppInfo::iUserId = 42;
        engine::appPrefs().deleteAll();
        // Calls to the game UI are kept as text in the order they come, so a test can compare name
        // and arguments at once: ShowNewBonusCounterStart with 124 becomes
        // "lua.ShowNewBonusCounterStart(124)".
        RiZoda1_HandlerHooks::callGameUI = [this](const std::string& name, const std::vector<engine::Value>& args) {
            std::string line = "lua." + name + "(";
            for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i].toString();
            ui.push_back(line + ")");
            return engine::Value();
        };
    }
    ~RiZoda1FishKinds() override {
        // The hook captures this fixture and must not outlive it.
        RiZoda1_HandlerHooks::Reset();
        engine::appPrefs().deleteAll();
        AppInfo::iUserId = 0;
    }
    std::vector<std::string> ui;
};

// The track id picks the place. Buckets accept 0 to 4 and clams 1 to 4, so the values just outside
// both ranges are tried; a refusal makes SetFishInfo return false and logs one line.
TEST_F(RiZoda1FishKinds, TargetsStandAtTheirSlotsAndRefuseOthers) {
    auto& slot0 = make<RiZoda1_Bucket>(1000, 1, 0, 0);
    EXPECT_EQ(slot0.m_pFishBodyInfo->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    for (int32_t slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(make<RiZoda1_Bucket>(1000, 1 + slot, 0, slot).m_pFishBodyInfo->transform()->localPosition().y, -101.0f);
    make<RiZoda1_Bucket>(1001, 9, 0, 5, false);
    make<RiZoda1_Bucket>(1001, 9, 0, -1, false);
    EXPECT_EQ(log.count("RiZoda1_Bucket slot out of range"), 2);

    EXPECT_EQ(make<RiZoda1_Mejillon>(1002, 20, 0, 1).m_pFishBodyInfo->transform()->localPosition(),
              (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(make<RiZoda1_Mejillon>(1002, 21, 0, 4).m_pFishBodyInfo->transform()->localPosition().x, 3.05f);
    make<RiZoda1_Mejillon>(1002, 22, 0, 0, false);
    make<RiZoda1_Mejillon>(1002, 22, 0, 5, false);
    EXPECT_EQ(log.count("RiZoda1_Mejillon place out of range"), 2);
}

// The fade in counts towards the 200 frames: 10 fading, 189 more, then the one that sends the clam
// out. Leaving takes 39 further updates, 10 + 28 + 1, because the base's count of 30 starts on the
// tenth fade frame.
TEST_F(RiZoda1FishKinds, AClamFadesInLivesTwoHundredFramesAndFadesOut) {
    auto& c = make<RiZoda1_Mejillon>(1002, 1, 0, 2);
    EXPECT_EQ(c.Alpha(), 0.0f);
    c.Hit();  // hit while fading in: it keeps fading
    EXPECT_EQ(c.m_fishStatus, S::HIT_FISH_STATUS);
    frames(c, 10);
    EXPECT_NEAR(c.Alpha(), 1.0f, 1e-5);
    frames(c, 189);
    EXPECT_NE(c.m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    c.Update();  // the 200th normal frame
    EXPECT_EQ(c.m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    frames(c, 10);  // the last fade frame is the first of the base's count
    EXPECT_NEAR(c.Alpha(), 0.0f, 1e-4);
    EXPECT_FALSE(c.m_effect->activeSelf());
    frames(c, 28);
    EXPECT_EQ(c.m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    c.Update();
    EXPECT_EQ(c.m_fishStatus, S::FISH_DESTROY_STATUS);
}

TEST_F(RiZoda1FishKinds, TargetsIgnoreFreezeAndShowAndTheBucketDiesForFortyFrames) {
    auto& b = make<RiZoda1_Bucket>(1000, 1, 0, 3);
    auto* deadFx = engine::SceneObject::create("eff_dead_1000");
    // Pooled under the bucket's own key beforehand, so that Dead finds this very object and the
    // test can watch it being placed, shown and given back.
    contain->ReturnGameObject(b.m_dead_effect_key, deadFx, true);
    b.Frozen(100);
    EXPECT_FALSE(b.m_dicSpeStatus[Spe::FREEZE_FISH_STATUS]->activeSelf());
    b.frozenRemainFrames = 0;
    b.PlayShow(0);
    b.Dead(true, 0, 0);
    EXPECT_EQ(b.m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_FALSE(b.m_pFishBodyInfo->activeSelf());
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[1000], 40);
    EXPECT_TRUE(deadFx->activeSelf());
    // The bucket was made on track 3, so its death effect stands at entry 3 of the position table.
    EXPECT_EQ(deadFx->transform()->localPosition(), b.m_position[3]);
    frames(b, 39);
    EXPECT_EQ(b.m_fishStatus, S::DEAD_FISH_STATUS);
    b.Update();
    EXPECT_EQ(b.m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_EQ(contain->PooledCount(b.m_dead_effect_key), 1u);  // the effect went back
}

TEST_F(RiZoda1FishKinds, TheNewcomerSettingsAreWrittenOnceARun) {
    make<RiZoda1_Bucket>(1000, 1, 0, 1);
    // The flag leaves -1 on the first bucket: no stored key gives 0, and the key is then written
    // as 1.
    EXPECT_EQ(RiZoda1_Bucket::m_newPlayerSpeak, 0);
    EXPECT_EQ(engine::appPrefs().getInt("RiZoda1_BuckerNewSpeak42"), 1);
    // Removing the key shows whether the second bucket touches the preferences. Its flag is no
    // longer -1, so the key stays absent.
    engine::appPrefs().deleteKey("RiZoda1_BuckerNewSpeak42");
    make<RiZoda1_Bucket>(1000, 2, 0, 2);  // not read again
    EXPECT_FALSE(engine::appPrefs().hasKey("RiZoda1_BuckerNewSpeak42"));

    // The opposite start for the clam: a key already stored as 1 is read into the flag as 1.
    engine::appPrefs().setInt("MejillonNewSpeak42", 1);
    make<RiZoda1_Mejillon>(1002, 3, 0, 1);
    EXPECT_EQ(RiZoda1_Mejillon::m_newPlayerSpeak, 1);
}

// One turn takes 250 frames on a circle of radius 9 around x = 0, z = -9, while the height goes
// from 2.3 at frame 0 to 14.3 at frame 125. Type 9 runs half a turn from type 8.
TEST_F(RiZoda1FishKinds, SpiritsCircleByTheTollGateFrame) {
    using Sp = RiZoda1_SpiritFish;
    for (int32_t frame : {0, 40, 130, 249}) {
        const engine::Vector3 p8 = Sp::OrbitPosition(8, frame), p9 = Sp::OrbitPosition(9, frame);
        EXPECT_NEAR(p8.x, -p9.x, 1e-3);  // half a turn apart
        EXPECT_NEAR(p8.z + 9, -(p9.z + 9), 1e-3);
    }
    EXPECT_NEAR(Sp::OrbitPosition(8, 0).z, 0, 1e-4);
    EXPECT_NEAR(Sp::OrbitPosition(8, 0).y, 2.3f, 1e-4);
    EXPECT_NEAR(Sp::OrbitPosition(8, 125).y, 14.3f, 1e-4);
    // Types 10 and 11 are a quarter and three quarters of a turn ahead of type 8, in whole frames:
    // 250 / 4 gives 62 and 750 / 4 gives 187. That is why the sine below uses 62 and not 62.5.
    EXPECT_NEAR(Sp::OrbitPosition(10, 0).x, Sp::OrbitPosition(8, 62).x, 1e-4);
    EXPECT_NEAR(Sp::OrbitPosition(11, 0).x, Sp::OrbitPosition(8, 187).x, 1e-4);
    EXPECT_NEAR(Sp::OrbitPosition(8, 250).x, Sp::OrbitPosition(8, 0).x, 1e-4);
    EXPECT_NEAR(Sp::OrbitPosition(10, 0).x, 9 * std::sin(62 * 2 * 3.14159265 / 250), 1e-3);

    auto& s = make<RiZoda1_WindSpiritFish>(9, 1);
    // The place follows the toll gate's frame, so one update with that frame at 0 still gives the
    // position for frame 0.
    tollGate->frame = 0;
    s.Update();
    EXPECT_NEAR(s.m_pFishBodyInfo->transform()->localPosition().x, Sp::OrbitPosition(9, 0).x, 1e-4);
}

// m_bCanShootBuff on the toll gate is the switch. While it is false the spirit offers no outline
// and a hit leaves its status alone; once true, the 4 bones from make() appear and a hit lasts
// five updates.
TEST_F(RiZoda1FishKinds, SpiritsTakeHitsOnlyOnceTheBossHasEntered) {
    auto& s = make<RiZoda1_FlameSpiritFish>(10, 1);
    tollGate->m_bCanShootBuff = false;
    s.Update();
    EXPECT_TRUE(s.GetCollision().empty());
    s.Hit();
    EXPECT_EQ(s.m_fishStatus, S::NORMAL_FISH_STATUS);
    tollGate->m_bCanShootBuff = true;
    s.Update();
    EXPECT_EQ(s.GetCollision().size(), 4u);
    s.Hit();
    EXPECT_EQ(s.m_fishStatus, S::HIT_FISH_STATUS);
    frames(s, 4);
    EXPECT_EQ(s.m_fishStatus, S::HIT_FISH_STATUS);
    s.Update();
    EXPECT_EQ(s.m_fishStatus, S::NORMAL_FISH_STATUS);

    s.m_fNormalUtCountNum = -5;  // not started: it leaves at once
    s.Update();
    EXPECT_EQ(s.m_fishStatus, S::FISH_OUT_BOARD_STATUS);
}

// The scaled node is switched off before the death is over, so a hidden spirit is still in the
// dead status until the 40th update.
TEST_F(RiZoda1FishKinds, ADeadSpiritShrinksForFortyFrames) {
    auto& s = make<RiZoda1_WindSpiritFish>(8, 1);
    s.Dead(true, 0, 0);
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalDeadTimes[8], 40);
    frames(s, 39);
    EXPECT_EQ(s.m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_FALSE(s.m_pFishBodyDieScale->sceneObject()->activeSelf());  // shrunk below 0.1
    s.Update();
    EXPECT_EQ(s.m_fishStatus, S::FISH_DESTROY_STATUS);
}

using Boss = Bodied<RiZoda1_StoneBossFish>;

TEST_F(RiZoda1FishKinds, TheStoneBossEntersStandsAndOpensTheSpirits) {
    auto& b = make<RiZoda1_StoneBossFish>(124, 1);
    EXPECT_EQ(b.m_fishStatus, S::ENTER_SCREEN_STATUS);
    EXPECT_EQ(b.played.back(), "appear");
    EXPECT_EQ(ui.back(), "lua.ShowNewBonusCounterStart(124)");
    frames(b, 300);  // the entrance does not end by time
    EXPECT_EQ(b.m_fishStatus, S::ENTER_SCREEN_STATUS);
    // Only the end of the "appear" action finishes the entrance. The same callback sets the toll
    // gate flag that lets the spirits be hit, so losing it would keep them closed too.
    b.OnPlayedCallBackFishAni("appear");
    EXPECT_EQ(b.m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_TRUE(tollGate->m_bCanShootBuff);
    b.Update();
    EXPECT_EQ(b.m_pFishBodyInfo->transform()->localPosition(), (engine::Vector3{0, 4.3f, 1}));

    tollGate->m_bReconnect = true;
    auto& again = make<RiZoda1_StoneBossFish>(125, 2);
    EXPECT_EQ(again.m_fishStatus, S::NORMAL_FISH_STATUS);  // a rejoin skips the entrance
    // Death clears the rejoin flag, so it does not carry over to a boss that comes later.
    again.Dead(true, 0, 0);
    EXPECT_FALSE(tollGate->m_bReconnect);
}

// The draw counts from 0 and the table from 1, so a draw of 4 picks index 5 and plays show03.
// Indexes 1 and 4 share one show, as do 2 and 3.
TEST_F(RiZoda1FishKinds, TheStoneBossShowsEveryHundredFramesByItsTable) {
    struct Case {
        int32_t index;
        std::string act, attack, shake;
    };
    const Case cases[] = {{1, "show01", "lua.playBossAttack(1,1.3,0)", "lua.DoShakeBossAttack(1)"},
                          {4, "show01", "lua.playBossAttack(1,1.3,0)", "lua.DoShakeBossAttack(1)"},
                          {2, "show02", "lua.playBossAttack(2,2,3)", "lua.DoShakeBossAttack(2)"},
                          {3, "show02", "lua.playBossAttack(2,2,3)", "lua.DoShakeBossAttack(2)"},
                          {5, "show03", "lua.playBossAttack(3,0.2,0)", "lua.DoShakeBossAttack(3)"}};
    for (const Case& c : cases) {
        // Set again in each round so the boss starts in the normal status and its hundred frames
        // count from the first update.
        tollGate->m_bReconnect = true;
        auto& b = make<RiZoda1_StoneBossFish>(126, c.index);
        // make() does not list the show actions; without this entry the length would read as 0.
        b.acts[c.act] = 1.0f;
        draws = {c.index - 1};
        frames(b, 99);
        EXPECT_EQ(b.showRemainFrames, 0) << c.index;
        // Emptied just before the 100th frame, so the three calls checked below belong to that
        // frame: the reset with -1 first, then the attack, then the shake.
        ui.clear();
        b.Update();
        EXPECT_EQ(b.showRemainFrames, 30) << c.index;  // (1.0 + 0.5) * 20
        EXPECT_EQ(b.cur, c.act);
        ASSERT_EQ(ui.size(), 3u);
        EXPECT_EQ(ui[0], "lua.playBossAttack(-1,0,0)");
        EXPECT_EQ(ui[1], c.attack);
        EXPECT_EQ(ui[2], c.shake);
    }
}

// A hit may play the beaten action only if a random draw allows it: 13 fails and 0 succeeds. The
// queue shows whether a draw was made, since an unused value stays in it.
TEST_F(RiZoda1FishKinds, StoneBossHitsDrawTheBeatenActionFiveFramesApart) {
    tollGate->m_bReconnect = true;
    auto& b = make<RiZoda1_StoneBossFish>(127, 1);
    b.acts["attacked"] = 1.0f;
    b.cur = "idle";
    frames(b, 5);
    draws = {13};  // fails: one-frame hit
    b.Hit();
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalHitTimes[127], 0);
    b.Update();
    EXPECT_EQ(b.m_fishStatus, S::NORMAL_FISH_STATUS);
    draws = {0};
    b.Hit();  // under 5 frames since the last check: tint only
    // The queued 0 would have succeeded, so its still being there proves that the draw was skipped
    // and not lost.
    EXPECT_EQ(draws.size(), 1u);
    b.Update();
    // With the update above this makes five frames since the second hit and six since the first
    // draw, so the waiting 0 is used now.
    frames(b, 4);
    b.Hit();
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(b.cur, "attacked");
    // The 1.0 second action at 20 frames a second gives 20; the failed draw above left 0.
    EXPECT_EQ(RiZoda1_FishBase::m_iTotalHitTimes[127], 20);
}

TEST_F(RiZoda1FishKinds, TheContainerMakesEachKindByType) {
    // Emptied first, so whatever is found below comes from the registration call. A type without a
    // maker that yields null would fail the cast check and not crash.
    RiZoda1_FishContain::s_fishMakers.clear();
    registerRiZoda1FishKinds();
    EXPECT_TRUE(dynamic_cast<RiZoda1_StoneBossFish*>(fish().GetFishClass(125).get()));
    EXPECT_TRUE(dynamic_cast<RiZoda1_FlameSpiritFish*>(fish().GetFishClass(11).get()));
    EXPECT_TRUE(dynamic_cast<RiZoda1_Bucket*>(fish().GetFishClass(1001).get()));
    EXPECT_TRUE(dynamic_cast<RiZoda1_Mejillon*>(fish().GetFishClass(1002).get()));
}

}  // namespace
