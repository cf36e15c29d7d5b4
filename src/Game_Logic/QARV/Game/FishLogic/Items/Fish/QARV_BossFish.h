#pragma once
// A boss: enters with "appear0" (twice its length), then swims at once or
// tells its story ("speak0") until the final speech; answers calls.
#include <map>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_BossFish : public QARV_FishBase {
public:
    enum class EnterScreenStatus : int32_t { ENTER = 0, SPEAK = 1, CHANGE = 2 };

    static inline std::map<int32_t, int32_t> m_iEnterScreenTimeMax, m_iCallTimeMax;  // by fish type, in updates
    int32_t m_iEnterTime = 0, m_iCallTime = 0;
    int32_t m_iStoryId = 0;
    engine::Vector3 m_fishRotation{0, 180, 0};
    EnterScreenStatus m_enterScreenStatus = EnterScreenStatus::ENTER;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    engine::SceneObject* GetFishBody() override;
    void HandleCall() override;
    void NormalUpdate() override;
    void EnterScreenUpdate() override;
    void CallFishUpdate() override;
    void Destory() override;
    virtual void HandleBossSpeakFinal();
    virtual void UpdateEnter();
    virtual void UpdateChange() {}
    virtual void HandleBossStory();
    virtual void HandleBossNoStroy();
};
