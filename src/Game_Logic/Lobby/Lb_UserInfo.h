#pragma once
// The logged-in user's record. The login script fills it from the login
// reply (parseFromJson); afterwards scripts and native code read and write its
// values. Behaviour: the JSON reading, the flag properties, and the VIP level
// worked out from a three-month window of top-up points and bet totals.
//
// Month arrays: [0] this month, [1] last month, [2] the month before; empty
// until the first successful parse (the VIP operations then count zeros).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_LryData.h"
#include "Game_Logic/Base/Bs_PropLogic.h"
#include "Game_Logic/Base/Bs_ScratchData.h"
#include "Game_Logic/Lobby/Lb_Records.h"
#include "engine/core/Object.h"
#include "engine/text/DateTime.h"
#include "engine/core/Hook.h"

class Lb_UserInfo : public engine::Object {
public:
    // What the record asks of the hall's data and configuration. The hall's
    // global data installs these; the defaults keep a bare record usable
    // (device UTC+8 as server time, no VIP levels).
    struct Hall {
        engine::Hook<engine::DateTime()> serverTime{"Lb_UserInfo::hall().serverTime", "hall"};
        engine::Hook<int32_t()> agentId{"Lb_UserInfo::hall().agentId", "hall"};
        engine::Hook<void(const std::string& start, const std::string& end)> setSalesPromotionTime{"Lb_UserInfo::hall().setSalesPromotionTime", "hall"};
        engine::Hook<void(int64_t coin, const std::string& url)> setCommentCoin{"Lb_UserInfo::hall().setCommentCoin", "hall"};
        engine::Hook<void(int32_t userId, const std::string& userName)> onUserKnown{"Lb_UserInfo::hall().onUserKnown", "hall"};  // crash reporter, recorder
        // VIP configuration.
        engine::Hook<int32_t(int64_t points, int64_t bet)> getVipLevel{"Lb_UserInfo::hall().getVipLevel", "hall"};
        engine::Hook<int32_t(int64_t bet)> getVipByBet{"Lb_UserInfo::hall().getVipByBet", "hall"};
        engine::Hook<int32_t(int32_t hisVipMax)> getMinVip{"Lb_UserInfo::hall().getMinVip", "hall"};
        // {pointFuzhi, pointBet} of a level; none above the maximum.
        engine::Hook<std::optional<std::pair<int64_t, int64_t>>(int32_t level)> getByVipLevel{"Lb_UserInfo::hall().getByVipLevel", "hall"};
        engine::Hook<int32_t()> keepPoint{"Lb_UserInfo::hall().keepPoint", "hall"};  // s_iKeepPoint
        engine::Hook<int32_t()> unlimitedVipState{"Lb_UserInfo::hall().unlimitedVipState", "hall"};  // iUnlimiitedVipState
        engine::Hook<int32_t()> maxVipLevel{"Lb_UserInfo::hall().maxVipLevel", "hall"};  // iMaxVipLevel
    };
    static Hall& hall();
    // Back to the defaults (tests).
    static void resetHall();

    std::string sOpenId;
    std::string sOpenPass;
    int32_t iLoginType = 0;
    std::string sUserName;
    std::string sUserAccount;
    std::string sNickName;
    int32_t iUserId = 0;
    std::string sUserToken;
    int64_t iMy = 0;
    int64_t iDiamond = 0;
    int64_t iBkMy = 0;
    int32_t iSilverBox = 0;
    int32_t iGoldBox = 0;
    int32_t iVipType = 0;
    int64_t iSilverMy = 0;
    std::shared_ptr<BackInfo> bBackInfo;
    int32_t iHisVipMax = 0;
    int64_t m_iExp = 0;
    int64_t iExp = 0;
    int64_t iTotalExp = 0;
    int64_t iLevel = 0;
    int64_t iLevelUpReward = 0;
    int32_t iSex = 0;
    int32_t iShowId = 0;
    int32_t iFlag = 0;
    int32_t iIlCount = 0;
    int64_t iIlNum = 0;
    engine::DateTime lastIlTime;
    int32_t iFirstFuzhiFlag = 0;
    int32_t iTimeZone = 0;
    int32_t iAccountType = 0;
    int32_t iShareFlag = 0;
    engine::DateTime regDate;
    bool bShowFirstSale = false;
    int64_t totalPlayNum = 0;
    int64_t dayBalance = 0;
    int64_t hisMaxMy = 0;
    int32_t like = 0;
    int32_t dislike = 0;
    int64_t dayGtMy = 0;
    int32_t dayGtCount = 0;
    int32_t dayRecvCount = 0;
    engine::DateTime lastGtTime;
    int64_t frozenMy = 0;
    int32_t choseMachineId = 0;
    int32_t roomId = 0;
    int64_t keepTime = 0;
    int32_t iClickSavePlay = 0;
    int32_t iLastVenueId = 0;
    int32_t iLastGameId = 0;
    int32_t iLastRoomId = 0;
    int32_t iLastTableId = 0;
    int32_t iLastSitId = 0;
    int32_t iTableSecret = 0;
    int64_t lAliveTime = 0;
    int64_t lKeepTime = 0;
    std::string phoneNum;
    std::string phoneCode;
    int32_t freeVipMy = 0;
    bool bClickSelfHead = false;
    std::string strSignWords;
    int32_t allowanceCount = 0;
    std::string userGameInfo;
    int64_t pddNow = 0;
    int64_t pddPool = 0;
    int64_t pddNeed = 0;
    int64_t gfkEndTime = 0;
    std::shared_ptr<Bs_LryData> userLryInfo;  // a new empty one at every parse
    std::shared_ptr<Bs_ScratchData> userScratchInfo;  // likewise
    std::shared_ptr<Bs_PropLogic> props = std::make_shared<Bs_PropLogic>();
    std::vector<int64_t> fuzhiMonthAgo;
    std::vector<int64_t> betMonthAgo;
    engine::DateTime lastCBTime;
    int32_t refuzhiCount = 0;
    int64_t refuzhiAmount = 0;
    int64_t hisMaxSilverMy = 0;
    std::string sEmail;
    // 0 means unset: it never matches the unlimited-VIP state.
    int32_t iSuperVipState = 0;

    bool hasTransPwd() const { return (iFlag & 0x1) != 0; }
    bool IsCommentOn() const { return (iFlag & 0x4) != 0; }
    bool IsOldAccount() const { return (iFlag & 0x20) != 0; }
    bool isBindFacebook() const { return (iAccountType & 0x1) != 0; }
    bool isTransDisabled() const { return (iAccountType & 0x2) != 0; }
    bool isBindApple() const { return (iAccountType & 0x10) != 0; }
    bool isBindLine() const { return (iAccountType & 0x2000) != 0; }
    bool IsSurveyed() const { return (iShareFlag & 0x8) != 0; }
    bool hasFirstPackage() const { return (iFirstFuzhiFlag & 0x400) == 0; }

    int64_t totalPointFuzhi();
    int64_t totalPointBet();
    int64_t totalPointFuzhiEnd();
    int64_t totalPointBetEnd();
    int32_t iVipLevel();
    int32_t iNextMonthVipLevel();

    // Throws std::runtime_error naming the key on a missing key, a value of
    // the wrong kind or a bad number or date; values read before stay set.
    void parseFromJson(const std::string& json);
    // "" gives the zero date; otherwise exactly "yyyy-MM-dd HH:mm:ss" (throws).
    static engine::DateTime convertToDateTime(const std::string& str);
    void checkCrossMonth();
    void calcKeepPoints(int64_t beforeFuzhi, int64_t beforeBet);
    void addPointFuzhi(int64_t point);
    void addPointBet(int64_t bet);

    // The display form of a phone number: "(+" code less its first two
    // characters ")" number less as many leading characters as the code has;
    // fields too short for that leave the number unchanged.
    static std::string formatPhone(const std::string& num, const std::string& code);

private:
    int32_t vipLevelOf(int64_t fuzhi, int64_t bet, bool store);
};
