#pragma once
// The fly snake (type 691): waits hidden until the fish container starts its
// 50-update appearance; dies with twice "dead0" and leaves in 60 updates.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyEffFish.h"

class QARV_FlySnakeFish : public QARV_StandbyEffFish {
public:
    int32_t m_iAniStatus = 0;  // 1 while the appearance plays
    int32_t m_iOutTime = 60;
    int32_t m_iCurOutTime = 0;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void ShowAppearAni();
    void HandleOutBoard() override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void HandleHit() override { QARV_StandbyEffFish::HandleHit(); }
    void HandleRealDead() override;
    void DeadUpdate() override;
    void EnterScreenUpdate() override;
    void FishOutBoardUpdate() override;

private:
    void PlaceOnStage();
};
