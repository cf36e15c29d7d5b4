// The second game's fish resource manager over the model and baked-data
// fixtures: both passes, the skip rules and the completion line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishResManager.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Bindings.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "support/LogCapture.h"

namespace {

// A file that cannot be opened gives an empty vector and no error here.
std::vector<uint8_t> fixture(const std::string& name) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/rizoda1/motion/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses EXPECT, not ASSERT, because ASSERT needs a function returning void. On failure the file
// name and error are reported and the caller receives a null pointer.
engine::AssetPtr decoded(const std::string& kind, const std::string& name, const std::string& file) {
    std::string error;
    const std::vector<uint8_t> bytes = fixture(file);
    engine::AssetPtr a = engine::assets::decode(kind, name, bytes, {}, error);
    EXPECT_TRUE(a) << file << ": " << error;
    return a;
}

// Three profile types cover the three outcomes: 1 has a mesh and baked data, 1000 is a skin type
// that is passed over without a load, and 5 has a model without a mesh component.
class RiZoda1FishResManager : public ::testing::Test {
protected:
    RiZoda1FishResManager() {
        engine::registerRenderBindings();  // the models' mesh holders by name
        LogManager::getInst()->resetRates();
        for (int32_t type : {1, 1000, 5}) {
            auto a = std::make_shared<RiZoda1_FishAttribute>();
            a->m_iFishType = type;
            RiZoda1_FishProfiles::m_dicFishAttri[type] = a;
        }
        std::string error;
        auto data = RiZoda1_FishAnimData::FromDataAsset(
            *std::dynamic_pointer_cast<engine::DataAsset>(decoded("DataAsset", "1_anim", "1_anim.data.json")), error);
        EXPECT_TRUE(data) << error;
        // Preparing a mesh reads unpacked frames, so the packed data from the asset has to be
        // unpacked before it is stored.
        data->Decompression();
        RiZoda1_FishAnimManage::m_dicFishAnimData[1] = data;
        models[RiZoda1_FishResManager::ModelPath(1)] = decoded("Template", "1", "fish_1.tpl.json");
        models[RiZoda1_FishResManager::ModelPath(5)] = decoded("Template", "5", "fish_5.tpl.json");
    }
    ~RiZoda1FishResManager() override {
        // The manager is a shared instance and the maps and loaders are static, so prepared models
        // and callbacks would otherwise carry over into the next test.
        RiZoda1_FishResManager::Close();
        RiZoda1_FishAnimManage::m_dicFishAnimData.clear();
        RiZoda1_FishProfiles::m_dicFishAttri.clear();
        RiZoda1_AssetLoader::loadSync = nullptr;
        RiZoda1_AssetLoader::loadAsync = nullptr;
    }
    engine::AssetPtr model(const std::string& path) {
        // The path is recorded before the lookup, so a request for an unknown model shows up in
        // asked even though it gets null.
        asked.push_back(path);
        auto it = models.find(path);
        return it == models.end() ? nullptr : it->second;
    }
    // Both passes must leave the same state, so their tests share this check. An ASSERT in here
    // leaves only this helper, not the calling test.
    void expectTypeOnePrepared() {
        RiZoda1_FishResManager* res = RiZoda1_FishResManager::sharedInst();
        // The log text is attached to the count check, so a failure also shows why a type was not
        // prepared.
        std::string lines;
        for (const auto& e : log.lines) lines += e.text + "\n";
        EXPECT_EQ(res->m_mapFishMeshes.size(), 1u) << lines;
        engine::SceneObject* one = res->get(RiZoda1_FishResManager::ModelPath(1));
        ASSERT_TRUE(one);
        // The mesh holder sits two levels below the prepared object, at child "1" of child "1".
        auto mesh = one->transform()->find("1/1")->sceneObject()->get<engine::MeshFilter>()->mesh();
        EXPECT_EQ(mesh->vertices, (std::vector<engine::Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})) << "frame 0";
        EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
        ASSERT_EQ(mesh->uv[0].size(), 3u);
        // The baked uv pairs are widened to four components with zeros: (0, 1) is stored as (0, 1,
        // 0, 0).
        EXPECT_EQ(mesh->uv[0][2], engine::Vector4(0, 1, 0, 0));
        EXPECT_EQ(mesh->normals.at(1), engine::Vector3(0, 0, 1));
        EXPECT_EQ(log.count("fish 5 has no mesh component"), 1);
    }

    // First member, so it is constructed before and destroyed after the log capture, the models
    // and the rest of the fixture.
    engine::EngineHost host;
    testsupport::LogCapture log;
    std::map<std::string, engine::AssetPtr> models;
    std::vector<std::string> asked;
};

TEST_F(RiZoda1FishResManager, TheSynchronousPassPreparesOnlyTheTypeWithAMeshAndData) {
    RiZoda1_AssetLoader::loadSync = [this](const std::string& path) { return model(path); };
    RiZoda1_FishResManager::sharedInst()->initFishMesh();
    // The skin type 1000 never reaches the loader. Type 5 does, because its lack of a mesh is
    // known only once the model has been loaded.
    EXPECT_EQ(asked, (std::vector<std::string>{RiZoda1_FishResManager::ModelPath(1), RiZoda1_FishResManager::ModelPath(5)}));
    expectTypeOnePrepared();
}

TEST_F(RiZoda1FishResManager, TheAsynchronousPassLoadsOneModelAtATimeAndReportsTheTotal) {
    std::vector<RiZoda1_AssetLoader::AssetCallback> pending;
    // Completions are stored, not run, which lets the test decide when a load finishes and see
    // what the manager does while it waits.
    RiZoda1_AssetLoader::loadAsync = [&](const std::string& path, RiZoda1_AssetLoader::AssetCallback cb) {
        asked.push_back(path);
        pending.push_back(std::move(cb));
    };
    bool ended = false;
    // The task needs a component to run on; any that can start tasks would do, and the manager
    // class serves here.
    auto* runner = engine::SceneObject::create("runner")->add<RiZoda1_FishAnimManage>();
    // The flag is passed as a parameter, not captured. The closure is a temporary that is gone
    // after this statement, while the suspended coroutine goes on and would read captures from a
    // dead object; the reference parameter refers to ended, which lives on.
    runner->startTask([](bool& end) -> engine::Task {
        co_await RiZoda1_FishResManager::sharedInst()->StartInit();
        end = true;
    }(ended));
    // The task runs at once up to its first wait, so a model has been requested before a frame is
    // stepped. A single entry shows that the loads are not started together.
    ASSERT_EQ(pending.size(), 1u);
    host.stepFrames(2, 0.05);
    EXPECT_FALSE(ended);
    // Each completion asks for the next model, so it is moved out before it runs.
    auto first = std::move(pending[0]);
    // Completing type 1 makes the manager ask for the next model inside this call, which appends
    // to pending.
    first(models.at(asked[0]));
    ASSERT_EQ(pending.size(), 2u) << "1000 is passed over";
    auto second = std::move(pending[1]);
    second(models.at(asked[1]));
    // The last completion alone does not resume the waiting task; it takes a frame for it to see
    // the result and finish.
    host.stepFrames(1, 0.05);
    EXPECT_TRUE(ended);
    // The total counts the passed-over type 1000 as well: 1, 1000 and 5 make 3.
    EXPECT_EQ(log.count("Init ok index[3] Total[3]"), 1);
    EXPECT_TRUE(RiZoda1_FishResManager::sharedInst()->_listLoadRes.empty());
    expectTypeOnePrepared();
}

TEST_F(RiZoda1FishResManager, ATypeWithoutBakedDataIsReportedAndSkipped) {
    // The model stays valid and only the data goes, so the refusal below can come only from the
    // data lookup.
    RiZoda1_FishAnimManage::m_dicFishAnimData.clear();
    auto* model1 = engine::instantiateTemplate(*std::dynamic_pointer_cast<engine::Template>(models.begin()->second));
    EXPECT_FALSE(RiZoda1_FishResManager::sharedInst()->BindMesh("p", model1, 1));
    EXPECT_EQ(log.count("fish 1 has no mesh animation data"), 1);
    // The skin test goes by the type number alone: the data map is empty here, and 1001 has no
    // profile either.
    EXPECT_TRUE(RiZoda1_FishResManager::sharedInst()->IsSkinFishType(1001));
    EXPECT_FALSE(RiZoda1_FishResManager::sharedInst()->IsSkinFishType(5));
}

}  // namespace
