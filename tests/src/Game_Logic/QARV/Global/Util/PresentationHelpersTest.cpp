#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/ImageExtensions.h"
#include "Game_Logic/QARV/Global/Util/QARV_AnimatorUtil.h"
#include "Game_Logic/QARV/Global/Util/QARV_Helper.h"
#include "Game_Logic/QARV/Global/Util/QARV_LbPanelRenderQueue.h"
#include "Game_Logic/QARV/Global/Util/QARV_LightRotateConfig.h"
#include "Game_Logic/QARV/Global/Util/QARV_TransforUtil.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/Global/Util/TaskManager.h"
#include "Game_Logic/QARV/Global/Util/TimeLineUtil.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "engine/anim/AnimAssets.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::Vector3;

class PresentationHelpersTest : public ::testing::Test {
protected:
    PresentationHelpersTest() {
        registerQARVBindings();
        QARV_GlobalData::iFishGameState = 1;
        QARV_TransforUtil::ClearMap();
    }
    ~PresentationHelpersTest() override {
        QARV_GlobalData::iFishGameState = 0;
        QARV_TransforUtil::ClearMap();
        TaskManager::ReleaseInstance();
    }
    ShakeTransform* shaker(Vector3 at) {
        auto* o = engine::SceneObject::create("shaken");
        o->transform()->setPosition(at);
        auto* s = o->add<ShakeTransform>();
        s->_time = 0.5f;
        return s;
    }

    engine::EngineHost host;
    testsupport::LogCapture log;
};

// ---- shake ----

TEST_F(PresentationHelpersTest, ShakeStaysNearItsStartAndReturnsThere) {
    const Vector3 start{1, 2, 3};
    ShakeTransform* s = shaker(start);
    s->transform()->setLocalScale({2, 2, 2});
    s->Begin();
    bool moved = false;
    for (int i = 0; i < 4; ++i) {
        host.step(0.1);
        const Vector3 p = s->transform()->position();
        EXPECT_LE(Vector3::distance(p, start), 0.3f + 1e-5f);
        moved = moved || Vector3::distance(p, start) > 0;
    }
    EXPECT_TRUE(moved);
    host.stepFrames(4, 0.1);  // past _time
    EXPECT_EQ(s->transform()->position(), start);
    EXPECT_EQ(s->transform()->localScale(), (Vector3{2, 2, 2}));  // no action: the scale is left alone
}

TEST_F(PresentationHelpersTest, ShakeWithActionRestoresTheScaleAndRunsItOnce) {
    ShakeTransform* s = shaker({0, 0, 0});
    s->transform()->setLocalScale({3, 3, 3});
    int done = 0;
    s->Begin([&] { ++done; });
    host.stepFrames(10, 0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s->transform()->localScale(), (Vector3{1, 1, 1}));  // the scale at creation
    EXPECT_FALSE(static_cast<bool>(s->mOnShakeComplete));
}

TEST_F(PresentationHelpersTest, AnInactiveObjectWakesOnTheFirstJump) {
    ShakeTransform* s = shaker({0, 0, 0});
    s->sceneObject()->setActive(false);
    s->Begin();
    host.step(0.1);
    EXPECT_TRUE(s->sceneObject()->activeSelf());
    s->m_bSetActiveOnShake = false;
    s->sceneObject()->setActive(false);
    s->Begin();
    host.step(0.1);
    EXPECT_FALSE(s->sceneObject()->activeSelf());
}

TEST_F(PresentationHelpersTest, ShakeEndsWithItsDestroyedCallerAndNotWhileStopped) {
    ShakeTransform* s = shaker({0, 0, 0});
    int done = 0;
    s->Begin([&] { ++done; });
    host.step(0.1);
    engine::destroyNow(s->sceneObject());
    host.stepFrames(10, 0.1);
    EXPECT_EQ(done, 0);

    QARV_GlobalData::iFishGameState = 0;
    ShakeTransform* t = shaker({5, 0, 0});
    t->Begin([&] { ++done; });
    host.stepFrames(10, 0.1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(t->transform()->position(), (Vector3{5, 0, 0}));
}

TEST_F(PresentationHelpersTest, DelayBetweenShakesIsKeptWithinTheTime) {
    ShakeTransform* s = shaker({0, 0, 0});
    s->_delayBetweenShakes = 2;
    s->OnValidate();
    EXPECT_FLOAT_EQ(s->_delayBetweenShakes, 0.5f);
}

// ---- layers, bones, tracks, animators ----

TEST_F(PresentationHelpersTest, FishLayersByTheGamesMapping) {
    const std::vector<std::pair<int, std::string>> named{
        {20, "GameExtra"}, {21, "TopFish"}, {22, "lockbar_Fish2"}, {23, "GaintFish"}, {24, "BottomFish"}};
    for (const auto& [layer, name] : named) engine::Layers::setName(layer, name);
    const std::vector<std::pair<std::string, int>> cases{
        {"BottomFish", 20}, {"GameExtra", 20}, {"TopFish", 21}, {"GameScene", 22}, {"TransparentFX", 23}, {"NoSuchLayer", -1}};
    for (const auto& [name, expected] : cases) EXPECT_EQ(QARV_Helper::GetFishLayer(name), expected) << name;
    for (const auto& [layer, name] : named) engine::Layers::setName(layer, "");
}

TEST_F(PresentationHelpersTest, BonesAreFoundDepthFirstAndCached) {
    auto* root = engine::SceneObject::create("bone");  // the root itself is not compared
    auto* a = engine::SceneObject::create("a", root->transform());
    auto* first = engine::SceneObject::create("bone", a->transform());
    engine::SceneObject::create("bone", root->transform());
    EXPECT_EQ(QARV_TransforUtil::GetBone("bone", root->transform(), true), first->transform());
    first->setName("renamed");
    EXPECT_EQ(QARV_TransforUtil::GetBone("bone", root->transform(), true), first->transform());  // from the cache
    EXPECT_NE(QARV_TransforUtil::GetBone("bone", root->transform(), false), first->transform());
    EXPECT_EQ(QARV_TransforUtil::GetBone("missing", root->transform(), true), nullptr);
    EXPECT_EQ(QARV_TransforUtil::maps.size(), 1u);  // a miss stores nothing
    EXPECT_EQ(QARV_TransforUtil::maps.begin()->first, std::to_string(root->transform()->instanceId()) + "_bone");
    EXPECT_EQ(QARV_TransforUtil::GetBone("bone", nullptr, true), nullptr);
    QARV_TransforUtil::AddMap("x", root->transform(), a->transform());
    EXPECT_EQ(QARV_TransforUtil::GetBone("x", root->transform(), true), a->transform());
    QARV_TransforUtil::ClearMap();
    EXPECT_TRUE(QARV_TransforUtil::maps.empty());
}

TEST_F(PresentationHelpersTest, TracksAreMutedByNameOnlyOnTimelines) {
    auto* player = engine::SceneObject::create("director")->add<engine::TimelinePlayer>();
    TimeLineUtil::SetTrackState(player, true, {"a"});  // no timeline: nothing
    TimeLineUtil::UnmuteAllTrack(player);
    TimeLineUtil::SetTrackState(nullptr, true, {"a"});
    auto data = std::make_shared<engine::TimelineData>();
    for (const char* n : {"a", "b", "c"}) data->tracks.push_back(engine::TrackDesc{n, "Activation", false, {}, {}});
    player->setTimeline(data);
    TimeLineUtil::SetTrackState(player, true, {"a", "c", "z"});
    EXPECT_EQ((std::vector<bool>{data->tracks[0].muted, data->tracks[1].muted, data->tracks[2].muted}),
              (std::vector<bool>{true, false, true}));
    TimeLineUtil::UnmuteAllTrack(player);
    for (const auto& t : data->tracks) EXPECT_FALSE(t.muted);
}

TEST_F(PresentationHelpersTest, AnimatorQuestionsWithAndWithoutController) {
    auto* ani = engine::SceneObject::create("fish")->add<engine::StateAnimator>();
    EXPECT_EQ(QARV_AnimatorUtil::GetClipCount(nullptr), 0);
    EXPECT_EQ(QARV_AnimatorUtil::GetClipCount(ani), 0);
    EXPECT_FALSE(QARV_AnimatorUtil::IsContainClip(ani, "swim"));
    auto controller = std::make_shared<engine::ControllerData>();
    for (auto [name, length] : std::vector<std::pair<std::string, float>>{{"swim", 2.5f}, {"die", 1}, {"swim", 9}}) {
        auto clip = std::make_shared<engine::ClipData>();
        clip->name = name;
        clip->length = length;
        controller->clips.push_back(clip);
    }
    ani->setController(controller);
    EXPECT_EQ(QARV_AnimatorUtil::GetClipCount(ani), 3);
    EXPECT_FLOAT_EQ(QARV_AnimatorUtil::GetClipLength(ani, "swim"), 2.5f);  // the first of that name
    EXPECT_FLOAT_EQ(QARV_AnimatorUtil::GetClipLength(ani, "run"), 0);
    EXPECT_TRUE(QARV_AnimatorUtil::IsContainClip(ani, "die"));
    EXPECT_FALSE(QARV_AnimatorUtil::IsContainClip(ani, ""));
    EXPECT_FALSE(QARV_AnimatorUtil::ClipIsPlaying(ani, "swim"));  // no states
}

// ---- render queue, light, sprites ----

class RenderQueueTest : public PresentationHelpersTest {
protected:
    QARV_LbPanelRenderQueue* panel(bool once) {
        auto* o = engine::SceneObject::create("panel");
        o->setActive(false);
        o->add<engine::MeshRenderer>()->setSharedMaterial(material);
        auto* q = o->add<QARV_LbPanelRenderQueue>();
        q->renderQueue = 3100;
        q->runOnlyOnce = once;
        o->setActive(true);
        return q;
    }
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Unlit");
};

TEST_F(RenderQueueTest, OnceBeforeTheFirstFrameThenDisabled) {
    QARV_LbPanelRenderQueue* q = panel(true);
    host.step(0.02);
    EXPECT_EQ(material->renderQueue, 3100);
    EXPECT_FALSE(q->enabled());
    material->renderQueue = 3000;
    host.stepFrames(3, 0.02);
    EXPECT_EQ(material->renderQueue, 3000);
}

TEST_F(RenderQueueTest, LateWhileTheGameIsStopped) {
    QARV_GlobalData::iFishGameState = 0;
    QARV_LbPanelRenderQueue* q = panel(true);
    host.stepFrames(3, 0.02);
    EXPECT_EQ(material->renderQueue, 3000);
    EXPECT_TRUE(q->enabled());
    QARV_GlobalData::iFishGameState = 1;
    host.step(0.02);
    EXPECT_EQ(material->renderQueue, 3100);
    EXPECT_FALSE(q->enabled());
}

TEST_F(RenderQueueTest, EveryFrameWithoutOnce) {
    QARV_LbPanelRenderQueue* q = panel(false);
    host.step(0.02);
    material->renderQueue = 3000;
    host.step(0.02);
    EXPECT_EQ(material->renderQueue, 3100);
    EXPECT_TRUE(q->enabled());
}

TEST_F(PresentationHelpersTest, LightAngleWhenEnabledWhileRunning) {
    auto* o = engine::SceneObject::create("light");
    o->add<QARV_LightRotateConfig>();
    EXPECT_NEAR(o->transform()->localEulerAngles().x, 50, 1e-3);
    QARV_GlobalData::iFishGameState = 0;
    auto* p = engine::SceneObject::create("light2");
    p->add<QARV_LightRotateConfig>();
    EXPECT_NEAR(p->transform()->localEulerAngles().x, 0, 1e-3);
}

TEST_F(PresentationHelpersTest, MissingSpritesLeaveTheImageAlone) {
    testsupport::TempDir sdcard{"qarv_sprites"};
    auto* side = engine::Platform::reset().scripted();
    side->defineClass("com.plovik.base.AndroidApi");
    side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sdcard.str());
    AssetCache::Instance();
    AssetCache::setUseAssetBundle(false);
    auto* image = engine::SceneObject::create("img")->add<engine::Image>();
    auto sprite = std::make_shared<engine::Sprite>("old", nullptr, engine::AssetRect{0, 0, 1, 1});
    image->setSprite(sprite);
    ImageExtensions::SetSpriteAsync(image, "no/such/sprite");
    ImageExtensions::SetSpriteAsync(image, "");
    ImageExtensions::SetSpriteAsync(nullptr, "x");
    EXPECT_EQ(image->sprite(), sprite);
}

TEST_F(PresentationHelpersTest, GenObjectCopiesUnderTheParentWithAZeroPlacement) {
    testsupport::TempDir root{"qarv_assets"};
    testsupport::TempDir sdcard{"qarv_assets_sd"};
    auto* side = engine::Platform::reset().scripted();
    side->defineClass("com.plovik.base.AndroidApi");
    side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sdcard.str());
    struct RootBack {
        std::string old = engine::BuiltinResources::main().root();
        ~RootBack() { engine::BuiltinResources::main().setRoot(old); }
    } back;
    engine::BuiltinResources::main().setRoot(root.str());
    std::filesystem::create_directories(root / "fx");
    std::ofstream(root / "fx" / "burst.tpl.json")
        << R"({ "format": "template/1", "root": { "name": "burst", "transform": { "pos": [5, 6, 7], "scale": [2, 2, 2] } } })";
    AssetCache::Instance();
    AssetCache::setUseAssetBundle(false);
    auto* parent = engine::SceneObject::create("parent");
    parent->transform()->setPosition({100, 0, 0});
    engine::SceneObject* copy = QARV_Helper::GenObject("fx/burst", parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(copy->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(copy->transform()->position(), (Vector3{100, 0, 0}));
    EXPECT_EQ(QARV_Helper::GenObject("fx/none", parent->transform()), nullptr);
}

}  // namespace
