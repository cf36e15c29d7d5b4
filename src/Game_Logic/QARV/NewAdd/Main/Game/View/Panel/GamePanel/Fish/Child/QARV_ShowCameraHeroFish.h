#pragma once
// The hero bosses whose body stages its own show for a camera inside the body
// (fish types 161 and 174): a fixed two-leg walk, life and show time taken
// from the body's timeline, touch test and aim through that camera.
#include <array>
#include <cstdint>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossFishSupport.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossPerformBases.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
}

namespace Vellu_Qorb::Game {

class QARV_ShowCameraHeroFish : public QARV_HeroTimeLineNewBase {
public:
    std::array<engine::Vector3, 2> arrStartPos{engine::Vector3{-15, -99.3f, 0}, engine::Vector3{15, -99.3f, 0}};
    std::array<engine::Vector3, 2> arrEndPos{engine::Vector3{15, -99.3f, 0}, engine::Vector3{-15, -99.3f, 0}};
    std::array<engine::Vector3, 2> arrRot{engine::Vector3{0, 90, 30}, engine::Vector3{0, -90, -30}};
    float m_fSpeed = 0.08f;
    float m_fOneTrackFrame = 461;
    bool isPlayStandbyAnim = false;
    int32_t specialIdleAnimTime = 0;
    int32_t checkAnimTimer = 0;
    int32_t localTrackTimer = 0;
    engine::Ref<engine::Camera> m_showCamera;
    QARV_Outline m_mouseHitPolygon;
    engine::Vector3 DepthDir;

    bool SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) override;
    engine::Vector3 GetAutoFirePosition() override;
    bool IsMouseInScreenBounds(engine::Camera* fishCamera, engine::Vector2 mousePos) override;
    void InitShader() override {}
    void ComputeCollisionPoint() override;
    ShakeTransform* GetShakeTransform() override;
    void HideFishObj() override;
    void ShowFishPanel() override {}
    bool ShowSpecialUI() override { return false; }

    void SetChangeAnimTime();
    void SetPos();

protected:
    // Where the show camera sits under the body.
    virtual const char* ShowCameraPath() const = 0;

private:
};

}  // namespace Vellu_Qorb::Game
