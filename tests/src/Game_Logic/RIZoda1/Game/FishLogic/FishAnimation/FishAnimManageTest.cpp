// The second game's fish animation manager on a manual clock: the action-name
// table, baked players (ticks, speeds, ends, mesh frames), engine-animated
// fish, the catch-up bound and loading baked data from data assets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "support/LogCapture.h"

namespace {

using M = RiZoda1_FishAnimManage;
// The one fish type with baked data in these tests; 99 stands for a type without it.
constexpr int32_t kType = 21;

class AnimFish : public RiZoda1_FishBase {
public:
    AnimFish(int32_t type, int32_t mainId) : RiZoda1_FishBase(nullptr) {
        m_iFishType = type;
        m_iMainID = mainId;
    }
    // The manager calls this when an action ends, so the counter shows whether an end was reported
    // once, twice or not at all.
    void Do_ShowActEnd() override { ++ends; }
    int ends = 0;
};

// Type kType: "idle" (loop, 3 frames), "show" (once, 5 frames) and the hit
// and appear actions of the other game ids; 2 vertices a frame, x = frame.
std::shared_ptr<RiZoda1_FishAnimData> bakedData() {
    // names, wrap modes, times and frames are parallel arrays: an action is one index into each,
    // so a new action needs an entry in all of them.
    auto d = std::make_shared<RiZoda1_FishAnimData>();
    d->iFishType = kType;
    d->animNames = {"idle", "show", "attacked", "appear"};
    d->wrapModes = {engine::WrapMode::Loop, engine::WrapMode::Once, engine::WrapMode::Once, engine::WrapMode::Once};
    d->time = {0.06f, 0.1f, 0.2f, 0.3f};
    for (int32_t frames : {3, 5, 1, 1}) {
        d->verties.emplace_back();
        d->normals.emplace_back();
        for (int32_t f = 0; f < frames; ++f) {
            // x holds the frame number, which lets meshX read the shown frame straight from the
            // mesh.
            d->verties.back().push_back({{static_cast<float>(f), 0, 0}, {static_cast<float>(f), 1, 0}});
            d->normals.back().push_back({{0, 0, 1}, {0, 0, 1}});
        }
    }
    return d;
}

class RiZoda1FishAnimPlayback : public ::testing::Test {
protected:
    RiZoda1FishAnimPlayback() {
        LogManager::getInst()->resetRates();
        // The id has to be set before InitByAnim, which builds the name table from it. With 56 the
        // table uses the names "idle" and "attacked" that bakedData provides.
        RiZoda1_GlobalData::GAME_ID = 56;
        M::InitByAnim();
        // Baked data is looked up by fish type at registration, so it is in place before a test
        // calls Register.
        M::m_dicFishAnimData[kType] = bakedData();
        manage = engine::SceneObject::create("fishContain")->add<M>();
        body = engine::SceneObject::create("fish_21");
        // A baked player shows a frame by changing the mesh of this holder, so the fish gets one
        // with an empty mesh to write into.
        auto* filter = body->add<engine::MeshFilter>();
        filter->sharedMesh = std::make_shared<engine::Mesh>();
        fish.m_mesh = filter;
        fish.m_pFishBodyInfo = body;
    }
    // The data, profiles, loader and name table are static. Left as they are, they would leak into
    // later tests, and a loader could still refer to a finished test's locals.
    ~RiZoda1FishAnimPlayback() override {
        M::m_dicFishAnimData.clear();
        RiZoda1_FishProfiles::m_dicFishAttri.clear();
        RiZoda1_AssetLoader::loadSync = nullptr;
        RiZoda1_GlobalData::GAME_ID = 550;
        M::InitByAnim();
    }
    void registerBaked() {
        manage->Register(&fish, [this](const std::string& name) { played.push_back(name); });
    }
    // `n` baked ticks through the clock.
    void ticks(int n) {
        // A baked tick is 20 ms. The clock must have been started by an earlier UpdateBaked,
        // otherwise the first call only sets the starting time and the count is short.
        now += 20 * n;
        manage->UpdateBaked(now);
    }
    // -1 cannot be mistaken for a frame, since frames start at 0.
    float meshX() const { return fish.m_mesh->sharedMesh ? fish.m_mesh->mesh()->vertices.at(0).x : -1; }

    // Declared first, so the host exists before the constructor creates scene objects and is still
    // alive while the destructor's body runs.
    engine::EngineHost host;
    M* manage = nullptr;
    engine::SceneObject* body = nullptr;
    AnimFish fish{kType, 7};
    std::vector<std::string> played;
    int64_t now = 1000;
};

// The table holds the names for one id at a time. Index_custom3 is "show03" under 56 and falls
// back to "swim0" under 550, and changing the id takes effect through the InitByAnim call.
TEST_F(RiZoda1FishAnimPlayback, TheActionNameTableFollowsTheGameId) {
    EXPECT_EQ(M::actNameArr_FishAniAct[M::Index_swim0], "idle");
    EXPECT_EQ(M::actNameArr_FishAniAct[M::Index_Beaten0], "attacked");
    EXPECT_EQ(M::actNameArr_FishAniAct[M::Index_custom3], "show03");
    RiZoda1_GlobalData::GAME_ID = 550;
    M::InitByAnim();
    EXPECT_EQ(M::actNameArr_FishAniAct[M::Index_swim0], "swim0");
    EXPECT_EQ(M::actNameArr_FishAniAct[M::Index_caught], "struggle0");
    EXPECT_EQ(M::actNameArr_FishAniAct[M::Index_custom3], "swim0");
}

TEST_F(RiZoda1FishAnimPlayback, AFiveFrameActionEndsOnTheFifthTickOnce) {
    registerBaked();
    ASSERT_EQ(fish.m_pAnimationInfo, manage->FindAnimInfo(&fish));
    // A registered fish counts as stopped until something is played on it.
    EXPECT_TRUE(manage->GetFishStop(&fish));
    manage->UpdateBaked(now);  // starts the clock
    // Play starts at frame 0, so ticks 1 to 4 show frames 1 to 4 and the fifth runs past the last
    // frame. That is where the end is reported, to the fish and to the callback.
    manage->Play(&fish, "show");
    for (int t = 1; t <= 4; ++t) {
        ticks(1);
        EXPECT_FLOAT_EQ(meshX(), static_cast<float>(t)) << "tick " << t;
    }
    EXPECT_TRUE(played.empty());
    ticks(1);
    EXPECT_EQ(fish.ends, 1);
    EXPECT_EQ(played, std::vector<std::string>{"show"});
    EXPECT_TRUE(manage->GetFishStop(&fish));
    // Further ticks on an ended action must not report the end again.
    ticks(3);
    EXPECT_EQ(fish.ends, 1);
    EXPECT_EQ(fish.m_mesh->mesh()->normals.at(0), engine::Vector3(0, 0, 1));
}

TEST_F(RiZoda1FishAnimPlayback, ALoopWrapsToFrameZeroAndALateFrameCatchesUpWithinASecond) {
    registerBaked();
    manage->UpdateBaked(now);
    manage->Play(&fish, "idle");
    // 100 ms / 20 ms = 5 ticks. With 3 frames the loop goes 1, 2, 0, 1, 2 and stops on frame 2,
    // and passing the last frame is not reported as an end.
    now += 100;  // a drawn frame 100 ms late: five ticks at once
    manage->UpdateBaked(now);
    EXPECT_EQ(manage->FindAnimInfo(&fish)->utCount, 5);
    EXPECT_EQ(manage->FindAnimInfo(&fish)->curFrame_CurAct, 2) << "1, 2, 0, 1, 2";
    EXPECT_TRUE(played.empty());
    // A gap of 5 s is beyond the catch-up bound. The tick count stays at 5 where a full catch-up
    // would add 250, and the next 20 ms count normally again.
    now += 5000;  // a pause: the clock starts over, no burst of ticks
    manage->UpdateBaked(now);
    EXPECT_EQ(manage->FindAnimInfo(&fish)->utCount, 5);
    ticks(1);
    EXPECT_EQ(manage->FindAnimInfo(&fish)->utCount, 6);
    now -= 500;  // a clock behind the last tick also starts over
    manage->UpdateBaked(now);
    // The last time moves back with the clock; otherwise ticks would wait until the clock had
    // passed its old value.
    EXPECT_EQ(manage->m_iLastTime, now);
}

TEST_F(RiZoda1FishAnimPlayback, SpeedsBecomeTicksPerFrameAndTheHitAppearAndShowActionsStayAtOne) {
    registerBaked();
    const auto interval = [&](const char* name) {
        // The interval array follows the action order of the baked data, so the name is first
        // turned into an index.
        return manage->FindAnimInfo(&fish)->interalArr_AllAct[static_cast<size_t>(M::DataOf(kType)->IndexOf(name))];
    };
    // The interval is about 1 / speed in whole ticks, never below 1: 0.5 gives 2, 0.3 gives 3.33
    // and so 3, 2.5 gives 0.4, which is raised to 1. A baked action therefore cannot run faster
    // than one frame a tick.
    for (auto [speed, want] : {std::pair{0.5f, 2}, {0.3f, 3}, {1.0f, 1}, {2.5f, 1}}) {
        manage->ChangeSpeed(&fish, "idle", speed);
        EXPECT_EQ(interval("idle"), want) << speed;
    }
    manage->ChangeSpeed(&fish, "idle", 0.5f);
    // Zero has no usable reciprocal, so the call changes nothing and the interval stays at the 2
    // set just before.
    manage->ChangeSpeed(&fish, "idle", 0.0f);
    EXPECT_EQ(interval("idle"), 2) << "speed 0 is ignored";
    // Without an action name the speed goes to the whole fish: idle gets 1 / 0.25 = 4, while the
    // show, hit and appear actions keep 1.
    manage->ChangeSpeed(&fish, 0.25f);
    EXPECT_EQ(interval("idle"), 4);
    EXPECT_EQ(interval("show"), 1);
    EXPECT_EQ(interval("attacked"), 1);
    EXPECT_EQ(interval("appear"), 1);
    // The setter for a single action does slow the show action, but the hit action stays at 1 here
    // as well.
    manage->ChangeSingleSpeed(&fish, "show", 0.5f);
    EXPECT_EQ(interval("show"), 2) << "the single setter leaves show free";
    manage->ChangeSingleSpeed(&fish, "attacked", 0.5f);
    EXPECT_EQ(interval("attacked"), 1);

    // At a quarter speed a new frame comes every fourth tick.
    manage->UpdateBaked(now);
    // The interval is still 4: after 1 tick frame 0 remains, and 3 more complete the four that
    // bring frame 1.
    manage->Play(&fish, "idle");
    ticks(1);
    EXPECT_EQ(manage->FindAnimInfo(&fish)->curFrame_CurAct, 0);
    ticks(3);
    EXPECT_EQ(manage->FindAnimInfo(&fish)->curFrame_CurAct, 1);
}

TEST_F(RiZoda1FishAnimPlayback, AFishWithoutBakedDataStaysUnregisteredAndEveryCallIsANoOp) {
    // Type 99 has no entry in the data map, so registration leaves the player pointer null. The
    // calls after it must cope with that and return neutral values: an empty name, false, 0.
    AnimFish bare(99, 8);
    manage->Register(&bare, nullptr);
    EXPECT_EQ(bare.m_pAnimationInfo, nullptr);
    manage->Play(&bare, "idle");
    EXPECT_EQ(manage->GetCurAnimName(&bare), "");
    EXPECT_FALSE(manage->GetFishStop(&bare));
    EXPECT_EQ(manage->GetAnimTime(&bare, "idle"), 0.0f);
    EXPECT_FALSE(M::IsSkinRes(99));
    // 1000 counts as a skin resource although no data is loaded for it, whereas kType counts
    // because of its data.
    EXPECT_TRUE(M::IsSkinRes(1000));
    EXPECT_TRUE(M::IsSkinRes(kType));

    registerBaked();
    EXPECT_FLOAT_EQ(manage->GetAnimTime(&fish, "show"), 0.1f);
    EXPECT_TRUE(manage->IsHaveAnimationAct(&fish, "show"));
    EXPECT_FALSE(manage->IsHaveAnimationAct(&fish, "swim0"));
    EXPECT_EQ(manage->GetFishAnimInfo_ByFishBody(body), manage->FindAnimInfo(&fish));
    manage->Play(&fish, "show");
    manage->Stop(&fish, true);
    EXPECT_EQ(manage->GetCurAnimName(&fish), "");
    // Clear detaches the player from the fish and keeps it in the idle list. Registering again
    // takes it from there, so the list is empty afterwards.
    manage->Clear(&fish);
    EXPECT_EQ(fish.m_pAnimationInfo, nullptr);
    EXPECT_EQ(manage->arr_FishAniInfo_Idle.size(), 1u);
    registerBaked();  // the pooled player comes back
    EXPECT_TRUE(manage->arr_FishAniInfo_Idle.empty());
}

TEST_F(RiZoda1FishAnimPlayback, EngineAnimatedFishRememberSpeedsAndReportTheEndOfAOnceAction) {
    auto* clips = body->add<engine::ClipPlayer>();
    // Keeps the clips from starting by themselves; what plays is what the manager was told to
    // play.
    clips->playAutomatically = false;
    for (auto [name, wrap] : {std::pair{"idle", engine::WrapMode::Loop}, {"show", engine::WrapMode::Once},
                              {"attacked", engine::WrapMode::Once}}) {
        auto clip = std::make_shared<engine::ClipData>();
        clip->name = name;
        clip->length = 0.1f;
        clip->wrap = wrap;
        clips->addClip(clip);
    }
    AnimFish fishE(kType, 9);
    // Setting the clip player is what selects the engine-animated path. The type also has baked
    // data, but the records are then reached through FindAnimation, not FindAnimInfo.
    fishE.m_pAnimation = clips;
    manage->Register(&fishE, [this](const std::string& name) { played.push_back(name); });
    // The speed is kept per action as a factor here, not as a tick interval: 0.5 for idle, while
    // the hit action is held at 1.
    manage->ChangeSpeed(&fishE, 0.5f);
    EXPECT_FLOAT_EQ(manage->FindAnimation(&fishE)->speedArr_AllAct.at("idle"), 0.5f);
    EXPECT_FLOAT_EQ(manage->FindAnimation(&fishE)->speedArr_AllAct.at("attacked"), 1.0f);
    manage->Play(&fishE, "show");
    EXPECT_FLOAT_EQ(clips->state("show")->speed, 1.0f) << "forced to 1 in this game's table";
    EXPECT_EQ(manage->GetCurAnimName(&fishE), "show");
    EXPECT_FLOAT_EQ(manage->GetAnimTime(&fishE, "show"), 0.1f);
    // 10 frames of 0.05 s make 0.5 s, well past the clip's 0.1 s, so a repeated report of the end
    // would show up as a count above 1.
    host.stepFrames(10, 0.05);  // the drawn frames run the clip and the clock
    EXPECT_EQ(fishE.ends, 1);
    EXPECT_EQ(played, std::vector<std::string>{"show"});
    manage->Play(&fishE, "idle");
    host.stepFrames(10, 0.05);
    EXPECT_EQ(fishE.ends, 1) << "a loop never ends on its own";
    // As with baked players, the record goes to an idle list for reuse, and the fish loses its
    // clip player.
    manage->Clear(&fishE);
    EXPECT_EQ(fishE.m_pAnimation.get(), nullptr);
    EXPECT_EQ(manage->arr_FishAni_Idle.size(), 1u);
}

TEST_F(RiZoda1FishAnimPlayback, InitUnpacksTheProfilesBakedAssetsAndSkipsBadOnes) {
    testsupport::LogCapture log;
    // Drops the fixture's entry, so what DataOf finds below was put there by Init.
    M::m_dicFishAnimData.clear();
    for (int32_t type : {1, 2, 3, 1000}) {
        auto a = std::make_shared<RiZoda1_FishAttribute>();
        a->m_iFishType = type;
        RiZoda1_FishProfiles::m_dicFishAttri[type] = a;
    }
    auto good = bakedData();
    good->iFishType = 1;
    good->Compression();
    auto bad = bakedData();
    bad->iFishType = 2;
    bad->Compression();
    // 300 frames of 2 vertices need 600 positions, while the packed array holds the 3 + 5 + 1 + 1
    // = 10 real frames, or 20 positions. Unpacking has to refuse it.
    bad->eachAnimCount = {300};  // more frames than the packed positions hold
    std::vector<std::string> asked;
    // Type 1 gets good data, type 2 damaged data and type 3 nothing. The lambda refers to locals
    // of this test, so it may run only until the test returns; the fixture's destructor clears it.
    RiZoda1_AssetLoader::loadSync = [&](const std::string& path) -> engine::AssetPtr {
        asked.push_back(path);
        if (path.ends_with("/1_anim")) return std::make_shared<engine::DataAsset>("1_anim", RiZoda1_FishAnimData::kKind, good->ToJson(), engine::ByteBuffer{});
        if (path.ends_with("/2_anim")) return std::make_shared<engine::DataAsset>("2_anim", RiZoda1_FishAnimData::kKind, bad->ToJson(), engine::ByteBuffer{});
        return nullptr;
    };
    M::Init();
    EXPECT_EQ(asked.size(), 3u) << "1000 is skipped";
    ASSERT_TRUE(M::DataOf(1));
    EXPECT_EQ(M::DataOf(1)->verties.at(1).size(), 5u);
    EXPECT_EQ(log.count("鱼2异常错误="), 1);

    // A fish of the bad type plays nothing: its data has no frames to show.
    AnimFish badFish(2, 11);
    manage->Register(&badFish, nullptr);
    manage->UpdateBaked(now);
    manage->Play(&badFish, "show");
    // Six ticks are one more than the show action needs to end, so an end count of 0 means it
    // never ran.
    ticks(6);
    EXPECT_EQ(badFish.ends, 0);
}

}  // namespace
