/*
 * Builds the world a fish test runs in and takes it down again. Much of the game's state is
 * static, so FishTest resets it before building anything and once more afterwards, and it puts
 * back the screen size, layer names and resource root it changed. A derived fixture therefore
 * calls the base SetUp before its own work and the base TearDown after it. Tests then describe a
 * fish with record and either hand it to the container or set it up alone with made.
 */
#pragma once
// A table for fish tests: a game container whose object pool makes bodies
// from content/fixtures/fish, a fish container started on it, a manual
// clock, a UI camera looking down +z at a 1200 x 720 screen, named fish
// layers and a speed record the tests set.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_TransforUtil.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/RenderTexturePool.h"
#include "TableFakes.h"
#include "GameStartUp.h"
#include "engine/anim/Bindings.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/render/Bindings.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSide.h"
#include "engine/render/Camera.h"

namespace fishfixture {

// The hit overlay is showing (rising, holding or pulsing), not fading or off.
inline bool hitOn(FishRenderer* r) {
    // A dynamic_cast of a null pointer gives null, so a missing renderer, another kind of renderer
    // and a different hit behaviour all end in false.
    auto* d = dynamic_cast<DefaultFishRenderer*>(r);
    auto* b = d ? dynamic_cast<OnHitColorChangeBehaviour*>(d->HitBehaviour()) : nullptr;
    if (!b) return false;
    using S = OnHitColorChangeBehaviour::EHitColorState;
    return b->State() == S::FadeIn || b->State() == S::EnterStay || b->State() == S::Stay;
}

// Ignores its arguments, so one speed and one pause flag hold for all fish at once. Removal
// requests are noted by main id in the order they come, for a test to check.
struct FakeSpeedRecord : IQARV_FishSpeedRecord {
    float GetSpeed(int32_t, int32_t) override { return speed; }
    bool GetPause(int32_t, int32_t) override { return paused; }
    void RemoveFishAllSpeStatus(int32_t mainId, int32_t) override { removed.push_back(mainId); }
    float speed = 1;
    bool paused = false;
    std::vector<int32_t> removed;
};

class FishTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerQARVGameContainBindings();
        engine::registerAnimBindings();
        engine::registerRenderBindings();
        QARV_GlobalData::Reset();
        // Has to follow Reset: the container refuses fish while the state is 0.
        QARV_GlobalData::iFishGameState = 1;
        QARV_GlobalData::strGamePath = "g";
        QARV_FishBase::ResetStatics();
        QARV_TransforUtil::ClearMap();
        qarvtest::useGameStartUp();
        // This is a plain pointer to a member of the fixture, so it is good only as long as the
        // test object lives.
        QARV_FishWorld::speedRecord = &speed;
        // The sound player asks the device for its storage root.
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", ::testing::TempDir());
        savedW = engine::Platform::current().screen.width();
        savedH = engine::Platform::current().screen.height();
        engine::Platform::current().screen.setSize(1200, 720);
        // Reads the size set one line earlier; taken sooner, it would keep the size of the
        // previous screen.
        QARV_FishParam::TakeScreenSize();
        for (auto [n, name] : {std::pair{20, "GameFish"}, {21, "BottomFish"}, {22, "TopFish"}}) {
            // The old name is saved before it is overwritten, so TearDown can restore it.
            savedLayers.emplace_back(n, engine::Layers::layerToName(n));
            engine::Layers::setName(n, name);
        }
        savedRoot = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/fixtures/fish");
        // Unloading after the change of root keeps an asset cached under the same name from being
        // served in place of the fixture's own.
        engine::BuiltinResources::main().unloadAll();
        auto& s = QARV_GameContain::s_services;
        s.loadAsset = [this](const std::string& key) -> std::shared_ptr<engine::Asset> {
            // Counts each request under its full key, including those that find nothing.
            ++loads[key];
            // "g/game/fish/prefab/7" becomes "7". For a key without a slash, rfind gives npos,
            // which wraps to 0 when 1 is added, so the whole key is used.
            const std::string name = key.substr(key.rfind('/') + 1);
            return engine::BuiltinResources::main().load<engine::Template>(name);
        };
        game = QARV_GameContain::create(&main, nullptr);
        auto* camObj = engine::SceneObject::create("uiMainCamera");
        camObj->transform()->setPosition({0, 0, -10});
        camera = camObj->add<engine::Camera>();
        camera->orthographic = true;
        // The size is half the height, so 720 pixels span 10 units. World x = 1 therefore lands 72
        // pixels right of the middle, at 672.
        camera->orthographicSize = 5;  // 72 pixels per unit on a 720-pixel screen
        QARV_GlobalData::values.uiMainCamera = camera;
        game->m_fishCamera = camera;
        // Made last, because it is given the game container and starts up on the services and
        // camera set above.
        contain = std::make_unique<QARV_FishContain>(&main, nullptr, game);
        contain->Init();
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
    }
    void TearDown() override {
        // The fish container goes first, while the game container it was given still exists. The
        // texture pool made by its Init is static and has to be removed separately.
        contain.reset();
        RenderTexturePool::Remove();
        QARV_FishContain::m_animManage = nullptr;
        QARV_GameContain::Close();
        // The loader captures this fixture, so it must not stay behind in the static services
        // after the test.
        QARV_GameContain::s_services = {};
        QARV_FishWorld::Reset();
        QARV_FishContainHooks::Reset();
        QARV_FishTrackUtil::m_mapVcBigTrackPoint.clear();
        engine::BuiltinResources::main().setRoot(savedRoot);
        engine::BuiltinResources::main().unloadAll();
        QARV_GlobalData::Reset();
        engine::Platform::current().screen.setSize(savedW, savedH);
        QARV_FishParam::Reset();
        for (auto& [n, name] : savedLayers) engine::Layers::setName(n, name);
    }

    // Point i lies at x = i x 0.01, so point 50 is at 0.5 and a test can tell from x which point a
    // fish has reached. A track already stored under the id is replaced.
    static void putTrack(int32_t id, int points) {
        auto t = std::make_shared<QARV_VectorTrackInfo>(points);
        for (int i = 0; i < points; ++i)
            t->vTrackPoint.push_back(QARV_TrackPointDef{static_cast<float>(i) * 0.01f, -98, 0, 90});
        QARV_FishTrackUtil::m_mapVcBigTrackPoint[id] = t;
    }

    // Fields not named here keep the record's own defaults; a test that needs a later start sets
    // iNowFrameIndex on the result.
    static QARV_FishGeneralInfo record(int32_t type, int32_t mainId = 1, int32_t trackId = 0, int32_t exist = 400) {
        QARV_FishGeneralInfo r;
        r.iFishType = type;
        r.iMainID = mainId;
        r.iTrackID = trackId;
        r.iFreeFishExistFrames = exist;
        return r;
    }

    // A fish of the type set up under the middle layer; asserts it got a body.
    std::shared_ptr<QARV_FishBase> made(QARV_FishGeneralInfo&& r) { return made(r); }
    // SetFishInfo takes a record it may change, which a temporary cannot bind to, hence the
    // overload above; there r has a name and is an lvalue, so the call comes here. The fish is not
    // in the live list, so the container does not update it. A failed set-up is reported, but the
    // fish is still returned.
    std::shared_ptr<QARV_FishBase> made(QARV_FishGeneralInfo& r) {
        auto f = std::make_shared<QARV_FishBase>();
        EXPECT_TRUE(f->SetFishInfo(r, contain->m_lisFishContains[1].get()));
        return f;
    }

    // The screen point of a world point through the UI camera.
    engine::Vector3 screen(engine::Vector3 w) const { return camera->worldToScreenPoint(w); }

    // Members are destroyed in reverse order, so the host, declared first, outlives the others.
    engine::EngineHost host;
    tablefakes::FakeMainLogic main;
    FakeSpeedRecord speed;
    std::map<std::string, int> loads;
    // Not owned here: QARV_GameContain::create makes it and Close ends it, after which the pointer
    // must not be used.
    QARV_GameContain* game = nullptr;
    engine::Camera* camera = nullptr;
    std::unique_ptr<QARV_FishContain> contain;
    std::string savedRoot;
    int savedW = 0, savedH = 0;
    std::vector<std::pair<int, std::string>> savedLayers;
};

}  // namespace fishfixture
