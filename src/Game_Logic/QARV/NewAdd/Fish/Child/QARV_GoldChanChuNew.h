/*
 * Declares a fish that crosses the board on one of two mirrored routes and derives its position
 * from an update count. Its route fields are its own and SetFishInfo hands them to the base.
 * Pausing, speeding up and icing all meet in one animation speed.
 */
#pragma once
// The gold toad (types 78 and 2078): hops across the board between x = -11
// and 11, 55 updates of hopping and 36 of rest per 91-update jump.
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GoldFish.h"

class QARV_GoldChanChuNew : public QARV_GoldFish {
public:
    // The three lists share an index: entry 0 runs towards positive x with yaw 90, entry 1 back
    // with yaw -90.
    std::vector<engine::Vector3> arrStartPos{{-11, -98, 0}, {11, -98, 0}};
    std::vector<engine::Vector3> arrEndPos{{11, -98, 0}, {-11, -98, 0}};
    std::vector<engine::Vector3> arrRot{{0, 90, 0}, {0, -90, 0}};
    // Five jumps of 91 updates. Their 5 x 55 moving updates at speed 0.08 cover the 22 units.
    float m_fOneTrackFrame = 455;
    bool bPause = false;
    int32_t SpeedRate = 1;
    int32_t jump = 0, lastJump = 0;
    int32_t oneJumpFram = 91;
    int32_t moveFrame = 55;
    bool m_isHealthFloatFish = false;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    engine::SceneObject* GetFishBody() override;
    FishLayer GetSwimLayer() override;
    void ChangeFishType() override;
    void RevertFishType() override;
    std::string GetKey() override;
    void HandleAddIceStatus() override;
    void HandleRemoveIceStatus() override;
    void PauseAnim() override;
    void ContinueAni() override;
    void FastAni(float speedRate) override;
    void NormalUpdate() override;
    void UpdateLocalTrack() override;
    void PlayMoveAni();

private:
    void SetAnimSpeed();
};
