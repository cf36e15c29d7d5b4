/*
 * Steps CameraShakeService through frames of fixed length and compares the camera with its rest
 * position of (1, 2, 3). Shakes with a constant offset make the blend and the restored pose
 * predictable. A shake has to be started, and its frames stepped, while the game state is running;
 * other states drop or freeze it. The last two cases cover CameraShakeTrigger, whose shared hooks
 * are replaced by functions that record the order of calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace {

using engine::Camera;
using engine::Vector3;
using Games_Logic::Common::Util::CameraShakeTrigger;
using Games_Logic::Service::Impl::CameraShakeService;
namespace svc = Games_Logic::Service;

struct FixedShake : svc::CameraShakeData {
    Vector3 pos;
    FixedShake(float d, Vector3 p) : CameraShakeData(d), pos(p) { Magnitude = 1; }
    // The elapsed time is ignored, so the expected position is plain arithmetic: the rest pose
    // plus the weighted offset.
    ShakeTransInfo CalculateShakeData(float) override { return {pos, {}, 0}; }
};

class ShakeService : public ::testing::Test {
protected:
    // The seed is fixed before a shake can draw random values, and the state is set to running
    // because a shake started otherwise is dropped.
    ShakeService() {
        engine::Random::initState(3);
        FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
        service = engine::SceneObject::create("svc")->add<CameraShakeService>();
        cam = engine::SceneObject::create("cam")->add<Camera>();
        cam->transform()->setLocalPosition({1, 2, 3});
        service->AddCamera(cam);
        service->cameraShakesCompleted.push_back([this] { ++completed; });
    }
    ~ShakeService() override {
        // The callback captures this fixture, and the hooks may capture locals of a finished test.
        // Both are emptied here, while the service is still alive and before the host member is
        // torn down.
        service->cameraShakesCompleted.clear();
        CameraShakeTrigger::hooks() = {};
    }
    Vector3 pos() const { return cam->transform()->localPosition(); }
    engine::EngineHost host;
    testsupport::LogCapture logs;
    CameraShakeService* service = nullptr;
    Camera* cam = nullptr;
    int completed = 0;
};

TEST_F(ShakeService, StartedWhileStoppedNeverRuns) {
    // A shake asked for while stopped is discarded, not queued: switching to running afterwards
    // does not start it.
    FishBehaviour::SetFishGameState(0);
    service->DoShake(std::make_shared<FixedShake>(5, Vector3(1, 0, 0)));
    FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
    host.stepFrames(3, 0.1);
    EXPECT_EQ(pos().x, 1.0f);
    EXPECT_FALSE(service->m_Shaking);
}

TEST_F(ShakeService, FreezesWhileStopped) {
    service->DoShake();
    host.step(0.1);
    Vector3 shaken = pos();
    float clock = service->m_Time;
    // State 2 is not running either. The camera holds its shaken pose instead of going back, and
    // the clock stands still, so stopped time does not use up the shake.
    FishBehaviour::SetFishGameState(2);
    host.stepFrames(5, 0.1);
    EXPECT_EQ(pos().x, shaken.x);
    EXPECT_EQ(pos().y, shaken.y);
    EXPECT_EQ(service->m_Time, clock);
}

TEST_F(ShakeService, ClockRestartsEveryPeriodAndRestPosesAreFresh) {
    // The clock must count from the start of the shake: 0.25 after one step, not 5.25.
    host.stepFrames(20, 0.25);  // five seconds of game time before the shake
    service->DoShake();
    host.step(0.25);
    EXPECT_FLOAT_EQ(service->m_Time, 0.25f);
    // Six more steps bring the clock to 1.75, inside the two seconds; the next two pass the end,
    // and the clock goes back to 0.
    host.stepFrames(6, 0.25);
    EXPECT_TRUE(service->m_Shaking);  // still inside its two seconds
    host.stepFrames(2, 0.25);
    EXPECT_FALSE(service->m_Shaking);
    EXPECT_EQ(service->m_Time, 0.0f);
    EXPECT_EQ(pos().x, 1.0f);
    EXPECT_EQ(completed, 1);

    // The camera is moved between shakes, so the rest pose has to be taken again at the next
    // start: 7 + 1 gives 8, and the end returns to 7 instead of the old 2.
    cam->transform()->setLocalPosition({7, 7, 7});
    service->DoShake(std::make_shared<FixedShake>(0.3f, Vector3(0, 1, 0)));
    host.step(0.1);
    EXPECT_FLOAT_EQ(pos().y, 8.0f);
    host.stepFrames(3, 0.1);
    EXPECT_EQ(pos().y, 7.0f);
}

TEST_F(ShakeService, BlendCountsEachRunningShakeOnce) {
    service->DoShake(std::make_shared<FixedShake>(5, Vector3(1, 0, 0)));
    service->DoShake(std::make_shared<FixedShake>(0.15f, Vector3(0, 1, 0)));
    service->DoShake(std::make_shared<FixedShake>(5, Vector3(0, 0, 1)));
    host.step(0.1);
    // With three shakes running the first has a tenth of the total weight, so x is 1.1. Weights
    // follow the place among live shakes: once the 0.15 s one is gone, the last moves up to weight
    // 3, giving x 1.25 and z 3.75.
    EXPECT_NEAR(pos().x, 1 + 1.0f / 10, 1e-5f);
    host.step(0.1);  // the middle one runs out: weights 1 and 3 remain
    EXPECT_NEAR(pos().x, 1 + 1.0f / 4, 1e-5f);
    EXPECT_NEAR(pos().y, 2, 1e-5f);
    EXPECT_NEAR(pos().z, 3 + 3.0f / 4, 1e-5f);
}

TEST_F(ShakeService, CancelRows) {
    service->DoCancelShake();
    EXPECT_EQ(completed, 0);  // idle: nothing raised

    auto data = std::make_shared<FixedShake>(5, Vector3(1, 0, 0));
    service->DoShake(data);
    host.step(0.1);
    // Another object that was never started: cancelling it leaves the running shake alone.
    service->DoCancelShake(std::make_shared<FixedShake>(5, Vector3()));
    EXPECT_TRUE(service->m_Shaking);
    EXPECT_EQ(service->m_CameraShakeDataList.size(), 1u);
    // Without an argument the running shake is cancelled, the camera goes back at once and
    // completion is raised a single time; the repeat below finds nothing to end.
    service->DoCancelShake();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pos().x, 1.0f);
    service->DoCancelShake();
    EXPECT_EQ(completed, 1);
}

TEST_F(ShakeService, MagnitudeClampAndCamerasRemovedGoBack) {
    auto data = std::make_shared<FixedShake>(5, Vector3(1, 0, 0));
    data->Magnitude = 7;
    service->DoShake(data);
    // The clamp is written into the caller's own data object.
    EXPECT_EQ(data->Magnitude, 5.0f);
    host.step(0.1);
    // The shake has almost five seconds left, so the rest pose comes back because of the removal,
    // not because the shake ended.
    service->RemoveCamera(cam);
    EXPECT_EQ(pos().x, 1.0f);
    EXPECT_TRUE(service->m_cameras.empty());
}

TEST_F(ShakeService, TriggerReEnableRestartsTheThreeShakes) {
    std::vector<std::string> calls;
    auto& h = CameraShakeTrigger::hooks();
    h.startDefaultShake = [&] { calls.push_back("start"); };
    h.callGameUi = [&](const char* f) { calls.push_back(f); };
    h.doShakeFish = [&] { calls.push_back("fish"); };
    h.cancelShake = [&] { calls.push_back("cancel"); };
    h.cancelShakeFish = [&] { calls.push_back("cancelFish"); };
    // Adding the trigger enables it, which produces the first three calls; disabling adds the two
    // cancels, and enabling again repeats the three.
    auto* trigger = engine::SceneObject::create("trigger")->add<CameraShakeTrigger>();
    trigger->setEnabled(false);
    trigger->setEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "PlayBgShake", "fish", "cancel", "cancelFish", "start",
                                               "PlayBgShake", "fish"}));
    // The exception is caught and logged, and cancelShakeFish is not called after it, so the list
    // stays empty.
    h.cancelShake = [] { throw std::runtime_error("gone"); };
    calls.clear();
    trigger->setEnabled(false);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(logs.count("CameraShakeTrigger:DoCancelShake:gone"), 1);
    // With the game stopped, enabling the trigger calls no hook.
    FishBehaviour::SetFishGameState(0);
    trigger->setEnabled(true);
    EXPECT_TRUE(calls.empty());
}

// An effect template names the trigger: the effect shakes the screen when
// it is shown and stops when it is put away.
TEST_F(ShakeService, EffectTemplateNamesTheTrigger) {
    registerQARVBindings();
    std::vector<std::string> calls;
    auto& h = CameraShakeTrigger::hooks();
    h.startDefaultShake = [&] { calls.push_back("start"); };
    h.cancelShake = [&] { calls.push_back("cancel"); };
    const std::string json = R"({"format": "template/1", "root": {"name": "blast", "active": false,
        "children": [{"name": "shake", "components": [{"type": "CameraShakeTrigger"}]}]}})";
    std::string error;
    auto t = engine::Template::parse("blast", {reinterpret_cast<const uint8_t*>(json.data()), json.size()}, error);
    ASSERT_TRUE(t) << error;
    auto roots = engine::instantiateRoots(*t, nullptr, error, engine::AssetResolver{});
    ASSERT_EQ(roots.size(), 1u) << error;
    // The root is inactive in the template, so building it must not start the shake.
    EXPECT_TRUE(calls.empty());
    roots[0]->setActive(true);
    roots[0]->setActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "cancel"}));
}

}  // namespace
