#pragma once
// The first game's table with its own guns, shots, nets and collision; the
// table connection's sent payloads are captured, bodies come from the
// container's pool filled by the test.
#include <memory>
#include <string>
#include <vector>

#include "../Table/ByTableFixture.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishShotContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_NetContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_ShotContain.h"
#include "Game_Logic/By/Weapons/By_ShotBase.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace bytest {

class ByWeaponTest : public ByTableTest {
protected:
    ByWeaponTest() {
        // The game's own guns, shots, nets and collision; the table's
        // recording background and effects stay.
        auto& s = By_GameContain::s_services;
        const auto bg = s.makeBgContain;
        const auto effects = s.effectManager;
        By_GlobalData::InstallGameHooks();
        s.makeBgContain = bg;
        s.effectManager = effects;
        By_FishUdpLogic::s_sendTap = [this](int32_t type, const std::vector<uint8_t>& bytes) {
            wire.push_back({type, bytes});
            return int32_t(bytes.size());
        };
        udp = std::make_unique<By_FishUdpLogic>(main);
        By_FishParam::w_Screen = 1200;
        By_FishParam::h_Screen = 720;
        By_FishParam::m_fCameraRatio = 1.0f;
        By_FishParam::fishConfig.m_fMoveSpeed = 20.0f;
    }
    ~ByWeaponTest() override {
        By_GameContain::Close();
        udp.reset();
        By_FishUdpLogic::s_sendTap = nullptr;
        By_ShotBase::s_localTicks = nullptr;
        By_ShotContain::s_makeShot = nullptr;
    }

    By_GameContain* startGame() {
        game = By_GameContain::create(main, udp.get());
        udp->gameContainer = game;
        game->m_shotContain->Init();
        game->m_netContain->Init();
        // Looking straight down, one world unit a pixel: world (x, 0, z) is screen (x, z).
        engine::Platform::current().screen.setSize(1200, 720);
        engine::SceneObject* eye = engine::SceneObject::create("FishGunCamera");
        eye->transform()->setPosition({600, 100, 360});
        eye->transform()->setEulerAngles({90, 0, 0});
        auto* cam = eye->add<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 360;
        game->m_gunCamera = engine::Ref<engine::Camera>(cam);
        game->m_fishCamera = engine::Ref<engine::Camera>(cam);
        EXPECT_TRUE(game->GameStart());
        return game;
    }
    By_ShotContain* shots() { return dynamic_cast<By_ShotContain*>(game->m_shotContain.get()); }
    By_NetContain* nets() { return dynamic_cast<By_NetContain*>(game->m_netContain.get()); }
    By_GunContain* guns() { return dynamic_cast<By_GunContain*>(game->m_gunContain.get()); }

    // A body under `key` in the pool, with outline children on a square of
    // half-size `r` around its origin (none for r 0).
    engine::SceneObject* poolBody(const std::string& key, float r = 0, const std::vector<std::string>& extra = {}) {
        engine::SceneObject* body = engine::SceneObject::create(key);
        if (r > 0) {
            const float xs[] = {-r, r, r, -r}, ys[] = {-r, -r, r, r};
            for (int i = 0; i < 4; ++i)
                engine::SceneObject::create("Collsion" + std::to_string(i), body->transform())
                    ->transform()
                    ->setLocalPosition({xs[i], 0, ys[i]});
        }
        for (const std::string& name : extra) engine::SceneObject::create(name, body->transform());
        game->ReturnGameObject(key, body, false);
        return body;
    }

    // A live fish with a body at (x, y) and a square outline of half-size r.
    RecordingFish* addFish(int32_t type, int32_t mainId, int32_t subId, float x, float y, int32_t r = 10) {
        By_FishGeneralInfo info;
        info.iFishType = type;
        info.iMainID = mainId;
        info.iSubID = subId;
        auto* fish = static_cast<RecordingFish*>(game->m_fishContain->AddFishBase(info));
        fish->m_pFishBodyInfo = engine::Ref(engine::SceneObject::create("fish"));
        fish->m_pFishBodyInfo->transform()->setPosition({x, 0, y});
        const int32_t ix = int32_t(x), iy = int32_t(y);
        fish->m_lisCollisionPoint = {{ix - r, iy - r}, {ix + r, iy - r}, {ix + r, iy + r}, {ix - r, iy + r}};
        return fish;
    }

    // A shot record queued as a gun would.
    void queueShot(int32_t id, int32_t seat, float x, float y, float angle,
                   By_ShotClassType type = By_ShotClassType::SHOT_NORMAL, int32_t virtualPos = 1) {
        auto rec = game->GetIdleShotGeneral();
        rec->iShotID = id;
        rec->iPos = seat;
        rec->position = {x, 0, y};
        rec->fAngle = angle;
        rec->shotType = type;
        rec->iVirtualPos = virtualPos;
        rec->iBetValue = 10;
        rec->iShotBodyType = 1;
        game->AddShotGeneral(rec);
    }

    struct Wire {
        int32_t type;
        std::vector<uint8_t> bytes;
    };
    std::unique_ptr<By_FishUdpLogic> udp;
    By_GameContain* game = nullptr;
    std::vector<Wire> wire;
};

}  // namespace bytest
