// The older grid's line-by-line presentation on the manual clock: the
// all-lines phase (once-per-result begin, lines in one frame at tiny
// intervals), the endless one-line cycle with its pass count, results with 0,
// 1 and 2 entries, the script hooks, extend effects kept with their first
// numbers, the still pictures' filter and the clean state after stopping.
#include "EffectOldFixture.h"
#include "Game_Logic/SlotBaseOld/Slot_EffectMainNew_Old.h"

namespace slotoldtest {
namespace {

using Trace = std::vector<std::string>;

// Read by columns this is {0, 1, 2}, {0, 5, 6}, {0, 2, 1}. The top row is positions 0, 3 and 6,
// all with id 0, and the middle cell, position 4, holds id 5.
const std::vector<int32_t> kIds{0, 1, 2, 0, 5, 6, 0, 2, 1};

class LineOldTest : public EffectOldTest {
protected:
    // Needs stoppedGrid() first, because it uses grid and prize. It builds a new view and
    // component on each call and leaves the presentation initialised but not started.
    Slot_EffectMainNew_Old* lines(const std::function<void(Slot_EffectMainNew_Old*)>& before = {}) {
        grid->gridIdCount = 10;
        prize->m_iRuleCount = 3;
        auto t = engine::BuiltinResources::main().load<engine::Template>("effects/effect_root");
        viewRoot = engine::instantiateTemplate(*t);
        nx = viewRoot->add<Slot_EffectMainNew_Old>();
        nx->slotMain = grid;
        nx->slotPrizeMain = prize;
        nx->goLineNode = node("lines");
        nx->linePrefix = "line_";
        nx->effectIconPath = "effects/icon_";
        nx->goEffectRemind = sloteffect::loadTemplate("effects/remind");
        nx->goIconBgNode = node("bg");
        nx->iEffectTypeCount = 2;
        // For options and script hooks that should be in place when init() runs. The three
        // stamping callbacks are assigned afterwards and win over any set here.
        if (before) before(nx);
        nx->init();
        t0 = engine::Time::time();
        // Captures the fixture and not the value of t0, so a test can move the origin later and
        // the following stamps count from there.
        auto stamp = [this](const std::string& what) { events.push_back(what + " " + at(engine::Time::time() - t0)); };
        // Drops the reel trace of the spin, so that events holds just the presentation's own
        // stamps.
        events.clear();
        nx->onAllLineBegin = [=](bool quick) { stamp(std::string("begin ") + (quick ? "quick" : "phase")); };
        nx->onAllLineOver = [=](bool quick) { stamp(std::string("over ") + (quick ? "quick" : "phase")); };
        nx->onPlayOneLine = [=](Slot_EffectMainNew_Old* self, int32_t k, int32_t line) {
            // Writes the entry index, its line index and the number of passes finished when the
            // entry is shown.
            stamp("one " + std::to_string(k) + " " + std::to_string(line) + " pass " + std::to_string(self->m_iLoopCount));
        };
        return nx;
    }
    // A grid icon is switched off while an effect stands in for it, so this list tells which cells
    // are lit.
    V inactiveIcons() const {
        return cellsWhere([](const Slot_Icon_Old* i) { return !i->sceneObject()->activeSelf(); });
    }
    Slot_EffectMainNew_Old* nx = nullptr;
    double t0 = 0;
};

TEST_F(LineOldTest, AllLinesPhaseDrawsLinesOneByOneAndBeginsOncePerResult) {
    stoppedGrid(3, 3, kIds);
    // The last entry, with line index -3, is the union of the wins; it is not drawn as a line and
    // is left out of the cycle.
    entries({{0, 3, 6}, {1, 4, 7}, {0, 1, 3, 4, 6, 7}}, {0, 2, -3});
    lines();
    nx->showAllInterval = 0.5f;
    nx->lastAllInterval = 0.25f;
    nx->startPlayAllLine();
    // The first line appears at once in the start call, before any frame is run.
    EXPECT_EQ(activeLines(), (std::vector<int>{0}));
    EXPECT_EQ(greyed(), (V{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    runFor(0.5);
    // The second entry has line index 2, so the third line node joins the first; 1 stays off.
    EXPECT_EQ(activeLines(), (std::vector<int>{0, 2}));
    runFor(0.5);
    nx->startPlayAllLine();  // again for the same result: no second begin
    runFor(1.0);
    nx->quickShowResult();
    EXPECT_EQ(activeLines(), (std::vector<int>{0, 2}));
    // Lines are drawn at 0 and 0.5 s and the closing wait of 0.25 s ends at 0.75. The second start
    // at 1.0 runs the same course and ends at 1.75, and the quick result at 2.0 reports its end
    // without a begin.
    EXPECT_EQ(events, (Trace{"begin phase 0.0000", "over phase 0.7500", "over phase 1.7500", "over quick 2.0000"}));
}

TEST_F(LineOldTest, TinyIntervalDrawsEveryLineInTheFirstStep) {
    // Both values are shorter than a frame of 0.0625 s; zero also checks that the drawing loop
    // comes to an end.
    for (float interval : {0.001f, 0.0f}) {
        SCOPED_TRACE(interval);
        stoppedGrid(3, 3, kIds);
        entries({{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {0, 1, 2, -3});
        lines();
        nx->showAllInterval = interval;
        nx->lastAllInterval = 0.25f;
        nx->startPlayAllLine();
        // No frame has run yet, so all three lines were drawn inside the start call.
        EXPECT_EQ(activeLines(), (std::vector<int>{0, 1, 2}));
        runFor(0.25);
        // Only the closing wait counts. A delay of 0.001 s per line added to it would push the end
        // to the next frame, 0.3125.
        EXPECT_EQ(events, (Trace{"begin phase 0.0000", "over phase 0.2500"}));
    }
}

TEST_F(LineOldTest, ResultsWithNoneOneAndTwoEntries) {
    struct Case {
        const char* name;
        std::vector<std::vector<int32_t>> cells;
        std::vector<int32_t> lines;
        Trace phase, cycle;
    };
    // A result with one win has two entries, the win and its union, so a size of 2 below means
    // that there is something to cycle through. With a union alone the phase runs but the cycle
    // stays silent.
    const std::vector<Case> cases{
        {"none", {}, {}, {"begin phase 0.0000", "over phase 0.2500"}, {}},
        {"union only", {{0, 3, 6}}, {-3}, {"begin phase 0.0000", "over phase 0.2500"}, {}},
        {"one win", {{0, 3, 6}, {0, 3, 6}}, {1, -3}, {"begin phase 0.0000", "over phase 0.2500"},
         {"one 0 1 pass 0 0.0000", "one 0 1 pass 1 0.5000", "one 0 1 pass 2 1.0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stoppedGrid(3, 3, kIds);
        entries(c.cells, c.lines);
        lines();
        nx->showAllInterval = 0.5f;
        nx->lastAllInterval = 0.25f;
        nx->showOneInterval = 0.5f;
        nx->bShowLine = true;
        nx->startPlayAllLine();
        EXPECT_EQ(greyed(), (V{0, 1, 2, 3, 4, 5, 6, 7, 8}));  // even without prizes
        EXPECT_EQ(activeLines(), c.cells.size() == 2 ? std::vector<int>{1} : std::vector<int>{});
        runFor(0.25);
        EXPECT_EQ(events, c.phase);
        events.clear();
        // The cycle is timed from its own start, so its first stamp is 0.0000 and not 0.2500.
        t0 = engine::Time::time();
        nx->startPlayOneLine();
        runFor(1.0);
        EXPECT_EQ(events, c.cycle);
        // With a single win each step of 0.5 s is a full pass: the entry is shown at 0, 0.5 and
        // 1.0, which makes two finished passes.
        EXPECT_EQ(nx->m_iLoopCount, c.cells.size() == 2 ? 2 : 0);
        EXPECT_EQ(inactiveIcons(), (c.cells.size() == 2 ? V{0, 3, 6} : V{}));
        // Stopping must undo everything: icons active and coloured again, and the effects gone
        // rather than just hidden.
        nx->stopEffect();
        EXPECT_TRUE(inactiveIcons().empty());
        EXPECT_TRUE(greyed().empty());
        EXPECT_EQ(liveChildren("icon_effect_free") + liveChildren("icon_effect"), 0);
    }
}

TEST_F(LineOldTest, CycleLightsEachSingleWinWithItsEffectsAndHooks) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 3, 6}, {1, 4, 7}, {0, 1, 3, 4, 6, 7}}, {0, 2, -3});
    Trace grids;
    lines([&](Slot_EffectMainNew_Old* n) {
        n->bShowRemindEffect = true;
        n->bShowLine = true;
        // A path adds an extend effect on that cell and an empty string means none. Position 4 is
        // in the second win only, so the effect appears when entry 1 is shown.
        n->onPlayOneGrid = [](Slot_EffectMainNew_Old*, int32_t pos) { return pos == 4 ? std::string("effects/extend_a") : std::string(); };
        n->onPlayOneGridExtend = [&](Slot_EffectMainNew_Old*, int32_t pos, engine::SceneObject* o) {
            grids.push_back(std::to_string(pos) + " " + o->name() + (o->activeSelf() ? " on" : " off"));
        };
    });
    nx->showOneInterval = 0.5f;
    nx->startPlayOneLine();
    EXPECT_EQ(inactiveIcons(), (V{0, 3, 6}));
    EXPECT_EQ(activeLines(), (std::vector<int>{0}));
    // Columns are 150 apart and the top of three rows is at y 200, so positions 0, 3 and 6 give x
    // 0, 150 and 300.
    EXPECT_EQ(shownUnder("remind_effect"), (std::vector<std::string>{"remind@0,200", "remind@150,200", "remind@300,200"}));
    runFor(0.5);
    EXPECT_EQ(inactiveIcons(), (V{1, 4, 7}));
    EXPECT_EQ(activeLines(), (std::vector<int>{2}));
    runFor(1.0);  // entry 0, then entry 1 again: effects reused
    // Two wins of three different cells need six effects. Entry 1 has been shown twice by now, so
    // a larger count would mean that effects were created anew.
    EXPECT_EQ(liveChildren("remind_effect"), 6);
    // Position 4 has both its icon effect and the extend effect, hence seven for six cells.
    EXPECT_EQ(liveChildren("icon_effect_free"), 7);  // six icon effects and one extend effect
    EXPECT_EQ(grids, (Trace{"4 extend_a on", "4 extend_a on"}));
    // Entries were shown at 0, 0.5, 1.0 and 1.5 s; the cycle wrapped once, at 1.0.
    EXPECT_EQ(nx->m_iLoopCount, 1);

    // A script lights the cells itself; the line is still drawn.
    nx->customShowOneLineEffect = [&](Slot_EffectMainNew_Old*, int32_t k, int32_t line) {
        grids.push_back("custom " + std::to_string(k) + " " + std::to_string(line));
    };
    // The hook was set while the cycle is running and is used from the next step on, which is
    // entry 0 again.
    runFor(0.5);
    EXPECT_EQ(grids.back(), "custom 0 0");
    // The hook takes over the cells completely: the built-in effects of the previous entry are
    // cleared and no icon is switched off.
    EXPECT_TRUE(inactiveIcons().empty());
    EXPECT_EQ(activeLines(), (std::vector<int>{0}));
}

TEST_F(LineOldTest, ExtendEffectIsReusedAndKeepsItsFirstNumbers) {
    stoppedGrid(3, 3, kIds);
    lines();
    std::vector<std::string> before;
    nx->onPlayExtendEffect = [&](int32_t pos, int32_t item, engine::SceneObject* o) {
        before.push_back(std::to_string(pos) + " " + std::to_string(item) + " " + (o ? o->name() : "none"));
    };
    V attrs;
    nx->onSetGridAttribute = [&](Slot_Icon_Old*, int32_t pos) { attrs.push_back(pos); };
    // Kind 1 at position 4 over 2 rows; the last argument says whether the grid icon stays
    // visible.
    nx->playExtendEffect(1, 4, "effects/extend_a", 2, false);
    const auto rec = nx->m_pExtendEffectInfos[1][4];
    ASSERT_TRUE(rec && rec->go);
    engine::SceneObject* first = rec->go.get();
    const float iconY = grid->getItem(4)->transform()->position().y;
    // Over two rows the effect sits one pitch of 100 below the icon; with one row, as in the
    // second call, it sits level with it.
    EXPECT_NEAR(first->transform()->position().y, iconY - 100, 1e-3);
    EXPECT_FALSE(grid->getItem(4)->sceneObject()->activeSelf());
    nx->playExtendEffectPlus(1, 4, "effects/extend_b", 1, true, 9);
    // The record is found by kind and position, not by path, so the second call gets the first
    // object although it names another effect.
    EXPECT_EQ(nx->m_pExtendEffectInfos[1][4]->go.get(), first);
    EXPECT_EQ(first->name(), "extend_a");
    EXPECT_NEAR(first->transform()->position().y, iconY, 1e-3);  // moved by the second call's rows
    // The record keeps the numbers of the first call, 2 rows and item 5 from kIds, while position
    // and icon visibility follow the second one.
    EXPECT_EQ(rec->iGridNum, 2);
    EXPECT_EQ(rec->iItemId, 5);
    EXPECT_EQ(rec->iEffectType, 1);
    EXPECT_TRUE(grid->getItem(4)->sceneObject()->activeSelf());
    // The callback gets the item of the current call, 9 the second time, and not the 5 stored in
    // the record.
    EXPECT_EQ(before, (std::vector<std::string>{"4 5 extend_a", "4 9 extend_a"}));
    EXPECT_EQ(attrs, (V{4, 4}));

    // lines() sets iEffectTypeCount to 2, so the valid kinds are 0 and 1; kind 2 is logged and
    // otherwise ignored.
    nx->playExtendEffect(2, 4, "effects/extend_a", 1, true);  // no kind 2
    EXPECT_EQ(logs.count("extend effect kind 2 at 4 is outside the tables"), 1);
    std::vector<std::string> walked;
    nx->foreachItemEffect(1, [&](engine::SceneObject* o, int32_t pos, int32_t item) {
        walked.push_back(std::to_string(pos) + " " + std::to_string(item) + " " + (o ? o->name() : "none"));
    });
    // The walk hands out the stored item, so it reports 5 even after the call with 9.
    EXPECT_EQ(walked, (std::vector<std::string>{"4 5 extend_a"}));
    nx->stopEffectByIpos(1, 4, false);
    // The effect is only switched off here and stays in its record; removeEffect() below destroys
    // it and empties the record.
    EXPECT_FALSE(first->activeSelf());
    // The false argument leaves the icon switched off, although the second play call had made it
    // visible.
    EXPECT_FALSE(grid->getItem(4)->sceneObject()->activeSelf());
    nx->removeEffect();
    EXPECT_EQ(liveChildren("extend_effect"), 0);
    EXPECT_EQ(nx->m_pExtendEffectInfos[1][4], nullptr);
}

TEST_F(LineOldTest, StillPicturesHonourTheValidPositionsAndKeepTheirEffects) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 3, 6}, {4}, {0, 3, 4, 6}}, {0, -1, -3});
    // entries() fills only the general win flags, so the scatter at position 4 has to be marked by
    // hand.
    prize->m_pSlotPrizeResult->iScatterPosFlags[4] = 1;
    lines();
    nx->m_iValidPrizePos = SlotIntArray{1, 1, 1, 0};  // cell 3 excluded; cells beyond pass
    nx->showWholeFrame(false, true);
    // The union holds 0, 3, 4 and 6. Position 3 is filtered out, and 4 is the middle row of the
    // second column, at 150,100.
    EXPECT_EQ(shownUnder("remind_effect"), (std::vector<std::string>{"remind@0,200", "remind@150,100", "remind@300,200"}));
    nx->showAllPrizePosEffect(false, true, false, false, true, false, false);  // scatters skipped
    // Of the same union 3 is filtered out and 4 is skipped as a scatter, which leaves 0 and 6 and
    // therefore two icon effects.
    EXPECT_EQ(inactiveIcons(), (V{0, 6}));
    EXPECT_EQ(liveChildren("icon_effect_free"), 2);
    // After a still picture, starting a phase keeps the effects.
    nx->startPlayAllLine();
    EXPECT_EQ(liveChildren("icon_effect_free"), 2);
    // The result tells whether an entry with this line index exists: -3 is the union, and no entry
    // has 7.
    EXPECT_TRUE(nx->showOneLineEffectByLineType(-3, true, false, false, true));
    EXPECT_FALSE(nx->showOneLineEffectByLineType(7, true, false, false, false));
    nx->stopEffect();
    EXPECT_EQ(liveChildren("icon_effect_free") + liveChildren("remind_effect"), 0);
    EXPECT_TRUE(inactiveIcons().empty());
    // Stopping also resets the per-result state, not just the picture.
    EXPECT_FALSE(nx->m_bInitResult);
}

}  // namespace
}  // namespace slotoldtest
