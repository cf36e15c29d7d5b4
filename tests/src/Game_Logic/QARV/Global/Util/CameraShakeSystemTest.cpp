/*
 * Runs CameraShakeSystem frame by frame and checks how shakes are blended, ended, cancelled and
 * undone on cameras. A shake goes to a group of cameras, either the default group or one found for
 * the given cameras; the group keeps rest poses and a list of running shakes, and the returned
 * token cancels one of them. FixedShake gives a constant offset, so the expected positions can be
 * worked out by hand. Later cases call the individual shake kinds directly, without a system, and
 * the last one covers a separate component that records camera poses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeSystem.h"
#include "Game_Logic/Utils/ArtKitCameraShake.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Bindings.h"
#include "support/LogCapture.h"

namespace {

using engine::Camera;
using engine::Ref;
using engine::Vector3;
using QMXR::CameraGroup;
using QMXR::Fish::GameSystem::CameraShake::CameraShakeSystem;

// A shake with a known offset, counting its finish calls.
struct FixedShake : CameraShakeData {
    Vector3 pos;
    int finishes = 0, inits = 0;
    FixedShake(float d, Vector3 p) : CameraShakeData(d), pos(p) { Magnitude = 1; }
    using CameraShakeData::CalculateShakeData;
    // An override hides the base's other overloads of the same name, so the using line above keeps
    // them callable. The offset ignores the time, which leaves the blend weights as the only
    // variable.
    ShakeTransInfo CalculateShakeData(float) override { return {pos, {}, 0}; }
    void OnFinishCall() override { ++finishes; }
    void OnInit() override { ++inits; }
};

class CameraShake : public ::testing::Test {
protected:
    CameraShake() {
        // The seed is fixed so that shakes with random parts behave the same in each run.
        engine::Random::initState(7);
        // The game's start-up wires the shake tokens to the system.
        QARV_TableLoading::InstallGameHooks();
        system = engine::SceneObject::create("shake")->add<CameraShakeSystem>();
    }
    // Position and rotation are both away from zero, so a restore that reset the camera to the
    // origin or dropped its rotation would fail.
    Camera* camera(const char* name, float depth = 0, Vector3 at = {1, 2, 3}) {
        auto* c = engine::SceneObject::create(name)->add<Camera>();
        c->depth = depth;
        c->transform()->setLocalPosition(at);
        c->transform()->setLocalRotation(engine::Quaternion::euler(10, 20, 30));
        return c;
    }
    static Vector3 pos(Camera* c) { return c->transform()->localPosition(); }
    static void expectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }
    // Compares without tolerance, because a finished shake must put back the stored pose itself; a
    // pose recovered by subtracting offsets could be off by rounding.
    static void expectExact(Camera* c, Vector3 p, engine::Quaternion q) {
        auto lp = c->transform()->localPosition();
        auto lq = c->transform()->localRotation();
        EXPECT_EQ(lp.x, p.x);
        EXPECT_EQ(lp.y, p.y);
        EXPECT_EQ(lp.z, p.z);
        EXPECT_EQ(lq.x, q.x);
        EXPECT_EQ(lq.y, q.y);
        EXPECT_EQ(lq.z, q.z);
        EXPECT_EQ(lq.w, q.w);
    }
    engine::EngineHost host;
    testsupport::LogCapture logs;
    CameraShakeSystem* system = nullptr;
};

TEST_F(CameraShake, BlendTable) {
    const Vector3 a{1, 0, 0}, b{0, 1, 0}, c{0, 0, 1};
    struct Row {
        const char* name;
        std::vector<std::pair<float, Vector3>> shakes;  // duration, offset
        Vector3 second;                                  // offset in the frame at t = 0.2
        int finishedThen;
    } rows[] = {
        {"one", {{5, a}}, a, 0},
        {"two 1:3", {{5, a}, {5, b}}, (a + b * 3) / 4, 0},
        // The middle shake runs out at 0.2: the live ones keep weights 1 and 3.
        {"run-out", {{5, a}, {0.15f, b}, {5, c}}, (a + c * 3) / 4, 1},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new camera per row gets a group of its own. The five-second shakes of earlier rows are
        // still running, but on other cameras, so they do not enter this row's blend.
        auto* cam = camera("cam");
        std::vector<std::shared_ptr<FixedShake>> data;
        for (auto& [d, p] : row.shakes) {
            data.push_back(std::make_shared<FixedShake>(d, p));
            EXPECT_TRUE(system->DoCameraShake(data.back(), cam).IsValid());
        }
        host.step(0.1);
        host.step(0.1);
        // For two shakes at 1:3 the offset is (0.25, 0.75, 0), which puts the camera at (1.25,
        // 2.75, 3).
        expectNear(pos(cam), Vector3(1, 2, 3) + row.second);
        int finished = 0;
        for (auto& d : data) finished += d->finishes;
        EXPECT_EQ(finished, row.finishedThen);
    }
}

TEST_F(CameraShake, LastShakeEndsAtTheExactRestPoseAndCompletesOnce) {
    auto* cam = camera("cam");
    auto rest = cam->transform()->localRotation();
    system->AddDefaultCamera(cam);
    int started = 0, completed = 0;
    system->m_DefaultCameraGroup->cameraShakeStarted = [&] { ++started; };
    system->m_DefaultCameraGroup->cameraShakesCompleted = [&] { ++completed; };
    // Offsets such as 0.3 and 0.7 have no exact binary form, so the exact comparison below would
    // expose a rest pose that was computed instead of stored.
    auto data = std::make_shared<FixedShake>(0.25f, Vector3(0.3f, 0.1f, 0.7f));
    system->DoShake(data);
    host.step(0.1);
    EXPECT_NE(pos(cam).x, 1.0f);
    host.stepFrames(5, 0.1);
    expectExact(cam, {1, 2, 3}, rest);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(data->finishes, 1);
    // With no shake left, the system must stop writing to the camera; a later move by other code
    // has to survive the next frame.
    cam->transform()->setLocalPosition({9, 9, 9});
    host.step(0.1);
    EXPECT_EQ(pos(cam).x, 9.0f);
    // Both callbacks refer to locals of this test, while the system lives on until the fixture is
    // gone.
    system->m_DefaultCameraGroup->cameraShakeStarted = {};
    system->m_DefaultCameraGroup->cameraShakesCompleted = {};
}

TEST_F(CameraShake, DefaultShakeRunsItsTwoSecondsAndRestoresTheCamera) {
    auto* cam = camera("cam");
    auto rest = cam->transform()->localRotation();
    system->AddDefaultCamera(cam);
    system->DoShake();
    host.step(0.25);
    EXPECT_GT((pos(cam) - Vector3(1, 2, 3)).magnitude(), 0.0f);
    // Nine steps of 0.25 make 2.25 seconds in total, just past the two-second length.
    host.stepFrames(8, 0.25);
    expectExact(cam, {1, 2, 3}, rest);
}

TEST_F(CameraShake, NegativeDurationTimelineRunsUntilCancelledAtAFixedStep) {
    auto* cam = camera("cam");
    auto rest = cam->transform()->localRotation();
    system->AddDefaultCamera(cam);
    auto data = std::make_shared<TimelineCameraShakeData>();
    data->Magnitude = 1;
    auto token = system->DoShake(data);
    // Frame lengths from 0.01 to a third of a second give the same offset length of 0.075, so the
    // amplitude does not depend on the frame rate.
    for (double dt : {0.01, 0.1, 0.1, 1.0 / 3}) {
        host.step(dt);
        EXPECT_NEAR((pos(cam) - Vector3(1, 2, 3)).magnitude(), 0.075f, 1e-5f);
    }
    // Three more seconds do not end it: for this kind a negative duration means running until
    // cancelled.
    host.stepFrames(30, 0.1);
    EXPECT_FALSE(system->m_DefaultCameraGroup->m_CameraShakeDataList.empty());
    token.CancelShake();
    EXPECT_TRUE(system->m_DefaultCameraGroup->m_CameraShakeDataList.empty());
    expectExact(cam, {1, 2, 3}, rest);
}

TEST_F(CameraShake, NegativeDurationOfAPlainKindRunsOutAtOnce) {
    auto* cam = camera("cam");
    system->AddDefaultCamera(cam);
    // For other kinds a negative duration is no special case: the shake has already run out in its
    // first frame, which moves nothing but still makes the finish call.
    auto data = std::make_shared<FixedShake>(-1, Vector3(1, 1, 1));
    system->DoShake(data);
    host.step(0.1);
    EXPECT_EQ(pos(cam).x, 1.0f);
    EXPECT_EQ(data->finishes, 1);
}

TEST_F(CameraShake, MagnitudeIsClampedAtStart) {
    auto* cam = camera("cam");
    system->AddDefaultCamera(cam);
    // The range is 0 to 5, applied when the shake starts and written back into the caller's data;
    // 2.5 passes unchanged.
    struct Row {
        float in, out;
    } rows[] = {{7, 5}, {-1, 0}, {2.5f, 2.5f}};
    for (auto& r : rows) {
        auto data = std::make_shared<FixedShake>(1, Vector3());
        data->Magnitude = r.in;
        system->DoShake(data);
        EXPECT_EQ(data->Magnitude, r.out);
    }
}

TEST_F(CameraShake, PosAndRotateGetsItsRandomStartAndDamperClamp) {
    auto* cam = camera("cam");
    system->AddDefaultCamera(cam);
    auto data = std::make_shared<PosAndRotateShakeData>();
    data->RotationDamper = 3;
    system->DoShake(data);
    EXPECT_EQ(data->RotationDamper, 1.0f);
    // The random values are checked by range and length only, so the test does not hang on the
    // particular sequence behind the seed.
    EXPECT_NEAR(data->StartDirection.magnitude(), 1.0f, 1e-5f);
    EXPECT_GE(data->RandomStart, -1000.0f);
    EXPECT_LE(data->RandomStart, 1000.0f);
}

TEST_F(CameraShake, ShakeWithoutCamerasIsRefused) {
    // No default camera has been added yet, so there is no group to shake: the call logs a message
    // and returns an invalid token. Null data or a null camera give an invalid token as well.
    auto token = system->DoShake(std::make_shared<FixedShake>(1, Vector3()));
    EXPECT_FALSE(token.IsValid());
    EXPECT_EQ(logs.count("try do shake, but cameraGroup is null, check!"), 1);
    EXPECT_FALSE(system->DoCameraShake(nullptr, camera("c")).IsValid());
    EXPECT_FALSE(system->DoCameraShake(std::make_shared<FixedShake>(1, Vector3()), nullptr).IsValid());
}

TEST_F(CameraShake, CameraAddedTwiceIsRefused) {
    auto* cam = camera("twice");
    system->AddDefaultCamera(cam);
    system->AddDefaultCamera(cam);
    EXPECT_EQ(system->m_DefaultCameraGroup->Cameras.size(), 1u);
    EXPECT_EQ(logs.count("Camera: twice has already been added, check!"), 1);
}

TEST_F(CameraShake, GroupTable) {
    // A group is found by its cameras in depth order. With depths 1 and 2 both lists sort to the
    // same sequence and share a group; with equal depths the given order stays, so the reversed
    // list gets another group.
    struct Row {
        const char* name;
        float depthA, depthB;
        bool same;
    } rows[] = {{"different depths reordered", 1, 2, true}, {"equal depths reordered", 1, 1, false}};
    for (auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto* a = camera("a", r.depthA);
        auto* b = camera("b", r.depthB);
        std::vector<Ref<Camera>> ab{a, b}, ba{b, a};
        auto g1 = system->GetCameraGroup(&ab);
        auto g2 = system->GetCameraGroup(&ba);
        EXPECT_EQ(g1 == g2, r.same);
        // Asking again with the same list must return the existing group, not create a second one.
        EXPECT_EQ(system->GetCameraGroup(&ab), g1);
    }
    EXPECT_EQ(system->GetCameraGroup(nullptr), nullptr);
}

TEST_F(CameraShake, CameraShakenElsewhereLendsItsRestPose) {
    auto* cam = camera("cam");
    system->AddDefaultCamera(cam);
    // A second camera makes the default group differ from a group of cam alone, so the next shake
    // on cam needs a new group.
    system->AddDefaultCamera(camera("other", 3));
    system->DoShake(std::make_shared<FixedShake>(5, Vector3(4, 4, 4)));
    host.step(0.1);
    ASSERT_EQ(pos(cam).x, 5.0f);
    // At this moment cam stands at its shaken place, x 5. The new group must take the rest pose
    // from the group already shaking it; recording the current pose would leave the camera
    // displaced for good once the shakes ended.
    EXPECT_TRUE(system->DoCameraShake(std::make_shared<FixedShake>(5, Vector3()), cam).IsValid());
    auto group = system->m_CameraGroupList.back();
    ASSERT_NE(group, system->m_DefaultCameraGroup);
    CameraState s;
    ASSERT_TRUE(group->GetCameraState(cam, s));
    expectNear(s.originCameraLocalPosition, {1, 2, 3});
    EXPECT_TRUE(system->GetCameraState(cam));
    Vector3 p;
    engine::Quaternion q;
    // This form hands the rest pose out through its arguments, again (1, 2, 3) although the camera
    // is displaced.
    system->GetCameraState(cam, p, q);
    expectNear(p, {1, 2, 3});
}

TEST_F(CameraShake, CancelUnknownDataAndDataStartedTwice) {
    auto* cam = camera("cam");
    system->AddDefaultCamera(cam);
    auto data = std::make_shared<FixedShake>(5, Vector3(1, 0, 0));
    system->DoShake(data);
    host.step(0.1);
    // Starting the same object twice makes two list entries and initialises it twice; the entries
    // differ in start time, 0.1 apart.
    system->DoShake(data);
    auto& group = *system->m_DefaultCameraGroup;
    EXPECT_EQ(data->inits, 2);
    EXPECT_FALSE(group.CancelShake(std::make_shared<FixedShake>(1, Vector3())));
    EXPECT_EQ(group.m_CameraShakeDataList.size(), 2u);
    // One entry goes per cancel, the older one: the entry that stays has the current time as its
    // offset. The finish call is not made here, and the group goes on shaking.
    EXPECT_TRUE(group.CancelShake(data));
    ASSERT_EQ(group.m_CameraShakeDataList.size(), 1u);
    EXPECT_EQ(group.m_CameraShakeDataList.front().timeOffset, engine::Time::time());
    EXPECT_EQ(data->finishes, 0);
    EXPECT_TRUE(group.m_Shaking);
}

TEST_F(CameraShake, CancelAllRunsFinishCallsAndDropsTheGroups) {
    auto* cam = camera("cam");
    auto rest = cam->transform()->localRotation();
    system->AddDefaultCamera(cam);
    auto data = std::make_shared<FixedShake>(5, Vector3(1, 0, 0));
    system->DoShake(data);
    host.step(0.1);
    // Unlike cancelling one shake in a group, this makes the finish call, restores the exact rest
    // pose and empties the group list.
    system->DoCancelShake();
    EXPECT_EQ(data->finishes, 1);
    EXPECT_TRUE(system->m_CameraGroupList.empty());
    expectExact(cam, {1, 2, 3}, rest);
    system->DisableCameraShake();
    EXPECT_FALSE(system->m_canShake);
}

TEST_F(CameraShake, RemoveCameraPutsItBackInTheFirstGroupOnly) {
    auto* cam = camera("cam");
    system->AddDefaultCamera(cam);
    system->DoShake(std::make_shared<FixedShake>(5, Vector3(1, 0, 0)));
    host.step(0.1);
    // The shake has nearly five seconds left, so the removal itself must restore the pose. The
    // group also forgets the camera's state and its list entry.
    system->RemoveCamera(cam);
    expectNear(pos(cam), {1, 2, 3});
    CameraState s;
    EXPECT_FALSE(system->m_DefaultCameraGroup->GetCameraState(cam, s));
    EXPECT_TRUE(system->m_DefaultCameraGroup->Cameras.empty());
}

TEST_F(CameraShake, DestroyedCameraLeavesTheGroup) {
    auto* a = camera("a");
    auto* b = camera("b");
    system->AddDefaultCamera(a);
    system->AddDefaultCamera(b);
    system->DoShake(std::make_shared<FixedShake>(5, Vector3(1, 0, 0)));
    host.step(0.1);
    engine::destroy(a->sceneObject());
    // The frames after the destruction give the group time to drop the dead camera. The remaining
    // one keeps the full offset, x 1 + 1, as the blend does not depend on the number of cameras.
    host.stepFrames(2, 0.1);
    EXPECT_EQ(system->m_DefaultCameraGroup->Cameras.size(), 1u);
    expectNear(pos(b), {2, 2, 3});
}

TEST_F(CameraShake, AddCameraComponentRegistersItsListOnWaking) {
    auto* cam = camera("cam");
    auto* o = engine::SceneObject::create("holder");
    // The holder stays inactive while its parts are added, so the component wakes only after its
    // camera list is filled in.
    o->setActive(false);
    auto* sys2 = o->add<CameraShakeSystem>();
    auto* add = o->add<CameraShakeSystemAddCamera>();
    add->_defaultCameraList = {cam};
    o->setActive(true);
    ASSERT_TRUE(sys2->m_DefaultCameraGroup);
    EXPECT_EQ(sys2->m_DefaultCameraGroup->Cameras.size(), 1u);
}

// The table's scene names the system and its cameras by type: built from
// the file, the system is the one a shake reaches and holds the cameras listed.
TEST_F(CameraShake, SceneFileBuildsTheSystemWithItsListedCameras) {
    engine::registerRenderBindings();
    registerQARVBindings();
    // Destroyed at once rather than at a frame's end, so that the system built from the file is
    // the one that Get returns below. The pointer is cleared because its object is gone.
    engine::destroyNow(system->sceneObject());
    system = nullptr;
    const std::string json = R"({"format": "template/1", "root": {"name": "table", "children": [
        {"name": "eye", "components": [{"type": "Camera"}]},
        {"name": "other", "components": [{"type": "Camera"}]},
        {"name": "shake", "components": [{"type": "CameraShakeSystem"},
            {"type": "CameraShakeSystemAddCamera", "fields": {"_defaultCameraList": [{"ref": "eye", "component": "Camera"}]}}]}]}})";
    std::string error;
    auto t = engine::Template::parse("table", {reinterpret_cast<const uint8_t*>(json.data()), json.size()}, error);
    ASSERT_TRUE(t) << error;
    auto roots = engine::instantiateRoots(*t, nullptr, error, engine::AssetResolver{});
    ASSERT_EQ(roots.size(), 1u) << error;
    auto* built = roots[0]->transform()->find("shake")->sceneObject()->get<CameraShakeSystem>();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(CameraShakeSystem::Get(), built);
    auto* eye = roots[0]->transform()->find("eye")->sceneObject()->get<Camera>();
    auto* other = roots[0]->transform()->find("other")->sceneObject()->get<Camera>();
    EXPECT_TRUE(built->GetCameraState(eye));
    // The camera "other" exists in the scene but is not in the list, so being present alone must
    // not register a camera.
    EXPECT_FALSE(built->GetCameraState(other));
}

TEST_F(CameraShake, ComplexPerlinCancelledByTokenKeepsItsTargetShaken) {
    auto* cam = camera("cam");
    auto* target = engine::SceneObject::create("target")->transform();
    // Five units from the owner at the origin, close enough for the shake to act; a target 200
    // away is left alone in a later case.
    target->setLocalPosition({0, 0, 5});
    auto* owner = engine::SceneObject::create("owner")->transform();
    auto make = [&] {
        // Fresh data for each start, so nothing recorded during the first shake can leak into the
        // second.
        auto d = std::make_shared<ComplexPerlinNoiseShakeData>(2);
        d->Magnitude = 5;
        d->Speed = 22;
        d->ShakeCurve = camera_shake::defaultShakeCurve();
        d->TargetSlot = target;
        d->OwnerTrans = owner;
        d->ForceInit = true;
        return d;
    };
    auto token = system->DoCameraShake(make(), cam);
    host.stepFrames(3, 0.1);
    Vector3 shaken = target->localPosition();
    EXPECT_GT((shaken - Vector3(0, 0, 5)).magnitude(), 0.0f);
    expectNear(pos(cam), {1, 2, 3});  // the group holds the camera still
    // Cancelling by token makes no finish call, so the target stays where the shake left it.
    token.CancelShake();
    expectNear(target->localPosition(), shaken);

    // This start records the already displaced pose, so the finish call later returns the target
    // to that pose and not to (0, 0, 5).
    system->DoCameraShake(make(), cam);
    host.stepFrames(3, 0.1);
    EXPECT_GT((target->localPosition() - shaken).magnitude(), 0.0f);
    system->DoCancelShake();  // the finish call puts back the pose recorded at this start
    expectNear(target->localPosition(), shaken);
}

// ---- per-kind rows ----

TEST_F(CameraShake, CurveValueIsClampedIntoZeroToOne) {
    host.step(0.1);
    struct Row {
        float value, length;
    } rows[] = {{-0.5f, 0}, {0.5f, 0.25f}, {3, 0.5f}};
    // The curve value is clamped to 0..1 and the offset is half of it at magnitude 1: -0.5 gives
    // 0, 0.5 gives 0.25, and 3 counts as 1 and gives 0.5.
    for (auto& r : rows) {
        CurveCameraShakeData d(1);
        d.Magnitude = 1;
        d.ShakeCurve = engine::Curve::constant(r.value);
        EXPECT_NEAR(d.CalculateShakeData(0.5f).position.magnitude(), r.length, 1e-5f);
    }
}

TEST_F(CameraShake, PerlinNeverMovesAlongTheThirdAxis) {
    PerlinNoiseCameraShakeData d(1);
    d.Magnitude = 2;
    d.Speed = 22;
    for (int i = 0; i < 20; ++i) {
        d.PrepareData();
        auto p = d.CalculateShakeData(0.05f * static_cast<float>(i)).position;
        EXPECT_EQ(p.z, 0.0f);
        // The bound is half the magnitude of 2, checked over twenty preparations at times from 0
        // to 0.95.
        EXPECT_LE(std::fabs(p.x), 1.0f);
    }
}

TEST_F(CameraShake, ComplexPerlinRows) {
    host.step(0.1);
    auto* cam = camera("cam");
    auto* target = engine::SceneObject::create("target")->transform();
    auto* owner = engine::SceneObject::create("owner")->transform();
    target->setPosition({0, 0, 200});  // beyond DistanceForce
    ComplexPerlinNoiseShakeData far(2);
    far.Magnitude = 5;
    far.Speed = 22;
    far.ShakeCurve = camera_shake::defaultShakeCurve();
    far.TargetSlot = target;
    far.OwnerTrans = owner;
    auto r = far.CalculateShakeData(0.3f, cam);
    // Out of reach, neither the returned offset nor the target itself may move; both are checked
    // because this kind shifts its target directly.
    EXPECT_EQ(r.position.magnitude(), 0.0f);
    expectNear(target->position(), {0, 0, 200});

    ComplexPerlinNoiseShakeData none(2);
    none.OwnerTrans = owner;
    none.CalculateShakeData(0.3f, cam);
    // Without a target the calculation sets its own duration to 0, which is how the shake asks to
    // be ended.
    EXPECT_EQ(none.duration, 0.0f);
    none.OnFinishCall();  // no target: nothing to restore
}

TEST_F(CameraShake, ComplexPerlinWithoutTargetEndsNextFrame) {
    auto* cam = camera("cam");
    auto data = std::make_shared<ComplexPerlinNoiseShakeData>(2);
    system->DoCameraShake(data, cam);
    // The first frame calculates and sets the duration to 0; the second finds the shake run out
    // and removes it, long before its two seconds.
    host.step(0.1);
    host.step(0.1);
    EXPECT_TRUE(system->m_CameraGroupList.back()->m_CameraShakeDataList.empty());
}

TEST_F(CameraShake, TimesFixedRows) {
    host.step(0.1);
    auto* cam = camera("cam", 0, {0, 0, 0});
    // No rotation and no offset, so the path points can be compared directly with the result.
    cam->transform()->setLocalRotation(engine::Quaternion::identity());
    TimesFixedCameraShakeData d(0.9f);
    d.Magnitude = 1;
    d.shakeCount = 2;
    auto r = d.CalculateShakeData(0.45f, cam);
    ASSERT_TRUE(d.arrPosInfo);
    // Two shakes give four points, with zero offset at both ends. Three legs share 0.9 seconds,
    // 0.3 each, so 0.45 lies halfway along the second leg: the mean of points 1 and 2.
    ASSERT_EQ(d.arrPosInfo->size(), 4u);
    auto& path = *d.arrPosInfo;
    expectNear(r.position, (path[1] + path[2]) / 2);
    EXPECT_NEAR(path[1].magnitude(), 1.0f, 1e-5f);
    EXPECT_EQ(path[0].magnitude(), 0.0f);
    EXPECT_EQ(path[3].magnitude(), 0.0f);
    EXPECT_EQ(d.CalculateShakeData(0.9f, cam).position.magnitude(), 0.0f);
    // At the full duration the path is emptied in place, so the reference taken above still refers
    // to the same list.
    EXPECT_TRUE(path.empty());

    // Very short durations and a count of zero produce no path at all, so the offset is zero even
    // for times past the end.
    struct Row {
        float duration;
        int count;
    } none[] = {{0.01f, 2}, {0.005f, 2}, {0.9f, 0}};
    for (auto& n : none) {
        TimesFixedCameraShakeData z(n.duration);
        z.Magnitude = 1;
        z.shakeCount = n.count;
        for (float t : {0.0f, 0.003f, 0.4f}) EXPECT_EQ(z.CalculateShakeData(t, cam).position.magnitude(), 0.0f);
        EXPECT_FALSE(z.arrPosInfo);
    }
}

TEST_F(CameraShake, TimesFixedKeptPathWithALargerCountStaysInRange) {
    host.step(0.1);
    auto* cam = camera("cam", 0, {0, 0, 0});
    TimesFixedCameraShakeData d(0.9f);
    d.Magnitude = 1;
    d.shakeCount = 1;
    d.CalculateShakeData(0.1f, cam);
    // The path built for a count of 1 is kept, so the larger count must not index beyond its three
    // points. The loop has no expectation of its own; it only has to run through.
    d.shakeCount = 5;
    for (float t : {0.1f, 0.5f, 0.85f}) d.CalculateShakeData(t, cam);  // path of 3 points, asked for up to 7
    d.ClearData();
    // Clearing empties the list but keeps the list object, which is why it can still be
    // dereferenced here.
    EXPECT_TRUE(d.arrPosInfo->empty());
}

TEST_F(CameraShake, TimelineLengthDoesNotDependOnFrameRate) {
    TimelineCameraShakeData d;
    d.Magnitude = 1;
    // The default of -1 is the value that lets this kind run until it is cancelled.
    EXPECT_EQ(d.duration, -1.0f);
    for (double dt : {0.005, 0.1}) {
        host.step(dt);
        EXPECT_NEAR(d.CalculateShakeData(1.0f).position.magnitude(), 0.075f, 1e-6f);
    }
}

TEST_F(CameraShake, PoseRecorderTakesTheSystemRestPoseOfAShakenSystemCamera) {
    struct Row {
        // For "FishCamera" the recorder takes the rest pose held by the shake system, x 1, and
        // logs the conflict; for "EffectCamera" it records the pose of the moment, x 5, though
        // both are being shaken.
        const char* name;
        bool conflict;
    } rows[] = {{"FishCamera", true}, {"EffectCamera", false}};
    for (auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto* cam = camera(r.name);
        auto token = system->DoCameraShake(std::make_shared<FixedShake>(5, Vector3(4, 0, 0)), cam);
        host.step(0.1);
        ASSERT_EQ(pos(cam).x, 5.0f);
        auto* o = engine::SceneObject::create("fx");
        // Kept inactive until the camera list is set, because the poses are recorded on waking.
        o->setActive(false);
        auto* rec = o->add<Y8_ArtToolKit::Y8_CameraShake>();
        // Listed twice on purpose: the poses are kept by camera name, so there is still one entry.
        rec->targetCameraList = {cam, cam};
        o->setActive(true);
        EXPECT_EQ(rec->targetCameraInfo.size(), 1u);
        EXPECT_EQ(logs.count(std::string("和系统震动冲突  ") + r.name + " 使用了系统震动初始位置"), r.conflict ? 1 : 0);
        EXPECT_EQ(rec->targetCameraInfo.at(r.name).pos.x, r.conflict ? 1.0f : 5.0f);
        token.CancelShake();
        // The camera is moved to a place neither row expects, so the position after disabling can
        // only come from the recorder.
        cam->transform()->setLocalPosition({8, 8, 8});
        rec->setEnabled(false);
        EXPECT_EQ(pos(cam).x, r.conflict ? 1.0f : 5.0f);
        // With this flag, disabling puts the camera at zero instead of at the recorded position.
        rec->ForceZero = true;
        rec->setEnabled(true);
        rec->setEnabled(false);
        EXPECT_EQ(pos(cam).magnitude(), 0.0f);
    }
}

}  // namespace
