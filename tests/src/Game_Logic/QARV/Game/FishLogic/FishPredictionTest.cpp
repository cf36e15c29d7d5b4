// Where a fish will be: the aim prediction and the teleport effect's point.
#include "FishFixture.h"

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdate.h"
#include "engine/core/Quaternion.h"
#include "support/LogCapture.h"

namespace {

using namespace fishfixture;

// Puts a single fish on track 7 and raises its parent layer by 2, so an expected world position is
// the track's own point plus that layer.
class FishPrediction : public FishTest {
protected:
    // The layer is moved before the fish is made, and `start` becomes the record's frame index,
    // from which the prediction counts on.
    std::shared_ptr<QARV_FishBase> onTrack(int32_t start) {
        putTrack(7, 500);
        contain->m_lisFishContains[1]->transform()->setPosition({0, 2, 0});
        auto r = record(1001, 1, 7);
        r.iNowFrameIndex = start;
        return made(r);
    }
    // Gives the point in the track's own coordinates, without the layer, which callers add
    // themselves; `heading` is filled only when asked for.
    engine::Vector3 trackPoint(QARV_FishBase& f, int32_t frame, float* heading = nullptr) {
        float x = 0, y = 0, z = 0, h = 0;
        f.GetIndexTrackPoint(static_cast<float>(frame), x, y, z, h);
        if (heading) *heading = h;
        return {x, y, z};
    }
    static void expectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-4) << what;
        EXPECT_NEAR(a.y, b.y, 1e-4) << what;
        EXPECT_NEAR(a.z, b.z, 1e-4) << what;
    }
    // Counts add up over the whole test, so a second check that still finds 1 proves the step
    // between logged nothing.
    testsupport::LogCapture logs;
};

TEST_F(FishPrediction, LaterPositionReadsTheTrackAheadAtTheFishSpeed) {
    auto f = onTrack(100);
    speed.speed = 1.5f;
    const engine::Vector3 layer{0, 2, 0};
    // 100 + 1.5 x 3 = 104.5: frame 104. The real aim point lies 0.2 ahead of
    // "autofire" and turns with the track's heading.
    engine::SceneObject* aim = f->GetRealyAutoFirePos(0);
    ASSERT_NE(aim, nullptr);
    const engine::Vector3 local = aim->transform()->localPosition();
    EXPECT_NEAR(local.z, 0.2f, 1e-6);
    float h = 0;
    const engine::Vector3 p = trackPoint(*f, 104, &h);
    const float bodyZ = f->GetRootNode()->eulerAngles().z;
    const engine::Vector3 turned = engine::Quaternion::euler({0, h, bodyZ}) * local;
    // Unturned, the offset lies along z alone and this sum would be 0; without this check a
    // prediction that skips the rotation could pass.
    EXPECT_GT(std::fabs(turned.x) + std::fabs(turned.y), 0.1f);  // the turn is seen
    expectNear(f->GetLaterPosition(3), p + turned + layer, "aim offset");
    // With the offset gone, the cases below compare bare track points.
    aim->transform()->setLocalPosition({});
    expectNear(f->GetLaterPosition(3), p + layer, "no offset");

    // Cycle fish wrap past the end; others fly off and fall back to the body.
    f->m_fNormalUtCountNum = 498;
    // 498 + 4.5 = 502.5 runs past the 500 frames of the track and wraps to frame 2.
    f->m_bCycle = true;
    expectNear(f->GetLaterPosition(3), trackPoint(*f, 2) + layer, "cycle");
    f->m_bCycle = false;
    expectNear(f->GetLaterPosition(3), f->GetFish3DPosition(0), "gone");
    EXPECT_EQ(logs.count("魚飛走了"), 1);

    // Back well inside the track, so only the pause can cause the fallback to the body.
    f->m_fNormalUtCountNum = 100;
    speed.paused = true;
    expectNear(f->GetLaterPosition(3), f->GetFish3DPosition(0), "paused");
    EXPECT_EQ(logs.count("魚飛走了"), 1);
}

TEST_F(FishPrediction, TeleportPointIsTwentyFramesPastTheTruncatedCursor) {
    auto f = onTrack(100);
    ITrackUpdate* track = f->GetTrackUpdateItem();
    ASSERT_NE(track, nullptr);
    // 100.9 truncates to 100, giving frame 120; rounding would give 121.
    f->m_fNormalUtCountNum = 100.9f;
    const engine::Vector4 got = f->getChuansongNext40FrameTrack();
    const engine::Vector4 want = track->GetTrackPoint(120);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.z, want.z);
    EXPECT_EQ(got.w, want.w);
    // Shows that the two neighbouring frames differ in x, without which the checks above could not
    // tell truncating from rounding.
    EXPECT_NE(got.x, track->GetTrackPoint(121).x);

    QARV_FishBase bare;  // no track updater yet
    const engine::Vector4 none = bare.getChuansongNext40FrameTrack();
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.w, 0);
}

}  // namespace
