/*
 * Checks how the old slot evaluator prices a classic three-cell line in line modes 5 and 6. The
 * table test loads the title, overrides the mode and in some cases one wild switch, calls
 * setResult, and compares the single prize entry left behind with the expected class, prize and
 * cells. A second test calls the mix and wild judgements directly, first with the title's counts
 * and then with counts far past the tables. The last one shows that a four-column grid earns
 * nothing in mode 5 and logs one refusal.
 */
#include <string>
#include <vector>

#include "SlotOldFixture.h"

using namespace slotoldtest;

namespace {

class SlotPrizeOldClassicTest : public SlotOldTest {};

// The classic fixture: 0-2 fruit, 3 and 4 special numbers, 5 the wild id (x2), 6 the empty item.
TEST_F(SlotPrizeOldClassicTest, LineClasses) {
    struct Case {
        const char* name;
        int mode;
        V grid, wilds;
        bool pays;
        // In mode 5 lineType stays 0 and class 1 has item -1. In mode 6 lineType is the number of
        // cells that hold the named item, so A, wild, A gives 2, while three wilds give 0. Cases
        // that pay nothing leave these values unchecked.
        int item, cls, prize, lineType;
        V cells;
        int noWildsItem = -1;  // an item that takes no wilds in this case
    };
    // Wild multiples are part of the prize: A, x2 wild, A is 20 x 2 = 40, and the mix of 3 with a
    // x2 wild is 6. Special items add up instead: item 3 alone sums to 1 and item 4 alone to 2, so
    // the two together pay 3.
    const std::vector<Case> cases = {
        {"class 2: three equal items", 5, {0, 0, 0}, {0, 0, 0}, true, 0, 2, 20, 0, {0, 1, 2}},
        {"class 2 in mode 6 counts the real cells", 6, {0, 0, 0}, {0, 0, 0}, true, 0, 2, 20, 3, {0, 1, 2}},
        {"class 3: A, a x2 wild, A", 5, {0, 5, 0}, {0, 2, 0}, true, 0, 3, 40, 0, {0, 1, 2}},
        {"... A not taking wilds makes the line mixed: the normal mix", 5, {0, 5, 0}, {0, 2, 0}, true, 0, 4, 3, 0,
         {0, 1, 2}, 0},
        {"class 1: three wild cells matching no wild mix pay 1", 5, {0, 0, 0}, {1, 1, 1}, true, -1, 1, 1, 0, {0, 1, 2}},
        {"class 1: the wild mix", 5, {5, 5, 5}, {2, 2, 2}, true, -1, 1, 100, 0, {0, 1, 2}},
        {"class 1 in mode 6 takes the last cell's item", 6, {5, 5, 5}, {2, 2, 2}, true, 5, 1, 100, 0, {0, 1, 2}},
        {"class 4: a normal mix", 5, {0, 1, 2}, {0, 0, 0}, true, 0, 4, 3, 0, {0, 1, 2}},
        {"class 5: a normal mix through the wild's column", 5, {0, 5, 2}, {0, 2, 0}, true, 0, 5, 6, 0, {0, 1, 2}},
        {"mode 5 keeps the first walk's wilds, which stop at the mismatch", 5, {0, 2, 5}, {0, 0, 2}, true, 0, 4, 3, 0,
         {0, 1, 2}},
        {"mode 6 recounts the wild ids of the whole line", 6, {0, 2, 5}, {0, 0, 2}, true, 0, 5, 6, 1, {0, 1, 2}},
        {"class 6: one special item of base 1 sums its prize for 1", 5, {4, 6, 6}, {0, 0, 0}, true, 4, 6, 2, 0, {0}},
        {"a sum of 1 earns nothing", 5, {3, 6, 6}, {0, 0, 0}, false, 0, 0, 0, 0, {}},
        {"class 6: two of one special item", 5, {3, 3, 6}, {0, 0, 0}, true, 3, 6, 3, 0, {0, 1}},
        {"class 6: two special items, the last summed names the line", 5, {3, 4, 6}, {0, 0, 0}, true, 4, 6, 3, 0,
         {0, 1}},
        {"class 7: a wild completes the special item", 5, {3, 5, 6}, {0, 2, 0}, true, 3, 7, 6, 0, {0, 1}},
        {"class 7 in mode 6", 6, {3, 5, 6}, {0, 2, 0}, true, 3, 7, 6, 1, {0, 1}},
        {"class 3 in mode 6", 6, {0, 5, 0}, {0, 2, 0}, true, 0, 3, 40, 2, {0, 1, 2}},
        {"class 4 in mode 6", 6, {0, 1, 2}, {0, 0, 0}, true, 0, 4, 3, 1, {0, 1, 2}},
        {"class 6 in mode 6", 6, {4, 6, 6}, {0, 0, 0}, true, 4, 6, 2, 1, {0}},
        {"class 8: a wild alone pays its multiple", 5, {0, 5, 6}, {0, 2, 0}, true, 0, 8, 2, 0, {1}},
        {"class 8 in mode 6 flags every wild cell", 6, {5, 6, 5}, {2, 0, 2}, true, 6, 8, 4, 1, {0, 2}, 6},
        {"mode 6: the empty item three times pays nothing", 6, {6, 6, 6}, {0, 0, 0}, false, 0, 0, 0, 0, {}},
        {"class 9: a x3 wild then the empty item twice", 6, {5, 6, 6}, {3, 0, 0}, true, 6, 9, 3, 2, {0}},
        {"mode 5: the same line prices the empty item's own table", 5, {5, 6, 6}, {3, 0, 0}, false, 0, 0, 0, 0, {}},
        {"an empty cell and no mismatch earn nothing", 5, {0, -1, 0}, {0, 0, 0}, false, 0, 0, 0, 0, {}},
        {"an item past the item count ends the line", 5, {0, 9, 0}, {0, 0, 0}, false, 0, 0, 0, 0, {}},
    };
    auto classic = title("oldclassic");
    Slot_PrizeMain_Old* p = evaluator(classic);
    const SlotIntArray useWilds = classic->m_iUseWilds;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        p->init(classic);
        p->m_iLineMode = k.mode;
        // A new array is built from the saved values for each case, so the zero written for
        // noWildsItem cannot carry over into the next one. The overrides follow init and come
        // before setResult, which does the evaluating.
        p->m_iUseWilds = SlotIntArray(useWilds.vec());
        if (k.noWildsItem >= 0) p->m_iUseWilds[static_cast<size_t>(k.noWildsItem)] = 0;
        p->setResult(SlotIntArray(k.grid), SlotIntArray(k.wilds));
        ASSERT_EQ(p->m_pSlotPrizeResult->iItemPrizeCount, k.pays ? 1 : 0);
        if (!k.pays) {
            EXPECT_TRUE(p->iPrizeLines.empty());
            continue;
        }
        // The classic modes report the final prize as the base prize too and leave both multiples
        // at 1, so a class 3 line shows 40 twice rather than 20 with a multiple of 2.
        EXPECT_EQ(entries(p), (std::vector<Entry>{{0, k.item, k.lineType, 1, k.prize, 1, 1, k.prize, k.cls, k.cells}}));
        EXPECT_EQ(p->m_pSlotPrizeResult->iItemPrize, k.prize);
    }
}

TEST_F(SlotPrizeOldClassicTest, MixJudgements) {
    Slot_PrizeMain_Old* p = evaluator(title("oldclassic"));
    struct Case {
        V line;
        int normal, wild;
    };
    const std::vector<Case> cases = {
        {{0, 1, 2}, 0, -1}, {{0, 5, 2}, 0, -1}, {{0, 3, 2}, -1, -1}, {{5, 5, 5}, 0, 0}, {{5, 5}, 0, 0},
        {{5, 5, 4}, -1, -1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(p->judgeNormalLineMixIndex(SlotIntArray(k.line)), k.normal);
        // Three wilds match both kinds of mix. The evaluation prefers the wild one, which is why
        // that line pays 100 in LineClasses and not the normal mix's 3.
        EXPECT_EQ(p->judgeWildLineMixIndex(SlotIntArray(k.line)), k.wild);
    }
    EXPECT_EQ(p->checkIsWild(5), 2);
    EXPECT_EQ(p->checkIsWild(0), 0);
    // Counts the scripts push past their tables stop at the tables (logged).
    p->m_iWildCount = p->m_iNormalMixCount = p->m_iWildMixCount = 2000000000;
    logs.clear();
    EXPECT_EQ(p->checkIsWild(5), 2);
    // This line and the next match no mix, so the search cannot stop early at a hit and has to be
    // stopped by the table's end.
    EXPECT_EQ(p->judgeNormalLineMixIndex(SlotIntArray(V{0, 3, 2})), -1);
    EXPECT_EQ(p->judgeWildLineMixIndex(SlotIntArray(V{5, 5, 4})), -1);
    EXPECT_GE(logs.count(engine::log::Level::Error, "is past its table"), 3);
}

TEST_F(SlotPrizeOldClassicTest, MoreThanThreeColumnsAreRefused) {
    Slot_PrizeMain_Old* p = evaluator(
        config("COL_COUNT=4\nROW_COUNT=1\nITEM_COUNT=2\nRULE_COUNT=1\nLINE_RULES_0=0,1,2,3\nLINE_MODE=5\n"
               "BASE_NUMS=1,1\nITEM_PRIZES_0=1,1,1,1\n"));
    p->setResult(SlotIntArray(V{0, 0, 0, 0}), SlotIntArray(V{0, 0, 0, 0}));
    EXPECT_EQ(p->m_pSlotPrizeResult->iItemPrizeCount, 0);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "classic line mode refused"), 1);
}

}  // namespace
