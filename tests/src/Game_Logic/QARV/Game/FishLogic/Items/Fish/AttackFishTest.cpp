/*
 * Runs the attacking fish kinds through whole attacks, one logic update at a time, and checks on
 * which update they fire, finish or change state. Each test makes a fish from a record, runs it
 * past its entrance where the kind has one, orders an attack on a seat and counts Update calls.
 * Shots are read from the game object's queue, while moves, waits and strikes are read from the
 * fish's own state. The expected counts rest on 20 logic updates per second of clip.
 */
#include "FishKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_AggressiveFishDef.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GaintAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_MeleeAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Octopus.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_RemoteAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_SmallOctopus.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "engine/core/Random.h"

namespace {

using namespace fishkinds;

// Sets up seats, gun positions and a clock that tests move by hand. Seat 0 is the own player's,
// which matters for the remote kind's grace time and the melee kind's arrival report.
class AttackFishTest : public KindTest {
protected:
    void SetUp() override {
        KindTest::SetUp();
        seatPlayers();
        // Seat s has its gun at x = 2s, so seat 1 is at (2, -100, 0). The remote and melee aims
        // expected below follow from this.
        QARV_FishKindHooks::attackedPos = [](int32_t seat) { return engine::Vector3{static_cast<float>(seat) * 2, -100, 0}; };
        // Reads the member on each call, so a test moves time by assigning now.
        QARV_RemoteAttackFish::nowMs = [this] { return now; };
        // These tables are static and keyed by fish type, so entries from one test's clip lengths
        // would otherwise still be there in the next.
        QARV_GaintAttackFish::m_iAttackTimeMax.clear();
        QARV_MeleeAttackFish::m_iTotalAttackTimes.clear();
        QARV_RemoteAttackFish::m_iTotalAttackTimes.clear();
    }
    void TearDown() override {
        // The hook is static and holds this fixture's pointer, so it must go before the fixture
        // does.
        QARV_RemoteAttackFish::nowMs = {};
        KindTest::TearDown();
    }
    // The fish-shot records queued since the last call.
    std::vector<QARV_FishShotGeneralInfo> takeShots() {
        std::vector<QARV_FishShotGeneralInfo> out;
        while (auto r = game->GetFishShotGeneralInfo()) out.push_back(*r);
        return out;
    }
    // Runs attack updates until the fish is normal again; the update of each shot.
    std::vector<int> attackRun(QARV_FishBase& f) {
        // The limit of 100 updates keeps a fish that never finishes from hanging the test. A fish
        // that is not attacking on entry gives an empty list and leaves lastUpdate as it was.
        std::vector<int> shotAt;
        for (int n = 1; n <= 100 && f.m_fishStatus == FS::ATTACK_FISH_STATUS; ++n) {
            f.Update();
            // The queue is emptied once, in the loop's initialiser. An update with two shots is
            // then listed twice, and one without shots adds nothing.
            for (size_t i = takeShots().size(); i > 0; --i) shotAt.push_back(n);
            lastUpdate = n;
        }
        return shotAt;
    }
    int64_t now = 1'700'000'000'000;
    // The update on which the last attack loop ended, counted from 1.
    int lastUpdate = 0;
};

TEST_F(AttackFishTest, GiantFiresOnUpdateFifteenOnlyWhenItsClipIsLongEnough) {
    auto giant = makeKind<QARV_GaintAttackFish>(record(150));
    EXPECT_EQ(giant->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    EXPECT_EQ(QARV_GaintAttackFish::m_iAttackTimeMax[150], 15);
    giant->Update();  // entering done
    giant->Attack(1, 33, 0);
    ASSERT_EQ(giant->m_fishStatus, FS::ATTACK_FISH_STATUS);
    EXPECT_EQ(giant->m_iAttackTarget, 1);
    // The giant aims at its own table of gun positions, not at the point the attackedPos hook
    // gives.
    EXPECT_EQ(giant->m_v3AttackTarget, QARV_GaintAttackFish::m_AttackGunPos[1]);
    EXPECT_EQ(curClip(*giant), "attack0");
    std::vector<int> shots;
    for (int n = 1; n <= 20 && giant->m_fishStatus == FS::ATTACK_FISH_STATUS; ++n) {
        giant->Update();
        // Drained here rather than through attackRun, because the fields of each shot are checked
        // too.
        for (const auto& r : takeShots()) {
            shots.push_back(n);
            EXPECT_EQ(r.iShotID, 33);
            EXPECT_EQ(r.iTarget, 1);
            EXPECT_EQ(r.targetPosition, QARV_GaintAttackFish::m_AttackGunPos[1]);
            EXPECT_EQ(r.iMainID, 1);
            EXPECT_FLOAT_EQ(r.fSpeed, 0.3f);
        }
        lastUpdate = n;
    }
    EXPECT_EQ(shots, std::vector<int>{15});
    EXPECT_EQ(lastUpdate, 15);  // fires and ends on the same update
    EXPECT_EQ(curClip(*giant), "swim0");

    // At 20 updates a second 0.7 gives 14, but 0.7f lies just below 0.7, so the product falls
    // short of 14 and is cut to 13.
    clipLength("attack0", 0.7f);  // 13.99... updates, truncated
    auto shortOne = makeKind<QARV_GaintAttackFish>(record(151, 2));
    EXPECT_EQ(QARV_GaintAttackFish::m_iAttackTimeMax[151], 13);
    shortOne->Update();
    shortOne->Attack(0, 1, 0);
    // The attack is over after 13 updates, so update 15, the one that fires, never comes.
    EXPECT_TRUE(attackRun(*shortOne).empty());
    EXPECT_EQ(lastUpdate, 13);
}

TEST_F(AttackFishTest, GiantTurnsViolentForTwentyFourUpdates) {
    auto giant = makeKind<QARV_GaintAttackFish>(record(150));
    ASSERT_TRUE(giant->m_oVoilentEffect);
    ASSERT_TRUE(giant->m_kaungbaoAni);
    EXPECT_NE(giant->m_kaungbaoAni->state("eff_fish_kuangbao"), nullptr);
    EXPECT_TRUE(logs.contains("QARV_GaintAttackFish=SetFishInfo=path:Main/Game/fish/anim/eff_fish_kuangbao"));
    giant->Update();
    giant->AddSpeStatus(QARV_FishSpeStatus::VIOLENT_FISH_STATUS);
    EXPECT_EQ(giant->m_fishStatus, FS::VIOLENT_FISH_STATUS);
    EXPECT_TRUE(giant->m_oVoilentEffect->activeSelf());
    EXPECT_TRUE(giant->m_kaungbaoAni->isPlaying("eff_fish_kuangbao"));
    // After 23 updates the state still holds; the next one, the 24th, ends it and hides the
    // effect.
    for (int i = 0; i < 23; ++i) giant->Update();
    EXPECT_EQ(giant->m_fishStatus, FS::VIOLENT_FISH_STATUS);
    giant->Update();
    EXPECT_EQ(giant->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_FALSE(giant->m_oVoilentEffect->activeSelf());
    EXPECT_NEAR(giant->GetRootNode()->localScale().x, 1.2f, 1e-6);
    // A dying giant does not turn violent.
    giant->Dead(false, int64_t{0}, 0);
    giant->AddSpeStatus(QARV_FishSpeStatus::VIOLENT_FISH_STATUS);
    EXPECT_EQ(giant->m_fishStatus, FS::DEAD_FISH_STATUS);
}

TEST_F(AttackFishTest, OctopusAimsAtFifteenPoints) {
    QARV_Octopus octopus;
    // Targets 0 to 14 are valid; both ends and the first value beyond each are tried.
    for (auto [target, ok] : {std::pair{0, true}, {14, true}, {15, false}, {-1, false}})
        EXPECT_EQ(octopus.AttackTargetCheck(target), ok) << target;
    // Starts at an invalid value, so that the 14 below can only have been written by the call.
    int32_t index = -1;
    EXPECT_EQ(octopus.GetAttackTarget(14, index), (engine::Vector3{5.41f, -102, -3}));
    EXPECT_EQ(index, 14);
    EXPECT_EQ(octopus.GetShotStartPos(false), (engine::Vector3{0.43f, 0.54f, 2.12f}));
    auto made = makeKind<QARV_Octopus>(record(150));
    EXPECT_EQ(made->m_goFirePos->transform()->localPosition(), (engine::Vector3{0.43f, 0.54f, 2.12f}));
}

TEST_F(AttackFishTest, RemoteFishFiresAtHalfItsDoubledClip) {
    // 0.025 s doubled is 0.05 s, which is 1 update. Half of that in whole numbers is 0, an update
    // that never comes, so this fish attacks without a shot.
    clipLength("attack0", 0.025f);
    auto one = makeKind<QARV_RemoteAttackFish>(record(103));  // doubled clip: 1 update
    EXPECT_EQ(one->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    EXPECT_EQ(one->m_iAppearTimes, 20);
    ASSERT_TRUE(one->m_animApprearAnim);
    EXPECT_EQ(loads.count("Main/Engineer/prefab/game/effect/fish/eff_fish_chuxian"), 1u);  // its entrance
    // The entrance lasts m_iAppearTimes updates, and only after it is the fish normal and its
    // effect hidden.
    for (int i = 0; i < 20; ++i) one->Update();
    EXPECT_EQ(one->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_FALSE(one->m_appearEff->activeSelf());
    now += 60'000;
    one->Attack(1, 5, 0);
    ASSERT_EQ(one->m_fishStatus, FS::ATTACK_FISH_STATUS);
    EXPECT_EQ(QARV_RemoteAttackFish::m_iTotalAttackTimes[103], 1);
    EXPECT_TRUE(attackRun(*one).empty());
    EXPECT_EQ(lastUpdate, 1);

    // 0.05 s doubled is 2 updates, so the shot falls on update 1 and the attack ends on update 2.
    clipLength("attack0", 0.05f);
    auto two = makeKind<QARV_RemoteAttackFish>(record(104, 2));
    for (int i = 0; i < 20; ++i) two->Update();
    two->Attack(1, 6, 0);
    EXPECT_EQ(attackRun(*two), std::vector<int>{1});
    EXPECT_EQ(lastUpdate, 2);
}

TEST_F(AttackFishTest, RemoteAttackOnAJustSeatedOwnPlayerIsDropped) {
    auto fish = makeKind<QARV_RemoteAttackFish>(record(103));
    for (int i = 0; i < 20; ++i) fish->Update();
    // One millisecond short of five seconds since the player sat down: the order is dropped and
    // leaves no attack seat behind. At exactly 5000 ms it is accepted.
    players[0].m_iEnterTime = now - 4'999;
    fish->Attack(0, 5, 0);
    EXPECT_EQ(fish->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_EQ(fish->m_iAttackPos, -1);
    players[0].m_iEnterTime = now - 5'000;
    fish->Attack(0, 5, 0);
    EXPECT_EQ(fish->m_fishStatus, FS::ATTACK_FISH_STATUS);
    EXPECT_EQ(fish->m_iAttackPos, 0);
    // In this kind m_iAttackTarget is a position, while the giant's field of the same name is a
    // seat number.
    EXPECT_EQ(fish->m_iAttackTarget, (engine::Vector3{0, -100, 0}));
}

TEST_F(AttackFishTest, RemoteFishIgnoresOrdinaryHits) {
    auto fish = makeKind<QARV_RemoteAttackFish>(record(103));
    for (int i = 0; i < 20; ++i) fish->Update();
    fish->Hit();
    EXPECT_EQ(fish->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_FALSE(fishfixture::hitOn(fish->fishRenderer.get()));
    // Cleared so that the audio line found below can only come from PlayAttackMusic.
    logs.clear();
    // The type is changed on the finished fish, as only the choice of sound is under test.
    fish->m_iFishType = 106;
    fish->PlayAttackMusic();
    EXPECT_TRUE(logs.contains("PlayAudioItem=path:fishattack0_123"));
}

TEST_F(AttackFishTest, MeleeFishSwimsToItsOffsetWaitsAndStrikes) {
    // A fixed seed makes the run repeatable; the wait is still checked only as a range, 10 to 19
    // updates.
    engine::Random::initState(5);
    // 0.5 s doubled is 1 s, hence the strike cycle of 20 updates.
    clipLength("attack0", 0.5f);
    auto r = record(101, 9);
    r.iSubID = 7;
    auto melee = makeKind<QARV_MeleeAttackFish>(r);
    EXPECT_EQ(QARV_MeleeAttackFish::m_iTotalAttackTimes[101], 20);
    EXPECT_EQ(loads.count("Game/fishShotNet/prefab/fsn_101_1"), 1u);  // its strike
    melee->Attack(1, 0, 0);
    ASSERT_EQ(melee->m_meleeStatus, QARV_MeleeAttackFish::MeleeAttackStatus::ATTACK_MOVE);
    // Sub id 7 takes the second offset (7 mod 6 = 1) of the near-side list.
    EXPECT_EQ(melee->m_vecMoveAim, (engine::Vector3{2 - 0.3f, -100, 1}));
    int moves = 0;
    while (melee->m_meleeStatus == QARV_MeleeAttackFish::MeleeAttackStatus::ATTACK_MOVE && moves < 2000) {
        melee->Update();
        ++moves;
    }
    EXPECT_EQ(melee->m_meleeStatus, QARV_MeleeAttackFish::MeleeAttackStatus::WAIT);
    // The fish covers 0.22 per update, rounded up, plus one more update. A distance of 1 would
    // take 5 + 1 = 6.
    EXPECT_EQ(moves, static_cast<int>(std::ceil(melee->m_fDistance / 0.22f)) + 1);
    // An exact match: the last step lands on the aim even when the distance is no multiple of
    // 0.22.
    EXPECT_EQ(melee->GetRootNode()->position(), melee->m_vecMoveAim);
    EXPECT_GE(melee->m_iWaitMaxTimes, 10);
    EXPECT_LE(melee->m_iWaitMaxTimes, 19);
    EXPECT_FALSE(QARV_MeleeAttackFish::m_attackFish[9]);  // seat 1 is not the own player's
    for (int i = 0; i < melee->m_iWaitMaxTimes; ++i) melee->Update();
    EXPECT_EQ(melee->m_meleeStatus, QARV_MeleeAttackFish::MeleeAttackStatus::ATTACK);
    EXPECT_EQ(curClip(*melee), "attack0");
    for (int i = 0; i < 7; ++i) melee->Update();
    // Switched off by hand, so that finding it active after the next update proves the restart.
    melee->m_attackEff->setActive(false);
    melee->Update();  // the eighth strike update restarts the effect
    EXPECT_TRUE(melee->m_attackEff->activeSelf());
    // 7 + 1 + 12 makes the full 20. The fish stays in its attack afterwards and does not return to
    // swimming.
    for (int i = 0; i < 12; ++i) melee->Update();
    EXPECT_EQ(melee->m_iAttackTimes, 0);  // the cycle of 20 starts over
    EXPECT_EQ(melee->m_fishStatus, FS::ATTACK_FISH_STATUS);
}

// Each logic update is followed by drawn frames that place a swimming fish on
// its track; an attacking one is left where its attack took it.
TEST_F(AttackFishTest, MeleeFishReachesItsAimBetweenDrawnFrames) {
    auto melee = makeKind<QARV_MeleeAttackFish>(record(101, 12));
    melee->Attack(0, 0, 0);
    int updates = 0;
    for (; updates < 2000 && melee->m_meleeStatus == QARV_MeleeAttackFish::MeleeAttackStatus::ATTACK_MOVE; ++updates) {
        melee->Update();
        melee->UpdateTransform();
        melee->UpdateTransform();
    }
    EXPECT_EQ(melee->m_meleeStatus, QARV_MeleeAttackFish::MeleeAttackStatus::WAIT);
    // The same count as without drawn frames, so placing the fish for drawing takes back none of
    // its progress.
    EXPECT_EQ(updates, static_cast<int>(std::ceil(melee->m_fDistance / 0.22f)) + 1);
    EXPECT_EQ(melee->GetRootNode()->position(), melee->m_vecMoveAim);
    // Indexed by main id, here 12; it is set because seat 0 is the own player's.
    EXPECT_TRUE(QARV_MeleeAttackFish::m_attackFish[12]);
    // Dizzy, it swims again: its track places it once more.
    melee->HandleAddDizziness();
    for (int i = 0; i < 3; ++i) melee->UpdateTransform();
    EXPECT_NE(melee->GetRootNode()->position(), melee->m_vecMoveAim);
}

TEST_F(AttackFishTest, MeleeReportsArrivalAtTheOwnGunOnceAndRestartsOnANewOrder) {
    auto melee = makeKind<QARV_MeleeAttackFish>(record(101, 12));
    melee->Attack(0, 0, 0);
    for (int i = 0; i < 2000 && melee->m_meleeStatus == QARV_MeleeAttackFish::MeleeAttackStatus::ATTACK_MOVE; ++i)
        melee->Update();
    EXPECT_TRUE(QARV_MeleeAttackFish::m_attackFish[12]);
    EXPECT_EQ(melee->m_lastAttackReport.sMainID, 12u);
    EXPECT_EQ(melee->m_lastAttackReport.cPos, 0);
    melee->Attack(1, 0, 0);  // already attacking: accepted, swims to the new aim
    EXPECT_EQ(melee->m_meleeStatus, QARV_MeleeAttackFish::MeleeAttackStatus::ATTACK_MOVE);
    EXPECT_EQ(melee->m_iAttackPos, 1);
    melee->HandleAddDizziness();
    EXPECT_EQ(melee->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_TRUE(melee->eff_xuanyun->sceneObject()->activeSelf());
    // Attacks again first, so that the order to leave meets a fish in the middle of an attack.
    melee->Attack(0, 0, 0);
    // A table that sends all fish away wins over the attack on the very next update.
    main.table.m_screenStatus = QARV_TollGateStatus::ALL_FISH_LEAVE;
    melee->Update();
    EXPECT_EQ(melee->m_fishStatus, FS::FISH_OUT_BOARD_STATUS);
}

TEST_F(AttackFishTest, MeleeOrderForABadSeatIsLogged) {
    auto melee = makeKind<QARV_MeleeAttackFish>(record(101));
    // Calls the handler directly with seat 4; the order is logged and the fish stays out of its
    // attack.
    melee->HandleAttack(4, 0, 0);
    EXPECT_TRUE(logs.contains("Melee Attack Error1,iTarget=4"));
    EXPECT_EQ(melee->m_meleeStatus, QARV_MeleeAttackFish::MeleeAttackStatus::NOT_ATTACK);
}

TEST_F(AttackFishTest, SmallOctopusKeepsItsHeadingAndTheAttackRecordResets) {
    auto small = makeKind<QARV_SmallOctopus>(record(103));
    for (int i = 0; i < 21; ++i) small->Update();
    const engine::Vector3 e = small->GetRootNode()->localEulerAngles();
    EXPECT_NEAR(e.y, 180, 1e-3);
    EXPECT_NEAR(e.x, 0, 1e-3);
    QARV_AggressiveFishDef def;
    // Both fields are given values other than zero first, so that the zeros below must come from
    // Rest.
    def.cAttackPos = 2;
    def.dEndAngle = 3.5;
    def.Rest();
    EXPECT_EQ(def.cAttackPos, 0);
    EXPECT_EQ(def.dEndAngle, 0);
}

}  // namespace
