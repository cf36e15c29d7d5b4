// The second fishing game's profile records, readers, tables and staged load.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileStages.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_LevelProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_LryProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_OperationProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PropManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ShopProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_ConfigManager.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "engine/text/Json.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "support/TempDir.h"

namespace {

using B = RiZoda1_BetProfiles;
using F = RiZoda1_FishProfiles;
using L = RiZoda1_LevelProfiles;

// Shared ground for the profile tests. Files are written into a temporary sandbox, read by
// LoadConfig into a RiZoda1_PersistData, and turned into the static lookup tables by ParseConf or
// ParseConfig; many tests fill the data by hand and start at the second step. The tables are
// static, so the order in which the members end matters.
class RiZoda1Profiles : public ::testing::Test {
protected:
    // Runs after the members are built, so dir already has a path to serve as sandbox. Resetting
    // the log rates keeps messages from earlier tests from affecting the counts checked here.
    RiZoda1Profiles() {
        registerRiZoda1ShellBindings();
        rizoda1_profile_stages::Install();  // other tests empty the stages
        LogManager::getInst()->resetRates();
        engine::Platform::current().setSandbox(dir.path());
    }
    // Drops the level hooks that parsing the levels sets in the user info. This body runs before
    // the members are destroyed, so the hooks are gone before the host resets the tables.
    ~RiZoda1Profiles() override { RiZoda1_UserInfo::levelTable = {}; }

    // Where the reader looks for the .conf files below the sandbox.
    std::filesystem::path profiles() const { return dir.path() / "data" / "Game_Resource/rizoda1/export/profiles"; }
    // Writes in binary mode so that tabs, line ends and UTF-8 names reach the reader byte for
    // byte. A second write to the same name replaces the file.
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(profiles());
        std::ofstream(profiles() / name, std::ios::binary) << text;
    }

    // Members end in reverse order: the host first, then the log, and the directory last, so the
    // folder is still there while the host shuts down.
    testsupport::TempDir dir{"rizoda1_profiles"};
    testsupport::LogCapture log;
    engine::EngineHost host;  // its end resets the tables
};

// A fish row of `columns` tab-separated columns with the given shot column.
std::string fishRow(int type, const std::string& shot, int columns) {
    // Nineteen columns, the short form of a row. Checked below are the type, the gold (20), the
    // names split by '|', the shots, the death sound in the sixth column and the head code in the
    // last.
    std::vector<std::string> c = {std::to_string(type), "20", "鲨鱼|Shark", shot, "1|2", "dead_" + std::to_string(type),
                                  "0", "2", "30", "h1|h2", "0", "0", "10", "d1", "5", "n1", "1", "77", "hc"};
    // The long form adds scale and x offset as columns 20 and 21. A request for fewer than 21
    // columns gives the 19-column row.
    if (columns >= 21) c.insert(c.end(), {"1.5", "-12.5"});
    std::string row;
    for (size_t i = 0; i < c.size(); ++i) row += (i ? "\t" : "") + c[i];
    return row;
}

// Fish keys may start anywhere and have gaps: 6 and 8 are both read although 7 is missing. The
// shop list behaves differently.
TEST_F(RiZoda1Profiles, FishRowsAndKeyGaps) {
    write("fish.conf", "[info]\nindex_6=" + fishRow(6, "0", 19) + "\nindex_8=" + fishRow(8, "3|5", 21) + "\n");
    ConfFileReader reader;
    RiZoda1_PersistData data;
    ASSERT_TRUE(F::LoadConfig(reader, data));
    ASSERT_EQ(data.m_lisFishConfData.size(), 2u);  // index_7 missing: skipped
    const auto& first = *data.m_lisFishConfData[0];
    EXPECT_EQ(first.m_iFishType, 6);
    // A shot column of "0" means no shots and gives an empty list, not a list holding 0.
    EXPECT_TRUE(first.m_listShot.empty());
    // A short row gets scale 1 and offset 0, so fish without the two extra columns are drawn
    // unscaled.
    EXPECT_EQ(first.chuansong_Scale, 1.0f);  // 19 columns
    EXPECT_EQ(first.chuansong_OffX, 0.0f);
    EXPECT_EQ(first.m_listFishName, (std::vector<std::string>{"鲨鱼", "Shark"}));
    const auto& second = *data.m_lisFishConfData[1];
    EXPECT_EQ(second.m_listShot, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(second.chuansong_OffX, -12.5f);

    ASSERT_TRUE(F::ParseConf(data));
    EXPECT_EQ(F::GetFishGoldNum(8), 20);
    EXPECT_EQ(F::GetFishGoldNumWithoutTax(8), F::GetFishGoldNum(8));
    EXPECT_EQ(F::GetFishName(8, 1), "Shark");
    // The first names of both rows, run together without a separator; both rows carry the same
    // name here.
    EXPECT_EQ(F::GetFishProUseAllText(), "鲨鱼鲨鱼");
    EXPECT_EQ(F::GetFishMusicDead(6), "dead_6");
    EXPECT_EQ(F::GetFishHeadCodeByFishType(6), "hc");
    EXPECT_EQ(F::GetFishChuansong_Scale(8), 1.5f);
    // A missing type: the defaults, no message.
    EXPECT_EQ(F::GetFishGoldNum(99), 0);
    EXPECT_EQ(F::GetFishName(99, 0), "");
    EXPECT_TRUE(F::GetFishShot(99).empty());
    EXPECT_FALSE(F::GetFishMusicDead(99));
    // An unknown type gives scale 0, unlike the 1 of a known fish with a short row.
    EXPECT_EQ(F::GetFishChuansong_Scale(99), 0.0f);
    // The empty text matches any message, so this says that no error at all was logged.
    EXPECT_EQ(log.count(engine::log::Level::Error, ""), 0);
}

// Row 2 has three columns. Loading stops there with an error naming the key: row 1 is already in
// the data and stays, row 3 is never reached. A caller must therefore not take a non-empty list as
// a sign of success.
TEST_F(RiZoda1Profiles, BadFishRowFailsAndKeepsTheRowsBefore) {
    write("fish.conf", "[info]\nindex_1=" + fishRow(1, "0", 19) + "\nindex_2=1\t2\t3\nindex_3=" + fishRow(3, "0", 19));
    ConfFileReader reader;
    RiZoda1_PersistData data;
    auto r = F::LoadConfig(reader, data);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("index_2"), std::string::npos);
    EXPECT_EQ(data.m_lisFishConfData.size(), 1u);
}

// Goods are read in key order until the first missing one. With 7 absent, good 8 is left out
// although the file has it, which leaves six.
TEST_F(RiZoda1Profiles, ShopGapEndsTheGoods) {
    std::string text = "[info]\n";
    for (int i : {1, 2, 3, 4, 5, 6, 8}) text += "index_" + std::to_string(i) + "=" + std::to_string(i) + "\t10\t1\n";
    write("shop.conf", text);
    ConfFileReader reader;
    RiZoda1_PersistData data;
    ASSERT_TRUE(RiZoda1_ShopProfiles::LoadConfig(reader, data));
    EXPECT_EQ(data.m_listSysBuyAttri.size(), 6u);
    ASSERT_TRUE(RiZoda1_ShopProfiles::ParseConfig(data));
    ASSERT_TRUE(RiZoda1_ShopProfiles::GetSysBuyAttri(6));
    EXPECT_FALSE(RiZoda1_ShopProfiles::GetSysBuyAttri(8));
}

// Two real levels and a comment line. The comma in 1,000 is dropped, and the table is filled up to
// 30 levels.
TEST_F(RiZoda1Profiles, LevelsCommaCommentAndFill) {
    write("level.conf", "100\n1,000\n# a comment\n");
    ConfFileReader reader;
    RiZoda1_PersistData data;
    ASSERT_TRUE(L::LoadConfig(reader, data));
    ASSERT_EQ(L::s_listLevelInfo.size(), 30u);
    // The data and the static table hold the same array, not two equal ones, so a change through
    // one is seen through the other.
    EXPECT_TRUE(data.m_listLevelInfo.sameArray(L::s_listLevelInfo));
    EXPECT_EQ(L::s_listLevelInfo[0]->exp, 100);
    EXPECT_EQ(L::s_listLevelInfo[1]->exp, 1000);
    EXPECT_EQ(L::s_listLevelInfo[1]->totalExp, 1100);
    // Filled levels copy the last real one: exp stays at 1000 and the total at 1100 (100 + 1000)
    // instead of adding up. Only the level number goes on, as index + 1.
    for (size_t i = 2; i < 30; ++i) {
        EXPECT_EQ(L::s_listLevelInfo[i]->level, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(L::s_listLevelInfo[i]->exp, 1000);
        EXPECT_EQ(L::s_listLevelInfo[i]->totalExp, 1100);
    }
}

// The second file would be well formed once unscrambled, but it is refused with an error that says
// why. The refusal comes before the table is touched, so the first file's 100 is still there.
TEST_F(RiZoda1Profiles, ScrambledLevelFileIsRefusedAndTheTableKept) {
    write("level.conf", "100\n");
    ConfFileReader reader;
    RiZoda1_PersistData data;
    ASSERT_TRUE(L::LoadConfig(reader, data));
    write("level.conf", ConfFileReader::Scramble("200\n300\n"));
    auto r = L::LoadConfig(reader, data);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("scrambled"), std::string::npos);
    EXPECT_EQ(L::s_listLevelInfo[0]->exp, 100);
}

TEST_F(RiZoda1Profiles, LevelLookups) {
    RiZoda1_PersistData data;
    int64_t total = 0;
    for (int k = 1; k <= 30; ++k) {
        auto level = std::make_shared<RiZoda1_LevelAttribute>();
        level->level = k;
        // Levels 1, 2, 3 and 4 need 100, 1000, 2000 and 3000, which gives totals of 100, 1100,
        // 3100 and 6100.
        level->exp = k == 1 ? 100 : 1000 * (k - 1);
        total += level->exp;  // 100, 1100, 3100 ...
        level->totalExp = total;
        data.m_listLevelInfo.push_back(level);
    }
    ASSERT_TRUE(L::ParseConfig(data));
    // Reaching a level's total exactly is enough for that level: 1100 is level 2.
    EXPECT_EQ(L::GetUserLevel(1100), 2);
    // 2100 is 1000 past the 1100 of level 2, and level 3 takes 2000, hence 50 percent.
    EXPECT_EQ(L::GetLevelPercent(2100), 50);
    // Beyond the last total the level stays at 30, and since no next level exists the percentage
    // from the total is 0.
    EXPECT_EQ(L::GetUserLevel(total + 1), 30);
    EXPECT_EQ(L::GetLevelPercent(total + 1), 0);
    // GetLevelPercent1 takes a level and the exp gained within it. Level 0 gives 0 and the last
    // level gives 100 whatever the exp; level 2 with 1000 of the 2000 needed for level 3 gives 50.
    EXPECT_EQ(L::GetLevelPercent1(0, 500), 0);
    EXPECT_EQ(L::GetLevelPercent1(30, 0), 100);
    EXPECT_EQ(L::GetLevelPercent1(2, 1000), 50);
    // The user info reads the table through its hooks.
    ASSERT_TRUE(RiZoda1_UserInfo::levelTable.GetUserLevel);
    EXPECT_EQ(RiZoda1_UserInfo::levelTable.GetUserLevel(1100), 2);
}

// Sections are read in order until one lacks GOLD_VALUE, so [2] ends the list and two bets remain.
// Lacking BET_UNLOCK_LEVEL does not end it: [1] is kept and supplies the highest bet, 200.
TEST_F(RiZoda1Profiles, BetStepsEndWithoutGoldValue) {
    write("bet.conf", "[0]\nGOLD_VALUE=100\nBET_UNLOCK_LEVEL=1\n[1]\nGOLD_VALUE=200\n[2]\nBET_UNLOCK_LEVEL=3\n");
    ConfFileReader reader;
    RiZoda1_PersistData data;
    ASSERT_TRUE(B::LoadConfig(reader, data));
    EXPECT_EQ(B::s_listBetInfo.size(), 2u);
    EXPECT_EQ(B::m_iUnlockNoByLevelIndex, 1);
    EXPECT_EQ(B::GetMaxBetValue(), 200);
}

// The index is that of the last bet whose unlock level is reached, and an unlock level of 0 ends
// the search. For level 7 in {1, 1, 5, 10, 0, 20} the 5 is reached and the 10 is not, giving 2;
// level 25 stops before the 0 and gives 3, never seeing the 20. A leading 0 leaves index 0.
TEST_F(RiZoda1Profiles, BetIndexByUnlockLevel) {
    const struct {
        std::vector<int> unlock;
        int level, index;
    } cases[] = {{{1, 1, 5, 10, 0, 20}, 7, 2}, {{1, 1, 5, 10, 0, 20}, 25, 3}, {{0, 1, 5}, 7, 0}, {{0, 1, 5}, 0, 0}};
    for (const auto& c : cases) {
        RiZoda1_PersistData data;
        for (int u : c.unlock) {
            auto bet = std::make_shared<RiZoda1_BetAttribute>();
            bet->unlockLevel = u;
            // Values run 10, 20, 30 by position, so the expected bet value can be computed as 10 *
            // (index + 1).
            bet->goldValue = 10 * (static_cast<int64_t>(data.m_listBetInfo.size()) + 1);
            data.m_listBetInfo.push_back(bet);
        }
        ASSERT_TRUE(B::ParseConfig(data));
        EXPECT_EQ(B::GetBetIndexByUnlockLevel(c.level), c.index) << c.level;
        EXPECT_EQ(B::GetBetValueByUnlockLevel(c.level), 10 * (c.index + 1)) << c.level;
    }
    // The table now holds the three bets of the last case, as each parse replaces the one before.
    // Index 3 is thus one past the end.
    EXPECT_EQ(B::GetUnlockLevelByBetIndex(3), 0);
    EXPECT_FALSE(B::GetUnlockBetInfo(3));
    EXPECT_FALSE(B::GetUnlockBetInfo(-1));
    EXPECT_EQ(log.count(engine::log::Level::Error, ""), 0);  // outside the table: no message
}

TEST_F(RiZoda1Profiles, LotteryOperationAndSkills) {
    RiZoda1_PersistData data;
    int level = 0;
    // Level 0 needs nothing, level 1 needs 500 and level 2 needs 2000. With 499 the level is still
    // 0, while exactly 2000 is enough for 2.
    for (int need : {0, 500, 2000}) {
        auto lry = std::make_shared<RiZoda1_LryAttribute>();
        lry->m_iLevl = level++;
        lry->m_iNeedGoldNum = need;
        data.m_lisLryAttri.push_back(lry);
    }
    data.m_tLryLevelAttri->m_iFishNumNeedFirst = 12;
    data.m_lisReliefTimes.vec() = {60, 120, 300};
    for (int type : {101, 103}) {
        auto skill = std::make_shared<RiZoda1_ActiveSkillAttribute>();
        skill->m_iSkillType = type;
        skill->m_iPropId = 7;
        data.m_listActiveSkillAttri.push_back(skill);
    }
    ASSERT_TRUE(RiZoda1_LryProfiles::ParseConf(data));
    EXPECT_EQ(RiZoda1_LryProfiles::GetCurLryLev(499), 0);
    EXPECT_EQ(RiZoda1_LryProfiles::GetCurLryLev(2000), 2);
    EXPECT_EQ(RiZoda1_LryProfiles::GetFirstAwardFishNeedNum(), 12);
    // A level missing from the table needs 0 gold, so a caller cannot tell it from level 0 by this
    // value.
    EXPECT_EQ(RiZoda1_LryProfiles::GetLevNeedGoldNum(9), 0);
    ASSERT_TRUE(RiZoda1_OperationProfiles::ParseConfig(data));
    // Relief times are counted from 1, so 2 gives 120. A count past the end gives the last time: 5
    // gives 300.
    EXPECT_EQ(RiZoda1_OperationProfiles::GetReliefTimeIndex(5), 300);
    EXPECT_EQ(RiZoda1_OperationProfiles::GetReliefTimeIndex(2), 120);
    ASSERT_TRUE(RiZoda1_SkillProfiles::ParseConfig(data));
    // Both skills spend prop 7; the lookup by prop returns the first in list order, 101.
    EXPECT_EQ(RiZoda1_SkillProfiles::GetSkillInfoByPropId(7)->m_iSkillType, 101);
    EXPECT_FALSE(RiZoda1_SkillProfiles::GetActiveSkillAttri(102));
}

// A key given twice does not fail the parse. The first record wins, the repeat is logged, and the
// records after it are still taken.
TEST_F(RiZoda1Profiles, DuplicateKeysLoggedOnceNeighboursKept) {
    RiZoda1_PersistData data;
    for (int type : {1, 2, 2, 3}) {
        auto fish = std::make_shared<RiZoda1_FishAttribute>();
        fish->m_iFishType = type;
        // Gold is 10 plus the position, so the four records carry 10, 11, 12 and 13. That tells
        // the two records of type 2 apart: 11 is the first, and 13 for type 3 shows that parsing
        // went on after the repeat.
        fish->m_iGoldNum = static_cast<int32_t>(data.m_lisFishConfData.size()) + 10;
        data.m_lisFishConfData.push_back(fish);
        auto skill = std::make_shared<RiZoda1_ActiveSkillAttribute>();
        skill->m_iSkillType = type;
        skill->m_iPropId = 5;
        data.m_listActiveSkillAttri.push_back(skill);
        auto lry = std::make_shared<RiZoda1_LryAttribute>();
        lry->m_iLevl = type;
        data.m_lisLryAttri.push_back(lry);
    }
    ASSERT_TRUE(F::ParseConf(data));
    ASSERT_TRUE(RiZoda1_SkillProfiles::ParseConfig(data));
    ASSERT_TRUE(RiZoda1_LryProfiles::ParseConf(data));
    EXPECT_EQ(F::m_dicFishAttri.size(), 3u);
    EXPECT_EQ(F::GetFishGoldNum(2), 11);  // the first kept
    EXPECT_EQ(F::GetFishGoldNum(3), 13);
    EXPECT_EQ(RiZoda1_SkillProfiles::m_dicActiveSkillAttri.size(), 3u);
    EXPECT_EQ(RiZoda1_LryProfiles::m_dicLryAttri.size(), 3u);
    EXPECT_EQ(log.count(engine::log::Level::Error, "fish type 2 given twice"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "skill type 2 given twice"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "lottery level 2 given twice"), 1);
}

// Takes the path of the running game: the data is packed into an asset, and each stage unpacks it
// and fills its own table.
TEST_F(RiZoda1Profiles, StagedLoadFillsTheTables) {
    RiZoda1_PersistData data;
    auto fish = std::make_shared<RiZoda1_FishAttribute>();
    fish->m_iFishType = 4;
    fish->m_iGoldNum = 40;
    fish->m_listFishName = {"四"};
    data.m_lisFishConfData.push_back(fish);
    auto bet = std::make_shared<RiZoda1_BetAttribute>();
    bet->goldValue = 1000;
    data.m_listBetInfo.push_back(bet);
    data.m_lisReliefTimes.vec() = {30};
    auto asset = data.ToAsset("rizoda1_persist");
    const auto& s = RiZoda1_ConfigManager::stages;
    // The stages are hooks set by Install in the fixture's constructor, so they are checked before
    // they are called.
    ASSERT_TRUE(s.fishProfiles && s.betProfiles && s.operationProfiles && s.levelProfiles && s.lryProfiles);
    s.fishProfiles(asset);
    s.betProfiles(asset);
    s.operationProfiles(asset);
    EXPECT_EQ(F::GetFishGoldNum(4), 40);
    EXPECT_EQ(F::GetFishName(4, 0), "四");
    EXPECT_EQ(B::GetMaxBetValue(), 1000);
    EXPECT_EQ(RiZoda1_OperationProfiles::GetReliefTimeIndex(1), 30);
    // Parsed once: both tables share the records of one parse.
    EXPECT_EQ(rizoda1_profile_stages::dataOf(asset), rizoda1_profile_stages::dataOf(asset));

    // Stages report a bad asset by throwing, unlike LoadConfig, which returns an error. An asset
    // of another kind is refused, and so is one of the right kind with a null record in its list.
    auto other = std::make_shared<engine::DataAsset>("x", "SomethingElse", "{}", engine::ByteBuffer());
    EXPECT_THROW(s.fishProfiles(other), std::runtime_error);
    auto broken = std::make_shared<engine::DataAsset>("y", RiZoda1_PersistData::kKind,
                                                      R"({"m_lisFishConfData": [null]})", engine::ByteBuffer());
    EXPECT_THROW(s.fishProfiles(broken), std::runtime_error);
    EXPECT_EQ(F::GetFishGoldNum(4), 40);  // the tables keep what they held
}

// The bundle's own profile data, taken by every stage as the room's lobby
// does: the fish, the skills with the props they spend, the bets the seat
// unlocks in turn (each paying its award), and the levels.
TEST_F(RiZoda1Profiles, TheBundlesProfileDataFillsEveryTable) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) +
                         "/content/bundles/rizoda1/game/profiles/rizoda1_persistdata/rizoda1_persistdata.data.json",
                     std::ios::binary);
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto doc = engine::parseJson(text);
    ASSERT_TRUE(doc);
    ASSERT_EQ((*doc)["type"].get<std::string>(), RiZoda1_PersistData::kKind);
    // FromJson takes text, so the inner object is written out again before it is parsed as profile
    // data.
    auto data = RiZoda1_PersistData::FromJson((*doc)["json"].dump());
    ASSERT_TRUE(data) << data.error();
    auto asset = (*data)->ToAsset("rizoda1_persistdata");
    const auto& s = RiZoda1_ConfigManager::stages;
    // Props and skills are both staged before the loop below, which looks up each skill's prop
    // name in the prop table.
    for (const auto* stage : {&s.fishProfiles, &s.propManage, &s.skillProfiles, &s.betProfiles, &s.levelProfiles}) {
        ASSERT_TRUE(*stage);
        (*stage)(asset);
    }
    EXPECT_EQ(F::GetFishGoldNum(124), 100);
    for (const auto& [skill, attri] : RiZoda1_SkillProfiles::m_dicActiveSkillAttri) {
        SCOPED_TRACE(skill);
        EXPECT_FALSE(RiZoda1_PropManage::GetPropName(attri->m_iPropId).empty());
    }
    // The first bet is 1, as the room's seat plays before any unlock; each
    // later one costs gems and pays coins, more than the one before.
    ASSERT_GE(B::s_listBetInfo.size(), 2u);
    EXPECT_EQ(B::GetUnlockBetInfo(0)->goldValue, 1);
    for (int32_t i = 1; i < int32_t(B::s_listBetInfo.size()); ++i) {
        SCOPED_TRACE(i);
        const auto bet = B::GetUnlockBetInfo(i), before = B::GetUnlockBetInfo(i - 1);
        EXPECT_GT(bet->goldValue, before->goldValue);
        EXPECT_GT(bet->unlockAwardGold, before->unlockAwardGold);
    }
    // The index one past the last bet gives null, which is how a caller can tell that nothing is
    // left to unlock.
    EXPECT_EQ(B::GetUnlockBetInfo(int32_t(B::s_listBetInfo.size())), nullptr);
    EXPECT_EQ(L::s_listLevelInfo.size(), size_t(L::fishLevelConfigCount));
    // The level given here counts one behind: the total for 2 is what takes a player to level 3.
    EXPECT_EQ(L::GetUserLevel(L::GetTotalExpByLevel(2)), 3);
    // Half of what level 1 still needs must read as 50, asked through the user info's hook instead
    // of the table itself.
    EXPECT_EQ(RiZoda1_UserInfo::levelTable.GetLevelPercent1(1, L::GetNowExpByLevel(1) / 2), 50);
}

// Scripts see the same tables and records as the C++ side. Level 7 lies between the unlock levels
// 5 and 10, hence index 1.
TEST_F(RiZoda1Profiles, Scripts) {
    RiZoda1_PersistData data;
    for (int u : {1, 5, 10}) {
        auto bet = std::make_shared<RiZoda1_BetAttribute>();
        bet->unlockLevel = u;
        data.m_listBetInfo.push_back(bet);
    }
    ASSERT_TRUE(B::ParseConfig(data));
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        idx = RiZoda1_BetProfiles.GetBetIndexByUnlockLevel(7)
        unlock = RiZoda1_BetProfiles.GetUnlockBetInfo(2).unlockLevel
        RiZoda1_BetProfiles.GetUnlockBetInfo(0).goldValue = 77
        lamp = RiZoda1_SkillProfiles.ActiveSkill.SKILL_GODLAMP
        count = RiZoda1_LevelProfiles.fishLevelConfigCount
        gold = RiZoda1_FishProfiles.GetFishGoldNum(3)
    )"));
    EXPECT_EQ(lua.global("idx").asInt(), 1);
    EXPECT_EQ(lua.global("unlock").asInt(), 10);
    // The script changed a field of the returned record, and the change shows in the table:
    // scripts get the shared record, not a copy.
    EXPECT_EQ(B::s_listBetInfo[0]->goldValue, 77);
    EXPECT_EQ(lua.global("lamp").asInt(), 108);
    EXPECT_EQ(lua.global("count").asInt(), 30);
    // No fish were parsed in this test, and the tables were reset when the previous host ended, so
    // type 3 is unknown and gives 0.
    EXPECT_EQ(lua.global("gold").asInt(), 0);
}

}  // namespace
