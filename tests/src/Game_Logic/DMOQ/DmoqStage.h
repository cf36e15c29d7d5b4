#pragma once
// The animal-party stage of the main run (support/AnimalStage.h) with the
// driver on its camera object. Sounds are recorded by path; time runs on the
// manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/DMOQ/Bindings.h"
#include "Game_Logic/DMOQ/DMOQ_GameLogicRunner.h"
#include "Game_Logic/DMOQ/UI/DMOQ_ForestGameUI.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "operator/AnimalStage.h"
#include "support/LogCapture.h"

namespace dmoq {

inline engine::Vector2 offsetOf(engine::MeshRenderer* r) {
    auto m = r->material();
    return m->textureOffset(engine::propertyId("_MainTex"));
}

inline bool near(engine::Quaternion a, engine::Quaternion b) { return engine::Quaternion::angle(a, b) < 0.01f; }
inline bool near(engine::Vector3 a, engine::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

class DmoqStage : public ::testing::Test {
protected:
    DmoqStage() {
        registerDMOQBindings();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
        engine::BuiltinResources::main().unloadAll();
        HallServices::syncLoadResCheck = false;
        AssetCache::Instance();
        AssetCache::setUseAssetBundle(false);
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        SoundManager::reset();
        DMOQ_GameInfo::desctory();
        DMOQ_ForestGameUI::destroy();
        SoundManager::loadClip = [this](const std::string& path) -> SoundManager::Clip {
            sounds.push_back(path);
            return nullptr;
        };
        buildStage();
    }
    ~DmoqStage() override { SoundManager::loadClip = nullptr; }

    void buildStage() {
        auto stage = localop::buildAnimalStage([](int k) {
            return DMOQ_GameInfo::m_strAnimal[size_t(DMOQ_GameInfo::g_iAnimalTable[size_t(k)])];
        });
        model = stage.model;
        wutai = stage.wutai;
        ball = stage.ball;
        glass = stage.glass;
        camera = stage.camera;
        midMat = stage.midMat;
        wallMat = stage.wallMat;
        runner = camera->add<DMOQ_GameLogicRunner>();
        runner->SetRandom(std::make_shared<engine::SeededRandom>(11));
        info = runner->m_forestGameInfo.get();
        eff = runner->m_pGameSpeEff.get();
    }

    bool bind() { return runner->SetSenceInfo(); }
    // A round with these results and turns, started as the scripts start it.
    void startRound(int32_t result, const std::vector<std::pair<int32_t, int32_t>>& turns) {
        info->m_iHistoryResultCount = 4;
        info->Init();
        info->m_cLastResult->vec().back() = result;
        info->m_iRtTurnNum = int32_t(turns.size());
        for (size_t t = 0; t < turns.size(); ++t) {
            info->m_iRtPtTurnGap[t] = turns[t].first;
            info->m_iRtAnTurnGap[t] = turns[t].second;
        }
        info->m_iGameState = GameState::GAME_WAIT_RESULT;
        info->m_iGameShowStatus = GameShowStatus::TURN_TABLE_STATUS;
        runner->setShowTurntable(turns[0].first, turns[0].second, 0);
    }
    // Frames until `done` holds (bounded); the frames it took.
    template <class F>
    int until(F done, double dt = 0.025, int limit = 20000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            host.step(dt);
        }
        ADD_FAILURE() << "condition never held";
        return limit;
    }
    int soundCount(const std::string& path) const {
        int n = 0;
        for (const auto& s : sounds) n += s == path;
        return n;
    }
    engine::Transform* plate(int k) const { return runner->m_objSmallPlane[size_t(k)]->transform(); }

    engine::EngineHost host;
    testsupport::LogCapture log;
    std::vector<std::string> sounds;
    std::shared_ptr<engine::Material> midMat, wallMat;
    engine::SceneObject* model = nullptr;
    engine::SceneObject* wutai = nullptr;
    engine::SceneObject* ball = nullptr;
    engine::SceneObject* glass = nullptr;
    engine::SceneObject* camera = nullptr;
    DMOQ_GameLogicRunner* runner = nullptr;
    DMOQ_GameInfo* info = nullptr;
    DMOQ_GameSpeEff* eff = nullptr;
};

}  // namespace dmoq
