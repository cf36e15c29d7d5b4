#include "DataFixture.h"

using namespace halldatatest;

namespace {

engine::Json parse(const std::string& text) {
    auto json = engine::parseJson(text);
    EXPECT_TRUE(json) << json.error();
    return json ? *json : engine::Json();
}

const char* kTwoRows =
    R"(["0,100,200,300,400,500,600,700,800,900", "1000,1000,1000,1000,1000,1000,1000,1000,1000,1000"])";

const char* kVip = R"({"names": "N0,N1,N2,N3,N4,N5", "basic": "1,2,300", "count": "0,1,2,3,4,5",
    "detail": ["0,100,300,600,1000,2000", "0,1,2,3,4,5", "0,0,0,0,0,0", "0,0,0,0,0,0", "0,0,0,0,0,0", "0,1,2,3,4,5"]})";

}  // namespace

class TablesTest : public DataTest {};

TEST_F(TablesTest, LevelsOfTotals) {
    Bs_LevelConfig::initFromConfig(parse(kTwoRows));
    ASSERT_EQ(Bs_LevelConfig::maxLevel(), 20);
    EXPECT_EQ(Bs_LevelConfig::m_iLevelTotalExps[19], 14500);
    struct Case {
        int64_t total, level, exp, up;
        float ratio;
    };
    const Case cases[] = {{0, 1, 0, 100, 0.0f},          {150, 2, 50, 200, 0.25f},      {13500, 19, 0, 1000, 0.0f},
                          {14500, 20, 0, 1000, 0.0f},    {16700, 22, 200, 1000, 0.2f},  {99, 1, 99, 100, 0.99f}};
    for (const Case& c : cases) {
        auto r = Bs_LevelConfig::getLevelByExp2(c.total);
        EXPECT_EQ(r.level, c.level) << c.total;
        EXPECT_EQ(r.iExp, c.exp) << c.total;
        EXPECT_EQ(r.iUpExp, c.up) << c.total;
        EXPECT_FLOAT_EQ(r.fRatio, c.ratio) << c.total;
        EXPECT_EQ(Bs_LevelConfig::getLevelByExp(c.total), c.level);
    }
}

TEST_F(TablesTest, LevelTableEdges) {
    // No rows: no level to read, so level 1 with nothing gained.
    Bs_LevelConfig::initFromConfig(parse("[]"));
    auto r = Bs_LevelConfig::getLevelByExp2(500);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.iExp, 0);
    EXPECT_FLOAT_EQ(r.fRatio, 0.0f);
    // A last level needing nothing: no levels past the table, ratio 1.
    Bs_LevelConfig::initFromConfig(parse(R"(["0,1,1,1,1,1,1,1,1,0"])"));
    r = Bs_LevelConfig::getLevelByExp2(100);
    EXPECT_EQ(r.level, 10);
    EXPECT_EQ(r.iExp, 92);
    EXPECT_FLOAT_EQ(r.fRatio, 1.0f);
    // Bad rows fail and keep the table that was there.
    for (const char* bad : {R"(["0,1,x"])", R"(["0,1,2,3,4,5,6,7,8,9,10"])", R"([5])"})
        EXPECT_THROW(Bs_LevelConfig::initFromConfig(parse(bad)), std::exception) << bad;
    EXPECT_EQ(Bs_LevelConfig::maxLevel(), 10);
}

TEST_F(TablesTest, VipLevelsByPointsAndBets) {
    Bs_VipConfig& vip = *Bs_VipConfig::getInst();
    vip.initFromConfig(parse(kVip));
    auto p = vip.getVipByPoint2(150);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.current, 50);
    EXPECT_EQ(p.step, 200);
    EXPECT_FLOAT_EQ(p.ratio, 0.25f);
    EXPECT_EQ(vip.getVipByPoint(99), 0);  // below every non-zero threshold
    EXPECT_EQ(vip.getVipByPoint(5000), 5);
    EXPECT_FLOAT_EQ(vip.getVipByPoint2(5000).ratio, 1.0f);  // the top level has no step
    auto b = vip.getVipByBet2(25000);                       // bets count in units of 10,000
    EXPECT_EQ(b.level, 2);
    EXPECT_EQ(b.current, 5000);
    EXPECT_EQ(b.step, 10000);
    EXPECT_EQ(vip.getVipLevel(150, 25000), 2);
    EXPECT_EQ(vip.getByVipLevel(6), nullptr);
    EXPECT_EQ(vip.getVipName(6), "");
    EXPECT_EQ(vip.getVipName(3), "N3");
    EXPECT_EQ(vip.getByVipLevel(5)->gtMy, 50000);
    EXPECT_EQ(vip.getMaxVipLevel(), 5);
}

TEST_F(TablesTest, VipKeepingRule) {
    Bs_VipConfig& vip = *Bs_VipConfig::getInst();
    vip.initFromConfig(parse(kVip));  // basic 1, keep difference 2
    EXPECT_EQ(vip.getMinVip(5), 3);
    EXPECT_EQ(vip.getMinVip(2), 1);
    Bs_VipConfig::s_iKeepDif = 0;
    EXPECT_EQ(vip.getMinVip(5), 1);
    // A broken table is refused whole.
    engine::Json bad = parse(kVip);
    bad["detail"][0] = "0,1";
    EXPECT_THROW(vip.initFromConfig(bad), std::exception);
    EXPECT_EQ(vip.getVipName(1), "N1");
}

TEST_F(TablesTest, PromotionPeriodEndsBeforeItsEnd) {
    Bs_SpiritConfig& sp = *Bs_SpiritConfig::getInst();
    Bs_GlobalData& g = *Bs_GlobalData::current();
    // Server time shown in UTC+8: the device clock is 2023-11-14 22:13:20 UTC.
    g.setServerTime(kEpochMs / 1000);
    sp.SetSalesPromotionTime("2023-11-15 06:00:00", "2023-11-15 06:13:20");
    EXPECT_FALSE(sp.isInActiveTime());  // the end equals the server time
    sp.SetSalesPromotionTime("2023-11-15 06:13:20", "2023-11-15 07:00:00");
    EXPECT_TRUE(sp.isInActiveTime());  // the start counts
    EXPECT_THROW(sp.SetSalesPromotionTime("2023/11/15", "x"), std::invalid_argument);
    sp.initFromConfig(parse(R"({"items": [{"id": 3, "gold": 1, "price_o": 2, "price": 3, "point": 4, "spAdd": 5, "tab": 6},
                                          {"id": 3, "gold": 9, "price_o": 2, "price": 3, "point": 4, "spAdd": 5, "tab": 6}]})"));
    EXPECT_EQ(sp.getSpiritConfigItem(3)->gold, 1);
    EXPECT_EQ(sp.getSpiritConfigItem(4), nullptr);
}

TEST_F(TablesTest, PopupConfiguration) {
    engine::Json doc = parse(R"({"newbieConfig": "5,7", "returnConfig": 3, "ignoreWindow": " 1, 2", "loginMaxPop": 4,
        "backMaxPop": 2, "backPlayerDay": 30, "normalLoginPopupIndex": [{"groupId": 1, "maxShow": 2}],
        "popupFrameGroups": [{"popupId": "10,11,12", "priority": "1,3,2", "maxDailyCount": "4,5,6",
                              "cooldownDays": "0,1", "dayInterval": "7,8,9"}]})");
    Bs_PopupConfig::initFromConfig(&doc);
    EXPECT_EQ(Bs_PopupConfig::s_iNewbieMaxLevel, 5);
    EXPECT_EQ(Bs_PopupConfig::s_iNewbieMaxRegDay, 7);
    EXPECT_EQ(Bs_PopupConfig::s_arrIgnoreWindow.vec(), (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(Bs_PopupConfig::s_lstNormalLoginPopupIndex.size(), 1u);
    EXPECT_EQ(Bs_PopupConfig::s_lstNormalLoginPopupIndex[0]->m_iMaxShowNum, 2);
    ASSERT_EQ(Bs_PopupConfig::s_lstPopupGroups.size(), 1u);
    const Bs_PopupGroupItem& g = *Bs_PopupConfig::s_lstPopupGroups[0];
    EXPECT_EQ(g.m_arrPopupId.vec(), (std::vector<int32_t>{11, 12, 10}));
    EXPECT_EQ(g.m_arrPriority.vec(), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(g.m_arrMaxDailyCount.vec(), (std::vector<int32_t>{5, 6, 4}));
    EXPECT_EQ(g.m_arrCooldownDays.vec(), (std::vector<int32_t>{0, 1}));  // another length keeps its order
    EXPECT_EQ(g.m_arrDayInterval.vec(), (std::vector<int32_t>{8, 9, 7}));
    // A second load appends its groups and replaces the lists it names.
    Bs_PopupConfig::initFromConfig(&doc);
    EXPECT_EQ(Bs_PopupConfig::s_lstPopupGroups.size(), 2u);
    EXPECT_EQ(Bs_PopupConfig::s_lstNormalLoginPopupIndex.size(), 1u);
}

TEST_F(TablesTest, PopupFailuresKeepWhatWasRead) {
    engine::log::LogCapture logs;
    engine::Json single = parse(R"({"newbieConfig": "9", "returnConfig": 1, "loginMaxPop": 1, "backMaxPop": 1, "backPlayerDay": 1})");
    Bs_PopupConfig::initFromConfig(&single);
    EXPECT_EQ(Bs_PopupConfig::s_iNewbieMaxLevel, 0);  // one number changes neither value
    engine::Json noReturn = parse(R"({"newbieConfig": "5,6", "loginMaxPop": 8})");
    Bs_PopupConfig::initFromConfig(&noReturn);
    EXPECT_EQ(Bs_PopupConfig::s_iNewbieMaxLevel, 5);
    EXPECT_EQ(Bs_PopupConfig::s_iLoginMaxPop, 1);
    EXPECT_TRUE(logs.contains("Bs_PopupConfig.initFromConfig: missing key \"returnConfig\""));
    Bs_PopupConfig::initFromConfig(nullptr);
    EXPECT_TRUE(logs.contains("Bs_PopupConfig.initFromConfig: data is null"));
    engine::Json badPiece = parse(R"({"newbieConfig": "5,,6"})");
    Bs_PopupConfig::initFromConfig(&badPiece);
    EXPECT_EQ(logs.count("Bs_PopupConfig.initFromConfig: not a number"), 1u);
}

TEST_F(TablesTest, GameTags) {
    engine::log::LogCapture logs;
    Bs_GameTag& tags = *Bs_GameTag::GetInst();
    tags.ParseFromConfig(nullptr);
    EXPECT_EQ(tags.GetGameTagItem(1), nullptr);
    engine::Json doc = parse(R"({"gameTags": {"names": "a,b", "value": [
        {"gameId": 1, "name": "one", "value1": 1, "value2": 2, "value3": 3, "value4": 4, "value5": 5},
        {"gameId": 1, "value1": 9, "value2": 9, "value3": 9, "value4": 9, "value5": 9},
        {"gameId": 2, "value1": 1, "value2": 2, "value3": 3, "value4": 4, "value5": 5}]}})");
    tags.ParseFromConfig(&doc);
    EXPECT_EQ(tags.g_arrTagNames.vec(), (std::vector<std::string>{"a", "b"}));
    ASSERT_NE(tags.GetGameTagItem(1), nullptr);
    EXPECT_EQ(tags.GetGameTagItem(1)->g_strName, "one");
    EXPECT_EQ(tags.GetGameTagItem(1)->g_arrTagValues[0], 1);  // the first item stays
    EXPECT_EQ(tags.GetGameTagItem(2), nullptr);               // the pass stopped at the duplicate
    EXPECT_TRUE(logs.contains("===Bs_GameTag::ParseFromConfig===game id 1 given twice"));
}
