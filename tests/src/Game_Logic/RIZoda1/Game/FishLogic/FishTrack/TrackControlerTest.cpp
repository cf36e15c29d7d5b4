// The second game's track controller on the manual clock: frames and
// interpolation, cycles, rotation modes, depth scales, point flags, catching
// up, the look-ahead and the depth table's file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "../../../../../PexaBase5/BundleSandbox.h"
#include "Game_Logic/RIZoda1/FishingGame/Tools/GCConf.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackControler.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// The id under which use() stores a test's track. Storing another track under it replaces the
// first, which the last test relies on.
constexpr int32_t kTrack = 7001;

// Points (10 i, 0, 0): x grows by 10 a point; `show` and `aniSpeed` per index.
RiZoda1_VectorTrackInfo straight(int32_t points, int32_t degree) {
    // The byte holds two values: the high four bits give the lock axis, here 2, and the low four
    // the show, here i % 16. Point 2 is 0x22, so lockAxis() gives 2 and playShow() gives 2.
    RiZoda1_VectorTrackInfo t;
    t.iTrackDegree = degree;
    for (int32_t i = 0; i < points; ++i)
        t.vTrackPoint.push_back({10.0f * static_cast<float>(i), 0, 0, 0, static_cast<uint8_t>(0x20 | (i % 16)),
                                 static_cast<uint16_t>(100 + i)});
    return t;
}

class RiZoda1TrackControler : public ::testing::Test {
protected:
    // The track table and the depth table are static and are cleared on both sides of a test. The
    // body is created here because the engine host, being a member, is already up at this point.
    RiZoda1TrackControler() {
        RiZoda1_FishTrackUtil::ClearAllTrackData();
        RiZoda1_TrackInfo::Reset();
        body = engine::SceneObject::create("fish_3");
    }
    ~RiZoda1TrackControler() override {
        RiZoda1_FishTrackUtil::ClearAllTrackData();
        RiZoda1_TrackInfo::Reset();
        // The camera pointer is static too. It is cleared while the host still lives, so the next
        // test does not start with a pointer into this one's scene.
        RiZoda1_TrackControler::_cameraTrans = nullptr;
    }
    void use(const RiZoda1_VectorTrackInfo& t) { RiZoda1_FishTrackUtil::AddTmpTrack(kTrack, t); }
    engine::Transform& tr() { return *body->transform(); }
    // moveTime set by hand, then placed.
    void at(float seconds) {
        c.moveTime = seconds;
        // This works out serverFrameIndex from moveTime as well as placing the body, at 0.05 s a
        // frame. The clock plays no part, so the tests can jump forward and back.
        c.UtPositionAndRotation();
    }

    engine::EngineHost host;
    // A plain pointer to an object made through the engine; the fixture does not delete it.
    engine::SceneObject* body = nullptr;
    RiZoda1_TrackControler c;
};

// A point lasts the degree in frames of 0.05 s, here 0.1 s. At 0.525 s the frame is 10.5 cut to
// 10, and the place is 5.25 points along. A full cycle is 10 * 2 * 0.05 = 1 s. The time lies
// mid-frame, so rounding cannot tip the index over.
TEST_F(RiZoda1TrackControler, DegreeTwoTenPointsAtHalfASecondAndAQuarter) {
    use(straight(10, 2));
    c.Init(&tr(), kTrack, 0);
    at(0.525f);
    EXPECT_EQ(c.serverFrameIndex, 10);
    // i = 5, m = 0.25: a quarter of the way from x 50 to x 60.
    EXPECT_NEAR(tr().localPosition().x, 52.5f, 1e-3f);
    EXPECT_FLOAT_EQ(c.cycleTime, 1.0f);
    EXPECT_FALSE(c.moveEnd());
}

// A cycle here is 10 * 0.05 = 0.5 s, so 1.23 s leaves 0.23 s for the placement. The frame index
// comes from the unwrapped time, 1.23 / 0.05 = 24.6 cut to 24, and the point flags use that index.
// A cycling fish does not end, although 24 is past the ten frames of the track.
TEST_F(RiZoda1TrackControler, ACycleWrapsThePlacementButNotTheFrameIndex) {
    use(straight(10, 1));
    c.Init(&tr(), kTrack, 0);
    c.cycle = true;
    at(1.23f);
    EXPECT_EQ(c.serverFrameIndex, 24);
    // t = 0.23: frame 4, m = 0.6 between x 40 and x 50.
    EXPECT_NEAR(tr().localPosition().x, 46.0f, 1e-2f);
    EXPECT_EQ(c.playShow(), 0) << "point 24 lies beyond the list";
    EXPECT_EQ(c.lockAxis(), 0);
    EXPECT_EQ(c.aniSpeed(), 0);
    EXPECT_FALSE(c.moveEnd());
}

// A single point has no next point to move towards, so the body keeps the position it had. Time
// and frame index still advance, because the end of the move is judged by them: one point of
// degree 3 ends at frame 3.
TEST_F(RiZoda1TrackControler, OnePointOrAMissingTrackNeverPlacesTheBody) {
    use(straight(1, 3));
    tr().setLocalPosition({1, 2, 3});
    c.Init(&tr(), kTrack, 0);
    host.step(0.1);
    c.Update();
    EXPECT_EQ(tr().localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(c.serverFrameIndex, 2);
    EXPECT_FALSE(c.moveEnd());
    at(0.15f);  // frame 3 = the degree
    EXPECT_TRUE(c.moveEnd());

    RiZoda1_TrackControler missing;
    // An unknown track falls back to degree 1 and an empty list. With no points the move counts as
    // ended at once, unless cycle is set, which rules out an end altogether.
    missing.Init(&tr(), 4242, 5);
    EXPECT_EQ(missing.trackDegree, 1);
    EXPECT_TRUE(missing.trackPoints.empty());
    const float before = missing.moveTime;
    missing.Update();
    EXPECT_EQ(missing.moveTime, before) << "no points: Update does nothing";
    EXPECT_TRUE(missing.moveEnd());
    missing.cycle = true;
    EXPECT_FALSE(missing.moveEnd());
}

// P is the point the body is leaving and Q the next one. At degree 1 each segment lasts 0.05 s, so
// the times below pick segments 0 to 3 in turn.
TEST_F(RiZoda1TrackControler, RotationModesThreeAndFourTurnHalfWayAboutZ) {
    // The body's own x axis after its rotation. A half turn about z sends it from +1 to -1, which
    // tells the two poses apart without comparing quaternions, where q and -q mean the same turn.
    const auto right = [&] { return tr().localRotation() * engine::Vector3::right(); };
    RiZoda1_VectorTrackInfo t;
    t.iTrackDegree = 1;
    // x rises, x falls, x stays with y falling, y rises.
    for (auto [x, y] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, -1.f}, {0.f, 5.f}})
        t.vTrackPoint.push_back({x, y, 0, 0, 0, 0});
    use(t);
    c.Init(&tr(), kTrack, 0);
    c.rotation = 3;
    at(0.0f);  // Q.x > P.x
    EXPECT_NEAR(right().x, -1.0f, 1e-5f);
    at(0.05f);  // Q.x < P.x
    EXPECT_NEAR(right().x, 1.0f, 1e-5f);
    // A quarter turn serves as a marker: the x axis now points along y, which neither pose of mode
    // 3 would give. Finding it unchanged shows that equal x values leave the rotation alone.
    tr().setLocalRotation(engine::Quaternion::euler(0, 0, 90));
    at(0.10f);  // Q.x = P.x: left as it was
    EXPECT_NEAR(right().y, 1.0f, 1e-5f);

    c.rotation = 4;
    tr().setLocalRotation(engine::Quaternion::identity());
    at(0.10f);  // Q.y < P.y
    EXPECT_NEAR(right().x, -1.0f, 1e-5f);
    // Mode 4 differs from mode 3 here: mode 3 undoes the half turn when the direction reverses,
    // while mode 4 keeps it when y rises again.
    at(0.15f);  // Q.y > P.y: never turns back
    EXPECT_NEAR(right().x, -1.0f, 1e-5f);
}

TEST_F(RiZoda1TrackControler, ModeZeroBlendsTheTwoHeadingsAndFlipsNegateAScaleAxis) {
    RiZoda1_VectorTrackInfo t;
    t.iTrackDegree = 2;
    for (auto [x, z] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {1.f, 2.f}}) t.vTrackPoint.push_back({x, 0, z, 0, 0, 0});
    use(t);
    c.Init(&tr(), kTrack, 0);
    // At degree 2 a segment lasts 0.1 s, so 0.05 s is its middle. The first segment looks along +x
    // and the next along +z; half of each is a 45 degree heading, with both components at 0.7071.
    at(0.05f);  // half way from P to Q: between facing +x and facing +z
    const engine::Vector3 fwd = tr().localRotation() * engine::Vector3::forward();
    EXPECT_NEAR(fwd.x, 0.70710678f, 1e-4f);
    EXPECT_NEAR(fwd.z, 0.70710678f, 1e-4f);

    c.rotation = 5;
    at(0.0f);
    EXPECT_EQ(tr().localScale(), engine::Vector3(-1, 1, 1)) << "Q.x > P.x flips x";
    // The body still carries the x scale of -1 that mode 5 gave it. Mode 6 must bring x back to 1,
    // so a flip does not carry over from one mode to the next. No y changes on this track, so y
    // stays at 1 as well.
    c.rotation = 6;
    at(0.0f);
    EXPECT_EQ(tr().localScale(), engine::Vector3(1, 1, 1));
}

// The scale runs linearly between neighbouring depths and is held at the end values outside them.
// At z = -48 the way from -70 to -26 is 22 / 44 = 0.5, so the scale is 0.8 + 0.5 * 0.2 = 0.9, and
// the body gets 1.8 in x and -1.8 in y.
TEST_F(RiZoda1TrackControler, DepthScalesBetweenTheThreePoints) {
    RiZoda1_TrackInfo::iCloseupZDepath = -70;
    RiZoda1_TrackInfo::fCloseupScale = 0.8f;
    RiZoda1_TrackInfo::iFarAwayZDepth = -26;
    RiZoda1_TrackInfo::fFarAwayScale = 1.0f;
    RiZoda1_TrackInfo::iFarFarAwayZDepth = -1;
    RiZoda1_TrackInfo::fFarFarAwayScale = 1.2f;
    // Init is not called, so the body is handed over directly; the scale depends on its z and
    // needs no track.
    c.fishBody = &tr();
    c.extraScale = 2;
    for (auto [z, scale] : {std::pair{-48.f, 0.9f}, {-80.f, 0.8f}, {5.f, 1.2f}}) {
        tr().setLocalPosition({0, 0, z});
        c.UtScale(2);
        EXPECT_NEAR(tr().localScale().x, 2 * scale, 1e-5f) << z;
        EXPECT_NEAR(tr().localScale().y, -2 * scale, 1e-5f) << z;
    }
}

// The point is the frame divided by the degree, and the remainder tells how far into the point the
// frame is. Frame 6 is 6 / 3 = point 2 with remainder 0, so its show appears; at frame 7, still
// point 2, the show is 0.
TEST_F(RiZoda1TrackControler, PointFlagsShowOnlyInAPointsFirstFrame) {
    use(straight(6, 3));
    c.Init(&tr(), kTrack, 6);  // point 2
    EXPECT_EQ(c.lockAxis(), 2);
    EXPECT_EQ(c.playShow(), 2);
    EXPECT_EQ(c.aniSpeed(), 102);
    c.serverFrameIndex = 7;
    EXPECT_EQ(c.playShow(), 0);
    c.serverFrameIndex = 1;  // frame 1 also shows
    EXPECT_EQ(c.playShow(), 0) << "point 0 has show 0";
    // The animation speed is not tied to a point's first frame: frame 4 has remainder 1 within
    // point 1 and still reads that point's 101.
    c.serverFrameIndex = 4;
    EXPECT_EQ(c.aniSpeed(), 101);
    // A negative index must be caught before the list is read; it gives 0, as an index beyond the
    // end does.
    c.serverFrameIndex = -1;
    EXPECT_EQ(c.lockAxis(), 0);
}

TEST_F(RiZoda1TrackControler, ReplenishRunsTwoStepsAFrameUntilTheLagIsATenth) {
    use(straight(100, 1));
    c.Init(&tr(), kTrack, 0);
    c.replenish = true;
    c.totalScaledTime = 0.3f;
    const float d = 1.0f / 30.0f;
    int doubled = 0;
    for (int frame = 0; frame < 12; ++frame) {
        host.step(d);
        // Update drops the flag itself once the lag is small enough, so the flag, the time and the
        // lag have to be read before the call to know which rate applies to it.
        const bool catching = c.replenish;
        const float before = c.moveTime, lag = c.totalScaledTime;
        c.Update();
        EXPECT_NEAR(c.moveTime - before, catching ? 2 * d : d, 1e-5f) << frame;
        if (catching) {
            ++doubled;
            EXPECT_NEAR(c.totalScaledTime, lag - d, 1e-5f);
        }
    }
    EXPECT_GE(doubled, 6);
    EXPECT_LE(doubled, 7);
    EXPECT_FALSE(c.replenish);
    EXPECT_LE(c.totalScaledTime, 0.1f + 1e-6f);
}

TEST_F(RiZoda1TrackControler, SetMoveOffsetRunsAFullUpdateAndSkipFrameAdvancesWholeFrames) {
    use(straight(10, 1));
    c.Init(&tr(), kTrack, 2);
    host.step(0.02);
    // Starting at frame 2 puts moveTime at 0.1 s, and the call adds the clock's 0.02 s because it
    // runs Update. At 0.12 s the place is 2.4 points along, x = 24, and the offset of 5 is added
    // to the track's y.
    c.SetMoveOffset(0, 5, 0);
    EXPECT_NEAR(c.moveTime, 0.12f, 1e-5f);
    EXPECT_NEAR(tr().localPosition().x, 24.0f, 1e-3f);
    EXPECT_NEAR(tr().localPosition().y, 5.0f, 1e-5f);
    c.SkipFrame(0);
    EXPECT_NEAR(c.moveTime, 0.12f, 1e-5f);
    // Three frames add 3 * 0.05 = 0.15 s and the frame index is worked out again at once: 0.27 /
    // 0.05 = 5.4, cut to 5. Skipping none changes nothing, so SkipFrame does not add the clock's
    // step as Update does.
    c.SkipFrame(3);
    EXPECT_NEAR(c.moveTime, 0.27f, 1e-5f);
    EXPECT_EQ(c.serverFrameIndex, 5);
    // A frozen controller ignores Update: the time stays at 0.27 s although the clock's last step
    // was 0.02 s.
    c.Freeze(true);
    c.Update();
    EXPECT_NEAR(c.moveTime, 0.27f, 1e-5f);
}

TEST_F(RiZoda1TrackControler, TheLookAheadIsSeventeenPointsOnAndLogsEachOverflow) {
    testsupport::LogCapture log;
    LogManager::getInst()->resetRates();
    use(straight(20, 2));
    // Frame 4 at degree 2 is point 2, and 2 + 17 = 19 is the last of the 20 points, at x = 190.
    // Frame 6 is point 3, which would need point 20, so the answer becomes the zero vector and a
    // line is logged.
    c.Init(&tr(), kTrack, 4);  // point 2: 19 is the last point
    EXPECT_EQ(c.getChuansongNext40FrameTrack(), engine::Vector3(190, 0, 0));
    // The index is set by hand and moveTime is not touched. That is why the logged line pairs
    // frame 6 with 0.2 s, the time of frame 4.
    c.serverFrameIndex = 6;
    EXPECT_EQ(c.getChuansongNext40FrameTrack(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(log.count("getChuansongNext40FrameTrack:7001fish:fish_3,iServerFrameIndex:6,trackDegree:2,"
                        "iTrackFrameIndex:6,moveTime:0.2overflow!"),
              1);
}

TEST_F(RiZoda1TrackControler, TheDepthTableFileIsReadSortedAndAMissingFileKeepsIt) {
    BundleSandbox box;
    box.enter();
    testsupport::TempDir res("rz_track_info");
    // The resource root is shared by the whole process. It is kept here and put back at the end,
    // and cached resources are dropped at both changes so that none found under one root is served
    // under the other.
    auto previous = engine::BuiltinResources::main().root();
    engine::BuiltinResources::main().setRoot(res.str());
    engine::BuiltinResources::main().unloadAll();
    {
        engine::EngineHost inner;
        std::filesystem::create_directories(res / "rz/conf");  // asset paths are lower-cased
        // The copy is of the project's own table, so the numbers below also pin that file's
        // contents: editing it means editing this test.
        std::filesystem::copy_file(std::filesystem::path(HALL_SOURCE_DIR) / "content/rizoda1/motion/conf/track_info.txt",
                                   res / "rz/conf/track_info.txt");
        // Parsed files are cached. Clearing before the load makes it read the copied file, and
        // clearing at the end keeps the parsed table from later tests.
        Common::Util::GCConf::CleanCacheAll();
        RiZoda1_TrackInfo::LoadConf("rz");
        EXPECT_EQ(RiZoda1_TrackInfo::iCloseupZDepath, -70);
        EXPECT_FLOAT_EQ(RiZoda1_TrackInfo::fCloseupScale, 0.8f);
        EXPECT_EQ(RiZoda1_TrackInfo::iFarAwayZDepth, -26);
        EXPECT_FLOAT_EQ(RiZoda1_TrackInfo::fFarAwayScale, 1.0f);
        EXPECT_EQ(RiZoda1_TrackInfo::iFarFarAwayZDepth, -1) << "-1.5 truncates toward zero";
        EXPECT_FLOAT_EQ(RiZoda1_TrackInfo::fFarFarAwayScale, 1.2f);
        EXPECT_EQ(RiZoda1_TrackInfo::iCloseupCatchZDepth, -14) << "the catch depths are swapped into order";
        EXPECT_EQ(RiZoda1_TrackInfo::iFarAwayCatchZDepth, 3);
        testsupport::LogCapture log;
        // There is no such folder under the temporary root. The load must leave the values of the
        // previous one in place instead of falling back to defaults or zeros.
        RiZoda1_TrackInfo::LoadConf("none");
        EXPECT_EQ(RiZoda1_TrackInfo::iCloseupZDepath, -70);
        Common::Util::GCConf::CleanCacheAll();
    }
    engine::BuiltinResources::main().setRoot(previous);
    engine::BuiltinResources::main().unloadAll();
    box.leave();
}

// Modes 0 and 7 blend the look along a segment into the look along the next;
// the looks are kept per segment, so steps forward, back, across a lock-axis
// flag and a mode change must each turn the body as if worked out afresh.
TEST_F(RiZoda1TrackControler, TurningModesFollowSegmentsForwardBackAndAcrossFlags) {
    RiZoda1_VectorTrackInfo t;
    t.iTrackDegree = 1;
    // Point 3 carries lock axis 2. With seven points, a segment i that blends into the next needs
    // point i + 2 to exist, so the steps below go no further than segment 4.
    const engine::Vector3 pts[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {2, 3, 0}, {4, 3, -2}, {5, 5, 1}, {7, 5, 1}};
    for (size_t i = 0; i < std::size(pts); ++i)
        t.vTrackPoint.push_back({pts[i].x, pts[i].y, pts[i].z, 0, static_cast<uint8_t>(i == 3 ? 0x20 : 0), 0});
    use(t);
    c.Init(&tr(), kTrack, 0);
    // Mode 7 works in the x-y plane, and its up vector depends on the sign of x. A segment with no
    // x movement, such as the one from point 2 to point 3, gives no turn at all.
    const auto flat = [](engine::Vector3 d) {
        if (d.x > 0) return engine::Quaternion::lookRotation(d, engine::Vector3::up());
        if (d.x < 0) return engine::Quaternion::lookRotation(d, engine::Vector3::down());
        return engine::Quaternion::identity();
    };
    const auto expected = [&](int32_t mode, size_t i, float m) {
        engine::Vector3 d1 = pts[i + 1] - pts[i], d2 = pts[i + 2] - pts[i + 1];
        if (mode == 7) {
            d1.z = d2.z = 0;
            return engine::Quaternion::nlerp(flat(d1), flat(d2), m);
        }
        // The flag of the segment's own point flattens both looks. Segment 4 climbs by 2, so as
        // the target of segment 3 it is (1, 0, 3), and on its own it is (1, 2, 3). A kept look
        // must therefore not be carried from one use to the other.
        if (i == 3) d1.y = d2.y = 0;  // the point's flags lock y
        return engine::Quaternion::nlerp(engine::Quaternion::lookRotation(d1, engine::Vector3::up()),
                                         engine::Quaternion::lookRotation(d2, engine::Vector3::up()), m);
    };
    // (mode, segment, fraction): on, on, back, across the flag, a mode change mid-segment.
    const std::tuple<int32_t, size_t, float> steps[] = {{0, 0, 0.25f}, {0, 0, 0.75f}, {0, 1, 0.5f}, {0, 2, 0.5f},
                                                        {0, 3, 0.5f},  {0, 4, 0.5f},  {0, 1, 0.25f}, {7, 1, 0.5f},
                                                        {7, 2, 0.5f},  {0, 2, 0.75f}, {7, 4, 0.5f}};
    for (const auto& [mode, i, m] : steps) {
        c.rotation = mode;
        // Degree 1 makes a segment 0.05 s long, so segment 3 at fraction 0.5 is 3.5 * 0.05 = 0.175
        // s.
        at((static_cast<float>(i) + m) * 0.05f);
        const engine::Quaternion want = expected(mode, i, m), got = tr().localRotation();
        EXPECT_NEAR(got.x, want.x, 1e-6f) << mode << " " << i << " " << m;
        EXPECT_NEAR(got.y, want.y, 1e-6f) << mode << " " << i << " " << m;
        EXPECT_NEAR(got.z, want.z, 1e-6f) << mode << " " << i << " " << m;
        EXPECT_NEAR(got.w, want.w, 1e-6f) << mode << " " << i << " " << m;
    }
}

// Fish on one track share the looks worked out for its segments; a track put
// anew under the same id turns the fish placed on it by its new points, while
// a fish placed before keeps the points it copied.
TEST_F(RiZoda1TrackControler, FishOnOneTrackShareLooksAndATrackPutAnewTurnsByItsOwnPoints) {
    // The sign mirrors the track in y and leaves x and z alone, so both versions have the same
    // timing and segments and differ in how they climb.
    const auto track = [](float sign) {
        RiZoda1_VectorTrackInfo t;
        t.iTrackDegree = 1;
        const engine::Vector3 pts[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 1}, {2, 3, 0}, {4, 3, -2}};
        for (const engine::Vector3& p : pts) t.vTrackPoint.push_back({p.x, sign * p.y, p.z, 0, 0, 0});
        return t;
    };
    // Worked out from the table passed in and not from the stored track, so it stays valid for the
    // old points after the id has been reused.
    const auto expected = [](const RiZoda1_VectorTrackInfo& t, size_t i, float m) {
        const auto p = [&](size_t k) {
            const RiZoda1_TrackPointDef& d = t.vTrackPoint[k];
            return engine::Vector3{d.iX, d.iY, d.iZ};
        };
        return engine::Quaternion::nlerp(engine::Quaternion::lookRotation(p(i + 1) - p(i), engine::Vector3::up()),
                                         engine::Quaternion::lookRotation(p(i + 2) - p(i + 1), engine::Vector3::up()),
                                         m);
    };
    // Fish that share kept looks should match exactly, not just closely. Comparing bits also
    // separates 0 from -0, which a float comparison would treat as equal.
    const auto bits = [](const engine::Quaternion& q) {
        return std::make_tuple(std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y), std::bit_cast<uint32_t>(q.z),
                               std::bit_cast<uint32_t>(q.w));
    };
    // Returns a plain bool so that it can serve in both directions: the loop at the end also has
    // to show that two rotations are not near.
    const auto near = [](const engine::Quaternion& got, const engine::Quaternion& want) {
        return std::fabs(got.x - want.x) < 1e-6f && std::fabs(got.y - want.y) < 1e-6f &&
               std::fabs(got.z - want.z) < 1e-6f && std::fabs(got.w - want.w) < 1e-6f;
    };
    const RiZoda1_VectorTrackInfo up = track(1), down = track(-1);
    engine::SceneObject* second = engine::SceneObject::create("fish_3");
    engine::SceneObject* third = engine::SceneObject::create("fish_3");
    RiZoda1_TrackControler c2, c3;
    use(up);
    c.Init(&tr(), kTrack, 0);
    c2.Init(second->transform(), kTrack, 0);
    const auto place = [](RiZoda1_TrackControler& k, float seconds) {
        k.moveTime = seconds;
        k.UtPositionAndRotation();
    };
    for (size_t i = 0; i < 3; ++i) {
        place(c, (static_cast<float>(i) + 0.5f) * 0.05f);
        place(c2, (static_cast<float>(i) + 0.5f) * 0.05f);
        EXPECT_EQ(bits(second->transform()->localRotation()), bits(tr().localRotation())) << i;
        EXPECT_TRUE(near(tr().localRotation(), expected(up, i, 0.5f))) << i;
    }
    // The new track goes under the same id while c is still in use. Looks kept by id alone would
    // now be wrong for one of the two: c has to go on with its copied points and c3 has to turn by
    // the mirrored ones.
    use(down);
    c3.Init(third->transform(), kTrack, 0);
    for (size_t i = 0; i < 3; ++i) {
        // A different fraction from the first loop, 0.25 in place of 0.5, so each rotation has to
        // be blended anew and cannot be left over from that loop.
        place(c, (static_cast<float>(i) + 0.25f) * 0.05f);
        place(c3, (static_cast<float>(i) + 0.25f) * 0.05f);
        EXPECT_TRUE(near(tr().localRotation(), expected(up, i, 0.25f))) << i;
        EXPECT_TRUE(near(third->transform()->localRotation(), expected(down, i, 0.25f))) << i;
        // Without this check the two above could pass on tracks that turn alike. Even the level
        // segment 0 differs, because it already blends into segment 1, which climbs in one track
        // and falls in the other.
        EXPECT_FALSE(near(third->transform()->localRotation(), expected(up, i, 0.25f))) << i;
    }
}

}  // namespace
