/*
 * Turns the login reply into the user's fields and keeps a rolling three-month window of points
 * and bets, from which the VIP level is worked out. parseFromJson reads through small checking
 * helpers that throw with the key's name, and copies the identity into AppInfo on the way. The
 * window is rolled lazily: the totals and the add methods call checkCrossMonth first, so even
 * asking for a level can change the record. Configuration and server time come from the hooks in
 * hall(), which all records share.
 */
#include "Game_Logic/Lobby/Lb_UserInfo.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "PexaBase5/FirebaseHelper.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/Time.h"
#include "engine/text/Json.h"

namespace {

constexpr const char* kDatePattern = "yyyy-MM-dd HH:mm:ss";

[[noreturn]] void fail(std::string_view key, std::string_view why) {
    throw std::runtime_error("Lb_UserInfo.parseFromJson: \"" + std::string(key) + "\" " + std::string(why));
}

// False for a value that is not an object, so nested values can be probed without checking their
// kind first. A key holding null still counts as present.
bool has(const engine::Json& o, std::string_view key) { return o.is_object() && o.contains(key); }

const engine::Json& need(const engine::Json& o, std::string_view key) {
    if (!has(o, key)) fail(key, "is missing");
    return o[std::string(key)];
}

int32_t number(const engine::Json& o, std::string_view key) {
    const auto& v = need(o, key);
    if (!engine::jsonIsInteger(v)) fail(key, "is not an integer");
    // Unsigned values are compared as uint64_t, since a large one would not fit the int64_t used
    // below. Both branches check the range before narrowing: 2147483648 throws instead of
    // wrapping.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) fail(key, "is out of range");
        return static_cast<int32_t>(v.get<uint64_t>());
    }
    int64_t n = v.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) fail(key, "is out of range");
    return static_cast<int32_t>(n);
}

std::string text(const engine::Json& o, std::string_view key) {
    const auto& v = need(o, key);
    // Null reads as empty text, while a missing key has already thrown in need.
    if (v.is_null()) return {};
    if (!v.is_string()) fail(key, "is not a text");
    return v.get<std::string>();
}

int64_t parseDecimal(std::string_view key, std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // std::from_chars does not accept a leading plus, so it is removed here; " +5 " gives 5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up: "12a", an empty text and a value beyond int64_t all throw.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) fail(key, "is not a decimal number");
    return out;
}

int64_t decimal(const engine::Json& o, std::string_view key) {
    const auto& v = need(o, key);
    // The amount has to arrive as a JSON string; a bare number is rejected here.
    if (!v.is_string()) fail(key, "is not a decimal text");
    return parseDecimal(key, v.get_ref<const std::string&>());
}

engine::DateTime fromStamp(int64_t seconds) { return engine::DateTime(1970, 1, 1).addSeconds(static_cast<double>(seconds)); }

engine::DateTime defaultServerTime() {
    return engine::DateTime::fromTicks(engine::WallClock::utcTicks()).addHours(8);
}

Lb_UserInfo::Hall defaults() {
    Lb_UserInfo::Hall h;
    h.serverTime = defaultServerTime;
    h.agentId = [] { return AppInfo::iAgentId; };
    h.setSalesPromotionTime = [](const std::string&, const std::string&) {};
    h.setCommentCoin = [](int64_t, const std::string&) {};
    h.onUserKnown = [](int32_t userId, const std::string& userName) {
        FirebaseHelper::SetCrashlyticsUserIdentifier(std::to_string(userId));
        // The login start-up makes the recorder's adapter first; without it nobody records.
        if (Utilities::GameRecorderAdapter* adapter = Utilities::GameRecorderAdapter::g_pSelf.get();
            adapter && adapter->m_pRecorder) {
            adapter->m_pRecorder->setUserId(userId);
            adapter->m_pRecorder->setUserName(userName);
        }
    };
    // With these defaults the computed level is 0, and keepPoint at 0 keeps checkCrossMonth from
    // calling calcKeepPoints.
    h.getVipLevel = [](int64_t, int64_t) { return 0; };
    h.getVipByBet = [](int64_t) { return 0; };
    h.getMinVip = [](int32_t) { return 0; };
    h.getByVipLevel = [](int32_t) { return std::optional<std::pair<int64_t, int64_t>>(); };
    h.keepPoint = [] { return 0; };
    h.unlimitedVipState = [] { return 0; };
    h.maxVipLevel = [] { return 5; };
    return h;
}

int64_t sum(const std::vector<int64_t>& a, size_t n) {
    int64_t s = 0;
    // An array shorter than n adds what it has, so an empty one gives 0.
    for (size_t i = 0; i < std::min(n, a.size()); ++i) s += a[i];
    return s;
}

// Months from one date's month to the other's.
int monthsBetween(const engine::DateTime& from, const engine::DateTime& to) {
    // Days play no part: 31 January to 1 February is 1, and November to the next February is 12 +
    // (2 - 11) = 3.
    return (to.year() - from.year()) * 12 + (to.month() - from.month());
}

}  // namespace

Lb_UserInfo::Hall& Lb_UserInfo::hall() {
    // One instance serves the whole process and is built on the first call.
    static Hall h = defaults();
    return h;
}

void Lb_UserInfo::resetHall() { hall() = defaults(); }

engine::DateTime Lb_UserInfo::convertToDateTime(const std::string& str) {
    if (str.empty()) return engine::DateTime();
    auto d = engine::DateTime::parseExact(str, kDatePattern);
    if (!d) throw std::runtime_error("Lb_UserInfo.convertToDateTime: \"" + str + "\" is not " + kDatePattern);
    return *d;
}

std::string Lb_UserInfo::formatPhone(const std::string& num, const std::string& code) {
    // The size tests keep both substr calls in range. "0044" with "0044123" gives "(+44)123"; the
    // number's leading characters are dropped by count, without being compared to the code.
    if (code.size() < 2 || num.size() < code.size()) return num;
    return "(+" + code.substr(2) + ")" + num.substr(code.size());
}

void Lb_UserInfo::parseFromJson(const std::string& json) {
    auto parsed = engine::parseJson(json);
    if (!parsed) throw std::runtime_error("Lb_UserInfo.parseFromJson: " + parsed.error());
    const engine::Json& o = *parsed;
    if (!o.is_object()) throw std::runtime_error("Lb_UserInfo.parseFromJson: the reply is not an object");
    Hall& h = hall();

    sOpenId = text(o, "open_id");
    sOpenPass = text(o, "open_pass");
    iLoginType = number(o, "login_type");
    sUserName = text(o, "user_name");
    // Keys guarded by has are optional, and when absent the field keeps the value from before this
    // parse, with the exception of strSignWords.
    if (has(o, "user_account")) sUserAccount = text(o, "user_account");
    iUserId = number(o, "user_id");
    sUserToken = text(o, "token");
    sNickName = text(o, "nick_name");
    iMy = decimal(o, "my");
    iBkMy = decimal(o, "bk_my");
    iVipType = number(o, "vip_type");
    iDiamond = decimal(o, "diamond");
    iSex = number(o, "sex");
    iShowId = number(o, "show_id");
    iFlag = number(o, "flag");
    iShareFlag = number(o, "share_flag");
    iIlCount = number(o, "il_count");
    iIlNum = decimal(o, "il_num");
    lastIlTime = fromStamp(number(o, "last_il_time"));
    iFirstFuzhiFlag = number(o, "first_cg_flag");
    iAccountType = number(o, "account_type");
    dayBalance = decimal(o, "day_balance");
    allowanceCount = number(o, "allowance_count");

    // The identity is published before the rest of the reply is read, so a later bad key throws
    // with AppInfo already updated.
    AppInfo::iUserId = iUserId;
    AppInfo::strToken = sUserToken;
    AppInfo::strUserName = sUserName;
    AppInfo::iAgentId = h.agentId();
    // A name already present in strOpenName wins over the user name.
    if (AppInfo::strOpenName.empty()) AppInfo::strOpenName = sUserName;

    iTimeZone = number(o, "time_zone");
    if (has(o, "current_exp")) iExp = decimal(o, "current_exp");
    if (has(o, "total_exp")) iTotalExp = decimal(o, "total_exp");
    if (has(o, "now_level")) iLevel = decimal(o, "now_level");

    h.setSalesPromotionTime(text(o, "sales_p_start"), text(o, "sales_p_end"));

    iLevelUpReward = decimal(o, "next_level_award");
    try {
        regDate = convertToDateTime(text(o, "register_date"));
    } catch (const std::runtime_error& e) {
        // The date error does not know its key, so it is rethrown through fail to keep the promise
        // that the message names one.
        fail("register_date", e.what());
    }
    // False when the server's current date is the registration day, true otherwise; an empty
    // register_date gives the zero date and so true.
    bShowFirstSale = regDate.toString("yyyy-MM-dd") != h.serverTime().toString("yyyy-MM-dd");

    h.onUserKnown(iUserId, sUserName);

    // A present comment_coin makes comment_url required as well.
    if (has(o, "comment_coin")) h.setCommentCoin(decimal(o, "comment_coin"), text(o, "comment_url"));

    if (has(o, "his_my")) hisMaxMy = decimal(o, "his_my");
    if (has(o, "gfk")) {
        const auto& gfk = o["gfk"];
        if (has(gfk, "gfk_time")) gfkEndTime = number(gfk, "gfk_time");
    }

    if (has(o, "task_7")) {
        const auto& task = o["task_7"];
        if (has(task, "day") && has(task, "time")) {
            // Filled aside and assigned last, so a missing "pack" or "start" throws with the
            // earlier bBackInfo still in place.
            auto info = std::make_shared<BackInfo>();
            info->iNowDay = number(task, "day");
            info->iSeverTime = number(task, "time");
            info->iBuyState = number(task, "pack");
            info->iStartTime = number(task, "start");
            bBackInfo = std::move(info);
        }
    }

    {
        const auto& gt = need(o, "gt_my");
        // Accepts a text or a bare number by parsing the dumped form; 250 becomes "250", while
        // 12.5 throws.
        dayGtMy = parseDecimal("gt_my", gt.is_string() ? gt.get<std::string>() : engine::dumpJson(gt));
    }
    dayGtCount = number(o, "gt_count");
    dayRecvCount = number(o, "recv_count");
    try {
        lastGtTime = convertToDateTime(text(o, "last_gt"));
    } catch (const std::runtime_error& e) {
        fail("last_gt", e.what());
    }
    frozenMy = decimal(o, "frozen_my");

    if (has(o, "phone_num")) phoneNum = text(o, "phone_num");
    if (has(o, "phone_code")) {
        phoneCode = text(o, "phone_code");
        phoneNum = formatPhone(phoneNum, phoneCode);
    }

    freeVipMy = number(o, "vip_my");
    // Cleared first, so a reply without sign_words empties the old text instead of keeping it.
    strSignWords.clear();
    if (has(o, "sign_words")) strSignWords = text(o, "sign_words");
    if (has(o, "rg_count")) refuzhiCount = number(o, "rg_count");
    if (has(o, "rg_amount")) refuzhiAmount = decimal(o, "rg_amount");

    {
        const auto& vip = need(o, "vip_info");
        // Entries 0 to 2 are the fuzhi months, 3 to 5 the bet months, and 6 the date the window
        // belongs to. Further entries are ignored.
        if (!vip.is_array() || vip.size() < 7) fail("vip_info", "is not an array of 7 entries");
        auto entry = [&](size_t i) {
            if (!vip[i].is_string()) fail("vip_info", "entry " + std::to_string(i) + " is not a text");
            return vip[i].get<std::string>();
        };
        // Both lists are built locally, so a bad number leaves the month arrays as they were.
        std::vector<int64_t> fuzhi, bet;
        for (size_t i = 0; i < 3; ++i) fuzhi.push_back(parseDecimal("vip_info", entry(i)));
        for (size_t i = 3; i < 6; ++i) bet.push_back(parseDecimal("vip_info", entry(i)));
        fuzhiMonthAgo = std::move(fuzhi);
        betMonthAgo = std::move(bet);
        try {
            lastCBTime = convertToDateTime(entry(6));
        } catch (const std::runtime_error& e) {
            fail("vip_info", e.what());
        }
    }

    userLryInfo = std::make_shared<Bs_LryData>();
    userScratchInfo = std::make_shared<Bs_ScratchData>();

    if (has(o, "hvm")) iHisVipMax = number(o, "hvm");

    if (has(o, "props")) {
        const auto& list = o["props"];
        if (!list.is_array()) fail("props", "is not an array");
        for (const auto& p : list) props->addPropNum(number(p, "id"), number(p, "num"));
    }

    if (has(o, "smy")) iSilverMy = decimal(o, "smy");
    if (has(o, "his_smy")) hisMaxSilverMy = decimal(o, "his_smy");
    if (has(o, "email")) sEmail = text(o, "email");
    if (has(o, "sv_state")) iSuperVipState = number(o, "sv_state");
}

void Lb_UserInfo::checkCrossMonth() {
    engine::DateTime now = hall().serverTime();
    // The year is part of the comparison, so the same month a year later still rolls. On a fresh
    // record lastCBTime is the zero date, so the first call goes on to size both arrays to 3,
    // which the add methods need before indexing [0].
    if (now.toString("yyyy-MM") == lastCBTime.toString("yyyy-MM")) return;
    // Summed before the roll, because calcKeepPoints needs the old totals to find the level held
    // until now.
    int64_t beforeFuzhi = sum(fuzhiMonthAgo, 3);
    int64_t beforeBet = sum(betMonthAgo, 3);
    // One roll per month passed (at most the window): after three idle months
    // nothing of the old window is left.
    int rolls = std::clamp(monthsBetween(lastCBTime, now), 1, 3);
    for (auto* a : {&fuzhiMonthAgo, &betMonthAgo}) {
        // Makes the three indexes below valid even for an empty array. One roll turns {5, 3, 2}
        // into {0, 5, 3}, and two turn it into {0, 0, 5}.
        a->resize(3, 0);
        for (int r = 0; r < rolls; ++r) {
            (*a)[2] = (*a)[1];
            (*a)[1] = (*a)[0];
            (*a)[0] = 0;
        }
    }
    // Stored so that further calls in the same month return at the top instead of rolling again.
    lastCBTime = now;
    if (hall().keepPoint() >= 1 && iHisVipMax >= 1) calcKeepPoints(beforeFuzhi, beforeBet);
}

// Softens the drop in level after a roll by crediting the current month with just enough to reach
// the kept level. It expects arrays that are already rolled, and totals taken before that.
void Lb_UserInfo::calcKeepPoints(int64_t beforeFuzhi, int64_t beforeBet) {
    Hall& h = hall();
    fuzhiMonthAgo.resize(3, 0);
    betMonthAgo.resize(3, 0);
    int32_t before = h.getVipLevel(beforeFuzhi, beforeBet);
    int32_t now = h.getVipLevel(sum(fuzhiMonthAgo, 3), sum(betMonthAgo, 3));
    if (now >= before) return;
    int32_t keep = h.getMinVip(iHisVipMax);
    if (keep == 0) return;
    // Capped at the level held before the roll, so the credit does not aim above it.
    keep = std::min(keep, before);
    if (now >= keep) return;
    auto row = h.getByVipLevel(keep);
    if (!row) return;
    // Bets are credited when they alone gave the old level and the kept level is at least 2;
    // otherwise the fuzhi points are. If the row asks for 1000 points and the window holds {0,
    // 300, 200}, then [0] gains 500 and the sum becomes 1000.
    if (keep >= 2 && before == h.getVipByBet(beforeBet))
        betMonthAgo[0] += row->second - sum(betMonthAgo, 3);
    else
        fuzhiMonthAgo[0] += row->first - sum(fuzhiMonthAgo, 3);
}

void Lb_UserInfo::addPointFuzhi(int64_t point) {
    // Rolling first puts the points in the current month; added before the roll, they would move
    // to last month's slot.
    checkCrossMonth();
    fuzhiMonthAgo[0] += point;
}

void Lb_UserInfo::addPointBet(int64_t bet) {
    checkCrossMonth();
    betMonthAgo[0] += bet;
}

int64_t Lb_UserInfo::totalPointFuzhi() {
    checkCrossMonth();
    return sum(fuzhiMonthAgo, 3);
}

int64_t Lb_UserInfo::totalPointBet() {
    checkCrossMonth();
    return sum(betMonthAgo, 3);
}

int64_t Lb_UserInfo::totalPointFuzhiEnd() {
    checkCrossMonth();
    // Takes [0] and [1] alone, the two months still in the window after the next roll: {5, 3, 2}
    // gives 8.
    return sum(fuzhiMonthAgo, 2);
}

int64_t Lb_UserInfo::totalPointBetEnd() {
    checkCrossMonth();
    return sum(betMonthAgo, 2);
}

// Raises a computed level to the floor that getMinVip derives from the highest level reached. With
// iHisVipMax 5 and a floor of 3, a computed 1 returns 3 and a computed 4 stays 4.
int32_t Lb_UserInfo::vipLevelOf(int64_t fuzhi, int64_t bet, bool store) {
    Hall& h = hall();
    int32_t level = h.getVipLevel(fuzhi, bet);
    if (level >= iHisVipMax) {
        // Only a caller passing store moves the recorded maximum.
        if (store) iHisVipMax = level;
        return level;
    }
    int32_t floor = h.getMinVip(iHisVipMax);
    if (level >= floor) return level;
    // A floor above the recorded maximum is ignored, so it cannot grant a level that was not
    // reached.
    return iHisVipMax < floor ? level : floor;
}

int32_t Lb_UserInfo::iVipLevel() {
    Hall& h = hall();
    // Returns before the totals are asked for, so this path neither rolls the window nor touches
    // iHisVipMax.
    if (iSuperVipState != 0 && iSuperVipState == h.unlimitedVipState()) return h.maxVipLevel();
    int64_t fuzhi = totalPointFuzhi();
    int64_t bet = totalPointBet();
    return vipLevelOf(fuzhi, bet, true);
}

int32_t Lb_UserInfo::iNextMonthVipLevel() {
    int64_t fuzhi = totalPointFuzhiEnd();
    int64_t bet = totalPointBetEnd();
    // Passing false keeps this forecast from raising iHisVipMax, though the totals above may still
    // have rolled the window.
    return vipLevelOf(fuzhi, bet, false);
}
