/*
 * Checks the static profile classes for bets, levels, skills, shop, relief times and lottery. A
 * test either writes a conf file and lets LoadConfig read it into a data object and the class's
 * statics, or fills a data object by hand and passes it to ParseConfig or ParseConf. The lookups
 * then answer from those statics, which stay as they are until the next build or until the
 * fixture's host ends. Failures come back as results in C++ and are raised as errors in Lua, as
 * the last test shows.
 */
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LevelProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LryProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_OperationProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_ShopProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_SkillProfiles.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "PexaBase5/Bindings.h"
#include "ProfileFixture.h"
#include "support/ScriptHost.h"

namespace {

using B = QARV_BetProfiles;
using L = QARV_LevelProfiles;

// Numbers the sections from 0 and gives each a gold value of its number plus one times 100, so
// levels 1 and 5 make bets worth 100 and 200.
std::string bets(std::initializer_list<int> unlockLevels) {
    std::string text;
    int n = 0;
    for (int level : unlockLevels) {
        text += "[" + std::to_string(n) + "]\nGOLD_VALUE=" + std::to_string((n + 1) * 100) +
                "\nBET_UNLOCK_LEVEL=" + std::to_string(level) + "\n";
        ++n;
    }
    return text;
}

TEST_F(ProfileTest, NoGoldValueGivesNoBets) {
    // Reading stops at the first section whose gold value is absent or 0, so section 1 is not
    // reached although it has one. That counts as a successful load with an empty list, not as an
    // error.
    for (const char* text : {"[0]\nBET_UNLOCK_LEVEL=3\n[1]\nGOLD_VALUE=5\n", "[0]\nGOLD_VALUE=0\n[1]\nGOLD_VALUE=5\n"}) {
        write("bet.conf", text);
        ConfFileReader reader;
        QARV_PersistData data;
        ASSERT_TRUE(B::LoadConfig(reader, data)) << text;
        EXPECT_TRUE(B::s_listBetInfo.empty());
        // The data object and the static hold one array, so a change through either is seen by
        // both.
        EXPECT_TRUE(data.m_listBetInfo.sameArray(B::s_listBetInfo));
        EXPECT_EQ(B::GetMaxBetIndex(), -1);
        EXPECT_EQ(B::GetUnlockBetInfo(0), nullptr);
        EXPECT_EQ(B::GetMaxBetValue(), 0);
        EXPECT_EQ(B::GetBetValueByUnlockLevel(3), 0);
    }
    // Each of the two texts accounts for two of these messages.
    EXPECT_EQ(log.count(engine::log::Level::Error, "no bets"), 4);
}

TEST_F(ProfileTest, BetIndexByPlayerLevel) {
    // The second section 3 adds its keys to the one written by bets, so the list still has four
    // entries and the last keeps its gold value of 400.
    write("bet.conf", bets({1, 5, 10, 0}) + "[3]\nBET_UNLOCK_DIAMOND=7\nBET_UNLOCK_AWARD_GOLD=x\n");
    ConfFileReader reader;
    QARV_PersistData data;
    ASSERT_TRUE(B::LoadConfig(reader, data));
    ASSERT_EQ(B::GetMaxBetIndex(), 3);
    // This is the place of the bet with an unlock level of 0, which no player level opens.
    EXPECT_EQ(B::m_iUnlockNoByLevelIndex, 3);
    EXPECT_EQ(B::s_listBetInfo[3]->unlockNeedDiamod, 7);
    EXPECT_EQ(B::s_listBetInfo[3]->unlockAwardGold, 0);  // no number
    EXPECT_EQ(B::GetMaxBetValue(), 400);
    // The highest bet whose unlock level is reached wins: level 7 lies between 5 and 10 and gives
    // index 1. Level 0 is below the first bet and still gets index 0, and level 99 stops at index
    // 2 because the bet after it is not opened by level.
    const struct {
        int level, index;
        int64_t value;
    } cases[] = {{7, 1, 200}, {10, 2, 300}, {0, 0, 100}, {4, 0, 100}, {99, 2, 300}};
    for (const auto& c : cases) {
        EXPECT_EQ(B::GetBetIndexByUnlockLevel(c.level), c.index) << c.level;
        EXPECT_EQ(B::GetBetValueByUnlockLevel(c.level), c.value) << c.level;
    }
    EXPECT_EQ(B::GetUnlockLevelByBetIndex(2), 10);
    EXPECT_EQ(B::GetUnlockLevelByBetIndex(4), 0);
    EXPECT_EQ(B::GetUnlockBetInfo(-1), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "negative bet index"), 1);

    // A later build keeps the index it found.
    write("bet.conf", bets({1, 0}));
    // In this list the bet without an unlock level is at index 1, but the static is already set
    // and stays at 3.
    ASSERT_TRUE(B::LoadConfig(reader, data));
    EXPECT_EQ(B::m_iUnlockNoByLevelIndex, 3);
}

TEST_F(ProfileTest, BadGoldValueFailsAndKeepsTheBetsBefore) {
    // 1e3 does not count as a whole number here. The build fails at section 1, keeps the bet it
    // had already added and does not go on to section 2.
    write("bet.conf", "[0]\nGOLD_VALUE=100\n[1]\nGOLD_VALUE=1e3\n[2]\nGOLD_VALUE=300\n");
    ConfFileReader reader;
    QARV_PersistData data;
    auto r = B::LoadConfig(reader, data);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("GOLD_VALUE of section 1"), std::string::npos);
    ASSERT_EQ(B::s_listBetInfo.size(), 1u);
    EXPECT_EQ(data.m_listBetInfo.size(), 1u);
}

TEST_F(ProfileTest, MissingProfileIsAnError) {
    // Nothing was written, so the profile folder does not exist either. Each loader returns an
    // error and does not fall back to an empty list.
    ConfFileReader reader;
    QARV_PersistData data;
    auto r = B::LoadConfig(reader, data);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("bet.conf"), std::string::npos);
    EXPECT_FALSE(QARV_ShopProfiles::LoadConfig(reader, data));
    EXPECT_FALSE(L::LoadConfig(reader, data));
}

TEST_F(ProfileTest, LevelsFilledToTheLevelCount) {
    // Blank lines and lines starting with # are skipped, and spaces and commas inside a number are
    // ignored, so the rows are 100, 200 and 300. Each is the experience of one level, and the
    // totals add up to 100, 300 and 600.
    write("level.conf", "# total per level\n100\n\n 2,00 \n#300\n300\n");
    ConfFileReader reader;
    QARV_PersistData data;
    ASSERT_TRUE(L::LoadConfig(reader, data));
    ASSERT_EQ(L::s_listLevelInfo.size(), 30u);
    EXPECT_TRUE(data.m_listLevelInfo.sameArray(L::s_listLevelInfo));
    const int64_t totals[] = {100, 300, 600};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(L::s_listLevelInfo[i]->level, i + 1);
        EXPECT_EQ(L::s_listLevelInfo[i]->totalExp, totals[i]);
    }
    // The levels after the last row repeat its experience and total while their numbers go on
    // counting, up to the level count of 30.
    for (size_t i = 3; i < 30; ++i) {
        EXPECT_EQ(L::s_listLevelInfo[i]->level, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(L::s_listLevelInfo[i]->exp, 300);
        EXPECT_EQ(L::s_listLevelInfo[i]->totalExp, 600);
    }
    // The percentage is the part of the next level's experience gained beyond the current total,
    // cut toward zero. For 299 that is (299 - 100) * 100 / 200 = 99, and for 0 it is -50, as level
    // 1 is also the answer below its own total. At 600 all the filled levels are reached at once,
    // which gives level 30 and 0 percent.
    const struct {
        int64_t exp;
        int level, percent;
    } cases[] = {{0, 1, -50}, {99, 1, 0}, {100, 1, 0}, {299, 1, 99}, {300, 2, 0}, {450, 2, 50}, {600, 30, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(L::GetUserLevel(c.exp), c.level) << c.exp;
        EXPECT_EQ(L::GetLevelPercent(c.exp), c.percent) << c.exp;
    }
    // Here the caller gives the level and the experience within it. Level 0 is always 0 percent,
    // the level count is 100, and in between the result is capped at 100.
    EXPECT_EQ(L::GetLevelPercent1(0, 55), 0);
    EXPECT_EQ(L::GetLevelPercent1(30, 0), 100);
    EXPECT_EQ(L::GetLevelPercent1(1, 100), 50);  // entry 1 holds 200
    EXPECT_EQ(L::GetLevelPercent1(1, 900), 100);
    // The argument is used as a place in the list counted from 0, so 2 reads the third entry. A
    // place past the end gives 0.
    EXPECT_EQ(L::GetNowExpByLevel(2), 300);
    EXPECT_EQ(L::GetTotalExpByLevel(1), 300);
    EXPECT_EQ(L::GetNowExpByLevel(30), 0);

    // The user info's percentage follows the level profiles once they are loaded.
    QARV_UserInfo::SetNowLevelAndExp(1, 150);
    EXPECT_EQ(QARV_UserInfo::iNowLvPercent, 75);
}

TEST_F(ProfileTest, MirrorLevelFileReadsAsThePlainOne) {
    const std::string plain = "100\n200\n300\n";
    // The scrambled form is recognised by its leading mark and undone by the reader, so the level
    // builder sees the same three rows.
    write("level.conf", ConfFileReader::Scramble(plain));
    ConfFileReader reader;
    QARV_PersistData data;
    ASSERT_TRUE(L::LoadConfig(reader, data));
    ASSERT_EQ(L::s_listLevelInfo.size(), 30u);
    EXPECT_EQ(L::s_listLevelInfo[2]->totalExp, 600);
    // A file that has the mark but a body that cannot be restored is an error and is not read as
    // plain text.
    write("level.conf", "MIRROR%%%");
    EXPECT_FALSE(L::LoadConfig(reader, data));
    // A level count written too large by a script fails the build instead of filling memory.
    write("level.conf", plain);
    L::fishLevelConfigCount = 2147483647;
    EXPECT_FALSE(L::LoadConfig(reader, data));
    // The failed build does no lasting harm: with a count of 5 the three rows load again and are
    // filled up to five levels.
    L::fishLevelConfigCount = 5;
    ASSERT_TRUE(L::LoadConfig(reader, data));
    EXPECT_EQ(L::s_listLevelInfo.size(), 5u);
}

TEST_F(ProfileTest, LevelLookUpsOutsideTheLevelsGiven) {
    // Fewer levels than the level count: answers stop at the data's end.
    QARV_PersistData data;
    for (int64_t total : {100, 300}) {
        auto level = std::make_shared<QARV_LevelAttribute>();
        level->level = static_cast<int32_t>(data.m_listLevelInfo.size()) + 1;
        level->exp = 100;
        level->totalExp = total;
        data.m_listLevelInfo.push_back(level);
    }
    // Handing over data does not fill it up to the level count as loading does, so only two
    // entries exist here.
    ASSERT_TRUE(L::ParseConfig(data));
    EXPECT_EQ(L::GetUserLevel(10000), 2);
    EXPECT_EQ(L::GetLevelPercent(10000), 0);
    // Level 5 is below the level count but has no entry, so the answer is 0 and not the 100 given
    // at the count itself.
    EXPECT_EQ(L::GetLevelPercent1(5, 10), 0);
    EXPECT_EQ(L::GetNowExpByLevel(-1), 0);
    EXPECT_GE(log.count(engine::log::Level::Error, "no level entry"), 4);
    // Level 1 is the lowest answer, even for the smallest number the type can hold.
    EXPECT_EQ(L::GetUserLevel(std::numeric_limits<int64_t>::min()), 1);
}

TEST_F(ProfileTest, HandOverSharesListsAndRebuildsMaps) {
    QARV_PersistData data;
    auto skill = [](int32_t type, int32_t prop) {
        auto s = std::make_shared<QARV_ActiveSkillAttribute>();
        s->m_iSkillType = type;
        s->m_iPropId = prop;
        return s;
    };
    data.m_listActiveSkillAttri.push_back(skill(101, 300));
    // Both skills have the same prop id. A lookup by prop id returns the first in list order,
    // which is 101.
    data.m_listActiveSkillAttri.push_back(skill(102, 300));
    auto article = std::make_shared<QARV_SysBuyAttribute>();
    article->m_iGoodsID = 7;
    data.m_listSysBuyAttri.push_back(article);
    data.m_lisReliefTimes = engine::Array<int32_t>{60, 120};
    for (int i : {0, 1, 2}) {
        auto lry = std::make_shared<QARV_LryAttribute>();
        lry->m_iLevl = i;
        lry->m_iNeedGoldNum = (i + 1) * 1000;
        data.m_lisLryAttri.push_back(lry);
    }
    data.m_tLryLevelAttri->m_iFishNumNeedFirst = 5;

    // The lookup maps are built during these calls, so the lists have to be complete before them.
    ASSERT_TRUE(QARV_SkillProfiles::ParseConfig(data));
    ASSERT_TRUE(QARV_ShopProfiles::ParseConfig(data));
    ASSERT_TRUE(QARV_OperationProfiles::ParseConfig(data));
    ASSERT_TRUE(QARV_LryProfiles::ParseConf(data));
    EXPECT_EQ(QARV_SkillProfiles::GetSkillInfoByPropId(300)->m_iSkillType, 101);
    EXPECT_EQ(QARV_SkillProfiles::GetActiveSkillAttri(102).get(), data.m_listActiveSkillAttri[1].get());
    EXPECT_EQ(QARV_SkillProfiles::GetActiveSkillAttri(103), nullptr);
    EXPECT_EQ(QARV_ShopProfiles::GetSysBuyAttri(7).get(), article.get());
    EXPECT_EQ(QARV_ShopProfiles::GetSysBuyAttri(8), nullptr);
    // Empties the shared shop and lottery lists. The lottery lookups below still answer because
    // they use a map of their own, and the relief times are not touched by Clear.
    data.Clear();
    EXPECT_TRUE(QARV_ShopProfiles::m_listSysBuyAttri.empty());  // the very list

    // Relief times are counted from 1: index 1 gives 60, an index past the end gives the last
    // time, and 0 or less gives 0.
    const struct {
        int index, time;
    } reliefs[] = {{1, 60}, {2, 120}, {3, 120}, {99, 120}, {0, 0}, {-4, 0}};
    for (const auto& c : reliefs) EXPECT_EQ(QARV_OperationProfiles::GetReliefTimeIndex(c.index), c.time) << c.index;

    // The levels need 1000, 2000 and 3000 gold. The result is the highest level paid for, so 2999
    // gives level 1, and -1 means that not even level 0 is reached.
    const struct {
        int gold, level;
    } lotteries[] = {{999, -1}, {1000, 0}, {2999, 1}, {3000, 2}, {1 << 30, 2}};
    for (const auto& c : lotteries) EXPECT_EQ(QARV_LryProfiles::GetCurLryLev(c.gold), c.level) << c.gold;
    EXPECT_EQ(QARV_LryProfiles::GetFirstAwardFishNeedNum(), 5);
    data.m_tLryLevelAttri->m_iFishNumNeedFirst = 9;
    EXPECT_EQ(QARV_LryProfiles::GetFirstAwardFishNeedNum(), 5);  // copied by value
    EXPECT_EQ(QARV_LryProfiles::GetLevNeedGoldNum(2), 3000);
    EXPECT_EQ(QARV_LryProfiles::GetLevNeedGoldNum(7), 0);
}

TEST_F(ProfileTest, DuplicateKeysFailTheHandOverKeepingWhatCameBefore) {
    QARV_PersistData data;
    // The second 101 ends the hand-over, so 103 is never added and the map keeps 101 and 102.
    for (int32_t type : {101, 102, 101, 103}) {
        auto s = std::make_shared<QARV_ActiveSkillAttribute>();
        s->m_iSkillType = type;
        data.m_listActiveSkillAttri.push_back(s);
    }
    for (int32_t level : {0, 2, 2}) {
        auto lry = std::make_shared<QARV_LryAttribute>();
        lry->m_iLevl = level;
        data.m_lisLryAttri.push_back(lry);
    }
    EXPECT_FALSE(QARV_SkillProfiles::ParseConfig(data));
    EXPECT_EQ(QARV_SkillProfiles::m_dicActiveSkillAttri.size(), 2u);
    EXPECT_FALSE(QARV_LryProfiles::ParseConf(data));
    EXPECT_EQ(QARV_LryProfiles::m_dicLryAttri.size(), 2u);
    // Level 1 is missing: level 2 is out of reach.
    EXPECT_EQ(QARV_LryProfiles::GetCurLryLev(1 << 30), 0);
    EXPECT_EQ(log.count(engine::log::Level::Error, "no lottery level 1"), 1);
}

TEST_F(ProfileTest, ShopRowsUntilTheFirstEmpty) {
    // Rows are read by rising number and end at the first gap, so index_4 is not read because
    // index_3 is absent. In row 2 the empty column is removed and 300 moves into the price's
    // place.
    write("shop.conf", "[info]\nindex_1=1001\t30\t1\nindex_2=1002\t\t300\t12\nindex_4=1004\t1\t1\n");
    ConfFileReader reader;
    QARV_PersistData data;
    ASSERT_TRUE(QARV_ShopProfiles::LoadConfig(reader, data));
    ASSERT_EQ(data.m_listSysBuyAttri.size(), 2u);
    EXPECT_EQ(data.m_listSysBuyAttri[1]->m_iBuyPrice, 300);  // the empty column is dropped
    EXPECT_EQ(data.m_listSysBuyAttri[1]->m_iBuyGroupNum, 12);
    write("shop.conf", "[info]\nindex_1=1001\t30\n");
    // Two columns are too few for a row. The load fails and the data object keeps the two articles
    // from the load before.
    EXPECT_FALSE(QARV_ShopProfiles::LoadConfig(reader, data));
    EXPECT_EQ(data.m_listSysBuyAttri.size(), 2u);
}

}  // namespace

namespace {

TEST_F(ProfileTest, ScriptsRunTheBuilders) {
    write("bet.conf", bets({1, 5}));
    // The script constructs the reader itself, and the fixture registers only the QARV bindings.
    registerPexaBase5Bindings();  // ConfFileReader
    testsupport::ScriptHost lua;
    // A failed load is raised as a Lua error, which pcall turns into false. This holds for a nil
    // reader as well as for the level file that was not written.
    ASSERT_TRUE(lua.run(R"(
        local data = QARV_PersistData()
        QARV_BetProfiles.LoadConfig(ConfFileReader(), data)
        QARV_BetProfiles.ParseConfig(data)
        n = QARV_BetProfiles.GetMaxBetIndex()
        okNil = pcall(QARV_BetProfiles.LoadConfig, nil, data)
        okBad = pcall(QARV_LevelProfiles.LoadConfig, ConfFileReader(), data)
    )"));
    // Two bets were written, so the last index is 1.
    EXPECT_EQ(lua.global("n").asInt(), 1);
    EXPECT_FALSE(lua.global("okNil").truthy());
    EXPECT_FALSE(lua.global("okBad").truthy());  // no level.conf
}

}  // namespace
