#pragma once
// A seat's gun as the gun container holds, routes and paces it: set-up, the
// drawn-frame step, firing, effect statuses, bet and barrel changes, the
// fire judgement and the lock slots (the guns are in Items/Gun/).
#include <cstdint>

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
    // Hidden while a special gun stands in; Show brings it back.
    virtual void Hide() = 0;
    virtual void SetPauseFire(bool bIsPause) = 0;
    virtual int32_t JudgeAttack() = 0;
    virtual bool CheckWaitForLock() = 0;
    virtual bool HasLockedFish() = 0;
    virtual void GetGunFirePointInfo(float& angle, engine::Vector3& position) = 0;
    virtual QARV_PlayerNode* playerNode() = 0;
    QARV_GunContain* gunContainer = nullptr;
};
