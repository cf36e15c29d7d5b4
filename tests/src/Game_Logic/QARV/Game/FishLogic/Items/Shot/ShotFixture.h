#pragma once
// A table for shot and net tests: a game container with the real shot and net
// kinds, bodies made in code and handed to its pool, one orthographic camera
// looking down at a 1200 x 720 screen (1 world unit = 1 pixel, world x to the
// right, world z up the screen, screen centre at the origin) serving as gun
// and fish camera, seats from the recording main logic and fish that record
// their hits.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionOperator.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/ShotBindings.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "src/Game_Logic/QARV/Game/FishLogic/TableFakes.h"
#include "src/Game_Logic/QARV/Game/FishLogic/GameStartUp.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"
#include "support/LogCapture.h"

namespace shotfixture {

using tablefakes::Journal;

// A fish with an aim point set by the test; hits and friend lists recorded.
struct TestFish : QARV_FishBase {
    TestFish(Journal* j, int32_t type, int32_t mainId, int32_t subId = 0) : journal(j) {
        m_iFishType = type;
        m_iMainID = mainId;
        m_iSubID = subId;
    }
    engine::Vector3 GetAutoFirePosition() override { return aim; }
    void Hit() override { journal->push_back("fish" + std::to_string(m_iMainID) + ".Hit"); }
    void UpdateFriendFishList() override { m_lisFriendFish = friends; }
    // A square outline of half size r around a screen point.
    void OutlineAt(int32_t x, int32_t y, int32_t r = 20) {
        m_lisCollisionPoint = {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}};
    }
    Journal* journal;
    engine::Vector3 aim;
    std::vector<QARV_FriendFishInfo> friends;
};

struct FakeLockManager : IQARV_ShotLockManager {
    QARV_FishBase* getRandomLockFish() override { return next; }
    QARV_FishBase* next = nullptr;
};

class ShotTable : public ::testing::Test {
protected:
    void SetUp() override {
        QARV_GlobalData::Reset();
        qarvtest::useGameStartUp();
        QARV_GlobalData::iFishGameState = 1;
        QARV_FishParam::Reset();
        QARV_GameGlobalParam::ResetStatics();
        QARV_ShotBase::s_bExplosionReentrantReported = false;
        QARV_ShotBase::coefficient = 0.68f;
        savedW = engine::Platform::current().screen.width();
        savedH = engine::Platform::current().screen.height();
        engine::Platform::current().screen.setSize(1200, 720);
        QARV_FishParam::TakeScreenSize();
        registerQARVShotBindings();
        camObj = engine::SceneObject::create("FishGunCamera");
        camObj->transform()->setPosition({0, 100, 0});
        camObj->transform()->setEulerAngles({90, 0, 0});
        camera = camObj->add<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 360;
        QARV_ShotWorld::gunCamera = [this] { return camera; };
        QARV_ShotWorld::fishCamera = [this] { return camera; };
        QARV_ShotWorld::findFish = [this](int32_t mainId, int32_t subId) -> QARV_FishBase* {
            for (auto it = fishes.rbegin(); it != fishes.rend(); ++it)
                if ((*it)->m_iMainID == mainId && (*it)->m_iSubID == subId && (*it)->IsNormalStatus()) return it->get();
            return nullptr;
        };
        QARV_ShotWorld::lockManager = [this]() -> IQARV_ShotLockManager* { return &lockManager; };
        QARV_ShotWorld::eventLog = [this](int32_t pos, int32_t id, const std::string& text) {
            events.push_back(std::to_string(pos) + "|" + std::to_string(id) + "|" + text);
        };
        QARV_GameContain::s_services.makeFishContain = [this](QARV_GameContain& c) {
            auto f = std::make_unique<tablefakes::FakeFishContain>(&journal, &c);
            fishContain = f.get();
            return f;
        };
        contain = QARV_GameContain::create(&main, nullptr);
        self = seat(0, true);
        IQARV_TableEffects::s_current = &effects;
    }
    void TearDown() override {
        IQARV_TableEffects::s_current = nullptr;
        QARV_GameContain::Close();
        QARV_GameContain::s_services = {};
        QARV_ShotWorld::Reset();
        QARV_ShotBase::coefficient = 0.68f;
        engine::Platform::current().screen.setSize(savedW, savedH);
        QARV_FishParam::Reset();
        QARV_GameGlobalParam::ResetStatics();
        QARV_GlobalData::Reset();
    }

    // A seated player at a server seat (client seat = server seat).
    QARV_PlayerNode* seat(int32_t serverSeat, bool isSelf) {
        auto node = std::make_unique<QARV_PlayerNode>();
        node->cTableNumExtra = static_cast<int8_t>(serverSeat);
        node->iUserID = 3000 + serverSeat;
        main.nodes[static_cast<size_t>(serverSeat)] = node.get();
        if (isSelf) main.self = node.get();
        nodes.push_back(std::move(node));
        return nodes.back().get();
    }
    TestFish* addFish(int32_t type, int32_t mainId, int32_t subId = 0) {
        fishes.push_back(std::make_unique<TestFish>(&journal, type, mainId, subId));
        fishContain->fishs.push_back(fishes.back().get());
        return fishes.back().get();
    }
    // A body with a head, four collision markers (a 10-unit square around the
    // centre) and a renderer whose material has "_color"; queued for `key`.
    engine::SceneObject* body(const std::string& key, bool markers = true) {
        engine::SceneObject* b = engine::SceneObject::create("shot_body");
        engine::SceneObject::create("shotHead", b->transform());
        if (markers) {
            const float c[4][2] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
            for (int i = 0; i < 4; ++i)
                engine::SceneObject::create("Collsion" + std::to_string(i), b->transform())
                    ->transform()
                    ->setLocalPosition({c[i][0], 0, c[i][1]});
        }
        engine::SceneObject* s = engine::SceneObject::create("shot", b->transform());
        engine::SceneObject* s1 = engine::SceneObject::create("shot1", s->transform());
        auto* r = s1->add<engine::MeshRenderer>();
        auto m = std::make_shared<engine::Material>("fx");
        m->setColor(engine::propertyId("_color"), engine::Color{1, 0.5f, 0.25f, 1});
        r->setSharedMaterial(m);
        contain->ReturnGameObject(key, b, false);
        return b;
    }
    static std::string shotKey(int32_t bodyType) { return "torvekby1/game/shot/prefab/shot_" + std::to_string(bodyType); }
    // Queues one shot record; the next logic frame makes the shot.
    std::shared_ptr<QARV_ShotGeneralInfo> queue(int32_t id, int32_t seatNo, float angle, engine::Vector3 pos = {},
                                                QARV_ShotSkillType skill = QARV_ShotSkillType::SHOT_SKILL_NONE,
                                                int32_t bodyType = 1) {
        auto r = contain->GetIdleShotGeneral();
        r->iShotID = id;
        r->iPos = seatNo;
        r->fAngle = angle;
        r->position = pos;
        r->shotSkillType = skill;
        r->iShotBodyType = bodyType;
        r->iBetValue = 10;
        r->iVirtualPos = 1;
        r->iLockedMainId = 0;
        r->iLockedSubId = 0;
        contain->AddShotGeneral(r);
        return r;
    }
    // One shot made now (its body queued first), as the container makes it
    // from a record, without a logic-frame step.
    QARV_ShotBase* fire(int32_t id, int32_t seatNo, float angle, engine::Vector3 pos = {},
                        QARV_ShotSkillType skill = QARV_ShotSkillType::SHOT_SKILL_NONE, int32_t bodyType = 1,
                        int32_t lockMain = 0, int32_t lockSub = 0) {
        body(shotKey(bodyType));
        auto r = queue(id, seatNo, angle, pos, skill, bodyType);
        r->iLockedMainId = lockMain;
        r->iLockedSubId = lockSub;
        auto taken = contain->GetShotGeneral();
        EXPECT_EQ(taken, r);
        EXPECT_TRUE(contain->m_shotContain->AddShot(*taken));
        contain->ReturnShotGeneral(taken);
        return contain->m_shotContain->Shots().back();
    }
    // The net records queued so far, taken out of the queue.
    std::vector<QARV_NetGeneralInfo> takeNets() {
        std::vector<QARV_NetGeneralInfo> out;
        while (auto r = contain->GetNetGeneral()) out.push_back(*r);
        return out;
    }
    engine::Vector3 bodyPos(QARV_ShotBase* s) const { return s->m_shotObj->transform()->position(); }

    engine::EngineHost host;
    testsupport::LogCapture log;
    Journal journal;
    tablefakes::FakeMainLogic main;
    tablefakes::FakeFishContain* fishContain = nullptr;
    QARV_GameContain* contain = nullptr;
    std::vector<std::unique_ptr<QARV_PlayerNode>> nodes;
    std::vector<std::unique_ptr<TestFish>> fishes;
    QARV_PlayerNode* self = nullptr;
    FakeLockManager lockManager;
    std::vector<std::string> events;
    Journal sounds;
    seatfixture::RecordingEffects effects{&sounds};
    engine::SceneObject* camObj = nullptr;
    engine::Camera* camera = nullptr;
    int savedW = 0, savedH = 0;
};

}  // namespace shotfixture
