// The first game's shots: movement on the fast tick, flight limits, bounces,
// locks, the super and freeze shots, and the freeze report (message 85).
#include "ByWeaponFixture.h"

#include "Game_Logic/By/Weapons/By_FreezeShotBase.h"
#include "Game_Logic/By/Weapons/By_SuperShotBase.h"

namespace {

using bytest::ByWeaponTest;
using engine::Vector3;

// Seat 0 is the player's own and the game is already running when a test body begins, so shots
// queued for seat 0 count as own and those for seat 1 as another player's.
class ByShot : public ByWeaponTest {
protected:
    void SetUp() override {
        self = seatSelf(0);
        startGame();
    }
    // Made in its own logic frame (which runs it once), with a body of its own.
    By_ShotBase* makeShot(int32_t id, int32_t seat, float x, float y, float angle,
                          By_ShotClassType type = By_ShotClassType::SHOT_NORMAL) {
        // A super shot's body needs extra children, so its test pools that body itself; other
        // types get a plain one whose four outline points lie 4 px from the centre on both axes.
        if (type != By_ShotClassType::SHOT_SUPER) poolBody("by/game/shot/prefab/shot_1", 4);
        queueShot(id, seat, x, y, angle, type);
        shots()->Update();
        return shots()->GetShot(id);
    }
    std::shared_ptr<By_PlayerNode> self;
};

TEST_F(ByShot, MovesHalfAsFarFromTheFarDisplaySeats) {
    float full = 0;
    for (int32_t display : {0, 1, 2, 3}) {
        // Set before the shot is made, so creation and flight see the same display seat. Seat 0
        // comes first because it supplies the full distance that the others are held against.
        self->displayPos = display;
        By_ShotBase* shot = makeShot(10 + display, 0, 600, 100, 0);
        ASSERT_NE(shot, nullptr);
        const float before = shot->GetCurPosition().z;
        shot->FastUtShot();
        const float moved = shot->GetCurPosition().z - before;
        if (display == 0) full = moved;
        // Guards the comparison below: if nothing moved, 0 would equal half of 0 and pass.
        EXPECT_GT(full, 0.0f);
        EXPECT_NEAR(moved, display >= 2 ? full / 2 : full, 1e-3) << "display seat " << display;
    }
}

TEST_F(ByShot, FlightLimitsOwnBurstsOthersEnd) {
    // One body for each shot. makeShot is not used because both shots must be made in the same
    // Update, which keeps their step counts equal.
    poolBody("by/game/shot/prefab/shot_1", 4);
    poolBody("by/game/shot/prefab/shot_1", 4);
    queueShot(1, 0, 600, 300, 0);
    queueShot(2, 1, 600, 300, 0);
    shots()->Update();  // both made and run once
    By_ShotBase* own = shots()->GetShot(1);
    By_ShotBase* other = shots()->GetShot(2);
    // Update ran each shot once, so these 199 calls bring both to 200 steps. The other seat's shot
    // survives its 200th step and ends on its 201st.
    for (int i = 1; i < 200; ++i) {
        own->UtShot();
        other->UtShot();
    }
    EXPECT_EQ(other->GetShotStatus(), By_ShotStatus::NORMAL);
    other->UtShot();
    EXPECT_EQ(other->GetShotStatus(), By_ShotStatus::DESTROY);
    // Another 200 calls bring the own shot to 400 steps. Its 401st queues a net and leaves it in
    // SOON_DESTROY, and the 402nd moves it on to DESTROY.
    for (int i = 200; i < 400; ++i) own->UtShot();
    EXPECT_EQ(own->GetShotStatus(), By_ShotStatus::NORMAL);
    EXPECT_EQ(game->GetNetGeneral(), nullptr) << "another seat's shot ends without a net";
    own->UtShot();
    EXPECT_EQ(own->GetShotStatus(), By_ShotStatus::SOON_DESTROY);
    auto net = game->GetNetGeneral();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->iNetID, 1);
    EXPECT_TRUE(net->lisFishMainId.empty());
    own->UtShot();
    EXPECT_EQ(own->GetShotStatus(), By_ShotStatus::DESTROY);
}

TEST_F(ByShot, LockDropsOnBounceAndWhenClose) {
    auto* fish = addFish(3, 40, 0, 600, 600);
    By_ShotBase* shot = makeShot(1, 0, 1199.95f, 300, 90);  // heading +x, a step from the right edge
    shot->lockedFish = fish;
    shot->Antimissile();
    EXPECT_EQ(shot->lockedFish, nullptr);
    EXPECT_LT(shot->direction.x, 0.0f);

    // The shot starts 3 px short of the fish, at y 597 against 600.
    By_ShotBase* near = makeShot(2, 0, 600, 597, 0);
    near->lockedFish = fish;
    near->Move();
    EXPECT_EQ(near->lockedFish, nullptr) << "within 5 px of the fish";

    // The fish is 300 px away along +x while the shot is made heading +z, so a direction.x above
    // 0.99 shows the whole turn was made in one Move.
    By_ShotBase* homing = makeShot(3, 0, 300, 600, 0);
    homing->lockedFish = fish;
    homing->Move();
    EXPECT_EQ(homing->lockedFish, fish);
    EXPECT_GT(homing->direction.x, 0.99f) << "turned toward the fish";
}

TEST_F(ByShot, OwnShotBurstsOnTheFirstFishItTouches) {
    // The fish's outline spans y 300 to 320 and the shot's 296 to 304, so the two overlap by 4 px
    // at the start.
    auto* fish = addFish(3, 40, 2, 600, 310);
    By_ShotBase* shot = makeShot(1, 0, 600, 300, 0);
    shot->UtShot();  // screen outline
    std::vector<By_IBumped*> all{fish};
    EXPECT_TRUE(shot->CollisionObject(all));
    EXPECT_EQ(fish->m_fishStatus, By_FishBase::FishStatus::HIT_FISH_STATUS);
    auto net = game->GetNetGeneral();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->lisFishMainId, std::vector<int32_t>{40});
    EXPECT_EQ(net->lisFishSubId, std::vector<int32_t>{2});
    // Another seat's shot never tests fish.
    By_ShotBase* other = makeShot(2, 1, 600, 300, 0);
    other->UtShot();
    EXPECT_FALSE(other->CollisionObject(all));
}

TEST_F(ByShot, SuperShotBurstsInItsFirstCollisionStep) {
    poolBody("by/game/shot/prefab/shot_1", 4, {"eff", "shot"});
    By_ShotBase* shot = makeShot(1, 0, 600, 300, 0, By_ShotClassType::SHOT_SUPER);
    ASSERT_NE(dynamic_cast<By_SuperShotBase*>(shot), nullptr);
    shot->UtShot();
    EXPECT_TRUE(shot->CollisionObject({}));
    EXPECT_EQ(shot->GetShotStatus(), By_ShotStatus::SOON_DESTROY);
    EXPECT_EQ(shot->m_curDestroyTime, 40);
}

TEST_F(ByShot, FreezeShotSlotsAndReport) {
    struct Case {
        uint32_t extra;
        size_t slots;
    };
    // 0x305 has two non-zero hex digits and gives two slots, but 0x11111111 has eight and gives
    // only three, so slots do not grow with every digit.
    for (const Case c : {Case{0, 0}, Case{0x305, 2}, Case{0x11111111, 3}}) {
        By_FreezeShotBase freeze(shots());
        By_ShotGeneralInfo rec;
        rec.iShotID = 9;
        rec.iPos = 0;
        rec.shotType = By_ShotClassType::SHOT_FREEZE;
        rec.uiExtraData = c.extra;
        freeze.SetShotInfo(rec, nullptr);
        EXPECT_EQ(freeze.m_explosion.size(), c.slots) << std::hex << c.extra;
        EXPECT_EQ(freeze.m_destroyTime, 40);
    }
    // No non-zero group: ends on its first move, reporting nothing.
    auto* fish = addFish(5, 3, 2, 100, 100);
    // Queued directly, without pooling a body first: the freeze shot is made all the same.
    queueShot(7, 0, 0, 0, 0, By_ShotClassType::SHOT_FREEZE);
    shots()->Update();
    By_ShotBase* none = shots()->GetShot(7);
    ASSERT_NE(dynamic_cast<By_FreezeShotBase*>(none), nullptr);
    none->FastUtShot();
    EXPECT_EQ(none->GetShotStatus(), By_ShotStatus::SOON_DESTROY);
    EXPECT_FALSE(none->CollisionObject({fish}));
    EXPECT_TRUE(wire.empty());
}

TEST_F(ByShot, FreezeReportBytes) {
    auto* fish = addFish(5, 3, 2, 100, 100);
    auto* other = addFish(7, 1, 0, 200, 100);
    // Starting from 2 lets the final 1 show that the two collision calls after the second slot
    // take off one shot, not two.
    self->m_iCurExistsShot = 2;
    // Filled by hand because queueShot has no argument for uiExtraData.
    auto rec = game->GetIdleShotGeneral();
    rec->iShotID = 12;
    rec->iPos = 0;
    rec->shotType = By_ShotClassType::SHOT_FREEZE;
    rec->uiExtraData = 0x305;
    game->AddShotGeneral(rec);
    shots()->Update();
    By_ShotBase* shot = shots()->GetShot(12);
    ASSERT_NE(shot, nullptr);
    shot->FastUtShot();  // slot 1 (clock 0)
    EXPECT_FALSE(shot->CollisionObject({fish, other}));
    EXPECT_TRUE(wire.empty()) << "not past half of its two slots";
    // The first fast step ran at clock 0 and six more reach 150, which is 25 a step.
    for (int i = 0; i < 6; ++i) shot->FastUtShot();  // clock 150: slot 2
    shot->CollisionObject({fish, other});
    shot->CollisionObject({fish, other});
    ASSERT_EQ(wire.size(), 1u) << "reported once";
    EXPECT_EQ(wire[0].type, 85);
    // head 85, shot, seat, count; fish words (sub << 9 | type << 2 | main << 14), little-endian
    const std::vector<uint8_t> want{85, 12, 0, 2, 0x14, 0xC4, 0x00, 0x00, 0x1C, 0x40, 0x00, 0x00};
    // First fish: 2 << 9 | 5 << 2 | 3 << 14 = 1024 + 20 + 49152 = 0xC414. Second: 7 << 2 | 1 << 14
    // = 28 + 16384 = 0x401C. Each takes four bytes after the four-byte head.
    EXPECT_EQ(wire[0].bytes, want);
    EXPECT_EQ(self->m_iCurExistsShot, 1);
}

}  // namespace

namespace {

TEST_F(ByShot, LockedShotBurstsWithinReachNamingOnlyALiveFish) {
    auto* fish = addFish(3, 40, 0, 640, 300);
    // Index 1 matches the iVirtualPos that queueShot fills in by default. The entry must be there
    // before the shot is made, since the shot picks up its lock on creation.
    self->lockedFish[1] = fish;
    By_ShotBase* shot = makeShot(1, 0, 600, 300, 0);
    ASSERT_EQ(shot->lockedFish, fish);
    shot->UtShot();
    // The outlines do not touch, as the shot ends at x 604 and the fish starts at 630. The 40 px
    // between the centres is what counts for a locked shot.
    EXPECT_TRUE(shot->CollisionObject({fish}));
    auto net = game->GetNetGeneral();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->lisFishMainId, std::vector<int32_t>{40});
    // Out of the list (just died): the burst names no fish.
    By_ShotBase* late = makeShot(2, 0, 600, 300, 0);
    late->UtShot();
    EXPECT_TRUE(late->CollisionObject({}));
    auto empty = game->GetNetGeneral();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->lisFishMainId.empty());
    // Beyond 60 px of the 1200-wide board: no other test, no burst.
    auto* far = addFish(3, 41, 0, 900, 300);
    self->lockedFish[1] = far;
    By_ShotBase* away = makeShot(3, 0, 600, 300, 0);
    away->UtShot();
    // The locked fish is 300 px away. The other one is 40 px away and in the list, but it is not
    // the lock, so it cannot set off the burst.
    EXPECT_FALSE(away->CollisionObject({far, fish}));
}

}  // namespace
