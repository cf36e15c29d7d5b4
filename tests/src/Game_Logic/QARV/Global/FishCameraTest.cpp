/*
 * Exercises the fish camera code on a live engine host: camera depths and ordering, templates that
 * fill camera stacks, relayering, panel sorting, a timed animator event and the shake sync.
 * Objects are built in code or from a JSON template, then driven by direct calls, dispatched
 * events or host steps. The global game state, layer names and service locator are shared by the
 * whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraController.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraLayerManager.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishRenderLayers.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "Game_Logic/QARV/Global/Util/ToolBindings.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/CustomFishRenderer.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/GamePanelBindings.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/render/Bindings.h"
#include "engine/render/Particles.h"
#include "Game_Logic/QARV/NewAdd/Bindings.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocator.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "engine/anim/StateAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace {

// Runs each test with a fresh host and a game marked as running.
class FishCameraTest : public ::testing::Test {
protected:
    // The shake sync ignores its events while this state is 0, so it has to be set before anything
    // is dispatched.
    void SetUp() override { QARV_GlobalData::iFishGameState = 1; }
    // The lock panel config and the global data outlive the fixture, so entries such as those for
    // fish 1590 would otherwise reach later tests.
    void TearDown() override {
        FishLockPanelConfig::GetInst()->clear();
        QARV_GlobalData::Reset();
    }
    // Makes a controller on an object of its own. The time set here is what the layer manager
    // sorts by.
    FishCameraController* controller(float time) {
        auto* c = engine::SceneObject::create("c")->add<FishCameraController>();
        c->_cameraControllerGenerateTime = time;
        return c;
    }
    engine::EngineHost host;
};

TEST_F(FishCameraTest, CameraDepthsOfTheRegistry) {
    using E = EPerformType;
    // Each row gives the type, the index, the UI flag and the expected depth. For the same type
    // and index, the UI flag lowers the depth by 25: -9830 becomes -9855.
    const std::vector<std::tuple<E, int32_t, bool, int32_t>> cases = {
        {E::FullScreen, 2, false, -9830},   {E::FullScreen, 2, true, -9855},     {E::None, 0, false, -14950},
        {E::ChangeLayer, 0, false, -19950}, {E::HalfFullScreen, 1, true, -4905}, {E::Interactive, 0, false, -14930},
    };
    for (auto [type, index, ui, depth] : cases)
        EXPECT_EQ(FishCameraLayerManager::GetPerformCameraDepth(type, index, ui), depth) << int(type) << index << ui;
    EXPECT_EQ(FishCameraLayerManager::GetAppearCameraDepth(0, true), -4975);
}

TEST_F(FishCameraTest, ListsFollowTheSortingTimesAndUnknownTypesRecordNothing) {
    FishCameraLayerManager m;
    FishCameraController* late = controller(5);
    FishCameraController* early = controller(1);
    m.AddPerformFishCameraController(late, EPerformType::FullScreen, false);
    m.AddPerformFishCameraController(early, EPerformType::FullScreen, false);
    // The list is ordered by time and not by insertion: the controller with time 1 comes before
    // the one with 5, which was added first.
    EXPECT_EQ(m._fullScreenPerformList, (std::vector<FishCameraController*>{early, late}));
    // Changing the time alone is not relied on to move the entry. The controller is added again,
    // and 0.5 now sorts before 1.
    late->SetChangeFullScreenTime(0.5f);
    m.AddPerformFishCameraController(late, EPerformType::FullScreen, false);
    EXPECT_EQ(m._fullScreenPerformList.front(), late);

    // The values 0 and 6 belong to no performance list. Adding under them still takes the
    // controller out of its earlier list, and a later removal finds nothing and returns false.
    for (int t : {0, 6}) {
        m.AddPerformFishCameraController(early, EPerformType(t), false);
        EXPECT_EQ(m.GetPerformType(early), EPerformType::Normal) << t;
        EXPECT_FALSE(m.RemovePerformFishCameraController(early, false)) << t;
    }
    // The early controller is gone, and the late one stands here once although it was added twice.
    EXPECT_EQ(m._fullScreenPerformList, (std::vector<FishCameraController*>{late}));
    m.AddAppearFishCameraController(early, false);
    EXPECT_TRUE(m.RemoveAppearFishCameraController(early, false));
    // The first removal took the entry, so a second one reports false.
    EXPECT_FALSE(m.RemoveAppearFishCameraController(early, false));
}

TEST_F(FishCameraTest, FullScreenMakesTheNonUICamerasBaseCameras) {
    FishCameraController* c = controller(0);
    auto* world = engine::SceneObject::create("w")->add<engine::Camera>();
    auto* ui = engine::SceneObject::create("u")->add<engine::Camera>();
    c->cameraStack = {CameraInfo{world}, CameraInfo{ui}};
    // This flag alone marks the second camera as a UI camera; both entries hold the same kind of
    // component.
    c->cameraStack[1].IsUICamera = true;
    c->SetPerformCameraDepth(true);
    EXPECT_EQ(world->renderType, engine::CameraRenderType::Base);
    EXPECT_EQ(ui->renderType, engine::CameraRenderType::Overlay);
    // Leaving full screen turns the world camera back into an overlay.
    c->SetPerformCameraDepth(false);
    EXPECT_EQ(world->renderType, engine::CameraRenderType::Overlay);
}

// A performance template gives its camera controller the stack (each entry
// its camera, then the record's flags in their order) and its custom fish
// renderer the cameras and particle renderers; an entry that is not a list
// fails the template naming the field.
TEST_F(FishCameraTest, PerformanceTemplatesGiveTheirCamerasStackAndParticles) {
    // The template names its components by type string, so the bindings must be registered before
    // one is built.
    engine::registerRenderBindings();
    registerQARVToolBindings();
    registerFishRenderingBindings();
    // Builds the show with the given JSON as its camera stack. It returns the first root, or null
    // with the reason in error when parsing or instantiation fails.
    const auto build = [](const std::string& stack, std::string& error) -> engine::SceneObject* {
        const std::string json = R"({"format": "template/1", "root": {"name": "show", "components": [
            {"type": "FishCameraController", "fields": {"fishId": 161, "cameraStack": )" + stack + R"(}}],
          "children": [
            {"name": "Camera1", "components": [{"type": "Camera"}]},
            {"name": "Camera2", "components": [{"type": "Camera"}]},
            {"name": "Sparks", "components": [{"type": "ParticleEmitter", "playOnAwake": false}]},
            {"name": "Fx", "components": [{"type": "CustomFishRenderer", "fields": {
              "_renderCameraList": [{"ref": "Camera2", "component": "Camera"}],
              "_particleSystemRenderers": [{"ref": "Sparks", "component": "ParticleEmitter"}]}}]}]}})";
        // The span only borrows the bytes of json, which lives until the lambda returns.
        auto t = engine::Template::parse("show", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()),
                                         error);
        if (!t) return nullptr;
        auto roots = engine::instantiateRoots(*t, nullptr, error, {});
        return roots.empty() ? nullptr : roots[0];
    };
    std::string error;
    // The first entry gives two flags and the second gives one, which covers records whose
    // trailing flags are left out.
    engine::SceneObject* show = build(R"([[{"ref": "Camera1", "component": "Camera"}, false, true],
                                          [{"ref": "Camera2", "component": "Camera"}, true]])",
                                      error);
    ASSERT_NE(show, nullptr) << error;
    auto* c = show->get<FishCameraController>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->fishId, 161);
    ASSERT_EQ(c->cameraStack.size(), 2u);
    engine::Camera* one = show->transform()->find("Camera1")->sceneObject()->get<engine::Camera>();
    engine::Camera* two = show->transform()->find("Camera2")->sceneObject()->get<engine::Camera>();
    EXPECT_EQ(c->cameraStack[0].Camera.get(), one);
    // The flags follow the camera in the order UI, shake, post. "false, true" sets the first two,
    // and the missing third stays false.
    EXPECT_EQ(std::tuple(c->cameraStack[0].IsUICamera, c->cameraStack[0].NeedShake, c->cameraStack[0].NeedPost),
              std::tuple(false, true, false));
    EXPECT_EQ(c->cameraStack[1].Camera.get(), two);
    EXPECT_TRUE(c->cameraStack[1].IsUICamera);
    c->SetPerformCameraDepth(false);
    // Only the first camera is a non-UI one, but outside full screen both end up as overlays.
    EXPECT_EQ(one->renderType, engine::CameraRenderType::Overlay);
    EXPECT_EQ(two->renderType, engine::CameraRenderType::Overlay);

    auto* r = show->transform()->find("Fx")->sceneObject()->get<CustomFishRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->_renderCameraList.size(), 1u);
    EXPECT_EQ(r->_renderCameraList[0].RenderCamera.get(), two);
    // A single camera reference in the template fills both the camera and its data field.
    EXPECT_EQ(r->_renderCameraList[0].RenderCameraData.get(), two);
    ASSERT_EQ(r->_particleSystemRenderers.size(), 1u);
    EXPECT_EQ(r->_particleSystemRenderers[0].get(),
              show->transform()->find("Sparks")->sceneObject()->get<engine::ParticleEmitter>());

    // Clearing the text first makes sure the name found below comes from this failing build.
    error.clear();
    // The entry is a bare reference object and not a list, so no object is returned.
    EXPECT_EQ(build(R"([{"ref": "Camera1", "component": "Camera"}])", error), nullptr);
    EXPECT_NE(error.find("cameraStack"), std::string::npos) << error;
}

TEST_F(FishCameraTest, AutoLayerRelayersRenderersAndCamerasAndDropsTheDestroyed) {
    // Layer names are global to the engine. The old ones are kept here and written back at the end
    // of the test.
    const std::string was23 = engine::Layers::layerToName(23), was24 = engine::Layers::layerToName(24);
    engine::Layers::setName(23, "tbj");
    engine::Layers::setName(24, "FishBoss");
    auto* root = engine::SceneObject::create("perform");
    auto* mesh = engine::SceneObject::create("mesh", root->transform());
    mesh->add<engine::MeshRenderer>();
    auto* gone = engine::SceneObject::create("gone", root->transform());
    gone->add<engine::MeshRenderer>();
    auto* cam = engine::SceneObject::create("cam", root->transform())->add<engine::Camera>();
    auto* layer = root->add<FishRendererAutoLayer>();
    layer->FindComponent();
    // Two objects carry a mesh renderer. The root and the camera object are not counted.
    ASSERT_EQ(layer->_rendererGoList.size(), 2u);
    // The list still holds this object when it is destroyed, so the reset has to cope with the
    // dead entry and drop it.
    engine::destroyNow(gone);
    layer->ResetLayer();
    EXPECT_EQ(layer->_rendererGoList.size(), 1u);
    EXPECT_EQ(mesh->layer(), 23);
    EXPECT_EQ(root->layer(), 23);
    // The camera's mask is replaced by the single bit of the new layer, so it draws that layer and
    // no other.
    EXPECT_EQ(cam->cullingMask, 1u << 23);
    // The layer is looked up by name according to this type: the default led to "tbj" on 23, and
    // the swim camera leads to "FishBoss" on 24.
    layer->FishCameraType = FishRendererAutoLayer::CameraType::SwimCamera;
    root->setActive(false);
    root->setActive(true);  // enabling relayers
    EXPECT_EQ(mesh->layer(), 24);
    engine::Layers::setName(23, was23);
    engine::Layers::setName(24, was24);
}

TEST_F(FishCameraTest, PerformPanelsOfValuableFishSortAbove) {
    // The game id has to agree with the "value57" key and the 57 passed to the parser below.
    QARV_GlobalData::GAME_ID = 57;
    FishLockPanelConfig::GetInst()->InitFIshLockPanel();
    FishLockPanelConfig::GetInst()->ParseFromConfig(
        R"({"by_lock_config":{"value57":[{"fishId":1590,"fishType":1590,"fishMutiple":"800"}]}})", 57);
    auto* top = engine::SceneObject::create("perform");
    top->add<FishCameraController>()->fishId = 1590;
    auto* panel = engine::SceneObject::create("panel", top->transform());
    auto* canvas = panel->add<engine::Canvas>();
    auto* sorting = panel->add<FishPerformUISorting>();
    // The second value is the canvas's own order within the panel, which the final sorting order
    // builds on.
    sorting->components.push_back({canvas, 3});
    sorting->onCreate();
    sorting->ChangeSortingLayer("FishPerformUI");
    // The id was not set on the sorting itself; it comes from the camera controller on the parent
    // object.
    EXPECT_EQ(sorting->fishId, 1590);
    // 803 is the panel's own 3 plus 800, the same number as the configured fishMutiple.
    EXPECT_EQ(canvas->sortingOrder(), 803);
    EXPECT_EQ(canvas->sortingLayerName(), "FishPerformUI");
}

TEST_F(FishCameraTest, TrackPauseFiresOncePerVisitOrOncePerLoop) {
    engine::StateAnimator* animator = engine::SceneObject::create("a")->add<engine::StateAnimator>();
    engine::AnimatorStateInfo info;
    // The trigger time is in seconds while the state reports a fraction of its length. With a
    // length of 2, 0.1 is 0.2 s, before the trigger at 0.5 s, and 0.3 is 0.6 s, after it.
    info.length = 2;
    for (bool loopTrigger : {false, true}) {
        SetFishTrackUpdaterPauseEvent e;
        e.TriggerTime = 0.5f;
        e.LoopTrigger = loopTrigger;
        info.normalizedTime = 0.1f;
        e.OnStateUpdate(*animator, info, 0, 0);
        EXPECT_FALSE(e._isTriggered);
        info.normalizedTime = 0.3f;
        e.OnStateUpdate(*animator, info, 0, 0);
        EXPECT_TRUE(e._isTriggered);
        e.OnStateRepeat(*animator, info, 0, 1);
        // A new loop rearms the event only when LoopTrigger is set. Otherwise it stays triggered
        // until the state is left.
        EXPECT_EQ(e._isTriggered, !loopTrigger) << loopTrigger;
        e.OnStateExit(*animator, info, 0);
        // Leaving the state rearms the event in both modes.
        EXPECT_FALSE(e._isTriggered);
    }
}

// Counts what the sync asks of the shake service.
class CountingShake : public engine::Component, public Games_Logic::Service::ICameraShakeService {
public:
    static constexpr std::string_view SimpleName = "CountingShake";
    // The service is registered by type, so the test holds no pointer to the instance and counts
    // through statics. They keep their values between tests and must be set to 0 before use.
    static inline int enabled = 0, disabled = 0;
    void OnRegister() override {}
    void OnUnregister() override {}
    void DoShake() override {}
    void DoShake(std::shared_ptr<Games_Logic::Service::CameraShakeData>) override {}
    void AddCamera(engine::Camera*) override {}
    void RemoveCamera(engine::Camera*) override {}
    void DoCancelShake() override {}
    void DoCancelShake(const std::shared_ptr<Games_Logic::Service::CameraShakeData>&) override {}
    void EnableCameraShake() override { ++enabled; }
    void DisableCameraShake() override { ++disabled; }
};

// Walks the sync through a full cycle: follow an object, start the return, interrupt it, return to
// the end, then ignore events when the game is stopped or the sync destroyed.
TEST_F(FishCameraTest, ShakeSyncFollowsThenReturnsHome) {
    using Framework::Service::ServiceLocator;
    using Vellu_Qorb::Events::EventUtils;
    using Sync = Vellu_Qorb::Events::EventTypes::TimeLineFishCameraShakeSynEvent;
    registerFishCoreBindings();
    // The return home is a tween, which the host steps below move forward.
    engine::Tweens::attachToHost();
    // Current is used on the next line, so the locator has to be initialised first.
    ServiceLocator::Initialize();
    ServiceLocator::Current->Register<Games_Logic::Service::ICameraShakeService>().With<CountingShake>();
    CountingShake::enabled = CountingShake::disabled = 0;
    auto* camObj = engine::SceneObject::create("fishCam");
    // This start position is the home the sync must record and come back to.
    camObj->transform()->setPosition({0, 0, -10});
    camObj->add<engine::Camera>();
    auto* sync = camObj->add<CameraTimeLineShakeSyn>();
    auto* followed = engine::SceneObject::create("boss");
    followed->transform()->setPosition({1, 1, 1});
    host.step(0.02);  // start: listens

    // Dispatches through the global event system and not to the sync itself, so the test also
    // shows whether the sync is listening. A true flag starts following and a false one starts the
    // return.
    auto send = [&](bool flag) {
        Sync e;
        e.go = followed;
        e.flag = flag;
        EventUtils::Dispatch(e);
    };
    const engine::Vector3 home{0, 0, -10};
    send(true);
    // Other camera shakes are switched off while following, since both would move the same camera.
    EXPECT_EQ(CountingShake::disabled, 1);
    EXPECT_EQ(sync->selfpos, home);
    host.step(0.02);  // the first frame only records
    EXPECT_EQ(camObj->transform()->position(), home);
    // The camera takes over the object's movement, not its position. From (1, 1, 1) to (1.5, 2, 1)
    // the object moves by (0.5, 1, 0), and home plus that is (0.5, 1, -10).
    followed->transform()->setPosition({1.5f, 1, 1});
    host.step(0.02);
    followed->transform()->setPosition({1.5f, 2, 1});
    host.step(0.02);
    EXPECT_EQ(camObj->transform()->position(), (engine::Vector3{0.5f, 1, -10}));

    send(false);
    // Two short steps leave the return unfinished, so the camera must lie strictly between the
    // followed offset and home.
    host.step(0.05);
    host.step(0.05);
    const engine::Vector3 between = camObj->transform()->position();
    EXPECT_LT(between.x, 0.5f);  // on its way back
    EXPECT_GT(between.x, 0.0f);
    // Shakes stay disabled until the return has ended.
    EXPECT_EQ(CountingShake::enabled, 0);
    // Following again ends the return at once: home, shakes allowed, then disabled again.
    send(true);
    // The interrupted return jumps to its end before following starts again. Otherwise the new
    // home would be recorded from a point halfway.
    EXPECT_EQ(camObj->transform()->position(), home);
    EXPECT_EQ(CountingShake::enabled, 1);
    EXPECT_EQ(CountingShake::disabled, 2);
    // The tween handle is dropped when the return is cut short.
    EXPECT_FALSE(sync->endTweenr);

    send(false);
    ASSERT_TRUE(sync->endTweenr);
    // Ten steps of 0.05 s are enough for the return to finish by itself.
    host.stepFrames(10, 0.05);
    // After a natural end the handle is still held, so the tween can be asked whether it
    // completed.
    EXPECT_FALSE(sync->endTweenr->isActive());
    EXPECT_TRUE(sync->endTweenr->isComplete());
    EXPECT_EQ(camObj->transform()->position(), home);
    // One enable came from the interrupted return and one from this finished one.
    EXPECT_EQ(CountingShake::enabled, 2);
    EXPECT_FALSE(sync->synShock);

    // A stopped game ignores the event; a destroyed sync no longer listens.
    QARV_GlobalData::iFishGameState = 0;
    send(true);
    EXPECT_FALSE(sync->synShock);
    QARV_GlobalData::iFishGameState = 1;
    // The game state is running again, so only the destruction can keep the next event from having
    // an effect.
    engine::destroyNow(camObj);
    send(true);
    // Still 2, so neither the event sent to the stopped game nor the one after the destruction
    // disabled shakes again.
    EXPECT_EQ(CountingShake::disabled, 2);
    // The locator is global, so it is emptied here to keep the counting service out of later
    // tests.
    ServiceLocator::Current.reset();
}

}  // namespace
