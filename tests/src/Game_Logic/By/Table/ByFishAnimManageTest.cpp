// The first game's fish animation: the packed vertex words, the 20 ms baked
// clock, speeds as ticks per frame, end callbacks, clip-played fish and the
// load chain over the type list.
#include <gtest/gtest.h>

#include "ByTableFixture.h"
#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimManage.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace bytest {
namespace {

// Drives By_FishAnimManage without a table. bake() puts synthetic data straight into the static
// type map, fish() builds a body with a one-vertex mesh, and the tests then Register, Play and
// advance time. Time moves either through ticks(), which is one UtAnim per tick, or through
// UpdateBaked with a clock in milliseconds. A vertex x of frame / 100 lets a test read the shown
// frame back from the mesh.
class ByFishAnim : public ByTableTest {
protected:
    ByFishAnim() {
        // The map is static and outlives each manager, so it is emptied before and after a test;
        // otherwise types baked by one test would still answer in the next.
        By_FishAnimManage::m_dicFishAnimData.clear();
        animHost = engine::SceneObject::create("fish_anim");
        anim = animHost->add<By_FishAnimManage>();
    }
    ~ByFishAnim() override { By_FishAnimManage::m_dicFishAnimData.clear(); }

    // A baked type: `frames` frames per action of one vertex each, x = frame / 100.
    static void bake(int32_t type, std::vector<std::pair<std::string, int>> acts, bool loopFirst) {
        // The outer index of verties and normals is the action, in the same order as animNames,
        // wrapModes and time, then comes the frame, then the vertex. The arrays must grow
        // together, because an action is found by its name and used by its index.
        auto d = std::make_shared<By_FishAnimData>();
        d->iFishType = type;
        for (size_t a = 0; a < acts.size(); ++a) {
            d->animNames.push_back(acts[a].first);
            // Just the first action can loop; the later ones play once and are the ones that can
            // end with a callback.
            d->wrapModes.push_back(a == 0 && loopFirst ? engine::WrapMode::Loop : engine::WrapMode::Once);
            // The stored length is frames / 20, so 3 frames give 0.15. It is a value of its own
            // and is not worked out from the 20 ms ticks.
            d->time.push_back(static_cast<float>(acts[a].second) / 20);
            std::vector<std::vector<engine::Vector3>> frames;
            for (int f = 0; f < acts[a].second; ++f) frames.push_back({{static_cast<float>(f) / 100, 0, 0}});
            d->verties.push_back(frames);
            d->normals.push_back(frames);
        }
        By_FishAnimManage::m_dicFishAnimData[type] = d;
    }
    // The caller owns the fish while the manager is handed a raw pointer, so the result must stay
    // alive for as long as the test goes on ticking it.
    std::unique_ptr<RecordingFish> fish(int32_t type, int32_t id) {
        auto f = std::make_unique<RecordingFish>(nullptr);
        f->m_iFishType = type;
        f->m_iMainID = id;
        auto* body = engine::SceneObject::create("body");
        auto* mf = body->add<engine::MeshFilter>();
        mf->sharedMesh = std::make_shared<engine::Mesh>();
        // One vertex, as in the baked frames, at a position that no baked frame has: a mesh that
        // was never written reads 9 instead of a believable frame value.
        mf->sharedMesh->vertices = {{9, 9, 9}};
        f->m_orginMeshFilter = engine::Ref<engine::Component>(mf);
        return f;
    }
    static float meshX(By_FishBase& f) {
        return static_cast<engine::MeshFilter*>(f.m_orginMeshFilter.get())->mesh()->vertices.at(0).x;
    }
    // Calls the tick directly and so bypasses the millisecond clock; n is an exact number of
    // ticks.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) anim->UtAnim();
    }
    engine::SceneObject* animHost = nullptr;
    By_FishAnimManage* anim = nullptr;
};

TEST_F(ByFishAnim, PackedWordsMatchTheHandPackedLayouts) {
    // Hundredths packed as sign and magnitude: x is 150 << 21, the sign of y is bit 20, y is 25 <<
    // 10 and z is 30. Together they give 0x12D0641E.
    EXPECT_EQ(By_FishAnimData::PackShort({1.5f, -0.25f, 0.3f}), 0x12D0641E);
    const engine::Vector3 back = By_FishAnimData::UnpackShort(0x12D0641E);
    EXPECT_FLOAT_EQ(back.x, 1.5f);
    EXPECT_FLOAT_EQ(back.y, -0.25f);
    EXPECT_FLOAT_EQ(back.z, 0.3f);
    // 25.7 hundredths come back as 26, so packing rounds to the nearest hundredth and does not cut
    // off.
    EXPECT_FLOAT_EQ(By_FishAnimData::UnpackShort(By_FishAnimData::PackShort({-0.257f, 0, 0})).x, -0.26f);
    // The exact limits of the short form: ten magnitude bits for x and y reach 1023, nine bits for
    // z reach 511. These still fit in 32 bits.
    EXPECT_FALSE(By_FishAnimData::NeedsLong({10.23f, -10.23f, 5.11f}));
    EXPECT_TRUE(By_FishAnimData::NeedsLong({12, 0, 0}));
    // x = 12 in 64 bits: magnitude 1200 at bit 42, so the low word is 0
    EXPECT_EQ(By_FishAnimData::ConvertLongToIntArray({By_FishAnimData::PackLong({12, 0, 0})}),
              (std::vector<int32_t>{0, 1200 << 10}));
    By_FishAnimData d;
    d.iFishType = 9;
    d.animNames = {"swim0"};
    // One action with two frames of one vertex. Only the 12 is too large for the short form, yet
    // the choice is made for the whole type, so two vertices take 2 * 2 = 4 words.
    d.verties = {{{{12, -0.5f, 3}}, {{-1, 2, -4.5f}}}};
    d.Compression();
    EXPECT_TRUE(d.useLongCompress);
    ASSERT_TRUE(d.allComVerties);
    EXPECT_EQ(d.allComVerties->size(), 4u);
    // The high word of the first vertex: x from bit 10, the minus sign of y in bit 9, then what is
    // left of the y magnitude above its ten low bits, which is 0 for 50.
    EXPECT_EQ((*d.allComVerties)[1], (1200 << 10) | (1 << 9) | (50 >> 10));
    d.Decompression();
    ASSERT_EQ(d.verties.size(), 1u);
    ASSERT_EQ(d.verties[0].size(), 2u);
    EXPECT_FLOAT_EQ(d.verties[0][1][0].z, -4.5f);
    EXPECT_FLOAT_EQ(d.verties[0][0][0].y, -0.5f);
    // a frame count that runs past the packed words is logged, not read
    By_FishAnimData bad;
    bad.iFishType = 3;
    bad.allComVerties = std::vector<int32_t>{1, 2};
    bad.eachFrameVertieCount = 2;
    // Five frames of two vertices would need ten packed vertices, but there are just two words.
    bad.eachAnimCount = {5};
    bad.Decompression();
    EXPECT_EQ(logs.count(engine::log::Level::Error, "鱼3异常错误="), 1);
}

TEST_F(ByFishAnim, TheClockRunsATickPerWhole20MsAndKeepsTheRest) {
    bake(5, {{"swim0", 100}}, true);
    auto f = fish(5, 1);
    anim->Register(f.get(), nullptr);
    anim->Play(f.get(), "swim0");
    // The first call only sets the starting point and plays no ticks, so the 70 ms that follow are
    // counted from 1000.
    anim->UpdateBaked(1000);  // starts the clock
    anim->UpdateBaked(1070);
    EXPECT_EQ(anim->GetBakedFrame(f.get()), 3);
    // 70 ms hold three whole ticks, so the clock moves on by 60 and the other 10 ms stay owed. At
    // 1079 just 19 ms are owed and nothing moves; at 1080 the fourth tick is due.
    EXPECT_EQ(anim->m_iLastTime, 1060);
    anim->UpdateBaked(1079);
    EXPECT_EQ(anim->GetBakedFrame(f.get()), 3);
    anim->UpdateBaked(1080);
    EXPECT_EQ(anim->GetBakedFrame(f.get()), 4);
    anim->UpdateBaked(900);  // a clock that went back starts over
    EXPECT_EQ(anim->m_iLastTime, 900);
    // Starting over moves the clock but leaves the frame where it was.
    EXPECT_EQ(anim->GetBakedFrame(f.get()), 4);
}

TEST_F(ByFishAnim, SpeedsBecomeWholeTicksPerFrame) {
    bake(5, {{"swim0", 50}, {"Beaten0", 50}, {"show0", 50}}, true);
    bake(56, {{"swim0", 50}}, true);
    // speed, ticks per frame of swim0
    const std::vector<std::pair<float, int32_t>> cases = {{0.3f, 3}, {2, 1}, {0.5f, 2}, {1, 1}};
    for (const auto& [speed, perFrame] : cases) {
        auto f = fish(5, 1);
        anim->Register(f.get(), nullptr);
        anim->ChangeSpeed(f.get(), speed);
        anim->Play(f.get(), "swim0");
        EXPECT_EQ(anim->Get_FishAniInfo(f.get())->curInteral_CurAct, perFrame) << speed;
        // Beaten0 and show0 keep one tick per frame whatever the speed of the fish.
        EXPECT_EQ(anim->Get_FishAniInfo(f.get())->interalArr_AllAct[1], 1) << "Beaten0 at " << speed;
        EXPECT_EQ(anim->Get_FishAniInfo(f.get())->interalArr_AllAct[2], 1) << "show0 at " << speed;
        // Zero has no interval (1 / 0), so the call must leave the earlier value in place.
        anim->ChangeSpeed(f.get(), 0.0f);  // refused
        EXPECT_EQ(anim->Get_FishAniInfo(f.get())->interalArr_AllAct[0], perFrame);
        anim->Clear(f.get());
    }
    auto f56 = fish(56, 2);
    anim->Register(f56.get(), nullptr);
    anim->ChangeSpeed(f56.get(), 0.25f);
    // By the rule above 0.25 would give 4 ticks per frame; type 56 keeps 1.
    EXPECT_EQ(anim->Get_FishAniInfo(f56.get())->interalArr_AllAct[0], 1);
}

TEST_F(ByFishAnim, TenFramesAtHalfSpeedEndAfter20TicksWithOneCallback) {
    bake(5, {{"swim0", 4}, {"dead0", 10}}, true);
    auto f = fish(5, 1);
    std::vector<std::string> ended;
    anim->Register(f.get(), [&](const std::string& n) { ended.push_back(n); });
    anim->ChangeSpeed(f.get(), 0.5f);
    anim->Play(f.get(), "dead0");
    // At speed 0.5 a frame lasts two ticks, so ten frames last 20. After 2 ticks frame 1 shows,
    // after 19 the last frame (9), and tick 20 ends the action.
    ticks(2);
    EXPECT_EQ(anim->GetBakedFrame(f.get()), 1);
    EXPECT_FLOAT_EQ(meshX(*f), 0.01f);
    ticks(17);
    EXPECT_TRUE(ended.empty());
    EXPECT_FLOAT_EQ(meshX(*f), 0.09f);
    ticks(1);
    EXPECT_EQ(ended, std::vector<std::string>{"dead0"});
    EXPECT_TRUE(anim->GetFishStop(f.get()));
    // A finished action stays stopped, and further ticks must not report the end again.
    ticks(10);
    EXPECT_EQ(ended.size(), 1u);
    // a loop wraps without a callback
    anim->ChangeSpeed(f.get(), 1);
    anim->Play(f.get(), "swim0");
    // Five ticks over four frames wrap to frame 1. Play has also cleared the stop state left by
    // dead0.
    ticks(5);
    EXPECT_EQ(anim->GetBakedFrame(f.get()), 1);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(anim->GetFishStop(f.get()));
}

TEST_F(ByFishAnim, RegistrationQueriesAndPools) {
    bake(5, {{"swim0", 4}, {"dead0", 3}}, true);
    auto f = fish(5, 1);
    auto stranger = fish(5, 2);
    auto bare = fish(8, 3);
    anim->Clear(stranger.get());  // never registered: nothing
    anim->Register(f.get(), nullptr);
    anim->Register(bare.get(), nullptr);
    // Type 8 has neither baked data nor a clip player, so Register adds no entry for it and leaves
    // the fish without a player.
    EXPECT_EQ(anim->arr_FishAniInfo.size(), 1u);
    EXPECT_FALSE(bare->m_pAnimationInfo);
    EXPECT_TRUE(f->m_pAnimationInfo);
    EXPECT_EQ(anim->GetBakedActionCount(5), 2);
    EXPECT_EQ(anim->GetBakedActionCount(8), -1);
    EXPECT_TRUE(anim->IsHaveAnimationAct(f.get(), "dead0"));
    EXPECT_FALSE(anim->IsHaveAnimationAct(f.get(), "attack0"));
    EXPECT_FLOAT_EQ(anim->GetAnimTime(f.get(), "dead0"), 0.15f);
    EXPECT_FLOAT_EQ(anim->GetAnimTime(f.get(), "attack0"), 0);
    // 1000 and 1001 count as having a resource although nothing is baked for them here.
    EXPECT_TRUE(anim->IsSkinRes(5) && anim->IsSkinRes(1000) && anim->IsSkinRes(1001));
    EXPECT_FALSE(anim->IsSkinRes(8));
    // An unknown action name starts nothing, so the current name stays empty.
    anim->Play(f.get(), "attack0");
    EXPECT_EQ(anim->GetCurAnimName(f.get()), "");
    anim->Play(f.get(), "dead0");
    EXPECT_EQ(anim->GetCurAnimName(f.get()), "dead0");
    // Stop with false keeps the current action name; with true it forgets it as well.
    anim->Stop(f.get(), false);
    EXPECT_EQ(anim->GetCurAnimName(f.get()), "dead0");
    anim->Stop(f.get(), true);
    EXPECT_EQ(anim->GetCurAnimName(f.get()), "");
    // Kept just to compare addresses: Clear takes the player from the fish and pools it, and the
    // next Register must hand out the same object.
    By_FishAnimInfo* player = anim->Get_FishAniInfo(f.get());
    anim->Clear(f.get());
    EXPECT_FALSE(f->m_pAnimationInfo);
    EXPECT_EQ(anim->GetCurAnimName(f.get()), "");
    EXPECT_EQ(anim->GetBakedFrame(f.get()), -1);
    anim->Register(stranger.get(), nullptr);  // the pooled player comes back
    EXPECT_EQ(anim->Get_FishAniInfo(stranger.get()), player);
}

TEST_F(ByFishAnim, ClipFishEndOnceTheirClipStopsAndKeepTheirSpeeds) {
    auto f = fish(12, 4);
    // Type 12 has no baked data; a clip player on the body makes the manager use clips instead.
    auto* clips = f->m_orginMeshFilter->sceneObject()->add<engine::ClipPlayer>();
    auto once = std::make_shared<engine::ClipData>();
    once->name = "dead0";
    once->wrap = engine::WrapMode::Once;
    auto loop = std::make_shared<engine::ClipData>();
    loop->name = "swim0";
    loop->wrap = engine::WrapMode::Loop;
    auto beaten = std::make_shared<engine::ClipData>();
    beaten->name = "Beaten0";
    clips->addClip(once);
    clips->addClip(loop);
    clips->addClip(beaten);
    f->m_pAnimation = clips;
    std::vector<std::string> ended;
    anim->Register(f.get(), [&](const std::string& n) { ended.push_back(n); });
    anim->ChangeSpeed(f.get(), 0.5f);
    EXPECT_FLOAT_EQ(clips->state("dead0")->speed, 0.5f);
    // As with baked fish, Beaten0 is left at normal speed.
    EXPECT_FLOAT_EQ(clips->state("Beaten0")->speed, 1);
    anim->Play(f.get(), "swim0");
    clips->stop();
    ticks(1);
    EXPECT_TRUE(ended.empty());  // looping clips never end
    anim->Play(f.get(), "dead0");
    ticks(1);
    EXPECT_TRUE(ended.empty());
    // Stands for the clip running out. The manager notices the end when it ticks, and the second
    // tick checks that the callback does not come twice.
    clips->stop();
    ticks(2);
    EXPECT_EQ(ended, std::vector<std::string>{"dead0"});
    EXPECT_TRUE(anim->GetFishStop(f.get()));
    anim->Clear(f.get());
    EXPECT_FALSE(f->m_pAnimation);
}

TEST_F(ByFishAnim, TheLoadChainWalksTheProfileTypesOneAtATime) {
    setFish(7, 2);     // content has its baked data
    setFish(1000, 2);  // skinned: skipped
    setFish(44, 2);    // no asset: logged, chain goes on
    anim->startTask(anim->StartInit());
    // The load runs as a task over several steps; the bound keeps a stalled chain from hanging the
    // test, and the assert below then reports it.
    stepUntil([&] { return anim->_initOk; }, 50);
    ASSERT_TRUE(anim->_initOk);
    const By_FishAnimData* d = By_FishAnimManage::DataOf(7);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->verties.size(), 2u);
    EXPECT_FLOAT_EQ(d->verties[0][1][0].x, 0.02f);
    EXPECT_FLOAT_EQ(d->verties[1][0][0].y, 0.01f);
    EXPECT_FALSE(By_FishAnimManage::DataOf(44));
    // Skipped and missing types count towards the index too, otherwise the chain would never reach
    // 3 of 3.
    EXPECT_EQ(logs.count("Init ok index[3] Total[3]"), 1);
    EXPECT_TRUE(anim->_listLoadRes.empty());
}

}  // namespace
}  // namespace bytest
