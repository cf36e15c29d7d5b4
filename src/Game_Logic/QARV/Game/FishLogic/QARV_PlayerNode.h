#pragma once
// One occupied seat of the fishing table: seat numbers, coins (the local
// seat's mirrored into the hall's user record), bet, weapon and gun status
// with the cost factors they imply, the four auto-fire modes, three lock
// slots, skill times, the flags with which the seat's gun paces its shots,
// and the seat's own requests to the table server. Main thread only. The
// fields and bet rules every fishing seat shares come from the family's seat.
#include <array>
#include <cstdint>

#include "Game_Logic/FishShared/FishPlayerSeat.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"

class IQARV_TableFish;
namespace engine {
class SceneObject;
}

// Gun status of a seat; weapon ids share these numbers.
enum class QARV_ChangeGunType : int32_t { Normal = 0, Laser = 1, Cg = 2, Multi = 3, Split = 4, Split2 = 5 };

class QARV_PlayerNode : public FishSeatCore<QARV_FishParam, IQARV_TableFish*> {
public:
    static constexpr int32_t MAX_SHOT_ID = 250;

    QARV_PlayerNode();

    // ---- seat and identity ----
    bool IsSelf() const;
    bool IsOppositePosition() const { return cTableNumExtra > 1; }
    int32_t GetAvatar() const { return 0; }
    bool CheckIsNewer() const { return false; }
    void CheckNewerLeaveDirct() {}
    void SetNoFishTips(engine::SceneObject* obj) { pObjNoFishTips = obj; }
    void SetNoFishTipsVisible(bool visible);

    // ---- coins ----
    // A negative amount is logged and still added (and skips the shot-win check).
    virtual void AddGold(int64_t amount);
    void AddGoldNew(int64_t amount, int32_t fishId, int32_t mainId, int32_t subId);
    void ReduceGold(int64_t amount);
    void ResetGold(int64_t amount);
    void ReduceGem(int64_t amount);

    // ---- bets ----
    void set_curBetValue(int64_t value) { setCurBetValue(value); }
    void set_maxBetValue(int64_t value) { setMaxBetValue(value); }
    int32_t GetMaxBetIndex() const;
    int64_t GetMaxBetValue() const;
    int64_t NextBetValue() const;
    int64_t PrevBetValue() const;
    // Bet x rapid multiplier x hit times x (split count + 1).
    int64_t GetRealBetValue() const;
    void SetCurrBet(int64_t value);
    void ChangeBetReq(int64_t value);
    void UnlockBet();

    // ---- weapon and gun status ----
    void SetGunStatus(int32_t type);
    bool IsNormalGun() const { return m_iGunStatus == QARV_ChangeGunType::Normal; }
    bool IsSpecialGun() const { return int32_t(m_iGunStatus) > 0; }
    bool IsLaserGun() const { return m_iGunStatus == QARV_ChangeGunType::Laser; }
    bool IsCgGun() const { return m_iGunStatus == QARV_ChangeGunType::Cg; }
    bool IsMultiGun() const { return m_iGunStatus == QARV_ChangeGunType::Multi; }
    bool IsSplitGun() const { return m_iGunStatus == QARV_ChangeGunType::Split; }
    void ChangeGunReq(int32_t weaponId);
    bool changeGunEnable() const;
    void SetChangeGunState(bool v) { bCanChangeGun = v; }
    bool CheckUnchangeableState() const { return lockRemainFrame > 0 || rageRemainFrame > 0 || multiRemainFrame > 0; }
    void SetSpecialGunNeedFirstClickBeforeLock(bool v) { m_bSpecialGunNeedFirstClickBeforeLock = v; }
    void SetLaser(bool v) { m_bPlayLaser = v; }
    bool CheckPlayLaser() const { return m_bPlayLaser; }
    void ExecSendOneShot();

    // ---- shot ids ----
    int32_t GetShotMainID();
    int32_t GetSplitShotMainID();
    static int32_t ClampSplitShotMainID(int32_t id) { return id < MAX_SHOT_ID ? id : id - (MAX_SHOT_ID - 1); }

    // ---- auto fire ----
    // Any of the four modes is on.
    bool m_bAutoFire() const {
        return m_bAutoFireTimesEnable || m_bAutoFireMaxWinEnable || m_bAutoFireMinWinEnable || m_bAutoFireShotWinEnable;
    }
    void set_m_bAutoFire(bool on);
    bool IsAnyAutoFireEnabled() const { return m_bAutoFire(); }
    void SetAutoFireTimes(int32_t count);
    bool UpdAutoFireTimes();
    void SetAutoFireMaxWin(bool enable, int64_t maximum);
    bool CheckAutoFireMaxWin();
    void SetAutoFireMinWin(bool enable, int64_t minimum);
    bool CheckAutoFireMinWin();
    void SetAutoFireShotWin(bool enable, int64_t multiple);
    bool CheckAutoFireShotWin(int64_t shotGold);
    void OnAutoFireEnd();

    // ---- lock-on (virtual gun positions 0 to 2) ----
    void ClearLock();
    void HideLockIcon();
    IQARV_TableFish* GetAliveLockedFish(int32_t slot);
    IQARV_TableFish* GetAliveLastLockedFish(int32_t slot);
    int32_t GetLockFishMainId(int32_t position) const;
    int32_t GetLockFishSubId(int32_t position) const;
    void SendLockFishNotice(uint64_t fishInfo, int32_t gunPos);

    // ---- skills ----
    int32_t JudgeUseSkill(int32_t skillType, int32_t& costType) const;
    bool JudgeCanUseLockOrRage() const { return iMy >= GetRealBetValue(); }
    void UseSkillReq(int32_t skillType, int32_t costType);
    void UseSkillReqForTestGodLamp(int32_t skillType, int32_t costType, int32_t fishId);
    void SendSkillStatusNotice(int32_t skillType, int32_t skillFlag);
    void SetRageRemainFrame(int32_t index, int32_t frames);
    int32_t GetViolent() const { return 106; }
    int32_t GetPropNum(int32_t propId) const;

    // ---- other ----
    void FroceAccountReq();
    void Reset();
    // Per logic frame, on the local node: the other seats' rage count-down.
    virtual void Update();

    // ---- fields of this game's seat alone ----
    int32_t curWingId = 0;
    bool m_bAutoFireTimesEnable = false;
    int32_t m_iAutoFireTimes = 0;  // -1 endless
    bool m_bAutoFireMaxWinEnable = false;
    int64_t m_lAutoFireMaxWin = 0;
    bool m_bAutoFireMinWinEnable = false;
    int64_t m_lAutoFireMinWin = 0;
    bool m_bAutoFireShotWinEnable = false;
    int64_t m_lAutoFireShotMulti = 0;
    int32_t iSpecialShotType = 0;
    bool bLaser = false;
    float m_fLastShotTime = 0;
    bool bRemindLaserShot = false;
    bool bCanChangeGun = true;
    bool bContinueRageState = false;
    bool bBlockBrokeUI = false;
    bool bBlockAutoRotate = false;
    std::array<int32_t, 4> m_tableRageRemainFrameList{};
    engine::SceneObject* pObjNoFishTips = nullptr;
    int32_t m_iRemainAutoShotNum = 0;
    QARV_ChangeGunType m_iLastGunStatus = QARV_ChangeGunType::Normal;
    QARV_ChangeGunType m_iGunStatus = QARV_ChangeGunType::Normal;
    int32_t m_iBetMultiply = 1;
    int32_t m_iHitTimes = 1;
    int32_t m_iSplitCount = 0;
    bool m_bSpecialGunNeedFirstClickBeforeLock = false;
    bool m_bPlayLaser = false;
    std::array<int32_t, 4> m_iSkillTypes{101, 102, 106, 108};
    std::array<int32_t, 4> m_iPropIds{10302, 10301, 10304, 10300};
    // What each pending local shot was charged, given back when the server
    // refuses it.
    std::array<int64_t, 3> m_pendingShotCost{};

private:
    void mirrorCoins();
    // The end rule: auto fire was on before a check and no mode is left.
    void endIfStopped(bool wasOn);
    void logAutoFire(const char* what) const;
};
