#pragma once
// The four stone bosses (124 to 127): they stand still, enter once, show an
// attack every 100 frames after the last one ended, and open the spirits to
// shots when their entrance ends. Their bodies are their own, never pooled.
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"

class RiZoda1_StoneBossFish : public RiZoda1_FishBase {
public:
    static constexpr int32_t m_iAttackAnimFrame = 34;
    static constexpr int32_t kBeatenChance = 12;  // a draw of 0..99 at most this plays the beaten action

    using RiZoda1_FishBase::RiZoda1_FishBase;

    const int32_t m_iHitAnimTime = 5;
    int32_t m_iLastHitActTime = 0;
    int32_t m_iEnterScreenTimeMax = 180;
    int32_t m_iEnterTime = 0;
    int32_t m_iIntervalFrame = 100;
    int32_t m_iPlayShowIndex = 1;
    engine::Vector3 m_fishRotation{0, 0, 0};
    engine::Ref<engine::Transform> m_fishObj_1, m_fishObj_3;
    engine::Ref<engine::Renderer> m_fishRender_1, m_fishRender_3;

    // The show action's table position and its script arguments for a show index 1..5.
    struct Show {
        int32_t act;
        engine::Value a, b, c;
        int32_t shake;
    };

    bool SetFishInfo(const RiZoda1_FishGeneralInfo& info) override;
    void InitShader() override;
    void InitAnim() override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void HandleHit() override;
    void LessenShaderChange(bool isRestoreMat) override;
    void HandleAddShowStatus() override;
    void Do_ShowActEnd() override;
    void UtTrack() override {}
    void NormalUt() override;
    void EnterScreenUt() override;
    void HitUt() override;
    void Destory(bool isHide) override;
    engine::SceneObject* GetFishBody() override;
    void DisplayPassEffect() override {}
    void OnPlayedCallBackFishAni(const std::string& actName) override;
    void SetEffShowObj(int32_t iShowType);

private:
    void overlayAll(float r, float g, float b, float a);

    static Show ShowOf(int32_t index);
};
