// The first fishing game's profiles: the text readers' column rules, the
// persist data's lists shared with the tables, the lookups, the prop table
// and the configuration steps that fill them.
#include <gtest/gtest.h>

#include <fstream>

#include "ByDataFixture.h"
#include "Game_Logic/By/Data/By_BetProfiles.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Data/By_LevelProfiles.h"
#include "Game_Logic/By/Data/By_LryProfiles.h"
#include "Game_Logic/By/Data/By_OperationProfiles.h"
#include "Game_Logic/By/Data/By_ProfileConverter.h"
#include "Game_Logic/By/Data/By_ProfileText.h"
#include "Game_Logic/By/Data/By_PropManage.h"
#include "Game_Logic/By/Data/By_ShopProfiles.h"
#include "Game_Logic/By/Data/By_SkillProfiles.h"
#include "support/TempDir.h"

namespace {

using bytest::ByDataTest;
using engine::log::Level;

class ByProfilesTest : public ByDataTest {
protected:
    // The text folder is static, so it is unset here; otherwise a later reader would still point
    // at this test's temporary directory.
    ~ByProfilesTest() override { By_ProfileText::SetFolder(std::nullopt); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // On failure this records the error and returns null, so each caller asserts the pointer
    // before using it. The error text is only evaluated when the check fails.
    std::shared_ptr<By_PersistData> build() {
        auto data = by_profile_converter::Build(dir.path(), std::nullopt);
        EXPECT_TRUE(data) << data.error();
        return data ? *data : nullptr;
    }
    // The rows are chosen to hit the readers' special cases, and the tests name exact values from
    // them, so a change to a row has to be matched in the checks.
    void writeAll() {
        write("bet.conf",
              "[0]\nGOLD_VALUE=10\nBET_UNLOCK_LEVEL=1\n[1]\nGOLD_VALUE=20\nBET_UNLOCK_LEVEL=5\n"
              "BET_UNLOCK_AWARD_GOLD=300\n[2]\nGOLD_VALUE=20\n[3]\nGOLD_VALUE=50\nBET_UNLOCK_LEVEL=10\n");
        // Three column counts matter here: 21 columns fill everything, 20 leave the portal values
        // alone, and the last row has an empty second column. The keys 1, 3 and 2000 show that
        // fish rows need not be numbered without gaps.
        std::string fish21 = "1\t2\tClown|Payaso\t1|2\t3\tdead_1\t0\t4\t10|20\ta|b\t0\t0\t5\tc\t0\t0\t1\tname_1\thead1\t1.5\t-2";
        std::string fish20 = "2\t3\tTuna\t0\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1\tname_2\t0\t9.5";
        std::string shifted = "3\t\t4\tGrouper\t0x10|2.7|x\t0\t0\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\t1\tname_3\t0";
        write("fish.conf", "[info]\nindex_1=" + fish21 + "\nindex_3=" + fish20 + "\nindex_2000=" + shifted + "\n");
        write("level.conf", "# levels\n100\n 200 \n\n1,00\n");
        write("shop.conf", "[info]\nindex_1=7\t100\t2\nindex_2=8\t200\t1\nindex_4=9\t300\t1\n");
        write("prop.conf",
              "[info]\nindex_1=10301\t0\t99\t1\t0\t0\t30\t1\tx\tx\tx\tx\tx\tx\ticon_a\tFreeze\tLine\t0\t0\t0\tFirst!\n"
              "index_2=10302\t5\t9\t1\t1\t0\t2\t3\tx\tx\tx\tx\tx\tx\t0\tLock\t0\t0\t0\t0\t0\n");
    }
    testsupport::TempDir dir{"by_profiles"};
};

TEST_F(ByProfilesTest, ReadersFollowTheColumnRules) {
    writeAll();
    auto data = build();
    ASSERT_TRUE(data);

    ASSERT_EQ(data->m_listBetInfo.size(), 4u);
    // The static table and the persist data share one array; it is not a copy.
    EXPECT_TRUE(data->m_listBetInfo.sameArray(By_BetProfiles::s_listBetInfo));
    // Row 2 is the first without an unlock level, and its index is remembered.
    EXPECT_EQ(By_BetProfiles::m_iUnlockNoByLevelIndex, 2);

    ASSERT_EQ(data->m_lisFishConfData.size(), 3u);
    const auto& clown = *data->m_lisFishConfData[0];
    EXPECT_EQ(clown.m_listFishName, (std::vector<std::string>{"Clown", "Payaso"}));
    EXPECT_EQ(clown.m_listShot, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(clown.m_iMusicDead, "dead_1");
    EXPECT_TRUE(clown.m_listMusicSkill.empty());  // "0" is the empty list
    EXPECT_EQ(clown.m_iLayer, 4);
    EXPECT_EQ(clown.m_hitSpeakInfoStrNum, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(clown.m_iFishNameStrNum, "name_1");
    EXPECT_EQ(clown.m_headCode, "head1");
    EXPECT_EQ(clown.chuansong_Scale, 1.5f);
    EXPECT_EQ(clown.chuansong_OffX, -2.0f);
    const auto& tuna = *data->m_lisFishConfData[1];
    // A "0" in a text column means no value, but the result depends on the field: the dead sound
    // becomes nullopt, the head code an empty string.
    EXPECT_EQ(tuna.m_iMusicDead, std::nullopt);
    EXPECT_EQ(tuna.m_headCode, "");
    EXPECT_EQ(tuna.chuansong_Scale, 0.0f);  // 20 columns: the portal values stay
    const auto& grouper = *data->m_lisFishConfData[2];
    EXPECT_EQ(grouper.m_iGoldNum, 4);  // the empty column moved the rest left
    EXPECT_EQ(grouper.m_listFishName, std::vector<std::string>{"Grouper"});
    // Numbers are read leniently: 0x10 is taken as hex, 2.7 loses its fraction, and "x" becomes 0
    // with one log line.
    EXPECT_EQ(grouper.m_listShot, (std::vector<int32_t>{16, 2, 0}));
    EXPECT_EQ(logs.count("转换x为int失败"), 1);

    // The file has three levels and the list is filled up to 30. The comment line and the blank
    // line do not count as levels.
    ASSERT_EQ(data->m_listLevelInfo.size(), 30u);
    EXPECT_EQ(data->m_listLevelInfo[2]->exp, 100);  // "1,00" without its comma
    // The total runs along with the rows: 100, then 300, then 400. The added levels need no
    // experience, so they all stay at 400.
    EXPECT_EQ(data->m_listLevelInfo[2]->totalExp, 400);
    EXPECT_EQ(data->m_listLevelInfo[29]->level, 30);
    EXPECT_EQ(data->m_listLevelInfo[29]->totalExp, 400);

    // Shop rows must be numbered without a gap, unlike the fish rows above: index_4 is never
    // reached.
    ASSERT_EQ(data->m_listSysBuyAttri.size(), 2u);  // stops at the missing index_3
    EXPECT_EQ(data->m_listSysBuyAttri[1]->m_iBuyPrice, 200);

    ASSERT_EQ(data->m_lisPropConfData.size(), 2u);
    const auto& freeze = *data->m_lisPropConfData[0];
    // The text gives 30 and the reader stores it times 1000.
    EXPECT_EQ(freeze.iUseCDTime, 30000);
    EXPECT_EQ(freeze.iconName, "icon_a");
    EXPECT_EQ(freeze.GetPropName(), "Freeze");
    // The note is joined from its text columns, and those holding "0" add nothing.
    EXPECT_EQ(freeze.GetAllNote(), "FreezeLine");
    EXPECT_EQ(freeze.GetNote_FirstGet(), "First!");
    EXPECT_EQ(data->m_lisPropConfData[1]->iPropType, By_PropType::Type_FishCd);
    EXPECT_EQ(data->m_lisPropConfData[1]->strPropPrompt, "");
}

TEST_F(ByProfilesTest, EmptyBetTableAndMirroredLevels) {
    // A gold value of 0 ends the bet table, so the valid second row is not read and the list stays
    // empty.
    write("bet.conf", "[0]\nGOLD_VALUE=0\n[1]\nGOLD_VALUE=20\n");
    write("fish.conf", "[info]\n");
    // The level file is scrambled here and plain in writeAll; the reader takes both.
    write("level.conf", ConfFileReader::Scramble("100\n200\n300\n"));
    write("shop.conf", "[info]\n");
    write("prop.conf", "[info]\n");
    auto data = build();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->m_listBetInfo.empty());
    ASSERT_EQ(By_LevelProfiles::s_listLevelInfo.size(), 30u);
    // The three rows add up to 100, 300 and 600, and the filled-up levels repeat 600.
    const int64_t totals[] = {100, 300, 600, 600, 600};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(By_LevelProfiles::s_listLevelInfo[i]->totalExp, totals[i]) << i;
    struct Case {
        int64_t exp;
        int32_t level, percent;
    } cases[] = {{0, 1, -50} /* below level 1's own total the formula goes negative */, {100, 1, 0}, {200, 1, 50}, {300, 2, 0}, {450, 2, 50}, {600, 30, 0}};
    // The level is the highest one whose total is reached, and the percentage is the way to the
    // next total. 450 is past 300, so level 2, and (450 - 300) / (600 - 300) is 50. At 600 all
    // levels from 3 to 30 share the total, so the highest wins with 0 percent.
    for (const Case& c : cases) {
        EXPECT_EQ(By_LevelProfiles::GetUserLevel(c.exp), c.level) << c.exp;
        EXPECT_EQ(By_LevelProfiles::GetLevelPercent(c.exp), c.percent) << c.exp;
    }
    // This is the experience needed to leave level 1, so it comes from the row of level 2.
    EXPECT_EQ(By_LevelProfiles::GetNowExpByLevel(1), 200);
    // Level 30 has no next level, so the answer is 0 and not its own total of 600.
    EXPECT_EQ(By_LevelProfiles::GetTotalExpByLevel(30), 0);
    EXPECT_EQ(By_LevelProfiles::GetLevelPercent1(30, 5), 100);
    EXPECT_EQ(By_LevelProfiles::GetLevelPercent1(0, 5), 0);
    // Here the experience counts from the start of the level: 50 of 200 is 25 percent. 900 would
    // be 450 and is capped at 100; the last level is always full and level 0 always empty.
    EXPECT_EQ(By_LevelProfiles::GetLevelPercent1(1, 50), 25);
    EXPECT_EQ(By_LevelProfiles::GetLevelPercent1(1, 900), 100);

    // The user info's level now follows this table.
    By_UserInfo::setIExp(450);
    EXPECT_EQ(By_UserInfo::iNowLv, 2);
    EXPECT_EQ(By_UserInfo::iNowLvPercent, 50);
}

TEST_F(ByProfilesTest, BetLookupsWalkTheUnlockLevels) {
    By_PersistData data;
    for (int32_t unlock : {1, 5, 0, 10}) {
        auto row = std::make_shared<By_BetAttribute>();
        row->unlockLevel = unlock;
        row->goldValue = 100 + unlock;
        data.m_listBetInfo.push_back(row);
    }
    ASSERT_TRUE(By_BetProfiles::ParseConfig(data));
    // Level 7 is past the unlock level 5 but short of the next, so index 1.
    EXPECT_EQ(By_BetProfiles::GetBetIndexByUnlockLevel(7), 1);
    EXPECT_EQ(By_BetProfiles::GetBetIndexByUnlockLevel(50), 1);  // never past the 0
    // A level below the first unlock level still gets the first bet, index 0.
    EXPECT_EQ(By_BetProfiles::GetBetIndexByUnlockLevel(0), 0);
    EXPECT_EQ(By_BetProfiles::GetBetValueByUnlockLevel(7), 105);
    EXPECT_EQ(By_BetProfiles::GetUnlockLevelByBetIndex(3), 10);
    // One past the last index gives 0, and a far index gives nullptr in the call below, so neither
    // reads beyond the list.
    EXPECT_EQ(By_BetProfiles::GetUnlockLevelByBetIndex(4), 0);
    EXPECT_EQ(By_BetProfiles::GetUnlockBetInfo(9), nullptr);
    EXPECT_EQ(By_BetProfiles::GetMaxBetIndex(), 3);
    EXPECT_EQ(By_BetProfiles::GetMaxBetValue(), 110);
    // The table is the very list of the data.
    data.m_listBetInfo.vec().pop_back();
    EXPECT_EQ(By_BetProfiles::GetMaxBetIndex(), 2);
}

// Each table is filled straight from hand-made persist data, without text files, so repeats and
// odd orders can be tried.
TEST_F(ByProfilesTest, TablesFromThePersistDataAndTheirLookups) {
    By_PersistData data;
    auto fish = [&](int32_t type, int32_t gold) {
        auto f = std::make_shared<By_FishAttribute>();
        f->m_iFishType = type;
        f->m_iGoldNum = gold;
        f->m_listFishName = {"n" + std::to_string(type)};
        data.m_lisFishConfData.push_back(f);
    };
    fish(8, 3);
    fish(5, 40);
    fish(8, 99);  // a repeat: the first stays
    for (int32_t lvl : {0, 1, 2}) {
        auto l = std::make_shared<By_LryAttribute>();
        l->m_iLevl = lvl;
        l->m_iNeedGoldNum = 100 * (lvl + 1);
        data.m_lisLryAttri.push_back(l);
    }
    data.m_tLryLevelAttri->m_iFishNumNeedFirst = 12;
    for (int32_t t : {101, 102, 101}) {
        auto s = std::make_shared<By_ActiveSkillAttribute>();
        s->m_iSkillType = t;
        s->m_iPropId = 10300 + t - 100;
        data.m_listActiveSkillAttri.push_back(s);
    }
    data.m_lisReliefTimes = {5, 6, 7};

    ASSERT_TRUE(By_FishProfiles::ParseConf(data));
    EXPECT_EQ(logs.count(Level::Error, "repeated fish type 8 skipped"), 1);
    EXPECT_EQ(By_FishProfiles::GetFishGoldNum(8), 3);
    // Both look-ups return the same number for known and unknown types, so no tax is taken off
    // here.
    for (int32_t t : {5, 8, 77}) EXPECT_EQ(By_FishProfiles::GetFishGoldNum(t), By_FishProfiles::GetFishGoldNumWithoutTax(t));
    EXPECT_EQ(By_FishProfiles::GetFishGoldNum(77), 0);
    EXPECT_EQ(By_FishProfiles::GetFishName(5, 0), "n5");
    // A name index beyond the list and an unknown type both give an empty string.
    EXPECT_EQ(By_FishProfiles::GetFishName(5, 3), "");
    EXPECT_EQ(By_FishProfiles::GetFishName(77, 0), "");
    // Types were added as 8, 5, 8 but the text comes out ordered by type, each name once.
    EXPECT_EQ(By_FishProfiles::GetFishProUseAllText(), "n5n8");
    EXPECT_TRUE(By_FishProfiles::GetFishShot(77).empty());
    EXPECT_EQ(By_FishProfiles::GetFishMusicDead(77), std::nullopt);

    ASSERT_TRUE(By_LryProfiles::ParseConf(data));
    // The level is the highest whose gold is reached, with needs of 100, 200 and 300. Below the
    // first need it is -1, because 0 is already a real level; 250 gives 1, and anything past 300
    // stays at 2.
    EXPECT_EQ(By_LryProfiles::GetCurLryLev(99), -1);
    EXPECT_EQ(By_LryProfiles::GetCurLryLev(250), 1);
    EXPECT_EQ(By_LryProfiles::GetCurLryLev(1000), 2);
    EXPECT_EQ(By_LryProfiles::GetFirstAwardFishNeedNum(), 12);
    EXPECT_EQ(By_LryProfiles::GetLevNeedGoldNum(9), 0);

    ASSERT_TRUE(By_SkillProfiles::ParseConfig(data));
    EXPECT_EQ(logs.count(Level::Error, "repeated skill type 101 skipped"), 1);
    EXPECT_EQ(By_SkillProfiles::GetSkillInfoByPropId(10302)->m_iSkillType, 102);
    EXPECT_EQ(By_SkillProfiles::GetActiveSkillAttri(108), nullptr);

    ASSERT_TRUE(By_OperationProfiles::ParseConfig(data));
    // Relief times count from 1, so 1 reads the first entry; a number past the end gets the last
    // one, 7.
    EXPECT_EQ(By_OperationProfiles::GetReliefTimeIndex(1), 5);
    EXPECT_EQ(By_OperationProfiles::GetReliefTimeIndex(99), 7);
}

TEST_F(ByProfilesTest, PropTableKeepsPromptsOnlyForPropsWithOne) {
    By_PersistData data;
    auto prop = [&](int32_t id, std::string prompt) {
        auto p = std::make_shared<By_PropDescription>();
        p->iPropID = id;
        p->strPropPrompt = std::move(prompt);
        data.m_lisPropConfData.push_back(p);
    };
    prop(10301, "First!");
    prop(10302, "");
    prop(10301, "again");
    // A repeated id is logged and skipped but does not fail the parse. The first row wins, so the
    // prompt stays "First!" and "again" is ignored.
    EXPECT_TRUE(By_PropManage::ParseConfig(data));
    EXPECT_EQ(By_PropManage::m_dicPropDes.size(), 2u);
    // Prop 10302 is in the main table but not here, because its prompt is empty.
    EXPECT_EQ(By_PropManage::m_dicPorpPromptMap, (std::map<int32_t, std::string>{{10301, "First!"}}));
    EXPECT_EQ(logs.count(Level::Error, "repeated prop id 10301 skipped"), 1);
    EXPECT_EQ(By_PropManage::m_sc_iNukeCdID, 368);
}

TEST_F(ByProfilesTest, ConfigurationStepsFillEveryTableFromTheGameAsset) {
    By_DataHooks::Install();
    By_ConfigManager::startLoadConfig("by/game/profiles/by_persistdata");
    // The configuration is worked off over several host steps rather than inside the start call,
    // so the tables are only checked after eight of them.
    for (int i = 0; i < 8; ++i) host.step(0.02);
    EXPECT_EQ(logs.count(Level::Error), 0);
    EXPECT_FALSE(By_FishProfiles::m_dicFishAttri.empty());
    EXPECT_FALSE(By_PropManage::m_dicPropDes.empty());
    EXPECT_FALSE(By_BetProfiles::s_listBetInfo.empty());
    EXPECT_EQ(By_LevelProfiles::s_listLevelInfo.size(), 30u);
    EXPECT_FALSE(By_SkillProfiles::m_dicActiveSkillAttri.empty());
    EXPECT_FALSE(By_LryProfiles::m_dicLryAttri.empty());
    // The user info takes its level from a callable, which must be set by the time the steps are
    // done.
    EXPECT_TRUE(By_UserInfo::levelRules.GetUserLevel);
}

}  // namespace
