/*
 * Feeds small key texts to the configuration parser and checks the fields that come out. Most
 * cases go through a table of texts and checks, run in one loop with the case name in the trace.
 * The rules they fix are that counts decide list lengths, that lists are cut or padded to fit, and
 * that unreadable parts read 0 while unreadable single values take their default. Reel strips are
 * kept only as a complete pair of groups, and counts beyond the limits make the parser throw. The
 * last tests load a title's asset by key and call the text and list parsers directly.
 */
#include <functional>
#include <string>
#include <vector>

#include "SlotOldFixture.h"

using namespace slotoldtest;
using engine::log::Level;

namespace {

class SlotGameConfigOldTest : public SlotOldTest {};

TEST_F(SlotGameConfigOldTest, KeyTextsToFields) {
    struct Case {
        const char* name;
        std::string keys;
        std::function<void(const Slot_GameConfig_Old&)> check;
    };
    // Three columns, two rows and three items, put in front of most cases because these counts set
    // the list lengths. A per-column list has 3 entries here and a per-cell list has 6.
    const std::string board = "COL_COUNT=3\nROW_COUNT=2\nITEM_COUNT=3\n";
    const std::vector<Case> cases = {
        {"ITEM_PLATE 1 is true", board + "ITEM_PLATE=1\n", [](auto& c) { EXPECT_TRUE(c.m_bItemPlatePrize); }},
        {"ITEM_PLATE 2 is false", board + "ITEM_PLATE=2\n", [](auto& c) { EXPECT_FALSE(c.m_bItemPlatePrize); }},
        {"an empty part reads 0", board + "USE_WILDS=1,,3\n", [](auto& c) { EXPECT_EQ(vec(c.m_iUseWilds), V({1, 0, 3})); }},
        {"entries past the length are ignored, short lists padded", board + "BASE_NUMS=1,2,3,4,5\nBOTH_SIDES=0,1\n",
         [](auto& c) {
             // BASE_NUMS gives five values for three columns, so 4 and 5 are dropped; BOTH_SIDES
             // gives two and is padded with 0. One non-zero entry is enough to set
             // m_bHaveBothSides.
             EXPECT_EQ(vec(c.m_iBaseNums), V({1, 2, 3}));
             EXPECT_EQ(vec(c.m_iBothSides), V({0, 1, 0}));
             EXPECT_TRUE(c.m_bHaveBothSides);
         }},
        {"a part that is no number reads 0", board + "MIX_LINE_GROUPS=x,2,1.5\n",
         [](auto& c) { EXPECT_EQ(vec(c.m_iMixLineGroups), V({0, 2, 0})); }},
        {"a missing SCATTER_ID reads 0, -1, -1", board,
         [](auto& c) {
             // A missing key counts as one empty part, which reads 0, and only the remaining
             // places are filled with -1. The first entry is therefore 0 and not -1 when nothing
             // was configured.
             EXPECT_EQ(vec(c.m_iScatterId), V({0, -1, -1}));
             EXPECT_EQ(vec(c.m_iBonusId), V({0, -1, -1}));
             EXPECT_FALSE(c.m_bHaveBothSides);
         }},
        {"defaults of the single values", board,
         [](auto& c) {
             EXPECT_EQ(c.m_iPrizeRate, 1);
             EXPECT_EQ(c.m_iScatterCount, 1);
             EXPECT_EQ(c.m_iScatterMix, 1);
             EXPECT_EQ(c.m_iBonusCount, 1);
             EXPECT_EQ(c.m_iBonusMix, 1);
             EXPECT_EQ(c.m_iLineMode, 0);
             EXPECT_EQ(c.m_iGridCount, 6);
         }},
        {"an integer that does not parse takes its default", board + "PRIZE_RATE=two\nSCATTER_MIX=\n",
         [](auto& c) {
             // A single value that is present but empty or unreadable falls back to its default of
             // 1, unlike a list part, which reads 0.
             EXPECT_EQ(c.m_iPrizeRate, 1);
             EXPECT_EQ(c.m_iScatterMix, 1);
         }},
        {"RULE_COUNT decides how many LINE_RULES_ keys are read",
         board + "RULE_COUNT=2\nLINE_RULES_0=0,2,4\nLINE_RULES_1=1,3\nLINE_RULES_2=9,9,9\n",
         [](auto& c) {
             // LINE_RULES_2 lies past RULE_COUNT and is not read. The short second rule is padded
             // with 0, which cannot be told apart from a real cell 0.
             ASSERT_EQ(c.m_iLineRules.size(), 2u);
             EXPECT_EQ(vec(c.m_iLineRules[0]), V({0, 2, 4}));
             EXPECT_EQ(vec(c.m_iLineRules[1]), V({1, 3, 0}));
         }},
        {"ITEM_COUNT decides how many ITEM_PRIZES_ keys are read, each of COL_COUNT",
         board + "ITEM_PRIZES_0=1,2,3,4\nITEM_PRIZES_2=7\nITEM_PRIZES_3=9,9,9\n",
         [](auto& c) {
             // ITEM_PRIZES_1 is missing but still gets a row of zeros, so the row index stays
             // equal to the item id.
             ASSERT_EQ(c.m_iItemPrizes.size(), 3u);
             EXPECT_EQ(vec(c.m_iItemPrizes[0]), V({1, 2, 3}));
             EXPECT_EQ(vec(c.m_iItemPrizes[1]), V({0, 0, 0}));
             EXPECT_EQ(vec(c.m_iItemPrizes[2]), V({7, 0, 0}));
         }},
        {"five mix prize lists, entry k - 1 from key k", board + "MIX_PRIZES_1=1,2,3\nMIX_PRIZES_5=5\n",
         [](auto& c) {
             // The key suffix counts from 1 and the table from 0. There are five lists even though
             // this grid has only three columns.
             ASSERT_EQ(c.m_iMixPrizes.size(), 5u);
             EXPECT_EQ(vec(c.m_iMixPrizes[0]), V({1, 2, 3}));
             EXPECT_EQ(vec(c.m_iMixPrizes[4]), V({5, 0, 0}));
         }},
        {"the per-cell lists have ROW_COUNT x COL_COUNT entries", board + "SCATTER_MULTIPLES=1,2,3,4,5,6,7,8\n",
         [](auto& c) {
             // 2 x 3 = 6 entries, so 7 and 8 are dropped. The two lists whose keys are missing
             // have the full length too, which lets code index them by cell.
             EXPECT_EQ(vec(c.m_iScatterMultiples), V({1, 2, 3, 4, 5, 6}));
             EXPECT_EQ(c.m_iGridDisables.size(), 6u);
             EXPECT_EQ(c.m_iBonusPrizes.size(), 6u);
         }},
        {"counted lists follow their counts",
         board + "WILD_COUNT=2\nWILD_ID=4,5,6\nWILD_MULTIPLE=2\nWILD_POS_COUNT=1\nWILD_POS=3,4\n"
                 "SPECIAL_PLATE_COUNT=1\nSPECIAL_PLATE_TYPES_0=1,2\nSPECIAL_PLATE_TYPES_1=3\n"
                 "WILD_MIX_COUNT=1\nWILD_MIX_0=5,5,5,5\nWILD_MIX_MULTIPLE=9,8\n"
                 "NORMAL_MIX_COUNT=1\nNORMAL_MIX_0=0,1\nSPECIAL_NUMBER_COUNT=1\nSPECIAL_NUMBER_ID=3,4\n",
         [](auto& c) {
             EXPECT_EQ(vec(c.m_iWildId), V({4, 5}));
             EXPECT_EQ(vec(c.m_iWildMultiple), V({2, 0}));
             EXPECT_EQ(vec(c.m_iWildPos), V({3}));
             ASSERT_EQ(c.m_iSpecialPlateTypes.size(), 1u);
             // This row is five long on a three-column grid, as are the normal mix row and the
             // replaceable wild list below, while the wild mix row is cut to three. The row length
             // of these tables must not be assumed to be COL_COUNT.
             EXPECT_EQ(vec(c.m_iSpecialPlateTypes[0]), V({1, 2, 0, 0, 0}));
             EXPECT_EQ(vec(c.m_iSpecialPlatePrizes), V({0, 0, 0}));
             EXPECT_EQ(vec(c.m_iWildMix[0]), V({5, 5, 5}));
             EXPECT_EQ(vec(c.m_iWildMixMultiple), V({9}));
             EXPECT_EQ(vec(c.m_iNormalMix[0]), V({0, 1, 0, 0, 0}));
             EXPECT_EQ(vec(c.m_iSpicalNumberId), V({3}));
             EXPECT_EQ(vec(c.m_iReplaceableWildId), V({0, 0, 0, 0, 0}));
         }},
        {"counts of 0 give empty tables", "COL_COUNT=0\nROW_COUNT=0\nITEM_COUNT=0\nRULE_COUNT=0\n",
         [](auto& c) {
             EXPECT_TRUE(c.m_iLineRules.empty());
             EXPECT_TRUE(c.m_iItemPrizes.empty());
             EXPECT_TRUE(c.m_iUseWilds.empty());
             EXPECT_TRUE(c.m_iScatterMultiples.empty());
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The parsed config is a temporary that lives until the end of this statement, so a check
        // must not keep a reference to it.
        k.check(*config(k.keys));
    }
}

// A group counts as complete when it has at least COL_COUNT reels in an unbroken run from
// NORMAL_ROLL_1. If either group falls short, both are dropped. In the empty-reel case the run
// stops after one reel, so NORMAL_ROLL_3 does not help. With zero columns the requirement is met
// by no reels at all.
TEST_F(SlotGameConfigOldTest, LoopRollGroups) {
    // Each group text has to end in a newline, or the next section header would be glued to its
    // last key.
    auto strips = [](const std::string& g0, const std::string& g1) {
        return "[REAL_ROLLER_0]\n" + g0 + "[REAL_ROLLER_1]\n" + g1;
    };
    const std::string full = "NORMAL_ROLL_1=1,2\nNORMAL_ROLL_2=3\nNORMAL_ROLL_3=4,5,6\n";
    struct Case {
        const char* name;
        std::string text;
        bool strips;
    };
    const std::vector<Case> cases = {
        {"both groups complete", "COL_COUNT=3\n" + strips(full, full), true},
        {"group 1 short drops both, group 0 complete", "COL_COUNT=3\n" + strips(full, "NORMAL_ROLL_1=1\nNORMAL_ROLL_2=2\n"),
         false},
        {"an empty reel ends its group", "COL_COUNT=3\n" + strips(full, "NORMAL_ROLL_1=1\nNORMAL_ROLL_2=\nNORMAL_ROLL_3=3\n"),
         false},
        {"no strip sections", "COL_COUNT=3\n", false},
        {"a grid without columns takes whatever is there", "COL_COUNT=0\n", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = config(k.text);
        EXPECT_EQ(!c->iLoopRollGroups.empty(), k.strips);
    }
    auto c = config("COL_COUNT=3\n" + strips(full, "NORMAL_ROLL_1=7\nNORMAL_ROLL_2=8,x\nNORMAL_ROLL_3=9\nNORMAL_ROLL_4=1\n"));
    ASSERT_EQ(c->iLoopRollGroups.size(), 2u);
    // A group has five reel slots whatever the column count. Slots without a key stay empty, and a
    // fourth reel is kept even on three columns, as the last check shows.
    ASSERT_EQ(c->iLoopRollGroups[0].size(), 5u);
    EXPECT_EQ(vec(c->iLoopRollGroups[0][2]), V({4, 5, 6}));
    EXPECT_TRUE(c->iLoopRollGroups[0][3].empty());
    EXPECT_EQ(vec(c->iLoopRollGroups[1][1]), V({8, 0}));
    EXPECT_EQ(vec(c->iLoopRollGroups[1][3]), V({1}));
}

TEST_F(SlotGameConfigOldTest, RecordsPastTheLimitsAreRefused) {
    // Each text breaks a limit, several by just one: 6 columns, 21 items, 101 rules. The pair -1
    // and -3 matters because its product is a harmless-looking 3, so checking only the cell count
    // would let it through. The huge counts must be refused before they are used as sizes.
    const std::vector<std::string> refused = {
        "COL_COUNT=6\nROW_COUNT=1\n",   "ROW_COUNT=7\nCOL_COUNT=1\n",     "COL_COUNT=-1\nROW_COUNT=-3\n",
        "ITEM_COUNT=21\n",              "RULE_COUNT=101\n",               "SPECIAL_PLATE_COUNT=4\n",
        "WILD_COUNT=2000000000\n",      "WILD_POS_COUNT=31\n",            "NORMAL_MIX_COUNT=101\n",
        "WILD_MIX_COUNT=-1\n",          "SPECIAL_NUMBER_COUNT=21\n",     "SCATTER_COUNT=4\n",
        "BONUS_COUNT=1000000000\n",
    };
    for (const std::string& keys : refused) {
        SCOPED_TRACE(keys);
        // Cleared for each text so that the count of exactly one error line belongs to this record
        // alone.
        logs.clear();
        EXPECT_THROW(config(keys), SlotConfigError);
        EXPECT_EQ(logs.count(Level::Error, "Slot_GameConfig_Old"), 1);
    }
    // The limits themselves are accepted: 5 columns of 6 rows, 100 lines, 20 items.
    auto c = config("COL_COUNT=5\nROW_COUNT=6\nRULE_COUNT=100\nITEM_COUNT=20\nSPECIAL_PLATE_COUNT=3\n");
    EXPECT_EQ(c->m_iGridCount, 30);
    EXPECT_EQ(c->m_iLineRules.size(), 100u);
    EXPECT_EQ(c->m_iItemPrizes.size(), 20u);
}

TEST_F(SlotGameConfigOldTest, TitleAssetIsReadThroughTheAssetCache) {
    auto c = title("oldlines");
    EXPECT_EQ(c->m_iColCount, 5);
    EXPECT_EQ(c->m_iRowCount, 3);
    EXPECT_EQ(c->m_iRuleCount, 3);
    // With three rows, cell = column x 3 + row, so 0, 3, 6, 9, 12 is row 0 across the five
    // columns.
    EXPECT_EQ(vec(c->m_iLineRules[1]), V({0, 3, 6, 9, 12}));
    EXPECT_EQ(vec(c->m_iScatterId), V({4, -1, -1}));
    EXPECT_TRUE(c->m_bHaveBothSides);
    ASSERT_EQ(c->iLoopRollGroups.size(), 2u);
    EXPECT_EQ(vec(c->iLoopRollGroups[1][0]), V({0, 0, 1, 1}));

    EXPECT_THROW(Slot_GameConfig_Old::parseGameConfig("oldlines/config/config@missing"), SlotConfigError);
    // A path that climbs out with ".." is turned down as a key and logged as such, but it raises
    // the same exception type as an asset that does not exist.
    EXPECT_THROW(Slot_GameConfig_Old::parseGameConfig("../slots/slot5x3/config/config@slot5x3"), SlotConfigError);
    EXPECT_GE(logs.count(Level::Error, "not a logical asset key"), 1);
}

TEST_F(SlotGameConfigOldTest, ByteOrderMarkIsDropped) {
    auto c = std::make_shared<Slot_GameConfig_Old>();
    // This goes straight to parseText(), so the text carries its own [MAIN] header. If the three
    // mark bytes stayed in front of the bracket, the first line would no longer start as a section
    // header.
    c->parseText("\xEF\xBB\xBF[MAIN]\nCOL_COUNT=2\n");
    EXPECT_EQ(c->m_iColCount, 2);
}

TEST_F(SlotGameConfigOldTest, ListParsers) {
    // The arguments are the text, the wanted length and the fill value. Empty text still holds one
    // part, which reads 0, so only the other two places get the 7. When no length is given, the
    // list is as long as the number of parts, which makes it {0} and not empty for empty text.
    EXPECT_EQ(vec(Slot_GameConfig_Old::ParseRateStrInfo("", 3, 7)), V({0, 7, 7}));
    EXPECT_EQ(vec(Slot_GameConfig_Old::ParseRateStrInfo("4,5", 1, 7)), V({4}));
    EXPECT_EQ(vec(Slot_GameConfig_Old::ParseRateStrInfo("4,,x,-2")), V({4, 0, 0, -2}));
    EXPECT_EQ(vec(Slot_GameConfig_Old::ParseRateStrInfo("")), V({0}));
}

}  // namespace
