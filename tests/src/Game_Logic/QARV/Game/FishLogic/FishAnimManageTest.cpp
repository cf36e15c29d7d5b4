/*
 * Drives the fish animation manager over two kinds of body: one that plays named clips through a
 * clip player, and one whose mesh vertices are replaced from stored frames. The tests move the
 * wall clock by hand, call Update on the manager and read the first mesh vertex to see which frame
 * is showing. The stored frames sit in a static map that is filled before a vertex fish is
 * registered and cleared after the test. The later tests leave the manager aside and check how
 * vertex data is packed, converted and written to a mesh.
 */
#include "FishFixture.h"

#include <tuple>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/VertexFrameCache.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "support/LogCapture.h"

namespace {

using namespace fishfixture;

class FishAnimManageTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        // A plain pointer into a static owner: the fixture borrows the manager and must not delete
        // it.
        manage = QARV_FishContain::m_animManage.get();
        // A fixed starting time keeps the elapsed time that Update sees independent of when the
        // test runs.
        engine::WallClock::setEpochUnixMs(1'700'000'000'000);
    }
    void TearDown() override {
        // The map is static and outlives the test object, so the entry for type 77 would otherwise
        // still be there in the next test.
        QARV_FishAnimManage::m_dicFishAnimData.clear();
        FishTest::TearDown();
    }
    // A vertex-cache fish of type 77: one vertex, animations "a" (3 frames,
    // once) and "b" (2 frames, loop); frame f of "a" is x = f, of "b" x = 10 + f.
    std::shared_ptr<QARV_FishBase> vertexFish() {
        auto d = std::make_shared<QARV_FishAnimData>();
        d->iFishType = 77;
        d->animNames = {"a", "b"};
        d->verties = {{{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}}, {{{10, 0, 0}}, {{11, 0, 0}}}};
        d->wrapModes = {engine::WrapMode::Once, engine::WrapMode::Loop};
        d->time = {0.5f, 0.25f};
        // The entry goes in before Register below, under the same number as m_iFishType, which
        // ties the fish to its frames.
        QARV_FishAnimManage::m_dicFishAnimData[77] = d;
        auto f = std::make_shared<QARV_FishBase>();
        f->m_iFishType = 77;
        f->m_iMainID = 5;
        auto* body = engine::SceneObject::create("77");
        auto* filter = body->add<engine::MeshFilter>();
        filter->sharedMesh = std::make_shared<engine::Mesh>();
        // One vertex, to match the single vertex in each stored frame.
        filter->sharedMesh->vertices = {{0, 0, 0}};
        f->m_pFishBodyInfo = body;
        manage->Register(f.get());
        return f;
    }
    float meshX(QARV_FishBase& f) { return f.m_pFishBodyInfo->get<engine::MeshFilter>()->mesh()->vertices[0].x; }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // 34 ms is enough for Update to take one animation step, and the frame counts in the
            // tests below rely on that.
            engine::WallClock::advance(0.034);
            manage->Update();
        }
    }

    QARV_FishAnimManage* manage = nullptr;
};

TEST_F(FishAnimManageTest, TheBodyChoosesTheBackEnd) {
    // Type 1001 ends up with a playing clip and type 1002 with an animation info, though both are
    // made the same way.
    auto legacy = made(record(1001));
    EXPECT_NE(manage->FindAnimation(legacy.get()), nullptr);
    EXPECT_EQ(manage->GetCurAnimName(legacy.get()), "swim0");
    auto bare = made(record(1002));
    EXPECT_NE(manage->FindAnimInfo(bare.get()), nullptr);
    EXPECT_EQ(bare->m_pAnimationInfo, manage->FindAnimInfo(bare.get()));
    // Destroying the fish clears both links to the info, and the info moves to the idle list
    // instead of being lost.
    bare->Destory();
    EXPECT_EQ(manage->FindAnimInfo(bare.get()), nullptr);
    EXPECT_EQ(bare->m_pAnimationInfo, nullptr);
    EXPECT_EQ(manage->m_lisIdleFishAnimInfo.size(), 1u);
}

TEST_F(FishAnimManageTest, EmptyAndMissingClipsChangeNothing) {
    auto f = made(record(1001));
    testsupport::LogCapture logs;
    manage->Play(f.get(), "", "");
    EXPECT_EQ(logs.count("animName is not null"), 1);
    // The fish has no attack0 clip, so swim0 stays current. The dead0 call further down shows that
    // Play does switch when the clip exists.
    manage->Play(f.get(), "attack0", "");
    EXPECT_EQ(manage->GetCurAnimName(f.get()), "swim0");
    manage->Play(f.get(), "dead0", "");
    EXPECT_EQ(manage->GetCurAnimName(f.get()), "dead0");
    EXPECT_TRUE(f->m_pAnimation->isPlaying("dead0"));
}

TEST_F(FishAnimManageTest, SpeedGoesToTheClipAndAPauseResumesTheClip) {
    auto f = made(record(1001));
    EXPECT_FLOAT_EQ(f->m_pAnimation->state("swim0")->speed, 0.5f);  // the default factor at set-up
    manage->ChangeSpeed(f.get(), 0.0f);
    EXPECT_FLOAT_EQ(manage->GetSpeed(f.get()), 0.0f);
    // The pause stops the clip itself as well as setting the stop flag, and continuing brings back
    // swim0 by name without a new Play.
    f->PauseAnim();
    EXPECT_TRUE(manage->GetBStop(f.get()));
    EXPECT_FALSE(f->m_pAnimation->isPlaying());
    f->ContinueAni();
    EXPECT_FALSE(manage->GetBStop(f.get()));
    EXPECT_TRUE(f->m_pAnimation->isPlaying("swim0"));
    EXPECT_FLOAT_EQ(manage->GetAnimTime(f.get(), "dead0"), 1.0f);
}

TEST_F(FishAnimManageTest, TicksPerFrameCanSlowButNotSpeedUp) {
    auto f = vertexFish();
    // The expected ticks match 1 / speed cut to a whole number and held at 1 or more: 1 / 0.3 =
    // 3.33 gives 3, 1 / 0.5 gives 2, and 1 / 4 = 0.25 is raised to 1.
    for (auto [speed, ticks] : {std::pair{4.0f, 1}, {0.5f, 2}, {0.3f, 3}}) {
        manage->ChangeSpeed(f.get(), "a", speed);
        EXPECT_EQ(manage->FindAnimInfo(f.get())->m_lisAnimInteral[0], ticks) << speed;
    }
    manage->ChangeSpeed(f.get(), "zz", 0.5f);  // missing: ignored
    EXPECT_FLOAT_EQ(manage->GetAnimTime(f.get(), "b"), 0.25f);
    EXPECT_FLOAT_EQ(manage->GetAnimTime(f.get(), "zz"), 0.0f);
}

TEST_F(FishAnimManageTest, AOnceAnimationStopsOnItsLastFrameAndALoopWraps) {
    auto f = vertexFish();
    manage->Play(f.get(), "a", "");
    tick();  // first call only takes the time
    tick(2);
    EXPECT_FLOAT_EQ(meshX(*f), 2);
    tick();
    EXPECT_TRUE(manage->GetBStop(f.get()));
    EXPECT_FLOAT_EQ(meshX(*f), 2);

    // The third argument names the animation that follows. From frame 0 the three ticks show
    // frames 1 and 2 of "a" and then frame 0 of "b", so x goes 1, 2, 10.
    manage->Play(f.get(), "a", "b");
    tick(3);
    EXPECT_EQ(manage->GetCurAnimName(f.get()), "b");
    EXPECT_FLOAT_EQ(meshX(*f), 10);
    tick(2);
    EXPECT_FLOAT_EQ(meshX(*f), 10);  // 11, then round to 10
    EXPECT_FALSE(manage->GetBStop(f.get()));
}

TEST_F(FishAnimManageTest, TheTickRunsOneStepAFrameAndRestartsWhenTheClockGoesBack) {
    auto f = vertexFish();
    manage->Play(f.get(), "b", "");
    manage->Update();
    engine::WallClock::advance(0.5);  // a long frame: still one step
    manage->Update();
    EXPECT_FLOAT_EQ(meshX(*f), 11);
    // With the clock now behind the stored time, Update takes the new time as its base and makes
    // no step, so x stays 11.
    engine::WallClock::setEpochUnixMs(1'600'000'000'000);
    manage->Update();
    EXPECT_EQ(manage->m_iLastTime, QARV_FishAnimManage::NowMs());
    EXPECT_FLOAT_EQ(meshX(*f), 11);
}

TEST_F(FishAnimManageTest, PackingRoundsBothSignsAlike) {
    // value, packed magnitude in the 32-bit x field, unpacked value
    const std::vector<std::tuple<float, uint32_t, float>> cases = {
        {0.016f, 2, 0.02f}, {-0.016f, 2, -0.02f}, {10.23f, 1023, 10.23f}, {0.0f, 0, 0.0f}, {-0.004f, 0, 0.0f}};
    // The magnitude is the value times 100, rounded: 0.016 gives 1.6 and so 2. The sign is a
    // separate bit, which -0.004 sets even though its magnitude rounds to 0.
    for (auto [v, mag, back] : cases) {
        const uint32_t p = QARV_FishAnimData::Pack32({v, 0, 0});
        EXPECT_EQ(p >> 21 & 0x3FF, mag) << v;
        EXPECT_EQ((p >> 31) != 0, v < 0) << v;
        EXPECT_NEAR(QARV_FishAnimData::Unpack32(p).x, back, 1e-6) << v;
    }
    // Golden 32-bit value: x -1.5 (sign, 150), y 2 (200), z -0.5 (sign, 50).
    EXPECT_EQ(QARV_FishAnimData::Pack32({-1.5f, 2, -0.5f}), (1u << 31) | (150u << 21) | (200u << 10) | (1u << 9) | 50u);
}

TEST_F(FishAnimManageTest, ALargeCoordinateSwitchesTheAssetToTheLongForm) {
    // The short x field has ten bits, so 10.23 packs as 1023 and just fits, while 10.24 would need
    // 1024. One such value moves the whole asset to the long form, and its 2 frames of 2 vertices
    // then take 8 entries, not 4.
    for (auto [x, longForm] : {std::pair{10.23f, false}, {10.24f, true}}) {
        QARV_FishAnimData d;
        d.iFishType = 8;
        d.animNames = {"swim0"};
        d.verties = {{{{x, -3.5f, 1}, {0, 0, 0}}, {{1, 2, 3}, {-4, 5, -5}}}};
        d.normals = {{{{0, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, -1, 0}}}};
        d.Compression();
        EXPECT_EQ(d.useLongCompress, longForm) << x;
        EXPECT_EQ(d.allComVerties->size(), longForm ? 8u : 4u);
        d.Decompression();
        ASSERT_EQ(d.verties.size(), 1u);
        ASSERT_EQ(d.verties[0].size(), 2u);
        EXPECT_NEAR(d.verties[0][0][0].x, x, 1e-4);
        EXPECT_NEAR(d.verties[0][1][1].z, -5, 1e-4);
        EXPECT_NEAR(d.normals[0][1][1].y, -1, 1e-4);
    }
    QARV_FishAnimData empty;
    empty.Decompression();  // logged, nothing else
    EXPECT_TRUE(empty.verties.empty());
}

TEST_F(FishAnimManageTest, ConvertersKeepTheLowHalfFirstAndDropLeftovers) {
    const std::vector<int64_t> longs{0x0000000200000001LL, -1};
    EXPECT_EQ(*QARV_FishAnimData::ConvertLongToIntArray(longs), (std::vector<int32_t>{1, 2, -1, -1}));
    // Two 32-bit values make one 64-bit value, so the odd third one is dropped.
    EXPECT_EQ(*QARV_FishAnimData::ConvertIntToLongArray(std::vector<int32_t>{1, 2, 3}),
              (std::vector<int64_t>{0x0000000200000001LL}));
    EXPECT_EQ(*QARV_FishAnimData::ConvertIntToByteArray(std::vector<int32_t>{0x04030201}),
              (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(*QARV_FishAnimData::ConvertByteToIntArray(std::vector<uint8_t>{1, 2, 3, 4, 5}),
              (std::vector<int32_t>{0x04030201}));
    // An absent input gives an absent result, not an empty array.
    EXPECT_FALSE(QARV_FishAnimData::ConvertByteToLongArray(std::nullopt).has_value());
}

TEST_F(FishAnimManageTest, AVertexFrameNeedsAMesh) {
    engine::MeshFilter* filter = engine::SceneObject::create("m")->add<engine::MeshFilter>();
    const std::vector<engine::Vector3> frame{{1, 2, 3}};
    EXPECT_FALSE(engine::writeVertexFrame(*filter, frame));
    auto shared = std::make_shared<engine::Mesh>();
    filter->sharedMesh = shared;
    EXPECT_TRUE(engine::writeVertexFrame(*filter, frame));
    EXPECT_EQ(filter->mesh()->vertices, frame);
    EXPECT_TRUE(shared->vertices.empty());  // the asset's mesh is left alone
}

}  // namespace
