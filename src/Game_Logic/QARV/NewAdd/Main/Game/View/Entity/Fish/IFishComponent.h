#pragma once
// A part of a fish entity (track, animator control, buffs): told when the
// entity is set up for a spawn and when its body is bound. The other hooks
// are for a driver that runs the component; the entity itself does not.
#include <cstdint>

class IFishEntity;
struct QARV_FishGeneralInfo;

class IFishComponent {
public:
    virtual ~IFishComponent() = default;
    virtual void OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo& generalInfo) = 0;
    virtual void OnFishLoaded() = 0;
    virtual void OnLogicUpdate() = 0;
    virtual void OnMonoUpdate() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnFishDead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) = 0;
};
