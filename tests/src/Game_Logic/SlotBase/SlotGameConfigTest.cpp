/*
 * Checks how title text becomes a Slot_GameConfig and which input is refused. The fixture's
 * config() puts inline text through parseText, while parseGameConfig loads a title by key, finds
 * the game entry through AppInfo::iGameId and reads the reel strips under that game's path.
 * getReelConfig then serves the strips by game type, respin, special id, control type, type and
 * group. Special groups are filled only if AddSpecialConfig runs before the strips are read. The
 * script cases take the same routes from Lua, where a C++ exception arrives as an ordinary script
 * error.
 */
#include <functional>
#include <string>
#include <vector>

#include "SlotFixture.h"
#include "support/ScriptHost.h"

using namespace slottest;
using engine::log::Level;
using V = std::vector<int32_t>;

namespace {

class SlotGameConfigTest : public SlotTest {};

TEST_F(SlotGameConfigTest, KeysTakeTheirDefaultsAndPadding) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const Slot_GameConfig&)> check;
    };
    // Each entry is parsed into a fresh configuration, so no key carries over from one to the
    // next.
    const std::vector<Case> cases = {
        {"scatter ids padded with -1", "ITEM_COUNT=4\nSCATTER_COUNT=3\n",
         [](const Slot_GameConfig& c) { EXPECT_EQ(vec(c.m_iScatterId), (V{0, -1, -1})); }},
        {"smart grid count reads as 1 when absent", "ITEM_COUNT=4\n",
         [](const Slot_GameConfig& c) {
             // Only the first symbol gets the 1. The missing key counts as a list with the single
             // part 1, and the other three symbols are padded with 0.
             EXPECT_EQ(vec(c.m_iSmartGridCount), (V{1, 0, 0, 0}));
             EXPECT_EQ(vec(c.m_iSmartMixGroup), (V{0, 0, 0, 0}));
             EXPECT_EQ(vec(c.m_iUseWilds), (V{0, 0, 0, 0}));
         }},
        {"MAX_LINE_COUNT sizes the prize rows, not the extra tables",
         "COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=2\nMAX_LINE_COUNT=10\nITEM_PRIZES_1=1,2,3\nEXTER_ITEM_PRIZES_COUNT=1\n"
         "[EXTRA_ITEM_PRIZES_1]\nITEM_PRIZES_0=4,5\n",
         [](const Slot_GameConfig& c) {
             ASSERT_EQ(c.m_iItemPrizes.size(), 2u);
             // Three numbers are given and the row is padded to the 10 of MAX_LINE_COUNT.
             EXPECT_EQ(vec(c.m_iItemPrizes[1]), (V{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
             ASSERT_EQ(c.m_iMixPrizes.size(), 5u);
             for (const auto& row : c.m_iMixPrizes) EXPECT_EQ(row.size(), 10u);
             ASSERT_EQ(c.m_iExtraItemPrizes[0].size(), 2u);
             // The extra table keeps one entry per column, so the same kind of list is padded to 5
             // here and not to 10.
             EXPECT_EQ(vec(c.m_iExtraItemPrizes[0][0]), (V{4, 5, 0, 0, 0}));
             // Only one extra table was announced, so the second stays empty rather than filled
             // with zeros.
             EXPECT_TRUE(c.m_iExtraItemPrizes[1].empty());
         }},
        {"lower-case bet lines of 0 reads the upper-case key", "bet_lines=0\nBET_LINES=25\n",
         [](const Slot_GameConfig& c) { EXPECT_EQ(c.m_iLineNum, 25); }},
        {"lower-case bet lines win when set", "bet_lines=9\nBET_LINES=25\n",
         [](const Slot_GameConfig& c) { EXPECT_EQ(c.m_iLineNum, 9); }},
        {"scalar defaults", "",
         [](const Slot_GameConfig& c) {
             // Counts and rates fall back to 1, not 0. Code that divides by the rate or loops over
             // a count depends on that.
             EXPECT_EQ(c.m_iPrizeRate, 1);
             EXPECT_EQ(c.m_iScatterCount, 1);
             EXPECT_EQ(c.m_iScatterMix, 1);
             EXPECT_EQ(c.m_iBonusCount, 1);
             EXPECT_EQ(c.m_iBonusMix, 1);
             EXPECT_EQ(vec(c.m_iScatterId), (V{0}));  // the empty text is one empty part
             // These two lists have fixed lengths of 3 and 5, even though the text sets no columns
             // or symbols.
             EXPECT_EQ(vec(c.m_iSpecialPlatePrizes), (V{0, 0, 0}));
             EXPECT_EQ(vec(c.m_iReplaceableWildId), (V{0, 0, 0, 0, 0}));
         }},
        {"unparsable scalar gives its default", "COL_COUNT=five\nPRIZE_RATE=x\n",
         [](const Slot_GameConfig& c) {
             // A value that is not a number gives the default of its own key: 0 for the columns, 1
             // for the rate.
             EXPECT_EQ(c.m_iColCount, 0);
             EXPECT_EQ(c.m_iPrizeRate, 1);
         }},
        {"both sides flag and plate switch", "ITEM_COUNT=3\nBOTH_SIDES=0,0,1\nITEM_PLATE=2\n",
         [](const Slot_GameConfig& c) {
             // A single 1 in the list, here for the third symbol, is enough to raise the flag for
             // the whole title.
             EXPECT_TRUE(c.m_bHaveBothSides);
             // The plate switch is not a plain non-zero check: 2 leaves it off.
             EXPECT_FALSE(c.m_bItemPlatePrize);
         }},
        {"grid count and line rules", "COL_COUNT=3\nROW_COUNT=2\nRULE_COUNT=2\nLINE_RULES_0=0,2,4\nLINE_RULES_1=1,3\n",
         [](const Slot_GameConfig& c) {
             EXPECT_EQ(c.m_iGridCount, 6);
             ASSERT_EQ(c.m_iLineRules.size(), 2u);
             // A rule has one entry per column, so the two given are padded to three with 0.
             EXPECT_EQ(vec(c.m_iLineRules[1]), (V{1, 3, 0}));
             // With no key, the list still gets one entry for each of the 3 x 2 cells, so it can
             // be indexed by position.
             EXPECT_EQ(vec(c.m_iGridDisables), (V{0, 0, 0, 0, 0, 0}));
         }},
        {"alternative boards are capped at five", "EXTER_LINE_COUNT=7\nEXTER_ITEM_PRIZES_COUNT=9\n",
         [](const Slot_GameConfig& c) {
             // Seven and nine are cut down to five without an error, unlike the counts that make
             // the title fail further down.
             EXPECT_EQ(c.m_iExtraLineCount, 5);
             EXPECT_EQ(c.m_iExtraItemPrizesCount, 5);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.check(*config(k.text));
    }
}

TEST_F(SlotGameConfigTest, NumberListsSplitPadAndReplaceFailedParts) {
    // The failed part and the missing part differ: x becomes 0, while the fourth place, which has
    // no part at all, gets the pad value 9.
    EXPECT_EQ(vec(Slot_GameConfig::ParseRateStrInfo("1,x,3", 4, 9)), (V{1, 0, 3, 9}));
    // Empty text still splits into one empty part. That part fails to parse and gives 0, and only
    // the other two places are padded with 7.
    EXPECT_EQ(vec(Slot_GameConfig::ParseRateStrInfo("", 3, 7)), (V{0, 7, 7}));
    // Parts beyond the requested count are dropped.
    EXPECT_EQ(vec(Slot_GameConfig::ParseRateStrInfo("1,2,3,4", 2, 0)), (V{1, 2}));
    EXPECT_EQ(vec(Slot_GameConfig::ParseRateStrInfo(" 5 , -2", 2, 0)), (V{5, -2}));
    // A number too big for 32 bits and a fraction both count as failed parts, so both give 0. The
    // pad value 4 isn't used, as both places had a part.
    EXPECT_EQ(vec(Slot_GameConfig::ParseRateStrInfo("99999999999,1.5", 2, 4)), (V{0, 0}));
    // Without a count the result is as long as the number of parts, empty ones included.
    EXPECT_EQ(vec(Slot_GameConfig::ParseRateStrInfo("1,,3")), (V{1, 0, 3}));
    // A negative count gives an empty array, while a huge one is refused with an exception.
    EXPECT_EQ(Slot_GameConfig::ParseRateStrInfo("4", -1, 0).size(), 0u);
    EXPECT_THROW(Slot_GameConfig::ParseRateStrInfo("", 1 << 30, 0), std::invalid_argument);

    // The 9 shows that the target's old content is replaced, not appended to.
    engine::Array<uint8_t> bytes{9};
    EXPECT_EQ(Slot_GameConfig::ParseStr2Vector("1,300,2", bytes), 3);
    // 300 does not fit in a byte and becomes 0, where a plain cast would have given 44. The return
    // value is the number of parts, failed ones included.
    EXPECT_EQ(bytes.vec(), (std::vector<uint8_t>{1, 0, 2}));
    engine::Array<int64_t> wide;
    EXPECT_EQ(Slot_GameConfig::ParseStr2Vector("", wide), 1);
    EXPECT_EQ(wide.vec(), (std::vector<int64_t>{0}));
    // Parsing follows the element type: this number would fail as a 32-bit entry but fits in 64
    // bits.
    EXPECT_EQ(Slot_GameConfig::ParseStr2Vector("5000000000,-1", wide), 2);
    EXPECT_EQ(wide.vec(), (std::vector<int64_t>{5000000000, -1}));
}

TEST_F(SlotGameConfigTest, AlternativeBoardsReadTheirSections) {
    auto c = config(
        "COL_COUNT=5\nROW_COUNT=3\nEXTER_LINE_COUNT=1\nEXTER_LINE_COLS=3,9\nEXTER_LINE_ROWS=4\n"
        "[EXTRA_LINE_RULE1]\nGRID_DISABLES=1,0,1\nRULE_COUNT=2\nLINE_RULES_0=0,4,8\nLINE_RULES_1=3\n");
    // 3 columns x 4 rows = 12 cells. Sections are numbered from 1 and arrays from 0, so
    // EXTRA_LINE_RULE1 fills index 0.
    EXPECT_EQ(vec(c->m_iExtraGridCounts), (V{12, 0, 0, 0, 0}));
    // Padded to the board's own 12 cells, not to the 15 of the main board. The free-game list
    // below has no key and still gets that length.
    EXPECT_EQ(vec(c->m_iExtraGridDisables[0]), (V{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c->m_iExtraGridDisablesFree[0].size(), 12u);
    EXPECT_EQ(vec(c->m_iExtraRuleCounts), (V{2, 0, 0, 0, 0}));
    EXPECT_EQ(vec(c->m_iExtraLineNums), (V{1, 0, 0, 0, 0}));  // bet_lines defaults to 1 there
    ASSERT_EQ(c->m_iExtraLineRules[0].size(), 2u);
    // Rules take their length from the board's 3 columns as well, not from the main 5.
    EXPECT_EQ(vec(c->m_iExtraLineRules[0][1]), (V{3, 0, 0}));
    // The second board is past the count: its 9 columns are never read.
    EXPECT_TRUE(c->m_iExtraLineRules[1].empty());
    // Had the second board been read, its 9 columns would have made the whole title fail, as the
    // next case shows.
    EXPECT_TRUE(c->m_iExtraGridDisables[1].empty());
}

TEST_F(SlotGameConfigTest, TitlesBreakingTheLimitsAreRefusedAndLogged) {
    // Each text breaks one limit, many by just one: 9 columns against 8, 11 rows against 10, 41
    // symbols against 40. The last two do so on an alternative board, which is checked only
    // because the text announces it.
    const std::vector<std::string> bad = {
        "COL_COUNT=9\n",
        "ROW_COUNT=11\n",
        "COL_COUNT=-1\nROW_COUNT=3\n",
        "ITEM_COUNT=41\n",
        "RULE_COUNT=151\n",
        "MAX_LINE_COUNT=151\n",
        "SPECIAL_PLATE_COUNT=4\n",
        "SCATTER_COUNT=41\n",
        "BONUS_COUNT=2000000000\n",
        "WILD_COUNT=41\n",
        "WILD_MIX_COUNT=100000\n",
        "NORMAL_MIX_COUNT=151\n",
        "SPECIAL_NUMBER_COUNT=41\n",
        "WILD_POS_COUNT=81\n",
        "EXTER_LINE_COUNT=1\nEXTER_LINE_COLS=9\nEXTER_LINE_ROWS=3\n",
        "EXTER_LINE_COUNT=1\nEXTER_LINE_COLS=3\nEXTER_LINE_ROWS=3\n[EXTRA_LINE_RULE1]\nRULE_COUNT=151\n",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // The count below must be exactly one error per refused title, so earlier messages have to
        // go first.
        logs.clear();
        EXPECT_THROW(config(text), SlotConfigError);
        EXPECT_EQ(logs.count(Level::Error, "Slot_GameConfig"), 1);
    }
    // The limits themselves are accepted.
    auto c = config("COL_COUNT=8\nROW_COUNT=10\nITEM_COUNT=40\nRULE_COUNT=150\nSPECIAL_PLATE_COUNT=3\n");
    // 8 x 10 = 80, the same number scripts see as PRIZE_MAX_GRID_NUM.
    EXPECT_EQ(c->m_iGridCount, 80);
}

TEST_F(SlotGameConfigTest, TitleFileAndStripsLoadThroughTheAssetCache) {
    auto c = Slot_GameConfig::parseGameConfig("slot5x3/config/config@slot5x3");
    ASSERT_NE(c, nullptr);
    // parseGameConfig finds this entry through AppInfo::iGameId, which the fixture set to 9001.
    // Its sGamePath becomes the prefix of the strip groups.
    ASSERT_NE(c->gameInfoItem, nullptr);
    EXPECT_EQ(c->gameInfoItem->sGamePath, "slot5x3");
    EXPECT_EQ(c->m_iGridCount, 15);
    EXPECT_EQ(c->m_iLineNum, 25);
    EXPECT_EQ(c->m_pBaseReelGroupInfo->m_szPrefix, "slot5x3");
    EXPECT_EQ(c->m_pFreeRespinReelGroupInfo->m_szSection, "free_respin");
    EXPECT_EQ(c->m_pFreeRespinReelGroupInfo->m_iGameType, 1);
    EXPECT_EQ(c->m_pFreeRespinReelGroupInfo->m_iRespinType, 1);

    // Copies the strips into plain vectors for comparing. The fixed 0 in the call is the special
    // id, meaning the ordinary strips. The result has a slot for each of eight reels, and unused
    // ones are empty.
    auto strips = [&](int game, int respin, int control, int type, int group) {
        std::vector<V> out;
        for (const auto& s : c->getReelConfig(game, respin, 0, control, type, group)) out.push_back(s.vec());
        return out;
    };
    // The _1 to _5 keys join until the first absent one; reel 3 has no _1 key, so the group ends there.
    EXPECT_EQ(strips(0, 0, 0, 1, 0), (std::vector<V>{{0, 1, 2, 3, 4}, {1, 1, 1}, {}, {}, {}, {}, {}, {}}));
    // The last part of a key is the reel, counted from 1. Reading stopped at reel 3, so reel 4 has
    // no entry in the map at all.
    EXPECT_EQ(c->m_pBaseReelGroupInfo->m_iTypeGroupReels.count("0_1_1_4"), 0u);
    EXPECT_EQ(strips(0, 0, 0, 1, 1)[0], (V{3, 3, 3}));
    // No group-rate key: one group.
    EXPECT_EQ(strips(1, 0, 0, 1, 0), (std::vector<V>{{4, 4, 0}, {4, 4, 1}, {}, {}, {}, {}, {}, {}}));
    // type_count 0 holds nothing; a group never written stays empty.
    EXPECT_EQ(strips(0, 1, 0, 1, 0)[0], V{});
    EXPECT_EQ(strips(1, 1, 0, 1, 0)[0], V{});
    // Another control type's file; type 1 there has no strips, type 2 has one.
    EXPECT_EQ(strips(0, 0, 3, 2, 0)[0], (V{2, 3, 0, 4}));
    // A type without strips gives empty reels, not an error, so callers have to check for
    // emptiness.
    EXPECT_EQ(strips(0, 0, 3, 1, 0)[0], V{});
    // Special groups registered after the read are never filled; an unknown type is an error.
    c->AddSpecialConfig(1, "slot5x3_bonus", "bonus");
    EXPECT_TRUE(c->getReelConfig(0, 0, 1, 0, 1, 0)[0].empty());
    EXPECT_THROW(c->getReelConfig(0, 0, 2, 0, 1, 0), std::invalid_argument);
}

TEST_F(SlotGameConfigTest, SpecialGroupsRegisteredBeforeTheReadAreFilledForBothGameTypes) {
    // Built by hand because parseGameConfig reads the strips before it returns, which is too late
    // to register a special group. gameInfoItem must be set first, since the strip paths come from
    // it.
    Slot_GameConfig c;
    c.gameInfoItem = Bs_GlobalData::current()->gameInfo()->getById(9001);
    c.AddSpecialConfig(1, "slot5x3_bonus", "bonus");
    c.AddSpecialConfig(1, "slot5x3_bonus", "bonus");  // replaces the first registration
    c._loadReelConfigs();
    EXPECT_EQ(c.getReelConfig(0, 1, 1, 0, 1, 0)[0].vec(), (V{5, 5, 5}));  // respin ignored
    EXPECT_EQ(c.getReelConfig(1, 0, 1, 0, 1, 0)[0].vec(), (V{5, 5, 5}));
    // One registration fills two maps, and the entry in the free map carries game type 1.
    EXPECT_EQ(c.m_pMapFreeReelGroupInfos->at(1)->m_iGameType, 1);
    // The same id twice still gives one entry.
    EXPECT_EQ(c.m_pMapBaseReelGroupInfos->size(), 1u);
}

// Scripts reach the strips and the special groups as maps: read, walked in key
// order and written in place.
TEST_F(SlotGameConfigTest, ScriptsReadWalkAndWriteTheStripAndGroupMaps) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        c = Slot_GameConfig.parseGameConfig("slot5x3/config/config@slot5x3")
        local reels = c.m_pBaseReelGroupInfo.m_iTypeGroupReels
        first = reels["0_1_1_1"][0]
        local keys = {}
        for k, strip in pairs(reels) do keys[#keys + 1] = k end
        ordered = true
        for i = 2, #keys do ordered = ordered and keys[i - 1] < keys[i] end
        count = #keys
        reels["9_9_9_9"] = {7, 8}
        reels["0_1_1_2"] = nil
        c:AddSpecialConfig(4, "slot5x3_bonus", "bonus")
        special = c.m_pMapFreeReelGroupInfos[4].m_szSection
        specials = c.m_pMapBaseReelGroupInfos.Count
    )"));
    // The first symbol of the strip 0, 1, 2, 3, 4 read in the case above.
    EXPECT_EQ(lua.global("first").asInt(), 0);
    EXPECT_TRUE(lua.global("ordered").asBool());
    EXPECT_GT(lua.global("count").asInt(), 1);
    EXPECT_EQ(lua.global("special").toString(), "bonus");
    EXPECT_EQ(lua.global("specials").asInt(), 1);
    // The map is fetched again through c, so the checks prove that the writes reached the
    // configuration and not a copy. One key was added and one removed with nil, which leaves the
    // length at count.
    ASSERT_TRUE(lua.run(R"(
        local reels = c.m_pBaseReelGroupInfo.m_iTypeGroupReels
        assert(reels["9_9_9_9"][1] == 8 and reels["0_1_1_2"] == nil)
        assert(#reels == count)
    )"));
}

TEST_F(SlotGameConfigTest, MissingTitleGameEntryAndUnsafePathsFail) {
    EXPECT_THROW(Slot_GameConfig::parseGameConfig("slot5x3/config/config@nothing"), SlotConfigError);
    // The title file exists, but no game entry has this id, and that alone is enough to fail. The
    // id is set back before the path checks, so they can't fail for the same reason.
    AppInfo::iGameId = 4242;
    EXPECT_THROW(Slot_GameConfig::parseGameConfig("slot5x3/config/config@slot5x3"), SlotConfigError);
    AppInfo::iGameId = 9001;
    // Keys that are not plain relative ones: a parent step, an absolute path, backslashes, a drive
    // letter, an embedded zero byte and an empty key. The log check makes sure that each is
    // refused for its form and not merely because the file is missing.
    for (const std::string& path : {std::string("../slot5x3/config/config@slot5x3"), std::string("/etc/passwd"),
                                    std::string("slot5x3\\..\\..\\x"), std::string("c:/x"),
                                    std::string("slot5x3/config/config@slot5x3") + std::string(1, '\0') + "x", std::string()}) {
        logs.clear();
        EXPECT_THROW(Slot_GameConfig::parseGameConfig(path), SlotConfigError) << path;
        EXPECT_EQ(logs.count(Level::Error, "not a logical asset key"), 1) << path;
    }
    // A game path leaving the asset root: the title reads, every strip file is refused.
    addGame(9004, "../slot5x3");
    // Only the strip paths are built from the game path, so the title still loads and its strips
    // stay empty.
    AppInfo::iGameId = 9004;
    logs.clear();
    auto c = Slot_GameConfig::parseGameConfig("slot5x3/config/config@slot5x3");
    EXPECT_TRUE(c->getReelConfig(0, 0, 0, 0, 1, 0)[0].empty());
    // One refusal for each control type's file, so a bad path doesn't end the loop early.
    EXPECT_EQ(logs.count(Level::Error, "reel-strip path refused"), Slot_GameConfig::MAX_CONTROL_TYPE);
}

TEST_F(SlotGameConfigTest, ScriptsGetErrorsNotCrashes) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        local ok, err = pcall(Slot_GameConfig.parseGameConfig, "slot5x3/config/config@nothing")
        missing = not ok and tostring(err)
        local c = Slot_GameConfig.parseGameConfig("slot5x3/config/config@slot5x3")
        local ok2, err2 = pcall(function() return c:getReelConfig(0, 0, 7, 0, 1, 0) end)
        unknown = not ok2 and tostring(err2)
        rows = c.m_iItemPrizes.Length
        padded = Slot_GameConfig.ParseRateStrInfo("1,x,3", 4, 9)[3]
        parts = Slot_GameConfig.ParseRateStrInfo("4,5,6").Length
        limit = Slot_GameConfig.PRIZE_MAX_GRID_NUM
        c:test()
    )"));
    // The C++ exception's message has to reach the script's pcall, so that a title author can see
    // what was wrong.
    EXPECT_NE(lua.global("missing").toString().find("title configuration not found"), std::string::npos);
    EXPECT_NE(lua.global("unknown").toString().find("never registered"), std::string::npos);
    EXPECT_EQ(lua.global("rows").asInt(), 6);
    // Arrays keep their zero-based index in Lua: [3] is the fourth place, which holds the pad
    // value 9.
    EXPECT_EQ(lua.global("padded").asInt(), 9);
    // Both optional arguments may be left out from script as well, and the length is then the
    // number of parts.
    EXPECT_EQ(lua.global("parts").asInt(), 3);
    EXPECT_EQ(lua.global("limit").asInt(), 80);
    EXPECT_EQ(logs.count(Level::Info, "testestestestestes"), 1);
    lua.lua->close();
}

}  // namespace
