#include "FishKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_BossFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FlySnakeFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_JellyMother.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_MeleeAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"

#include <memory>

namespace {

using namespace fishkinds;

// The kinds read the records of the running table and its gun container,
// which answer for as long as they live.
class KindTableRecordsTest : public KindTest {};

TEST_F(KindTableRecordsTest, KindsReadTheRunningTablesRecordsUntilItGoes) {
    seatPlayers();
    auto table = std::make_unique<QARV_TableItem>();

    table->m_lastBossCreateInfo.cStoryId = 7;
    auto story = makeKind<QARV_BossFish>(record(41, 2));
    EXPECT_EQ(story->m_iStoryId, 7);

    // The snake with main id 200009 is out already, 500 frames left.
    table->m_dicLogicSpeLife[200009] = QARV_SpeLifeInfo{200009, 500};
    auto out = makeKind<QARV_FlySnakeFish>(record(692, 200009));
    EXPECT_EQ(out->m_iExistFrames, 300);
    EXPECT_EQ(out->m_fishStatus, FS::NORMAL_FISH_STATUS);
    out->Destory();
    auto fresh = makeKind<QARV_FlySnakeFish>(record(692, 200010));  // not in the map: it enters
    EXPECT_EQ(fresh->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    fresh->Destory();

    auto mother = makeKind<QARV_JellyMother>(record(9, 1, 2));
    mother->Update();
    table->m_lastFishShotInfo.bTrackAttack = true;  // a tracking shot: no ejection
    mother->Attack(1, 7, 0);
    EXPECT_EQ(mother->m_fishStatus, FS::NORMAL_FISH_STATUS);
    table->m_lastFishShotInfo.bTrackAttack = false;
    mother->Attack(1, 7, 0);
    EXPECT_EQ(mother->m_fishStatus, FS::ATTACK_FISH_STATUS);

    table.reset();
    EXPECT_EQ(QARV_FishKindHooks::LastBossStoryId(), 0);
    EXPECT_FALSE(QARV_FishKindHooks::SpeLifeLeft(200009));
    EXPECT_FALSE(QARV_FishKindHooks::LastFishShotTrackAttack());
    EXPECT_EQ(makeKind<QARV_BossFish>(record(41, 3))->m_iStoryId, 0);
}

TEST_F(KindTableRecordsTest, AnOlderTableGoingLeavesTheNewerOnesRecords) {
    auto older = std::make_unique<QARV_TableItem>();
    QARV_TableItem newer;
    newer.m_lastBossCreateInfo.cStoryId = 4;
    older.reset();
    EXPECT_EQ(QARV_FishKindHooks::LastBossStoryId(), 4);
    QARV_FishKindHooks::Reset();  // the host's reset empties them all the same
    EXPECT_EQ(QARV_FishKindHooks::LastBossStoryId(), 0);
}

// An attacker goes for the attacked seat's gun where the container placed
// it, not for the scene's origin; its approach offset is taken from there.
TEST_F(KindTableRecordsTest, AttackersAimAtTheAttackedSeatsGun) {
    seatPlayers();
    QARV_FishKindHooks::attackedPos = [](int32_t) { return engine::Vector3{9, 9, 9}; };  // a stale answer
    auto guns = std::make_unique<QARV_GunContain>(nullptr, nullptr, nullptr);
    guns->m_arrGunPos = {engine::Vector3{-40, -97.5f, 3}, engine::Vector3{40, -97.5f, 3}, engine::Vector3{40, -97.5f, 60},
                         engine::Vector3{-40, -97.5f, 60}};
    auto r = record(101, 9);
    r.iSubID = 7;
    auto melee = makeKind<QARV_MeleeAttackFish>(r);
    melee->Attack(1, 0, 0);
    EXPECT_EQ(melee->m_vecAttack, (engine::Vector3{40, -97.5f, 3}));
    EXPECT_EQ(melee->m_vecAttack, QARV_GunContain::GetAttackedPos(1));
    // Sub id 7 of six offsets below: the second, (-0.3, 0, 1).
    EXPECT_EQ(melee->m_vecMoveAim, (engine::Vector3{39.7f, -97.5f, 4}));
    EXPECT_EQ(QARV_GunContain::GetAttackedPos(0), (engine::Vector3{-40, -97.5f, 3}));
    EXPECT_EQ(QARV_GunContain::GetAttackedPos(4), (engine::Vector3{}));  // no such seat
    guns.reset();
    EXPECT_FALSE(QARV_FishKindHooks::attackedPos);
    EXPECT_EQ(QARV_GunContain::GetAttackedPos(1), (engine::Vector3{}));
}

}  // namespace
