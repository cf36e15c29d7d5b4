#pragma once
// One body carrying several member fish: they swim, are hit and die together,
// and the one worth most (the leader) pays the group's coins.
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_GroupFish : public QARV_FishBase {
public:
    std::vector<std::shared_ptr<QARV_FishBase>> m_lisFish;
    std::vector<engine::Ref<engine::SceneObject>> m_lisReadyDeleteGo;
    int32_t m_iLeaderFish = -1;
    static constexpr int32_t DEAD_TIME = 40;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void SetFishDepth(int32_t depth) override;
    void InitAnim() override {}
    void HandleSpecialHit() override;
    void HandleSpeak(FishSpeakType) override {}
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void HandleDrop(int64_t) override {}
    void HandleHit() override;
    void HandleAddFreezeStatus() override;
    void HandleRemoveFreezeStatus() override;
    void DeadUpdate() override;
    void FishOutBoardUpdate() override;
    void HitUpdate() override;
    void HandlePauseUpdate() override;
    void Destory() override;
};
