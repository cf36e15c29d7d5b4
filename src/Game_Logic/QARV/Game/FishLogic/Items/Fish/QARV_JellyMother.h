/*
 * Declares a fish kind that builds on the common base fish by overriding set-up, the attack order,
 * status changes and the per-update steps, so one ejection can span many updates. What must last
 * between updates, such as target, shot id and ejection clock, is held per fish. The floor places
 * and lookup names are static and shared.
 */
#pragma once
// The jelly mother: stands at one of four floor places for 400 updates and
// plays an ejection on an attack order; the urchin leaves at 0.6 of it.
#include <array>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

namespace engine {
class ParticleEmitter;
}

class QARV_JellyMother : public QARV_FishBase {
public:
    static inline const std::string EJECT_URCHIN = "EjectUrchin";
    static inline const std::string URCHIN_TRACK = "UrchinTrack";
    // Valid indexes are 0 to 3, and index 0 is a real place here; the places differ only in x and
    // z.
    static inline const std::array<engine::Vector3, 4> m_v3AppearPosition{
        engine::Vector3{-5.17f, -98, 1.42f}, {-3.06f, -98, 2.21f}, {-0.31f, -98, 1.99f}, {4.94f, -98, 1.79f}};
    static inline const std::string m_strEjectionKey = "Game/effect/fish/prefab/eff_9_attack";
    engine::Ref<engine::SceneObject> m_oEjectionEffect;
    std::vector<engine::Ref<engine::ParticleEmitter>> m_lisParticles;
    int32_t m_iNowEjectTime = 0;
    int32_t m_iEjectMaxTime = 0;
    int32_t m_iUrchinTime = 0;
    int32_t m_iShotID = 0;
    int32_t m_iTarget = 0;
    int32_t m_iEjectDirection = 0;
    int32_t m_iMaxExistFrames = -1;
    std::vector<int32_t> m_lisShottedID;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iSkillType) override;
    bool ChangeFishStatus(FishStatus changeStatus) override;
    void NormalUpdate() override;
    void AttackUt() override;

private:
    // Const, so asking about an id cannot record it in m_lisShottedID.
    bool Shotted(int32_t id) const;
};
