#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/FirebaseHelper.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/LuaHost.h"
#include "engine/text/Json.h"

namespace {

// A login reply with every key the record reads.
const char* kFullReply = R"({
  "open_id": "oid-1", "open_pass": "pw", "login_type": 3, "user_name": "alice", "user_account": "acct",
  "user_id": 4711, "token": "tok", "nick_name": "Ali", "my": "123456789012", "bk_my": "5", "vip_type": 2,
  "diamond": "77", "sex": 1, "show_id": 900, "flag": 5, "share_flag": 8, "il_count": 4, "il_num": "40",
  "last_il_time": 86400, "first_cg_flag": 1024, "account_type": 8209, "day_balance": "-12",
  "allowance_count": 2, "time_zone": 8, "current_exp": "10", "total_exp": "20", "now_level": "3",
  "sales_p_start": "2026-01-01 00:00:00", "sales_p_end": "2026-02-01 00:00:00", "next_level_award": "500",
  "register_date": "2026-03-14 09:30:00", "comment_coin": "300", "comment_url": "http://x/",
  "his_my": "999", "gfk": {"gfk_time": 1234}, "task_7": {"day": 2, "time": 3, "pack": 1, "start": 100},
  "gt_my": 42, "gt_count": 6, "recv_count": 7, "last_gt": "", "frozen_my": "8",
  "phone_num": "0912345678", "phone_code": "00886", "vip_my": 50, "sign_words": "hi",
  "rg_count": 1, "rg_amount": "60",
  "vip_info": ["1", "2", "3", "4", "5", "6", "2026-03-01 00:00:00"],
  "hvm": 4, "props": [{"id": 7, "num": 2}, {"id": 9, "num": 1}],
  "smy": "11", "his_smy": "12", "email": "a@b", "sv_state": 0
})";

// VIP thresholds of levels 1..5, as the configuration gives them.
constexpr std::array<int64_t, 5> kPoint = {10, 100, 500, 1000, 5000};
constexpr std::array<int64_t, 5> kBet = {10, 100, 500, 1000, 5000};

int32_t levelBy(const std::array<int64_t, 5>& t, int64_t v) {
    for (int l = 5; l >= 1; --l)
        if (t[l - 1] != 0 && v >= t[l - 1]) return l;
    return 0;
}

class UserInfoTest : public ::testing::Test {
protected:
    UserInfoTest() {
        registerLobbyBindings();
        Lb_UserInfo::resetHall();
        AppInfo::strOpenName.clear();
        AppInfo::iAgentId = 0;
        auto& h = Lb_UserInfo::hall();
        h.serverTime = [this] { return now; };
        h.agentId = [] { return 10003; };
        h.setSalesPromotionTime = [this](const std::string& a, const std::string& b) { promo = a + "|" + b; };
        h.getVipLevel = [](int64_t p, int64_t b) { return std::max(levelBy(kPoint, p), levelBy(kBet, b)); };
        h.getVipByBet = [](int64_t b) { return levelBy(kBet, b); };
        h.getMinVip = [this](int32_t his) { return keepDif < 1 ? basicVip : std::max(basicVip, his - keepDif); };
        h.getByVipLevel = [](int32_t l) -> std::optional<std::pair<int64_t, int64_t>> {
            if (l < 1 || l > 5) return std::nullopt;
            return std::pair{kPoint[l - 1], kBet[l - 1]};
        };
        h.keepPoint = [this] { return keepPoint; };
        h.unlimitedVipState = [this] { return unlimited; };
    }
    ~UserInfoTest() override { Lb_UserInfo::resetHall(); }

    static std::string without(const std::string& key) {
        auto j = *engine::parseJson(kFullReply);
        j.erase(key);
        return engine::dumpJson(j);
    }
    static std::string with(const std::string& key, const engine::Json& v) {
        auto j = *engine::parseJson(kFullReply);
        j[key] = v;
        return engine::dumpJson(j);
    }

    engine::DateTime now{2026, 3, 20, 12, 0, 0};
    std::string promo;
    int32_t basicVip = 1, keepDif = 0, keepPoint = 0, unlimited = 0;
    Lb_UserInfo u;
};

TEST_F(UserInfoTest, FullReplyFillsTheRecordAndTheLoginState) {
    u.parseFromJson(kFullReply);
    EXPECT_EQ(u.sOpenId, "oid-1");
    EXPECT_EQ(u.sUserAccount, "acct");
    EXPECT_EQ(u.iUserId, 4711);
    EXPECT_EQ(u.iMy, 123456789012);
    EXPECT_EQ(u.dayBalance, -12);
    EXPECT_EQ(u.lastIlTime, engine::DateTime(1970, 1, 2));
    EXPECT_EQ(u.iLevel, 3);
    EXPECT_EQ(u.regDate, engine::DateTime(2026, 3, 14, 9, 30, 0));
    EXPECT_TRUE(u.bShowFirstSale);
    EXPECT_EQ(u.gfkEndTime, 1234);
    ASSERT_TRUE(u.bBackInfo);
    EXPECT_EQ(u.bBackInfo->iNowDay, 2);
    EXPECT_EQ(u.bBackInfo->iSeverTime, 3);
    EXPECT_EQ(u.bBackInfo->iBuyState, 1);
    EXPECT_EQ(u.bBackInfo->iStartTime, 100);
    EXPECT_EQ(u.dayGtMy, 42);  // a JSON number taken through its text
    EXPECT_EQ(u.lastGtTime, engine::DateTime());
    EXPECT_EQ(u.phoneCode, "00886");
    EXPECT_EQ(u.phoneNum, "(+886)45678");
    EXPECT_EQ(u.strSignWords, "hi");
    EXPECT_EQ(u.fuzhiMonthAgo, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(u.betMonthAgo, (std::vector<int64_t>{4, 5, 6}));
    EXPECT_EQ(u.lastCBTime, engine::DateTime(2026, 3, 1));
    EXPECT_EQ(u.iHisVipMax, 4);
    EXPECT_EQ(u.iSilverMy, 11);
    EXPECT_EQ(u.sEmail, "a@b");
    EXPECT_EQ(u.props->getPropNum(7), 2);
    EXPECT_EQ(u.props->getPropNum(9), 1);
    EXPECT_TRUE(u.userLryInfo);
    EXPECT_EQ(promo, "2026-01-01 00:00:00|2026-02-01 00:00:00");
    EXPECT_EQ(AppInfo::iUserId, 4711);
    EXPECT_EQ(AppInfo::strToken, "tok");
    EXPECT_EQ(AppInfo::strUserName, "alice");
    EXPECT_EQ(AppInfo::strOpenName, "alice");
    EXPECT_EQ(AppInfo::iAgentId, 10003);
    // The lottery and scratch records start empty again at every parse.
    ASSERT_TRUE(u.userScratchInfo);
    u.userScratchInfo->set("seen", engine::Value(1));
    const auto firstScratch = u.userScratchInfo;
    u.parseFromJson(kFullReply);
    ASSERT_TRUE(u.userScratchInfo);
    EXPECT_NE(u.userScratchInfo, firstScratch);
    EXPECT_TRUE(u.userScratchInfo->get("seen").isNil());
}

TEST_F(UserInfoTest, AMissingKeyFailsAndKeepsWhatWasReadBefore) {
    EXPECT_THROW(u.parseFromJson(without("token")), std::runtime_error);
    EXPECT_EQ(u.sOpenId, "oid-1");
    EXPECT_EQ(u.iUserId, 4711);
    EXPECT_EQ(u.sNickName, "");  // read after the token

    // Wrong kinds and bad numbers fail too.
    Lb_UserInfo v;
    EXPECT_THROW(v.parseFromJson(with("my", 5)), std::runtime_error);  // a decimal text is a string
    EXPECT_THROW(v.parseFromJson(with("sex", "1")), std::runtime_error);
    EXPECT_THROW(v.parseFromJson(with("diamond", "12x")), std::runtime_error);
    EXPECT_THROW(v.parseFromJson(with("register_date", "2026/03/14")), std::runtime_error);
    EXPECT_THROW(v.parseFromJson(with("vip_info", engine::Json::array({"1", "2"}))), std::runtime_error);
    EXPECT_THROW(v.parseFromJson("not json"), std::runtime_error);
}

TEST_F(UserInfoTest, ASecondParseKeepsOptionalValuesAndAddsProps) {
    u.parseFromJson(kFullReply);
    u.iGoldBox = 9;  // a script value
    u.parseFromJson(without("email"));
    EXPECT_EQ(u.sEmail, "a@b");
    EXPECT_EQ(u.iGoldBox, 9);
    EXPECT_EQ(u.props->getPropNum(7), 4);  // added to what was there
}

TEST_F(UserInfoTest, FlagProperties) {
    u.iAccountType = 0x2011;
    EXPECT_TRUE(u.isBindFacebook());
    EXPECT_TRUE(u.isBindApple());
    EXPECT_TRUE(u.isBindLine());
    EXPECT_FALSE(u.isTransDisabled());
    u.iFirstFuzhiFlag = 0;
    EXPECT_TRUE(u.hasFirstPackage());
    u.iFirstFuzhiFlag = 1024;
    EXPECT_FALSE(u.hasFirstPackage());
    u.iFlag = 0x25;
    EXPECT_TRUE(u.hasTransPwd());
    EXPECT_TRUE(u.IsCommentOn());
    EXPECT_TRUE(u.IsOldAccount());
    u.iShareFlag = 0x8;
    EXPECT_TRUE(u.IsSurveyed());
}

TEST_F(UserInfoTest, PhoneDisplayForm) {
    struct Case {
        const char* num;
        const char* code;
        const char* shown;
    } cases[] = {
        {"0912345678", "00886", "(+886)45678"},
        {"12", "00886", "12"},  // shorter than the code: unchanged
        {"0912", "0", "0912"},  // a code of one character: unchanged
        {"0086", "0086", "(+86)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Lb_UserInfo::formatPhone(c.num, c.code), c.shown) << c.num << " " << c.code;

    u.parseFromJson(without("phone_code"));
    EXPECT_EQ(u.phoneNum, "0912345678");
    EXPECT_NO_THROW(u.parseFromJson(with("phone_num", "1")));
    EXPECT_EQ(u.phoneNum, "1");
}

TEST_F(UserInfoTest, RegistrationOnTheServerDayHidesTheFirstSale) {
    now = engine::DateTime(2026, 3, 14, 23, 59, 0);
    u.parseFromJson(kFullReply);
    EXPECT_FALSE(u.bShowFirstSale);
    u.parseFromJson(with("register_date", ""));
    EXPECT_EQ(u.regDate, engine::DateTime());
    EXPECT_TRUE(u.bShowFirstSale);
}

TEST_F(UserInfoTest, MonthWindowRollsOncePerMonthPassed) {
    struct Case {
        engine::DateTime at;
        std::vector<int64_t> fuzhi;
    } cases[] = {
        {{2026, 3, 31, 23, 0, 0}, {5, 7, 11}},  // same month
        {{2026, 4, 1}, {0, 5, 7}},
        {{2026, 5, 2}, {0, 0, 5}},
        {{2026, 6, 1}, {0, 0, 0}},  // three months: nothing of the old window is left
        {{2027, 9, 1}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Lb_UserInfo v;
        v.fuzhiMonthAgo = {5, 7, 11};
        v.betMonthAgo = {1, 1, 1};
        v.lastCBTime = engine::DateTime(2026, 3, 1);
        now = c.at;
        v.checkCrossMonth();
        EXPECT_EQ(v.fuzhiMonthAgo, c.fuzhi) << c.at.toString("yyyy-MM-dd");
        if (c.fuzhi[0] == 5) continue;
        EXPECT_EQ(v.lastCBTime, c.at);
    }
    Lb_UserInfo v;
    v.fuzhiMonthAgo = {5, 7, 11};
    v.betMonthAgo = {0, 0, 0};
    v.lastCBTime = now;
    EXPECT_EQ(v.totalPointFuzhiEnd(), 12);
    EXPECT_EQ(v.totalPointFuzhi(), 23);
    v.addPointFuzhi(4);
    v.addPointBet(3);
    EXPECT_EQ(v.fuzhiMonthAgo[0], 9);
    EXPECT_EQ(v.betMonthAgo[0], 3);
}

TEST_F(UserInfoTest, KeepRuleTopsUpTheWindowToTheKeptLevel) {
    struct Case {
        std::vector<int64_t> fuzhi, bet;
        std::vector<int64_t> fuzhiAfter, betAfter;
    } cases[] = {
        // level 3 by top-up; after the roll 0; kept at 2 through the top-up points
        {{0, 0, 600}, {0, 0, 0}, {100, 0, 0}, {0, 0, 0}},
        // level 3 by bets: the bets are topped up
        {{0, 0, 0}, {0, 0, 600}, {0, 0, 0}, {100, 0, 0}},
    };
    keepPoint = 1;
    keepDif = 1;
    for (const auto& c : cases) {
        Lb_UserInfo v;
        v.fuzhiMonthAgo = c.fuzhi;
        v.betMonthAgo = c.bet;
        v.iHisVipMax = 3;
        v.lastCBTime = engine::DateTime(2026, 2, 1);
        v.checkCrossMonth();
        EXPECT_EQ(v.fuzhiMonthAgo, c.fuzhiAfter);
        EXPECT_EQ(v.betMonthAgo, c.betAfter);
        EXPECT_EQ(v.iVipLevel(), 2);
    }
    // Without the keep setting the level drops.
    keepPoint = 0;
    Lb_UserInfo v;
    v.fuzhiMonthAgo = {0, 0, 600};
    v.betMonthAgo = {0, 0, 0};
    v.iHisVipMax = 3;
    v.lastCBTime = engine::DateTime(2026, 2, 1);
    v.checkCrossMonth();
    EXPECT_EQ(v.fuzhiMonthAgo, (std::vector<int64_t>{0, 0, 0}));
}

TEST_F(UserInfoTest, VipLevelFloorAndHistory) {
    u.fuzhiMonthAgo = {100, 0, 0};  // level 2
    u.betMonthAgo = {0, 0, 0};
    u.lastCBTime = now;
    u.iHisVipMax = 5;
    basicVip = 1;
    keepDif = 2;
    EXPECT_EQ(u.iVipLevel(), 3);
    EXPECT_EQ(u.iHisVipMax, 5);

    u.iHisVipMax = 1;
    EXPECT_EQ(u.iVipLevel(), 2);
    EXPECT_EQ(u.iHisVipMax, 2);  // raised

    u.fuzhiMonthAgo = {0, 0, 1000};  // level 4 now, 0 next month
    u.iHisVipMax = 4;
    keepDif = 0;
    EXPECT_EQ(u.iNextMonthVipLevel(), 1);  // the basic level
    EXPECT_EQ(u.iHisVipMax, 4);
}

TEST_F(UserInfoTest, OnlyASetSuperVipStateGivesTheTopLevel) {
    u.fuzhiMonthAgo = {0, 0, 0};
    u.betMonthAgo = {0, 0, 0};
    u.lastCBTime = now;
    // Both unset (0): an ordinary user, not the top level.
    EXPECT_EQ(u.iVipLevel(), 0);
    unlimited = 2;
    u.iSuperVipState = 2;
    EXPECT_EQ(u.iVipLevel(), 5);
    u.iSuperVipState = 1;
    EXPECT_EQ(u.iVipLevel(), 0);
}

TEST_F(UserInfoTest, ScriptsParseAndReadTheRecord) {
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->setGlobal("u", engine::Value(&u)));
    lua->setGlobal("reply", engine::Value(std::string(kFullReply)));
    ASSERT_TRUE(lua->doString(R"(
        u:parseFromJson(reply)
        r = { line = u.isBindLine, first = u.hasFirstPackage, reg = u.regDate, back = u.bBackInfo.iStartTime }
        u.iMy = 5
        ok, err = pcall(function() u:parseFromJson('{}') end)
    )"));
    EXPECT_EQ(lua->global("r.line").asBool(), true);
    EXPECT_EQ(lua->global("r.first").asBool(), false);
    EXPECT_EQ(lua->global("r.reg").toString(), "2026-03-14 09:30:00");
    EXPECT_EQ(lua->global("r.back").asInt(), 100);
    EXPECT_EQ(u.iMy, 5);
    EXPECT_EQ(lua->global("ok").asBool(), false);
    EXPECT_NE(lua->global("err").toString().find("open_id"), std::string::npos);
    lua->close();
}

}  // namespace

#include "Game_Logic/Lobby/Lb_VipInfo.h"

namespace {

TEST(LobbyVipInfo, LevelsByTopUpAmount) {
    struct Case {
        int32_t amount, level, left;
    } cases[] = {{0, 0, 10}, {9, 0, 1}, {10, 1, 90}, {1199, 3, 1}, {100000, 9, 0}, {500000, 9, 0}};
    for (const auto& c : cases) {
        Lb_VipInfo::setIlAmount(c.amount);
        EXPECT_EQ(Lb_VipInfo::getVipLevel(), c.level) << c.amount;
        EXPECT_EQ(Lb_VipInfo::getLeftIlToNextLevel(), c.left) << c.amount;
    }
    EXPECT_EQ(Lb_VipInfo::getVipExp(0), 0);
    EXPECT_EQ(Lb_VipInfo::getVipExp(4), 1200);
    EXPECT_EQ(Lb_VipInfo::getVipExp(10), 0);
    EXPECT_EQ(Lb_VipInfo::getVipInfo(-3), Lb_VipInfo::getVipInfo(1));
    EXPECT_EQ(Lb_VipInfo::getVipInfo(12), Lb_VipInfo::getVipInfo(9));
}

TEST_F(UserInfoTest, AKnownUserReachesTheCrashReporterAndTheRecorder) {
    engine::EngineHost host;
    Utilities::GameRecorder* rec = Utilities::GameRecorderAdapter::getRecorder();
    Lb_UserInfo info;
    info.parseFromJson(kFullReply);
    EXPECT_EQ(FirebaseHelper::strCrashlyticsUserIdentifier, "4711");
    EXPECT_EQ(rec->m_iUserId, 4711);
    EXPECT_EQ(rec->m_szUserName, "alice");
}

}  // namespace
