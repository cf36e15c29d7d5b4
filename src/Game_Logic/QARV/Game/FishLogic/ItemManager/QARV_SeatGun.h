#pragma once
// A seat's gun as the gun container holds, routes and paces it: set-up, the
// drawn-frame step, firing, effect statuses, bet and barrel changes, the
// fire judgement and the lock slots. The full guns build on this; until they
// are there the container makes the plain gun below.
#include <cstdint>
#include <set>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}
class QARV_PlayerNode;
class QARV_GunContain;

// What JudgeAttack answers; 0 means the gun has just fired.
struct QARV_AttackCode {
    static constexpr int32_t Fired = 0, NoBet = 1, Interval = 2, FishLeaving = 3, MaxShots = 4, ShotPending = 5,
                             GunChanging = 6, WaitLock = 7, BetLowered = 8, Paused = 10, LockCoolDown = 11,
                             NoLockTarget = 12;
};

class IQARV_SeatGun : public IQARV_Gun {
public:
    virtual void Init(int64_t betValue, int32_t serverSeat, int32_t displaySeat, engine::SceneObject* parent) = 0;
    virtual void SetAssetGunPool(engine::SceneObject* pool) = 0;
    virtual void UtGun() = 0;
    virtual void Fire(bool special, int32_t virtualPos, uint8_t betMultiply) = 0;
    virtual void Destroy() = 0;
    virtual bool InStatus(int32_t status) = 0;
    virtual void AddStatus(int32_t status) = 0;
    virtual void RemoveStatus(int32_t status) = 0;
    virtual void ChangeBet(int64_t betValue) = 0;
    virtual void ReInitGunBody(int32_t weaponId) = 0;
    virtual void Show() = 0;
    virtual int32_t JudgeAttack() = 0;
    virtual bool CheckWaitForLock() = 0;
    virtual bool HasLockedFish() = 0;
    virtual void GetGunFirePointInfo(float& angle, engine::Vector3& position) = 0;
    virtual QARV_PlayerNode* playerNode() = 0;
    QARV_GunContain* gunContainer = nullptr;
};

// The least gun: keeps its statuses, bet, barrel and the seat's lock slots;
// the local one sends a plain shot request (virtual position 1) when the
// seat can pay, lowers the bet to the nearest affordable one, or refuses.
class QARV_PlainGun : public IQARV_SeatGun {
public:
    void Init(int64_t betValue, int32_t serverSeat, int32_t displaySeat, engine::SceneObject* parent) override;
    void SetAssetGunPool(engine::SceneObject* pool) override { m_pool = pool; }
    void UtGun() override {}
    void Fire(bool special, int32_t virtualPos, uint8_t betMultiply) override;
    void Destroy() override { m_bShown = false; }
    bool InStatus(int32_t status) override { return m_statuses.count(status) != 0; }
    void AddStatus(int32_t status) override { m_statuses.insert(status); }
    void RemoveStatus(int32_t status) override { m_statuses.erase(status); }
    void ChangeBet(int64_t betValue) override { m_iBetValue = betValue; }
    void ReInitGunBody(int32_t weaponId) override { m_iWeaponId = weaponId; }
    void Show() override { m_bShown = true; }
    int32_t JudgeAttack() override;
    bool CheckWaitForLock() override;
    bool HasLockedFish() override;
    void GetGunFirePointInfo(float& angle, engine::Vector3& position) override;
    QARV_PlayerNode* playerNode() override;
    void SetLockedFish(int32_t gunPos, IQARV_TableFish* fish) override;
    void ClearLockedFish(int32_t gunPos) override;
    void SetVisible(bool visible) override { m_bShown = visible; }

    int32_t m_iPos = -1, m_iDisplayPos = -1, m_iWeaponId = 0, m_iFired = 0;
    int64_t m_iBetValue = 0;
    bool m_bShown = false;
    float m_fAngle = 0;
    std::set<int32_t> m_statuses;
    engine::SceneObject* m_parent = nullptr;
    engine::SceneObject* m_pool = nullptr;

private:
    void lockSlot(int32_t slot, IQARV_TableFish* fish);
};
