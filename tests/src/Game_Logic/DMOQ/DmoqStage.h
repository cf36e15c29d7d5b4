/*
 * Builds a playable stage from the scene file on disk for each test and drives it frame by frame.
 * The constructor puts the process-wide services into a known state, hooks sound loading, then
 * calls buildStage, which filters the scene's roots, instantiates them and picks out the objects
 * tests look at. A test then usually binds the stage, starts a round with chosen results and
 * turns, and steps the host until a condition holds. The runner, its game info and its effect
 * object are reached through raw pointers into what the runner holds.
 */
#pragma once
// The animal-party stage as the game's bundle ships it (its scene file's
// stage roots and their assets) with the driver on its camera object. Sounds are recorded by path; time runs on the
// manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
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
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/LogCapture.h"

namespace dmoq {

inline engine::Vector2 offsetOf(engine::MeshRenderer* r) {
    auto m = r->material();
    return m->textureOffset(engine::propertyId("_MainTex"));
}

// A NaN component makes both overloads false, because each test is a "less than".
inline bool near(engine::Quaternion a, engine::Quaternion b) { return engine::Quaternion::angle(a, b) < 0.01f; }
// The tolerance applies to each axis separately: a difference of 0.00005 on all three passes,
// 0.0002 on one fails.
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
        // These services are static and outlive a fixture, so what an earlier test left in them is
        // dealt with before the stage is instantiated.
        SoundManager::reset();
        DMOQ_GameInfo::desctory();
        DMOQ_ForestGameUI::destroy();
        // The hook captures this fixture. It notes the path and gives back a null clip, so no
        // audio file has to exist.
        SoundManager::loadClip = [this](const std::string& path) -> SoundManager::Clip {
            sounds.push_back(path);
            return nullptr;
        };
        buildStage();
    }
    // The hook must go before the fixture does, or a later sound request would write into a
    // destroyed vector. Members are still alive while this body runs.
    ~DmoqStage() override { SoundManager::loadClip = nullptr; }

    // The stage roots of the shipped scene file; the script's runner and the
    // panels stay out.
    void buildStage() {
        // A void function because gtest's ASSERT macros return from the function they stand in,
        // which a constructor does not allow. A fatal failure raised here, during construction,
        // also keeps gtest from running the test body.
        const std::string folder = std::string(HALL_SOURCE_DIR) + "/content/bundles/dmoq/scenes";
        std::ifstream in(folder + "/dmoq.scene.json");
        engine::Json scene = engine::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        engine::Json kept = engine::Json::array();
        for (const auto& root : scene["roots"])
            if (root["name"] != "runner" && root["name"] != "result" && root["name"] != "top") kept.push_back(root);
        scene["roots"] = kept;
        // Needs a name of its own: the span passed to the parser points into this string's bytes.
        const std::string text = scene.dump();
        std::string error;
        auto t = engine::Template::parse("dmoq", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                         error);
        ASSERT_TRUE(t) << error;
        stageAssets = std::make_unique<engine::BuiltinResources>(folder);
        const std::string prefix = "dmoq/scenes@";
        // Maps asset references to files: "dmoq/scenes@a/b" loses its 12-character prefix and
        // loads "a/b" from the scene folder. A path with another prefix resolves to null.
        auto roots = engine::instantiateRoots(*t, nullptr, error, [this, prefix](std::string_view path) -> engine::AssetPtr {
            if (path.substr(0, prefix.size()) != prefix) return nullptr;
            return stageAssets->load(path.substr(prefix.size()));
        });
        ASSERT_EQ(error, "");
        // This stage's own objects, also while an earlier one is still up.
        auto under = [&](const std::string& root, const std::string& path) -> engine::SceneObject* {
            for (engine::SceneObject* r : roots)
                if (r->name() == root) {
                    // An empty path means the root itself.
                    if (path.empty()) return r;
                    engine::Transform* t = r->transform()->find(path);
                    return t ? t->sceneObject() : nullptr;
                }
            return nullptr;
        };
        model = under("3dmodel", "");
        wutai = under("3dmodel", "wutai");
        ball = under("3dmodel", "wutai/Ball");
        glass = under("3dmodel", "wutaiboli");
        camera = under("camera3d", "");
        ASSERT_TRUE(model && wutai && ball && glass && camera);
        // The shared materials are taken, not per-renderer ones from material().
        midMat = under("3dmodel", "wutai/MidStageLight")->get<engine::MeshRenderer>()->sharedMaterial();
        wallMat = under("3dmodel", "neiqiang1")->get<engine::MeshRenderer>()->sharedMaterial();
        runner = camera->get<DMOQ_GameLogicRunner>();
        ASSERT_TRUE(runner);
        // A fixed seed makes random choices repeat from run to run.
        runner->SetRandom(std::make_shared<engine::SeededRandom>(11));
        // Borrowed pointers: the runner's smart pointers keep ownership, so both dangle if the
        // runner replaces or drops them.
        info = runner->m_forestGameInfo.get();
        eff = runner->m_pGameSpeEff.get();
    }

    // Not done by buildStage; a test that needs the binding calls this itself.
    bool bind() { return runner->SetSenceInfo(); }
    // A round with these results and turns, started as the scripts start it.
    void startRound(int32_t result, const std::vector<std::pair<int32_t, int32_t>>& turns) {
        // The count is set before Init, and the result is written after it, into the last history
        // slot, which must exist by then.
        info->m_iHistoryResultCount = 4;
        info->Init();
        info->m_cLastResult->vec().back() = result;
        info->m_iRtTurnNum = int32_t(turns.size());
        // With turns {3,5} and {2,1} the Pt gaps become 3, 2 and the An gaps 5, 1, and the
        // turntable is shown with 3, 5, 0. The list must not be empty, since its first entry is
        // read below.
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
        // The condition is asked before each step, so one that already holds returns 0 without
        // moving time. The defaults allow 20,000 steps of 0.025 s, 500 s of game time; running out
        // is a non-fatal failure.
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

    // Declared first so that it is built before the stage and destroyed after the materials and
    // assets below.
    engine::EngineHost host;
    testsupport::LogCapture log;
    std::vector<std::string> sounds;
    std::unique_ptr<engine::BuiltinResources> stageAssets;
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
