// The bucket, drum, mussel, hermit crab and helmet: spots, fades, lifetime,
// wobble and sound, death effect, mirroring, shells and first meetings.
#include "ByKindsFixture.h"

namespace bytest {
namespace {

using S = By_FishBase::FishStatus;

TEST_F(ByKindsTest, ABucketStandsAtItsSpotFadesInAndLeavesAfterTwoHundredFrames) {
    // The body must be in the pool before the fish is made. A bucket's key joins type and spot, so
    // each spot has its own body.
    spotBody(key("1000_2"), 1000);
    By_FishBase* f = make(1000, 2);
    ASSERT_NE(f, nullptr);
    auto* bucket = dynamic_cast<By_Bucket*>(f);
    ASSERT_NE(bucket, nullptr);
    EXPECT_EQ(f->m_key, "by/game/fish/prefab/1000_2");
    engine::Transform* tm = f->m_pFishBodyInfo->transform();
    EXPECT_EQ(tm->localPosition(), (engine::Vector3{-1.5f, -101, 0}));
    EXPECT_EQ(tm->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(f->m_bCycle);
    EXPECT_TRUE(f->m_bGoldFountain);
    EXPECT_EQ(bucket->m_dead_effect_key, "by/game/effect/fish/prefab/eff_dead_1000");
    EXPECT_TRUE(bucket->m_effect->activeSelf());
    EXPECT_TRUE(bucket->m_appearEffect->activeSelf());
    // Its own transparent copy of the material; the template's stays untouched.
    EXPECT_NE(f->m_orginMaterial->name().find("Clone"), std::string::npos);
    EXPECT_EQ(f->m_fishRender->sharedMaterial(), f->m_orginMaterial);
    // A spot fish starts invisible and gains a tenth of full alpha per update: below 1 after nine
    // updates, and 1 after the tenth.
    EXPECT_FLOAT_EQ(alphaOf(f), 0);
    // Not managed by the animation manager, and no greeting.
    EXPECT_FALSE(anim->fish.contains(f));
    EXPECT_TRUE(speech.bubbles.empty());
    for (int i = 0; i < 9; ++i) f->Update();
    EXPECT_LT(alphaOf(f), 1);
    f->Update();
    EXPECT_FLOAT_EQ(alphaOf(f), 1);
    EXPECT_EQ(tm->localPosition(), (engine::Vector3{-1.5f, -101, 0}));  // no movement
    // Brings the total to 199 updates, the last frame of normal life; the 200th sends the bucket
    // off the board.
    for (int i = 10; i < 199; ++i) f->Update();
    EXPECT_EQ(f->m_fishStatus, S::NORMAL_FISH_STATUS);
    f->Update();
    EXPECT_EQ(f->m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    EXPECT_FALSE(f->m_lisCollisionPoint.empty());  // struck until destroyed
    int fade = 0;
    // The limit of 20 turns a fade that never ends into a failed check instead of an endless loop.
    while (f->m_fishStatus == S::FISH_OUT_BOARD_STATUS && fade < 20) {
        f->Update();
        ++fade;
    }
    // One frame of slack, because steps of 0.1 are not exact in floating point and the alpha may
    // reach zero a frame early or late.
    EXPECT_NEAR(fade, 10, 1);
    EXPECT_EQ(f->m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_FALSE(bucket->m_effect->activeSelf());
}

TEST_F(ByKindsTest, ADrumFromItsTemplateWobblesAndSoundsOncePerAcceptedHit) {
    // Both clips are registered, so the zero count for hit_bucket at the end shows a choice by
    // type and not a missing clip.
    clip("hit_drum");
    clip("hit_bucket");
    By_FishBase* f = make(1001, 2);
    ASSERT_NE(f, nullptr);
    // No body was pooled for this spot, so the name shows that one was built from the template.
    EXPECT_EQ(f->m_pFishBodyInfo->name(), "fish_1001_2");
    auto* drum = dynamic_cast<By_Bucket*>(f);
    ASSERT_NE(drum->m_animation.get(), nullptr);
    f->Hit();
    EXPECT_EQ(f->m_fishStatus, S::HIT_FISH_STATUS);
    EXPECT_TRUE(drum->m_animation->isPlaying("beaten0"));
    // The hit total is kept per fish type in shared data, not in the single fish.
    EXPECT_EQ(shared().m_iTotalHitTimes[1001], By_FishBase::HIT_TIME);
    // The wobble lasts five updates: four pass here with the status unchanged, and the next one
    // ends it. The hits refused meanwhile neither restart it nor play a sound, which is why the
    // count below is still 1.
    for (int i = 0; i < 4; ++i) {
        f->Hit();  // refused during the wobble
        f->Update();
        EXPECT_EQ(f->m_fishStatus, S::HIT_FISH_STATUS) << i;
    }
    f->Update();
    EXPECT_EQ(f->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_FALSE(drum->m_animation->isPlaying());
    EXPECT_EQ(oneShots("hit_drum"), 1);
    // Accepted again as soon as the wobble is over, with a second sound.
    f->Hit();
    EXPECT_EQ(oneShots("hit_drum"), 2);
    EXPECT_EQ(oneShots("hit_bucket"), 0);
    EXPECT_EQ(f->m_iExistFrames, 200 - 5);  // the wobble counts down the lifetime too
}

TEST_F(ByKindsTest, ABucketBurstsIntoItsDeathEffectForFortyFrames) {
    spotBody(key("1001_3"), 1001);
    By_FishBase* f = make(1001, 3);
    ASSERT_NE(f, nullptr);
    auto* drum = dynamic_cast<By_Bucket*>(f);
    // Held as a plain pointer because the fish gives its body back when it ends, and the object is
    // looked for in the pool afterwards.
    engine::SceneObject* body = f->m_pFishBodyInfo.get();
    f->Dead(true, 0, 0);
    EXPECT_EQ(f->m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_FALSE(body->activeSelf());
    ASSERT_NE(drum->m_deadEffect.get(), nullptr);
    engine::SceneObject* eff = drum->m_deadEffect.get();
    EXPECT_TRUE(eff->activeSelf());
    // The effect takes the body's place: same parent and same spot, while the body itself is
    // hidden and has no collision points left.
    EXPECT_EQ(eff->transform()->parent(), body->transform()->parent());
    EXPECT_EQ(eff->transform()->localPosition(), (engine::Vector3{1.3f, -101, 0}));
    EXPECT_TRUE(f->m_lisCollisionPoint.empty());
    EXPECT_EQ(shared().m_iTotalDeadTimes[1001], 40);
    // The death lasts 40 updates, so the status must hold through the 39th and change on the next.
    for (int i = 0; i < 39; ++i) f->Update();
    EXPECT_EQ(f->m_fishStatus, S::DEAD_FISH_STATUS);
    f->Update();
    EXPECT_EQ(f->m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_EQ(drum->m_deadEffect.get(), nullptr);
    // Both went back to their pools.
    EXPECT_EQ(c->GetGameObject("by/game/effect/fish/prefab/eff_dead_1001"), eff);
    // Getting the same pointer back proves that the body was returned for reuse and not replaced
    // by a new one.
    EXPECT_EQ(c->GetGameObject(key("1001_3")), body);
}

TEST_F(ByKindsTest, SeatsTwoAndThreeSeeFixedSpotsMirroredInDepth) {
    for (int32_t seat : {0, 1, 2, 3}) {
        seatSelf(seat);
        spotBody(key("1000_1"), 1000);
        By_FishBase* f = make(1000, 1, 0, 0, 10 + seat);
        ASSERT_NE(f, nullptr);
        // Seats 0 and 1 keep a z scale of 1, while seats 2 and 3 get -1.
        EXPECT_EQ(f->m_pFishBodyInfo->transform()->localScale().z, seat > 1 ? -1.0f : 1.0f) << seat;
        // Ends this fish by hand, so that the next seat begins without it.
        f->HandleOutBoard();
        f->m_fishStatus = S::FISH_DESTROY_STATUS;
        f->Destory(true);
    }
}

TEST_F(ByKindsTest, ASpotOutsideThePositionTableRefusesTheSetUp) {
    // Bodies are pooled for both types, so these set-ups fail on the spot number and not for want
    // of a body.
    spotBody(key("1000_5"), 1000);
    spotBody(key("1002"), 1002);
    struct Case {
        int32_t type, spot;
    };
    // Covers both ends of the range: 5 is too high for either type, -1 is too low for the bucket,
    // and for the mussel 0 is refused already.
    for (const Case& k : {Case{1000, 5}, Case{1000, -1}, Case{1002, 0}, Case{1002, 5}}) {
        LogCapture capture;
        EXPECT_EQ(make(k.type, k.spot), nullptr) << k.type << " spot " << k.spot;
        EXPECT_EQ(capture.count("is outside"), 1);
    }
}

TEST_F(ByKindsTest, KindsWithoutABodyRefuseTheSetUp) {
    // The track exists, which leaves the missing body as the reason for each refusal.
    track(1, 50);
    By_HermitCrab crab(&fish());
    By_FishBase* kinds[] = {fish().GetFishClass(69), fish().GetFishClass(42), fish().GetFishClass(1000),
                            fish().GetFishClass(1002), &crab};
    // Matches the array above entry by entry; the crab is built directly and comes last in both.
    const int32_t types[] = {69, 42, 1000, 1002, 78};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        By_FishGeneralInfo rec = record(types[i], 1);
        LogCapture capture;
        EXPECT_FALSE(kinds[i]->SetFishInfo(rec)) << types[i];
        // A refused set-up must not leave a body behind in the fish.
        EXPECT_EQ(kinds[i]->m_pFishBodyInfo.get(), nullptr);
    }
}

TEST_F(ByKindsTest, ABucketWithABodyStandsThoughTheBaseRefusesItsAnimation) {
    // Pooled without any clips, which is what the base set-up objects to.
    spotBody(key("1000_4"), 1000);
    By_FishBase* bucket = fish().GetFishClass(1000);
    EXPECT_TRUE(bucket->SetFishInfo(record(1000, 4)));
    // The plain fish of that type is refused by the base for the same reason.
    spotBody(key("1000"), 1000);
    By_FishBase plain(&fish());
    EXPECT_FALSE(plain.SetFishInfo(record(1000, 4)));
    // The base takes the body before it checks the animation, so a refused plain fish still holds
    // one.
    EXPECT_NE(plain.m_pFishBodyInfo.get(), nullptr);
}

TEST_F(ByKindsTest, AMusselStandsAtItsSpotClosesUpAndDiesIntoItsEffect) {
    // One key serves every spot of the mussel; the spot number only decides where it stands.
    spotBody(key("1002"), 1002, {{"swim0", 1}, {"close0", 0.5f}, {"open0", 0.5f}, {"dead0", 0.5f}});
    By_FishBase* f = make(1002, 2, 0, 0, 31);
    ASSERT_NE(f, nullptr);
    auto* mussel = dynamic_cast<By_Mejillon*>(f);
    ASSERT_NE(mussel, nullptr);
    EXPECT_EQ(f->m_pFishBodyInfo->transform()->localPosition(), (engine::Vector3{-1.7f, -101, 0.95f}));
    EXPECT_FALSE(f->m_bGoldFountain);
    EXPECT_FALSE(mussel->m_defenseEffect->activeSelf());
    // Goes through the container, which finds the fish by main id 31 and sub id 0, so the routing
    // is tested along with the reaction.
    fish().AddSpeStatus(31, 0, By_FishSpeStatus::DEFENSE_FISH_STATUS);
    EXPECT_EQ(f->m_fishStatus, S::PROTECTION_FISH_STATUS);
    EXPECT_TRUE(mussel->m_defenseEffect->activeSelf());
    EXPECT_EQ(anim->plays.back(), "close0");
    fish().RemoveSpeStatus(31, 0, By_FishSpeStatus::DEFENSE_FISH_STATUS);
    EXPECT_EQ(f->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(anim->plays.back(), "open0");
    EXPECT_FALSE(mussel->m_defenseEffect->activeSelf());
    engine::SceneObject* body = f->m_pFishBodyInfo.get();
    f->Dead(true, 0, 0);
    EXPECT_EQ(anim->plays.back(), "dead0");
    EXPECT_FALSE(body->activeSelf());
    // Dying moves the hidden body by 0.7 in depth, from 0.95 to 0.25.
    EXPECT_NEAR(body->transform()->localPosition().z, 0.95f - 0.7f, 1e-5);
    EXPECT_EQ(shared().m_iTotalDeadTimes[1002], 40);
    // The effect template is missing here: the death goes on without it.
    for (int i = 0; i < 40; ++i) f->Update();
    EXPECT_EQ(f->m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_TRUE(body->activeSelf());  // shown again for its next use
    EXPECT_NEAR(body->transform()->localScale().x, 1, 1e-6);  // no shrinking
}

TEST_F(ByKindsTest, ShellsCloseUnderDefenceAndOpenWithTheirOwnAction) {
    track(1, 50);
    spotBody(key("78"), 78, {{"swim0", 1}, {"close0", 0.5f}, {"open0", 0.5f}, {"dead0", 0.5f}});
    spotBody(key("42"), 42, {{"swim0", 1}, {"close0", 0.5f}, {"open0", 0.5f}});
    By_HermitCrab crab(&fish());
    // The crab is set up directly and not through make, so the test itself has to update it.
    ASSERT_TRUE(crab.SetFishInfo(record(78, 1, 40)));
    By_FishBase* helmet = make(42, 1, 0, 0, 41);
    ASSERT_NE(helmet, nullptr);
    EXPECT_TRUE(crab.m_yiying->activeSelf());
    EXPECT_FALSE(crab.m_defenseEffect->activeSelf());
    EXPECT_FLOAT_EQ(alphaOf(&crab), 0);
    crab.Update();
    engine::Transform* tm = crab.m_pFishBodyInfo->transform();
    EXPECT_EQ(tm->localPosition().y, -101);
    EXPECT_NEAR(tm->localEulerAngles().y, 270, 1e-3);
    // One update both places the crab on its track and starts the fade, at 0.1 per frame.
    EXPECT_NEAR(alphaOf(&crab), 0.1f, 1e-6);
    struct Case {
        By_FishBase* fish;
        const char* reopen;
    };
    // Both bodies have an open0 clip, yet swim0 is the last action after the defence ends; the
    // mussel finishes on open0 instead.
    for (const Case& k : {Case{&crab, "swim0"}, Case{helmet, "swim0"}}) {
        k.fish->AddSpeStatus(By_FishSpeStatus::DEFENSE_FISH_STATUS);
        EXPECT_EQ(k.fish->m_fishStatus, S::PROTECTION_FISH_STATUS);
        EXPECT_EQ(anim->plays.back(), "close0");
        k.fish->Update();  // protected: it stays
        EXPECT_EQ(k.fish->m_fishStatus, S::PROTECTION_FISH_STATUS);
        k.fish->RemoveSpeStatus(By_FishSpeStatus::DEFENSE_FISH_STATUS);
        EXPECT_EQ(k.fish->m_fishStatus, S::NORMAL_FISH_STATUS);
        EXPECT_EQ(anim->plays.back(), k.reopen);
    }
    EXPECT_FALSE(crab.m_defenseEffect->activeSelf());
    // A dead shell refuses the defence status.
    crab.Dead(true, 0, 0);
    crab.AddSpeStatus(By_FishSpeStatus::DEFENSE_FISH_STATUS);
    EXPECT_EQ(crab.m_fishStatus, S::DEAD_FISH_STATUS);
    crab.Update();
    EXPECT_EQ(tm->localScale(), (engine::Vector3{1, 1, 1}));  // the crab does not shrink
}

TEST_F(ByKindsTest, AKindsFirstMeetingIsStoredOnceForTheUser) {
    track(1, 50);
    engine::Prefs& prefs = engine::appPrefs();
    const std::string stored = "HelmetNewSpeak77";
    prefs.deleteKey(stored);
    // Two bodies are pooled because two helmets are made before the next refill.
    spotBody(key("42"), 42);
    spotBody(key("42"), 42);
    ASSERT_NE(make(42, 1, 0, 0, 1), nullptr);
    // The flag starts at -1 for not looked up yet. It becomes 0 when nothing was stored, a first
    // meeting, and 1 when a value was found.
    EXPECT_EQ(By_Helmet::m_newPlayerSpeak.flag, 0);
    EXPECT_EQ(prefs.getInt(stored, -1), 1);
    EXPECT_FALSE(prefs.dirty());  // saved at once
    // A value the code would not write itself, so any later write would show up as a change from
    // 5.
    prefs.setInt(stored, 5);
    ASSERT_NE(make(42, 1, 0, 0, 2), nullptr);
    EXPECT_EQ(prefs.getInt(stored, -1), 5);  // not written again
    By_Helmet::m_newPlayerSpeak.flag = -1;  // a new run of the app
    spotBody(key("42"), 42);
    ASSERT_NE(make(42, 1, 0, 0, 3), nullptr);
    EXPECT_EQ(By_Helmet::m_newPlayerSpeak.flag, 1);
    EXPECT_EQ(prefs.getInt(stored, -1), 5);
    // Each kind has its own key.
    spotBody(key("1000_1"), 1000);
    prefs.deleteKey("By_BuckerNewSpeak77");
    ASSERT_NE(make(1000, 1, 0, 0, 4), nullptr);
    EXPECT_TRUE(prefs.hasKey("By_BuckerNewSpeak77"));
    // The preferences belong to the whole app and outlive the test, so both keys are removed and
    // the removal is saved.
    prefs.deleteKey(stored);
    prefs.deleteKey("By_BuckerNewSpeak77");
    prefs.save();
}

TEST_F(ByKindsTest, ANewTollGateSendsFixedSpotsOffToFadeOut) {
    spotBody(key("1000_1"), 1000);
    By_FishBase* f = make(1000, 1);
    // Ten updates bring the bucket to full alpha, far short of its 200 frames, so only the toll
    // gate can send it off. The first fade step then leaves 0.9.
    for (int i = 0; i < 10; ++i) f->Update();
    fish().TollGate();
    EXPECT_EQ(f->m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    f->Update();
    EXPECT_NEAR(alphaOf(f), 0.9f, 1e-5);
    EXPECT_EQ(f->m_fishStatus, S::FISH_OUT_BOARD_STATUS);
}

}  // namespace
}  // namespace bytest
