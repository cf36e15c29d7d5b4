#pragma once
// What the game container, the seats and the fish container ask of the table
// parts that live elsewhere (guns, shots, nets, fish bullets, supports,
// background, collision, effects). Every operation does nothing by default,
// so a part not yet attached leaves the logic frame running.
#include <cstdint>
#include <string>

#include "Game_Logic/FishShared/FishTableMsgFwd.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class SceneObject;
}
class By_FishBase;
struct By_FishDeadInfo;
using By_DeadFishExtraInfoDef = fish_msg::DeadFishExtraInfoDef<"By_">;

// A seat's gun.
class IBy_Gun {
public:
    virtual ~IBy_Gun() = default;
    virtual void SetLockedFish(int32_t /*gunIndex*/, By_FishBase* /*fish*/) {}
    virtual void ClearLockedFish(int32_t /*gunIndex*/) {}
    virtual void Show() {}
};

class IBy_GunContain {
public:
    virtual ~IBy_GunContain() = default;
    virtual void Update() {}
    virtual void CheckControl() {}
    virtual void InitGunPos() {}
    virtual void Clear() {}
    // The gun of a server seat, or none.
    virtual IBy_Gun* GetGun(int32_t /*seat*/) { return nullptr; }
    virtual void ChangeBet(int32_t /*seat*/, int64_t /*betValue*/) {}
    virtual void AddGunStatus(int32_t /*seat*/, int32_t /*status*/) {}
    virtual void RemoveGunStatus(int32_t /*seat*/, int32_t /*status*/) {}
    virtual void SetSplitGunUseLastTargetPos(int32_t /*seat*/, bool /*use*/) {}
    virtual void ExecSendOneShot(int32_t /*seat*/) {}
    virtual void AddGun(int64_t /*betValue*/, int32_t /*seat*/, int32_t /*displaySeat*/) {}
    virtual void RemoveGun(int32_t /*seat*/) {}
    virtual void GunShot(int32_t /*seat*/, bool /*bSpe*/, int32_t /*virtualPos*/) {}
    virtual void ChangeGun(int32_t /*seat*/, int32_t /*weaponId*/) {}
    virtual void ChangeThroughGunBody(int32_t /*seat*/) {}
    virtual void ChangeNormalGunBody(int32_t /*seat*/) {}
    virtual void SetThroughGunEffectShow(int32_t /*seat*/, bool /*show*/) {}
};

class IBy_ShotContain {
public:
    virtual ~IBy_ShotContain() = default;
    virtual void Init() {}
    virtual void Update() {}
    virtual void FastUpdate() {}
    virtual void Release() {}
    // The server reported the burst of a seat's shot.
    virtual void Explosion(int32_t /*shotId*/, int32_t /*seat*/) {}
    virtual void RemoveShot(int32_t /*seat*/) {}
    virtual void RemoveShot2(int32_t /*seat*/, int32_t /*shotId*/) {}
};

class IBy_NetContain {
public:
    virtual ~IBy_NetContain() = default;
    virtual void Init() {}
    virtual void Update() {}
};

class IBy_FishShotContain {
public:
    virtual ~IBy_FishShotContain() = default;
    virtual void Update() {}
};

class IBy_SupportContain {
public:
    virtual ~IBy_SupportContain() = default;
    virtual void Update() {}
    // The "supportContain" object, parent of the frozen-sea overlay.
    virtual engine::SceneObject* SupportObject() { return nullptr; }
};

class IBy_BackGroundContain {
public:
    virtual ~IBy_BackGroundContain() = default;
    virtual void Update() {}
    virtual void ReadyChangeTollGate() {}
    virtual void FirstBG() {}
    // Turns the background camera to the own side of the table.
    virtual void AdjustCameraBg() {}
    // The camera of the fish seen from above (type 56) and the depth camera; none by default.
    virtual engine::Camera* fourCamera() { return nullptr; }
    virtual engine::Camera* threeCamera() { return nullptr; }
};

class IBy_CollisionOperator {
public:
    virtual ~IBy_CollisionOperator() = default;
    virtual void UtCollisionOperate() {}
};

class IBy_EffectManager {
public:
    virtual ~IBy_EffectManager() = default;
    virtual void Ut50Millic() {}
    virtual void OnFishDead(const By_FishDeadInfo& /*info*/, int32_t /*delay*/) {}
    virtual void NotifyFishOutBoard(By_FishBase* /*fish*/) {}
    // Barrel mark of a seat; no fish clears it.
    virtual void ShowLock(int32_t /*seat*/, int32_t /*gunIndex*/, By_FishBase* /*fish*/) {}
    virtual void ShowGodLamp(By_FishBase* /*fish*/) {}
    virtual void ShowWaveCome() {}
    // The whole-screen bomb's blast at a world position, and the camera shake.
    virtual void ShowExplosion(engine::Vector3 /*worldPos*/) {}
    virtual void ShakeCamera() {}
    // A fish's speech bubble: shown or its text replaced, and removed.
    virtual void ShowSpeak(By_FishBase* /*fish*/, const std::string& /*text*/) {}
    virtual void RemoveSpeak(By_FishBase* /*fish*/) {}
    // A seat's effects when its player leaves.
    virtual void RemoveEffect(int32_t /*seat*/) {}
    virtual void ShowSpecialFishExtraWinTips(int32_t /*seat*/, int32_t /*fishType*/, int64_t /*gold*/, int32_t /*delay*/) {}
    virtual void ShowUnlockAward(engine::Vector3 /*pos*/, int64_t /*gold*/, int32_t /*seat*/) {}
    virtual void ShowFuncFishCome(int32_t /*gold*/, int32_t /*fishType*/) {}
    virtual void ShowBossCome(int32_t /*gold*/, int32_t /*fishType*/) {}
    // A dead fish's prop drops from its drop record.
    virtual void AddDropProp(int32_t /*seat*/, By_FishBase* /*fish*/, const By_DeadFishExtraInfoDef& /*drops*/) {}
    virtual void AddDropThroughGun(int32_t /*seat*/, By_FishBase* /*fish*/) {}
    virtual engine::Task PreInitEff();
};
