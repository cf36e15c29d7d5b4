#pragma once
// One seat of a fishing table: the coins of the seat and the ways they change,
// and the seat's gun state that the logic frame reads and releases.
#include <array>
#include <cstdint>

#include "PexaBase5/PlayerNodeBase.h"

class IQARV_TableFish;

// Gun status of a seat; weapon ids share these numbers.
enum class QARV_ChangeGunType : int32_t { Normal = 0, Laser = 1, Cg = 2, Multi = 3, Split = 4, Split2 = 5 };

class QARV_PlayerNode : public PlayerNodeBase {
public:
    // A negative amount is logged and still added.
    virtual void AddGold(int64_t amount);
    // A negative amount is logged and still taken.
    void ReduceGold(int64_t amount);
    void ResetGold(int64_t amount);
    // Per logic frame (the table item runs it for the local node).
    virtual void Update() {}

    bool IsNormalGun() const { return m_iGunStatus == QARV_ChangeGunType::Normal; }
    bool IsLaserGun() const { return m_iGunStatus == QARV_ChangeGunType::Laser; }
    // Any of the four auto-fire modes is on.
    bool m_bAutoFire() const {
        return m_bAutoFireTimesEnable || m_bAutoFireMaxWinEnable || m_bAutoFireMinWinEnable || m_bAutoFireShotWinEnable;
    }

    // Per virtual gun position; fish objects outlive the table's frames.
    std::array<IQARV_TableFish*, 3> lockedFish{};
    bool m_bIsPauseFire = false;
    int32_t displayPos = 0;  // client seat
    bool m_bAutoFireTimesEnable = false, m_bAutoFireMaxWinEnable = false, m_bAutoFireMinWinEnable = false,
         m_bAutoFireShotWinEnable = false;
    bool bCanChangeGun = true;
    QARV_ChangeGunType m_iGunStatus = QARV_ChangeGunType::Normal;
    bool m_bUdpLoginSuccess = false;
    bool m_bSeated = false;
    int64_t m_iCurrentBet = 0;
    int64_t m_iEnterTime = 0;  // UTC ms
    int32_t m_iIlCount = 0;
};
