#pragma once
// One seat of the first fishing game's table: the session's player record
// with the seat's bet, weapon, skill timers, locked fish and shot bookkeeping,
// and the requests the own player sends to the table. Requests carry the
// seat's server seat in their packed fields; they go out through the main
// logic's table connection.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PexaBase5/PlayerNodeBase.h"

class By_FishBase;

class By_PlayerNode : public PlayerNodeBase {
public:
    static constexpr int32_t kBarrels = 3;
    static constexpr int32_t kWindWeapon = 5;

    By_PlayerNode();

    int32_t curWeaponId = 0;  // 5: the wind weapon
    int32_t curBetIndex = 0;
    int32_t maxBetIndex = 0;
    std::string faceBookOpenID;
    std::string faceBookName;
    std::string faceBookPictureUrl;
    int32_t lockRemainFrame = 0;  // 50 ms logic frames
    int32_t rageRemainFrame = 0;
    int32_t multiRemainFrame = 0;
    int32_t rageType = 0;   // gun status of the running rage: 9 or 10
    int32_t multiType = 0;  // gun status of the running multiple shot: 2 or 4
    int64_t flyMy = 0;
    int64_t m_iCurExpValue = 0;
    int32_t m_iGunBasePropId = 0;
    int32_t m_iNowShotMainID = 0;
    int64_t m_iEnterTime = 0;  // UTC ms
    int64_t m_lLastLevelTime = 0;
    bool m_bUdpLoginSuccess = false;
    int32_t m_iCanReliefCount = 0;
    std::array<bool, kBarrels> shotBeingRequested{};
    std::array<int64_t, kBarrels> lastShotTime{};
    bool changingGunRequested = false;
    bool m_bAlreadyChangeBetReq = false;
    int32_t m_iCurExistsShot = 0;
    bool m_bAlreadySitedown = false;
    std::array<bool, kBarrels> waitForLockFish{};
    // Fish objects are owned by the fish container and outlive the table's
    // frames; the container clears these when it goes.
    std::array<By_FishBase*, kBarrels> lockedFish{};
    std::array<By_FishBase*, kBarrels> lastLockedFish{};
    int32_t waitForLockGunIndex = -1;
    int32_t iTotalShotNum = 0;
    int32_t iTotalErrorNum = 0;
    std::map<int32_t, int64_t> skillLastTime;  // skill -> UTC ms of its last use, 0 = cooled down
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
    int32_t iSpecialType = 0;  // 1: a through-shot gun is held
    bool bThrough = false;
    bool bRemindThroughShot = false;
    float skillDelayTimer = 0;  // seconds since start at the last skill request

    // ---- properties ----
    int64_t curBetValue() const;
    void setCurBetValue(int64_t value);
    int64_t maxBetValue() const;
    void setMaxBetValue(int64_t value);
    bool IsSelf() const;
    int64_t NextBetValue() const;
    int64_t PrevBetValue() const;
    bool changeGunEnable() const { return lockRemainFrame <= 0 && rageRemainFrame <= 0 && multiRemainFrame <= 0; }
    bool usingSkill() const { return multiRemainFrame > 0 || rageRemainFrame > 0; }
    int32_t rageTimes() const { return m_iVipLev > 4 ? 3 : (m_iVipLev < 2 ? 1 : 2); }

    // ---- coins ----
    void AddGold(int64_t value);
    void ReduceGold(int64_t value);
    void ResetGold(int64_t value);
    void ReduceGem(int64_t value);

    // ---- skills and bets ----
    // 0 when the skill may be used, else the reason; costType becomes 2 once
    // the skill's row is found.
    int32_t JudgeUseSkill(int32_t skillType, int32_t& costType);
    void UseSkillReq(int32_t skillType, int32_t costType);
    void UnlockBet();
    int32_t GetPropNum(int32_t propId) const;
    void ChangeBetReq(int64_t betValue);
    void ChangeGunReq(int32_t weaponId);
    void SetCurrBet(int64_t betValue);
    int32_t GetMaxBetIndex() const;
    int32_t GetMinBetIndex() const;
    int64_t GetMinBetValue() const;
    int64_t GetMaxBetValue() const;
    int32_t GetNearestCDBetIndex() const;
    int32_t GetViolent() const { return 106; }
    int32_t GetAvatar() const { return 0; }
    // Ids 1..249: 1 again after 249.
    int32_t GetShotMainID();
    void FroceAccountReq();
    void SetPauseFire(bool pause) { m_bIsPauseFire = pause; }
    bool CheckIsNewer() const;
    void CheckNewerLeaveDirct() const;
    void SendSkillStatusNotice(int32_t skillId, int32_t flag);
    void SendLockFishNotice(int32_t fishInfo, int32_t gunIndex);
    bool SuperWindWeapon() const { return curWeaponId == kWindWeapon; }
    void ExecSendOneShot();

    void Reset();
    // One logic frame; only the own seat counts its skills down.
    void Update();

private:
    int32_t seat() const { return cTableNumExtra; }
    bool heldBySpecialGun() const { return iSpecialType > 0 || bThrough; }
    void syncHallCoins() const;
    void endLock();
    void endRage();
    void endMulti();
};
