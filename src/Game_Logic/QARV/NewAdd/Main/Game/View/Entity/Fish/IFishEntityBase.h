#pragma once
// What the fish entity and its helpers use of the fish they sit on (the fish
// base with its performance death). The fish base implements it; the Base…
// operations are its own versions of the members the entity overrides.
#include <cstdint>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishEntity.h"

namespace engine {
class ClipPlayer;
class StateAnimator;
}  // namespace engine
class ITrackUpdate;

class IFishEntityBase : public IFishEntity {
public:
    // The fish base's set-up on a pooled body (it calls InitAnim); false when
    // no body could be had, nothing else set up then.
    virtual bool BaseSetFishInfo(QARV_FishGeneralInfo& generalInfo, engine::SceneObject* parent) = 0;
    virtual void BaseInitAnim() = 0;
    // The performance-fish death: with a delay above 0 the fish turns
    // SPASTICITY and its status logic runs the dead handling when the
    // countdown ends.
    virtual void BaseDead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) = 0;
    virtual void InitAnim() = 0;
    // DEAD, OUT_BOARD and DESTROY refuse a later OUT_BOARD.
    virtual void SetFishStatus(FishStatus status) = 0;

    virtual int32_t FishType() const = 0;
    // The pooled body object; none before the first set-up.
    virtual engine::SceneObject* FishBodyInfo() const = 0;
    virtual engine::ClipPlayer* FishAnimation() const = 0;
    virtual engine::StateAnimator* FishAnimator() const = 0;
    virtual void SetFishAnimator(engine::StateAnimator* animator) = 0;
    // Unregister from / register with the fish-animation manager.
    virtual void ClearFromAnimManage() = 0;
    virtual void RegisterToAnimManage() = 0;
    virtual void ChangeSpeed(int32_t speed) = 0;

    // Elapsed logic frames, life in logic frames, heading in degrees.
    virtual float NormalUtCountNum() const = 0;
    virtual int32_t ExistFrames() const = 0;
    virtual double AngleValue() const = 0;
    // The classic track updater, or none.
    virtual ITrackUpdate* TrackUpdate() const = 0;
};
