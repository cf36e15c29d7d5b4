#pragma once
// The helmet fish: closes while it holds the defence status.
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

// The once-per-run first-appearance marker of the shell fish, kept in the stored settings.
int32_t QARV_ShellFishNewSpeak(int32_t& marker, const std::string& key);

class QARV_Helmet : public QARV_FishBase {
public:
    static inline const std::string KEY_NEW_SPEAK = "HelmetNewSpeak";
    static inline int32_t m_newPlayerSpeak = -1;
    engine::Ref<engine::SceneObject> m_effect, m_hudunEffect;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override { QARV_FishBase::HandleDead(bMan, iExtraMoney); }
    void HandleAddDefenseStatus() override;
    void HandleRemoveDefenseStatus() override;
    void FishOutBoardUpdate() override { QARV_FishBase::FishOutBoardUpdate(); }
    void Destory() override { QARV_FishBase::Destory(); }
};
