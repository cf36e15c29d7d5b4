/*
 * Drives two track updaters, one following stored track points and one moving along local legs,
 * through a recording fish and compares the resulting transforms. A test prepares track data and
 * spawn info, spawns the fish, then advances it in two separate ways: OnLogicUpdate counts track
 * frames, while mono steps the host clock and lets the updater move the fish. Seat, room and
 * rotation rules come from hooks that read the fixture's fields. The last tests call the
 * depth-pinning functions directly, without a fish.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/DefaultTrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/LocalTrackUpdater.h"

#include <gtest/gtest.h>

#include <vector>

#include "FishEntityFakes.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateUtil.h"
#include "TrackFixtures.h"
#include "engine/core/EngineHost.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector3;
using fishfakes::Journal;
using fishfakes::RecordingFish;
using Leg = LocalTrackUpdater::LocalTrackData;

using trackfixtures::expectNear;

class EntityTrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambdas capture the fixture and read its fields when called, so a test may change
        // seat or room3D after the spawn.
        TrackUpdateHooks::selfSeat = [this] { return seat; };
        TrackUpdateHooks::is3DRoom = [this] { return room3D; };
        TrackUpdateHooks::rotationWithModelAxis = [this](int32_t) { return modelAxis; };
        TrackUpdateHooks::keepRotationAngle = [this](int32_t) { return keepAngle; };
        info.iFishType = 1594;
        info.iMainID = 3;
        info.iTrackID = 1;
    }
    // The hooks point into this fixture, and track data and the camera are kept outside it;
    // without these calls they would carry over into the next test.
    void TearDown() override {
        TrackUpdateHooks::Reset();
        QARV_FishTrackUtil::ClearAllTrackData();
        DefaultTrackUpdater::ForgetFishCamera();
    }
    // An entity whose only component is `component`, spawned with `info`.
    void spawn(std::shared_ptr<IFishComponent> component) {
        // The maker hands out the given object, so the test keeps a handle on the very component
        // the fish drives. A failed ASSERT in here leaves this helper, not the calling test.
        fish.componentMakers = {[component] { return component; }};
        ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    }
    engine::Camera* fishThreeCamera(Vector3 at) {
        auto* rig = engine::SceneObject::create("FishThreeCamera");
        auto* middle = engine::SceneObject::create("Middle", rig->transform());
        middle->transform()->setPosition(at);
        return middle->add<engine::Camera>();
    }
    // Steps the clock before the update, so the updater sees this frame's time. It does not
    // advance the track frame. The default of 0.125 s is exact in binary, so sums such as 0.375
    // carry no rounding.
    void mono(IFishComponent& c, int frames = 1, double dt = 0.125) {
        for (int i = 0; i < frames; ++i) {
            host.step(dt);
            c.OnMonoUpdate();
        }
    }

    engine::EngineHost host;
    testsupport::LogCapture logs;
    Journal journal;
    RecordingFish fish{&journal};
    QARV_FishGeneralInfo info;
    int32_t seat = 0;
    bool room3D = false, modelAxis = false, keepAngle = false;
};

TEST_F(EntityTrackTest, CounterMovesByTheIntegerPartOfTheSpeedFactorUnlessPaused) {
    trackfixtures::putStraightTrack(1, 100);
    struct Case {
        float speed;
        bool pause;
        int32_t after;
    };
    // From frame 10 the speed counts as a whole number: 1.9 adds 1 and gives 11, 0.5 adds 0 and
    // stays at 10, 3 gives 13. With the pause set, a speed of 1 adds nothing.
    for (const Case& c : {Case{1.9f, false, 11}, Case{0.5f, false, 10}, Case{3, false, 13}, Case{1, true, 10}}) {
        for (bool local : {false, true}) {
            SCOPED_TRACE(testing::Message() << "speed " << c.speed << (local ? " local" : " default"));
            std::shared_ptr<ITrackUpdater> u;
            auto d = std::make_shared<DefaultTrackUpdater>();
            auto l = std::make_shared<LocalTrackUpdater>(std::vector<Leg>{{}});
            // One object is held through two interfaces: the fish takes the component side, the
            // checks read the updater side.
            std::shared_ptr<IFishComponent> component = local ? std::shared_ptr<IFishComponent>(l) : d;
            u = local ? std::shared_ptr<ITrackUpdater>(l) : d;
            info.iNowFrameIndex = 10;
            spawn(component);
            fish.speed = c.speed;
            u->SetPause(c.pause);
            component->OnLogicUpdate();
            EXPECT_EQ(u->GetCurrentFrame(), c.after);
            // Emptying the list and clearing the flag makes the fish ask its maker again at the
            // next spawn; otherwise it would go on with the updater it already has.
            fish.components.clear();
            fish.componentsMade = false;
        }
    }
}

TEST_F(EntityTrackTest, CyclingFishWrapsAndStartsAtZeroWhileOthersKeepTheirStartAndCount) {
    trackfixtures::putStraightTrack(1, 30);
    auto u = std::make_shared<DefaultTrackUpdater>();
    info.bCycle = true;
    info.iNowFrameIndex = 12;
    spawn(u);
    EXPECT_EQ(info.iNowFrameIndex, 0);  // written back into the spawn record
    EXPECT_EQ(u->GetCurrentFrame(), 0);
    EXPECT_EQ(u->GetTotalFrames(), 30);
    EXPECT_TRUE(u->IsCycleTrack());
    // With 30 frames the counter runs from 0 to 29: 29 updates reach the last frame and the
    // thirtieth wraps to 0.
    for (int i = 0; i < 29; ++i) u->OnLogicUpdate();
    EXPECT_EQ(u->GetCurrentFrame(), 29);
    u->OnLogicUpdate();
    EXPECT_EQ(u->GetCurrentFrame(), 0);

    auto once = std::make_shared<DefaultTrackUpdater>();
    QARV_FishGeneralInfo free = info;
    free.bCycle = false;
    free.iTrackID = 0;  // a free fish: its own lifetime
    free.iFreeFishExistFrames = 4;
    free.iNowFrameIndex = 3;
    fish.componentMakers = {[once] { return once; }};
    fish.components.clear();
    fish.componentsMade = false;
    ASSERT_TRUE(fish.SetFishInfo(free, nullptr));
    EXPECT_EQ(free.iNowFrameIndex, 3);
    EXPECT_EQ(once->GetTotalFrames(), 4);
    once->OnLogicUpdate();
    once->OnLogicUpdate();
    // From 3, two updates lead to 5, past the lifetime of 4: without the cycle flag the counter is
    // neither wrapped nor held at the total.
    EXPECT_EQ(once->GetCurrentFrame(), 5);
}

TEST_F(EntityTrackTest, DefaultTrackMirrorsPointsNotOffsetsAndPinsBeforeTheFishCamera) {
    trackfixtures::putTrack(1, 60, [](int) { return QARV_TrackPointDef{2, 3, 4, 10}; });
    fishThreeCamera({0, 0, -50});
    struct Case {
        const char* name;
        int32_t seat;
        bool room3D;
        Vector3 world;
    };
    // Offset (1, 1, 1) on sub-fish 2; depth 0 puts the fish 100 in front of the camera.
    const Case cases[] = {{"near seat, 2D", 0, false, {3, 4, 50}},
                          {"far seat, 2D", 2, false, {-1, 4, 50}},
                          {"far seat, 3D", 3, true, {3, 4, 5}},
                          {"seat 1, 2D", 1, false, {3, 4, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seat = c.seat;
        room3D = c.room3D;
        info.iSubID = 2;
        info.fXMov = info.fYMov = info.fZMov = 1;
        auto u = std::make_shared<DefaultTrackUpdater>();
        fish.components.clear();
        fish.componentsMade = false;
        spawn(u);
        mono(*u, 2);
        expectNear(fish.body->transform()->position(), c.world);
        // The lookup returns the stored point without mirror or offset, for the far seat too.
        EXPECT_EQ(u->GetPosByFrameIndex(0), Vector3(2, 3, 4));
        // The points are numbered 0 to 59, so 60 is the first index past the end and yields the
        // zero vector.
        EXPECT_EQ(u->GetPosByFrameIndex(60), Vector3());
    }
}

TEST_F(EntityTrackTest, SmallFishDurationIsTakenFromTheResetBefore) {
    trackfixtures::putStraightTrack(1, 200);
    info.iFishType = 21;
    room3D = true;
    auto u = std::make_shared<DefaultTrackUpdater>();
    spawn(u);
    // A reset takes the lerp time from the smoothing time as it stood before, then sets the
    // smoothing time for the small fish. The first spawn therefore still lerps over 1 s, and 0.5 s
    // applies from the second on.
    EXPECT_EQ(u->SmoothDuration(), 0.5f);
    EXPECT_EQ(u->LerpDuration(), 1.0f);
    mono(*u, 2);  // seed, then the start: the target lies 21 frames ahead
    mono(*u);
    // One step of 0.125 s is an eighth of the 1 s duration, so the fish has covered 21 / 8 = 2.625
    // units.
    expectNear(fish.body->transform()->localPosition(), {21.0f / 8, -98, 0});

    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));  // the reused object: 0.5 s and 10 frames from now on
    EXPECT_EQ(u->LerpDuration(), 0.5f);
    mono(*u, 2);
    mono(*u);  // the elapsed 0.25 s carry on, as after Reinitialization: 3/4 of the way to 11 ahead
    // The carried 0.25 s plus one step make 0.375 s, three quarters of the 0.5 s duration: 11 * 3
    // / 4 = 8.25.
    expectNear(fish.body->transform()->localPosition(), {11.0f * 3 / 4, -98, 0});
}

TEST_F(EntityTrackTest, ModelAxisTurnStartsFromTheRootsLoadedRotationEveryFrame) {
    trackfixtures::putTrack(1, 60, [](int) { return QARV_TrackPointDef{0, 0, 0, 90}; });
    modelAxis = true;
    room3D = true;
    fish.body = engine::SceneObject::create("body");
    auto* root = engine::SceneObject::create("root", fish.body->transform())->transform();
    // Has to be set before the spawn, since the rotation found at loading is the base for later
    // turns.
    root->setLocalRotation(engine::Quaternion::euler(0, 30, 0));
    auto u = std::make_shared<DefaultTrackUpdater>();
    spawn(u);
    ASSERT_EQ(u->RootNode(), root);
    mono(*u);
    for (int f = 0; f < 5; ++f) {
        mono(*u);
        // The base of 30 plus the track's 90 gives 120 in each frame; turning on from the current
        // rotation would reach 210 in the next one.
        EXPECT_NEAR(root->localEulerAngles().y, 120, 1e-3f) << "frame " << f;
    }
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));  // reused: still from 30, not from 120
    mono(*u, 3);
    EXPECT_NEAR(root->localEulerAngles().y, 120, 1e-3f);
    // The turn goes to the root node and leaves the body itself unrotated.
    EXPECT_NEAR(fish.body->transform()->localEulerAngles().y, 0, 1e-3f);
}

TEST_F(EntityTrackTest, ModelAxisWithoutRootOrPrefabNode) {
    trackfixtures::putTrack(1, 60, [](int) { return QARV_TrackPointDef{0, 0, 0, 90}; });
    modelAxis = true;
    room3D = true;
    auto u = std::make_shared<DefaultTrackUpdater>();
    spawn(u);
    EXPECT_EQ(u->RootNode(), nullptr);
    fish.body->transform()->setLocalRotation(engine::Quaternion::euler(0, 45, 0));
    mono(*u, 2);
    // With no root to turn, the body is set to identity: neither its own 45 nor the track's 90
    // remains.
    EXPECT_EQ(fish.body->transform()->localRotation(), engine::Quaternion::identity());

    Journal j;
    RecordingFish unbound(&j);
    unbound.fishType = 1596;
    DefaultTrackUpdater lone;
    lone.OnFishResetInfo(&unbound, info);
    lone.OnFishLoaded();
    EXPECT_EQ(logs.count(engine::log::Level::Error, "prefabNode == null, fishType = 0"), 1);
    lone.OnMonoUpdate();  // no move node: nothing
    // Zero already counts as too small: the logged text says that the fish's depth must be greater
    // than 0.
    lone.SetDepth(0);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "鱼的深度必须大于0！"), 1);
}

TEST_F(EntityTrackTest, LocalLegsShareTheLifetimeAndEachChangeIsReportedOnce) {
    info.iTrackID = 0;
    info.iFreeFishExistFrames = 300;
    room3D = true;
    auto u = std::make_shared<LocalTrackUpdater>(std::vector<Leg>(3));
    std::vector<int32_t> events;
    u->OnLocalTrackDataChanged.push_back([&](int32_t i) { events.push_back(i); });
    spawn(u);
    // The index is -1 until the first drawn frame, so entering leg 0 counts as a change and is
    // reported as well.
    EXPECT_EQ(u->CurrentLocalTrackDataIndex, -1);
    struct Step {
        int32_t frame;
        int32_t leg;
    };
    // Three legs share 300 frames, 100 each, so the leg changes at exactly 100 and 200. The frames
    // must ascend, because the counter can be moved forward but not back.
    for (const Step& s : {Step{0, 0}, Step{99, 0}, Step{100, 1}, Step{199, 1}, Step{200, 2}, Step{299, 2}}) {
        while (u->GetCurrentFrame() < s.frame) u->OnLogicUpdate();
        mono(*u);
        // The second draw on the same frame must not report the leg again.
        mono(*u);
        EXPECT_EQ(u->CurrentLocalTrackDataIndex, s.leg) << "frame " << s.frame;
    }
    EXPECT_EQ(events, (std::vector<int32_t>{0, 1, 2}));

    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    mono(*u);
    // A respawn forgets the current leg, so leg 0 is reported once more.
    EXPECT_EQ(events, (std::vector<int32_t>{0, 1, 2, 0}));
}

TEST_F(EntityTrackTest, LocalLegMovesAndTurnsByItsFractionAndPinsTheDepth) {
    info.iTrackID = 0;
    info.iFreeFishExistFrames = 200;
    info.iNowFrameIndex = 50;  // halfway through leg 0
    // Start and end position, then start and end angles.
    const Leg leg{{0, 0, 0}, {30, 10, 0}, {0, 0, 0}, {0, 90, 0}};
    auto* cam = fishThreeCamera({0, 0, -50});
    auto u = std::make_shared<LocalTrackUpdater>(std::vector<Leg>{leg, leg});
    spawn(u);
    u->SetDepth(1);
    mono(*u);
    // Two legs share 200 frames, so frame 50 is half of leg 0: (15, 5) and a yaw of 45. Depth 1
    // means a distance of 100 + 1 * 10 = 110 from the camera, which puts z at 60.
    expectNear(fish.body->transform()->position(), {15, 5, -50 + 110});
    EXPECT_NEAR(fish.body->transform()->localEulerAngles().y, 45, 1e-3f);

    // The far seat of a keep-angle fish: mirrored through the camera first.
    seat = 2;
    keepAngle = true;
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    fish.body->transform()->setPosition({});
    mono(*u);
    // This mirror flips both x and y around the camera, unlike the stored track, where x alone
    // changes sign. The depth of 1 set before the respawn still applies.
    expectNear(fish.body->transform()->position(), {-15, -5, -50 + 110});
    (void)cam;
}

TEST_F(EntityTrackTest, AfterADrawnFramePauseTheFishGlidesBackWithAGrowingWeight) {
    info.iTrackID = 0;
    info.iFreeFishExistFrames = 100;
    const Leg leg{{0, 0, 0}, {100, 0, 0}, {}, {}};
    auto u = std::make_shared<LocalTrackUpdater>(std::vector<Leg>{leg});
    spawn(u);
    mono(*u);
    expectNear(fish.body->transform()->localPosition(), {0, 0, 0});

    // This pause holds the drawn position but lets the frame counter run on, so the fish falls
    // behind its track; SetPause stops both.
    u->SetMonoUpdatePause(true);
    EXPECT_TRUE(u->IsMonoPause());
    EXPECT_FALSE(u->IsPause());
    for (int i = 0; i < 50; ++i) u->OnLogicUpdate();
    mono(*u, 3);
    expectNear(fish.body->transform()->localPosition(), {0, 0, 0});  // held while paused

    u->SetMonoUpdatePause(false);
    mono(*u);  // target 50: 0.1 % of the way
    EXPECT_NEAR(u->MonoLerpValue(), 0.001f, 1e-6f);
    // At frame 50 of 100 the target is x = 50, and a weight of 0.001 moves the fish 0.05. The next
    // frame doubles the weight and covers 0.002 of the remaining 49.95, which avoids a jump after
    // the pause.
    expectNear(fish.body->transform()->localPosition(), {0.05f, 0, 0}, 1e-5f);
    mono(*u);
    EXPECT_NEAR(u->MonoLerpValue(), 0.002f, 1e-6f);
    expectNear(fish.body->transform()->localPosition(), {0.05f + (50 - 0.05f) * 0.002f, 0, 0}, 1e-5f);
}

TEST_F(EntityTrackTest, LocalTrackIn3DOrFullyPausedDoesNotMoveTheFish) {
    info.iTrackID = 0;
    info.iFreeFishExistFrames = 100;
    info.iNowFrameIndex = 50;
    auto u = std::make_shared<LocalTrackUpdater>(std::vector<Leg>{{{0, 0, 0}, {100, 0, 0}, {}, {0, 90, 0}}});
    std::vector<int32_t> events;
    u->OnLocalTrackDataChanged.push_back([&](int32_t i) { events.push_back(i); });
    spawn(u);
    fish.body->transform()->setLocalPosition({7, 7, 7});
    room3D = true;
    mono(*u, 3);
    EXPECT_EQ(fish.body->transform()->localPosition(), Vector3(7, 7, 7));
    // In a 3D room the leg is still tracked and reported, once for the three frames, although the
    // fish stays put.
    EXPECT_EQ(events, std::vector<int32_t>{0});

    // Back to 2D, so that the pause alone is what holds the fish.
    room3D = false;
    u->SetPause(true);
    EXPECT_TRUE(u->IsMonoPause());
    mono(*u, 3);
    EXPECT_EQ(fish.body->transform()->localPosition(), Vector3(7, 7, 7));
    u->OnLogicUpdate();
    EXPECT_EQ(u->GetCurrentFrame(), 50);
}

TEST_F(EntityTrackTest, LocalTrackSurvivesBadLifetimesAndIndexes) {
    struct Case {
        const char* name;
        int32_t total, frame;
        int32_t leg;
    };
    // A lifetime of 0 gives the legs no length to divide by and ends in leg 0. With 90 frames the
    // legs are 30 long, and frame -10 lands in the last one.
    for (const Case& c : {Case{"no lifetime", 0, 10, 0}, Case{"negative frame", 90, -10, 2}}) {
        SCOPED_TRACE(c.name);
        info.iTrackID = 0;
        info.iFreeFishExistFrames = c.total;
        info.iNowFrameIndex = c.frame;
        auto u = std::make_shared<LocalTrackUpdater>(std::vector<Leg>(3));
        fish.components.clear();
        fish.componentsMade = false;
        spawn(u);
        mono(*u);
        EXPECT_EQ(u->CurrentLocalTrackDataIndex, c.leg);
    }
    auto u = std::make_shared<LocalTrackUpdater>(std::vector<Leg>(2));
    // The handler changes the index while the change is being reported. The index is checked after
    // that, so 7 with two legs logs an error and the fish is not moved.
    u->OnLocalTrackDataChanged.push_back([&](int32_t) { u->CurrentLocalTrackDataIndex = 7; });
    fish.components.clear();
    fish.componentsMade = false;
    info.iFreeFishExistFrames = 10;
    info.iNowFrameIndex = 0;
    spawn(u);
    fish.body->transform()->setLocalPosition({7, 7, 7});
    mono(*u);
    EXPECT_EQ(fish.body->transform()->localPosition(), Vector3(7, 7, 7));
    EXPECT_EQ(logs.count(engine::log::Level::Error, "local track index out of range: 7"), 1);
    // With no legs at all, the position lookup gives the zero vector.
    EXPECT_TRUE(std::make_shared<LocalTrackUpdater>(std::vector<Leg>{})->GetPosByFrameIndex(3) == Vector3());
}

TEST(TrackUpdateUtilTest, DepthPinKeepsTheScreenPlaceAndSetsTheDistance) {
    engine::EngineHost host;
    auto* cam = engine::SceneObject::create("cam")->add<engine::Camera>();
    cam->transform()->setPosition({10, 0, 0});
    cam->transform()->setRotation(engine::Quaternion::euler(0, 90, 0));  // looking along +x
    auto* fishT = engine::SceneObject::create("fish")->transform();
    fishT->setPosition({500, 3, -4});
    // Depth 2 means a distance of 100 + 2 * 10 = 120 along the view, here +x, so x goes from 500
    // to 130. The sideways parts 3 and -4 stay.
    expectNear(TrackUpdateUtil::ApplyDepthOffset(cam, fishT, 2), {10 + 120, 3, -4});
    // Without a camera the position comes back as it was.
    expectNear(TrackUpdateUtil::ApplyDepthOffset(nullptr, fishT, 2), {500, 3, -4});
}

TEST(TrackUpdateUtilTest, PinningUnderTurnedOrScaledParentsAndCamerasMatchesTheCameraSpaceRule) {
    engine::EngineHost host;
    struct Case {
        const char* name;
        Vector3 parentScale, cameraScale;
    };
    for (const Case& c : {Case{"unscaled", {1, 1, 1}, {1, 1, 1}}, Case{"scaled parent", {2, 1, 0.5f}, {1, 1, 1}},
                          Case{"scaled camera", {1, 1, 1}, {1, 1, 2}}}) {
        SCOPED_TRACE(c.name);
        auto* cam = engine::SceneObject::create("cam")->add<engine::Camera>();
        cam->transform()->setPosition({1, 2, 3});
        cam->transform()->setRotation(engine::Quaternion::euler(20, 40, 0));
        cam->transform()->setLocalScale(c.cameraScale);
        auto* parent = engine::SceneObject::create("layer")->transform();
        parent->setPosition({-5, 1, 7});
        // A turned parent makes local and world position differ, so the pinned world position has
        // to be converted before it can serve as a local one.
        parent->setRotation(engine::Quaternion::euler(0, 70, 10));
        parent->setLocalScale(c.parentScale);
        auto* fishT = engine::SceneObject::create("fish", parent)->transform();
        fishT->setLocalPosition({3, -2, 9});

        Vector3 local = cam->transform()->inverseTransformPoint(fishT->position());
        local.z = 130;
        // Worked out before the call below, because pinning moves the fish and the expected place
        // depends on where it stood. The rule replaces z in camera space and keeps x and y there.
        const Vector3 expected = cam->transform()->transformPoint(local);
        TrackUpdateUtil::PinTransform(cam, fishT, 130);
        // The wider tolerance leaves room for float rounding through two turned and scaled
        // transforms.
        expectNear(fishT->position(), expected, 2e-3f);
    }
}

}  // namespace
