/*
 * Checks how a fish is turned along its track: the helper takes the direction between two track
 * points, makes a heading of it and writes that to the fish's body. The track is a function of the
 * frame, so a test makes a sharp turn or a standstill by replacing it between calls. The helper
 * remembers its smoothed angle and its last valid direction, so the order of calls matters and a
 * fresh helper is used where no memory is wanted.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/FishTrackTangentOrientHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FishEntityFakes.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdate.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "TrackFixtures.h"
#include "engine/core/EngineHost.h"

namespace {

using engine::Vector3;
using engine::Vector4;

using trackfixtures::expectNear;

// A classic track whose points come from a function of the frame.
class FakeTrack : public ITrackUpdate {
public:
    std::function<Vector4(int32_t)> at;
    void UpdateTransform(int32_t, float) override {}
    void SetPause(bool) override {}
    void SetDepth(int32_t) override {}
    void Reinitialization() override {}
    Vector4 GetTrackPoint(int32_t i) override { return at(i); }
};

class TangentOrientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook outlives the test and captures this fixture, so TearDown has to reset it.
        // Reading room3D through the fixture lets a test switch rooms after SetUp.
        TrackUpdateHooks::is3DRoom = [this] { return room3D; };
        fish.body = engine::SceneObject::create("body");
        fish.track = &track;
        fish.existFrames = 200;
        track.at = [](int32_t i) { return Vector4(static_cast<float>(i), -98, 0, 90); };  // along +x
    }
    void TearDown() override { TrackUpdateHooks::Reset(); }
    float heading() { return fish.body->transform()->localEulerAngles().y; }

    engine::EngineHost host;
    fishfakes::Journal journal;
    fishfakes::RecordingFish fish{&journal};
    FakeTrack track;
    FishTrackTangentOrientHelper helper;
    bool room3D = false;
};

TEST_F(TangentOrientTest, StraightTrackGivesAConstantHeadingFromTheFirstCall) {
    for (int frame = 0; frame < 5; ++frame) {
        fish.normalUtCount = static_cast<float>(frame) + 0.7f;
        helper.Align(&fish);
        EXPECT_NEAR(heading(), 90, 1e-3f) << frame;
    }
    expectNear(helper.GetCurrentTrackTangentDirection(&fish), {1, 0, 0});
}

// The first Align takes 0 at once and smoothing starts with the next. The angle left shrinks to
// 0.8 of itself per call, giving 18, 32.4, 43.92 and so on.
TEST_F(TangentOrientTest, ATurnOfNinetyDegreesClosesAFifthOfTheRestEachCall) {
    track.at = [](int32_t i) { return Vector4(0, 0, static_cast<float>(i), 0); };  // along +z
    helper.Align(&fish);
    EXPECT_NEAR(heading(), 0, 1e-3f);
    track.at = [](int32_t i) { return Vector4(static_cast<float>(i), 0, 0, 0); };
    float expected = 0;
    for (int call = 0; call < 6; ++call) {
        helper.Align(&fish);
        expected += 0.2f * (90 - expected);
        EXPECT_NEAR(heading(), expected, 1e-3f) << call;
    }
    helper.Reset();
    helper.Align(&fish);  // after a reset the first call takes the angle at once
    EXPECT_NEAR(heading(), 90, 1e-3f);
}

// The helper holds heading 350 as -10. The target 10 is then 20 degrees away by the short way, so
// one call adds 4 and gives -6. Blending plain 350 towards 10 would give 282, a swing the wrong
// way.
TEST_F(TangentOrientTest, TurningFromNearlyFullCircleGoesAcrossZero) {
    track.at = [](int32_t i) { return Vector4(-0.1736f * i, 0, 0.9848f * i, 0); };  // heading 350
    helper.Align(&fish);
    track.at = [](int32_t i) { return Vector4(0.1736f * i, 0, 0.9848f * i, 0); };  // heading 10
    helper.Align(&fish);
    EXPECT_NEAR(helper.SmoothedOrientAngle(), -10 + 4, 1e-2f);
}

TEST_F(TangentOrientTest, SamplesTwentyFramesAheadOrTheLastTwentyNearTheEnd) {
    // Along +x up to frame 180, then along +z.
    const auto at = [](int32_t i) { return i <= 180 ? Vector4(float(i), 0, 0, 0) : Vector4(180, 0, float(i - 180), 0); };
    track.at = at;
    struct Case {
        float frame;
        int32_t exist, from, to;
    };
    // The start is the frame held between 0 and exist - 21, with 0 winning on short tracks; the
    // end is 20 later, but at most exist - 1. Frame 190 of 200 would need point 210, so 179 to 199
    // is used, and 15 frames leave only 0 to 14.
    for (const Case& c : {Case{10, 200, 10, 30}, Case{170, 200, 170, 190}, Case{190, 200, 179, 199},
                          Case{500, 200, 179, 199}, Case{-5, 200, 0, 20}, Case{5, 21, 0, 20}, Case{5, 15, 0, 14}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " of " << c.exist);
        FishTrackTangentOrientHelper h;
        fish.normalUtCount = c.frame;
        fish.existFrames = c.exist;
        expectNear(h.GetCurrentTrackTangentDirection(&fish), (Vector3(at(c.to)) - Vector3(at(c.from))).normalized());
    }
}

// The sampled tangent is tried first, then the last valid one, then an angle: the track's own, or
// the fish's if it has no track. An angle a means the direction (sin a, 0, cos a), so 180 is -z
// and 90 is +x.
TEST_F(TangentOrientTest, FallbacksWithoutAUsableTangent) {
    fish.angle = 90;
    track.at = [](int32_t i) { return Vector4(1, 2, 3, i == 4 ? 180.0f : 0.0f); };  // standing still
    fish.normalUtCount = 4;
    // No last tangent: the track angle at the frame.
    expectNear(helper.GetCurrentTrackTangentDirection(&fish), {0, 0, -1});
    // The last valid tangent wins over the angle once there is one.
    track.at = [](int32_t i) { return Vector4(static_cast<float>(i), 0, 0, 0); };
    expectNear(helper.GetCurrentTrackTangentDirection(&fish), {1, 0, 0});
    track.at = [](int32_t) { return Vector4(1, 2, 3, 0); };
    expectNear(helper.GetCurrentTrackTangentDirection(&fish), {1, 0, 0});

    FishTrackTangentOrientHelper noTrack;
    fish.track = nullptr;
    expectNear(noTrack.GetCurrentTrackTangentDirection(&fish), {1, 0, 0});  // the fish's angle, 90
    fish.track = &track;
    // A single frame gives no second point to sample. The fish's angle is still 90, so +z shows
    // that the track's angle was taken.
    fish.existFrames = 1;
    FishTrackTangentOrientHelper oneFrame;
    expectNear(oneFrame.GetCurrentTrackTangentDirection(&fish), {0, 0, 1});  // the track angle 0
}

// In a 3D room even the first call moves only a fifth of the way, here from the identity rotation,
// where the flat room jumps straight to the first angle.
TEST_F(TangentOrientTest, In3DTheBodyRotatesAFifthOfTheWayKeepingHeight) {
    room3D = true;
    track.at = [](int32_t i) { return Vector4(static_cast<float>(i), static_cast<float>(i), 0, 0); };
    helper.Align(&fish);
    const auto target = engine::Quaternion::lookRotation(Vector3(1, 1, 0).normalized(), Vector3::up());
    const auto expected = engine::Quaternion::slerp(engine::Quaternion::identity(), target, 0.2f);
    EXPECT_NEAR(engine::Quaternion::angle(fish.body->transform()->rotation(), expected), 0, 0.01f);
}

TEST_F(TangentOrientTest, WithoutFishOrBodyNothingHappens) {
    helper.Align(nullptr);
    fish.body = nullptr;
    helper.Align(&fish);
    EXPECT_EQ(helper.SmoothedOrientAngle(), 0.0f);
}

}  // namespace
