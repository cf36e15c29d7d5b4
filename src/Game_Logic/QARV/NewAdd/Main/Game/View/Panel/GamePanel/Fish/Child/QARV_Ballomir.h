#pragma once
// The hero boss of fish type 1581: walks a track as wide as the screen and
// stops once per leg at its middle for a stand-by pose; its death is a
// timeline performance with no panel of its own.
#include <array>
#include <cstdint>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossFishSupport.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossPerformBases.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
}

namespace Vellu_Qorb::Game {

class QARV_Ballomir : public QARV_HeroTimeLineNewBase {
public:
    static constexpr int32_t kFishType = 1581;
    static constexpr const char* ANIM_STANDBY_XS = "eff_ani_1581_standby_xs";
    static constexpr const char* ANIM_STANDBY_CX = "eff_ani_1581_standby_cx";

    std::array<engine::Vector3, 2> arrStartPos{engine::Vector3{-15, -97.7f, 0}, engine::Vector3{15, -97.7f, 0}};
    std::array<engine::Vector3, 2> arrEndPos{engine::Vector3{15, -97.7f, 0}, engine::Vector3{-15, -97.7f, 0}};
    std::array<engine::Vector3, 2> arrRot{engine::Vector3{350, 97.8f, 50}, engine::Vector3{345, 255, 310}};
    float m_fSpeed = 0.08f;
    float m_fOneTrackFrame = 461;
    static constexpr float TRACK_Y = -97.7f;
    static constexpr float OFFSCREEN_MARGIN = 3.0f;
    bool isPlayStandbyAnim = false;
    bool canShowStandbyAnim = true;
    bool hasCrossedMidpoint = false;
    int32_t specialIdleAnimTime = 0;
    int32_t standbyAnimTimer = 0;
    int32_t localTrackTimer = 0;
    engine::Ref<engine::ClipPlayer> m_pEffAnimation;
    engine::Vector3 DepthDir;

    bool SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) override;
    void InitShader() override {}
    void NormalUpdate() override;
    void SetLocalTrackInfo(float fCutUpdate, float fSpeed) override;
    void UpdateLocalTrack() override;
    void HideFishObj() override;
    void ShowFishPanel() override {}
    bool ShowSpecialUI() override { return false; }

    void RebuildTrackByScreenBounds();
    void SetChangeAnimTime();
    void SetPos();

private:
    // Starts the mid-screen pose when this frame's step crosses the leg's middle.
    bool TryStartMidPose();
};

}  // namespace Vellu_Qorb::Game
