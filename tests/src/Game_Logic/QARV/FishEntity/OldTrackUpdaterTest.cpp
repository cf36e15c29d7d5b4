/*
 * Checks how a fish model is moved along its track: the updater does not place it on the current
 * frame but interpolates toward a point further ahead, segment by segment. A test lays down a
 * track, builds an updater over it, then steps the clock and updates by hand. The first update
 * after a reinitialization only takes the starting values, which is why most tests update twice
 * before they look at the model. Track data, global scale and room hooks are static, so the
 * fixture puts them back after each test. The scale and the interpolators have tests of their own
 * at the top.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/OldTrackUpdater.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/FishTrackScale.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/LinearInterpolator.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/QuadraticBezierInterpolator.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "TrackFixtures.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector3;
using engine::Vector4;

using trackfixtures::expectNear;

// Heading of a transform about the world up, 0..360.
float heading(engine::Transform* t) { return t->localEulerAngles().y; }

class OldTrackUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sets the scale to 1, so the expected positions are the raw track points. TearDown
        // restores the default of 1.2, which other tests expect to find.
        FishTrackScale::ResetGlobalScale();
        model = engine::SceneObject::create("fish")->transform();
        // A child of the model, so a turn of the child can be told apart from a turn of the model
        // itself.
        rotationChild = engine::SceneObject::create("root", model)->transform();
    }
    void TearDown() override {
        QARV_FishTrackUtil::ClearAllTrackData();
        FishTrackScale::m_vGlobalScale = {1.2f, 1.2f};
        TrackUpdateHooks::Reset();
    }
    struct Options {
        int32_t fishType = 5;
        // The special layer is on by default and keeps the depth pin out of the tests that don't
        // ask for it.
        bool modelAxis = false, keepAngle = false, specialLayer = true, far = false;
        int32_t subId = 0;
        Vector3 offset;
        TrackInterpolationType interpolation = TrackInterpolationType::Linear;
    };
    std::unique_ptr<OldTrackUpdater> make(int32_t trackId, Options o) {
        // The updaters share this cursor, so building a new one resets the cursor under any older
        // one. A test should be done with one updater before it makes the next.
        cursor.Reset(trackId, true);
        // The rotation of 30 degrees is the child's default, to which the model-axis turn is
        // added.
        TrackUpdaterInitInfo info(model, rotationChild, &cursor, o.modelAxis, o.keepAngle, o.specialLayer, o.subId,
                                  o.offset, engine::Quaternion::euler(0, 30, 0), o.far, o.fishType, 77);
        auto u = OldTrackUpdater::CreateInstance(info, static_cast<int32_t>(o.interpolation));
        // Makes the next update a seeding one, so each updater starts from the same point.
        u->Reinitialization();
        return u;
    }
    // One drawn frame of dt, then the fish's update.
    void frame(OldTrackUpdater& u, int32_t index, float speed = 1, double dt = 0.125) {
        // The step comes first because the updater reads the frame time from the engine. The
        // default of 1/8 s is exact in binary, so elapsed times can be compared without a
        // tolerance.
        host.step(dt);
        u.UpdateTransform(index, speed);
    }

    engine::EngineHost host;
    testsupport::LogCapture logs;
    QARV_FishTrack cursor;
    engine::Transform* model = nullptr;
    engine::Transform* rotationChild = nullptr;
};

TEST(FishTrackScaleTest, GlobalScaleDefaultsResetsAndFloors) {
    EXPECT_EQ(FishTrackScale::GetGlobalScale(), engine::Vector2(1.2f, 1.2f));
    // Only x and z are scaled: 1 becomes 1.2 and 3 becomes 3.6, while the height 2 and the angle
    // 40 stay.
    EXPECT_EQ(FishTrackScale::ApplyToTrackPoint({1, 2, 3, 40}), Vector4(1.2f, 2, 3.6f, 40));
    EXPECT_EQ(FishTrackScale::ApplyToTrackOffset({1, 2, 3}), Vector3(1.2f, 2, 3.6f));
    FishTrackScale::ResetGlobalScale();
    EXPECT_EQ(FishTrackScale::ApplyToTrackPoint({1, 2, 3, 40}), Vector4(1, 2, 3, 40));
    // Each axis has its own floor of 0.01, for zero and for negative values, so a track can't
    // collapse or flip over.
    FishTrackScale::SetGlobalScale(0, 5);
    EXPECT_EQ(FishTrackScale::GetGlobalScale(), engine::Vector2(0.01f, 5));
    FishTrackScale::SetGlobalScale(-3, 0.5f);
    EXPECT_EQ(FishTrackScale::GetGlobalScale(), engine::Vector2(0.01f, 0.5f));
    // This test runs outside the fixture, so it has to restore the static scale itself.
    FishTrackScale::m_vGlobalScale = {1.2f, 1.2f};
}

TEST(InterpolatorTest, LinearClampsAndTheCurveFollowsTheLineUnclampedAtTheStartsHeight) {
    const Common::Util::LinearInterpolator line;
    const Common::Util::QuadraticBezierInterpolator curve;
    const Vector3 s{0, 1, 0}, e{10, 5, -20};
    EXPECT_EQ(line.GetInterpolate(0.25f, s, e), Vector3(2.5f, 2, -5));
    EXPECT_EQ(line.GetInterpolate(1.5f, s, e), e);
    EXPECT_EQ(line.GetInterpolate(-1, s, e), s);
    // The curve takes x and z from the straight line but keeps the start's height of 1, where the
    // line rises to 2. Past the end it runs on: at 1.5 x is 15, where the line stops at 10.
    expectNear(curve.GetInterpolate(0.25f, s, e), {2.5f, 1, -5});
    expectNear(curve.GetInterpolate(1.5f, s, e), {15, 1, -30});
}

TEST_F(OldTrackUpdaterTest, TrackPointsAreMirroredForTheFarSeatIn2DAndScaledInEveryRoom) {
    FishTrackScale::m_vGlobalScale = {1.2f, 1.2f};
    trackfixtures::putTrack(1, 5, [](int) { return QARV_TrackPointDef{1, -98, 2, 30}; });
    struct Case {
        const char* name;
        bool far, room3D;
        Vector4 expected;
    };
    // Scaling turns 1 and 2 into 1.2 and 2.4 in all four cases. The far seat in 2D also negates x
    // and z and adds half a turn, 30 + 180 = 210. In a 3D room the seat makes no difference.
    const Case cases[] = {{"near seat, 2D", false, false, {1.2f, -98, 2.4f, 30}},
                          {"far seat, 2D", true, false, {-1.2f, -98, -2.4f, 210}},
                          {"far seat, 3D", true, true, {1.2f, -98, 2.4f, 30}},
                          {"near seat, 3D", false, true, {1.2f, -98, 2.4f, 30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackUpdateHooks::is3DRoom = [&] { return c.room3D; };
        Options o;
        o.far = c.far;
        auto u = make(1, o);
        const Vector4 p = u->GetTrackPoint(2);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
        EXPECT_EQ(p.w, c.expected.w);
        float x = 0, y = 0, z = 0, angle = 0;
        // The overload with output parameters must give the same scaled and mirrored values.
        u->GetTrackPoint(2, x, y, z, angle);
        EXPECT_EQ(Vector4(x, y, z, angle), p);
        // Past the end the point is zero, then mirrored like any other.
        EXPECT_EQ(u->GetTrackPoint(5).w, c.far && !c.room3D ? 180.0f : 0.0f);
        // Negating zero gives negative zero, which compares equal to zero, so the check holds for
        // the mirrored case too.
        EXPECT_EQ(Vector3(u->GetTrackPoint(5)), Vector3());
    }
}

TEST_F(OldTrackUpdaterTest, SubFishOffsetIsMirroredForTheFarSeatEvenIn3D) {
    trackfixtures::putTrack(1, 40, [](int) { return QARV_TrackPointDef{1, -98, 2, 0}; });
    TrackUpdateHooks::is3DRoom = [] { return true; };
    Options o;
    o.far = true;
    o.subId = 1;
    o.offset = {0.5f, 3, 1};
    auto u = make(1, o);
    frame(*u, 0);  // seeds
    frame(*u, 0);
    // The track point keeps its signs in a 3D room, but the offset's x and z are subtracted. Its
    // height is still added, so the fish ends at 0.5, -95, 1.
    expectNear(model->localPosition(), {1 - 0.5f, -98 + 3, 2 - 1});

    o.subId = 0;  // the leader carries no offset
    auto leader = make(1, o);
    frame(*leader, 0);
    frame(*leader, 0);
    expectNear(model->localPosition(), {1, -98, 2});
}

TEST_F(OldTrackUpdaterTest, SegmentsLastOneSecondFirstThenShrinkWithSpeed) {
    trackfixtures::putStraightTrack(1, 300);
    struct Case {
        const char* name;
        TrackInterpolationType type;
        float speed;
        std::vector<int> finishes;  // drawn frames (of 1/8 s, after the seed) that end a segment
    };
    // A segment takes its length in frames of 1/8 s, plus one frame that ends it. The first lasts
    // 1 s for both kinds, 8 + 1 = 9. Later ones last the smooth duration divided by the speed
    // factor: 1 s gives 9 frames, 0.5 s gives 5 and 0.25 s gives 3, so the small fish at factor 2
    // ends at 9, 12 and 15.
    const Case cases[] = {{"big fish", TrackInterpolationType::Linear, 1, {9, 18, 27}},
                          {"small fish", TrackInterpolationType::QuadraticBezier, 1, {9, 14, 19}},
                          {"small fish at factor 2", TrackInterpolationType::QuadraticBezier, 2, {9, 12, 15}},
                          {"big fish at factor 2", TrackInterpolationType::Linear, 2, {9, 14, 19}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options o;
        o.interpolation = c.type;
        auto u = make(1, o);
        EXPECT_EQ(u->SmoothDuration(), c.type == TrackInterpolationType::Linear ? 1.0f : 0.5f);
        frame(*u, 0, c.speed);
        std::vector<int> finishes;
        float last = u->TimeElapsed();
        for (int f = 1; finishes.size() < c.finishes.size() && f <= 40; ++f) {
            frame(*u, 0, c.speed);
            // The elapsed time grows within a segment and falls back at its end, so a drop marks
            // the frame that ended it.
            if (u->TimeElapsed() < last) finishes.push_back(f);
            last = u->TimeElapsed();
        }
        EXPECT_EQ(finishes, c.finishes);
    }
}

TEST_F(OldTrackUpdaterTest, FirstUpdateOnlySeedsThenTheModelMovesTowardTwentyOneFramesAhead) {
    trackfixtures::putStraightTrack(1, 100);
    // A place off the track, so it shows if the seeding update moves the model.
    model->setLocalPosition({9, 9, 9});
    auto u = make(1, {});
    frame(*u, 10);
    EXPECT_EQ(model->localPosition(), Vector3(9, 9, 9));
    frame(*u, 10);  // p = 0: the seeded start
    expectNear(model->localPosition(), {10, -98, 0});
    frame(*u, 10);  // p = 1/8 of the way to frame 31
    // The target is 10 + 21 = 31 and the track advances by 1 in x per frame, so an eighth of the
    // way is 12.625.
    expectNear(model->localPosition(), {10 + 21.0f / 8, -98, 0});

    // Reinitialization takes new start and target points but does not restart the segment's clock.
    // That is why the model is already two eighths of the way from 50 to 71 on its first move.
    u->Reinitialization();
    frame(*u, 50);  // re-seeds, no move
    expectNear(model->localPosition(), {10 + 21.0f / 8, -98, 0});
    frame(*u, 50);
    expectNear(model->localPosition(), {50 + 21.0f / 8 * 2, -98, 0});  // elapsed carried on
}

TEST_F(OldTrackUpdaterTest, NearTheEndTheTargetStaysOnTheLastPoint) {
    trackfixtures::putStraightTrack(1, 30);
    auto u = make(1, {});
    frame(*u, 25);
    // Frame 29 is the last point. The 40 updates cover 5 s, enough for several segments, so the
    // model has settled there although 21 frames ahead would lie past the end.
    for (int f = 0; f < 40; ++f) frame(*u, 29);
    expectNear(model->localPosition(), {29, -98, 0});
}

TEST_F(OldTrackUpdaterTest, PauseMidSegmentFreezesButAPauseAtElapsedZeroStillMovesThatFrame) {
    trackfixtures::putStraightTrack(1, 100);
    auto u = make(1, {});
    frame(*u, 0);
    u->SetPause(true);
    frame(*u, 0);  // elapsed was 0: moves and starts the clock
    expectNear(model->localPosition(), {0, -98, 0});
    EXPECT_EQ(u->TimeElapsed(), 0.125f);
    // The clock has now left zero, so the pause holds: neither time nor position changes.
    frame(*u, 0);
    frame(*u, 0);
    EXPECT_EQ(u->TimeElapsed(), 0.125f);
    expectNear(model->localPosition(), {0, -98, 0});

    // After the pause the segment goes on from 0.125 s, so the model is between two points when it
    // is paused again.
    u->SetPause(false);
    frame(*u, 0);
    frame(*u, 0);
    const Vector3 mid = model->localPosition();
    u->SetPause(true);
    frame(*u, 0);
    frame(*u, 0);
    EXPECT_EQ(model->localPosition(), mid);
}

TEST_F(OldTrackUpdaterTest, TurnsTheShorterWayAcrossZero) {
    // The start is frame 0 at 350 degrees and the target, 21 frames ahead, is at 10. The short way
    // is a turn of +20, so a quarter gives 355 and three quarters give 365, which reads as 5.
    trackfixtures::putTrack(1, 60, [](int i) { return QARV_TrackPointDef{0, -98, 0, i < 10 ? 350.0f : 10.0f}; });
    auto u = make(1, {});
    frame(*u, 0, 1, 0.25);
    frame(*u, 0, 1, 0.25);  // p = 0
    EXPECT_NEAR(heading(model), 350, 1e-3f);
    frame(*u, 0, 1, 0.25);  // p = 0.25: 355, not 265
    EXPECT_NEAR(heading(model), 355, 1e-3f);
    frame(*u, 0, 1, 0.25);
    frame(*u, 0, 1, 0.25);  // p = 0.75: 5
    EXPECT_NEAR(heading(model), 5, 1e-3f);
}

TEST_F(OldTrackUpdaterTest, BonusFishAndKeepAngleNeverTurnAndTheModelAxisTurnIsAbsolute) {
    trackfixtures::putTrack(1, 60, [](int) { return QARV_TrackPointDef{0, -98, 0, 90}; });
    // These three types ignore the track's angle of 90 and keep the model's heading at 0.
    for (int32_t type : {1591, 1592, 1593}) {
        Options o;
        o.fishType = type;
        auto u = make(1, o);
        for (int f = 0; f < 3; ++f) frame(*u, 0);
        EXPECT_NEAR(heading(model), 0, 1e-3f) << type;
    }
    Options o;
    o.modelAxis = true;
    auto u = make(1, o);
    frame(*u, 0);
    // The child's turn is worked out from its default on each update. Were it added to the present
    // rotation, the second pass would read 210 instead of 120.
    for (int f = 0; f < 4; ++f) {
        frame(*u, 0);
        EXPECT_NEAR(rotationChild->localEulerAngles().y, 120, 1e-3f);  // default 30 + 90, each frame
    }
    // The turn goes to the child, so the model itself is not rotated.
    EXPECT_NEAR(heading(model), 0, 1e-3f);
}

TEST_F(OldTrackUpdaterTest, DepthPinPlacesThe2DFishInFrontOfTheFishCamera) {
    trackfixtures::putTrack(1, 60, [](int) { return QARV_TrackPointDef{3, 4, 0, 0}; });
    auto* cam = engine::SceneObject::create("fourCamera")->add<engine::Camera>();
    cam->transform()->setPosition({0, 0, -50});
    struct Case {
        const char* name;
        bool specialLayer, room3D, camera;
        int32_t depth;
        float worldZ;
    };
    // The pinned distance from the camera is 100 plus 10 for each step of depth, so with the
    // camera at z -50 the fish lies at 50 for depth 0 and at 70 for depth 2. In the other three
    // cases the track's own z of 0 stays. x and y come from the track throughout.
    const Case cases[] = {{"depth 0", false, false, true, 0, -50 + 100},
                          {"depth 2", false, false, true, 2, -50 + 120},
                          {"special layer", true, false, true, 2, 0},
                          {"3D room", false, true, true, 2, 0},
                          {"no camera", false, false, false, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackUpdateHooks::is3DRoom = [&] { return c.room3D; };
        TrackUpdateHooks::fishCamera2D = [&]() -> engine::Camera* { return c.camera ? cam : nullptr; };
        Options o;
        o.specialLayer = c.specialLayer;
        auto u = make(1, o);
        // Zero is the starting depth and would be refused by SetDepth, so that case leaves the
        // call out.
        if (c.depth) u->SetDepth(c.depth);
        frame(*u, 0);
        frame(*u, 0);
        expectNear(model->position(), {3, 4, c.worldZ});
        // The direction of the pin is the camera's forward axis.
        if (c.camera && !c.specialLayer && !c.room3D) expectNear(u->DepthDir(), {0, 0, 1});
    }
}

TEST_F(OldTrackUpdaterTest, DepthBelowOneIsRefused) {
    trackfixtures::putTrack(1, 60, [](int) { return QARV_TrackPointDef{0, 0, 0, 0}; });
    auto* cam = engine::SceneObject::create("fourCamera")->add<engine::Camera>();
    cam->transform()->setRotation(engine::Quaternion::euler(0, 90, 0));  // looking along +x
    TrackUpdateHooks::fishCamera2D = [&] { return cam; };
    Options o;
    o.specialLayer = false;
    auto u = make(1, o);
    u->SetDepth(3);
    // Refused with an error, and the depth of 3 stays in force: 100 + 3 x 10 puts the fish 130
    // along x, the way the camera looks.
    u->SetDepth(0);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "鱼的深度必须大于0！"), 1);
    frame(*u, 0);
    frame(*u, 0);
    expectNear(model->position(), {130, 0, 0});
}

TEST_F(OldTrackUpdaterTest, WithoutModelNothingHappens) {
    trackfixtures::putStraightTrack(1, 60);
    auto u = make(1, {});
    // Destroys the model while the updater still refers to it.
    engine::destroyNow(model->sceneObject());
    frame(*u, 0);
    frame(*u, 0);
    // With a live model the second update would have started the clock at 0.125, so zero shows
    // that the update stopped before it.
    EXPECT_EQ(u->TimeElapsed(), 0);
}

}  // namespace
