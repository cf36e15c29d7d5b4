// The cell-by-cell board: held cells and columns, stop during the start pass,
// wait cells, the cycle end following the last cell started, sprites and
// points.
#include <map>

#include "Game_Logic/SlotBase/Slot_Roller.h"
#include "Game_Logic/SlotBase/Slot_SpEffectMain.h"
#include "Game_Logic/SlotBase/Slot_SpMain.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "WidgetFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "support/ScriptHost.h"

namespace slottest {
namespace {

// Holds a board of nine one-cell rollers. Positions run down each column first, position = column
// * 3 + row with row 0 at the top, so cell 5 is column 1, row 2. Results, targets and held flags
// all use this order.
class SlotSpBoardTest : public WidgetTest {
protected:
    SlotSpBoardTest() {
        engine::Shaders::add("CustomUI/SlotGray");
        engine::Shaders::add("Custom/SimpleAlpha");
        Slot_Roller::setRandomSeed(11);
        rollerT = uiObject("rollerT");
        cellT = uiObject("cellT");
        // The child carries the image that shows the symbol; its size is later compared with the
        // sprite's 80 by 60, not with the 100 by 100 cell.
        uiObject("grid_icon", cellT->transform())->add<engine::Image>();
        for (int id = 0; id < 10; ++id)
            sprites.push_back(std::make_shared<engine::Sprite>("s" + std::to_string(id), nullptr,
                                                              engine::AssetRect{0, 0, 80, 60}));
    }
    // Shaders are registered through static calls and not on the fixture, so the names added by
    // the constructor are removed here.
    ~SlotSpBoardTest() override { engine::Shaders::clear(); }

    // 3 x 3 cells of 100 x 100; row holders from the top of the board.
    Slot_SpMain* board(const std::function<void(Slot_SpMain*)>& before = {}) {
        auto* root = uiObject("board");
        // Row 0 lies highest: the holders sit at y 200, 100 and 0.
        for (int r = 0; r < 3; ++r) {
            auto* holder = uiObject("mask_" + std::to_string(r), root->transform());
            auto* rt = static_cast<engine::RectTransform*>(holder->transform());
            rt->setSizeDelta({0, 0});
            rt->setAnchoredPosition({0, 100.0f * static_cast<float>(2 - r)});
        }
        auto* m = root->add<Slot_SpMain>();
        m->iCol = 3;
        m->iRow = 3;
        m->iGridWidth = 100;
        m->iGridHeight = 100;
        // Makes the column pitch 110, so column 1 starts at x 110 while rows stay 100 apart.
        m->iGridHGap = 10;
        m->rollStartInterval = 0.1f;
        m->rollStopInterval = engine::Array<float>({0.1f, 0.1f, 0.1f});
        m->preRollStopInterval = 0.2f;
        m->rollerDelayAfterStop = 0.3f;
        m->rollBaseTime = 1.0f;
        m->rollStartSpd = 600;
        m->rollMoveSpd = 3000;
        m->rollSpdUp = 600;
        m->rollStopSpd = 3000;
        m->rollBounceDistance = 0.3f;
        m->rollBounceSpd = 300;
        // Random draws give 0 to 5 only, so a symbol from 6 to 9 on the board was placed by a
        // test.
        m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(3, ints({0, 1, 2, 3, 4, 5})));
        // One flag per symbol id, all zero here. A cell showing a symbol whose flag is set is held
        // and does not spin.
        m->iItemValids = SlotIntArray(10);
        m->iCurrentResults = ints({0, 1, 2, 3, 4, 5, 0, 1, 2});
        // The last point at which settings can change before initNew, initPos and initGridResult
        // derive the speed-up count, the start speed and the held cells from them.
        if (before) before(m);
        m->initNew(rollerT, cellT, nullptr);
        for (int id = 0; id < 10; ++id) m->setGridSprite(id, sprites[static_cast<size_t>(id)]);
        m->initPos();
        m->initGridResult();
        auto cell = [](Slot_SpRoller* r) { return r ? std::to_string(r->iPos) : std::string("none"); };
        // Event callbacks are attached after the set-up, so the list starts with the first spin.
        // The helper lambda is copied into each of them because they outlive this function.
        m->onRollStart = [=, this](Slot_SpRoller* r) { add("RollStart " + cell(r)); };
        m->onAllStart = [=, this](Slot_SpRoller* r) { add("AllStart " + cell(r)); };
        m->onRollStop = [=, this](Slot_SpRoller* r) { add("RollStop " + cell(r)); };
        m->onAllStop = [=, this](Slot_SpRoller* r) { add("AllStop " + cell(r)); };
        m->onGridOver = [=, this](Slot_SpRoller* r) { add("GridOver " + cell(r)); };
        m->onAllRollOver = [this](Slot_SpMain*) { add("AllRollOver"); };
        return m;
    }
    std::vector<int32_t> shown(Slot_SpMain* m) {
        std::vector<int32_t> out;
        for (int p = 0; p < m->cellCount(); ++p) out.push_back(m->getItem(p)->getGridId());
        return out;
    }
    // Each roller has three icons, at -100, 0 and 100; the middle one is the cell that is seen.
    static bool onGrid(Slot_SpRoller* r) {
        for (int o = 0; o < 3; ++o)
            if (std::fabs(r->getGridFromBottom(o)->posY() - 100.0f * static_cast<float>(o - 1)) > 1e-2f) return false;
        return true;
    }
    // An event that never came gives the list's size and so counts as later than every real one.
    // Check has() first wherever a missing event could satisfy the comparison.
    int index(const std::string& e) const {
        return static_cast<int>(std::find(events.begin(), events.end(), e) - events.begin());
    }

    engine::SceneObject* rollerT = nullptr;
    engine::SceneObject* cellT = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

TEST_F(SlotSpBoardTest, BuildsCellsUnderTheirRowHolders) {
    Slot_SpMain* m = board();
    Slot_SpRoller* r = m->rollerAt(1, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->iPos, 5);
    EXPECT_EQ(r->sceneObject()->name(), "roll_1_2");
    EXPECT_EQ(r->transform()->parent()->sceneObject()->name(), "mask_2");
    EXPECT_EQ(r->icons[1]->sceneObject()->name(), "grid_item_1");
    EXPECT_EQ(shown(m), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 0, 1, 2}));
    // (3000 - 600) / 600 = 4 frames to full speed.
    EXPECT_EQ(m->rollSpdUpCount, 4);
    EXPECT_TRUE(m->grayMaterial);
    EXPECT_EQ(m->getItem(4)->rectTransformImg->sizeDelta(), (engine::Vector2{80, 60}));
}

TEST_F(SlotSpBoardTest, FullCycleWithAHeldColumnLandsOnTheTargets) {
    Slot_SpMain* m = board([](Slot_SpMain* b) {
        // Flags symbol 7, and the results below fill column 1 with it, so positions 3 to 5 are
        // held from the start.
        b->iItemValids[7] = 1;
        b->iCurrentResults = ints({0, 1, 2, 7, 7, 7, 0, 1, 2});
    });
    EXPECT_EQ(vec(m->iGridValids), (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 0, 0, 0}));
    m->iTargetResults = ints({3, 3, 3, 7, 7, 7, 4, 7, 5});
    m->start();
    EXPECT_EQ(m->slotStatus, Slot_SpMainStatus::Starting);
    int toRunning = runUntil([&] { return m->slotStatus == Slot_SpMainStatus::Running; });
    // Two waits take about 6 frames at 30 frames a second. A third wait for the held column would
    // need about 9 and break the limit of 8.
    EXPECT_LE(toRunning, 8) << "the held column adds no wait: two waits of 0.1 s";
    // RollStart comes once for each column that spins, not for each cell, so columns 0 and 2 give
    // two events.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("RollStart", 0) == 0; }), 2);
    EXPECT_FALSE(has("RollStart 5"));
    EXPECT_TRUE(has("AllStart 8"));
    m->iTargetResults = ints({3, 3, 3, 7, 7, 7, 4, 7, 5});
    m->stop();
    runUntil([&] { return has("AllRollOver"); });
    EXPECT_EQ(shown(m), (std::vector<int32_t>{3, 3, 3, 7, 7, 7, 4, 7, 5}));
    EXPECT_EQ(m->slotStatus, Slot_SpMainStatus::Idle);
    EXPECT_FALSE(has("GridOver 4")) << "held cells take no part";
    // The flags are worked out again at the end of the cycle: position 7 landed on symbol 7 and is
    // now held too, while column 1 remains held.
    EXPECT_EQ(vec(m->iGridValids), (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 0, 1, 0})) << "decided by the landed symbols";
    for (int p : {0, 6, 8}) EXPECT_TRUE(onGrid(m->rollerAtPos(p))) << p;
}

TEST_F(SlotSpBoardTest, StopDuringTheStartPassActsTheFrameAfterRunning) {
    Slot_SpMain* m = board();
    m->iTargetResults = ints({1, 1, 1, 1, 1, 1, 1, 1, 1});
    m->start();
    // A stop asked for during the start pass is remembered. The status still goes through Running,
    // and the stop takes effect one frame later.
    m->stop();
    while (m->slotStatus == Slot_SpMainStatus::Starting) frames(1);
    EXPECT_EQ(m->slotStatus, Slot_SpMainStatus::Running);
    frames(1);
    EXPECT_EQ(m->slotStatus, Slot_SpMainStatus::Stopping);
    runUntil([&] { return has("AllRollOver"); });
    EXPECT_EQ(shown(m), std::vector<int32_t>(9, 1));
}

TEST_F(SlotSpBoardTest, WaitCellsShowExtraRandomSymbolsBeforeTheResult) {
    for (int wait : {0, 2}) {
        // The AllRollOver of the previous round would otherwise end this round's wait at once.
        events.clear();
        Slot_SpMain* m = board();
        m->iWaitGridCount = wait;
        m->onSetBottomId = [](Slot_SpRoller*) { return 8; };
        m->onSetTopId = [](Slot_SpRoller*) { return 9; };
        std::vector<int32_t> fills;
        bool stopping = false;
        // Stays set from the moment cell 0 begins to stop, so symbols filled in during the free
        // spin are not collected.
        m->onGridStop = [&](Slot_SpRoller* r) { stopping = stopping || r->iPos == 0; };
        m->onSetGridInfo = [&](Slot_SpIcon* icon, int32_t id) {
            if (stopping && icon->slotRoller->iPos == 0) fills.push_back(id);
        };
        m->iTargetResults = ints({6, 1, 1, 1, 1, 1, 1, 1, 1});
        m->start();
        runUntil([&] { return m->slotStatus == Slot_SpMainStatus::Running; });
        m->stop();
        runUntil([&] { return has("AllRollOver"); });
        // With no wait cells the fills are 8, 6, 9: bottom id, result, top id. Two wait cells add
        // two random symbols between 8 and 6, which makes five.
        ASSERT_EQ(fills.size(), static_cast<size_t>(3 + wait)) << wait;
        EXPECT_EQ(fills.front(), 8);
        EXPECT_EQ(fills[fills.size() - 2], 6);
        EXPECT_EQ(fills.back(), 9);
        EXPECT_EQ(m->getItem(0)->getGridId(), 6);
        EXPECT_EQ(m->rollerAtPos(0)->getGridFromTop(-1)->getGridId(), 9) << "the top id sits above the result";
    }
}

TEST_F(SlotSpBoardTest, CycleEndsAfterTheLastStartedCellEvenWhenOthersStillRun) {
    Slot_SpMain* m = board();
    // Column 0 takes thirty wait cells, so it lands well after the last column.
    m->onGridStop = [m](Slot_SpRoller* r) {
        // By the time row 2 of column 0 stops, cell 0 has its thirty wait cells. Setting the count
        // to 0 here leaves the later columns without any.
        if (r->colIndex == 0 && r->rowIndex == 2) m->iWaitGridCount = 0;
    };
    m->iTargetResults = ints({2, 2, 2, 3, 3, 3, 4, 4, 4});
    m->start();
    runUntil([&] { return m->slotStatus == Slot_SpMainStatus::Running; });
    // Raised just before the stop because the count is used while cells are being stopped.
    m->iWaitGridCount = 30;
    m->stop();
    // Runs past the end of the cycle, since cell 0 comes to rest only after AllRollOver was
    // raised.
    runUntil([&] { return has("GridOver 0"); });
    ASSERT_TRUE(has("AllRollOver"));
    EXPECT_LT(index("GridOver 8"), index("AllRollOver"));
    EXPECT_LT(index("AllRollOver"), index("GridOver 0")) << "the cycle ended while column 0 still ran";
}

TEST_F(SlotSpBoardTest, RefusalsSpritesAndSpecialRates) {
    Slot_SpMain* m = board();
    m->start();
    // The second start is refused because the status is already Starting, and it is logged exactly
    // once.
    m->start();
    EXPECT_EQ(logs.count(engine::log::Level::Error, "sp0start roll with status = Starting is disabled."), 1);
    m->setGridSprite(50, sprites[0]);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "setGridSprite error iconId=50"), 1);
    EXPECT_EQ(m->getGridSprite(50, false), nullptr);
    m->setGridSpSprite(3, sprites[9]);
    EXPECT_EQ(m->getGridSprite(3, true), sprites[9]);
    // Symbol 4 has no special sprite, so asking for one falls back to its normal sprite.
    EXPECT_EQ(m->getGridSprite(4, true), sprites[4]);
    // Rates are percentages indexed by symbol id: never, always and half of the time.
    m->iRandSpSpriteRates = ints({0, 100, 50});
    int zero = 0, full = 0, half = 0;
    for (int i = 0; i < 400; ++i) {
        zero += m->getRandSpSprite(0);
        full += m->getRandSpSprite(1);
        half += m->getRandSpSprite(2);
    }
    EXPECT_EQ(zero, 0) << "a rate of 0 never shows the special sprite";
    EXPECT_EQ(full, 400);
    // Half of 400 draws is 200 with a standard deviation of 10, so the limits of 120 and 280 lie
    // eight deviations away and chance will not fail the test.
    EXPECT_GT(half, 120);
    EXPECT_LT(half, 280);
}

TEST_F(SlotSpBoardTest, NoSpeedUpStartsAtFullSpeedAndPointsFollowTheCell) {
    Slot_SpMain* m = board([](Slot_SpMain* b) { b->rollSpdUp = 0; });
    EXPECT_EQ(m->rollSpdUpCount, -1);
    // Without a speed-up the start speed of 600 is replaced by the full 3000, so the first frame
    // already moves at that speed.
    EXPECT_FLOAT_EQ(m->rollStartSpd, 3000);
    engine::Vector3 a = m->getItemCenterPoint(0);
    engine::Vector3 b = m->getItemCenterPoint(5);
    // Half a cell is added to the cell's corner. Cell 0 gives 0 + 50 and 200 + 50; cell 5, in
    // column 1 and row 2, gives 110 + 50 and 0 + 50.
    EXPECT_EQ(a, (engine::Vector3{50, 250, 0}));
    EXPECT_EQ(b, (engine::Vector3{160, 50, 0}));
    m->start();
    frames(1);
    EXPECT_FLOAT_EQ(m->rollerAtPos(0)->m_fRealMoveSpd, 3000);
}

TEST_F(SlotSpBoardTest, PauseHoldsTheCycleAndReelConfigsAreReadInOrder) {
    Slot_SpMain* m = board();
    m->setReelConfigs(SlotIntTable(std::vector<SlotIntArray>{ints({4, 5, 6}), SlotIntArray(), ints({9})}));
    int32_t first = m->randGridId(0);
    int32_t second = m->randGridId(0);
    // The strip may start at any entry, so the second draw is compared with the successor of the
    // first, wrapping at the end: after 6 comes (2 + 1) % 3 = 0, which is 4.
    EXPECT_EQ((first - 4 + 1) % 3, second - 4);
    EXPECT_EQ(m->randGridId(2), 9);
    EXPECT_GE(m->randGridId(1), 0) << "an empty strip draws from the pool";
    m->start();
    m->setPause(true);
    // One second is far longer than the start pass needs at 0.1 s a wait, so a status still at
    // Starting shows that the waits stand still too.
    frames(30);
    EXPECT_EQ(m->slotStatus, Slot_SpMainStatus::Starting);
    m->setPause(false);
    runUntil([&] { return m->slotStatus == Slot_SpMainStatus::Running; });
    EXPECT_EQ(m->slotStatus, Slot_SpMainStatus::Running);
}

TEST_F(SlotSpBoardTest, ScriptsDriveTheBoard) {
    Slot_SpMain* m = board();
    testsupport::ScriptHost lua;
    lua.set("m", engine::Value(m));
    ASSERT_TRUE(lua.run(R"(
        m:changeGridId(4, 9)
        shown = m:getItem(4):getGridId()
        col = m:getColIndex(7)
        m.onAllRollOver = function(b) over = true end
        m:start()
        status = m.slotStatus
    )"));
    EXPECT_EQ(lua.global("shown").asInt(), 9);
    EXPECT_EQ(lua.global("col").asInt(), 2);
    // The status reaches the script as a plain number, and right after start() it is 1, for
    // Starting.
    EXPECT_EQ(lua.global("status").asInt(), 1);
    lua.lua->close();
}

// Adds the win presentation to the board. The evaluator never evaluates here: tests write its
// prize lists by hand, and startPlay steps through them entry by entry, lighting lines, marking
// cells and raising the two completion callbacks.
class SlotSpEffectTest : public SlotSpBoardTest {
protected:
    // The board showing 0..8 % 6, its evaluator's lists written by hand, and the presentation.
    Slot_SpEffectMain* presentation(bool merged) {
        m = board();
        prize = engine::SceneObject::create("prize")->add<Slot_PrizeMain>();
        prize->m_iColCount = 3;
        prize->m_iRowCount = 3;
        prize->m_iGridCount = 9;
        prize->m_pSlotPrizeResult = std::make_shared<Slot_PrizeResult>();
        // Sizes the result's per-cell flags for nine cells, which flags() later writes to by
        // index.
        prize->m_pSlotPrizeResult->reset(3, 9);
        // Decides which pair of lists is played: the merged prize lines with several line indexes
        // per entry, or the plain ones with one index each.
        prize->m_iMergeLines = merged ? 1 : 0;
        auto t = engine::BuiltinResources::main().load<engine::Template>("effects/effect_root");
        root = engine::instantiateTemplate(*t);
        auto* fx = root->add<Slot_SpEffectMain>();
        fx->initPos(m, prize);
        fx->initRes("effects/icon_", 10, "effects/remind");
        fx->initLine(node("lines"));
        fx->showRealLine(-1);
        fx->onOneComplete = [this](int32_t i, int32_t line) { add("one " + std::to_string(i) + "/" + std::to_string(line)); };
        fx->onAllComplete = [this](Slot_SpEffectMain*) { add("all"); };
        return fx;
    }
    // Returns one entry's cell flags and also marks the same cells in the evaluator's shared
    // result. Those marks add up over all calls, so {0, 3, 6} followed by {1, 5} leaves five cells
    // marked.
    SlotIntArray flags(const std::vector<int32_t>& cells) {
        SlotIntArray f(9);
        for (int32_t p : cells) {
            f[static_cast<size_t>(p)] = 1;
            prize->m_pSlotPrizeResult->iPosFlags[static_cast<size_t>(p)] = 1;
        }
        return f;
    }
    engine::SceneObject* node(const std::string& path) const {
        engine::Transform* t = root->transform()->find(path);
        return t ? t->sceneObject() : nullptr;
    }
    std::vector<int> activeLines() const {
        std::vector<int> out;
        for (int k = 1; k <= 8; ++k)
            if (node("lines/line_" + std::to_string(k))->activeSelf()) out.push_back(k - 1);
        return out;
    }
    int shownUnder(const std::string& path) const {
        int n = 0;
        // A child waiting to be destroyed can still be listed and active, so it is left out of the
        // count.
        for (engine::Transform* c : node(path)->transform()->children())
            if (c->sceneObject()->activeSelf() && !c->sceneObject()->destroyPending()) ++n;
        return n;
    }
    // Converts to frames at 30 a second. Adding 0.5 rounds to the nearest, so a product just under
    // 18 does not lose a frame.
    void runFor(double seconds) { frames(static_cast<int>(seconds * 30 + 0.5)); }

    Slot_SpMain* m = nullptr;
    Slot_PrizeMain* prize = nullptr;
    engine::SceneObject* root = nullptr;
};

TEST_F(SlotSpEffectTest, MergedEntriesLightAllTheirLinesAtOnce) {
    Slot_SpEffectMain* fx = presentation(true);
    prize->iMergePrizeLines = SlotIntTable(std::vector<SlotIntArray>{flags({0, 3, 6}), flags({1, 5}), flags({0, 1, 3, 5, 6})});
    prize->iMergeLineIndexs = SlotIntTable(std::vector<SlotIntArray>{ints({0, 2}), ints({-1}), ints({-3})});
    fx->lastInterval = 0.2f;
    fx->startPlay(0.5f, true);
    EXPECT_EQ(fx->prizeCount, 3);
    EXPECT_EQ(activeLines(), (std::vector<int>{0, 2}));
    EXPECT_EQ(shownUnder("remind_effect"), 3);
    // Cell 4 belongs to no entry and is grayed; cell 3 belongs to the first entry and keeps its
    // colour.
    EXPECT_TRUE(m->getItem(4)->gray()) << "others grayed";
    EXPECT_FALSE(m->getItem(3)->gray());
    // Just past the first interval of 0.5 s, so the second entry with its two cells is showing.
    runFor(0.55);
    EXPECT_EQ(activeLines(), std::vector<int>{});
    EXPECT_EQ(shownUnder("remind_effect"), 2);
    runFor(1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"one 0/0", "one 1/1", "one 2/2", "all"}));
    EXPECT_EQ(fx->currPrizeIndex, 2);
    EXPECT_EQ(shownUnder("remind_effect"), 5);
    EXPECT_EQ(shownUnder("icon_effect_free"), 5) << "the final display shows the icon effects";
    EXPECT_FALSE(m->getItem(0)->visible());
}

TEST_F(SlotSpEffectTest, ScatterEntryHidesEveryLineAndShowsOnlyItsCells) {
    Slot_SpEffectMain* fx = presentation(false);
    prize->iPrizeLines = SlotIntTable(std::vector<SlotIntArray>{flags({1, 5, 7}), flags({1, 5, 7})});
    prize->iLineIndexs = ints({-1, -3});
    // Lights a line beforehand, so the empty list below proves that the entry switched it off.
    fx->showRealLine(3);
    fx->startPlay(0.3f, false);
    EXPECT_EQ(activeLines(), std::vector<int>{});
    EXPECT_EQ(fx->currLineIndex, -1);
    EXPECT_EQ(shownUnder("remind_effect"), 3);
    ASSERT_TRUE(fx->effectInfos[5]->goRemind);
    // Markers are placed from the top left corner with y going down: one pitch of 110 to the right
    // and two rows of 100 down.
    EXPECT_EQ(static_cast<engine::RectTransform*>(fx->effectInfos[5]->goRemind->transform())->anchoredPosition(),
              (engine::Vector2{110, -200})) << "column 1, row 2";
}

TEST_F(SlotSpEffectTest, QuickShowMidSequenceCompletesOnceOnTheLastEntry) {
    Slot_SpEffectMain* fx = presentation(false);
    prize->iPrizeLines = SlotIntTable(std::vector<SlotIntArray>{flags({0}), flags({4}), flags({0, 4})});
    prize->iLineIndexs = ints({0, 1, -3});
    fx->startPlay(0.5f, false);
    // Stops inside the second entry, after the first has reported and before the last one begins.
    runFor(0.6);
    fx->quickShowResult();
    runFor(3);
    // The closing entry raises "all" but no "one" of its own. Three more seconds were run so that
    // a second completion would have shown up.
    EXPECT_EQ(events, (std::vector<std::string>{"one 0/0", "one 1/1", "all"}));
    EXPECT_EQ(fx->currPrizeIndex, 2);
    EXPECT_EQ(shownUnder("icon_effect_free"), 2);
}

TEST_F(SlotSpEffectTest, EmptyListCompletesOnceAndShowsNothing) {
    Slot_SpEffectMain* fx = presentation(false);
    fx->startPlay(0.5f, false);
    runFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"all"}));
    EXPECT_EQ(fx->currPrizeIndex, -1);
    EXPECT_EQ(shownUnder("remind_effect") + shownUnder("icon_effect_free"), 0);
}

TEST_F(SlotSpEffectTest, DirectEffectUsesTheCellsSymbolAndItsMark) {
    Slot_SpEffectMain* fx = presentation(false);
    fx->effectMarks = SlotIntArray(10);
    // Marks are indexed by symbol id. Cell 4 happens to show symbol 4, so cell and symbol have the
    // same number here.
    fx->effectMarks[4] = 1;
    // Starts at a value that is neither a symbol nor the -1 used for no effect, so a callback that
    // never ran is noticed.
    int before = -2;
    fx->onBeforePlayEffect = [&before](int32_t, int32_t symbol, engine::SceneObject*) { before = symbol; };
    fx->playEffect(4, "", 1, true, "effects/remind", 1);
    EXPECT_EQ(before, 4);
    EXPECT_EQ(fx->m_iItemEffectIds[4], 4);
    ASSERT_TRUE(fx->m_pObjItemEffects[4]);
    // The name follows from the prefix given to initRes and the symbol shown in the cell.
    EXPECT_EQ(fx->m_pObjItemEffects[4]->name(), "icon_4");
    EXPECT_FALSE(m->getItem(4)->visible()) << "the mark hides the cell";
    EXPECT_TRUE(fx->m_pObjRemindEffects[4]->activeSelf());
    fx->playEffect(1, "", 1, true, "", 1);
    EXPECT_TRUE(m->getItem(1)->visible());
    // Stopping one cell shows its symbol again and switches the effect object off; the object is
    // kept and can still be read below.
    fx->stopEffectByIpos(4, true);
    EXPECT_TRUE(m->getItem(4)->visible());
    EXPECT_FALSE(fx->m_pObjItemEffects[4]->activeSelf());
    fx->playEffect(4, "", 1, true, "", 1);
    // The call without a position stops every cell's effect, and the stored symbol id goes back to
    // -1.
    fx->stopEffect();
    EXPECT_TRUE(m->getItem(4)->visible());
    EXPECT_EQ(fx->m_iItemEffectIds[4], -1);
    fx->playEffect(42, "", 1, true, "", 1);
    EXPECT_GE(logs.count(engine::log::Level::Error, "out of range: 42"), 1);
}

}  // namespace
}  // namespace slottest
