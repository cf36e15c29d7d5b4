#pragma once
// The hermit crab: walks the sea floor, fades in and out, hides in its shell
// while it holds the defence status.
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_HermitCrab : public QARV_FishBase {
public:
    static inline const std::string KEY_NEW_SPEAK = "HermitCrabNewSpeak";
    static inline int32_t m_newPlayerSpeak = -1;
    engine::Ref<engine::SceneObject> m_effect, m_yiying, m_appearEffect, m_defenseEffect;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void HandleAddDefenseStatus() override;
    void HandleRemoveDefenseStatus() override;
    void NormalUpdate() override;
    void DeadUpdate() override;
    void FishOutBoardUpdate() override;
};
