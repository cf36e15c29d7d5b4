// Free-standing rollers: speed-up counts, draws, landing on a result, fast
// stop, and horizontal items of different widths staying touching.
#include <map>

#include "Game_Logic/SlotBase/Slot_Roller.h"
#include "Game_Logic/SlotBase/Slot_SingleRoller.h"
#include "Game_Logic/SlotBase/Slot_SingleRollerh.h"
#include "WidgetFixture.h"
#include "support/ScriptHost.h"

namespace slottest {
namespace {

// Free-standing rollers built from one shared template. Item values reach the tests through
// onSetItemData, which records them in a map by item; callbacks add to the event list in the order
// they are raised.
class SlotSingleRollerTest : public WidgetTest {
protected:
    SlotSingleRollerTest() {
        Slot_Roller::setRandomSeed(3);
        tmpl = uiObject("tmpl");
        static_cast<engine::RectTransform*>(tmpl->transform())->setSizeDelta({100, 100});
        tmpl->setActive(false);
    }

    // Returns a roller that is configured but not initialised. init derives the speed-up count and
    // hands values to the items, so a test sets its own speeds, sizes and onSetItemData first and
    // then calls init itself.
    template <class R>
    R* make(bool horizontal = false) {
        R* r = uiObject(horizontal ? "rollh" : "roll")->add<R>();
        r->pObjTemplate = tmpl;
        r->fItemHeight = 100;
        r->iShowCount = 3;
        // Two more cells than the rows shown: one hidden below the window and one above it.
        r->iGridCount = 5;
        r->fStartSpd = 600;
        r->fNormalSpd = 1800;
        r->fStopSpd = 1500;
        r->fRollSpdUp = 500;
        r->fRollBounceDistance = 0.3f;
        r->fRollBounceSpd = 300;
        r->onRandItemData = [] { return engine::Value(int64_t{7}); };
        r->onGridResultShow = [this](Slot_SingleRollerCore*, int32_t i) { add("show " + std::to_string(i)); };
        r->onStartOutBound = [this](Slot_SingleRollerCore*) { add("out"); };
        r->onOneRollReBound = [this](Slot_SingleRollerCore*) { add("rebound"); };
        r->onOneRollOver = [this](Slot_SingleRollerCore*) { add("over"); };
        return r;
    }
    Slot_SingleRoller* vertical() {
        auto* r = make<Slot_SingleRoller>();
        // Must be set before init, which already hands every item its first value.
        r->onSetItemData = [this](engine::SceneObject* item, engine::Value v) { values[item] = v.asInt(); };
        r->init(ints({0, 1, 2, 3}));
        return r;
    }
    static engine::ValueArray vals(std::initializer_list<int64_t> v) {
        engine::ValueArray a;
        for (int64_t x : v) a.push_back(engine::Value(x));
        return a;
    }
    // Reads the recorded values, so it is meaningful only while onSetItemData writes the map. For
    // a horizontal roller the top is the right-hand end.
    std::vector<int64_t> shownFromTop(Slot_SingleRollerCore* r) {
        std::vector<int64_t> out;
        for (int i = 0; i < r->iShowCount; ++i) out.push_back(values[r->getGridFromTop(i)]);
        return out;
    }
    static float y(engine::SceneObject* o) { return static_cast<engine::RectTransform*>(o->transform())->anchoredPosition().y; }
    static float x(engine::SceneObject* o) { return static_cast<engine::RectTransform*>(o->transform())->anchoredPosition().x; }
    // The lowest item rests at -100, just below the window, and the others follow every 100. This
    // fits vertical rollers only.
    static bool onGrid(Slot_SingleRollerCore* r) {
        for (int o = 0; o < r->iGridCount; ++o)
            if (std::fabs(y(r->getGridFromBottom(o)) - 100.0f * static_cast<float>(o - 1)) > 1e-2f) return false;
        return true;
    }

    engine::SceneObject* tmpl = nullptr;
    std::map<engine::SceneObject*, int64_t> values;
};

TEST_F(SlotSingleRollerTest, InitLaysTheRingAndHandsEveryItemItsValue) {
    Slot_SingleRoller* r = vertical();
    ASSERT_EQ(r->pItems.size(), 5u);
    EXPECT_EQ(r->pItems[2]->name(), "item2");
    EXPECT_TRUE(onGrid(r));
    // Entry 0 of the list given to init is not among the visible rows, which show entries 1 to 3.
    // Lists given to stopRoll and fastStop have no such leading entry.
    EXPECT_EQ(shownFromTop(r), (std::vector<int64_t>{1, 2, 3}));
    // The two hidden cells, below and above the window, start as blanks with the value -1.
    EXPECT_EQ(values[r->pItems[0].get()], -1);
    EXPECT_EQ(values[r->pItems[4].get()], -1);
    EXPECT_EQ(r->m_iRollSpdUpCount, 3);  // ceil(1200 / 500)
}

TEST_F(SlotSingleRollerTest, NoSpeedUpRunsAtFullSpeedFromTheFirstFrame) {
    auto* r = make<Slot_SingleRoller>();
    r->fRollSpdUp = 0;
    r->onSetItemData = [](engine::SceneObject*, engine::Value) {};
    r->init(SlotIntArray());
    // A step of 0 cannot divide the speed difference, so the count is -1 and the first frame
    // already runs at 1800, not at the start speed of 600.
    EXPECT_EQ(r->m_iRollSpdUpCount, -1);
    r->startRoll();
    frames(1);
    EXPECT_FLOAT_EQ(r->fRealSpd, 1800);
}

TEST_F(SlotSingleRollerTest, DrawsReadTheScriptAnswerAsAnInteger) {
    Slot_SingleRoller* r = vertical();
    struct Case { engine::Value answer; int64_t id; };
    // Whole numbers and strings holding one are accepted; a fraction, other text and an empty
    // value all become 0.
    for (const Case& c : {Case{engine::Value(int64_t{4}), 4}, Case{engine::Value(std::string("12")), 12},
                          Case{engine::Value(2.5), 0}, Case{engine::Value(std::string("x")), 0}, Case{engine::Value(), 0}}) {
        r->onRandItemData = [a = c.answer] { return a; };
        EXPECT_EQ(r->randGridId().asInt(), c.id) << c.answer.toString();
    }
    r->setReelConfigs(ints({5, 6}));
    // Where the strip starts is left open, so either entry is accepted first and just the order is
    // checked. The last handler answers an empty value, so 5 and 6 can come only from the strip.
    int64_t first = r->randGridId().asInt();
    EXPECT_EQ(r->randGridId().asInt(), first == 5 ? 6 : 5) << "the strip is read in order";
}

TEST_F(SlotSingleRollerTest, WeightedChoiceSkipsZeroWeights) {
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Slot_SingleRollerCore::arrayIndexRand(ints({0, 0, 5})), 2);
    // An empty list and one with no weight both answer 0, so a caller cannot tell these cases from
    // a real choice of index 0.
    EXPECT_EQ(Slot_SingleRollerCore::arrayIndexRand(SlotIntArray()), 0);
    EXPECT_EQ(Slot_SingleRollerCore::arrayIndexRand(ints({0, 0})), 0);
}

TEST_F(SlotSingleRollerTest, StopLandsOnTheResultOnTheGrid) {
    Slot_SingleRoller* r = vertical();
    // Two extra cells pass before the result and raise no "show" event, so the events still run
    // from 1 to 4: the three rows and one cell above them.
    r->iWaitGridCount = 2;
    r->startRoll();
    frames(20);
    r->stopRoll(vals({4, 5, 6}));
    runUntil([&] { return has("over"); });
    EXPECT_EQ(events, (std::vector<std::string>{"show 1", "show 2", "show 3", "show 4", "out", "rebound", "over"}));
    EXPECT_EQ(r->m_iRollerState, 6);
    EXPECT_EQ(shownFromTop(r), (std::vector<int64_t>{4, 5, 6}));
    EXPECT_TRUE(onGrid(r));
    // Without this the "over" of the first spin would end the next runUntil at once.
    events.clear();
    r->startRoll();
    frames(13);
    r->stopRoll(vals({1, 1, 2}));
    runUntil([&] { return has("over"); });
    EXPECT_EQ(shownFromTop(r), (std::vector<int64_t>{1, 1, 2}));
    EXPECT_TRUE(onGrid(r)) << "a second spin rests on the grid too";
}

TEST_F(SlotSingleRollerTest, GradualStopWithoutSlowDownKeepsFullSpeed) {
    auto* r = make<Slot_SingleRoller>();
    r->m_bSpdDown = true;
    r->m_iSpdDownResultIndex = 0;
    r->onSetItemData = [this](engine::SceneObject* item, engine::Value v) { values[item] = v.asInt(); };
    r->init(ints({0, 1, 2, 3}));
    EXPECT_EQ(r->m_iRollSpdDownCount, -1);
    r->startRoll();
    frames(10);
    r->stopRoll(vals({4, 5, 6}));
    // Checked after each frame, the one that raises "out" included. The speed must stay at 1800
    // and not fall to the stop speed of 1500.
    while (!has("out")) {
        frames(1);
        EXPECT_FLOAT_EQ(r->fRealSpd, 1800);
    }
    runUntil([&] { return has("over"); });
    EXPECT_EQ(shownFromTop(r), (std::vector<int64_t>{4, 5, 6}));
}

TEST_F(SlotSingleRollerTest, FastStopOnARestingReelLaysTheResultAndBounces) {
    Slot_SingleRoller* r = vertical();
    r->startRoll();
    frames(5);
    r->stopRoll(vals({4, 5, 6}));
    runUntil([&] { return has("over"); });
    events.clear();
    r->fastStop(ints({9, 8, 7}), false);
    EXPECT_EQ(shownFromTop(r), (std::vector<int64_t>{9, 8, 7}));
    EXPECT_EQ(r->m_iRollerState, 4);
    runUntil([&] { return has("over"); });
    // The result index went back to 0 at rest, so every held index is reported again.
    EXPECT_EQ(events, (std::vector<std::string>{"show 1", "show 2", "show 3", "show 4", "out", "rebound", "over"}));
    EXPECT_TRUE(onGrid(r));
}

TEST_F(SlotSingleRollerTest, ShortResultListsAndPauseAreHonoured) {
    Slot_SingleRoller* r = vertical();
    r->startRoll();
    frames(3);
    // One value cannot fill three rows, so the call is refused with an error and the reel keeps
    // spinning in state 2.
    r->stopRoll(vals({1}));
    EXPECT_EQ(r->m_iRollerState, 2) << "ignored";
    EXPECT_GE(logs.count(engine::log::Level::Error, "result list"), 1);
    r->setPause(true);
    float before = y(r->pItems[1].get());
    frames(5);
    EXPECT_EQ(y(r->pItems[1].get()), before);
}

TEST_F(SlotSingleRollerTest, HorizontalItemsOfDifferentWidthsStayTouching) {
    auto* r = make<Slot_SingleRollerh>(true);
    r->fItemSpace = 20;
    r->m_fIconHeightSize = engine::Array<float>({80, 160});
    // Maps an id to an entry of the size list: ids 0 and 2 are 80 wide, ids 1 and 3 are 160.
    r->m_iIdSizeType = ints({0, 1, 0, 1});
    r->gridIdCount = 4;
    int next = 0;
    // Cycling through the ids makes narrow and wide items alternate, so neighbours drawn in turn
    // differ in width.
    r->onRandItemData = [&next] { return engine::Value(static_cast<int64_t>(next++ % 4)); };
    // The handler sizes the item itself and returns the id, since the layout depends on the width
    // of the symbol placed there.
    r->onSetItemData = [this, r](engine::SceneObject* item, engine::Value v) {
        int32_t id = static_cast<int32_t>(v.asInt());
        values[item] = id;
        static_cast<engine::RectTransform*>(item->transform())->setSizeDelta({r->GetIdHeight(id), 100});
        return id;
    };
    r->init(ints({0, 1, 2, 3}));
    // Walks from the left in display order, because recycling changes which item is leftmost. Each
    // x must be the previous x plus that item's width plus 20, so a wide item at 0 puts its
    // neighbour at 180.
    auto touching = [&] {
        for (int o = 1; o < r->iGridCount; ++o) {
            int32_t a = r->getDataFromBottom(o - 1);
            int32_t b = r->getDataFromBottom(o);
            float want = x(r->pItems[static_cast<size_t>(a)].get()) + r->GetIdHeight(r->pDatas[static_cast<size_t>(a)]) + 20;
            if (std::fabs(x(r->pItems[static_cast<size_t>(b)].get()) - want) > 1e-2f) return false;
        }
        return true;
    };
    EXPECT_TRUE(touching());
    EXPECT_FLOAT_EQ(x(r->pItems[0].get()), -100) << "a blank has the default width 80 + 20";
    r->startRoll();
    // Tested on each frame because items are recycled in mid-spin, where a wrong width would open
    // a gap that the resting position might not show.
    for (int f = 0; f < 40; ++f) {
        frames(1);
        ASSERT_TRUE(touching()) << "frame " << f;
    }
    r->stopRoll(vals({3, 0, 1}));
    runUntil([&] { return has("over"); });
    EXPECT_TRUE(touching());
    int32_t left = r->getDataFromBottom(0);
    // At rest the leftmost item lies wholly outside the window, by its own width and space: -100
    // for id 0 and -180 for id 1. The next item then starts at 0.
    EXPECT_NEAR(x(r->pItems[static_cast<size_t>(left)].get()), -(r->GetIdHeight(r->pDatas[static_cast<size_t>(left)]) + 20), 1e-2f);
    EXPECT_EQ(shownFromTop(r), (std::vector<int64_t>{3, 0, 1}));
    events.clear();
    r->fastStop(ints({2, 2, 1}), true);
    EXPECT_TRUE(touching());
    runUntil([&] { return has("over"); });
    EXPECT_TRUE(touching());
    EXPECT_EQ(shownFromTop(r), (std::vector<int64_t>{2, 2, 1}));
}

TEST_F(SlotSingleRollerTest, ScriptsDriveARoller) {
    Slot_SingleRoller* r = vertical();
    testsupport::ScriptHost lua;
    lua.set("r", engine::Value(r));
    // Both strip entries are 3, so the draw does not depend on the starting position. The weighted
    // choice answers 2 here as well, so indexes stay zero-based in scripts.
    ASSERT_TRUE(lua.run(R"(
        r.onSetItemData = function(item, v) end
        r:setReelConfigs({3, 3})
        a = r:randGridId()
        r:setReelConfigs(nil)
        idx = Slot_SingleRollerCore.arrayIndexRand({0, 0, 5})
        r:startRoll()
    )"));
    EXPECT_EQ(lua.global("a").asInt(), 3);
    EXPECT_EQ(lua.global("idx").asInt(), 2);
    EXPECT_EQ(r->m_iRollerState, 2);
    lua.lua->close();
}

}  // namespace
}  // namespace slottest
