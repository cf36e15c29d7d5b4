// The art kit's object shaker under a stepped clock: its own noise shake in the
// three modes (real-time length, curve fade, rest pose back), the shakes it
// hands to the camera shake system, the stop of another component sharing an
// object, and the fishing cameras it leaves alone.
#include <gtest/gtest.h>

#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeSystem.h"
#include "Game_Logic/Utils/AnimationHookBindings.h"
#include "Game_Logic/Utils/ArtKitCameraShake.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/render/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector3;
using QMXR::Fish::GameSystem::CameraShake::CameraShakeSystem;
using Y8_ArtToolKit::Y8_CameraShakeUIX;

// Fixture for the shaker tests. Objects start at a known pose, so any offset or failed restore
// shows up as a difference from it.
class ArtKitShake : public ::testing::Test {
protected:
    // A fixed seed makes the noise repeatable, so checks that an object has moved do not depend on
    // chance.
    ArtKitShake() { engine::Random::initState(11); }
    ~ArtKitShake() override {
        // The camera hook and the time scale are shared state that outlives a fixture. Resetting
        // them here covers tests that leave early through a failed assertion.
        Y8_CameraShakeUIX::needShakeOf() = nullptr;
        engine::Time::setTimeScale(1);
    }
    engine::Transform* object(const char* name, Vector3 at = {1, 2, 3}) {
        auto* t = engine::SceneObject::create(name)->transform();
        t->setLocalPosition(at);
        // A rest rotation other than identity, so that a shaker resetting the rotation instead of
        // restoring it would be noticed.
        t->setLocalEulerAngles({0, 30, 0});
        return t;
    }
    // A shaker over `targets`, set up while asleep, then woken and enabled.
    Y8_CameraShakeUIX* shaker(std::vector<engine::Transform*> targets, Y8_ShakeMode mode,
                              const std::function<void(Y8_CameraShakeUIX&)>& setup = {}) {
        auto* o = engine::SceneObject::create("fx");
        // Waking and enabling act on the mode and target list at once, so the object stays
        // inactive until both, and any extra setup, are in place.
        o->setActive(false);
        auto* s = o->add<Y8_CameraShakeUIX>();
        s->y8_ShakeMode = mode;
        for (auto* t : targets) s->targetObjList.emplace_back(t);
        if (setup) setup(*s);
        o->setActive(true);
        return s;
    }
    // Exact comparison without tolerance: a restored pose must be the recorded one written back,
    // not a shake that has faded close to it.
    static bool at(const engine::Transform* t, Vector3 p) {
        const Vector3 l = t->localPosition();
        return l.x == p.x && l.y == p.y && l.z == p.z;
    }
    engine::EngineHost host;
    testsupport::LogCapture logs;
};

TEST_F(ArtKitShake, TheNoiseShakeMovesByModeFadesAndEndsAtTheRestPoseAfterItsRealTime) {
    // The two modes differ in depth: the 3D mode must move z, while the UI mode must leave it
    // exactly unchanged.
    struct Row {
        Y8_ShakeMode mode;
        bool movesZ;
    } rows[] = {{Y8_ShakeMode::NoCamera_3D, true}, {Y8_ShakeMode::UI, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.mode));
        auto* t = object("target");
        const engine::Quaternion rest = t->localRotation();
        auto* s = shaker({t}, r.mode, [](Y8_CameraShakeUIX& u) { u.maximumTranslationShake = {2, 2, 2}; });
        // The shake starts during activation, before the first host step.
        EXPECT_TRUE(s->mIsShaking);
        // The game runs at a tenth of its speed: the shake still lasts 2 s of real time.
        engine::Time::setTimeScale(0.1f);
        float early = 0, late = 0, zMax = 0;
        // 60 steps of 1/30 s make up the 2 s of real time, while only 0.2 s of scaled time passes.
        for (int frame = 1; frame <= 60; ++frame) {
            host.step(1.0 / 30);
            const Vector3 off = t->localPosition() - Vector3{1, 2, 3};
            zMax = std::max(zMax, std::fabs(off.z));
            if (frame <= 10) early = std::max(early, std::fabs(off.x) + std::fabs(off.y));
            if (frame >= 50 && frame < 59) late = std::max(late, std::fabs(off.x) + std::fabs(off.y));
            // A maximum of 2 bounds the offset to 1 on either side of the rest position.
            EXPECT_LE(std::fabs(off.x), 1.0f);
            EXPECT_LE(std::fabs(off.y), 1.0f);
        }
        EXPECT_GT(early, 0.0f);
        EXPECT_EQ(zMax > 0, r.movesZ);
        // Elapsed counts scaled time: at a tenth of the speed the curve has hardly faded.
        EXPECT_GT(late, 0.0f);
        // The step after the 60th ends the shake and must write back position and rotation
        // exactly.
        host.step(1.0 / 30);
        EXPECT_TRUE(at(t, {1, 2, 3}));
        EXPECT_EQ(t->localRotation(), rest);
        EXPECT_FALSE(s->mIsShaking);
        engine::Time::setTimeScale(1);
        // The shaker goes before its target, and both go before the next row, which starts again
        // from a fresh object at normal speed.
        engine::destroyNow(s->sceneObject());
        engine::destroyNow(t->sceneObject());
    }
}

// An effect template's rest keeper records its camera's pose when it wakes
// and puts it back when disabled (at zero with ForceZero, not at all without
// forceInit).
TEST_F(ArtKitShake, AnEffectsRestKeeperPutsItsCameraBackWhenDisabled) {
    engine::registerRenderBindings();
    registerAnimationHookBindings();
    // Extra JSON fields and the position expected after disabling. The fields begin with a comma
    // because they are spliced in directly after the camera list.
    struct Row {
        const char* fields;
        Vector3 back;
    } rows[] = {{"", {0, 0, -5}}, {R"(, "ForceZero": true)", {0, 0, 0}}, {R"(, "forceInit": false)", {4, 4, 4}}};
    for (const Row& row : rows) {
        const std::string json = std::string(R"({"format": "template/1", "root": {"name": "fx", "children": [
            {"name": "lens", "transform": {"pos": [0, 0, -5]}, "components": [{"type": "Camera", "enabled": false}]},
            {"name": "keeper", "components": [{"type": "Y8_CameraShake", "fields": {
              "targetCameraList": [{"ref": "lens", "component": "Camera"}])") + row.fields + "}}]}]}}";
        std::string error;
        auto t = engine::Template::parse("fx", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()),
                                         error);
        ASSERT_TRUE(t) << error;
        engine::SceneObject* fx = engine::instantiateTemplate(*t);
        ASSERT_TRUE(fx) << row.fields;
        auto* lens = fx->transform()->find("lens");
        auto* keeper = fx->transform()->find("keeper")->sceneObject()->get<Y8_ArtToolKit::Y8_CameraShake>();
        ASSERT_TRUE(keeper);
        ASSERT_EQ(keeper->targetCameraList.size(), 1u);
        // Moves the lens after the keeper has woken and recorded (0, 0, -5). Disabling must then
        // give that pose back, give zero, or leave (4, 4, 4) as it is, depending on the row.
        lens->setLocalPosition({4, 4, 4});
        keeper->setEnabled(false);
        EXPECT_TRUE(at(lens, row.back)) << row.fields;
    }
}

TEST_F(ArtKitShake, AtFullSpeedTheCurveFadesTheShakeToRest) {
    // Resting at the origin makes the position's magnitude equal to the shake offset.
    auto* t = object("target", {0, 0, 0});
    shaker({t}, Y8_ShakeMode::NoCamera_3D, [](Y8_CameraShakeUIX& u) { u.maximumTranslationShake = {2, 2, 2}; });
    float first = 0, last = 0;
    // Stops at frame 59, just before the 2 s are over, so the last samples come from the faded
    // curve and not from the final reset to rest.
    for (int frame = 1; frame <= 59; ++frame) {
        host.step(1.0 / 30);
        const float m = t->localPosition().magnitude();
        if (frame <= 15) first = std::max(first, m);
        if (frame >= 55) last = std::max(last, m);
    }
    // The peak of the first half second must exceed ten times the peak of frames 55 to 59. In the
    // slowed-down test the same curve is hardly consumed, since it follows scaled time.
    EXPECT_GT(first, 10 * last);
}

TEST_F(ArtKitShake, DisablingPutsTheObjectsBackOrAtZero) {
    struct Row {
        bool forceZero, forceInit;
        // ForceZero wins over the recorded pose when both flags are set. With both off, the object
        // stays wherever it was last put.
        Vector3 after;
    } rows[] = {{false, true, {1, 2, 3}}, {true, true, {0, 0, 0}}, {false, false, {9, 9, 9}}};
    for (const Row& r : rows) {
        auto* t = object("target");
        auto* s = shaker({t}, Y8_ShakeMode::NoCamera_3D, [&](Y8_CameraShakeUIX& u) {
            u.ForceZero = r.forceZero;
            u.forceInit = r.forceInit;
        });
        host.stepFrames(5, 1.0 / 30);
        // A position the shake did not produce, so the result shows whether disabling wrote the
        // pose or left it untouched.
        t->setLocalPosition({9, 9, 9});
        s->setEnabled(false);
        EXPECT_TRUE(at(t, r.after)) << r.forceZero << r.forceInit;
        EXPECT_FALSE(s->mIsShaking);
        host.stepFrames(3, 1.0 / 30);
        EXPECT_TRUE(at(t, r.after));  // no routine left running
    }
}

TEST_F(ArtKitShake, DestroyingTheShakerMidShakePutsTheObjectBack) {
    auto* t = object("target");
    auto* s = shaker({t}, Y8_ShakeMode::UI);
    host.stepFrames(5, 1.0 / 30);
    // Guards the checks below: if the object had not moved, finding it at rest after the
    // destruction would prove nothing.
    ASSERT_FALSE(at(t, {1, 2, 3}));
    engine::destroyNow(s->sceneObject());
    EXPECT_TRUE(at(t, {1, 2, 3}));
    host.stepFrames(3, 1.0 / 30);
    EXPECT_TRUE(at(t, {1, 2, 3}));
}

TEST_F(ArtKitShake, TheDelayWaitsInGameTimeBeforeTheShake) {
    auto* t = object("target");
    auto* s = shaker({t}, Y8_ShakeMode::UI, [](Y8_CameraShakeUIX& u) { u.delayTimes = 0.5f; });
    // 14 frames are about 0.47 s, just short of the 0.5 s delay; three more reach about 0.57 s.
    // The shaking flag stays false while waiting.
    host.stepFrames(14, 1.0 / 30);
    EXPECT_TRUE(at(t, {1, 2, 3}));
    EXPECT_FALSE(s->mIsShaking);
    host.stepFrames(3, 1.0 / 30);
    EXPECT_TRUE(s->mIsShaking);
    EXPECT_FALSE(at(t, {1, 2, 3}));
}

// Order matters when two shakers share an object: if the second recorded before the first let go,
// it would take a shaken position for the rest pose and restore that at its end.
TEST_F(ArtKitShake, EnablingASecondShakerOfASharedObjectStopsTheFirstBeforeRecording) {
    auto* shared = object("shared");
    auto* own = object("own", {5, 5, 5});
    auto* first = shaker({shared, own}, Y8_ShakeMode::NoCamera_3D);
    host.stepFrames(5, 1.0 / 30);
    ASSERT_FALSE(at(shared, {1, 2, 3}));
    // Shortened to 0.5 s so that the 20 frames below, about 0.67 s, run past its end and show
    // which pose it restores.
    auto* second = shaker({shared}, Y8_ShakeMode::NoCamera_3D, [](Y8_CameraShakeUIX& u) { u.Duration = 0.5f; });
    // The first put both its objects back and stopped; the second recorded the true rest pose.
    EXPECT_FALSE(first->mIsShaking);
    EXPECT_TRUE(at(own, {5, 5, 5}));
    ASSERT_EQ(second->targetObjInfo.count(shared->instanceId()), 1u);
    EXPECT_EQ(second->targetObjInfo.at(shared->instanceId()).pos, (Vector3{1, 2, 3}));
    host.stepFrames(20, 1.0 / 30);
    EXPECT_TRUE(at(shared, {1, 2, 3}));
    // The first shaker does not resume once the second has finished.
    EXPECT_TRUE(at(own, {5, 5, 5}));
}

TEST_F(ArtKitShake, AFishingCameraThatShakesItselfIsNeverMoved) {
    auto* cam = object("FishCamera");
    auto* other = object("other", {4, 4, 4});
    // Set before the shaker is created, because the target list is filtered as the component
    // wakes.
    Y8_CameraShakeUIX::needShakeOf() = [](const engine::SceneObject& o) { return o.name() == "FishCamera"; };
    auto* s = shaker({cam, other, other}, Y8_ShakeMode::NoCamera_3D);
    ASSERT_EQ(s->targetObjList.size(), 1u);  // dropped on waking, the duplicate too
    EXPECT_EQ(s->targetObjList[0].get(), other);
    host.stepFrames(10, 1.0 / 30);
    EXPECT_TRUE(at(cam, {1, 2, 3}));
    EXPECT_FALSE(at(other, {4, 4, 4}));
    // Listed again after waking, it is still left alone.
    s->setEnabled(false);
    // Adding to the list now bypasses the filter on waking, so this checks that the camera is also
    // refused when a shake starts.
    s->targetObjList.emplace_back(cam);
    s->setEnabled(true);
    host.stepFrames(10, 1.0 / 30);
    EXPECT_TRUE(at(cam, {1, 2, 3}));
}

// No shake system exists here, yet both routes to it are requested: the camera mode and the
// separate system shake. Neither may leave a token or data behind, and the target must not fall
// back to the object shake.
TEST_F(ArtKitShake, WithoutTheSystemTheSystemStepsAreSkipped) {
    auto* t = object("target");
    auto* s = shaker({t}, Y8_ShakeMode::Camera_3D, [&](Y8_CameraShakeUIX& u) {
        // A valid target camera, so that a missing one cannot be the reason for skipping.
        u.targetCamera = engine::Ref<engine::Camera>(engine::SceneObject::create("cam")->add<engine::Camera>());
        u.isNeedSystemCamraShake = true;
    });
    host.stepFrames(5, 1.0 / 30);
    EXPECT_TRUE(s->m_ShakeTokens.empty());
    EXPECT_EQ(s->systemShakeData, nullptr);
    EXPECT_TRUE(at(t, {1, 2, 3}));
    s->setEnabled(false);
}

// Adds a live shake system to the base fixture. The target camera rests at z -10 and the default
// one at -20, so a test can tell which of them was moved.
class ArtKitSystemShake : public ArtKitShake {
protected:
    ArtKitSystemShake() {
        // The game's start-up wires the shake tokens to the system.
        QARV_TableLoading::InstallGameHooks();
        system = engine::SceneObject::create("shake")->add<CameraShakeSystem>();
        cam = engine::SceneObject::create("cam")->add<engine::Camera>();
        cam->transform()->setLocalPosition({0, 0, -10});
        defaultCam = engine::SceneObject::create("default")->add<engine::Camera>();
        defaultCam->transform()->setLocalPosition({0, 0, -20});
        system->AddDefaultCamera(defaultCam);
    }
    CameraShakeSystem* system = nullptr;
    engine::Camera* cam = nullptr;
    engine::Camera* defaultCam = nullptr;
};

TEST_F(ArtKitSystemShake, CameraModeHandsEachObjectToTheSystemAndStoppingCancelsThem) {
    auto* a = object("a");
    auto* b = object("b", {6, 6, 6});
    auto* s = shaker({a, b}, Y8_ShakeMode::Camera_3D, [&](Y8_CameraShakeUIX& u) {
        u.targetCamera = engine::Ref<engine::Camera>(cam);
        u.Magnitude = 3;
    });
    // One token per target object, handed out during activation. The component needs them to
    // cancel the shakes later.
    ASSERT_EQ(s->m_ShakeTokens.size(), 2u);
    EXPECT_FALSE(s->mIsShaking);  // only the object shake sets it
    host.stepFrames(3, 0.1);
    EXPECT_FALSE(at(a, {1, 2, 3}));
    EXPECT_FALSE(at(b, {6, 6, 6}));
    const Vector3 c = cam->transform()->localPosition();
    EXPECT_EQ(c, (Vector3{0, 0, -10}));  // the group holds the camera at rest
    s->setEnabled(false);
    EXPECT_TRUE(s->m_ShakeTokens.empty());
    // Cancelled: nothing moves them any more.
    const Vector3 pa = a->localPosition();
    host.stepFrames(3, 0.1);
    EXPECT_EQ(a->localPosition(), pa);
}

TEST_F(ArtKitSystemShake, CameraModeWithoutATargetCameraLogsAndShakesNothing) {
    auto* a = object("a");
    auto* s = shaker({a}, Y8_ShakeMode::Camera_3D);
    // Logged during activation, before any frame runs. The object is not shaken by another route
    // instead.
    EXPECT_EQ(logs.count("call camera shake but targetCamera is null"), 1);
    EXPECT_TRUE(s->m_ShakeTokens.empty());
    host.stepFrames(3, 0.1);
    EXPECT_TRUE(at(a, {1, 2, 3}));
}

TEST_F(ArtKitSystemShake, TheSystemShakeRunsOnTheDefaultGroupAfterItsDelayAndStopsWithTheComponent) {
    // Mode None and an empty target list leave the system shake as the sole effect, which takes
    // its strength from sysMagnitude.
    auto* s = shaker({}, Y8_ShakeMode::None, [](Y8_CameraShakeUIX& u) {
        u.isNeedSystemCamraShake = true;
        u.sysMagnitude = 2;
        u.delayTimes = 0.3f;
    });
    // The data exists as soon as the component is enabled, although the shake itself still waits
    // for its delay.
    ASSERT_NE(s->systemShakeData, nullptr);
    auto data = std::static_pointer_cast<CameraShakeData>(s->systemShakeData);
    EXPECT_EQ(data->duration, 2.0f);
    EXPECT_EQ(data->Magnitude, 2.0f);
    // 0.2 s is inside the 0.3 s delay, so the default camera is still at rest; three more steps
    // reach 0.5 s and it must have moved.
    host.stepFrames(2, 0.1);
    EXPECT_EQ(defaultCam->transform()->localPosition(), (Vector3{0, 0, -20}));
    host.stepFrames(3, 0.1);
    EXPECT_NE(defaultCam->transform()->localPosition(), (Vector3{0, 0, -20}));
    s->setEnabled(false);
    EXPECT_EQ(s->systemShakeData, nullptr);
    // A further frame after disabling: a shake that was still registered would displace the camera
    // again here.
    host.step(0.1);
    EXPECT_EQ(defaultCam->transform()->localPosition(), (Vector3{0, 0, -20}));
}

}  // namespace
