// A seat's laser beam: its end time, the pooled beam object, the checks that
// keep it from drawing, and the seats' default gun positions.
#include <gtest/gtest.h>

#include "EffectTestSupport.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LaserBeamEffect.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace {

using namespace effecttest;
using Style = QARV_LaserBeamEffect::BeamStyle;

// Adds the fire-state interface to the fake gun, so a test can hold fire by setting paused.
struct HeldGun : tablefakes::FakeGun, IQARV_GunFireState {
    using FakeGun::FakeGun;
    bool IsFirePaused() const override { return paused; }
    bool paused = false;
};

struct HeldGuns : IQARV_GunContain {
    explicit HeldGuns(Journal* j) {
        for (int32_t s = 0; s < 4; ++s) guns.push_back(std::make_unique<HeldGun>(j, s));
    }
    void Update() override {}
    void CheckInput() override {}
    // The range is checked before the cast, since a negative seat would turn into a huge index.
    IQARV_Gun* GetGun(int32_t pos) override { return pos >= 0 && pos < 4 ? guns[static_cast<size_t>(pos)].get() : nullptr; }
    engine::Vector3 GetGunPosition(int32_t) override { return {}; }
    void GetGunFirePointInfo(int32_t pos, float& angle, engine::Vector3& v) override {
        angle = 0;
        // Each seat gets its own muzzle point, so a test can tell whose gun was used: seat 2 gives
        // (20, -300, 5). The depth of 5 lets the tests see that the beam flattens it to 0.
        v = {10.0f * static_cast<float>(pos), -300, 5};
    }
    std::vector<std::unique_ptr<HeldGun>> guns;
};

// The order of SetUp matters: services, then the container built from them, then the manager, and
// the beam last, since it needs all of them to draw.
class LaserBeamTest : public EffectTable {
protected:
    void SetUp() override {
        useTableStartUp();
        auto& s = QARV_GameContain::s_services;
        s.makeFishContain = [this](QARV_GameContain& c) { return std::make_unique<tablefakes::FakeFishContain>(&journal, &c); };
        s.makeGunContain = [this](QARV_GameContain&) {
            auto g = std::make_unique<HeldGuns>(&journal);
            // The container takes ownership, so a raw pointer is kept for tests that reach into
            // the guns.
            guns = g.get();
            return g;
        };
        s.makeTollGate = [this](QARV_GameContain&) { return std::make_unique<tablefakes::FakeTollGate>(&journal); };
        auto beamAsset = templateOf("laser_beam.tpl.json");
        s.loadAsset = [this, beamAsset](const std::string& key) -> std::shared_ptr<engine::Asset> {
            // Misses are counted as well, so the counter shows how often the beam asked for an
            // asset, not how often it got one.
            ++loads;
            return key == "torvekby1/game/shot/prefab/shot_laser" && withAsset ? beamAsset : nullptr;
        };
        node.cTableNumExtra = 2;
        node.displayPos = 0;  // a rotated view: server seat 2 sits at display seat 0
        main.nodes[0] = &node;
        contain = QARV_GameContain::create(&main, nullptr);
        mgr = ready();
        beam = engine::SceneObject::create("LaserBeamEffect_0")->add<QARV_LaserBeamEffect>();
        // The beam is bound to display seat 0, where the player of server seat 2 sits, so it is
        // drawn from gun 2.
        beam->Init(0);
    }
    // Returns null while there is no beam or it has no line, so tests assert it before reading
    // positions.
    engine::LineRenderer* line() {
        if (!beam->_current || beam->_current->lr.empty()) return nullptr;
        return beam->_current->lr[0].get();
    }

    tablefakes::FakeMainLogic main;
    QARV_PlayerNode node;
    QARV_GameContain* contain = nullptr;
    HeldGuns* guns = nullptr;
    QARV_EffectManager* mgr = nullptr;
    QARV_LaserBeamEffect* beam = nullptr;
    bool withAsset = true;
    int loads = 0;
};

TEST_F(LaserBeamTest, AShortStyleLastsAtLeastTheMinimumAndZeroLastsUntilStopped) {
    beam->Play({50, 60, 7}, Style{0.005f, 30, QARV_LaserBeamEffect::DEFAULT_COLOR, 2000});
    ASSERT_TRUE(beam->IsActive());
    // The two steps sit on either side of the minimum: 0.009 s is below 0.01 s, and 0.011 s in
    // total is above it.
    host.step(0.009);
    EXPECT_TRUE(beam->IsActive());
    host.step(0.002);
    EXPECT_FALSE(beam->IsActive());  // 0.01 s, not 0.005 s

    beam->PlayFishPosition({1, 2, 3});  // the current style: duration 0
    // Ten seconds pass without ending the beam, so a duration of 0 means no end time rather than
    // an immediate end.
    host.stepFrames(50, 0.2);
    EXPECT_TRUE(beam->IsActive());
    beam->Stop();
    EXPECT_FALSE(beam->IsActive());
}

TEST_F(LaserBeamTest, ARedrawMovesTheSameBeamAndAStoppedOneIsReused) {
    beam->PlayFishPosition({50, 60, 7});
    ASSERT_NE(line(), nullptr);
    // The object's address is remembered to show that the redraw and the later replay use the same
    // object.
    engine::SceneObject* go = beam->_current->go.get();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), beam->transform());
    EXPECT_EQ(line()->getPosition(0), engine::Vector3(20, -300, 0));  // seat 2's muzzle, unconverted, depth 0
    EXPECT_EQ(line()->getPosition(1), engine::Vector3(50, 60, 0));
    beam->Play(engine::Vector3{-5, 9, 4});
    EXPECT_EQ(beam->_current->go.get(), go);
    EXPECT_EQ(line()->getPosition(1), engine::Vector3(-5, 9, 0));
    EXPECT_EQ(beam->m_vLastEndEffectWorldPos, engine::Vector3(-5, 9, 0));
    EXPECT_EQ(beam->m_objLaserEnd->transform()->position(), engine::Vector3(-5, 9, 0));
    beam->Stop();
    EXPECT_FALSE(go->activeSelf());
    // Stopping hands the object to the pool, and the next play takes it out again, so the size
    // goes from 1 to 0 and the asset is loaded once.
    EXPECT_EQ(beam->PoolSize(), 1u);
    beam->PlayFishPosition({0, 0, 0});
    EXPECT_EQ(beam->_current->go.get(), go);
    EXPECT_EQ(beam->PoolSize(), 0u);
    EXPECT_EQ(loads, 1);
}

TEST_F(LaserBeamTest, DestroyingTheBeamDestroysItsPooledObjects) {
    beam->PlayFishPosition({1, 1, 0});
    // A Ref turns false when its object is destroyed, which a raw pointer could not show. The beam
    // is stopped first so that the object sits in the pool.
    engine::Ref<engine::SceneObject> go = beam->_current->go;
    beam->Stop();
    engine::destroy(beam->sceneObject());
    host.step(0.02);
    EXPECT_FALSE(go);
}

// Each row sets up one obstacle, and the end of the loop undoes it for the next. Closing the
// manager is not undone, so that row must stay last. No row draws a beam, so the missing asset
// cannot be hidden by a pooled object.
TEST_F(LaserBeamTest, NothingIsDrawnWithoutASeatGunOrManagerOrWhileTheGunHolds) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"seat outside 0..3", [&] { beam->Init(4); }},
        {"no gun at the seat", [&] { node.displayPos = 3; }},
        {"fire held", [&] { guns->guns[2]->paused = true; }},
        {"no beam asset", [&] { withAsset = false; }},
        {"no effect manager", [&] { QARV_EffectManager::Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        beam->PlayFishPosition({1, 1, 0});
        EXPECT_FALSE(beam->IsActive());
        beam->Init(0);
        node.displayPos = 0;
        guns->guns[2]->paused = false;
        withAsset = true;
    }
}

TEST_F(LaserBeamTest, StopsClearThePlayersLaserFlag) {
    node.SetLaser(true);
    beam->PlayFishPosition({1, 1, 0});
    // Stop2 finds the player by server seat, here 2, while Stop1 is given the player directly.
    // Both end the beam and clear the flag.
    beam->Stop2(2);
    EXPECT_FALSE(beam->IsActive());
    EXPECT_FALSE(node.CheckPlayLaser());
    node.SetLaser(true);
    beam->PlayFishPosition({1, 1, 0});
    beam->Stop1(&node, false);
    EXPECT_FALSE(node.CheckPlayLaser());
    beam->Stop2(3);  // an empty seat: only the beam ends
}

TEST_F(LaserBeamTest, WithoutSeatAnchorsTheDefaultPositionsHold) {
    // Seats 0 and 2 lie opposite each other, so their default points differ only in sign.
    const auto pos = QARV_FishParam::g_vGunPos();
    EXPECT_EQ(pos[2], engine::Vector3(304.5f, 320, 0));
    EXPECT_EQ(pos[0], engine::Vector3(-304.5f, -320, 0));
    main.nodes[0] = nullptr;  // nobody sits at display seat 2: the default point, unconverted
    EXPECT_EQ(beam->ConvertGunPosToEffectWorld(2), engine::Vector3(304.5f, 320, 0));
}

}  // namespace
