#pragma once
// A gold fish: its body's "eff" child goes out at death and while leaving.
// Bodies come back from the pool, so set-up shows "eff" again.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_GoldFish : public QARV_FishBase {
public:
    engine::Ref<engine::SceneObject> m_effect;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void FishOutBoardUpdate() override;

protected:
    void HideEffect();
};
