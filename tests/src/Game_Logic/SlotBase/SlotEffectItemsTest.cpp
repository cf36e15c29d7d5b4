// Special item effects of the newer presentation: large items while the
// reels stop and in the win picture, merged blocks, smart effects and their
// records, the all-positions picture and extend effects.
#include "EffectFixture.h"

namespace slottest {
namespace {

// 5 x 4; the large item is id 7, the merged item id 8.
class SlotEffectItemsTest : public EffectTest {
protected:
    // Builds the board with the given ids and no win entries, and gives item 7 a height of three
    // cells and item 8 a height of two. The height of item 7 is set both in the machine's per-item
    // grid counts and as largeIconNum, with the same value. before runs after these settings, so a
    // test can override them.
    Slot_EffectMainNew* board4(const std::vector<int32_t>& ids, const std::function<void(Slot_EffectMainNew*)>& before = {}) {
        machine(5, 4, ids);
        prize->m_iSmartGridCount = SlotIntArray(std::vector<int32_t>(10, 1));
        prize->m_iSmartGridCount[7] = 3;
        entries({}, {});
        return newController([&](Slot_EffectMainNew* f) {
            f->largeIconId = 7;
            f->largeIconNum = 3;
            f->mergeIconId = 8;
            f->mergeIconNum = 2;
            if (before) before(f);
        });
    }
    // Positions run column by column with four rows each, so row r of column 1 is position 4 + r:
    // column1({2, 3}) puts item 7 at positions 6 and 7 and leaves 0 elsewhere.
    static std::vector<int32_t> column1(std::initializer_list<int32_t> rows) {
        std::vector<int32_t> ids(20, 0);
        for (int32_t r : rows) ids[static_cast<size_t>(4 + r)] = 7;
        return ids;
    }
};

// Cell origins lie 150 apart per column and 100 per row with the bottom row at y 0, so row r is at
// (3 - r) * 100 here. The three-cell item hangs on its lowest cell: with rows 2 and 3 visible its
// top is row 2 and its bottom would be row 4, which gives (3 - 4) * 100 = -100.
TEST_F(SlotEffectItemsTest, LargeItemInTheWinPictureIsPlacedByWhatIsVisible) {
    struct Case {
        std::vector<int32_t> rows;  // rows of column 1 holding the item
        std::string place;
        std::vector<int32_t> shielded;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3}, "icon_7_large@150,0", {5, 6}},  // whole item: bottom cell's origin, upper cells shielded
        {{0, 1}, "icon_7_large@150,200", {}},       // runs out above: origin of row 1
        {{2, 3}, "icon_7_large@150,-100", {}},      // runs out below: one row under the bottom edge
    };
    for (const Case& c : cases) {
        std::vector<int32_t> ids(20, 0);
        for (int32_t r : c.rows) ids[static_cast<size_t>(4 + r)] = 7;
        Slot_EffectMainNew* fx = board4(ids);
        SlotIntArray& won = prize->m_pSlotPrizeResult->iPosFlags;
        for (int32_t r : c.rows) won[static_cast<size_t>(4 + r)] = 1;
        fx->iChangeResult = SlotIntArray(ids);
        // The entry at the topmost item cell holds how many cells of the item are visible; for
        // rows 1 to 3 that is largePrizeEffect[5] = 3.
        fx->largePrizeEffect = SlotIntArray(20);
        fx->largePrizeEffect[static_cast<size_t>(4 + c.rows.front())] = static_cast<int32_t>(c.rows.size());
        int begins = 0, overs = 0;
        fx->onPlayLargeItemBegin = [&](Slot_Main*) { ++begins; };
        fx->onPlayLargeItemOver = [&](Slot_Main*) { ++overs; };
        fx->_initResult();
        fx->playLargeItemEffect(1);
        EXPECT_EQ(shownUnder("icon_effect_free"), std::vector<std::string>{c.place}) << c.place;
        EXPECT_EQ(cellsOf(prize->m_pSlotPrizeResult->iShieldFlags), c.shielded) << c.place;
        for (int32_t r : c.rows) EXPECT_FALSE(main->getItem(4 + r)->sceneObject()->activeSelf()) << r;
        // The item begins once per call, while the over callback is expected four times in every
        // case, whether two or three cells show the item.
        EXPECT_EQ(begins, 1);
        EXPECT_EQ(overs, 4);
        // board4 builds a machine again for the next case, so this case's view and machine objects
        // are destroyed at once and leave no effects behind.
        engine::destroyNow(viewRoot);
        engine::destroyNow(main->sceneObject());
    }
}

TEST_F(SlotEffectItemsTest, LargeItemWhileTheReelsStopUsesTheItemsHeight) {
    Slot_EffectMainNew* fx = board4(column1({2, 3}));
    std::vector<int32_t> told;
    // Packs position and item id into one number: 607 is position 6 with item 7, so the script
    // hears once, about the topmost visible cell.
    main->onSetSmartGridInfo = [&](std::shared_ptr<Slot_EffectInfoNew> rec, int32_t id) {
        told.push_back(rec->iPos * 100 + id);
    };
    fx->playLargeItemSmartEffect(1, 7, sloteffect::loadTemplate("effects/smart_a"), false);
    EXPECT_EQ(shownUnder("scatter_effect"), std::vector<std::string>{"smart_a@150,-100"});
    EXPECT_EQ(told, std::vector<int32_t>{607});
    // Both covered cells get a record although a single object is shown. Removal has to empty the
    // records and reactivate the hidden items, or the column would keep a hole.
    ASSERT_EQ(fx->getEffItemByiCol(1).size(), 2u);
    EXPECT_FALSE(main->getItem(7)->sceneObject()->activeSelf());
    fx->removeSmartEffect();
    EXPECT_TRUE(main->getItem(7)->sceneObject()->activeSelf());
    EXPECT_TRUE(fx->getEffItemByiCol(1).empty());
}

// Cell 4 wins and cell 5 does not, but mergePrizeEffect[4] = 2 joins them into one block. Its
// single picture sits at the origin of the lower cell, (3 - 1) * 100 = 200, and cell 5 gets its
// win and shield flags from the call itself.
TEST_F(SlotEffectItemsTest, MergedBlockFromANonWinningSecondCellMakesItWinningAndShielded) {
    Slot_EffectMainNew* fx = board4(std::vector<int32_t>(20, 8));
    fx->changeMergeItemEffect(8, 2);
    ASSERT_TRUE(fx->m_pMergeItemEffects[1]);
    SlotIntArray& won = prize->m_pSlotPrizeResult->iPosFlags;
    won[4] = 1;
    prize->iPrizeLines = SlotIntTable(std::vector<SlotIntArray>{SlotIntArray(won.vec())});
    fx->mergePrizeEffect = SlotIntArray(20);
    fx->mergePrizeEffect[4] = 2;
    fx->showAllPrizePosEffect(false, true, true, true, true, true, false);
    EXPECT_EQ(won[5], 1);
    EXPECT_EQ(prize->m_pSlotPrizeResult->iShieldFlags[5], 1);
    EXPECT_EQ(prize->m_pSlotPrizeResult->iShieldFlags[4], 0);
    EXPECT_EQ(shownUnder("icon_effect_free"), std::vector<std::string>{"icon_8_2@150,200"});
    EXPECT_FALSE(main->getItem(5)->sceneObject()->activeSelf());
    // The reset zeroes the block lengths but keeps one entry per position, so the array can still
    // be indexed by position afterwards.
    fx->resetMergePrizeEffect();
    EXPECT_EQ(fx->mergePrizeEffect.size(), 20u);
    EXPECT_EQ(fx->mergePrizeEffect[4], 0);
}

// With no parent given, the effects land under remind_effect, one for each cell of column 1 that
// holds item 7: rows 0 and 2, at y 300 and 100. The GridPos form uses the passed 10,20 instead of
// the origin of cell 9, and the sub form puts position 10, column 2 row 2, at 300,100.
TEST_F(SlotEffectItemsTest, SmartEffectsTakeTheCellOriginOrTheirOwnPlace) {
    Slot_EffectMainNew* fx = board4(column1({0, 2}));
    prize->m_pSlotPrizeResult->iPosFlags[4] = 1;
    SlotTemplate t = sloteffect::loadTemplate("effects/smart_a");
    fx->playItemSmartEffect(1, 7, t, nullptr, true, true);
    fx->playItemSmartEffectGridPos(9, 0, t, node("scatter_effect"), true, false, {10, 20, 0});
    fx->playSubItemSmartEffectGrid(10, 0, t, node("subscatter_effect"), false, true);
    EXPECT_EQ(shownUnder("remind_effect"), (std::vector<std::string>{"smart_a@150,100", "smart_a@150,300"}));
    EXPECT_EQ(shownUnder("scatter_effect"), std::vector<std::string>{"smart_a@10,20"});
    EXPECT_EQ(shownUnder("subscatter_effect"), std::vector<std::string>{"smart_a@300,100"});
    EXPECT_EQ(fx->m_pGoSmartEffects.size(), 1u);  // only the winning cell's
    EXPECT_EQ(fx->m_pGoSubSmartEffects.size(), 1u);
    EXPECT_FALSE(main->getItem(9)->sceneObject()->activeSelf());
    EXPECT_EQ(fx->getEffItemByiPos(9)->iCol, 2);
    // A position without a smart effect yields an empty record and not null, so a caller has to
    // look at grid or goIcon to tell the difference.
    SlotEffectInfoNewPtr none = fx->getEffItemByiPos(3);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->grid);
    EXPECT_FALSE(none->goIcon);
    fx->playItemSmartEffectGrid(99, 0, t, nullptr, true, true);
    EXPECT_EQ(logs.count("smart effect position out of range: 99"), 1);
}

// Each winning cell of column 0 meets a different rule within one call. The only remind sits at
// 0,100, which is row 2 and so the bonus cell. Cell 3 keeps its board item in view because shield
// 2 allows no icon effect to replace it.
TEST_F(SlotEffectItemsTest, AllPositionsPictureHonoursScatterBonusAndShields) {
    Slot_EffectMainNew* fx = board4(std::vector<int32_t>(20, 1));
    auto& R = *prize->m_pSlotPrizeResult;
    for (int p : {0, 1, 2, 3}) R.iPosFlags[static_cast<size_t>(p)] = 1;
    R.iScatterPosFlags[1] = 1;
    R.iBonusPosFlags[2] = 1;
    fx->m_iShieldPrizeEffect[3] = 2;
    prize->iPrizeLines = SlotIntTable(std::vector<SlotIntArray>{SlotIntArray(R.iPosFlags.vec())});
    fx->showAllPrizePosEffect(true, true, false, true, true, true, false);
    // 0 plain, 1 scatter (hidden), 2 bonus (icon and remind), 3 shield 2 (remind kept off by no remind rule).
    EXPECT_EQ(shownUnder("icon_effect_free").size(), 2u);
    EXPECT_EQ(shownUnder("remind_effect"), std::vector<std::string>{"remind@0,100"});
    EXPECT_TRUE(main->getItem(3)->sceneObject()->activeSelf());
    EXPECT_FALSE(main->getItem(1)->sceneObject()->activeSelf());
    // Stopping a sequence now keeps the picture.
    fx->stopCurrentCoroutine();
    EXPECT_EQ(shownUnder("icon_effect_free").size(), 2u);
}

// The first argument is the kind; 0 and 1 exist, and each keeps its own records, so position 5 can
// be used by both without one replacing the other.
TEST_F(SlotEffectItemsTest, ExtendEffectsPerKindAndPosition) {
    Slot_EffectMainNew* fx = board4(std::vector<int32_t>(20, 2));
    std::vector<std::string> told;
    fx->onPlayExtendEffect = [&](int32_t pos, int32_t id, engine::SceneObject* o) {
        told.push_back(std::to_string(pos) + ":" + std::to_string(id) + ":" + (o ? o->name() : "none"));
    };
    fx->playExtendEffect(1, 5, "effects/extend_a", 2, false);
    fx->playEffectPlus(0, 6, "effects/extend_a", 1, true, "effects/frame_a", 1, 9, true);
    fx->playExtendEffect(2, 5, "effects/extend_a", 1, false);
    fx->playExtendEffect(0, 5, "../x", 1, false);
    // Kind 2 is refused before any callback, while the refused path under kind 0 still reports
    // position 5, with no object. The id told is the board's 2 unless the caller passes its own,
    // as the 9 for position 6.
    EXPECT_EQ(told, (std::vector<std::string>{"5:2:extend_a", "6:9:extend_a", "5:2:none"}));
    EXPECT_EQ(shownUnder("extend_effect").size(), 2u);
    EXPECT_EQ(shownUnder("remind_effect").size(), 1u);
    EXPECT_FALSE(main->getItem(5)->sceneObject()->activeSelf());
    EXPECT_TRUE(main->getItem(6)->sceneObject()->activeSelf());
    EXPECT_EQ(logs.count("extend effect kind or position out of range: 2/5"), 1);
    std::vector<std::string> each;
    fx->foreachItemEffect(0, [&](engine::SceneObject* o, int32_t p, int32_t id) {
        each.push_back(std::to_string(p) + ":" + std::to_string(id) + ":" + (o ? "obj" : "none"));
    });
    EXPECT_EQ(each, (std::vector<std::string>{"5:2:none", "6:9:obj"}));
    fx->stopEffectByIpos(1, 5, true);
    EXPECT_EQ(shownUnder("extend_effect").size(), 1u);
    EXPECT_TRUE(main->getItem(5)->sceneObject()->activeSelf());
    fx->removeEffect();
    // Destroyed objects can stay in the tree until the frame ends, so one frame passes before the
    // check.
    host.step(kFrame);
    EXPECT_TRUE(shownUnder("extend_effect").empty());
}

}  // namespace
}  // namespace slottest
