/*
 * Puts real guns into surroundings that a test controls through plain fields. FakeGunWorld answers
 * the guns' questions from those fields and notes lock and beam calls in the journal.
 * GunTable::SetUp installs the screen size, world, asset loader and camera; seatAndStart then
 * seats the players, starts the table and fills the pools; addGun comes last, when the bodies are
 * pooled. TearDown clears the static hooks that point into the fixture.
 */
#pragma once
// A table whose seats get the game's own guns: pooled barrels and bases
// built in code, marker and status templates, a top-down camera (one pixel
// per unit, screen 1200 x 720) for guns and fish, and a scripted gun world
// (fish, beams, pointer and clocks) that records what the guns do.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_AdvanceGun.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunWorld.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"

namespace gunfixture {

using namespace seatfixture;
using tablefakes::FakeFish;

// Neither clock moves by itself: a test writes nowMs or seconds to let time pass. The fish
// pointers are borrowed, so the test keeps the fish alive while they are listed.
struct FakeGunWorld : IQARV_GunWorld {
    explicit FakeGunWorld(Journal* j) : journal(j) {}
    // A linear search in which both ids must match, so fish sharing a main id are told apart by
    // the sub id. An unlisted pair gives null.
    IQARV_TableFish* FindFish(int32_t mainId, int32_t subId) override {
        for (FakeFish* f : fish)
            if (f->mainId == mainId && f->subId == subId) return f;
        return nullptr;
    }
    IQARV_TableFish* FishUnderPointer() override { return underPointer; }
    IQARV_TableFish* FindNewLockFish() override { return nextLock; }
    // A null fish is given status 2, one of the four refused values, so it counts as not normal
    // without a separate branch.
    bool IsNormalStatus(IQARV_TableFish* f) override {
        const int32_t s = f ? f->GetFishStatus() : 2;
        return s != 2 && s != 3 && s != 4 && s != 5;
    }
    engine::Vector3 AutoFirePosition(IQARV_TableFish* f) override {
        auto it = aimPoints.find(f);
        return it == aimPoints.end() ? engine::Vector3{} : it->second;
    }
    bool CheckCanLock(int32_t type) override { return type != unlockableType; }
    void ShowLock(QARV_PlayerNode*, IQARV_TableFish* f, int32_t vp) override {
        journal->push_back("ShowLock(" + std::to_string(f ? f->GetFishMainID() : 0) + "," + std::to_string(vp) + ")");
    }
    bool HasBeam(int32_t d) override { return d >= 0 && d < 4; }
    bool BeamIsActive(int32_t d) override { return HasBeam(d) && beamOn[size_t(d)]; }
    // Journals the call even if the beam was already off, so repeated stops show up as repeated
    // entries. The index is used directly: d has to be 0 to 3.
    void StopBeam(int32_t d, QARV_PlayerNode*, bool) override {
        beamOn[size_t(d)] = false;
        journal->push_back("StopBeam(" + std::to_string(d) + ")");
    }
    void PointBeam(int32_t d, engine::Vector3) override {
        beamOn[size_t(d)] = true;
        journal->push_back("PointBeam(" + std::to_string(d) + ")");
    }
    engine::Camera* GunCamera() override { return camera; }
    engine::Camera* FishCamera() override { return camera; }
    engine::Vector3 PointerPosition() override { return pointer; }
    int64_t NowMs() override { return nowMs; }
    float SecondsSinceStartup() override { return seconds; }

    Journal* journal;
    std::vector<FakeFish*> fish;
    std::map<IQARV_TableFish*, engine::Vector3> aimPoints;
    IQARV_TableFish* underPointer = nullptr;
    IQARV_TableFish* nextLock = nullptr;
    int32_t unlockableType = -1;
    std::array<bool, 4> beamOn{};
    engine::Camera* camera = nullptr;
    engine::Vector3 pointer{-1, -1, 0};
    int64_t nowMs = 1'000'000;
    float seconds = 100;
};

class GunTable : public SeatTable {
protected:
    static constexpr const char* kBarrelKey = "torvekby1/game/gun_info/prefab/gun_barrel_";
    static constexpr const char* kBaseKey = "torvekby1/game/gun_base/prefab/gun_base_0";

    void SetUp() override {
        // The old size is read before setSize overwrites it, because TearDown puts it back for the
        // tests that follow.
        savedW = engine::Platform::current().screen.width();
        savedH = engine::Platform::current().screen.height();
        engine::Platform::current().screen.setSize(1200, 720);
        QARV_FishParam::TakeScreenSize();
        // The intervals are server switches that other tests leave changed.
        QARV_FishParam::m_iCgInterval = 1005;
        QARV_FishParam::m_fCgInterval2 = 1.0f;
        QARV_FishParam::m_iMultiInterval = 500;
        QARV_FishParam::m_iSplitInterval = 500;
        QARV_FishParam::m_fLockFishTimeout = 3.0f;
        // Statics outlive a single test, so a hook set by an earlier one is cleared and the world
        // pointer is aimed at this fixture's own member.
        QARV_GunContain::s_makeGun = {};
        IQARV_GunWorld::s_current = &world;
        FishTimerHelper::ResetIds();
        // Looks templates up by the last path part: a/b/gun_status_1 finds gun_status_1, and a
        // path without a slash is used whole, since npos + 1 is 0. An unknown name returns null
        // quietly, while text that does not parse fails the test. The lambda captures this, hence
        // the reset in TearDown.
        QARV_AssetLoader::loadSync = [this](const std::string& path) -> engine::AssetPtr {
            auto it = templates.find(path.substr(path.rfind('/') + 1));
            if (it == templates.end()) return nullptr;
            std::string error;
            auto t = engine::Template::parse(it->first, std::span(reinterpret_cast<const uint8_t*>(it->second.data()),
                                                                  it->second.size()),
                                             error);
            EXPECT_TRUE(t) << error;
            return t;
        };
        auto* camObj = engine::SceneObject::create("gunCamera");
        camObj->transform()->setPosition({0, 100, 0});
        camObj->transform()->setRotation(engine::Quaternion::euler(90, 0, 0));  // looking down, screen up = +z
        world.camera = camObj->add<engine::Camera>();
        world.camera->orthographic = true;
        // Half the view height: 2 x 360 = 720 units over 720 pixels gives the scale of one.
        world.camera->orthographicSize = 360;
    }
    void TearDown() override {
        IQARV_GunWorld::s_current = nullptr;
        QARV_AssetLoader::loadSync = {};
        engine::Platform::current().screen.setSize(savedW, savedH);
    }

    // Seats, the table and guns; every pooled body is in place before.
    // With `connected` the table runs over the loopback server (its frames are
    // read back with sent()).
    void seatAndStart(std::initializer_list<std::pair<int32_t, bool>> seats, bool connected = false) {
        // nodes_ is indexed by server seat; seats left out stay null, which the bet loop and
        // addGun check for.
        for (auto [s, self] : seats) nodes_[s] = seat(s, self);
        placeSeats();
        if (connected) {
            connectServer();
            // Messages are pumped until the game container exists, since GameStart is called on
            // it. A timeout fails the ASSERT, which leaves only this helper: the calling test
            // still runs on.
            ASSERT_TRUE(localop::waitFor([&] {
                udp->getUdpSocket()->PumpMsg();
                return udp->gameContainer != nullptr;
            }));
            udp->gameContainer->GameStart();
        } else {
            startTable();
        }
        QARV_FishParam::m_globalParam->m_iShotMaxNum = 20;
        for (auto& n : nodes_)
            if (n) n->curBetIndex = 3;  // 10
        for (int32_t s = 0; s < 4; ++s) guns()->m_arrGunPos[size_t(s)] = seatPos(s);
        for (int weapon = 0; weapon <= 5; ++weapon) poolBarrel(weapon, 2);
        poolObject(kBaseKey, "gun_base", 4);
    }
    // Seats 0 to 3 run around the table: (-300,-300), (300,-300), (300,300) and (-300,300) in x
    // and z. The height of -97.5 puts them 197.5 below the camera at y 100.
    static engine::Vector3 seatPos(int32_t seat) {
        const float x = seat == 0 || seat == 3 ? -300.0f : 300.0f;
        return {x, -97.5f, seat < 2 ? -300.0f : 300.0f};
    }
    QARV_AdvanceGun* addGun(int32_t seat) {
        // The display position comes from the seated player and may differ from the server seat;
        // without a player the seat number itself is used.
        guns()->AddGun(10, seat, nodes_[seat] ? nodes_[seat]->displayPos : seat);
        return gun(seat);
    }
    QARV_AdvanceGun* gun(int32_t seat) { return dynamic_cast<QARV_AdvanceGun*>(guns()->Gun(seat)); }

    // A barrel as the art has it: the fire point, the five effects and the
    // info plane with its two looks.
    engine::SceneObject* barrel(int weapon) {
        auto* b = engine::SceneObject::create("gun_barrel_" + std::to_string(weapon));
        auto* scale = engine::SceneObject::create("gun_scale", b->transform());
        auto* plane = engine::SceneObject::create("gunInfo_plane", scale->transform());
        engine::SceneObject::create("gunInfo_1", plane->transform());
        engine::SceneObject::create("gunInfo_2", plane->transform());
        engine::SceneObject::create("gunInfo_eff", plane->transform())->setActive(false);
        auto* fire = engine::SceneObject::create("fire", b->transform());
        fire->transform()->setLocalPosition({0, 0, 10});
        for (const char* e : {"m_fireEff", "m_changeGunEff", "m_ruzuoGunEff", "eff_spare_2", "eff_spare_3"})
            engine::SceneObject::create(e, b->transform());
        return b;
    }
    void poolBarrel(int weapon, int count) {
        for (int i = 0; i < count; ++i)
            game()->ReturnGameObject(kBarrelKey + std::to_string(weapon), barrel(weapon), true);
    }
    // The two gunBase children are added whatever the key is, so props pooled through here carry
    // them as well.
    void poolObject(const std::string& key, const std::string& name, int count) {
        for (int i = 0; i < count; ++i) {
            auto* o = engine::SceneObject::create(name);
            engine::SceneObject::create("gunBase_1", o->transform());
            engine::SceneObject::create("gunBase_2", o->transform());
            game()->ReturnGameObject(key, o, true);
        }
    }
    QARV_GameContain* game() { return QARV_GameContain::Instance(); }
    static float yaw(engine::SceneObject* o) { return o->transform()->localEulerAngles().y; }

    FakeGunWorld world{&journal};
    // Keys are the last part of the asset path, as loadSync cuts it. The text is parsed anew on
    // each load, so a test can replace an entry beforehand.
    std::map<std::string, std::string> templates{
        {"eff_guninfo_weizhi",
         R"({"format":"template/1","root":{"name":"marker","children":[{"name":"weizhi_kb"},{"name":"weizhi_hy"}]}})"},
        {"eff_guninfo_weizhi_other", R"({"format":"template/1","root":{"name":"marker_other"}})"},
        {"gun_status_1", R"({"format":"template/1","root":{"name":"status1"}})"},
        {"gun_status_2", R"({"format":"template/1","root":{"name":"status2"}})"},
        {"gun_status_6", R"({"format":"template/1","root":{"name":"status6"}})"}};
    std::array<QARV_PlayerNode*, 4> nodes_{};
    int savedW = 0, savedH = 0;
};

}  // namespace gunfixture
