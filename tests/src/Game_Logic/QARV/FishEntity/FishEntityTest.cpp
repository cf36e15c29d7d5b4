/*
 * Drives a RecordingFish through spawning, respawning, component lookup, animator choice and
 * death, and checks the outcome mostly through the journal. Each test gets a fresh fixture with
 * one fish, two component makers and a filled info record, and normally starts with SetFishInfo,
 * since that call builds the machine and the entity data. Tests interested only in later steps
 * clear the journal after the spawn. The countdown and status changes checked at the end come from
 * the fake base, reached through the entity's Dead.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "FishEntityFakes.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"

namespace {

using namespace fishfakes;

class FishEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives a value that is easy to trace: type 1596 must show up as 15960 in the entity data.
        // The hook is static and would leak into other tests without the reset in TearDown.
        QARV_GameHooks::fishGoldValue = [](int32_t type) { return type * 10; };
        fish.componentMakers = {[this] { return std::make_shared<RecordingComponent>("track", &journal); },
                                [this] { return std::make_shared<OtherComponent>("anim", &journal); }};
        info.iFishType = 1596;
        info.iMainID = 7;
        info.iSubID = 2;
    }
    void TearDown() override { QARV_GameHooks::Reset(); }

    // Members are built in this order and destroyed in reverse, so the host exists before the fish
    // and outlasts it, and the journal is there when the fish takes its address.
    engine::EngineHost host;
    testsupport::LogCapture logs;
    Journal journal;
    RecordingFish fish{&journal};
    QARV_FishGeneralInfo info;
};

TEST_F(FishEntityTest, SpawnRunsBaseSetUpThenMachineDataResetsHookAndBindInOrder) {
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    // The list is compared whole, so an extra, missing or swapped call fails. Both components are
    // reset before the state machine hook, and both are told of loading only after it.
    EXPECT_EQ(journal, (Journal{"base.SetFishInfo", "base.InitAnim", "track.reset main=7 machine",
                                "anim.reset main=7 machine", "OnPlayFishStateMachine", "track.loaded", "anim.loaded"}));
    EXPECT_EQ(fish.GetFishEntityData(), FishEntityData(1596, 15960, 7, 2));
    EXPECT_EQ(fish.GetPrefabNode(), fish.body->transform());
    EXPECT_EQ(fish.GetRootNode(), fish.body->transform());
}

TEST_F(FishEntityTest, EachSpawnBuildsANewMachineOfSixNodesOverTheSameComponentArray) {
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    FishStateMachine* first = fish.StateMachine();
    auto* firstArray = &fish.GetFishComponents();
    // Holding a shared pointer keeps the first component alive, so the later comparison cannot
    // succeed through a new object at a reused address.
    auto firstTrack = fish.components[0];
    info.iMainID = 8;
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));

    EXPECT_NE(fish.StateMachine(), first);
    EXPECT_EQ(&fish.GetFishComponents(), firstArray);
    EXPECT_EQ(fish.components[0], firstTrack);
    EXPECT_EQ(fish.StateMachine()->NodeCount(), 6u);
    EXPECT_EQ(fish.StateMachine()->Owner, &fish);
    // The sequence matters as well as the pairs, because vectors compare element by element.
    const std::vector<std::pair<FishStatus, std::string>> expected{
        {FishStatus::LOADING, "DefaultFishStateLoading"},
        {FishStatus::ENTER_SCREEN_STATUS, "DefaultFishStateEnterScreen"},
        {FishStatus::NORMAL_FISH_STATUS, "DefaultFishStateNormal"},
        {FishStatus::FISH_OUT_BOARD_STATUS, "DefaultFishStateLeaveScreen"},
        {FishStatus::DEAD_FISH_STATUS, "DefaultFishStateDead"},
        {FishStatus::FISH_DESTROY_STATUS, "DefaultFishStateRecycle"}};
    EXPECT_EQ(fish.StateNameMap(), expected);
    EXPECT_EQ(fish.GetFishEntityData().MainID, 8);
    EXPECT_EQ(fish.StateMachine()->CurrentNode(), "");  // built, never started
}

// A kind that names its own loading node and, by mistake, the same one for swimming.
class CustomStatesFish : public RecordingFish {
public:
    using RecordingFish::RecordingFish;
    // Only two slots are filled; the ones left empty get the default nodes. The two nodes are
    // separate objects sharing a name, which makes the second a duplicate for the machine.
    DefaultFishStateDefine GetStateDefine() override {
        DefaultFishStateDefine d;
        d.LoadingState = std::make_shared<DefaultFishStateNode>("CrabLoading");
        d.NormalState = std::make_shared<DefaultFishStateNode>("CrabLoading");
        return d;
    }
};

TEST_F(FishEntityTest, KindNodesReplaceDefaultsAndASecondNodeOfANameIsRefused) {
    CustomStatesFish crab(&journal);
    ASSERT_TRUE(crab.SetFishInfo(info, nullptr));
    // Six slots less the refused node for swimming give five.
    EXPECT_EQ(crab.StateMachine()->NodeCount(), 5u);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "State node already existed : CrabLoading"), 1);
    EXPECT_NE(crab.StateMachine()->TryGetNode("DefaultFishStateDead"), nullptr);
    EXPECT_EQ(crab.StateMachine()->TryGetNode("DefaultFishStateLoading"), nullptr);
    EXPECT_EQ(crab.StateNameMap()[0], std::make_pair(FishStatus::LOADING, std::string("CrabLoading")));
    // The name map still lists the swimming status under the shared name, although its own node
    // was refused: the name now leads to the loading node.
    EXPECT_EQ(crab.StateNameMap()[2], std::make_pair(FishStatus::NORMAL_FISH_STATUS, std::string("CrabLoading")));
    FishStateMachine machine;
    // A missing node and a nameless one raise errors of different types, whereas a duplicate name
    // is only logged and skipped.
    EXPECT_THROW(machine.AddNode(nullptr), std::invalid_argument);
    EXPECT_THROW(machine.AddNode(std::make_shared<DefaultFishStateNode>("")), std::runtime_error);
}

TEST_F(FishEntityTest, RefusedBaseSetUpGivesFalseAndKeepsThePreviousSpawn) {
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    FishStateMachine* machine = fish.StateMachine();
    journal.clear();
    fish.bodyAvailable = false;
    // A changed id makes a partial update visible: if the failed call wrote its data, MainID would
    // read 99 instead of 7.
    info.iMainID = 99;

    EXPECT_FALSE(fish.SetFishInfo(info, nullptr));
    EXPECT_EQ(journal, Journal{"base.SetFishInfo"});
    EXPECT_EQ(fish.StateMachine(), machine);
    EXPECT_EQ(fish.GetFishEntityData().MainID, 7);
}

TEST_F(FishEntityTest, ComponentLookupOnTheEntityUsesTheArrayAndThroughTheInterfaceTheBody) {
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    // Both components match this type, so the first in the array is returned.
    EXPECT_EQ(fish.GetFishComponent<RecordingComponent>(), fish.components[0].get());
    EXPECT_EQ(fish.GetFishComponent<OtherComponent>(), fish.components[1].get());

    auto* prefab = fish.body->add<FishPrefabInfo>();
    // The static type picks the lookup here, because a member template cannot be virtual. Through
    // the interface reference the search goes to the scene body, where the recording components
    // were never added.
    IFishEntity& asFish = fish;
    EXPECT_EQ(asFish.GetFishComponent<FishPrefabInfo>(), prefab);
    EXPECT_EQ(asFish.GetFishComponent<RecordingComponent>(), nullptr);
}

TEST_F(FishEntityTest, InitAnimTakesTheTemplateAnimatorOnlyWhenTheBodyHasNone) {
    struct Case {
        const char* name;
        bool legacyOnBody, animatorOnBody, templateAnimator;
        bool taken;
    };
    const Case cases[] = {{"template animator", false, false, true, true},
                          {"no template animator", false, false, false, false},
                          {"legacy on body", true, false, true, false},
                          {"animator on body", false, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        RecordingFish f(&j);
        // Set before the spawn so that the fake base reuses this body with its prepared components
        // instead of creating an empty one.
        f.body = engine::SceneObject::create("body");
        if (c.legacyOnBody) f.body->add<engine::ClipPlayer>();
        if (c.animatorOnBody) f.body->add<engine::StateAnimator>();
        auto* prefab = f.body->add<FishPrefabInfo>();
        // The model is a child, so the base's lookup on the body itself does not find its
        // animator. It can reach the fish only through the prefab's animator field.
        engine::SceneObject* model = engine::SceneObject::create("model", f.body->transform());
        if (c.templateAnimator) prefab->animator = model->add<engine::StateAnimator>();
        ASSERT_TRUE(f.SetFishInfo(info, nullptr));

        const Journal taken{"AnimManage.Clear", "SetFishAnimator", "AnimManage.Register", "ChangeSpeed(1)"};
        // Looks for the four entries as one unbroken run, so the old animator must be cleared
        // before the swap and the new one registered after it. The count below also catches a lone
        // SetFishAnimator outside such a run.
        const bool sawTake = std::search(j.begin(), j.end(), taken.begin(), taken.end()) != j.end();
        EXPECT_EQ(sawTake, c.taken);
        EXPECT_EQ(std::count(j.begin(), j.end(), "SetFishAnimator"), c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_EQ(f.FishAnimator(), prefab->animator.get());
        }
    }
}

TEST_F(FishEntityTest, DeathWithoutDelayIsDeadAtOnce) {
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    journal.clear();
    fish.Dead(true, 0, 0);
    EXPECT_EQ(fish.Status(), FishStatus::DEAD_FISH_STATUS);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "HandleDead"), 1);
}

TEST_F(FishEntityTest, DelayedDeathKeepsTheCountdownAndRunsTheDeadHandlingOnceAtItsEnd) {
    ASSERT_TRUE(fish.SetFishInfo(info, nullptr));
    journal.clear();
    fish.Dead(true, 500, 40);
    // Covers updates 1 to 39, during which the fish must stay in the spasticity status. The update
    // after the loop is the 40th and ends the delay.
    for (int frame = 1; frame < 40; ++frame) {
        fish.LogicUpdate();
        ASSERT_EQ(fish.Status(), FishStatus::SPASTICITY_FISH_STATUS) << "frame " << frame;
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "HandleDead"), 0);
    fish.LogicUpdate();
    EXPECT_EQ(fish.Status(), FishStatus::DEAD_FISH_STATUS);
    // One update past death, to show that the dead handling is not repeated.
    fish.LogicUpdate();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "HandleDead"), 1);
}

}  // namespace
