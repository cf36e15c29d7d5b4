/*
 * Parses small config texts through the string utility and checks the tables they fill in the
 * shared config manager, then checks its plain text helpers. Tests that touch tables use a fixture
 * that swaps in fresh data first, because the manager and the extra config outlive a single test.
 * The helpers for times, numbers and cutting need no such state and run as plain tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/Data/ConfigManager.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_GameExtraConfig.h"
#include "Game_Logic/QARV/Global/Config/QARV_ConstData.h"
#include "Game_Logic/QARV/Global/Config/QARV_StringUtil.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "BuiltinAssets.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Common::Util::QARV_StringUtil;
using S = QARV_StringUtil;

namespace {

// Gives each test an engine host, a temporary asset root and empty tables. Members are built
// before SetUp runs and destroyed in reverse order, so the log capture outlives the host.
class StringUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        useBuiltinAssets(root.path(), root.path());
        LogManager::getInst()->resetRates();
        // The manager is a singleton, so without a new data object rows from an earlier test would
        // still be in the lists.
        ConfigManager::Instance().confData = std::make_shared<QARV_ConfGameData>();
        QARV_GameExtraConfig::Init(nullptr);
    }
    // Looks the data up on each call, so it follows the pointer that SetUp replaced.
    QARV_ConfGameData& data() { return *ConfigManager::Instance().confData; }
    testsupport::LogCapture log;
    // The config manager's tables read through the asset cache.
    engine::EngineHost host;
    testsupport::TempDir root{"qarv_string_util"};
};

// Gun sections may have gaps in their numbers: 4 and 7 are both read though 5 is missing. The row
// whose id is 1403 is left out, which makes three guns of four sections.
TEST_F(StringUtilTest, GunsSkip1403AndGaps) {
    const char* text =
        "[GUN_TYPE_4]\nGUN_TYPE_ID=4\nGUN_NAME=Four\nGUN_SKILL_TYPE=7|8\nGUN_SKILL_1_VALUES=1|2\n"
        "GUN_SKILL_TITLES=t1\nGUN_SKILL_1_UPGEADE_DESCRIBES=u{1}\nGUN_DETAIL=a\\nb\nGUN_STATUS_2=0\nGUN_STATUS_42=5\n"
        "GUN_STATUS_3=-1\nCAN_RENEW=0\n"
        "[GUN_TYPE_6]\nGUN_TYPE_ID=1403\n"
        "[GUN_TYPE_7]\nGUN_TYPE_ID=7\n"
        "[GUN_TYPE_SPE_1]\nGUN_TYPE_ID=900\nGUN_SHOW_TYPE=3\nSPINE_GUN_MEG=a|{b}|c\\n d\n";
    ASSERT_TRUE(S::parseStr("specialGunInfo", text));
    auto& guns = data().m_listSpecialGunAttri;
    ASSERT_EQ(guns.size(), 3u);
    EXPECT_EQ(guns[0].m_iGunType, 4);
    EXPECT_EQ(guns[0].m_szName, "Four");
    // There is one value list for each skill type. "7|8" names two types but values are given for
    // the first, so the second list is empty.
    EXPECT_EQ(guns[0].m_listGunSkillValues, (std::vector<std::vector<int32_t>>{{1, 2}, {}}));
    // Braces in the text become square brackets, so "u{1}" reads "u[1]".
    EXPECT_EQ(guns[0].m_listGunSkillUpgradeDescribes, (std::vector<std::vector<std::string>>{{"u[1]"}}));
    // The config text holds a backslash followed by "n", which the parser turns into a real line
    // end.
    EXPECT_EQ(guns[0].m_szGunDetail, "a\nb");
    // A status of 0 is kept and one of -1 is dropped. Number 42 is found although the numbers
    // before it have gaps.
    EXPECT_EQ(guns[0].m_dicSpeGunStatus, (std::map<std::string, int32_t>{{"GUN_STATUS_2", 0}, {"GUN_STATUS_42", 5}}));
    EXPECT_FALSE(guns[0].m_bCanRenew);
    EXPECT_EQ(guns[1].m_iGunType, 7);
    // This section gives nothing but an id, so this and the next two checks pin the defaults.
    EXPECT_TRUE(guns[1].m_bCanRenew);
    EXPECT_EQ(guns[1].m_iIsBPUseGunTex, 1);
    EXPECT_EQ(guns[1].m_iGunShowState, 2);
    EXPECT_EQ(guns[2].m_iGunType, 900);
    EXPECT_EQ(guns[2].m_iGunShowState, 3);
    EXPECT_EQ(guns[2].m_listSkeletalGunMessage, (std::vector<std::string>{"a", "[b]", "c\n d"}));
}

// One bad piece in an integer list fails the whole parse and leaves the gun list empty, with a
// single error naming the piece.
TEST_F(StringUtilTest, BadIntegerPieceAbortsTheParse) {
    EXPECT_FALSE(S::parseStr("specialGunInfo", "[GUN_TYPE_1]\nGUN_TYPE_ID=1\nGUN_ACTIVE_SKILL=1|x\n"));
    EXPECT_TRUE(data().m_listSpecialGunAttri.empty());
    EXPECT_EQ(log.count(engine::log::Level::Error, "not an integer: x"), 1);
    // An unknown table name is no error: the call returns true and the gun list stays empty.
    EXPECT_TRUE(S::parseStr("other", "[GUN_TYPE_1]\nGUN_TYPE_ID=1\n"));
    EXPECT_TRUE(data().m_listSpecialGunAttri.empty());
}

// Wings are read by counting up from 1 until a section is missing. With no WING_3, WING_4 is not
// reached, unlike the gun sections, which tolerate gaps.
TEST_F(StringUtilTest, WingsStopAtTheFirstGap) {
    ASSERT_TRUE(S::parseStr("WingInfo",
                            "[WING_1]\nWING_ID=11\nIS_SHOW=0\nIS_LUA=1\nWING_SKILL_TYPE=1\nWING_SKILL_1_VALUES=4|5\n"
                            "[WING_2]\nWING_ID=12\n[WING_4]\nWING_ID=14\n"));
    auto& wings = data().m_listWingAttri;
    ASSERT_EQ(wings.size(), 2u);
    EXPECT_FALSE(wings[0].m_bShow);
    EXPECT_TRUE(wings[0].m_bIsLuaAsset);
    EXPECT_EQ(wings[0].m_listWingSkillValues, (std::vector<std::vector<int32_t>>{{4, 5}}));
    // Without IS_SHOW a wing is shown, and without IS_LUA it is not a Lua asset.
    EXPECT_TRUE(wings[1].m_bShow);
    EXPECT_FALSE(wings[1].m_bIsLuaAsset);
}

TEST_F(StringUtilTest, ScoreLaddersAndReparseReplaces) {
    const char* text = "[scores]\nscores_0=1|x|3\nscores_2=9\n[score_10]\nscores=1|2_3|4\n[score_30000]\nscores=5\n"
                       "[brakScore_15000]\nscores=6_7\n";
    ASSERT_TRUE(S::parseStr("fairyDragonScoreInfo", text));
    // The number after "scores_" is the row index, so the missing scores_1 leaves an empty row
    // between the two. The unreadable "x" is dropped here without failing the parse.
    EXPECT_EQ(data().m_listAllScores, (std::vector<std::vector<int32_t>>{{1, 3}, {}, {9}}));
    // "_" parts the rows and "|" the numbers within a row: "1|2_3|4" becomes {1, 2} and {3, 4}.
    EXPECT_EQ(data().m_dicAllScores.at(10), (std::vector<std::vector<int32_t>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(data().m_dicAllScores.at(30000), (std::vector<std::vector<int32_t>>{{5}}));
    EXPECT_EQ(data().m_dicBrakScores.at(15000), (std::vector<std::vector<int32_t>>{{6}, {7}}));
    ASSERT_TRUE(S::parseStr("fairyDragonScoreInfo", "[score_10]\nscores=8\n"));
    // Parsing again replaces the rows stored under 10 instead of adding to them.
    EXPECT_EQ(data().m_dicAllScores.at(10), (std::vector<std::vector<int32_t>>{{8}}));
    // In a "score_" section a bad number does fail the parse, in contrast to the "scores_" rows
    // above.
    EXPECT_FALSE(S::parseStr("fairyDragonScoreInfo", "[score_20]\nscores=1|y\n"));
}

TEST_F(StringUtilTest, TipsAndPassages) {
    S::parseTipsInfo("[load_tips]\ntips_1=a\ntips_2=b\ntips_4=d\n");
    // Tips are numbered from 1 and end at the first gap, so tips_4 is not taken.
    EXPECT_EQ(data().m_listTips, (std::vector<std::string>{"a", "b"}));
    // The section helpers below take no text of their own. They read from this shared reader, so
    // it must be loaded first.
    S::m_pConfReader().LoadStr("[p]\nh_0={x}\nh_1=y\nh_3=z\nl=1||3\n");
    std::string passage = "old";
    S::ParesSectionPassage(passage, "p", "h");
    // Numbered parts are joined with line ends until one is missing, so h_3 is ignored. The old
    // content of the string is replaced, and a key with no parts leaves it empty.
    EXPECT_EQ(passage, "[x]\ny");
    S::ParesSectionPassage(passage, "p", "none");
    EXPECT_EQ(passage, "");
    EXPECT_EQ(S::ParesSection("p", "l"), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(S::ParesSection("p", "none").empty());
    std::vector<int32_t> list;
    EXPECT_FALSE(S::ParesSection1(list, "2|z"));
    EXPECT_EQ(S::ParesSectionStr("p", "h_0"), (std::vector<std::string>{"[x]"}));
}

// Names are matched without regard to case, so "Duration" fills duration, and the unknown member
// is ignored. Object keys such as "5" become integer map keys.
TEST_F(StringUtilTest, ExtraConfigJsonByMemberName) {
    ASSERT_TRUE(S::parseStr("gameExtraConfig",
                            R"({"zhuanPanFish":{"baseScore":[1,2],"multiplier":[3]},"FishWaveConfig":{"Duration":9},)"
                            R"("seasonCouponsConfig":{"configs":{"1":2}},"zhuGeLiangFish":{"5":{"values":[1],"configs":{"2":"t"}}},)"
                            R"("showComingFishID":{"DelayHide":[0.5]},"unknown":1})"));
    auto cfg = QARV_GameExtraConfig::Instance();
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->ZhuanPanFishConfig.baseScore, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(cfg->FishWaveConfig.duration, 9);
    EXPECT_EQ(cfg->SeasonCouponConfigs.configs.at(1), 2);
    EXPECT_EQ(cfg->ZhuGeLiangFish.at(5).configs.at(2), "t");
    EXPECT_EQ(cfg->ShowComingFishId.DelayHide, (std::vector<float>{0.5f}));
    EXPECT_FALSE(S::parseStr("gameExtraConfig", "{bad"));
    EXPECT_FALSE(S::parseStr("gameExtraConfig", R"({"fishWaveConfig":{"duration":"x"}})"));
    EXPECT_EQ(QARV_GameExtraConfig::Instance(), cfg);  // a failed load keeps the current one
    // Empty text counts as a successful load and clears the current config, unlike the malformed
    // texts above.
    EXPECT_TRUE(S::parseStr("gameExtraConfig", ""));
    EXPECT_EQ(QARV_GameExtraConfig::Instance(), nullptr);
}

TEST(StringUtilTexts, TimesAndNumbers) {
    EXPECT_EQ(S::getTimeStr(22, 2), "22:00-次日2:00");
    EXPECT_EQ(S::getTimeStr(8, 20), "8:00-20:00");
    // The end falls on the next day when it is not later than the start, so equal hours span a
    // whole day.
    EXPECT_EQ(S::getTimeStr(20, 20), "20:00-次日20:00");
    EXPECT_EQ(S::secondToStr(3661), "01:01:01");
    // Hours are not wrapped into days: 360000 seconds are 100 hours.
    EXPECT_EQ(S::secondToStr(360000), "100:00:00");
    EXPECT_EQ(S::getSizeFullOfZero(42, 5), "00042");
    // The width is a minimum, so a longer number is not cut.
    EXPECT_EQ(S::getSizeFullOfZero(123456, 3), "123456");
    EXPECT_EQ(S::getCNNum(3), "三");
    EXPECT_EQ(S::getCNNum(11), "暂未写超过10的");
    EXPECT_EQ(S::getMatch(3), "大奖赛");
    EXPECT_EQ(S::getMatch(4), "");
    // The separator follows every element, the last one included.
    EXPECT_EQ(S::ArrayToStr(std::vector<int32_t>{1, 2}), "1|2|");
    EXPECT_EQ(S::ArrayToStr(std::vector<std::string>{}), "");
    // The explicit length 4 keeps both zero bytes in the input; a plain literal would end at the
    // first.
    EXPECT_EQ(S::ReduceSurplus(std::string("a\0b\0", 4)), "ab");
    // The part "\r" is not empty when split, so it stays as an empty line.
    EXPECT_EQ(S::deleteDes("a\r\n#c\r\n\r\nb"), "a\r\n\r\nb\r\n");
    // Here "\r" alone parts the lines. The line starting with "#" goes, and each kept line ends in
    // "\r\n".
    EXPECT_EQ(S::deleteDes("x\r#y\rz"), "x\r\nz\r\n");
}

TEST(StringUtilTexts, Long2StrTable) {
    struct Case {
        int64_t n;
        bool cn, point;
        const char* want;
    };
    // With both flags off, a unit is used when it divides the number exactly: 300000000 becomes
    // 3亿, 250000000 becomes 25000万 and 12345 stays in digits. The cn flag drops the remainder, so
    // 250000000 gives 2亿. The point flag keeps it as a fraction, so 12345 gives 1.2345万.
    for (const Case& c : {Case{0, false, false, "0"}, Case{250000000, false, false, "25000万"},
                          Case{250000000, false, true, "2.5亿"}, Case{250000000, true, false, "2亿"},
                          Case{105000000, false, true, "1.5亿"}, Case{300000000, false, false, "3亿"},
                          Case{9999, true, false, "9999"}, Case{10000, false, false, "1万"},
                          Case{12345, false, false, "12345"}, Case{12345, false, true, "1.2345万"},
                          Case{10050, false, true, "1.5万"}, Case{10001, true, false, "1万"},
                          Case{10001, false, true, "1.1万"}}) {
        EXPECT_EQ(S::Long2Str(c.n, c.cn, c.point), c.want) << c.n << c.cn << c.point;
    }
    EXPECT_EQ(S::Int2Str(20000), "2万");
}

TEST(StringUtilTexts, CutStringKeepsWholeCharacters) {
    // The limit counts bytes. Each of these characters takes three in UTF-8, so the second would
    // end at byte 6, past the limit of 4. A zero byte is added to the result, which makes 3 + 1 =
    // 4.
    EXPECT_EQ(S::CutString("你好", 4), std::string("你\0", 4));
    // The zero byte is added even when nothing is cut, so the length is 7; only the empty input
    // below gets none.
    EXPECT_EQ(S::CutString("你好", 6), std::string("你好\0", 7));
    EXPECT_EQ(S::CutString("ab", 1), std::string("a\0", 2));
    EXPECT_EQ(S::CutString("é😀x", 10), std::string("é\0", 3));  // a 4-byte character ends the walk
    EXPECT_EQ(S::CutString("", 5), "");
}

TEST(StringUtilTexts, ParseStr2VectorAndConstants) {
    std::vector<int32_t> ints{9};
    // The vector is emptied first, and the return value counts pieces, not readable ones. Empty
    // and unreadable pieces keep their place as 0.
    EXPECT_EQ(S::ParseStr2Vector("1,,x,3", ints), 4);
    EXPECT_EQ(ints, (std::vector<int32_t>{1, 0, 0, 3}));
    std::vector<uint8_t> bytes;
    EXPECT_EQ(S::ParseStr2Vector("255,256", bytes), 2);
    // 256 does not fit a byte and becomes 0.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{255, 0}));
    std::vector<double> other{1.0};
    // For an element type it does not handle, such as double, the call returns 0.
    EXPECT_EQ(S::ParseStr2Vector("1,2", other), 0);
    EXPECT_EQ(QARV_ConstData::X_50_Y_100.y, 100.0f);
    EXPECT_EQ(QARV_ConstData::A_0.a, 0.0f);
}

}  // namespace
