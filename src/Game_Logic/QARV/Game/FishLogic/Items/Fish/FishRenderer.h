#pragma once
// The look of a fish body: which renderer state it shows and whether the hit
// flash is on. DefaultFishRenderer is the one a body without its own gets; it
// keeps the state (drawing is the render back end's).
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishRendererStates.h"

class IFishEntity;

class FishRenderer : public FishBehaviour {
public:
    virtual void Init(IFishEntity* fish) { m_fish = fish; }
    virtual void SetRenderState(FishRendererStates state) { m_state = state; }
    // Whether the state can be taken now (a fading body refuses the freeze).
    virtual bool CheckSetRenderState(FishRendererStates state) {
        return state != FishRendererStates::Freeze || m_state != FishRendererStates::FadeOut;
    }
    virtual void SetHitState(bool on) { m_hit = on; }

    FishRendererStates State() const { return m_state; }
    bool HitOn() const { return m_hit; }
    IFishEntity* Fish() const { return m_fish; }

protected:
    IFishEntity* m_fish = nullptr;
    FishRendererStates m_state = FishRendererStates::Normal;
    bool m_hit = false;
};

class DefaultFishRenderer : public FishRenderer {};
