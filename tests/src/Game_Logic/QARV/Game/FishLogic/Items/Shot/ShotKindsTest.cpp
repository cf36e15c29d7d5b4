/*
 * Checks what sets the skill kinds apart from ordinary shots: trails that light up late, laser
 * shots tied to one fish, split shots that send out children, and children that look for a new
 * target. Shots come from fire() or from a queued record and are stepped by MonoUpdate, then
 * CollisionObject settles the hit. The outcome is read from two queues: takeNets for the reports,
 * takeShots for the child records a split adds. Both calls empty their queue.
 */
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotLaser.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotSplitChild.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWithTrail.h"
#include "ShotFixture.h"
#include "engine/render/Renderer.h"

namespace {

using namespace shotfixture;
using Skill = QARV_ShotSkillType;

class ShotKindsTest : public ShotTable {
protected:
    // The split-child records queued so far.
    std::vector<QARV_ShotGeneralInfo> takeShots() {
        // Child records wait in the same queue from which fire() takes the record it has just
        // added. They have to be drained before the next fire(), or it would take a child instead
        // of its own shot. The records are copied out.
        std::vector<QARV_ShotGeneralInfo> out;
        while (auto r = contain->GetShotGeneral()) out.push_back(*r);
        return out;
    }
};

TEST_F(ShotKindsTest, TheContainerMakesTheKindOfTheSkill) {
    EXPECT_NE(dynamic_cast<QARV_ShotWithTrail*>(fire(1, 0, 0, {}, Skill::SHOT_SKILL_NONE)), nullptr);
    EXPECT_NE(dynamic_cast<QARV_ShotWithTrail*>(fire(2, 0, 0, {}, Skill::SHOT_SKILL_CG_SHOT)), nullptr);
    EXPECT_NE(dynamic_cast<QARV_ShotLaser*>(fire(3, 0, 0, {}, Skill::SHOT_SKILL_LASER)), nullptr);
    auto* split = fire(4, 0, 0, {}, Skill::SHOT_SKILL_SPLIT_SHOT);
    EXPECT_NE(dynamic_cast<QARV_ShotSplit*>(split), nullptr);
    // The cast above would also succeed for a class derived from QARV_ShotSplit, so this one shows
    // that the first shot of a split is not made as a child.
    EXPECT_EQ(dynamic_cast<QARV_ShotSplitChild*>(split), nullptr);
    EXPECT_NE(dynamic_cast<QARV_ShotSplitChild*>(fire(5, 0, 0, {}, Skill::SHOT_SKILL_SPLIT_SHOT2, 5)), nullptr);
}

TEST_F(ShotKindsTest, TrailsShowFromTheFifthDrawnFrame) {
    engine::SceneObject* b = body(shotKey(1));
    // The trail has to be on the body before the shot is made, because set-up collects the trails
    // it finds there. For the same reason the test queues its own body and record instead of
    // calling fire(), which would add a body without a trail.
    auto* trail = b->transform()->find("shot/shot1")->sceneObject()->add<engine::TrailRenderer>();
    queue(1, 0, 0);
    contain->m_shotContain->Update();
    auto* s = dynamic_cast<QARV_ShotWithTrail*>(contain->m_shotContain->Shots().back());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_lisTrails.size(), 1u);
    // The count runs on drawn frames: four MonoUpdate steps keep the trail off and the fifth turns
    // it on.
    for (int i = 1; i <= 4; ++i) {
        contain->m_shotContain->MonoUpdate(0.02f);
        EXPECT_FALSE(trail->enabled()) << i;
    }
    contain->m_shotContain->MonoUpdate(0.02f);
    EXPECT_TRUE(trail->enabled());
    // Reused: dark again until five steps have passed.
    s->Destroy();
    contain->m_shotContain->Update();
    queue(2, 0, 0);
    contain->m_shotContain->Update();
    EXPECT_FALSE(trail->enabled());
}

TEST_F(ShotKindsTest, ALaserShotBurstsTheDrawnFrameItsFishDies) {
    TestFish* f = addFish(3, 11);
    f->aim = {0, 0, 300};
    auto* s = fire(1, 0, 0, {}, Skill::SHOT_SKILL_LASER, 1, 11, 0);
    contain->m_shotContain->MonoUpdate(0.02f);
    EXPECT_TRUE(s->IsNormalStatus());
    EXPECT_FALSE(s->CollisionObject({f}));  // never by shape
    f->m_fishStatus = FishStatus::DEAD_FISH_STATUS;
    // The burst comes from the drawn step itself, with no collision pass. An ordinary own shot
    // would drop its lock here and fly on.
    contain->m_shotContain->MonoUpdate(0.02f);
    EXPECT_EQ(s->GetShotStatus(), QARV_ShotStatus::SOON_DESTROY);
    auto nets = takeNets();
    ASSERT_EQ(nets.size(), 1u);
    EXPECT_TRUE(nets[0].lisFishMainId.empty());
    // It never bounces; without any lock it bursts in its first drawn frame.
    auto* laser = fire(3, 0, 270, {}, Skill::SHOT_SKILL_LASER);
    // The same point and heading turn an ordinary shot to 90, as the bounce table in ShotBaseTest
    // shows; the laser keeps 270.
    laser->m_lisCollisionPoint[0] = {-10, 300};
    laser->CollisionObject({});
    EXPECT_NEAR(laser->m_fSelfAngle, 270, 1e-3);
    contain->m_shotContain->MonoUpdate(0.02f);
    EXPECT_EQ(laser->GetShotStatus(), QARV_ShotStatus::SOON_DESTROY);
    EXPECT_EQ(takeNets().size(), 1u);
}

TEST_F(ShotKindsTest, ALaserShotHitsOnlyItsFishOnArrival) {
    QARV_ShotBase::coefficient = 1;
    QARV_FishParam::m_globalParam->m_fMoveSpeed = 10;
    TestFish* f = addFish(3, 11);
    f->aim = {0, 0, 5};
    auto* s = fire(1, 0, 0, {}, Skill::SHOT_SKILL_LASER, 1, 11, 0);
    // 10 * 1 * 0.5 = 5 units, the whole way to the fish in one step. Arrival just sets m_bHitFish;
    // the hit and the net wait for CollisionObject.
    contain->m_shotContain->MonoUpdate(0.5f);
    ASSERT_TRUE(s->m_bHitFish);
    EXPECT_EQ(s->GetShotStatus(), QARV_ShotStatus::NORMAL);
    journal.clear();
    EXPECT_TRUE(s->CollisionObject({}));
    EXPECT_EQ(journal, Journal{"fish11.Hit"});
    EXPECT_EQ(takeNets().at(0).lisFishMainId, std::vector<int32_t>{11});
}

TEST_F(ShotKindsTest, ASplitHitSendsChildrenToTheNeighboursWithWrappedIds) {
    TestFish* f = addFish(3, 11);
    f->OutlineAt(600, 360);
    // The second and third values are the main and sub ID the child will lock, 21 and 1 for the
    // first. The list reaches m_lisFriendFish through UpdateFriendFishList, so the split has to
    // call that before it reads its neighbours.
    f->friends = {{4, 21, 1, 10}, {5, 22, 2, 20}, {6, 23, 3, 30}, {7, 24, 4, 40}};
    auto* s = fire(248, 0, 0, {}, Skill::SHOT_SKILL_SPLIT_SHOT);
    EXPECT_EQ(s->GetShotSkillType(), Skill::SHOT_SKILL_SPLIT_SHOT);
    s->UtShot();
    EXPECT_TRUE(s->CollisionObject({f}));
    auto children = takeShots();
    ASSERT_EQ(children.size(), 4u);
    // Children are numbered on from the parent's 248: 249 is the highest ID, after which counting
    // starts again at 1, without 0.
    const int32_t ids[] = {249, 1, 2, 3};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(children[i].iShotID, ids[i]);
        EXPECT_EQ(children[i].iLockedMainId, 21 + int32_t(i));
        EXPECT_EQ(children[i].iLockedSubId, 1 + int32_t(i));
        EXPECT_EQ(children[i].shotSkillType, Skill::SHOT_SKILL_SPLIT_SHOT2);
        EXPECT_EQ(children[i].iShotBodyType, 5);
        EXPECT_EQ(children[i].fAngle, 0);
        EXPECT_EQ(children[i].iPos, 0);
        EXPECT_EQ(children[i].iBetValue, 10);
        EXPECT_EQ(children[i].iVirtualPos, 1);
    }
    EXPECT_EQ(sounds, Journal{"PlayEffect(sounds@link_shot,6)"});
    auto nets = takeNets();
    ASSERT_EQ(nets.size(), 1u);  // the split shot reports only its own fish
    EXPECT_EQ(nets[0].lisFishMainId, std::vector<int32_t>{11});
}

TEST_F(ShotKindsTest, ASplitHitWithoutNeighboursSpawnsNothingAndIsSilent) {
    TestFish* f = addFish(3, 11);
    f->OutlineAt(600, 360);
    auto* s = fire(10, 0, 0, {}, Skill::SHOT_SKILL_SPLIT_SHOT);
    s->UtShot();
    EXPECT_TRUE(s->CollisionObject({f}));
    // Draining here also leaves the queue empty for the second fire() below.
    EXPECT_TRUE(takeShots().empty());
    EXPECT_TRUE(sounds.empty());
    // Another seat's split plays no link sound either.
    seat(1, false);
    f->friends = {{4, 21, 1, 10}};
    auto* o = fire(20, 1, 0, {}, Skill::SHOT_SKILL_SPLIT_SHOT);
    o->UtShot();
    EXPECT_TRUE(o->CollisionObject({f}));
    // Another seat's split still makes its child record; just the sound is kept for the own
    // player.
    EXPECT_EQ(takeShots().size(), 1u);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ShotKindsTest, ASplitTailShowsWhileFlying) {
    engine::SceneObject* b = body(shotKey(1));
    engine::SceneObject* tail =
        engine::SceneObject::create("trailRenderer", b->transform()->find("shot/shot1"));
    // Starts hidden, so that finding it active below proves that set-up switched it on.
    tail->setActive(false);
    queue(1, 0, 0, {}, Skill::SHOT_SKILL_SPLIT_SHOT);
    contain->m_shotContain->Update();
    auto* s = contain->m_shotContain->Shots().back();
    EXPECT_TRUE(tail->activeSelf());
    s->SoonDestroy();
    EXPECT_FALSE(tail->activeSelf());
}

TEST_F(ShotKindsTest, AChildWhoseTargetDiesRetargetsOrBurstsEmpty) {
    TestFish* target = addFish(3, 21, 1);
    target->aim = {0, 0, 300};
    TestFish* rich = addFish(9, 30);
    rich->aim = {300, 0, 0};
    auto* c = fire(2, 0, 0, {}, Skill::SHOT_SKILL_SPLIT_SHOT2, 5, 21, 1);
    ASSERT_EQ(c->lockedFish, target);
    EXPECT_EQ(c->m_iSplitLockFishMainID, 21);
    EXPECT_EQ(c->m_iSplitLockFishSubID, 1);
    EXPECT_TRUE(c->JudgePlayerLockedFish(0, 0));
    target->m_fishStatus = FishStatus::DEAD_FISH_STATUS;
    // Set before the step, because the child asks the lock manager in the same drawn frame in
    // which it finds its target dead.
    lockManager.next = rich;
    contain->m_shotContain->MonoUpdate(0.02f);
    EXPECT_EQ(c->lockedFish, rich);
    EXPECT_EQ(c->m_iSplitLockFishMainID, 0);  // the reset on the dead target cleared the split target
    EXPECT_TRUE(c->IsNormalStatus());
    // Leaving the board counts like dying. With no new fish on offer the child bursts and its net
    // names no fish.
    rich->m_fishStatus = FishStatus::FISH_OUT_BOARD_STATUS;
    lockManager.next = nullptr;
    contain->m_shotContain->MonoUpdate(0.02f);
    EXPECT_EQ(c->GetShotStatus(), QARV_ShotStatus::SOON_DESTROY);
    auto nets = takeNets();
    ASSERT_EQ(nets.size(), 1u);
    EXPECT_TRUE(nets[0].lisFishMainId.empty());
}

TEST_F(ShotKindsTest, AChildWhoseTargetIsGoneAtSetUpKeepsItsIdsAndBurstsAtOnce) {
    // No fish has main ID 77, so the lock stays null while the IDs are still copied from the
    // record. The lock manager offers nothing by default, hence the burst in the first drawn
    // frame.
    auto* c = fire(2, 0, 0, {}, Skill::SHOT_SKILL_SPLIT_SHOT2, 5, 77, 3);
    EXPECT_EQ(c->lockedFish, nullptr);
    EXPECT_EQ(c->m_iSplitLockFishMainID, 77);
    EXPECT_EQ(c->m_iSplitLockFishSubID, 3);
    EXPECT_FALSE(c->CollisionObject({}));
    contain->m_shotContain->MonoUpdate(0.02f);
    EXPECT_EQ(c->GetShotStatus(), QARV_ShotStatus::SOON_DESTROY);
    EXPECT_EQ(takeNets().size(), 1u);
}

TEST_F(ShotKindsTest, AChildHitsItsFishOnArrivalAndNeverSplitsAgain) {
    QARV_ShotBase::coefficient = 1;
    QARV_FishParam::m_globalParam->m_fMoveSpeed = 10;
    TestFish* target = addFish(3, 21, 1);
    target->aim = {0, 0, 5};
    // Gives the target a neighbour, so that the empty shot queue at the end shows that a child
    // does not split, and not merely that there was nobody to split to.
    target->friends = {{4, 40, 0, 10}};
    auto* c = fire(2, 0, 0, {}, Skill::SHOT_SKILL_SPLIT_SHOT2, 5, 21, 1);
    contain->m_shotContain->MonoUpdate(0.5f);
    ASSERT_TRUE(c->m_bHitFish);
    EXPECT_TRUE(c->CollisionObject({}));
    EXPECT_EQ(takeNets().at(0).lisFishMainId, std::vector<int32_t>{21});
    EXPECT_TRUE(takeShots().empty());
}

}  // namespace
