#pragma once
// What the game container asks of the table's parts that are built beside it
// (guns, shots, nets, fish shots, supports, the stage scheduler, collisions
// and the effect manager). Each is made by a maker the container is given.
#include <cstdint>

#include "Game_Logic/FishShared/FishTableMsgFwd.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"

class RiZoda1_FishBase;
class RiZoda1_PlayerNode;
using RiZoda1_DeadFishExtraInfoDef = fish_msg::DeadFishExtraInfoDef<"RiZoda1_">;
struct RiZoda1_FishDeadInfo;
struct RiZoda1_SpeCreateInfo;

class IRiZoda1_Gun {
public:
    virtual ~IRiZoda1_Gun() = default;
    virtual void SetLockedFish(int32_t slot, RiZoda1_FishBase* fish) = 0;
    virtual void ClearLockedFish(int32_t slot) = 0;
};

class IRiZoda1_GunContain {
public:
    virtual ~IRiZoda1_GunContain() = default;
    virtual void InitGunPos() = 0;
    virtual void Update() = 0;
    virtual void CheckControl() = 0;
    virtual IRiZoda1_Gun* GetGun(int32_t seat) = 0;
    // Destroys its "gunContain" and "gunPool" objects.
    virtual void Clear() = 0;
    // What the message handlers ask of the seats' guns (nothing until the
    // guns override them). GunShot fires the table's last shot description.
    virtual void ChangeGun(int32_t /*seat*/, int32_t /*weaponId*/) {}
    virtual void ChangeBet(int32_t /*seat*/, int64_t /*betValue*/) {}
    virtual void GunShot(int32_t /*seat*/, bool /*special*/, int32_t /*virtualSeat*/, int32_t /*betMultiply*/) {}
    virtual void AddGunStatus(int32_t /*seat*/, int32_t /*status*/) {}
    virtual void RemoveGunStatus(int32_t /*seat*/, int32_t /*status*/) {}
    virtual void SetThroughGunEffectShow(int32_t /*seat*/, bool /*show*/) {}
    virtual void ChangeThroughGunBody(int32_t /*seat*/) {}
};

class IRiZoda1_ShotContain {
public:
    virtual ~IRiZoda1_ShotContain() = default;
    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void UtPosition() = 0;
    virtual void FastUt() = 0;
    // Explodes that seat's flying shot (a net result of another seat).
    virtual void Explosion(int32_t /*shotId*/, int32_t /*seat*/) {}
};

class IRiZoda1_NetContain {
public:
    virtual ~IRiZoda1_NetContain() = default;
    virtual void Init() = 0;
    virtual void Update() = 0;
};

// Fish shots and supports: a frame step each.
class IRiZoda1_FrameStep {
public:
    virtual ~IRiZoda1_FrameStep() = default;
    virtual void Update() = 0;
};

class IRiZoda1_FishTollGate {
public:
    virtual ~IRiZoda1_FishTollGate() = default;
    virtual void Update() = 0;
    virtual int32_t GetNowTollGateFrameIndex() = 0;
    int32_t m_iNowTollGateID = 0;
    int32_t m_iTollGateBossState = 0;
    int32_t frozenRemainFrames = 0;
    bool m_bCanShootBuff = false;
    bool m_bReconnect = false;
};

class IRiZoda1_CollisionOperator {
public:
    virtual ~IRiZoda1_CollisionOperator() = default;
    virtual void UtCollisionOperate() = 0;
};

class IRiZoda1_EffectManager {
public:
    virtual ~IRiZoda1_EffectManager() = default;
    virtual void Ut50Millic() = 0;
    virtual void OnFishDead(const RiZoda1_FishDeadInfo& info, int32_t delay) = 0;
    virtual void NotifyFishOutBoard(RiZoda1_FishBase* fish) = 0;
    virtual void ShowGodLamp(RiZoda1_FishBase* fish) = 0;
    virtual void ShowFuncFishCome(int64_t gold, int32_t fishType) = 0;
    virtual engine::Task PreInitEff() = 0;
    // Asked by the message handlers (nothing until the effects override them).
    virtual void AddDropProp(RiZoda1_PlayerNode* /*player*/, RiZoda1_FishBase* /*fish*/,
                             const RiZoda1_DeadFishExtraInfoDef& /*drops*/) {}
    virtual void ShowUnlockAward(int64_t /*gold*/, RiZoda1_PlayerNode* /*player*/, engine::Vector3 /*position*/) {}
    virtual void ShowBossCome(int64_t /*gold*/, int32_t /*fishType*/) {}
};
