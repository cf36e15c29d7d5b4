#pragma once
// The fish as renderers, components, state nodes and controllers see any
// fish, the entity kinds included. The fish base implements every member.
#include <cstdint>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishEntityData.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishRendererStates.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Status/FishStatus.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class QARV_TableItem;
class IFishPrefabInfo;
struct QARV_FishGeneralInfo;

class IFishEntity {
public:
    virtual ~IFishEntity() = default;

    // ---- properties ----
    virtual uint32_t TotalBet() const = 0;
    virtual void SetTotalBet(uint32_t value) = 0;
    virtual int32_t ShotBet() const = 0;
    virtual void SetShotBet(int32_t value) = 0;
    virtual bool IsLocalFish() const = 0;
    virtual void SetIsLocalFish(bool value) = 0;
    virtual int64_t LastBetValue() const = 0;
    virtual void SetLastBetValue(int64_t value) = 0;
    virtual bool IsCycleFish() const = 0;
    virtual void SetIsCycleFish(bool value) = 0;
    virtual QARV_TableItem* TableItem() const = 0;
    virtual void SetTableItem(QARV_TableItem* value) = 0;
    virtual int32_t DeadPos() const = 0;
    virtual void SetDeadPos(int32_t value) = 0;
    virtual FishStatus Status() const = 0;
    virtual void SetStatus(FishStatus value) = 0;
    virtual FishRendererStates RendererState() const = 0;
    virtual void SetRendererState(FishRendererStates value) = 0;

    // ---- operations ----
    // The spawn entry point; false when no body could be had for the fish type.
    virtual bool SetFishInfo(QARV_FishGeneralInfo& generalInfo, engine::SceneObject* parent) = 0;
    virtual void BindFishGo(engine::SceneObject* go) = 0;
    // The fish body's transform.
    virtual engine::Transform* GetRootNode() = 0;
    // The bound object's transform; none while unbound.
    virtual engine::Transform* GetPrefabNode() = 0;
    // The body object's scene component of kind T, or none.
    template <class T>
    T* GetFishComponent() {
        engine::Transform* root = GetRootNode();
        return root && root->sceneObject() ? root->sceneObject()->get<T>() : nullptr;
    }
    virtual int64_t GetExtraMoney() = 0;
    virtual bool CanBeLocked() = 0;
    virtual IFishPrefabInfo* GetFishPrefabInfo() = 0;
    virtual void Hit() = 0;
    virtual FishEntityData GetFishEntityData() = 0;
    virtual void HandleDropByLocal(int64_t iExtraMoney, int32_t iFishMainId) = 0;
    // The fish's speed factor (1 = normal).
    virtual float GetSpeed() = 0;
    virtual void LogicUpdate() = 0;
    // iDeadDelay in logic frames.
    virtual void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) = 0;
    virtual void KillEntity() = 0;
    virtual int32_t GetCurrentFrame() = 0;
    virtual int32_t GetTotalFrames() = 0;
    virtual engine::Vector3 GetDefaultAutoFirePosition() = 0;
};
