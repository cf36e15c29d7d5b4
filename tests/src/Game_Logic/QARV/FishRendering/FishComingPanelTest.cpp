/*
 * Checks how the fish-coming panels turn a table row into digits and labels, and when they show
 * and hide. The fixture builds a small in-memory table and a bare panel hierarchy; a test then
 * calls SetPanelInfo or ShowPanel and steps the host by hand, so time moves only when it says so.
 * The panels depend on the static game state, which SetUp sets to 1 and TearDown returns to 0. Two
 * ways of hiding are covered: a delay that fires an animator trigger, and the end of a clip.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/DefaultFishComingPanel.h"

#include <gtest/gtest.h>

#include <map>

#include "../Global/Config/TableWriter.h"
#include "Game_Logic/QARV/Global/Config/TbFishComingConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/FishComing/FixedTimeFishComingPanel.h"
#include "engine/anim/AnimSystem.h"
#include "engine/core/EngineHost.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Label.h"
#include "support/LogCapture.h"

namespace {

using QmzCfg::FishConfig::TbFishComingConfig;

// The coming table with MaxBet 12345 for fish 900, 7 for 901 and 0 for 902.
std::unique_ptr<TbFishComingConfig> comingTable() {
    tabletest::Bytes index, data;
    const std::map<int32_t, int32_t> rows{{900, 12345}, {901, 7}, {902, 0}};
    index.u(static_cast<uint32_t>(rows.size()));
    for (auto [id, maxBet] : rows) {
        // The offset is the size of the data buffer before this row is appended, so 900 gets 0 and
        // a later id gets the place where its own row begins. Appending the row first would make
        // the offset point past it.
        index.i(id).i(static_cast<int32_t>(data.b.size()));
        data.i(id).i(maxBet);
    }
    // Captured by value below, because the loader is handed to the returned table and may run
    // after the local buffers are gone.
    auto bytes = data.b;
    return std::make_unique<TbFishComingConfig>(QmzCfg::ConfigBuffer(index.b), TbFishComingConfig::kFileName,
                                                [bytes](const std::string&) { return QmzCfg::ConfigBuffer(bytes); });
}

class FishComingPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture's members are constructed before SetUp runs, so the host already exists when
        // the animation system attaches to it.
        engine::anim::attachToHost();
        QARV_GlobalData::iFishGameState = 1;
    }
    // The state is static and outlives the fixture, so it is reset here to keep a running game
    // from leaking into the next test.
    void TearDown() override { QARV_GlobalData::iFishGameState = 0; }

    // A panel object (inactive until shown) with the two looks, a digit row of
    // `digits` children 30 apart and the two labels.
    template <class P>
    P* panel(int digits) {
        auto* root = engine::SceneObject::create("panel");
        root->setActive(false);
        auto* single = engine::SceneObject::create("single", root->transform());
        auto* content = engine::SceneObject::create("content", root->transform());
        // The offsets of content and row let a test tell which space a panel measures in: d0 is at
        // (0, 5) in the row, (10, 5) in the content and (110, 55) in the panel.
        content->transform()->setLocalPosition({100, 50, 0});
        auto* row = engine::SceneObject::create("row", content->transform());
        row->transform()->setLocalPosition({10, 0, 0});
        for (int i = 0; i < digits; ++i)
            engine::SceneObject::create("d" + std::to_string(i), row->transform())
                ->transform()
                ->setLocalPosition({30.0f * static_cast<float>(i), 5, 0});
        auto* top = engine::SceneObject::create("top", content->transform());
        auto* bet = engine::SceneObject::create("bet", content->transform());
        auto* p = root->add<P>();
        p->singleMaxBetGo = single;
        p->advanceMaxBetContent = content;
        p->advanceMaxBetNumContent = row->transform();
        p->topLabelTrans = top->transform();
        p->betLabelTrans = bet->transform();
        return p;
    }

    // Declared first and therefore destroyed last, after the log capture and the table.
    engine::EngineHost host;
    testsupport::LogCapture logs;
    std::unique_ptr<TbFishComingConfig> table = comingTable();
};

// 12345 needs five digits and the row starts with two, so three are cloned. This panel measures
// its labels from (0, 5), the digit's place inside the row; the row's own x of 10 does not enter.
TEST_F(FishComingPanelTest, FiveDigitsFromTwoChildrenWithTheLabelsAtTheFirstAndFifth) {
    auto* p = panel<DefaultFishComingPanel>(2);
    p->SetPanelInfo(900);
    engine::Transform* row = p->advanceMaxBetNumContent.get();
    ASSERT_EQ(row->childCount(), 5);
    EXPECT_FALSE(p->singleMaxBetGo->activeSelf());
    EXPECT_TRUE(p->advanceMaxBetContent->activeSelf());
    // Clones of the first child sit where it sits; the fifth is such a clone.
    EXPECT_EQ(p->topLabelTrans->localPosition(), (engine::Vector3{0 - 105, 5 - 40, 0}));
    EXPECT_EQ(p->betLabelTrans->localPosition(), (engine::Vector3{0 + 95, 5 + 10, 0}));
}

// The bet 7 keeps one digit of three. Unlike the default panel, this one measures from the
// content's space and gives the labels a z of 10.
TEST_F(FishComingPanelTest, SurplusDigitsGoAndTheLabelsUseTheKeptOnes) {
    auto* p = panel<FixedTimeFishComingPanel>(3);
    p->SetPanelInfo(901);
    engine::Transform* row = p->advanceMaxBetNumContent.get();
    // Both surplus digits die at the end of the frame; the labels came from d0.
    EXPECT_TRUE(row->getChild(1)->sceneObject()->destroyPending());
    EXPECT_TRUE(row->getChild(2)->sceneObject()->destroyPending());
    EXPECT_FALSE(row->getChild(0)->sceneObject()->destroyPending());
    // d0 in the content's space is (10, 5): the row's offset plus its own place.
    EXPECT_EQ(p->topLabelTrans->localPosition(), (engine::Vector3{10 - 115, 5 - 25, 10}));
    EXPECT_EQ(p->betLabelTrans->localPosition(), (engine::Vector3{10 + 85, 5, 10}));
    // Destruction is deferred, so the child count drops from 3 to 1 only once a frame has run.
    host.step(0.02);
    EXPECT_EQ(row->childCount(), 1);
}

TEST_F(FishComingPanelTest, NoRowOrNoBetShowsThePlainLookAndTheSmallPanelShowsZero) {
    // 902 has a row with bet 0 and 12 has no row. Both take the same path and leave the two
    // prepared digits as they were.
    for (int32_t id : {902, 12}) {
        auto* p = panel<DefaultFishComingPanel>(2);
        p->SetPanelInfo(id);
        EXPECT_TRUE(p->singleMaxBetGo->activeSelf());
        EXPECT_FALSE(p->advanceMaxBetContent->activeSelf());
        EXPECT_EQ(p->advanceMaxBetNumContent->childCount(), 2);
    }
    auto* o = engine::SceneObject::create("small");
    auto* small = o->add<FixedTimeSmallFishComingPanel>();
    small->MaxBetLabel = engine::SceneObject::create("label", o->transform())->add<engine::Label>();
    small->SetPanelInfo(12);
    EXPECT_EQ(small->MaxBetLabel->text(), "0");
    small->SetPanelInfo(900);
    EXPECT_EQ(small->MaxBetLabel->text(), "12345");
}

TEST_F(FishComingPanelTest, DefaultPanelFiresCloseOnceAtItsDelayAndHidesWhenCloseIsLeft) {
    auto* p = panel<DefaultFishComingPanel>(1);
    auto controller = std::make_shared<engine::ControllerData>();
    // State 0 is Show and state 1 is Close. The single transition needs this trigger, so arriving
    // in Close proves that the panel has set it.
    controller->parameters.push_back({"Close", engine::nameHash("Close"), engine::ParamType::Trigger, 0});
    engine::LayerDesc layer;
    for (const char* name : {"Show", "Close"}) {
        engine::StateDesc s;
        s.name = name;
        s.shortHash = engine::nameHash(name);
        s.loop = true;
        layer.states.push_back(s);
    }
    engine::TransitionDesc t;
    t.from = 0;
    t.to = 1;
    t.conditions = {{"Close", engine::ConditionMode::If, 0}};
    layer.transitions = {t};
    controller->layers.push_back(layer);
    auto* animator = engine::SceneObject::create("anim", p->transform())->add<engine::StateAnimator>();
    animator->setController(controller);
    // The animator and its bus have to be in the hierarchy before ShowPanel, after which the panel
    // holds both.
    auto* bus = animator->sceneObject()->add<DefaultFishComingPanel::Bus>();
    p->_delayHideTime = 2.5f;
    p->ShowPanel();
    ASSERT_EQ(p->panelAnimator.get(), animator);
    ASSERT_EQ(p->eventBus.get(), bus);
    int frames = 0;
    // The limit of 40 frames, 10 s of game time, ends the loop when the panel never starts
    // closing.
    while (!p->_isClosing && frames < 40) {
        host.step(0.25);
        ++frames;
    }
    EXPECT_EQ(frames, 11);  // counted 0, 0.25 ... 2.5: fired in the eleventh frame
    host.stepFrames(4, 0.25);  // once per showing
    // A count that kept running would reach 3.75 after the four extra frames. It stays one step
    // past 2.5, so counting ends with the firing.
    EXPECT_FLOAT_EQ(p->_currentTime, 2.75f);
    host.step(0.02);
    EXPECT_TRUE(animator->currentStateInfo().isName("Close"));
    EXPECT_FALSE(p->IsClosed());
    engine::AnimatorStateInfo other;
    other.shortNameHash = engine::nameHash("Show");
    // The exit is reported by hand with a chosen state hash. Leaving Show must not hide the panel;
    // only an exit that carries the Close hash does.
    bus->StateExit(*animator, other, 0);
    EXPECT_FALSE(p->IsClosed());
    engine::AnimatorStateInfo close;
    close.shortNameHash = engine::nameHash("Close");
    bus->StateExit(*animator, close, 0);
    EXPECT_TRUE(p->IsClosed());
    EXPECT_FLOAT_EQ(p->_currentTime, 0);  // disabling starts the count afresh
    EXPECT_FALSE(p->_isClosing);
}

TEST_F(FishComingPanelTest, WhileTheGameIsStoppedPanelsNeitherShowNorCount) {
    auto* p = panel<DefaultFishComingPanel>(2);
    // Activated directly while the state is still 1, so the checks below concern a visible panel
    // that meets a stopped game.
    p->sceneObject()->setActive(true);
    QARV_GlobalData::iFishGameState = 0;
    p->SetPanelInfo(900);
    EXPECT_EQ(p->advanceMaxBetNumContent->childCount(), 2);
    host.stepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(p->_currentTime, 0);
    p->ClosePanel();
    EXPECT_FALSE(p->IsClosed());
    auto* q = panel<FixedTimeFishComingPanel>(1);
    q->ShowPanel();
    EXPECT_TRUE(q->IsClosed());
}

TEST_F(FishComingPanelTest, FixedTimePanelPlaysItsClipOnceAndHidesWhenItEnds) {
    auto* p = panel<FixedTimeFishComingPanel>(1);
    auto* player = p->sceneObject()->add<engine::ClipPlayer>();
    auto clip = std::make_shared<engine::ClipData>();
    clip->name = "show";
    clip->length = 1;
    player->addClip(clip);
    player->wrapMode = engine::WrapMode::Once;
    // With automatic play off, ShowPanel is what starts the clip.
    player->playAutomatically = false;
    p->ShowPanel();
    EXPECT_TRUE(player->isPlaying());
    host.step(0.25);
    EXPECT_FALSE(p->IsClosed());
    // Five quarter seconds make 1.25, past the clip's length of 1.
    host.stepFrames(4, 0.25);
    EXPECT_TRUE(p->IsClosed());
    // Enabled while stopped: no clip is played, so it hides in its first frame.
    QARV_GlobalData::iFishGameState = 0;
    p->sceneObject()->setActive(true);
    host.step(0.1);
    EXPECT_TRUE(p->IsClosed());
}

}  // namespace
