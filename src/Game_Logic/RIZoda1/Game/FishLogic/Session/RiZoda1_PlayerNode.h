#pragma once
// One seated player of the second fishing game: gold and gems, the bet as an
// index into the bet table, the weapon, the timed skills (frames of 50 ms),
// the barrels' lock targets, shot bookkeeping and level; and, for the local
// player, the requests to the table.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PexaBase5/PlayerNodeBase.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class RiZoda1_PlayerNode : public PlayerNodeBase {
public:
    RiZoda1_PlayerNode();

    int32_t curWeaponId = 0;  // 5: the super wind weapon
    int32_t curBetIndex = 0;
    int32_t maxBetIndex = 0;
    std::string faceBookOpenID, faceBookName, faceBookPictureUrl;
    int32_t lockRemainFrame = 0;
    int32_t rageRemainFrame = 0;
    int32_t multiRemainFrame = 0;
    int32_t m_lWindBuffState = 0;
    int32_t blessRemainFrame = 0;
    int32_t m_iFireBuffState = 0;
    int32_t powerUp2RemainFrame = 0;
    int32_t rageType = 0;
    int32_t multiType = 0;
    int64_t flyMy = 0;
    int64_t m_iCurExpValue = 0;
    int32_t m_iGunBasePropId = 0;
    int32_t m_iNowShotMainID = 0;
    int64_t m_iEnterTime = 0;
    int64_t m_lLastLevelTime = 0;
    bool m_bUdpLoginSuccess = false;
    int32_t m_iCanReliefCount = 0;
    std::array<bool, 3> shotBeingRequested{};
    std::array<int64_t, 3> lastShotTime{};
    bool changingGunRequested = false;
    bool m_bAlreadyChangeBetReq = false;
    int32_t m_iCurExistsShot = 0;
    bool m_bAlreadySitedown = false;
    std::array<bool, 3> waitForLockFish{};
    // The fish of the table core, per barrel.
    std::array<engine::Ref<engine::Component>, 3> lockedFish{};
    std::array<engine::Ref<engine::Component>, 3> lastLockedFish{};
    int32_t waitForLockGunIndex = -1;
    int32_t iTotalShotNum = 0;
    int32_t iTotalErrorNum = 0;
    std::map<int32_t, int64_t> skillLastTime;  // skill id -> UTC ms
    std::vector<int32_t> m_lisFailShot;
    int32_t m_iShotReqConfirCount = 0;
    int32_t m_iNoFireFrame = 0;
    int32_t m_iVipLev = 0;
    int32_t m_iCurAwardFishNum = 0;
    int32_t m_iNeedAwardFishNum = 0;
    int64_t m_iCurAwardPoolGoldNum = 0;
    int64_t m_iIlCount = 0;
    int64_t m_iIlCountWithPoint = 0;
    int32_t m_iBlueDiamondType = 0;
    int32_t m_iBlueDiamondLev = 0;
    bool m_bIsPauseFire = false;
    int32_t m_iRequestShotNum = 0;
    int32_t m_iResponseShotNum = 0;
    int32_t displayPos = 0;
    bool m_bAutoFire = false;
    bool m_bAutoChangeNearestBet = false;
    bool m_bAutoFireFirst = false;
    int32_t m_iNowLevel = 1;
    int64_t m_iNowExp = 0;
    int32_t iSpecialType = 0;  // 1: the through-shot weapon
    bool bThrough = false;
    bool bRemindThroughShot = false;
    static constexpr int32_t iMaxLen = 20;
    int64_t m_iTmpStartGold = 0;
    std::array<int64_t, iMaxLen> m_iTmpGoldRecordList{};
    int32_t m_iTmpGoldRecordIndex = 0;
    float skillDelayTimer = 0;  // seconds since app start of the last skill request

    int32_t seat() const { return cTableNumExtra; }
    bool IsSelf() const;

    // Bets.
    int64_t curBetValue() const;
    void setCurBetValue(int64_t value);
    int64_t maxBetValue() const;
    void setMaxBetValue(int64_t value);
    int32_t GetMinBetIndex() const;
    int64_t GetMinBetValue() const;
    int32_t GetMaxBetIndex() const;
    int64_t GetMaxBetValue() const;
    int64_t NextBetValue() const;
    int64_t PrevBetValue() const;
    int32_t GetNearestCDBetIndex() const;
    void ChangeBetReq(int64_t betValue);
    void SetCurrBet(int64_t betValue);
    void UnlockBet();
    void ChangeGunReq(int32_t weaponId);
    bool changeGunEnable() const;
    bool CheckUnchangeableState() const;

    // Gold and gems.
    void AddGold(int64_t amount);
    void ReduceGold(int64_t amount);
    void ResetGold(int64_t amount);
    void ReduceGem(int64_t amount);
    void RecordGoldNum(int64_t change, int32_t step);
    void SendRecordGoldEvent();
    void ResetGoldNumList();
    bool IsOpenTracker() const;

    // Skills. JudgeUseSkill: 0 allowed, 2 no gold or prop, 3 no such skill,
    // 6 cooling down, 7 too many god-lamp fish, 9 not possible now.
    int32_t JudgeUseSkill(int32_t skillType, int32_t& costType);
    void UseSkillReq(int32_t skillType, int32_t costType);
    void SendSkillStatusNotice(int32_t skillType, int32_t flag);
    void SendLockFishNotice(int32_t fishInfo, int32_t barrel, int32_t fishType);
    static int32_t GetViolent() { return 106; }
    int32_t rageTimes() const;
    bool usingSkill() const { return multiRemainFrame > 0 || rageRemainFrame > 0; }
    bool SuperWindWeapon() const { return curWeaponId == 5; }
    static int32_t GetAvatar() { return 0; }
    void SetWindBuff(int32_t state) { m_lWindBuffState = state; }
    void SetFireBuff(int32_t state) { m_iFireBuffState = state; }
    void SetPauseFire(bool paused) { m_bIsPauseFire = paused; }

    // Shot ids run 1 ... 249, then 1 again.
    int32_t GetShotMainID();
    void FroceAccountReq();
    int32_t GetPropNum(int32_t propId) const;
    bool CheckIsNewer() const;
    void CheckNewerLeaveDirct() const;
    void ExecSendOneShot();

    void Reset();
    // One logic frame; only the local player's node counts its skills down.
    void Update();

private:
    void endLock();
    void endRage();
    void endMulti();
    void userGoldToHall() const;
};
