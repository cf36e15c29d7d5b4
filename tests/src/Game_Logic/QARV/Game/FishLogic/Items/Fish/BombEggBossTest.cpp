/*
 * Steps bomb, egg, boss, bucket and crowned puffer king fish one Update at a time and checks on
 * which update a status, clip or effect changes. A fish is made by makeKind, by the container's
 * AddFishBase or by SetFishInfo on a bare object, and then runs through its entering, normal and
 * dead statuses. The expected numbers count updates, so one more or one fewer Update before a
 * check shifts the result. Some inputs are statics, such as the dead times by type and the
 * bucket's speak flag, and have to be set before the fish reads them.
 */
#include "FishKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_AllScreenBomb.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_BossFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Bucket.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_CrownPufferKing.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Egg.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Mermaid.h"
#include "PexaBase5/AppInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

using namespace fishkinds;

class BombEggBossTest : public KindTest {
protected:
    // A bomb of the type killed with a known dead length; returns the dead update of each event.
    struct BombRun {
        // Updates are counted from 1, and -1 means the event did not happen during the run.
        int effectAt = -1, blastAt = -1, destroyAt = -1;
    };
    // The dead length goes into the static table by type before the kill, so the bomb runs on the
    // length the test chose. The three events are then found by watching the bomb from outside
    // after each update: its effect object appears, its body is hidden, its status becomes
    // destroyed.
    BombRun killBomb(int32_t type, int32_t length, bool withDetails = true) {
        QARV_FishBase::m_iTotalDeadTimes[type] = length;
        auto r = record(type, 200001);
        QARV_FishBase* f = contain->AddFishBase(r);
        EXPECT_NE(dynamic_cast<QARV_AllScreenBomb*>(f), nullptr);
        auto* bomb = static_cast<QARV_AllScreenBomb*>(f);
        if (withDetails) {
            // The details are filed under 200001, the same main id the record was made with,
            // because that is how the dying bomb finds them. The shot bet of 5,000,000,000 does
            // not fit in 32 bits, so a narrowing on the way to the bomb call would show up as a
            // wrong bet.
            KillSpecialFishDetailhNoticeDef n;
            n.iShotBet = 5'000'000'000;
            n.iTotalBet = 300;
            n.iPercentIndex = 2;
            contain->mPerformFishInfoDict[200001] = std::make_shared<PerformFishInfo>(n, type);
        }
        bomb->SetDeadPos(1);
        bomb->Dead(true, int64_t{0}, 0);
        // The kill sets the lock and the dead updates release it, which the check after the loop
        // confirms.
        EXPECT_TRUE(bomb->bLockOneFrame);
        BombRun run;
        // The limit of 400 keeps a bomb that is not destroyed from hanging the test; destroyAt
        // then stays -1.
        for (int n = 1; n <= 400 && bomb->m_fishStatus != FS::FISH_DESTROY_STATUS; ++n) {
            bomb->Update();
            if (run.effectAt < 0 && bomb->m_explsionObj) run.effectAt = n;
            // The root has to be tested before its scene object is read. Once the blast is noted
            // the root is no longer looked at, so the bomb may drop it before its destruction.
            if (run.blastAt < 0 && !bomb->GetRootNode()) break;
            if (run.blastAt < 0 && !bomb->GetRootNode()->sceneObject()->activeSelf()) run.blastAt = n;
            if (bomb->m_fishStatus == FS::FISH_DESTROY_STATUS) run.destroyAt = n;
        }
        EXPECT_FALSE(bomb->bLockOneFrame);
        return run;
    }
};

TEST_F(BombEggBossTest, BombDeathRunsEffectBlastAndDestruction) {
    // The effect starts 41 updates before the blast and the destruction follows 50 updates after
    // it: a length of 60 gives 60 - 41 = 19, then 60, then 60 + 50 = 110.
    const BombRun run = killBomb(29, 60);
    EXPECT_EQ(run.effectAt, 19);
    EXPECT_EQ(run.blastAt, 60);
    EXPECT_EQ(run.destroyAt, 110);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0], std::make_tuple(29, 200001, false));
    ASSERT_EQ(bombs.size(), 1u);
    const FakeBomb& b = bombs[0];
    // The bet, the multiplier 300 and the percent index 2 come from the details filed by killBomb,
    // while the position 1 comes from SetDeadPos.
    EXPECT_EQ(std::tie(b.type, b.mainId, b.bet, b.multi, b.index, b.max, b.pos, b.up, b.percent),
              std::make_tuple(29, 200001, int64_t{5'000'000'000}, 300, 1, 1, 1, false, 2));
    EXPECT_TRUE(logs.contains("PlayAudioItem=path:fish/29/sounds@fishdead_29"));
}

TEST_F(BombEggBossTest, ShortBombShowsNoEffectAnd529BorrowsTheSoundOf29) {
    // 41 is the longest length without an effect, since 41 - 41 = 0 lies before the first update.
    // The blast and the destruction keep their distance of 50 all the same.
    const BombRun run = killBomb(529, 41);
    EXPECT_EQ(run.effectAt, -1);
    EXPECT_EQ(run.blastAt, 41);
    EXPECT_EQ(run.destroyAt, 91);
    EXPECT_TRUE(logs.contains("PlayAudioItem=path:fish/29/sounds@fishdead_29"));
    EXPECT_EQ(loads.count("g/game/fish/prefab/eff_dead_29"), 0u);
}

TEST_F(BombEggBossTest, BombWithoutDetailsLogsAndStillGoes) {
    // Missing details cost the bomb its call to the screen effect and nothing else: the times
    // still follow the length, 45 - 41 = 4 and 45 + 50 = 95.
    const BombRun run = killBomb(29, 45, false);
    EXPECT_EQ(run.effectAt, 4);
    EXPECT_EQ(run.destroyAt, 95);
    EXPECT_TRUE(bombs.empty());
    EXPECT_TRUE(logs.contains("Error Empty SpecialFishInfo For AllScreenBomb FishType 29"));
}

TEST_F(BombEggBossTest, DyingBombIgnoresFreezing) {
    // The swimming bomb is the control case: it accepts the 30 frames, so the refusal below comes
    // from the death and not from the kind.
    auto swimming = makeKind<QARV_AllScreenBomb>(record(29));
    swimming->Frozen(30);
    EXPECT_EQ(swimming->frozenRemainFrames, 30);
    EXPECT_TRUE(swimming->bFreeze());
    auto dying = makeKind<QARV_AllScreenBomb>(record(29, 2));
    dying->Dead(false, int64_t{0}, 0);
    // Cleared after the kill so that the last check sees just what the two freezing attempts log.
    logs.clear();
    dying->Frozen(30);
    dying->AddSpeStatus(QARV_FishSpeStatus::FREEZE_FISH_STATUS);
    EXPECT_EQ(dying->frozenRemainFrames, 0);
    EXPECT_FALSE(dying->bFreeze());
    EXPECT_FALSE(logs.contains("Frozen"));
}

TEST_F(BombEggBossTest, EggEntersThenAlternatesSwimAndStandbyClips) {
    // Set before the egg is made, because the change time is worked out from the clip during
    // set-up.
    clipLength("swim0", 1);
    auto egg = makeKind<QARV_Egg>(record(525, 1, 0, 2000));
    EXPECT_EQ(egg->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    EXPECT_EQ(egg->m_iChangeTime, 150);  // a 1 s swim clip
    EXPECT_EQ(egg->m_lisStandByAniName, (std::vector<std::string>{"standby0", "standby1"}));
    EXPECT_EQ(egg->m_lisStandByAniTime, (std::vector<int32_t>{25, 20}));
    egg->Update();  // the one entering update of a new object
    EXPECT_EQ(egg->m_fishStatus, FS::NORMAL_FISH_STATUS);
    std::vector<std::pair<int, std::string>> switches;
    std::string last = curClip(*egg);
    // The sum covers three swims and both standbys. The switches add up from it: 150, then 150 +
    // 25 = 175, 175 + 150 = 325, 325 + 20 = 345 and 345 + 150 = 495, where the list of standby
    // clips starts over with standby0.
    for (int n = 1; n <= 150 + 25 + 150 + 20 + 150; ++n) {
        egg->Update();
        if (curClip(*egg) != last) switches.emplace_back(n, last = curClip(*egg));
    }
    EXPECT_EQ(switches, (std::vector<std::pair<int, std::string>>{
                            {150, "standby0"}, {175, "swim0"}, {325, "standby1"}, {345, "swim0"}, {495, "standby0"}}));
}

TEST_F(BombEggBossTest, EggWithoutStandby0OnlySwimsAndReusedObjectsKeepTheOrder) {
    auto lone = makeKind<QARV_Egg>(record(526));
    EXPECT_TRUE(lone->m_lisStandByAniName.empty());
    auto egg = makeKind<QARV_Mermaid>(record(525));
    // The standby position survives Destory and a new SetFishInfo, so a reused object goes on with
    // the next clip instead of starting again at standby0.
    egg->m_iCurAnimNum = 1;
    egg->Destory();
    auto r = record(525, 9);
    ASSERT_TRUE(egg->SetFishInfo(r, contain->m_lisFishContains[1].get()));
    EXPECT_EQ(egg->m_iCurAnimNum, 1);
}

TEST_F(BombEggBossTest, EggTiltsTowardItsDrift) {
    struct Case {
        bool opposite;
        engine::Vector3 step;
        float want;
    };
    // The tilt follows the sign of the sideways step, is mirrored when the own seat is on the
    // opposite side, and stays at zero for a purely vertical drift.
    for (const Case& c : {Case{false, {0.1f, 0, 0}, 20}, Case{false, {-0.1f, 0, 0}, -20}, Case{true, {0.1f, 0, 0}, -20},
                          Case{false, {0, 0.1f, 0}, 0}}) {
        QARV_FishWorld::selfIsOpposite = [&] { return c.opposite; };
        auto egg = makeKind<QARV_Egg>(record(526));
        engine::Transform* body = egg->GetRootNode();
        // Without this the first sample would measure the way from an old position instead of one
        // step of 0.1.
        egg->lastMove = body->localPosition();
        std::vector<float> angles;
        for (int i = 0; i < 40; ++i) {
            body->setLocalPosition(body->localPosition() + c.step);
            egg->AdjustRotation();
            angles.push_back(egg->fLastAngle);
        }
        EXPECT_EQ(angles[4], 0) << c.want;           // the mean of ten passes 10 only with the sixth sample
        EXPECT_EQ(angles[5], c.want > 0 ? 1 : c.want < 0 ? -1 : 0);
        EXPECT_EQ(angles.back(), c.want);
        // Euler angles are read back in the range 0 to 360, so a tilt of -20 appears as 340.
        EXPECT_NEAR(body->eulerAngles().z, c.want < 0 ? 360 + c.want : c.want, 1e-3);
        egg->Destory();
    }
    // The hook holds a reference to the loop variable, so it must not stay installed once the loop
    // is over.
    QARV_FishWorld::selfIsOpposite = {};
}

TEST_F(BombEggBossTest, EggSpeaksEightyHigher) {
    auto egg = makeKind<QARV_Egg>(record(526));
    // The qualified call runs the base version on the same object, which leaves the egg's own
    // addition as the difference.
    const engine::Vector3 base = egg->QARV_FishBase::GetSpeakPos();
    EXPECT_EQ(egg->GetSpeakPos().y, base.y + 80);
}

TEST_F(BombEggBossTest, BossEntersForTwiceItsAppearClipThenSwimsOrSpeaks) {
    auto boss = makeKind<QARV_BossFish>(record(41));
    EXPECT_EQ(QARV_BossFish::m_iEnterScreenTimeMax[41], 60);
    EXPECT_EQ(QARV_BossFish::m_iCallTimeMax[41], 20);
    EXPECT_EQ(curClip(*boss), "appear0");
    // The maximum of 60 is twice an appear clip of 30 updates. The boss is still entering after 59
    // updates and turns normal on the 60th.
    for (int i = 0; i < 59; ++i) boss->Update();
    EXPECT_EQ(boss->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    boss->Update();
    EXPECT_EQ(boss->m_fishStatus, FS::NORMAL_FISH_STATUS);
    // A call runs for m_iCallTimeMax updates, here 20, and then the swim clip comes back.
    boss->Call();
    EXPECT_EQ(curClip(*boss), "call0");
    for (int i = 0; i < 20; ++i) boss->Update();
    EXPECT_EQ(boss->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_EQ(curClip(*boss), "swim0");

    // With a story to tell, entering has no time limit: 200 updates are far past the 60 of the
    // first boss, yet this one waits in SPEAK until HandleBossSpeakFinal is called.
    QARV_FishKindHooks::lastBossStoryId = [] { return 7; };
    auto story = makeKind<QARV_BossFish>(record(41, 2));
    for (int i = 0; i < 200; ++i) story->Update();
    EXPECT_EQ(story->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    EXPECT_EQ(story->m_enterScreenStatus, QARV_BossFish::EnterScreenStatus::SPEAK);
    story->HandleBossSpeakFinal();
    EXPECT_EQ(story->m_fishStatus, FS::NORMAL_FISH_STATUS);
    // Fetched before Destory, which clears the root; the body itself is hidden and can still be
    // asked for its state.
    engine::SceneObject* body = story->GetRootNode()->sceneObject();
    story->Destory();
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(story->GetRootNode(), nullptr);
}

TEST_F(BombEggBossTest, BucketStandsInItsSlotFadesAndLeaves) {
    AppInfo::iUserId = 77;
    // With the stored key gone and the static back at -1, set-up has to look the flag up for user
    // 77. It then leaves 0 in the static and writes the key, whose name ends in the user id.
    engine::appPrefs().deleteKey("QARV_BuckerNewSpeak77");
    QARV_Bucket::m_newPlayerSpeak = -1;
    auto bucket = std::make_shared<QARV_Bucket>();
    auto r = record(40, 1, 3);
    ASSERT_TRUE(bucket->SetFishInfo(r, contain->m_lisFishContains[1].get()));
    EXPECT_EQ(bucket->m_key, "Game/fish/prefab/40_3");
    EXPECT_EQ(bucket->GetRootNode()->localPosition(), (engine::Vector3{1.3f, -101, 0}));
    EXPECT_EQ(bucket->m_dead_effect_key, "Game/effect/fish/prefab/eff_dead_40");
    EXPECT_EQ(QARV_Bucket::m_newPlayerSpeak, 0);
    EXPECT_TRUE(engine::appPrefs().hasKey("QARV_BuckerNewSpeak77"));
    // A material for the model, then the next use fades it in from 0.
    bucket->m_fishRender->setSharedMaterial(std::make_shared<engine::Material>("Standard"));
    bucket->Destory();
    r = record(40, 2, 3);
    ASSERT_TRUE(bucket->SetFishInfo(r, contain->m_lisFishContains[1].get()));
    auto alpha = [&] { return bucket->m_fishRender->material()->color().a; };
    EXPECT_EQ(alpha(), 0);
    bucket->Update();
    EXPECT_NEAR(alpha(), 0.1f, 1e-6);
    bucket->Hit();
    EXPECT_EQ(bucket->m_fishStatus, FS::HIT_FISH_STATUS);
    EXPECT_TRUE(bucket->m_animation->isPlaying("beaten0"));
    // Starts at 1 because one update was already made for the fade. The hit does not stretch the
    // stay: the total still comes to 200.
    int n = 1;
    while (bucket->m_fishStatus != FS::FISH_OUT_BOARD_STATUS && n < 300) {
        bucket->Update();
        ++n;
    }
    EXPECT_EQ(n, 200);  // leaving starts on the 200th normal update
    // A bucket that is already leaving refuses the freeze, as the dying bomb does.
    bucket->AddSpeStatus(QARV_FishSpeStatus::FREEZE_FISH_STATUS);
    EXPECT_FALSE(bucket->bFreeze());
}

TEST_F(BombEggBossTest, BucketDeathShowsItsEffectForFortyUpdates) {
    QARV_Bucket::m_newPlayerSpeak = 1;
    auto bucket = std::make_shared<QARV_Bucket>();
    auto r = record(40, 1, 3);
    ASSERT_TRUE(bucket->SetFishInfo(r, contain->m_lisFishContains[1].get()));
    bucket->Dead(true, int64_t{0}, 0);
    ASSERT_TRUE(bucket->m_deadEffect);
    // The raw pointer is kept because the bucket empties m_deadEffect at the end, while the effect
    // object is hidden and stays readable.
    engine::SceneObject* eff = bucket->m_deadEffect.get();
    EXPECT_TRUE(eff->activeSelf());
    EXPECT_FALSE(bucket->m_effect->activeSelf());
    int n = 0;
    while (bucket->m_fishStatus == FS::DEAD_FISH_STATUS && n < 100) {
        bucket->Update();
        ++n;
    }
    EXPECT_EQ(n, 40);
    EXPECT_FALSE(eff->activeSelf());
    EXPECT_EQ(bucket->m_deadEffect.get(), nullptr);
}

TEST_F(BombEggBossTest, CrownedPufferKingChangesOnSetUp) {
    auto f = makeKind<QARV_CrownPufferKing>(record(33));
    // The change clip already plays after set-up, before the first Update.
    EXPECT_EQ(curClip(*f), "change0");
}

}  // namespace
