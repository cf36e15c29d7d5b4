// The special board's win presentation: the show's pacing for 1, 2 and n
// entries, the cell records, per-cell effects and the clean-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpEffectOldFixture.h"

namespace slotoldtest {
namespace {

using Strings = std::vector<std::string>;

class SlotSpEffectMainOldTest : public SpEffectOldTest {
protected:
    // Two background images are registered so that the grey switch has materials to change and the
    // clean-up has something to put back.
    void initBg() {
        auto* bg = engine::SceneObject::create("bg");
        for (int i = 0; i < 2; ++i) engine::SceneObject::create("b" + std::to_string(i), bg->transform())->add<engine::Image>();
        fx->initBgIcon(bg);
    }
    // Both hooks write to the shared event list, which adds the time, so order and pacing can be
    // compared as plain text.
    void traceShow() {
        fx->onOneComplete = [this](int32_t i, int32_t line) {
            add("One", std::to_string(i) + "/" + std::to_string(line));
        };
        fx->onAllComplete = [this](Slot_SpEffectMain_Old*) { add("All", "-"); };
    }
};

// Entries follow each other at the interval passed to startPlay, and lastInterval is the wait
// after the last one. With three entries the steps come at 0, 0.25 and 0.5 and the end at 0.5 +
// 0.5 = 1.0. In each case the last entry, line -3, holds the union of the cells.
TEST_F(SlotSpEffectMainOldTest, ShowPacingForOneTwoAndMoreEntries) {
    struct Case {
        std::vector<std::vector<int32_t>> cells;
        std::vector<int32_t> lines;
        Strings expected;
    } cases[] = {
        {{{0, 2}}, {-3}, {"One 0/-3 0.0000", "All - 0.5000"}},
        {{{0, 2}, {0, 2}}, {1, -3}, {"One 0/1 0.0000", "One 1/-3 0.2500", "All - 0.7500"}},
        {{{0, 2}, {3, 5}, {0, 2, 3, 5}}, {0, -1, -3},
         {"One 0/0 0.0000", "One 1/-1 0.2500", "One 2/-3 0.5000", "All - 1.0000"}},
    };
    for (const auto& c : cases) {
        // The event list is shared by the three cases, so it is emptied before each of them.
        events.clear();
        boardWith({1, 2, 3, 4, 5, 0});
        entries(c.cells, c.lines);
        presentation();
        // Chosen different from the 0.25 between steps, so the two waits cannot be mistaken for
        // each other.
        fx->lastInterval = 0.5f;
        traceShow();
        // The clock runs on from case to case, so the event times are made relative to the start
        // of the show.
        const double t0 = engine::Time::time();
        fx->startPlay(0.25f, false);
        // Longer than the longest show, which ends at 1.0, so the resting picture can be checked
        // afterwards.
        until(t0 + 1.5);
        Strings rel;
        for (const auto& e : events) {
            // The time follows the last space; the text before it contains a space of its own, so
            // the search has to run from the end.
            const size_t sp = e.rfind(' ');
            rel.push_back(e.substr(0, sp) + " " + at(std::stod(e.substr(sp + 1)) - t0));
        }
        EXPECT_EQ(rel, c.expected);
        // The resting picture: the union with icon effects (mask 0: the free node) and reminds.
        EXPECT_EQ(shownUnder("icon_effect_free").size(), c.cells.back().size());
        EXPECT_EQ(shownUnder("remind_effect").size(), c.cells.back().size());
        // The icon effects stand in for the board's own icons, which are hidden in just those
        // cells.
        EXPECT_EQ(hidden(), c.cells.back());
        EXPECT_TRUE(activeLines().empty());
    }
}

// During the steps only reminds and the line are shown; icon effects wait for the final picture.
// The board has two rows, so cells 3 and 5 are the lower cells of columns 1 and 2.
TEST_F(SlotSpEffectMainOldTest, StepsShowRemindsAndTheirLineOnly) {
    boardWith({1, 2, 3, 4, 5, 0});
    entries({{3, 5}, {0, 1}, {0, 1, 3, 5}}, {2, 0, -3});
    presentation();
    fx->startPlay(0.25f, true);
    EXPECT_EQ(activeLines(), std::vector<int>{2});
    // Cell origins: ((140 + 10) x col, -100 x row).
    EXPECT_EQ(shownUnder("remind_effect"), (Strings{"remind@150,-100", "remind@300,-100"}));
    EXPECT_TRUE(shownUnder("icon_effect_free").empty());
    // The winning cells are 3 and 5, so the other four of the six are greyed. The winning icons
    // stay visible under their reminds, which is why nothing is hidden.
    EXPECT_EQ(greyed(), (V{0, 1, 2, 4}));
    EXPECT_TRUE(hidden().empty());
    until(engine::Time::time() + 0.25);
    EXPECT_EQ(activeLines(), std::vector<int>{0});
    EXPECT_EQ(shownUnder("remind_effect"), (Strings{"remind@0,-100", "remind@0,0"}));
}

TEST_F(SlotSpEffectMainOldTest, MergedModeReportsTheEntryAsLine) {
    boardWith({1, 2, 3, 4, 5, 0});
    entries({{0}, {0}}, {0, -3});
    prize->m_iMergeLines = 1;
    SlotIntArray a(6), b(6);
    // A merged entry has one flag per cell of the board, not a list of cell numbers.
    a[0] = a[2] = 1;
    b[0] = b[2] = b[4] = 1;
    prize->iMergePrizeLines = SlotIntTable(std::vector<SlotIntArray>{a, b});
    prize->iMergeLineIndexs = SlotIntTable(std::vector<SlotIntArray>{SlotIntArray{0, 2}, SlotIntArray{1}});
    presentation();
    traceShow();
    fx->startPlay(0.25f, false);
    EXPECT_EQ(events.back(), "One 0/0 " + at(engine::Time::time()));
    EXPECT_EQ(activeLines(), (std::vector<int>{0, 2}));
    EXPECT_EQ(shownUnder("remind_effect").size(), 2u);
}

TEST_F(SlotSpEffectMainOldTest, BottomRowTakesTheBottomMask) {
    boardWith({2, 2, 3, 2, 5, 0});
    entries({{0, 1, 2, 3}}, {-3});
    presentation();
    fx->effectIconMasks = SlotIntArray(10);
    fx->effectIconMasks[2] = 1;
    // Cells 0, 1 and 3 hold id 2, whose mask is 1, and cell 2 holds id 3 with mask 0. Cells 1 and
    // 3 are on the bottom row: a bottom mask of 0 leaves only cell 0 masked, and 5 makes it three,
    // with cell 2 alone free.
    struct Case { int bottomMask; size_t masked, free; } cases[] = {{0, 1, 3}, {5, 3, 1}};
    for (const auto& c : cases) {
        fx->bottomMask = c.bottomMask;
        fx->startPlay(0, false);
        // The interval is 0, so this short wait is enough to reach the final step, where the icon
        // effects appear.
        until(engine::Time::time() + 0.125);
        EXPECT_EQ(shownUnder("icon_effect").size(), c.masked) << c.bottomMask;
        EXPECT_EQ(shownUnder("icon_effect_free").size(), c.free) << c.bottomMask;
        EXPECT_EQ(fx->effectInfos[1]->iMask, c.bottomMask);
        EXPECT_EQ(fx->effectInfos[0]->iMask, 1);
    }
}

TEST_F(SlotSpEffectMainOldTest, QuickResultAndStopRestoreEverything) {
    boardWith({1, 2, 3, 4, 5, 0});
    entries({{3, 5}, {3, 5}}, {1, -3});
    presentation();
    initBg();
    int all = 0;
    fx->onAllComplete = [&](Slot_SpEffectMain_Old*) { ++all; };
    fx->quickShowResult();  // no show yet: still the end and the final step (an empty list only hides)
    EXPECT_EQ(all, 1);
    fx->startPlay(0.25f, true);
    // The background is greyed on purpose, so that stopEffect has changed materials to restore at
    // the end.
    fx->setBgIconGray(true);
    fx->quickShowResult();
    EXPECT_EQ(all, 2);
    EXPECT_EQ(hidden(), (V{3, 5}));
    EXPECT_EQ(greyed(), (V{0, 1, 2, 4}));
    // This is longer than the rest of the show would take; a step timer still running would raise
    // the count to 3.
    until(engine::Time::time() + 1.0);
    EXPECT_EQ(all, 2);  // the stopped show never ends on its own
    fx->stopEffect();
    EXPECT_TRUE(hidden().empty());
    EXPECT_TRUE(greyed().empty());
    EXPECT_TRUE(activeLines().empty());
    // Counts what is left under the three effect nodes together; a single copy left behind would
    // fail it.
    EXPECT_EQ(liveChildren("remind_effect") + liveChildren("icon_effect") + liveChildren("icon_effect_free"), 0);
    for (size_t i = 0; i < fx->slotBgIcons.size(); ++i)
        EXPECT_EQ(fx->slotBgIcons[i]->material(), fx->slotBgIconsMat[i]);
}

TEST_F(SlotSpEffectMainOldTest, FinalStepHookReplacesTheDefault) {
    boardWith({1, 2, 3, 4, 5, 0});
    entries({{3, 5}}, {-3});
    presentation();
    int finals = 0;
    // With the hook set, the built-in final step is skipped, so no icon effects are placed.
    fx->onShowFinalEffect = [&] { ++finals; };
    fx->startPlay(0, false);
    until(engine::Time::time() + 0.125);
    EXPECT_EQ(finals, 1);
    EXPECT_TRUE(shownUnder("icon_effect_free").empty());
    EXPECT_EQ(shownUnder("remind_effect").size(), 2u);  // the step's reminds stay
}

TEST_F(SlotSpEffectMainOldTest, PerCellEffects) {
    boardWith({2, 2, 3, 4, 5, 0});
    entries({{0}}, {-3});
    presentation();
    // Items marked 1 have their effect placed one cell lower, which the position check below
    // relies on.
    fx->effectMarks[3] = 1;
    std::vector<std::string> before;
    fx->onBeforePlayEffect = [&](int32_t pos, int32_t id, engine::SceneObject* o) {
        // The hook is called even if no effect object could be made, and then gets a null pointer.
        before.push_back(std::to_string(pos) + ":" + std::to_string(id) + ":" + (o ? o->name() : "none"));
    };
    // An explicit id picks that item's template and mark.
    fx->playEffectPlus(0, "", 1, true, "effects/remind", 1, 3);
    fx->playEffectPlus(0, "", 2, true, "effects/remind", 2, 3);  // replaces, never piles up
    EXPECT_EQ(liveChildren("remind_effect"), 1);
    EXPECT_EQ(liveChildren("icon_effect_free"), 1);
    ASSERT_EQ(shownUnder("icon_effect_free").size(), 1u);
    engine::SceneObject* copy = node("icon_effect_free")->transform()->getChild(0)->sceneObject();
    // The replaced copy is only marked for destruction and can still be the first child, so the
    // new one is then the second.
    if (copy->destroyPending()) copy = node("icon_effect_free")->transform()->getChild(1)->sceneObject();
    EXPECT_EQ(copy->name(), "icon_3");
    // One cell lower than the icon.
    EXPECT_EQ(copy->transform()->position(), (board->getItem(0)->transform()->position() - engine::Vector3{0, 100, 0}));
    EXPECT_EQ(hidden(), V{0});
    // The icon's own id; a missing template places nothing but still sets the visibility.
    fx->playEffect(1, "effects/none", 1, true, "", 1);
    EXPECT_EQ(before, (Strings{"0:3:icon_3", "0:3:icon_3", "1:2:none"}));
    // Cell 1 was played with visibility 1, so its icon stays in view and only cell 0 is hidden.
    EXPECT_EQ(hidden(), V{0});
    Strings seen;
    fx->foreachItemEffect([&](engine::SceneObject* o, int32_t pos, int32_t id) {
        // The walk also visits cells without an effect object, so the pointer has to be tested.
        // Cell 0 reports the id it was played with, 3, and not the 2 on the board.
        if (pos < 2) seen.push_back(std::string(o ? o->name() : "none") + "/" + std::to_string(id));
    });
    EXPECT_EQ(seen, (Strings{"icon_3/3", "none/2"}));
    fx->stopEffectByIpos(0, true);
    EXPECT_TRUE(shownUnder("icon_effect_free").empty());
    EXPECT_TRUE(hidden().empty());
    // The board has six cells, so position 40 is refused by both calls with a log entry.
    fx->stopEffectByIpos(40, true);
    fx->playEffect(40, "", 1, true, "", 1);
    EXPECT_TRUE(0 < logs.count("per-cell effect outside the board: 40"));
}

TEST_F(SlotSpEffectMainOldTest, GridsVisibleFollowsTheUnionAndMarks) {
    boardWith({3, 2, 3, 4, 5, 0});
    entries({{0, 1}}, {-3});
    presentation();
    fx->effectMarks[3] = 1;
    fx->setGridsVisible(false, false, true);
    // Cell 1 alone stays visible: it is in the winning union and its id has no mark. Cell 0 is in
    // the union too, but its id 3 is marked, so it is hidden without being greyed. Cells 2 to 5
    // are outside and get both.
    EXPECT_EQ(hidden(), (V{0, 2, 3, 4, 5}));
    EXPECT_EQ(greyed(), (V{2, 3, 4, 5}));
    fx->setGridsVisible(true, true, false);
    EXPECT_TRUE(hidden().empty());
    EXPECT_TRUE(greyed().empty());
}

TEST_F(SlotSpEffectMainOldTest, LineByTypeAndRemindHook) {
    boardWith({1, 2, 3, 4, 5, 0});
    entries({{0}, {2, 4}, {0, 2, 4}}, {0, -1, -3});
    presentation();
    // The long interval keeps the show from moving to another entry by itself during the checks.
    fx->startPlay(10, false);
    fx->showEffectByLineType(-1, true, true);
    // The search goes by the line value: -1 belongs to entry 1, which has two cells and no line
    // object to light.
    EXPECT_EQ(fx->currPrizeIndex, 1);
    EXPECT_TRUE(activeLines().empty());
    EXPECT_EQ(shownUnder("icon_effect_free").size(), 2u);
    fx->showEffectByLineType(7, true, true);  // no such entry: only hidden
    EXPECT_TRUE(shownUnder("icon_effect_free").empty());
    int asked = 0;
    fx->onShowIcon = [&](int32_t, int32_t) -> Utilities::EffectPlayer* {
        // Returning null means no remind for that cell. The hook is asked once for each of the
        // three cells of entry 2, and the default remind is not put in its place.
        ++asked;
        return nullptr;
    };
    fx->removeEffect();
    // showEffect works on the current entry, so the index is set by hand, after the earlier
    // effects have been removed.
    fx->currPrizeIndex = 2;
    fx->showEffect(false, true, false);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(shownUnder("remind_effect").empty());
}

}  // namespace
}  // namespace slotoldtest
