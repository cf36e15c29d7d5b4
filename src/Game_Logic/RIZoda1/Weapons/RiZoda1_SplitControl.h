#pragma once
// A seat's gun while the multi-gun status runs: the seat's own gun (the
// noumenon) in the centre and a left and a right split gun. It has no body
// of its own and fans the gun operations out; only the first m_iShowGunNum
// guns in the order left, noumenon, right count as shown.
#include <algorithm>

#include "Game_Logic/RIZoda1/Weapons/RiZoda1_AdvanceGun.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SplitGun.h"
#include "engine/core/Quaternion.h"

class RiZoda1_SplitControl : public RiZoda1_AdvanceGun {
public:
    engine::Ref<RiZoda1_AdvanceGun> m_noumenon;
    engine::Ref<RiZoda1_SplitGun> m_leftGun;
    engine::Ref<RiZoda1_SplitGun> m_rightGun;
    int32_t m_iShowGunNum = 3;

    void SetAssetGunPool(engine::SceneObject* objPool) override;
    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void Destroy() override;
    void Fire(bool bSpe, int32_t iVirtualPos, uint8_t cBetMultiply) override;
    bool InStatus(int32_t iStatus) const override;
    void AddStatus(int32_t iStatus) override;
    void RemoveStatus(int32_t iStatus) override;
    void UtGun() override;
    void ChangeBet(int64_t iBetValue) override;
    int32_t JudgeAttack() override;
    void ChangeSeat(int32_t iDisplayPos) override;
    void Hide() override;
    void Show() override;
    void SetPauseFire(bool bIsPause) override;
    bool CheckWaitForLock() override;
    bool HasLockedFish() const override;
    void ClearLockedFish(int32_t gunPos) override;
    void SetLockedFish(int32_t gunPos, RiZoda1_FishBase* fish) override;

    void SetGunRot(engine::Quaternion rot);
    void SetLastTargetPosition(engine::Vector3 pos);
    void SetUseLastTargetPosition(bool bUse);

    // Gun i in the order 0 left, 1 noumenon, 2 right.
    RiZoda1_AdvanceGun* Gun(int32_t i) const;

private:
    int32_t ShownGuns() const { return std::clamp(m_iShowGunNum, 0, 3); }
};
