// The fish object's set-up, status machine, track movement, hits and deaths.
#include "ByFishFixture.h"

#include "Game_Logic/By/Tools/By_FishFadeOut.h"

namespace bytest {
namespace {

using S = By_FishBase::FishStatus;

// Each row puts a fish straight into a start status and asks for one change. A change that is
// taken returns true and stores the new status; a refused one returns false and keeps the old, and
// both halves are checked. The last two rows show that FISH_DESTROY_STATUS is not final for
// ChangeFishStatus: a destroyed fish can become normal or dead again.
TEST(ByFishStatusChange, FollowsTheRefusalTable) {
    struct Case {
        S from, to;
        bool taken;
    };
    for (const Case& k : {Case{S::FISH_OUT_BOARD_STATUS, S::ATTACK_FISH_STATUS, true},
                          Case{S::VIOLENT_FISH_STATUS, S::ATTACK_FISH_STATUS, false},
                          Case{S::ATTACK_FISH_STATUS, S::ATTACK_FISH_STATUS, false},
                          Case{S::DEAD_FISH_STATUS, S::ATTACK_FISH_STATUS, false},
                          Case{S::HIT_FISH_STATUS, S::ATTACK_FISH_STATUS, true},
                          Case{S::NORMAL_FISH_STATUS, S::HIT_FISH_STATUS, true},
                          Case{S::HIT_FISH_STATUS, S::HIT_FISH_STATUS, false},
                          Case{S::ENTER_SCREEN_STATUS, S::CALL_FISH_STATUS, false},
                          Case{S::FISH_OUT_BOARD_STATUS, S::VIOLENT_FISH_STATUS, false},
                          Case{S::DEAD_FISH_STATUS, S::PROTECTION_FISH_STATUS, false},
                          Case{S::HIT_FISH_STATUS, S::PROTECTION_FISH_STATUS, true},
                          Case{S::FISH_DESTROY_STATUS, S::NORMAL_FISH_STATUS, true},
                          Case{S::FISH_DESTROY_STATUS, S::DEAD_FISH_STATUS, true}}) {
        // A new fish for each row, without a container, so that no status carries over from the
        // row before.
        By_FishBase f(nullptr);
        f.m_fishStatus = k.from;
        EXPECT_EQ(f.ChangeFishStatus(k.to), k.taken) << int(k.from) << " -> " << int(k.to);
        EXPECT_EQ(f.m_fishStatus, k.taken ? k.to : k.from);
    }
}

// The server's record is added after the fish is made, so the hold has to be found when the change
// is asked for, not at set-up. It is matched by main id 7 and sub id 0.
TEST_F(ByFishTest, AFishHeldByTheServerIsNotSentToAttack) {
    track(1, 50);
    By_FishBase* f = make(12, 1, 0, 0, 7);
    ASSERT_NE(f, nullptr);
    serverStatus(7, 0, true, 0, 0);
    EXPECT_FALSE(f->ChangeFishStatus(S::ATTACK_FISH_STATUS));
    f->Hit();
    EXPECT_EQ(f->m_fishStatus, S::NORMAL_FISH_STATUS);
    updates(f, 3);  // held: no movement
    EXPECT_EQ(f->m_fNormalUtCountNum, 0);
}

TEST_F(ByFishTest, SetUpTakesTheBodyBonesTrackAndFlags) {
    track(4, 30);
    // Must come before make(): set-up reads the shader name from the body it takes out of the
    // pool.
    paintNextBody(12);
    By_FishBase* f = make(12, 4, 3, 0x40 | 0x0A, 9);
    ASSERT_NE(f, nullptr);
    engine::SceneObject* body = f->m_pFishBodyInfo.get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(f->m_key, "by/game/fish/prefab/12");
    EXPECT_EQ(f->m_lisCollsion3dPoint.size(), 3u);
    EXPECT_TRUE(f->IsBoss());
    EXPECT_EQ(f->iGodLamp, 1);
    EXPECT_EQ(fish().GetGodLampCount(), 1);
    EXPECT_EQ(f->m_iExistFrames, 30);
    // A lamp fish starts further along its track: the offset is added to the start index 3 that
    // the record gave.
    EXPECT_EQ(f->m_fNormalUtCountNum, 3 + By_GlobalData::iGodLampUtCount);
    // The template has no aim points: they are made under the first bone's parent.
    ASSERT_NE(f->m_pAutoFirePos.get(), nullptr);
    EXPECT_EQ(f->m_pAutoFirePos->transform()->parent(), body->transform());
    EXPECT_EQ(f->m_pRealyAutoFirePos->transform()->localPosition(), (engine::Vector3{0, 0, 0.2f}));
    ASSERT_TRUE(f->m_dicSpeStatus.contains(By_FishSpeStatus::FREEZE_FISH_STATUS));
    EXPECT_FALSE(f->m_dicSpeStatus[By_FishSpeStatus::FREEZE_FISH_STATUS]->activeSelf());
    EXPECT_FALSE(f->eff_jiansu->activeSelf());
    ASSERT_NE(f->m_fishRender.get(), nullptr);
    EXPECT_EQ(f->m_orginShader, "WaveLight");
    // The whole list is compared, so set-up has to play "swim0" exactly once.
    EXPECT_EQ(anim->plays, std::vector<std::string>{"swim0"});
    EXPECT_FLOAT_EQ(anim->fish[f].speed, 0.5f);
    // The first fish's extra info was 0x4A. Against 0x08 here it has bits 0x40 and 0x02 more, so
    // the boss and lamp marks come from those two.
    By_FishBase* plain = make(12, 4, 0, 0x08, 10);
    EXPECT_FALSE(plain->IsBoss());
    EXPECT_EQ(plain->iGodLamp, 0);
}

// An update moves a fish (1 + fast) / (1 + slow) points in these cases: 9 points at fast 2 take 9
// / 3 = 3 updates, 10 points at slow 1 take 20, and fast 1 with slow 1 cancel out. A start index
// at or past the end of the track still takes one update to leave.
TEST_F(ByFishTest, TracksLeaveAfterTheirPointsAtTheServersSpeed) {
    struct Case {
        int32_t points, start, fast, slow, updatesToLeave;
    };
    int32_t id = 100;
    for (const Case& k : {Case{10, 0, 0, 0, 10}, Case{9, 0, 2, 0, 3}, Case{10, 0, 0, 1, 20}, Case{10, 0, 1, 1, 10},
                          Case{10, 10, 0, 0, 1}, Case{10, 25, 0, 0, 1}}) {
        // The id serves as track id and as main id. A new one for each case keeps the server's
        // speeds of an earlier case off the next fish.
        ++id;
        track(id, k.points);
        By_FishBase* f = make(12, id, k.start, 0, id);
        ASSERT_NE(f, nullptr);
        if (k.fast || k.slow) serverStatus(id, 0, false, k.fast, k.slow);
        int n = 0;
        // The bound ends the loop for a fish that never leaves; the slowest case needs 20.
        while (f->m_fishStatus == S::NORMAL_FISH_STATUS && n < 100) {
            f->Update();
            ++n;
        }
        EXPECT_EQ(n, k.updatesToLeave) << k.points << " points, fast " << k.fast << ", slow " << k.slow;
        EXPECT_EQ(f->m_fishStatus, S::FISH_OUT_BOARD_STATUS);
        EXPECT_TRUE(f->m_lisCollisionPoint.empty());
        // Leaving takes two updates: the first empties the collision points, the second gives the
        // body up and destroys the fish.
        f->Update();
        EXPECT_EQ(f->m_fishStatus, S::FISH_DESTROY_STATUS);
        EXPECT_EQ(f->m_pFishBodyInfo.get(), nullptr);
    }
}

// After 4 updates the fish is at track point 4, which holds (4, -4, 90). The first two numbers
// become x and z and the third the turn about y; the height of -98 does not come from the track.
TEST_F(ByFishTest, MovementPlacesAndTurnsTheBodyAndProjectsItsBones) {
    track(1, 20);
    By_FishBase* f = make(12, 1);
    updates(f, 4);
    engine::Transform* tm = f->m_pFishBodyInfo->transform();
    EXPECT_EQ(tm->localPosition(), (engine::Vector3{4, -98, -4}));
    EXPECT_NEAR(tm->eulerAngles().y, 90, 1e-3);
    ASSERT_EQ(f->m_lisCollisionPoint.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::Vector3 s = camera->worldToScreenPoint(f->m_lisCollsion3dPoint[i]->position());
        EXPECT_EQ(f->m_lisCollisionPoint[i], (By_CollisionPoint{engine::truncToInt32(s.x), engine::truncToInt32(s.y)}));
    }
    // The same list is handed out, not a copy, so a caller that keeps the reference sees the
    // points change with each update.
    EXPECT_EQ(&f->GetCollision(), &f->m_lisCollisionPoint);
    f->Update();
    EXPECT_EQ(f->m_lisCollisionPoint.size(), 3u);  // updated in place
    // A fish whose row says it does not turn keeps its rotation.
    row(12)->rotation = 0;
    By_FishBase* still = make(12, 1, 0, 0, 2);
    updates(still, 2);
    EXPECT_NEAR(still->m_pFishBodyInfo->transform()->eulerAngles().y, 0, 1e-3);
}

// The reaction lasts five updates: after four the fish is still hit, the fifth sets it back to
// normal and clears the overlay. A second hit in between must not restart the count, which stays
// at 2.
TEST_F(ByFishTest, AHitFlashesAndEndsAfterItsLength) {
    track(1, 100);
    paintNextBody(12);
    By_FishBase* f = make(12, 1);
    draws({50});  // no beaten action this time
    f->Hit();
    EXPECT_EQ(f->m_fishStatus, S::HIT_FISH_STATUS);
    EXPECT_EQ(overlay(f), (engine::Color{1, 0, 0, 0.78431374f}));
    // The length is kept per fish type in the table's shared data, not in the fish.
    EXPECT_EQ(shared().m_iTotalHitTimes[12], By_FishBase::HIT_TIME);
    updates(f, 2);
    f->Hit();  // during the reaction: nothing
    EXPECT_EQ(f->m_iCurHitTime, 2);
    updates(f, 2);
    EXPECT_EQ(f->m_fishStatus, S::HIT_FISH_STATUS);
    f->Update();
    EXPECT_EQ(f->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(overlay(f), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(f->m_fNormalUtCountNum, 5);  // it swam while hit
}

// A draw of 20 plays "Beaten0" and 21 does not. The action's 0.35 s at 0.05 s an update give 7.
// Since f and g share type 12, a hit on g changes the length that f is still counting towards.
TEST_F(ByFishTest, ABeatenHitLastsTheActionAndEndsAtAShorterLength) {
    track(1, 100);
    By_FishBase* f = make(12, 1, 0, 0, 1);
    By_FishBase* g = make(12, 1, 0, 0, 2);
    draws({20});
    f->Hit();
    EXPECT_EQ(anim->GetCurAnimName(f), "Beaten0");
    EXPECT_EQ(shared().m_iTotalHitTimes[12], 7);  // 0.35 s
    updates(f, 3);
    draws({21});  // another fish of the type sets the length back to 5
    g->Hit();
    EXPECT_EQ(shared().m_iTotalHitTimes[12], 5);
    updates(f, 2);  // 5 of 5
    EXPECT_EQ(f->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(anim->GetCurAnimName(f), "swim0");
    // Past the length already: the next count ends it too.
    draws({20});
    f->Hit();
    updates(f, 4);
    // The count stands at 4 when the length drops to 2. The next count, 5, has to end the reaction
    // although it never equals 2, so an equality test would leave the fish hit.
    shared().m_iTotalHitTimes[12] = 2;
    f->Update();
    EXPECT_EQ(f->m_fishStatus, S::NORMAL_FISH_STATUS);
}

// Frozen() notes the running action, stops it and then cleans up the hit. That clean-up plays
// "swim0", and Play() clears the stop flag, so the fish swims on the spot while its track count
// stands still.
TEST_F(ByFishTest, FreezeDuringTheBeatenActionStopsThenSwimsWithoutReplay) {
    track(1, 100);
    By_FishBase* f = make(12, 1);
    draws({0});
    f->Hit();
    f->Frozen(10);
    EXPECT_TRUE(f->m_dicSpeStatus[By_FishSpeStatus::FREEZE_FISH_STATUS]->activeSelf());
    EXPECT_EQ(f->m_freezeBeforeAnimName, "Beaten0");
    EXPECT_EQ(anim->GetCurAnimName(f), "swim0");  // the hit clean-up ended the stop
    EXPECT_FALSE(anim->GetFishStop(f));
    const size_t played = anim->plays.size();
    updates(f, 10);
    EXPECT_EQ(f->m_fNormalUtCountNum, 0);  // stood still
    EXPECT_FALSE(f->m_dicSpeStatus[By_FishSpeStatus::FREEZE_FISH_STATUS]->activeSelf());
    EXPECT_EQ(anim->plays.size(), played);  // nothing replayed
    // A freeze of 10 takes up ten whole updates; the eleventh is the first to move the fish.
    f->Update();
    EXPECT_EQ(f->m_fNormalUtCountNum, 1);
}

// Type 12 dies in the update that its delay names. Type 29 dies five updates sooner: a delay of 6
// gives update 1 and 7 gives update 2.
TEST_F(ByFishTest, ADelayedDeathRunsOutInItsFrames) {
    track(1, 100);
    // One body is stocked for the two cases of type 29, so the Destory(true) that ends a case has
    // to put it back for the next.
    body(29, {{"swim0", 1}, {"dead0", 0.5f}});
    struct Case {
        int32_t type, delay, deathUpdate;
    };
    for (const Case& k : {Case{12, 4, 4}, Case{12, 1, 1}, Case{29, 6, 1}, Case{29, 7, 2}}) {
        By_FishBase* f = make(k.type, 1, 0, 0, k.type * 10 + k.delay);
        ASSERT_NE(f, nullptr);
        f->Dead(true, 0, k.delay);
        EXPECT_EQ(f->m_fishStatus, S::SPASTICITY_FISH_STATUS);
        EXPECT_FALSE(f->m_lisCollsion3dPoint.empty());  // still shootable
        int n = 0;
        while (f->m_fishStatus == S::SPASTICITY_FISH_STATUS && n < 20) {
            f->Update();
            ++n;
        }
        EXPECT_EQ(n, k.deathUpdate) << "type " << k.type << " delay " << k.delay;
        EXPECT_EQ(f->m_fishStatus, S::DEAD_FISH_STATUS);
        EXPECT_EQ(anim->GetCurAnimName(f), "dead0");
        EXPECT_TRUE(f->m_lisCollisionPoint.empty());
        f->Destory(true);
    }
}

// The death lasts 2 * 0.5 s / 0.05 s = 20 updates, which is also the fade's period of 1 s. Each
// update takes 0.01 off the scale, so 19 of them leave 0.81.
TEST_F(ByFishTest, DeathFadesShrinksAndReturnsTheBodyWhoseScaleReuseResets) {
    track(1, 100);
    By_FishBase* f = make(12, 1);
    // Noted now, because the fish drops its body when it is destroyed.
    engine::SceneObject* body = f->m_pFishBodyInfo.get();
    f->Dead(true, 0, 0);
    EXPECT_EQ(f->m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_EQ(shared().m_iTotalDeadTimes[12], 20);  // twice 0.5 s
    auto* fade = body->get<By_FishFadeOut>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->period, 1.0f);
    updates(f, 19);
    EXPECT_EQ(f->m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_NEAR(body->transform()->localScale().x, 1 - 0.19f, 1e-4);
    f->Update();
    EXPECT_EQ(f->m_fishStatus, S::FISH_DESTROY_STATUS);
    EXPECT_EQ(f->m_pFishBodyInfo.get(), nullptr);
    // The test does the container's part: it moves the fish from the live list to the idle one,
    // where the next make() of type 12 finds it.
    fish().m_dicIdleFishBase[12].push_back(f);
    std::erase(fish().m_lisFishs, f);
    By_FishBase* again = make(12, 1, 0, 0, 2);
    EXPECT_EQ(again, f);
    EXPECT_EQ(again->m_pFishBodyInfo.get(), body);
    EXPECT_EQ(body->transform()->localScale(), (engine::Vector3{1, 1, 1}));
}

// A fish that comes back may get another body than it had. Its animation has to be looked up again
// on the new one, or it would go on driving a body that now lies in the pool.
TEST_F(ByFishTest, AReusedFishAnimatesTheBodyItNowHas) {
    track(1, 100);
    By_FishBase* a = make(12, 1, 0, 0, 1);
    By_FishBase* b = make(12, 1, 0, 0, 2);
    engine::SceneObject* bodyA = a->m_pFishBodyInfo.get();
    engine::SceneObject* bodyB = b->m_pFishBodyInfo.get();
    a->Destory(true);  // a's body goes back first,
    b->Destory(true);
    By_FishBase* bAgain = b;
    // With b as the one idle fish, make() has to choose it, while the pool hands out bodyA, which
    // was returned first.
    fish().m_dicIdleFishBase[12] = {bAgain};
    std::erase(fish().m_lisFishs, a);
    std::erase(fish().m_lisFishs, b);
    EXPECT_EQ(make(12, 1, 0, 0, 3), b);  // so b comes back on it
    EXPECT_EQ(b->m_pFishBodyInfo.get(), bodyA);
    EXPECT_TRUE(b->m_pAnimation->transform()->isChildOf(bodyA->transform()));
    EXPECT_FALSE(b->m_pAnimation->transform()->isChildOf(bodyB->transform()));
}

// The pool gives a the 0.5 s body and b the 2 s one. By its own action b would need 80 updates,
// but a died first and stored 20 for type 13, so b ends after 20 too.
TEST_F(ByFishTest, TheFirstDeathOfATypeFixesItsLengthForTheTable) {
    track(1, 100);
    body(13, {{"swim0", 1}, {"dead0", 0.5f}});
    body(13, {{"swim0", 1}, {"dead0", 2.0f}});
    By_FishBase* a = make(13, 1, 0, 0, 1);
    By_FishBase* b = make(13, 1, 0, 0, 2);
    a->Dead(true, 0, 0);
    b->Dead(true, 0, 0);
    EXPECT_EQ(shared().m_iTotalDeadTimes[13], 20);
    updates(b, 20);
    EXPECT_EQ(b->m_fishStatus, S::FISH_DESTROY_STATUS);
    // Without "dead0" the length is 0: the next update ends it, its fade at once.
    body(14, {{"swim0", 1}});
    By_FishBase* c0 = make(14, 1, 0, 0, 3);
    engine::SceneObject* b14 = c0->m_pFishBodyInfo.get();
    c0->Dead(true, 0, 0);
    EXPECT_EQ(shared().m_iTotalDeadTimes[14], 0);
    c0->Update();
    EXPECT_EQ(c0->m_fishStatus, S::FISH_DESTROY_STATUS);
    host.step(0.05);
    EXPECT_FALSE(b14->activeSelf());
    // A new table starts without lengths.
    By_GameContain::Close();
    // fish() reads through c, which still points at the closed table until it is set again.
    c = startTable();
    EXPECT_TRUE(fish().m_fishShared.m_iTotalDeadTimes.empty());
}

// The death starts at once, with its status and action, but its count waits: 5 updates of freeze
// and then 20 of death, 25 in all.
TEST_F(ByFishTest, DeathDuringAFreezeCountsOnlyAfterTheFreeze) {
    track(1, 100);
    By_FishBase* f = make(12, 1);
    f->Frozen(5);
    f->Dead(true, 0, 0);
    EXPECT_FALSE(f->m_dicSpeStatus[By_FishSpeStatus::FREEZE_FISH_STATUS]->activeSelf());
    EXPECT_EQ(f->m_fishStatus, S::DEAD_FISH_STATUS);
    EXPECT_EQ(anim->GetCurAnimName(f), "dead0");
    updates(f, 5);
    EXPECT_EQ(f->m_iCurDeadTime, 0);
    updates(f, 19);
    EXPECT_EQ(f->m_fishStatus, S::DEAD_FISH_STATUS);
    f->Update();
    EXPECT_EQ(f->m_fishStatus, S::FISH_DESTROY_STATUS);
}

TEST_F(ByFishTest, LeavingTellsTheTableAndAFishWithoutBodyIsRefused) {
    track(1, 100);
    By_FishBase* f = make(12, 1);
    f->HandleOutBoard();
    EXPECT_EQ(f->m_fishStatus, S::FISH_OUT_BOARD_STATUS);
    // Cleared so that the count below covers just the update that destroys the fish.
    log.calls.clear();
    f->Update();
    EXPECT_EQ(log.count("effects.NotifyFishOutBoard"), 1);
    EXPECT_EQ(f->m_fishStatus, S::FISH_DESTROY_STATUS);
    f->HandleOutBoard();  // a finished fish stays finished
    EXPECT_EQ(f->m_fishStatus, S::FISH_DESTROY_STATUS);
    // Track 1 exists, so the refusal comes from the missing body: no template or pooled body has
    // type 4242.
    EXPECT_EQ(make(4242, 1), nullptr);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "By_FishBase 获得鱼身体模型为null，鱼类型编号=4242"), 1);
}

TEST_F(ByFishTest, TheOddRotationRuleReadsQuaternionComponentsAsAngles) {
    auto* go = engine::SceneObject::create("turned");
    go->transform()->setRotation(engine::Quaternion::euler(0, 0, 90));
    // For this turn q is about (0, 0, 0.7071, 0.7071), so the expected angles are 0, -90 and
    // 0.7071 degrees.
    const engine::Quaternion q = go->transform()->rotation();
    By_FishBase::SetFishRotation(go->transform(), -90);
    const engine::Quaternion expect = engine::Quaternion::euler(q.x, -90, q.z);
    const engine::Quaternion got = go->transform()->rotation();
    // A quaternion and its negative stand for the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(got.x * expect.x + got.y * expect.y + got.z * expect.z + got.w * expect.w), 1, 1e-5);
}

}  // namespace
}  // namespace bytest
