#pragma once
// The clam (1002): shows up at one of four places, fades in, stays 200
// normal frames, fades out, and dies with its own dead effect.
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FadingTargetFish.h"

class RiZoda1_Mejillon : public RiZoda1_FadingTargetFish {
public:
    static constexpr const char* KEY_NEW_SPEAK = "MejillonNewSpeak";
    static const std::array<engine::Vector3, 4> m_position;  // by track id - 1
    static inline int32_t m_newPlayerSpeak = -1;

    explicit RiZoda1_Mejillon(RiZoda1_FishContain* contain);

    engine::Ref<engine::SceneObject> m_defenseEffect;

    bool SetFishInfo(const RiZoda1_FishGeneralInfo& info) override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void DeadUt() override;
    void Destory(bool isHide) override;
};
