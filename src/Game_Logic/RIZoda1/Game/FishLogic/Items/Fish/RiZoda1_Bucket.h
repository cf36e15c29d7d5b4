#pragma once
// The bucket (1000) and the drum (1001): fixed targets at one of five slots
// along the bottom of the board, hit and killed with their own actions.
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FadingTargetFish.h"

class RiZoda1_Bucket : public RiZoda1_FadingTargetFish {
public:
    static constexpr const char* KEY_NEW_SPEAK = "RiZoda1_BuckerNewSpeak";
    static const std::array<engine::Vector3, 5> m_position;
    static inline int32_t m_newPlayerSpeak = -1;

    using RiZoda1_FadingTargetFish::RiZoda1_FadingTargetFish;

    engine::Ref<engine::ClipPlayer> m_animation;

    bool SetFishInfo(const RiZoda1_FishGeneralInfo& info) override;
    std::string GetKey() override;
    void InitAnim() override;
    void Hit() override;
    void HandleHit() override;
    void AddSpeStatus(RiZoda1_FishSpeStatus) override {}
    void RemoveSpeStatus(RiZoda1_FishSpeStatus) override {}
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void HitUt() override;
    void Destory(bool isHide) override;
};
