// The older grid's win show on the manual clock: callback order and times for
// lists of 0, 1, 2 and 3 entries, plain and merged; the cells lit, greyed and
// hidden per entry; jumping to the end; lighting by line type; effect copies
// kept per cell; and the clean state after stopping.
#include <fstream>
#include <sstream>

#include "EffectOldFixture.h"
#include "support/ScriptHost.h"

namespace slotoldtest {
namespace {

using Trace = std::vector<std::string>;

// Columns 0..2, rows top to bottom: 0 1 2 | 0 5 6 | 0 2 1.
const std::vector<int32_t> kIds{0, 1, 2, 0, 5, 6, 0, 2, 1};

class ShowOldTest : public EffectOldTest {
protected:
    // Starts a fresh trace for one show. It needs fx, so tests call it after presentation(), and
    // before startPlay() because the first entry reports inside that call, at 0.0000. Clearing
    // events also drops what the reels logged while stoppedGrid() ran.
    void record() {
        events.clear();  // the reels' trace
        t0 = engine::Time::time();
        auto stamp = [this](const std::string& what) { events.push_back(what + " " + at(engine::Time::time() - t0)); };
        // The callbacks outlive this function, so they copy stamp instead of referring to the
        // local. The copy still holds the fixture pointer and reads t0 when it fires.
        fx->onOneComplete = [=](int32_t i, int32_t line) {
            stamp("one " + std::to_string(i) + " " + std::to_string(line));
        };
        fx->onAllComplete = [=](Slot_EffectMain_Old*) { stamp("all"); };
        fx->onAllCompleteFinal = [=](Slot_EffectMain_Old*) { stamp("final"); };
    }
    // Clock reading taken by record(); stamps are seconds since then, so they do not depend on how
    // long the reels took to stop.
    double t0 = 0;
};

// The first entry is reported at once, each later one 0.5 s after the one before, and the last is
// followed by lastInterval instead of another 0.5 s. For three entries that gives 0, 0.5 and 1.0,
// then 1.0 + 0.25 = 1.25 for both closing callbacks. An empty list still waits the 0.25 s and
// still ends with both callbacks.
TEST_F(ShowOldTest, CallbackOrderAndTimesPerListLength) {
    struct Case {
        const char* name;
        std::vector<std::vector<int32_t>> cells;
        std::vector<int32_t> lines;
        Trace want;
    };
    const std::vector<Case> cases{
        {"empty", {}, {}, {"all 0.2500", "final 0.2500"}},
        {"union only", {{0, 3, 6}}, {-3}, {"one 0 -3 0.0000", "all 0.2500", "final 0.2500"}},
        {"line and union", {{0, 3, 6}, {0, 3, 6}}, {1, -3},
         {"one 0 1 0.0000", "one 1 -3 0.5000", "all 0.7500", "final 0.7500"}},
        {"line, scatter, union", {{0, 3, 6}, {4}, {0, 3, 4, 6}}, {0, -1, -3},
         {"one 0 0 0.0000", "one 1 -1 0.5000", "one 2 -3 1.0000", "all 1.2500", "final 1.2500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stoppedGrid(3, 3, kIds);
        entries(c.cells, c.lines);
        presentation();
        fx->lastInterval = 0.25f;
        record();
        fx->startPlay(0.5f, false);
        EXPECT_EQ(fx->prizeCount, static_cast<int32_t>(c.cells.size()));
        runFor(2.0);
        EXPECT_EQ(events, c.want);
        events.clear();
    }
}

// In merged mode one entry can draw several lines: entry 0 lists indexes 0 and 2, so both drawings
// are on together, while entry 1 lists only -3 and draws none. The one-entry callback gets the
// entry's index in place of a line type, hence "one 1 1" and not "one 1 -3".
TEST_F(ShowOldTest, MergedListDrawsEachEntrysLinesAndReportsTheIndexTwice) {
    stoppedGrid(3, 3, kIds);
    prize->m_iMergeLines = 1;
    prize->iMergePrizeLines = table({{0, 3, 6}, {0, 3, 6}});
    prize->iMergeLineIndexs = SlotIntTable(std::vector<SlotIntArray>{SlotIntArray{0, 2}, SlotIntArray{-3}});
    entries({{1}}, {1});  // the plain list is not read in merged mode
    presentation();
    record();
    fx->startPlay(0.5f, false);
    EXPECT_EQ(activeLines(), (std::vector<int>{0, 2}));
    runFor(0.5625);  // a wait of 0 s still lasts one frame
    EXPECT_TRUE(activeLines().empty());
    EXPECT_EQ(events, (Trace{"one 0 0 0.0000", "one 1 1 0.5000", "all 0.5625", "final 0.5625"}));
}

// Greying applies to the complement of the lit cells: when entry 1 lights 1 and 8, the other seven
// of the nine cells go grey. Without grayOther nothing is greyed, and icons are hidden only where
// an icon effect takes their place, so the first two steps expect none hidden.
TEST_F(ShowOldTest, EachEntryLightsItsCellsGreysOnlyOnRequestAndHidesIconsUnderIconEffects) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 3, 6}, {1, 8}, {0, 1, 3, 6, 8}}, {1, 2, -3});
    presentation();
    struct Step {
        bool grayOther, showIcon;
        int entry;
        V lit, greyed, hidden;
        std::vector<int> lines;
    };
    const std::vector<Step> steps{
        {false, false, 0, {0, 3, 6}, {}, {}, {1}},
        {true, false, 0, {0, 3, 6}, {1, 2, 4, 5, 7, 8}, {}, {1}},
        {true, true, 1, {1, 8}, {0, 2, 3, 4, 5, 6, 7}, {1, 8}, {2}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.entry);
        // The steps share one grid and one fx, so the grey, hidden icons and effects of the
        // previous step must be gone before the next is measured.
        fx->stopEffect();
        fx->bShowIconEffect = s.showIcon;
        fx->lastInterval = 10;
        fx->startPlay(10, s.grayOther);
        // Entry 0 is lit inside startPlay(); entry 1 needs the full 10 s interval to pass, and
        // entry 2 would not begin before 20 s.
        if (s.entry > 0) runFor(10);
        V lit;
        // Effect copies are kept after their entry ends, so a record alone does not mean the cell
        // is lit; only an active remind object does. Cells without a record or a remind effect are
        // passed over.
        for (const auto& rec : fx->effectInfos)
            if (rec && rec->goRemind && rec->goRemind->activeSelf()) lit.push_back(rec->iPos);
        EXPECT_EQ(lit, s.lit);
        EXPECT_EQ(greyed(), s.greyed);
        EXPECT_EQ(hidden(), s.hidden);
        EXPECT_EQ(activeLines(), s.lines);
    }
}

// The two kinds of effect use different anchors. A remind effect goes to the corner of its cell,
// while an icon effect takes the position of the icon it stands in for.
TEST_F(ShowOldTest, RemindEffectsSitAtTheCellCornerAndIconEffectsOverTheIcon) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 4}}, {-3});
    presentation();
    fx->bShowIconEffect = true;
    // Indexed by item id, not by cell: cell 4 shows item 5, whose entry is 1, so its effect goes
    // under icon_effect. Cell 0 shows item 0 with entry 0 and goes under icon_effect_free.
    fx->effectIconMasks = SlotIntArray{0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    fx->startPlay(0, false);
    // Cell 0 is column 0 row 0 (top): corner (0, 200); cell 4 is column 1 row 1: (150, 100).
    EXPECT_EQ(shownUnder("remind_effect"), (std::vector<std::string>{"remind@0,200", "remind@150,100"}));
    EXPECT_EQ(shownUnder("icon_effect_free").size(), 1u);  // item 0, mask 0
    EXPECT_EQ(shownUnder("icon_effect").size(), 1u);       // item 5, mask 1
    const auto& rec = fx->effectInfos[4];
    EXPECT_EQ(rec->goIcon->name(), "icon_5");
    const engine::Vector3 want = grid->getItem(4)->transform()->position();
    const engine::Vector3 got = rec->goIcon->transform()->position();
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
}

// The same three cells are played again and again, yet each keeps a single remind copy and a
// single icon copy. The play count of 18 (6 plays x 3 cells) proves the copies were restarted and
// not simply left running.
TEST_F(ShowOldTest, OneEffectCopyPerCellAcrossEntriesAndCallsAndNothingLeftAfterStop) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 3, 6}, {0, 3, 6}, {0, 3, 6}}, {0, 1, -3});
    presentation();
    fx->bShowIconEffect = true;
    fx->startPlay(0.5f, false);
    // The entries start at 0, 0.5 and 1.0 and the final step follows one frame after the last, so
    // the show is over by 1.5 s. The two calls below therefore add their plays to a finished show.
    runFor(1.5);
    fx->showEffectByLineType(1, true, true);
    fx->quickShowResult();
    EXPECT_EQ(liveChildren("remind_effect"), 3);
    EXPECT_EQ(liveChildren("icon_effect_free"), 3);
    // Three entries in the show, the final step, the line type and the jump: six plays per cell.
    EXPECT_EQ(count("play remind"), 18);

    fx->initBgIcon(node("bg"));
    ASSERT_EQ(fx->slotBgIcons.size(), 2u);  // the inactive image is not taken
    grid->grayMaterial = std::make_shared<engine::Material>("gray");
    fx->setBgIconGray(true);
    // Cell 2 belongs to no entry, so this grey does not come from the show. stopEffect() has to
    // clear it all the same, which is why the loop below visits every icon on the reels and not
    // only the cells that were lit.
    grid->getItem(2)->setGray(true);
    fx->stopEffect();
    EXPECT_EQ(liveChildren("remind_effect"), 0);
    EXPECT_EQ(liveChildren("icon_effect"), 0);
    EXPECT_EQ(liveChildren("icon_effect_free"), 0);
    EXPECT_TRUE(activeLines().empty());
    for (const auto& r : grid->rollers)
        for (const auto& icon : r->icons) {
            EXPECT_FALSE(icon->gray());
            EXPECT_TRUE(icon->visible());
        }
    // slotBgIconsMat runs parallel to slotBgIcons and holds the material each image must get back
    // when the grey is lifted.
    for (size_t i = 0; i < fx->slotBgIcons.size(); ++i)
        EXPECT_EQ(fx->slotBgIcons[i]->material(), fx->slotBgIconsMat[i]);
}

// The jump fires both closing callbacks inside the call, so they are stamped 0.0000. Running on
// for 2 s shows that the interrupted show does not wake up later to report entries 1 and 2 or to
// finish a second time. With no show running, the closing callbacks still fire once each.
TEST_F(ShowOldTest, QuickShowResultWithAndWithoutARunningShow) {
    for (bool running : {true, false}) {
        SCOPED_TRACE(running);
        stoppedGrid(3, 3, kIds);
        entries({{0, 3, 6}, {4}, {0, 3, 4, 6}}, {0, -1, -3});
        presentation();
        record();
        if (running) fx->startPlay(0.5f, false);
        fx->quickShowResult();
        runFor(2.0);
        const Trace want = running ? Trace{"one 0 0 0.0000", "all 0.0000", "final 0.0000"} : Trace{"all 0.0000", "final 0.0000"};
        EXPECT_EQ(events, want);
        if (running) {
            // The jump leaves the index on the last entry, the union, although the show had only
            // reached entry 0.
            EXPECT_EQ(fx->currPrizeIndex, 2);
            EXPECT_EQ(hidden(), (V{0, 3, 4, 6}));  // the final picture shows icon effects
            EXPECT_TRUE(activeLines().empty());
        }
        events.clear();
    }
}

// The hook runs between the two closing callbacks and takes the place of the step that lights the
// union with icon effects. That default would have hidden icons 0, 3 and 6, so an empty hidden
// list shows it was skipped. "custom" has no time because the hook writes to events directly.
TEST_F(ShowOldTest, ShowFinalEffectReplacesTheDefaultFinalStep) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 3, 6}}, {-3});
    presentation();
    record();
    fx->onShowFinalEffect = [this] { events.push_back("custom"); };
    fx->startPlay(0, false);
    runFor(0.25);
    EXPECT_EQ(events, (Trace{"one 0 -3 0.0000", "all 0.0625", "custom", "final 0.0625"}));
    EXPECT_TRUE(hidden().empty());  // the union was not lit with icon effects
}

// Line type 2 belongs to entry 1, so its cells 1, 4 and 7 are lit, the middle row at y 100. Type 7
// matches no entry: the current effects are switched off and currPrizeIndex stays at 1, so that
// index alone does not tell whether anything is lit.
TEST_F(ShowOldTest, ShowEffectByLineTypeLightsTheFirstMatchingEntryOrOnlyHides) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 3, 6}, {1, 4, 7}, {0, 1, 3, 4, 6, 7}}, {0, 2, -3});
    presentation();
    fx->startPlay(10, false);
    fx->showEffectByLineType(2, false, true);
    EXPECT_EQ(fx->currPrizeIndex, 1);
    EXPECT_EQ(activeLines(), (std::vector<int>{2}));
    EXPECT_EQ(shownUnder("remind_effect"), (std::vector<std::string>{"remind@0,100", "remind@150,100", "remind@300,100"}));
    fx->showEffectByLineType(7, false, true);
    EXPECT_EQ(fx->currPrizeIndex, 1);
    EXPECT_TRUE(shownUnder("remind_effect").empty());
}

TEST_F(ShowOldTest, HideSwitchDropsEffectsOfColumnsValuedTenOrMore) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 3, 6}}, {-3});
    presentation();
    grid->bHideIconEff = true;
    // One value per column. Column 0 holds 10 and loses its effects, column 1 holds 9 and keeps
    // them, which fixes the limit between the two. Cells 0 and 3 are the top cells of those
    // columns.
    grid->iHideIconEffId = SlotIntArray{10, 9, 0};
    fx->bShowIconEffect = true;
    fx->startPlay(0, false);
    EXPECT_FALSE(fx->effectInfos[0]->goRemind->activeSelf());
    EXPECT_FALSE(fx->effectInfos[0]->goIcon->activeSelf());
    EXPECT_TRUE(fx->effectInfos[3]->goRemind->activeSelf());
    EXPECT_TRUE(fx->effectInfos[3]->goIcon->activeSelf());
    EXPECT_EQ(count("play remind"), 3);  // started, then dropped at once
}

// Item 7 is three rows tall and fills column 0, so cells 0, 1 and 2 must all resolve to the same
// icon object. Cell 3 is an ordinary cell in column 1 for comparison.
TEST_F(ShowOldTest, ACellUnderATallIconLightsTheTallIcon) {
    stoppedGrid(2, 3, {7, 7, 7, 0, 1, 2}, [](Slot_Main_Old* m) {
        m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(2, SlotIntArray{0, 1, 2}));
    });
    // The tall item was registered after the spin in stoppedGrid; spin again with it.
    grid->addFullItem(7, sprites[7], 3);
    grid->start();
    frames(4);
    grid->stop(SlotIntArray{7, 7, 7, 0, 1, 2}, true);
    // The reels must be at rest before the entries are lit, since the records take their icons
    // from the final grid.
    runUntil([&] { return idle(); });
    entries({{0, 1, 2, 3}}, {-3});
    presentation();
    fx->bShowIconEffect = true;
    fx->startPlay(0, false);
    Slot_Icon_Old* tall = fx->effectInfos[2]->grid.get();
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->getGridId(), 7);
    EXPECT_EQ(fx->effectInfos[0]->grid.get(), tall);
    EXPECT_EQ(fx->effectInfos[1]->grid.get(), tall);
    EXPECT_FALSE(tall->visible());
    // Each covered cell keeps its own remind corner; the icon effects all sit on the tall icon.
    EXPECT_EQ(shownUnder("remind_effect"),
              (std::vector<std::string>{"remind@0,0", "remind@0,100", "remind@0,200", "remind@150,200"}));
    const engine::Vector3 want = tall->transform()->position();
    for (int p : {0, 1, 2}) EXPECT_NEAR(fx->effectInfos[static_cast<size_t>(p)]->goIcon->transform()->position().y, want.y, 1e-3);
}

// Effects are ordered by the layer of their item first and by a row-by-row scan second. Cells 1
// and 4 have layer 0 and get places 0 and 1; cell 0 is scanned first, but item 0 has layer 1, so
// it comes last at place 2. That place is also the sibling index.
TEST_F(ShowOldTest, LayersOrderIconEffectsByLayerThenScanOrder) {
    stoppedGrid(3, 3, kIds, [](Slot_Main_Old* m) {
        m->gridIdCount = 10;
        m->iconLayers = SlotIntArray{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    });
    entries({{0, 1, 4}}, {-3});
    presentation();
    fx->bShowIconEffect = true;
    fx->startPlay(0, false);
    // Top row first: cell 0 (item 0, layer 1); then row 1: cells 1 (item 1) and 4 (item 5), layer 0.
    EXPECT_EQ(fx->effectInfos[1]->iLayer, 0);
    EXPECT_EQ(fx->effectInfos[4]->iLayer, 1);
    EXPECT_EQ(fx->effectInfos[0]->iLayer, 2);
    EXPECT_EQ(fx->effectInfos[0]->goIcon->transform()->siblingIndex(), 2);
}

// A missing template costs only its own effect: cell 4 gets no icon effect but its remind effect
// still plays. Two templates cover items 0 and 1, so item 5 lies past the end of the array. No
// frame runs after startPlay(), so the cell is tried once and logged once.
TEST_F(ShowOldTest, MissingTemplatesSkipTheirEffectWithALogLine) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 4}}, {5});  // no drawing for line 5
    presentation();
    fx->effectIcons = SlotTemplateArray(2);  // no template for item 5
    fx->bShowIconEffect = true;
    fx->startPlay(0, false);
    EXPECT_TRUE(activeLines().empty());
    EXPECT_EQ(fx->effectInfos[4]->goIcon.get(), nullptr);
    EXPECT_TRUE(fx->effectInfos[4]->goRemind->activeSelf());
    EXPECT_EQ(logs.count("no icon effect template for item 5"), 1);
}

}  // namespace
}  // namespace slotoldtest

namespace slotoldtest {
namespace {

// A file that cannot be opened gives an empty string here and no error, so the trouble would only
// show once the caller uses what the script defines.
std::string readWinsScript() {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/slotsold/scripts/oldlines_wins.lua", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The script calls startPlay() again from the first show's "all" callback. The second show reports
// its entry 0 inside that call, which puts "one 0 0" between "all 1" and the first show's "final
// 1".
TEST_F(EffectOldTest, TitleScriptStartsASecondShowFromTheEndOfTheFirst) {
    stoppedGrid(3, 3, kIds);
    entries({{0, 3, 6}, {0, 3, 6}}, {0, -3});
    auto t = engine::BuiltinResources::main().load<engine::Template>("effects/effect_root");
    viewRoot = engine::instantiateTemplate(*t);
    fx = viewRoot->add<Slot_EffectMain_Old>();
    testsupport::ScriptHost lua;
    lua.set("fx", engine::Value(fx));
    lua.set("grid", engine::Value(grid));
    lua.set("prize", engine::Value(prize));
    lua.set("lines", engine::Value(node("lines")));
    ASSERT_TRUE(lua.run(readWinsScript()));
    ASSERT_TRUE(lua.run("setup(fx, grid, prize, lines); fx:startPlay(0.5, false)"));
    runFor(2.0);
    ASSERT_TRUE(lua.run("text = table.concat(trace, '|')"));
    // The first show's task goes on to its final step after the second show began.
    EXPECT_EQ(lua.global("text").asString(), "one 0 0|one 1 -3|all 1|one 0 0|final 1|one 1 -3|all 2|final 1");
    // The first startPlay() passed false for greying, so this true was set from the script.
    EXPECT_TRUE(fx->bGrayOther);
    EXPECT_EQ(liveChildren("icon_effect_free"), 3);
    lua.lua->close();
}

}  // namespace
}  // namespace slotoldtest
