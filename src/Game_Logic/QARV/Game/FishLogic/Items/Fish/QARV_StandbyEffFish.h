#pragma once
// A stand-by fish with four effect groups (appear, swim, stand-by, dead),
// from the body's effect lists or, without them, its "eff_*" children.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyFish.h"

class BY_FishEffControl;

class QARV_StandbyEffFish : public QARV_StandbyFish {
public:
    engine::Ref<engine::SceneObject> m_effAppear, m_effStandby, m_effDead, m_effSwim;
    engine::Ref<BY_FishEffControl> m_effControl;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void HandleRealDead() override;
    void OnPlaySwimAnim() override;
    void OnPlayStandbyAnim() override;
    virtual engine::SceneObject* GetAppearEff();
    virtual engine::SceneObject* GetStandbyEff();
    virtual engine::SceneObject* GetDeadEff();
    virtual engine::SceneObject* GetSwimEff();
    virtual void SetAppearEffShow(bool bShow);
    virtual void SetSwimEffShow(bool bShow);
    virtual void SetStandbyEffShow(bool bShow);
    virtual void SetDeadEffShow(bool bShow);

protected:
    engine::SceneObject* EffChild(const char* name);
};
