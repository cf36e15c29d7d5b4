/*
 * Takes single fish through their whole life, from the set-up out of a record to the return of the
 * body to the pool. One Update call is one frame: it moves the track cursor and counts down the
 * freeze, hit, leave, death and black hole phases, so the tests count updates to find the exact
 * frame on which a status changes. Several tests force a status with doChangeStatus, which
 * bypasses the checks that ChangeFishStatus and SetStatus make. Some settings and tables, such as
 * the dead lengths and the speech profiles, are static and shared by the fish. Aim points,
 * collision points, speech lines and reward data are checked apart from the phases.
 */
#include "FishFixture.h"

#include <tuple>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "engine/anim/ClipPlayer.h"

namespace {

using namespace fishfixture;
using FS = FishStatus;

class FishBaseTest : public FishTest {};

// ---------------------------------------------------------------- set-up and statuses

TEST_F(FishBaseTest, SetUpTakesThePooledBodyAndPlacesItOutOfSight) {
    auto f = made(record(1001));
    ASSERT_NE(f->GetRootNode(), nullptr);
    EXPECT_EQ(f->m_key, "g/game/fish/prefab/1001");
    EXPECT_EQ(f->Status(), FS::NORMAL_FISH_STATUS);
    EXPECT_EQ(f->GetRootNode()->parent(), contain->m_lisFishContains[1]->transform());
    // The root is scaled by 0.96, a factor that comes back in the aim point and death tests below.
    EXPECT_FLOAT_EQ(f->GetRootNode()->localScale().x, 0.96f);
    EXPECT_EQ(QARV_FishBase::resMap[1001], 1);
    EXPECT_EQ(f->GetFishEntityData(), FishEntityData(1001, f->m_iGold, 1, 0));
    EXPECT_NE(f->GetFishRenderer(), nullptr);
    // Set-up registers the fish for render updates, and its destruction takes the count back to 0,
    // as the leaving test below checks.
    EXPECT_EQ(game->RenderUpdateCount(), 1u);
}

TEST_F(FishBaseTest, RecordFieldsPickTheStartFrameTheLengthAndTheExtraBits) {
    putTrack(7, 500);
    struct Case {
        bool cycle;
        int32_t track, start, extra;
        float cursor;
        int32_t length;
        bool boss;
        int32_t lamp;
    };
    // In these rows IsBoss goes with bit 0x02 and iGodLamp with bit 0x40. 0x0A is 8 + 2, so a boss
    // without a lamp, 0x08 is neither, and 0x4A is 0x40 + 8 + 2, so both.
    const std::vector<Case> cases = {
        {false, 7, 300, 0x0A, 300, 500, true, 0},  // late fish start part-way
        {true, 7, 300, 0x08, 0, 500, false, 0},    // cycle fish start at 0
        {false, 0, 0, 0x40, 0, 400, false, 1},     // no track: the record's life
        {false, 0, 0, 0x4A, 0, 400, true, 1},
    };
    for (const Case& c : cases) {
        auto r = record(1001, 1, c.track);
        r.bCycle = c.cycle;
        r.iNowFrameIndex = c.start;
        r.iExtraInfo = c.extra;
        auto f = made(r);
        EXPECT_FLOAT_EQ(f->m_fNormalUtCountNum, c.cursor) << c.extra;
        EXPECT_EQ(f->GetTotalFrames(), c.length) << c.extra;
        EXPECT_EQ(f->IsBoss, c.boss) << c.extra;
        EXPECT_EQ(f->iGodLamp, c.lamp) << c.extra;
        if (c.cycle) {
            // Set-up writes into the caller's record: the start frame 300 of a cycle fish is put
            // back to 0 there too.
            EXPECT_EQ(r.iNowFrameIndex, 0);
        }
        f->Destory();
    }
    // Both lamp fish are destroyed by now and the count is still 2, so Destory does not lower it.
    EXPECT_EQ(contain->GetGodLampCount(), 2);
}

TEST_F(FishBaseTest, MagicLampTracksEnterForNinetyFiveUpdates) {
    for (int32_t track : {7116, 7117, 7120, 7121}) putTrack(track, 500);
    // The outer two numbers, 7116 and 7121, lie just outside the range and the inner two are its
    // ends.
    for (auto [track, enters] : {std::pair{7116, false}, {7117, true}, {7120, true}, {7121, false}}) {
        auto f = made(record(1001, 1, track));
        EXPECT_EQ(f->Status() == FS::ENTER_SCREEN_STATUS, enters) << track;
        if (enters) {
            // 94 updates keep the entering status and the 95th ends it, so an error of one frame
            // either way fails here.
            for (int i = 0; i < 94; ++i) f->Update();
            EXPECT_EQ(f->Status(), FS::ENTER_SCREEN_STATUS);
            f->Update();
            EXPECT_EQ(f->Status(), FS::NORMAL_FISH_STATUS);
        }
        f->Destory();
    }
}

TEST_F(FishBaseTest, NoBodyFailsTheSetUp) {
    QARV_FishBase f70;
    auto r = record(70);
    EXPECT_FALSE(f70.SetFishInfo(r, nullptr));
    QARV_FishBase missing;
    r = record(4242);
    // A failed set-up is reported by the return value alone and leaves the root node null, so a
    // caller has to test the result before it uses the node.
    EXPECT_FALSE(missing.SetFishInfo(r, nullptr));
    EXPECT_EQ(missing.GetRootNode(), nullptr);
}

TEST_F(FishBaseTest, GuardedStatusChanges) {
    auto f = made(record(1001));
    // Out of board is refused on a dying fish through the property, taken through ChangeFishStatus.
    f->doChangeStatus(FS::DEAD_FISH_STATUS);
    // SetStatus gives no result, so the refusal shows only in the unchanged status read back on
    // the next line.
    f->SetStatus(FS::FISH_OUT_BOARD_STATUS);
    EXPECT_EQ(f->Status(), FS::DEAD_FISH_STATUS);
    EXPECT_TRUE(f->ChangeFishStatus(FS::FISH_OUT_BOARD_STATUS));
    EXPECT_EQ(f->Status(), FS::FISH_OUT_BOARD_STATUS);
    // From entering: hit refused, protection taken.
    const std::vector<std::tuple<FS, FS, bool>> cases = {
        {FS::ENTER_SCREEN_STATUS, FS::HIT_FISH_STATUS, false},
        {FS::ENTER_SCREEN_STATUS, FS::PROTECTION_FISH_STATUS, true},
        {FS::NORMAL_FISH_STATUS, FS::CALL_FISH_STATUS, true},
        {FS::HIT_FISH_STATUS, FS::CALL_FISH_STATUS, false},
        {FS::DEAD_FISH_STATUS, FS::VIOLENT_FISH_STATUS, false},
        {FS::DEAD_FISH_STATUS, FS::NORMAL_FISH_STATUS, true},
    };
    for (auto [from, to, taken] : cases) {
        // Forces the starting status without the checks, so that each row tests one change,
        // whatever the row before left behind.
        f->doChangeStatus(from);
        EXPECT_EQ(f->ChangeFishStatus(to), taken) << int(from) << "->" << int(to);
    }
    f->doChangeStatus(FS::NORMAL_FISH_STATUS);
    // A pause refuses a change that starts from a normal status. The fish was put back to normal
    // just above, so the status itself is not the reason.
    speed.paused = true;
    EXPECT_FALSE(f->ChangeFishStatus(FS::ATTACK_FISH_STATUS));
}

TEST_F(FishBaseTest, AFrozenFishSpendsItsFrozenUpdatesStill) {
    auto f = made(record(1001));
    // The freeze uses up whole updates: the third one ends it but still does not move the cursor,
    // and the fourth is the first to move it.
    f->Frozen(3);
    EXPECT_TRUE(f->bFreeze());
    EXPECT_TRUE(f->mIsFishPause);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(f->m_fNormalUtCountNum, 0) << i;
        f->Update();
    }
    EXPECT_FALSE(f->bFreeze());
    EXPECT_FLOAT_EQ(f->m_fNormalUtCountNum, 0);
    f->Update();
    EXPECT_FLOAT_EQ(f->m_fNormalUtCountNum, 1);
}

TEST_F(FishBaseTest, TheOneUpdateLockPassesOnceDuringFastSteps) {
    auto locked = made(record(1001, 1));
    auto free = made(record(1001, 2));
    locked->bLockOneFrame = true;
    game->m_iOneFrameLock = true;
    // Arms the lock again, which lets one more update through. Of the six updates below, the
    // locked fish takes 1 and the free fish all 6.
    locked->ResetAllOneFrameLock();
    for (int i = 0; i < 6; ++i) {
        locked->Update();
        free->Update();
    }
    EXPECT_FLOAT_EQ(locked->m_fNormalUtCountNum, 1);
    EXPECT_FLOAT_EQ(free->m_fNormalUtCountNum, 6);
    // Without this call the next update would be held back as well, and the cursor would stay at
    // 1.
    locked->ResetAllOneFrameLock();
    locked->Update();
    EXPECT_FLOAT_EQ(locked->m_fNormalUtCountNum, 2);
}

TEST_F(FishBaseTest, LeavingFadesTenUpdatesAndDestroysOnTheEleventh) {
    auto f = made(record(1001, 9));
    f->HandleOutBoard();
    for (int i = 1; i <= 10; ++i) {
        f->Update();
        EXPECT_EQ(f->Status(), FS::FISH_OUT_BOARD_STATUS) << i;
        EXPECT_EQ(f->GetFishRenderer()->GetCurrentState(), FishRendererStates::FadeOut);
    }
    f->Update();
    EXPECT_EQ(f->Status(), FS::FISH_DESTROY_STATUS);
    EXPECT_EQ(f->GetRootNode(), nullptr);
    // Destruction reports the main ID, here 9, so that whoever keeps track of the fish can drop
    // it.
    EXPECT_EQ(speed.removed, std::vector<int32_t>{9});
    EXPECT_EQ(game->RenderUpdateCount(), 0u);

    auto group = made(record(1001, 10));
    // The main fish of a group does not fade: its first update after leaving destroys it.
    group->bGroupMainFish = true;
    group->HandleOutBoard();
    group->Update();
    EXPECT_EQ(group->Status(), FS::FISH_DESTROY_STATUS);
}

TEST_F(FishBaseTest, FaceOutEndsInLeavingOnTheFortiethUpdateEvenWhenDead) {
    auto f = made(record(1001));
    f->HandleFaceOut();
    // The countdown runs beside the status, so the fish looks normal for 39 updates and starts to
    // leave on the 40th.
    for (int i = 0; i < 39; ++i) f->Update();
    EXPECT_EQ(f->Status(), FS::NORMAL_FISH_STATUS);
    f->Update();
    EXPECT_EQ(f->Status(), FS::FISH_OUT_BOARD_STATUS);
    EXPECT_FALSE(f->m_bFaceOut);

    auto killed = made(record(1001, 2));
    killed->HandleFaceOut();
    for (int i = 0; i < 10; ++i) killed->Update();
    killed->doChangeStatus(FS::DEAD_FISH_STATUS);
    // A dead length of 1000 keeps the death from ending first. The 10 updates before it and the 30
    // after it make up the same 40, which shows that the countdown goes on in a dead fish.
    killed->m_iTotalDeadTimes[1001] = 1000;
    for (int i = 0; i < 30; ++i) killed->Update();
    EXPECT_EQ(killed->Status(), FS::FISH_OUT_BOARD_STATUS);
}

TEST_F(FishBaseTest, ASecondSetUpAfterDestroyGetsABodyAgain) {
    auto f = made(record(1001));
    // Kept as a bare address so it can be compared after Destory has let go of the body.
    engine::SceneObject* first = f->m_pFishBodyInfo.get();
    f->Destory();
    EXPECT_EQ(f->GetRootNode(), nullptr);
    EXPECT_FALSE(first->activeSelf());
    auto r = record(1001, 2);
    ASSERT_TRUE(f->SetFishInfo(r, nullptr));
    EXPECT_EQ(f->m_pFishBodyInfo.get(), first);  // the pooled body
    EXPECT_TRUE(first->activeSelf());
    // The prefab was loaded once for the two set-ups: the second one took the inactive body from
    // the pool and switched it on again.
    EXPECT_EQ(loads["g/game/fish/prefab/1001"], 1);
}

// ---------------------------------------------------------------- motion

TEST_F(FishBaseTest, TheCursorLeavesAtTheEndOrCyclesAndANegativeStartLeavesAtOnce) {
    putTrack(7, 400);
    auto f = made(record(1001, 1, 7));
    for (int i = 0; i < 399; ++i) f->Update();
    EXPECT_EQ(f->Status(), FS::NORMAL_FISH_STATUS);
    f->Update();
    EXPECT_EQ(f->Status(), FS::FISH_OUT_BOARD_STATUS);

    auto r = record(1001, 2, 7);
    r.bCycle = true;
    auto cycle = made(r);
    // The 400th update takes the cursor to the track's length, where a cycle fish goes back to 0
    // instead of leaving.
    for (int i = 0; i < 400; ++i) cycle->Update();
    EXPECT_EQ(cycle->Status(), FS::NORMAL_FISH_STATUS);
    EXPECT_FLOAT_EQ(cycle->m_fNormalUtCountNum, 0);

    auto late = record(1001, 3, 7);
    // One update would bring -2 to no more than -1, still before the start of the track, and the
    // fish leaves instead of waiting there.
    late.iNowFrameIndex = -2;
    auto neg = made(late);
    neg->Update();
    EXPECT_EQ(neg->Status(), FS::FISH_OUT_BOARD_STATUS);

    // No track and a life of 0 give a length of 0. There is nothing to cycle through, so the cycle
    // flag does not keep the fish on the table.
    auto empty = record(1001, 4, 0, 0);
    empty.bCycle = true;
    auto none = made(empty);
    none->Update();
    EXPECT_EQ(none->Status(), FS::FISH_OUT_BOARD_STATUS);
}

TEST_F(FishBaseTest, ACycleFishLeavesWhileAllFishLeave) {
    putTrack(7, 400);
    auto r = record(1001, 1, 7);
    r.bCycle = true;
    auto f = made(r);
    f->Update();
    // Makes sure there are points to lose, as the empty check at the end would otherwise prove
    // nothing.
    ASSERT_FALSE(f->GetCollision().empty());
    // The table's status outranks the cycle flag: the fish leaves on the next update, long before
    // the end of its 400 frames, and its collision points go with it.
    main.table.m_screenStatus = QARV_TollGateStatus::ALL_FISH_LEAVE;
    f->Update();
    EXPECT_EQ(f->Status(), FS::FISH_OUT_BOARD_STATUS);
    EXPECT_TRUE(f->GetCollision().empty());
}

TEST_F(FishBaseTest, LocalStraightTrackAndItsMirror) {
    for (bool opposite : {false, true}) {
        // The lambda copies the flag, so the stored function stays valid after this pass of the
        // loop has ended.
        QARV_FishWorld::selfIsOpposite = [opposite] { return opposite; };
        auto f = made(record(1001, 1, 0, 400));
        f->arrStartPos = {{0, 0, 0}, {10, 0, 5}};
        f->arrEndPos = {{10, 0, 5}, {0, 0, 0}};
        f->arrRot = {{0, 10, 0}, {0, 20, 0}};
        f->m_fOneTrackFrame = 100;
        f->SetLocalTrackInfo(0, 0.1f);
        // Cursor 50 of 100 is halfway. Both segments have their middle at (5, 0, 2.5), so the
        // position shows just the change of sign, while the angle 20 shows that the opposite side
        // uses the second rotation.
        f->m_fNormalUtCountNum = 50;
        f->UpdateLocalTrack();
        const engine::Vector3 p = f->GetRootNode()->position();
        const float s = opposite ? -1.0f : 1.0f;
        EXPECT_NEAR(p.x, 5 * s, 1e-4) << opposite;
        EXPECT_NEAR(p.z, 2.5f * s, 1e-4) << opposite;
        EXPECT_NEAR(f->GetRootNode()->localEulerAngles().y, opposite ? 20 : 10, 1e-3) << opposite;
        // One frame past the segment length of 100. The cut is stored as 101, so progress in the
        // next segment can be counted from there.
        f->m_fNormalUtCountNum = 101;
        f->UpdateLocalTrack();
        EXPECT_EQ(f->m_iChangeCount, 2);  // 299 frames remain: the next segment starts
        EXPECT_FLOAT_EQ(f->m_fCutUpdate, 101);
        f->Destory();
    }
}

TEST_F(FishBaseTest, LeavingMovesFasterByTheCounter) {
    auto f = made(record(1001));
    f->doChangeStatus(FS::FISH_OUT_BOARD_STATUS);
    for (int counter = 0; counter < 3; ++counter) {
        // Set by hand, so the growth can be read without running updates: counter 2 moves (1 +
        // 0.4) * 0.5 = 0.7.
        f->mOutBoardFrameCounter = counter;
        const engine::Vector3 before = f->GetRootNode()->position();
        f->ApplyOutBoardAcceleratedLeaveAlongTrackAngle(0.5f);
        const float moved = (f->GetRootNode()->position() - before).magnitude();
        EXPECT_NEAR(moved, (1 + 0.2f * counter) * 0.5f, 1e-4) << counter;
    }
}

TEST_F(FishBaseTest, DepthIsRefusedBelowOneAndStacksTenUnitsAFish) {
    auto f = made(record(1001));
    f->SetFishDepth(0);
    EXPECT_EQ(f->GetFishDepth(), 0);
    f->SetFishDepth(3);
    EXPECT_EQ(f->GetFishDepth(), 3);
    auto* four = engine::SceneObject::create("four")->add<engine::Camera>();
    four->transform()->setPosition({0, 0, -20});
    f->GetRootNode()->setPosition({1, 2, 0});
    // The result is a point and lies along the camera's view: x and y keep the values 1 and 2, and
    // z alone changes.
    const engine::Vector3 p = f->ApplyDepthOffset(four, f->GetRootNode());
    EXPECT_NEAR(p.z, 110, 1e-3);  // 130 in front of the camera
    EXPECT_NEAR(p.x, 1, 1e-3);
    EXPECT_NEAR(p.y, 2, 1e-3);
}

TEST_F(FishBaseTest, TopLayerFishCamerasSeeTheirLayerAlone) {
    auto f = made(record(1001));
    // The layer is given to the whole body, which is why the child nodes "cam" and "autofire" are
    // looked up here and not just the root.
    f->SetFishObjectLayer(22);
    auto* cam = f->GetRootNode()->find("cam")->sceneObject()->get<engine::Camera>();
    EXPECT_EQ(cam->cullingMask, engine::Layers::getMask({"TopFish"}));
    EXPECT_FLOAT_EQ(cam->depth, 2);
    EXPECT_EQ(f->GetRootNode()->find("autofire")->sceneObject()->layer(), 22);
    f->SetFishObjectLayer(31);  // unnamed: logged, nothing changes
    EXPECT_EQ(f->GetRootNode()->sceneObject()->layer(), 22);
}

TEST_F(FishBaseTest, TheRotationNodeOfA2000TypeIsTheTypeLess2000) {
    // 2005 less 2000 leaves the node name "5". Type 1001 is looked up under its own number, and
    // type 30 ends at the node "root".
    auto f = made(record(2005));
    EXPECT_EQ(f->FindModelRotationTrans(), f->GetRootNode()->find("5"));
    auto g = made(record(1001));
    EXPECT_EQ(g->FindModelRotationTrans(), g->GetRootNode()->find("1001"));
    auto h = made(record(30));
    EXPECT_EQ(h->FindModelRotationTrans(), h->GetRootNode()->find("root"));
}

// ---------------------------------------------------------------- aim points and picking

TEST_F(FishBaseTest, AimPointsAndTheirIndexes) {
    auto f = made(record(1001));
    ASSERT_EQ(f->m_pAutoFirePos.size(), 2u);
    ASSERT_EQ(f->m_pRealyAutoFirePos.size(), 2u);
    // Set-up places the fish out of sight, so the root is moved to the origin to make the aim
    // point's position equal to its scaled offset, 1.2 * 0.96 = 1.152.
    f->GetRootNode()->setPosition({0, 0, 0});
    EXPECT_NEAR(f->GetFish3DPosition(1).z, 1.2f * 0.96f, 1e-4);
    // An index past the end falls back to the first aim point. Reading is forgiving, while
    // SetAutoFirePos below refuses index 2 on a list of two and refuses a null node.
    EXPECT_EQ(f->GetFish3DPosition(5), f->GetFish3DPosition(0));
    EXPECT_EQ(f->GetAutoFirePos(3), f->GetAutoFirePos(0));
    EXPECT_FALSE(f->SetAutoFirePos(f->GetAutoFirePos(0), 2));
    EXPECT_FALSE(f->SetAutoFirePos(nullptr, 0));
    EXPECT_TRUE(f->SetAutoFirePos(f->GetAutoFirePos(1), 0));

    // This body gets one aim point, a node named "autofire" that set-up adds to it.
    auto bare = made(record(1002));
    ASSERT_EQ(bare->m_pAutoFirePos.size(), 1u);
    engine::SceneObject* madeNode = bare->GetAutoFirePos(0);
    EXPECT_EQ(madeNode->name(), "autofire");
    bare->Destory();
    auto r = record(1002, 2);
    ASSERT_TRUE(bare->SetFishInfo(r, nullptr));
    EXPECT_EQ(bare->GetAutoFirePos(0), madeNode);  // found again on the pooled body
}

TEST_F(FishBaseTest, CollisionPointsAreTheTemplateObjectsOnScreen) {
    auto f = made(record(1001));
    f->GetRootNode()->setPosition({0, 0, 0});
    f->Update();
    ASSERT_EQ(f->GetCollision().size(), 4u);
    const engine::Vector3 corner = screen(f->GetRootNode()->find("Collsion0")->position());
    // The cast drops the fraction of the screen position, so the expected value has to be cut in
    // the same way and not rounded.
    EXPECT_EQ(f->GetCollision()[0], QARV_CollisionPoint(static_cast<int32_t>(corner.x), static_cast<int32_t>(corner.y)));
    EXPECT_EQ(f->GetHeadCollision().size(), 0u);  // the template lists the collision objects: no named search
}

TEST_F(FishBaseTest, TouchMarginFollowsTheScreenWidth) {
    auto f = made(record(1001));
    f->GetRootNode()->setPosition({0, 0, 0});
    const engine::Vector3 right = screen(f->GetRootNode()->find("Collsion1")->position());
    // 30 pixels to the right of the outline, so the touch counts only through the margin. At width
    // 1200 the margin reaches that far, at 480 it does not.
    const engine::Vector2 touch{right.x + 30, 360};
    for (auto [width, hits] : {std::pair{1200, true}, {480, false}}) {
        QARV_FishParam::w_Screen = width;
        EXPECT_EQ(f->IsMouseInScreenBounds(camera, touch), hits) << width;
    }
    auto two = made(record(1002));
    EXPECT_FALSE(two->IsMouseInScreenBounds(camera, {600, 360}));
}

TEST_F(FishBaseTest, FriendsAreTheNearestOfDifferentTypesFirst) {
    // The record lives until the end of this statement, so the calls made later on the fish run
    // without it.
    auto self = contain->AddFishBase(*std::make_shared<QARV_FishGeneralInfo>(record(1001, 1)));
    ASSERT_NE(self, nullptr);
    struct C { int32_t type, main; float x; };
    for (C c : {C{1001, 2, 10}, C{1001, 3, 20}, C{1002, 4, 30}}) {
        QARV_FishBase* f = contain->AddFishBase(*std::make_shared<QARV_FishGeneralInfo>(record(c.type, c.main)));
        f->GetRootNode()->setPosition({c.x / 72.0f, 0, 0});
    }
    self->GetRootNode()->setPosition({0, 0, 0});
    auto dying = contain->AddFishBase(*std::make_shared<QARV_FishGeneralInfo>(record(1001, 5)));
    // A dying fish must not be chosen as a friend: main ID 5 is missing from both expected lists.
    dying->doChangeStatus(FS::DEAD_FISH_STATUS);
    // The split is the number of friends wanted. Fish 2 is the nearest, fish 3 is nearer than fish
    // 4 but repeats the type of fish 2, so with 2 places the list is 2, 4, and a third place goes
    // to fish 3.
    for (auto [split, mains] : {std::pair{2, std::vector<int32_t>{2, 4}}, {3, std::vector<int32_t>{2, 4, 3}}}) {
        QARV_FishParam::values.m_iSplitBetMultiplier = split;
        self->UpdateFriendFishList();
        std::vector<int32_t> got;
        for (const auto& fr : self->m_lisFriendFish) got.push_back(fr.m_iMainID);
        EXPECT_EQ(got, mains) << split;
    }
}

// ---------------------------------------------------------------- hits, death, black hole, speech

TEST_F(FishBaseTest, HitFlashesAtMostOnceInFiveUpdates) {
    auto f = made(record(1001));
    FishRenderer* r = f->GetFishRenderer();
    f->Hit();
    EXPECT_TRUE(fishfixture::hitOn(r));
    EXPECT_EQ(f->Status(), FS::HIT_FISH_STATUS);
    f->Update();  // back to normal after one update, flash off
    EXPECT_EQ(f->Status(), FS::NORMAL_FISH_STATUS);
    EXPECT_FALSE(fishfixture::hitOn(r));
    f->Hit();
    EXPECT_FALSE(fishfixture::hitOn(r));  // too soon
    // With the one update above this makes five since the first hit, so the flash may be shown
    // again.
    for (int i = 0; i < 4; ++i) f->Update();
    f->Hit();
    EXPECT_TRUE(fishfixture::hitOn(r));
    f->doChangeStatus(FS::CALL_FISH_STATUS);
    // Takes the waiting time away as a reason, which leaves the call status as what stops the
    // flash.
    f->m_iLastHitTime = 5;
    // The flash from the hit above is still on, so it is switched off to see whether the next Hit
    // sets it.
    r->SetHitState(false);
    f->Hit();
    EXPECT_FALSE(fishfixture::hitOn(r));
}

TEST_F(FishBaseTest, AHitStatusWithoutAHitLengthTakesOne) {
    auto f = made(record(1001));
    // Forced without a call to Hit, so no hit length has been set. The update must still end the
    // status and not leave the fish in it.
    f->doChangeStatus(FS::HIT_FISH_STATUS);
    f->Update();
    EXPECT_EQ(f->Status(), FS::NORMAL_FISH_STATUS);
}

TEST_F(FishBaseTest, DelayedDeathOnAFrozenFish) {
    auto f = made(record(1001));
    f->Frozen(10);
    // The delay of 3 is counted in updates, and the freeze is lifted at once. A fish still frozen
    // for 10 updates could not die on the third.
    f->Dead(true, int64_t{0}, 3);
    EXPECT_FALSE(f->bFreeze());
    EXPECT_EQ(f->frozenRemainFrames, 0);
    EXPECT_EQ(f->Status(), FS::SPASTICITY_FISH_STATUS);
    f->Update();
    f->Update();
    EXPECT_EQ(f->Status(), FS::SPASTICITY_FISH_STATUS);
    f->Update();
    EXPECT_EQ(f->Status(), FS::DEAD_FISH_STATUS);
    EXPECT_TRUE(f->GetCollision().empty());
}

TEST_F(FishBaseTest, DeadLengthComesFromTheClipAndTheSpeed) {
    auto f = made(record(1001));
    f->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(f->Status(), FS::DEAD_FISH_STATUS);
    // The clip lasts 1 / 0.5 = 2 seconds at this speed, and that counts as 40 updates. The length
    // is stored by fish type, not by fish.
    EXPECT_EQ(QARV_FishBase::m_iTotalDeadTimes[1001], 40);  // 1 s clip at speed 0.5
    for (int i = 0; i < 39; ++i) f->Update();
    EXPECT_EQ(f->Status(), FS::DEAD_FISH_STATUS);
    EXPECT_LT(f->GetRootNode()->localScale().x, 0.96f);
    f->Update();
    EXPECT_EQ(f->Status(), FS::FISH_DESTROY_STATUS);

    auto a = made(record(96, 1));
    a->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(QARV_FishBase::m_iTotalDeadTimes[96], -10);  // 50 less than 40
    auto b = made(record(96, 2));
    b->ShowStoneDead();
    b->Dead(true, int64_t{0}, 0);
    // The second fish of the type leaves the shared length at -10, so the 50 is not taken off
    // twice. Its own time is 24 lower, at -34.
    EXPECT_EQ(QARV_FishBase::m_iTotalDeadTimes[96], -10);
    EXPECT_EQ(b->m_iCurDeadTime, -34);
    EXPECT_TRUE(b->GetRootNode()->find("96_s")->sceneObject()->activeSelf());
}

TEST_F(FishBaseTest, ABlackHoleKillsOnItsTwoHundredFirstUpdate) {
    auto f = made(record(1001));
    f->GetRootNode()->setPosition({0, 0, 0});
    QARV_FishBase::lastBlackHoleTarget = {2, 0, 0};
    f->onBlackHole(true, 0);
    EXPECT_EQ(f->Status(), FS::BLACK_HOLE);
    f->Update();
    // The first step covers 2 / 200 = 0.01 of the way to the target.
    EXPECT_NEAR(f->GetRootNode()->position().x, 0.01f, 1e-5);
    // Starts at 1 because one update has been made already. After the loop there have been 200,
    // and the next one kills the fish.
    for (int i = 1; i < 200; ++i) f->Update();
    EXPECT_EQ(f->Status(), FS::BLACK_HOLE);
    f->Update();
    EXPECT_EQ(f->Status(), FS::DEAD_FISH_STATUS);
}

TEST_F(FishBaseTest, SpeechLineChoice) {
    std::vector<QARV_FishSpeakInfo> lines{{"a", 20}, {"b", 20}, {"c", 20}};
    // The three weights add up to 60, so a roll of 70 falls outside them and no line is spoken.
    EXPECT_EQ(QARV_FishBase::SearchSpeakIndex(&lines, 70, 0, 1), -1);
    // With a last argument of 1 the line after the stored index is taken: 2 wraps round to 0, and
    // 0 goes on to 1.
    EXPECT_EQ(QARV_FishBase::SearchSpeakIndex(&lines, 10, 2, 1), 0);
    EXPECT_EQ(QARV_FishBase::SearchSpeakIndex(&lines, 10, 0, 1), 1);
    // With a last argument of 0 the roll picks by weight: the first two lines cover 0 to 39, so 45
    // falls in the third.
    EXPECT_EQ(QARV_FishBase::SearchSpeakIndex(&lines, 45, 0, 0), 2);
    std::vector<int32_t> weights{5, 5};
    // The weights add up to 10 and the limit itself is outside, so 9 plays a sound and 10 does
    // not. A missing list gives no sound.
    EXPECT_TRUE(QARV_FishBase::SearchHitMusicIndex(&weights, 9));
    EXPECT_FALSE(QARV_FishBase::SearchHitMusicIndex(&weights, 10));
    EXPECT_FALSE(QARV_FishBase::SearchHitMusicIndex(nullptr, 0));
}

TEST_F(FishBaseTest, ASecondHitSpeechWhileOneIsCurrentIsIgnored) {
    QARV_FishConfig cfg;
    cfg.id = 1001;
    cfg.speakType = 1;
    cfg.hitSpeakInfo = {{"ouch", 99}, {"stop", 99}};
    QARV_FishConfigs configs;
    configs.fishConfigList.push_back(cfg);
    QARV_FishWorld::profiles = std::make_shared<QARV_FishProfiles>(configs);
    auto f = made(record(1001));
    f->HandleSpeak(QARV_FishBase::FishSpeakType::HIT);
    EXPECT_EQ(f->m_curSpeakType, QARV_FishBase::FishSpeakType::HIT);
    EXPECT_EQ(f->speakStrAndPos->line.speakContent, "stop");  // the line after stored index 0
    EXPECT_EQ(f->m_iSpeakTime, 60);
    f->HandleSpeak(QARV_FishBase::FishSpeakType::HIT);
    // Had the second call been taken, the index would have moved on from 1.
    EXPECT_EQ(f->m_iHitSpeakIndex, 1);
    for (int i = 0; i < 60; ++i) f->SpeakUpdate();
    EXPECT_EQ(f->m_curSpeakType, QARV_FishBase::FishSpeakType::NONE);
}

TEST_F(FishBaseTest, PerformDataIsBoundedByTheArrays) {
    KillSpecialFishDetailhNoticeDef n;
    for (size_t i = 0; i < 8; ++i) {
        n.iFishValues2[i] = static_cast<int32_t>(10 + i);
        n.iFishValues3[i] = static_cast<int32_t>(20 + i);
    }
    n.iFishGold = 5'000'000'000;
    QARV_FishBase f;
    // The first entry of iFishValues1 is the count. Values come from the eight of iFishValues2 and
    // then from iFishValues3, so a count of 10 takes 8 + 2 and a count of 1000 stops at 16.
    for (auto [count, expected] : {std::pair{10, std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 20, 21}},
                                   {3, std::vector<int32_t>{10, 11, 12}},
                                   {0, std::vector<int32_t>{}},
                                   {1000, std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27}}}) {
        n.iFishValues1[0] = count;
        // The same fish is filled four times, so each call has to replace the list and not add to
        // it.
        f.InitPerformData(n);
        EXPECT_EQ(f.performPerTimeValues, expected) << count;
    }
    // Five thousand million does not fit in 32 bits, so the gold has to stay 64-bit all the way.
    EXPECT_EQ(f.m_iPerformGold, 5'000'000'000);
}

TEST_F(FishBaseTest, CardPropsSwapOnlyForTheSecondId) {
    // The first two numbers are iPropOneId and iPropTwoId. Passing 7, already first, changes
    // nothing, passing 9 swaps the two, and the unknown 5 leaves them as they are.
    QARV_DeadPropIds ids{7, 9, 1, 0};
    QARV_FishBase::ChangeDeadInfo(ids, 7);
    EXPECT_EQ(ids.iPropOneId, 7);
    QARV_FishBase::ChangeDeadInfo(ids, 9);
    EXPECT_EQ(ids.iPropOneId, 9);
    EXPECT_EQ(ids.iPropTwoId, 7);
    QARV_FishBase::ChangeDeadInfo(ids, 5);
    EXPECT_EQ(ids.iPropOneId, 9);
}

}  // namespace
