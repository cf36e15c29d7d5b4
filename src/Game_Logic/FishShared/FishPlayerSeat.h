#pragma once
// What a seat of the barrel fishing tables holds in every game of the family:
// the bet as an index into the game's bet table, the weapon, the skill timers
// (50 ms logic frames), the barrels' lock targets, shot bookkeeping and level,
// with the bet rules that read nothing but these. `Param` is the game's bet
// table (GetBetValue, GetBetIndex, g_iMinBetIndex, g_bIsNewer); `FishRef` is
// how the game holds a locked fish (fish outlive the table's frames). The
// requests to the table, the coin book and the skill checks stay with each
// game's seat; `FishPlayerSeat` adds the shot ids, the newcomer rule and the
// gun-change rule of the games whose seats share them.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlayerNodeBase.h"

template <class Param, class FishRef>
class FishSeatCore : public PlayerNodeBase {
public:
    static constexpr int32_t kBarrels = 3;
    static constexpr int32_t kWindWeapon = 5;

    int32_t curWeaponId = 0;  // 5: the wind weapon
    int32_t curBetIndex = 0;
    int32_t maxBetIndex = 0;
    std::string faceBookOpenID;
    std::string faceBookName;
    std::string faceBookPictureUrl;
    int32_t lockRemainFrame = 0;  // 50 ms logic frames
    int32_t rageRemainFrame = 0;
    int32_t multiRemainFrame = 0;
    int32_t rageType = 0;   // gun status of the running rage
    int32_t multiType = 0;  // gun status of the running multiple shot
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
    std::array<FishRef, kBarrels> lockedFish{};
    std::array<FishRef, kBarrels> lastLockedFish{};
    int32_t waitForLockGunIndex = -1;
    int32_t iTotalShotNum = 0;
    int32_t iTotalErrorNum = 0;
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
    bool m_bAutoChangeNearestBet = false;
    bool m_bAutoFireFirst = false;
    int32_t m_iNowLevel = 1;
    int64_t m_iNowExp = 0;
    int32_t iSpecialType = 0;  // above 0: a special gun is held
    bool bRemindThroughShot = false;
    float skillDelayTimer = 0;  // seconds since start at the last skill request

    int32_t seat() const { return cTableNumExtra; }

    int64_t curBetValue() const { return Param::GetBetValue(curBetIndex); }
    void setCurBetValue(int64_t value) { curBetIndex = Param::GetBetIndex(value); }
    int64_t maxBetValue() const { return Param::GetBetValue(maxBetIndex); }
    void setMaxBetValue(int64_t value) { maxBetIndex = Param::GetBetIndex(value); }
    int32_t GetMinBetIndex() const { return Param::g_iMinBetIndex; }
    int64_t GetMinBetValue() const { return Param::GetBetValue(Param::g_iMinBetIndex); }
    // The highest bet at or below the current one the coins still cover; the
    // current one when none is.
    int32_t GetNearestCDBetIndex() const {
        for (int32_t i = curBetIndex; i >= Param::g_iMinBetIndex; --i)
            if (Param::GetBetValue(i) <= iMy) return i;
        return curBetIndex;
    }

    bool usingSkill() const { return multiRemainFrame > 0 || rageRemainFrame > 0; }
    int32_t rageTimes() const { return m_iVipLev > 4 ? 3 : (m_iVipLev < 2 ? 1 : 2); }
    bool SuperWindWeapon() const { return curWeaponId == kWindWeapon; }
    void SetPauseFire(bool paused) { m_bIsPauseFire = paused; }

protected:
    // Clears what a new sitting starts without; the names and coins stay.
    void resetSeat() {
        curWeaponId = curBetIndex = maxBetIndex = 0;
        m_iCanReliefCount = 0;
        changingGunRequested = m_bAlreadyChangeBetReq = false;
        m_iCurExistsShot = 0;
        m_bAlreadySitedown = false;
        lockRemainFrame = rageRemainFrame = multiRemainFrame = 0;
        rageType = multiType = 0;
        flyMy = m_iCurExpValue = 0;
        m_iGunBasePropId = m_iNowShotMainID = 0;
        m_iEnterTime = m_lLastLevelTime = 0;
        m_bUdpLoginSuccess = false;
        shotBeingRequested = {};
        lastShotTime = {};
        waitForLockFish = {};
        lockedFish = {};
        lastLockedFish = {};
        iTotalShotNum = iTotalErrorNum = 0;
        m_iResponseShotNum = m_iRequestShotNum = m_iShotReqConfirCount = m_iNoFireFrame = 0;
        displayPos = 0;
        m_iVipLev = 0;
        m_iCurAwardFishNum = m_iNeedAwardFishNum = 0;
        m_iCurAwardPoolGoldNum = 0;
        m_iIlCount = m_iIlCountWithPoint = 0;
        m_iBlueDiamondType = m_iBlueDiamondLev = 0;
        m_bIsPauseFire = false;
        m_iNowExp = 0;
        waitForLockGunIndex = -1;
        m_iNowLevel = 1;
        m_lisFailShot.clear();
    }
};

template <class Param, class FishRef>
class FishPlayerSeat : public FishSeatCore<Param, FishRef> {
    using Core = FishSeatCore<Param, FishRef>;

public:
    std::map<int32_t, int64_t> skillLastTime;  // skill -> UTC ms of its last use
    bool m_bAutoFire = false;
    bool bThrough = false;

    bool changeGunEnable() const {
        return this->lockRemainFrame <= 0 && this->rageRemainFrame <= 0 && this->multiRemainFrame <= 0;
    }

    // Ids 1..249, then 1 again; one a script left out of range starts over at 1.
    int32_t GetShotMainID() {
        int32_t& id = this->m_iNowShotMainID;
        id = (id >= 249 || id < 0) ? 1 : id + 1;
        return id;
    }

    // A newcomer who has not played yet: the starting 200 coins untouched.
    bool CheckIsNewer() const {
        return Param::g_bIsNewer && this->iMy == 200 && this->m_iCurExpValue == 0 && this->iTotalShotNum == 0 &&
               this->iTotalErrorNum == 0;
    }
    void CheckNewerLeaveDirct() const {
        if (CheckIsNewer()) LogManager::getInst()->LogError("not implement");
    }

protected:
    void resetSeat() {
        Core::resetSeat();
        skillLastTime.clear();
    }
};
