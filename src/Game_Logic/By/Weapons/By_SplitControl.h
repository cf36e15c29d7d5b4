#pragma once
// A seat's gun while a double (2 barrels) or triple (3 barrels) shot runs:
// the seat's normal gun as the middle barrel and a left and right barrel,
// each firing on its own; the control forwards the gun operations to them.
#include <array>
#include <memory>

#include "Game_Logic/By/Weapons/By_AdvanceGun.h"
#include "Game_Logic/By/Weapons/By_SplitGun.h"
#include "Game_Logic/By/Weapons/MultiTouch.h"
#include "engine/core/Quaternion.h"

class By_SplitControl : public By_AdvanceGun {
public:
    engine::Ref<By_AdvanceGun> m_noumenon;
    engine::Ref<By_SplitGun> m_leftGun;
    engine::Ref<By_SplitGun> m_rightGun;
    std::unique_ptr<MultiTouch> m_multiTouch;
    int32_t m_iShowGunNum = 3;
    float m_fDelayTime = 1.5f;

    void SetAssetGunPool(engine::SceneObject* objPool) override;
    void Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) override;
    void PlaySpareEff(int32_t iSpareNum) override;
    void Destroy() override;
    void Fire(bool bSpe, int32_t iVirtualPos) override;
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
    void SetLockedFish(int32_t gunPos, By_FishBase* fish) override;

    void SetNoumenon(By_AdvanceGun* advanceGun) { m_noumenon = engine::Ref<By_AdvanceGun>(advanceGun); }
    void SetGunNum(int32_t iGunNum) { m_iShowGunNum = iGunNum; }
    void ShowChildGun();
    void PlayChangeEffOver();
    void SetGunRot(engine::Quaternion rot);
    void SetLastTargetPosition(engine::Vector3 pos);
    void SetUseLastTargetPosition(bool bUse);
    void onUpdate() override;

    // Barrel i in the control's order: 0 left, 1 middle, 2 right.
    By_AdvanceGun* Barrel(int32_t i) const;

private:
    int32_t BarrelsInUse() const { return std::clamp(m_iShowGunNum, 0, 3); }
};
