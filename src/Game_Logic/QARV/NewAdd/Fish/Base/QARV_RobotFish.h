#pragma once
// The robot boss (type 1290): enters hidden, four batteries go out one per
// quarter of its life, no stand-by clips in its last 200 updates; leaving
// hides it and recycles it 99 updates later; its death slows the whole game.
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyEffFish.h"

class QARV_RobotFish : public QARV_StandbyEffFish {
public:
    static inline const std::string SHOW_BOMBDISPOSAL_PANEL = "showBombDisposalPanel";
    static inline const std::string ROBOT_FISH_COMING = "robotFishComing";
    static inline const std::string kBatteryPath = "1290/Bip001/Bip001 Pelvis/Bip001 Spine/Bone002_body_/eff/eff_ct/";
    static inline const std::string kBodyEffPath = "1290/Bip001/Bip001 Pelvis/Bip001 Spine/Bone002_body_/eff";

    engine::Ref<engine::Transform> standByEff0, standByEff1, standByEff3, deadEff, ctEff, batteryEff;
    engine::Ref<engine::Transform> batteryA, batteryB, batteryC, batteryD;
    engine::Ref<engine::SceneObject> m_pAutoFirePos0, m_pAutoFirePos1, m_pAutoFirePos2;
    int32_t m_iDelayScreenEff = 100;
    int32_t m_iDelayBgChange = 25;
    int32_t m_iDelayFishOutBoard = 80;
    int32_t m_iDelayOutBoardBg = 20;
    bool m_bIsRecycle = false;
    bool m_bFindBatteryObj = false;
    int32_t m_iBatteryCounter = 0;
    int32_t m_iBatteryDuration = 0;
    int32_t m_iCurBatteryIndex = 0;
    float m_deltaTime = 0;
    static constexpr int32_t kBossEnterTimes = 260;  // the appearance, in updates
    int32_t m_iBossEnterTimes = kBossEnterTimes;
    bool m_bEnterRoomAfterBossShowUp = false;
    bool m_bShowUpComplete = false;
    int32_t m_iSwimSoundCounter = 0;
    bool m_bWaitForLeave = false;
    int32_t m_iHitCounter = 0;
    int32_t m_iIdleSpeakCounter = 1;

    ~QARV_RobotFish() override;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    engine::SceneObject* GetAutoFirePos(int32_t pos) override;
    engine::SceneObject* GetRealyAutoFirePos(int32_t pos) override { return GetAutoFirePos(pos); }
    engine::Vector3 GetFish3DPosition(int32_t iLockTarget) override;
    bool GetIfNeedDeadScaleEff() override { return false; }
    void HandleOutBoard() override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void HandleDrop(int64_t) override { QARV_StandbyEffFish::HandleDrop(0); }
    void HandleHit() override;
    void NormalUpdate() override;
    void HandleRealDead() override;
    void DeadUpdate() override;
    void EnterScreenUpdate() override;
    void FishOutBoardUpdate() override;
    void Destory() override;
    void animationUpdate() override;

    void BatteryDry();
    void HideAllEff();
    void ResetBatteryColor();
    void PlayAnim(const std::string& animName);
    void SetSwim(int32_t counter) { m_bSwim = counter != 0; }
    void HandleFishTideLeave(QARV_RobotFish* robotFish);
    void DestoryObj();
    void SendReferenceToRoomBackgroundManager(QARV_RobotFish*) {}
    // A robot made at the start of its life waits, hidden and entering, for
    // the arrival that plays its appearance; ShowUpPlayed() ends that wait:
    // the body shows and the robot swims on from the start of its life.
    bool WaitsForShowUp() const;
    void ShowUpPlayed();

private:
    void FindBatteries();
    void SetSpecialBossStatusOff();
    void LeaveSteps(QARV_RobotFish* robot);
    // The global time scale back to 1 when this robot's slow motion is on.
    void EndSlowMotion();
    bool m_bSlowing = false;
};
