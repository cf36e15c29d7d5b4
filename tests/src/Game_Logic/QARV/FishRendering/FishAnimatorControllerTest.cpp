/*
 * Checks the component that plays a fish's animations by writing an index parameter and a trigger
 * to a state animator. SetUp builds a small controller by hand, with states, transitions and
 * clips, and reaches the component through the fish's prefab info. Loading the fish sorts the
 * clips into kinds and resets the parameters, so tests call OnFishLoaded before they play or
 * measure anything. A played animation shows in the animator's state only after its next update.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/AnimatorCtrl/FishAnimatorController.h"

#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "RenderFixture.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

namespace {

std::shared_ptr<engine::ClipData> clip(const std::string& name, float length) {
    auto c = std::make_shared<engine::ClipData>();
    c->name = name;
    c->length = length;
    return c;
}

class FishAnimatorControllerTest : public renderfixture::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        controller = std::make_shared<engine::ControllerData>();
        for (auto [name, type] : std::vector<std::pair<const char*, engine::ParamType>>{
                 {"AppearIndex", engine::ParamType::Int}, {"SwimIndex", engine::ParamType::Int},
                 {"StandByIndex", engine::ParamType::Int}, {"LeaveIndex", engine::ParamType::Int},
                 {"PlayStandBy", engine::ParamType::Trigger}, {"PlayLeave", engine::ParamType::Trigger},
                 {"SkipAppear", engine::ParamType::Trigger}})
            controller->parameters.push_back({name, engine::nameHash(name), type, 0});
        engine::LayerDesc layer;
        // The position in this list is the state's index, which the transitions use: 0 is swim,
        // where the animator starts, 2 is standby1 and 3 is leave0. Reordering the list would
        // break them.
        for (auto [name, tag] : std::vector<std::pair<const char*, const char*>>{{"swim", "Swim"}, {"appear", "Appear"}, {"standby1", "StandBy"}, {"leave0", "Leave"}}) {
            engine::StateDesc s;
            s.name = name;
            s.tag = tag;
            s.shortHash = engine::nameHash(name);
            s.tagHash = engine::nameHash(tag);
            s.loop = true;
            layer.states.push_back(s);
        }
        // Swim -> standby1 on the trigger with index 1; -> leave0 on its trigger.
        engine::TransitionDesc toStandBy;
        toStandBy.from = 0;
        toStandBy.to = 2;
        // Both conditions must hold, so the trigger with any other index leaves the fish swimming.
        // This makes the test notice if the index isn't written.
        toStandBy.conditions = {{"PlayStandBy", engine::ConditionMode::If, 0},
                                {"StandByIndex", engine::ConditionMode::Equals, 1}};
        engine::TransitionDesc toLeave;
        // -1 stands for any state, so leaving works from swim and from standby alike.
        toLeave.from = -1;
        toLeave.to = 3;
        toLeave.conditions = {{"PlayLeave", engine::ConditionMode::If, 0}};
        layer.transitions = {toStandBy, toLeave};
        controller->layers.push_back(layer);
        controller->clips = {clip("Swim_0", 2), clip("StandBy_a", 2.5f), clip("STANDBY_b", 1), clip("appear", 3),
                             clip("die", 9), clip("leave_l", 1.5f), clip("swim_1", 4)};
        animator = body->add<engine::StateAnimator>();
        animator->setController(controller);
        auto* prefab = body->add<FishPrefabInfo>();
        prefab->animator = animator;
        fish.mPrefabInfo = prefab;
        ctrl.OnFishResetInfo(&fish, info);
    }

    std::shared_ptr<engine::ControllerData> controller;
    engine::StateAnimator* animator = nullptr;
    QARV_FishGeneralInfo info;
    FishAnimatorController ctrl;
};

// Clips keep the controller's order within a kind, so standby index 1 is "STANDBY_b" with length
// 1, and the longest swim is 4, from "swim_1". A reload that didn't empty the lists first would
// give 4 clips in place of 2.
TEST_F(FishAnimatorControllerTest, ClipsAreSortedByLowerCasePrefixAndEmptiedOnReload) {
    ctrl.OnFishLoaded();
    ASSERT_EQ(ctrl.SwimClips().size(), 2u);
    ASSERT_EQ(ctrl.StandByClips().size(), 2u);  // "StandBy" and "STANDBY"
    EXPECT_EQ(ctrl.AppearClips().size(), 1u);
    EXPECT_EQ(ctrl.LeaveClips().size(), 1u);  // "die" is ignored
    EXPECT_FLOAT_EQ(ctrl.GetSwimAnimMaxDuration(), 4);
    EXPECT_FLOAT_EQ(ctrl.GetStandByAnimDuration(1), 1);
    ctrl.OnFishLoaded();  // the next spawn of the pooled fish
    EXPECT_EQ(ctrl.SwimClips().size(), 2u);
    EXPECT_EQ(ctrl.StandByClips().size(), 2u);
}

TEST_F(FishAnimatorControllerTest, IndexedPlaySetsTheParameterThenTheTrigger) {
    ctrl.OnFishLoaded();
    ctrl.PlaySwimAnim(1);  // no trigger: the animator stays
    EXPECT_EQ(animator->getInteger("SwimIndex"), 1);
    // An update of 0 seconds lets the transitions be evaluated without moving the clip time on.
    animator->update(0);
    EXPECT_TRUE(ctrl.IsPlayingSwimAnim());
    ctrl.PlayStandByAnim(1);
    EXPECT_EQ(ctrl.CurrentAnimIndex(), 1);
    EXPECT_EQ(animator->getInteger("StandByIndex"), 1);
    animator->update(0);
    EXPECT_TRUE(ctrl.IsPlayingStandByAnim());
    ctrl.PlayLeaveAnim(0);
    EXPECT_EQ(ctrl.CurrentAnimIndex(), 0);
    // The leave trigger was set but no update has used it yet. Without the reset, a pooled fish
    // would start its next life by leaving.
    ctrl.OnFishLoaded();  // parameters and triggers back to rest: the leave trigger is gone
    EXPECT_EQ(animator->getInteger("StandByIndex"), 0);
    animator->update(0);
    EXPECT_FALSE(ctrl.IsPlayingLeaveAnim());
    ctrl.PlayLeaveAnim(0);
    animator->update(0);
    EXPECT_TRUE(ctrl.IsPlayingLeaveAnim());
    engine::Random::initState(3);
    // Playing without an index picks one at random among the two standby clips, so it must stay in
    // 0 to 1. The fixed seed makes the draws repeatable.
    for (int i = 0; i < 20; ++i) {
        ctrl.PlayStandByAnim();
        EXPECT_GE(ctrl.CurrentAnimIndex(), 0);
        EXPECT_LT(ctrl.CurrentAnimIndex(), 2);
    }
}

// The clips are replaced before OnFishLoaded because that call is what sorts them. With no leave
// clips the random choice has an empty range and falls back to 0.
TEST_F(FishAnimatorControllerTest, AKindWithoutClipsChoosesZeroAndLogsItsDuration) {
    controller->clips = {clip("swim", 1)};
    animator->setController(controller);
    ctrl.OnFishLoaded();
    ctrl.PlayLeaveAnim();
    EXPECT_EQ(ctrl.CurrentAnimIndex(), 0);
    EXPECT_FLOAT_EQ(ctrl.GetLeaveAnimMaxDuration(), 0);
    EXPECT_FLOAT_EQ(ctrl.GetLeaveAnimDuration(0), 0);
    // Still one entry after a play and a maximum on the same empty kind, so only the lookup of a
    // single clip logs. The text "$target" is matched as it stands.
    EXPECT_EQ(logs.count("$target index 0, clip is null!"), 1);
    EXPECT_FLOAT_EQ(ctrl.GetSwimAnimDuration(-1), 0);
    EXPECT_EQ(logs.count("$target index -1, clip is null!"), 1);
}

TEST_F(FishAnimatorControllerTest, StateTagsAndPause) {
    ctrl.OnFishLoaded();
    EXPECT_TRUE(ctrl.IsPlayingSwimAnim());
    EXPECT_FALSE(ctrl.IsPlayingAppearAnim());
    animator->play("appear");
    EXPECT_TRUE(ctrl.IsPlayingAppearAnim());
    EXPECT_FALSE(ctrl.IsPaused());
    // Pausing is nothing more than disabling the animator, and IsPaused reads that same flag back.
    ctrl.SetIsPaused(true);
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(ctrl.IsPaused());
    ctrl.SetIsPaused(false);
    EXPECT_TRUE(animator->enabled());

    FishAnimatorController bare;  // no animator: reads false, writes nothing
    EXPECT_FALSE(bare.IsPaused());
    bare.SetIsPaused(true);
    bare.PlaySwimAnim(2);
    // The index is remembered even with no animator to receive it.
    EXPECT_EQ(bare.CurrentAnimIndex(), 2);
    EXPECT_FALSE(bare.IsPlayingSwimAnim());
}

}  // namespace
