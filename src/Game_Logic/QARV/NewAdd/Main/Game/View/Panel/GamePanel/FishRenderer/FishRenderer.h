#pragma once
// The look of one fish body: one render state at a time (fade in, fade out,
// freeze, normal) and the hit overlay beside it. The fish drives it.
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishRendererStates.h"

class IFishEntity;

class FishRenderer : public FishBehaviour {
public:
    virtual void Init(IFishEntity* fish) = 0;
    virtual void SetRenderState(FishRendererStates state) = 0;
    virtual FishRendererStates GetCurrentState() const = 0;
    virtual bool CheckSetRenderState(FishRendererStates state) = 0;
    virtual void SetHitState(bool enable) = 0;
};

const char* FishRendererStateName(FishRendererStates state);
