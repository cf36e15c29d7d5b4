/*
 * Declares a fish kind that overrides set-up, death, the defence status and the per-update steps
 * of the common base fish. Its places and speech marker are static, so all instances share them,
 * while effects and the chosen place belong to one fish.
 */
#pragma once
// The mussel: sits at one of four floor places for 200 updates, fading in and
// out; closes while it holds the defence status.
#include <array>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_Mejillon : public QARV_FishBase {
public:
    // Paired by index with m_rotation, so both tables must change together: entry 3 is (3.05,
    // -101, 1.9) with a yaw of -30. Entry 0 is all zeros in both.
    static inline const std::array<engine::Vector3, 4> m_position{
        engine::Vector3{0, 0, 0}, {-1.7f, -101, 0.95f}, {0.6f, -101, 2.35f}, {3.05f, -101, 1.9f}};
    static inline const std::array<engine::Vector3, 4> m_rotation{
        engine::Vector3{0, 0, 0}, {0, 18, 0}, {0, 40, 0}, {0, -30, 0}};
    static inline const std::string KEY_NEW_SPEAK = "MejillonNewSpeak";
    static inline int32_t m_newPlayerSpeak = -1;
    engine::Ref<engine::SceneObject> m_effect, m_deadEffect, m_appearEffect, m_defenseEffect;
    std::string m_dead_effect_key = "Game/effect/fish/prefab/eff_dead_1002";
    int32_t m_iPos = 0;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void HandleAddDefenseStatus() override;
    void HandleRemoveDefenseStatus() override;
    void NormalUpdate() override;
    void DeadUpdate() override;
    void FishOutBoardUpdate() override;
    void Destory() override;
};
