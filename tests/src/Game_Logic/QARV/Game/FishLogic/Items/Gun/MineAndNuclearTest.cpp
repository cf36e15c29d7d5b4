// The mine and the nuclear bomb standing in for a seat's gun: where they
// sit, how long they stand, a second one refused, the throw, the slide off,
// the bodies back in the pool and the normal gun shown again.
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Mine.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_Nuclear.h"
#include "src/Game_Logic/QARV/Game/FishLogic/Items/Gun/GunFixture.h"

namespace {

using namespace gunfixture;

constexpr const char* kMine = "torvekby1/game/zhiyuan/prefab/shuilei/prop3D_365";
constexpr const char* kBomb = "torvekby1/game/zhiyuan/prefab/hedan/prop3D_368";
constexpr const char* kBase2 = "torvekby1/game/gunBase/prefab/gunBase2";

class QarvSpecialGun : public GunTable {
protected:
    void SetUp() override {
        GunTable::SetUp();
        // The own seat 2 is shown at the bottom: display seat 0.
        seatAndStart({{2, true}});
        poolObject(kMine, "prop3D_365", 1);
        poolObject(kBomb, "prop3D_368", 1);
        poolObject(kBase2, "gunBase2", 1);
        normal = addGun(2);
        normal->Show();
    }
    QARV_GunBase* special() { return guns()->m_arrSpeGun[2].get(); }
    void slide() { host.stepFrames(8, 0.1); }

    QARV_AdvanceGun* normal = nullptr;
};

TEST_F(QarvSpecialGun, AMineNeverThrownSlidesOffAfter21AndAHalfSeconds) {
    const int64_t t0 = world.nowMs;
    guns()->ChangeToSpeGun(10, true, 2, 0, 365);
    auto* mine = dynamic_cast<QARV_Mine*>(special());
    ASSERT_TRUE(mine);
    EXPECT_TRUE(guns()->m_arrBSpeGun[2]);
    EXPECT_EQ(normal->CurGunStatus(), QARV_GunBase::kStatusHidden);
    EXPECT_FALSE(normal->gunBody->activeSelf());
    // The mine sits at its server seat's gun position.
    ASSERT_TRUE(mine->gunBody);
    const engine::Vector3 at = mine->gunBody->transform()->position();
    EXPECT_NEAR(at.x, seatPos(2).x, 1e-3);
    EXPECT_NEAR(at.z, seatPos(2).z + 0.3f, 1e-3);
    EXPECT_EQ(mine->gunBody->layer(), 18);
    EXPECT_NEAR(mine->gunBaseBody->transform()->position().x, seatPos(2).x, 1e-3);

    // A second one is refused; only the stamp moves on.
    world.nowMs = t0 + 1000;
    guns()->ChangeToSpeGun(10, true, 2, 0, 368);
    EXPECT_EQ(special(), mine);
    EXPECT_EQ(log.count(engine::log::Level::Error, "m_arrSpeGun[iPos] != null"), 1);
    EXPECT_EQ(guns()->m_speGunTime[2], t0 + 21000);

    world.nowMs = t0 + 1000 + 21500;
    guns()->Update();
    EXPECT_EQ(special(), mine);
    world.nowMs += 1;
    guns()->Update();
    EXPECT_EQ(special(), nullptr);
    EXPECT_FALSE(guns()->m_arrBSpeGun[2]);
    EXPECT_EQ(normal->CurGunStatus(), QARV_GunBase::kStatusShown);
    EXPECT_TRUE(normal->gunBody->activeSelf());
    // The base slides down, then it and the unthrown mine go back to the pool.
    ASSERT_EQ(guns()->m_endingSpeGuns.size(), 1u);
    EXPECT_FALSE(game()->HasPooledObject(kBase2));
    slide();
    EXPECT_TRUE(game()->HasPooledObject(kBase2));
    EXPECT_TRUE(game()->HasPooledObject(kMine));
    guns()->Update();
    EXPECT_TRUE(guns()->m_endingSpeGuns.empty());
}

TEST_F(QarvSpecialGun, AThrownMineEndsOneAndAHalfSecondsAfterTheThrow) {
    guns()->ChangeToSpeGun(10, true, 2, 0, 365);
    world.nowMs += 5000;
    const int64_t thrown = world.nowMs;
    guns()->ThrowMine(2);
    EXPECT_FALSE(special()->gunBody);
    EXPECT_TRUE(game()->HasPooledObject(kMine));
    world.nowMs = thrown + 1500;
    guns()->Update();
    EXPECT_TRUE(special());
    world.nowMs = thrown + 1501;
    guns()->Update();
    EXPECT_FALSE(special());
    EXPECT_EQ(normal->CurGunStatus(), QARV_GunBase::kStatusShown);
}

TEST_F(QarvSpecialGun, TheBombSitsAtTheDisplaySeatAndLaunchesWhenThrown) {
    guns()->ChangeToSpeGun(10, true, 2, 0, 368);
    auto* bomb = dynamic_cast<QARV_Nuclear*>(special());
    ASSERT_TRUE(bomb && bomb->gunBody);
    EXPECT_FALSE(bomb->gunBody->activeSelf());
    EXPECT_EQ(bomb->gunBody->layer(), 11);
    EXPECT_NEAR(bomb->gunBaseBody->transform()->position().x, seatPos(0).x, 1e-3);
    EXPECT_NEAR(bomb->gunBody->transform()->position().z, seatPos(0).z + 0.3f - 0.587f, 1e-3);
    host.stepFrames(12, 0.1);  // the own bomb drops onto the base
    EXPECT_NEAR(bomb->gunBody->transform()->position().z, seatPos(0).z, 1e-3);

    guns()->ThrowNuclear(2);
    EXPECT_TRUE(bomb->gunBody->activeSelf());
    host.stepFrames(12, 0.1);  // it flies, then goes back to the pool
    EXPECT_FALSE(bomb->gunBody);
    EXPECT_TRUE(game()->HasPooledObject(kBomb));
    world.nowMs += 1501;
    guns()->Update();
    EXPECT_FALSE(special());
    guns()->Update();
    EXPECT_TRUE(guns()->m_endingSpeGuns.empty());  // nothing left to slide
    EXPECT_TRUE(game()->HasPooledObject(kBase2));
}

TEST_F(QarvSpecialGun, OtherPropsAndEmptySeatsMakeNoSpecialGun) {
    guns()->ChangeToSpeGun(10, true, 2, 0, 366);
    EXPECT_FALSE(special());
    EXPECT_FALSE(guns()->m_arrBSpeGun[2]);
    EXPECT_EQ(normal->CurGunStatus(), QARV_GunBase::kStatusShown);
    guns()->ChangeToSpeGun(10, false, 1, 1, 365);  // no gun at seat 1
    EXPECT_FALSE(guns()->m_arrSpeGun[1]);
}

TEST_F(QarvSpecialGun, ScriptsMakeAndThrowTheMine) {
    script.lua->refreshBindings();  // the classes were registered after the state was made
    ASSERT_TRUE(script.run(R"(
        local guns = QARV_GunContain.Current()
        guns:ChangeToSpeGun(10, true, 2, 0, 365)
        guns:ThrowMine(2)
    )"));
    ASSERT_TRUE(special());
    EXPECT_FALSE(special()->gunBody);
    EXPECT_TRUE(game()->HasPooledObject(kMine));
    ASSERT_TRUE(script.run("QARV_GunContain.Current():ChangeToNormalGun(2)"));
    EXPECT_FALSE(special());
    EXPECT_EQ(normal->CurGunStatus(), QARV_GunBase::kStatusShown);
}

}  // namespace
