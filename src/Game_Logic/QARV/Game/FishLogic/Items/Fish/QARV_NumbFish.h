#pragma once
// The numb fish: after its death order it trembles 30 updates, or 91 when its
// circle caught other fish, before it dies.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_NumbFish : public QARV_FishBase {
public:
    int32_t m_iRadius = 1000;
    int32_t m_iRadiusNoElectric = 50;
    bool m_bExpolorId = false;
    int32_t m_iMaxElectricNum = 15;
    int32_t m_iElectricAniTime = 30;
    int32_t m_iLeaveTime = 60;
    QARV_FishDeadInfo m_deadInfo;
    bool m_bIsAlreadyElectric = false;
    int32_t m_iNumFishNum = 0;

    ~QARV_NumbFish() override;

    using QARV_FishBase::Dead;

    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    void Electric();
    void StopSpasticity(int32_t iNumFishNum, bool bIsDeadNow);
    static int32_t Compare(const QARV_FishBase* fish1, const QARV_FishBase* fish2);
    void SpasticityUpdate() override;
    void NormalUpdate() override;
    void DeadUpdate() override;
    void Destory() override;

private:
    void LeaveNumbList();
};
