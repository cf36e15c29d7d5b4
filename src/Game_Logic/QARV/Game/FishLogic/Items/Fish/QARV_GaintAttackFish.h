/*
 * Adds a violent phase and an attack phase to the base fish, each with its own update override and
 * counters. The virtual methods from BecomeViolent to GetAttackTarget let a derived fish replace
 * single steps.
 */
#pragma once
// The giant attack fish: turns violent (24 updates, then its violent texture
// and scale 1.2) and fires a fish shot on update 15 of its attack clip.
#include <array>
#include <map>
#include <memory>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

namespace engine {
class Texture;
}

class QARV_GaintAttackFish : public QARV_FishBase {
public:
    // Four points mirrored about x = 0, so an index must be 0 to 3.
    static inline const std::array<engine::Vector3, 4> m_AttackGunPos{
        engine::Vector3{-4.87f, -103, -3}, {-1.6f, -103, -3}, {1.6f, -103, -3}, {4.87f, -103, -3}};
    // Static, so all fish of one type share the entry.
    static inline std::map<int32_t, int32_t> m_iAttackTimeMax;  // by fish type, in updates

    // Counting from 0 through 23 gives the 24 updates.
    uint32_t m_iVoilentTotalTime = 23;
    uint32_t m_iVoilentCurTime = 0;
    engine::Ref<engine::SceneObject> m_oVoilentEffect;
    int32_t m_iAttackTimes = 0;
    int32_t m_iShotAppearTime = 15;
    engine::Vector3 m_vLastPosion;
    engine::Vector3 m_v3AttackTarget;
    int32_t m_iAttackTarget = 0;
    int32_t m_iShotID = 0;
    QARV_FishShotClassType m_iShotType = QARV_FishShotClassType::FISH_SHOT_NORMAL;
    engine::Ref<engine::SceneObject> m_goFirePos;
    std::shared_ptr<engine::Texture> m_oraignTexture;
    engine::Ref<engine::ClipPlayer> m_kaungbaoAni;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void AddSpeStatus(QARV_FishSpeStatus speStatus) override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iSkillType) override;
    void VoilentUpdate() override;
    void AttackUt() override;
    // Empty, so the base pause step does not run for this fish.
    void HandlePauseUpdate() override {}
    void Destory() override;
    virtual void BecomeViolent();
    virtual std::shared_ptr<engine::Texture> GetViolentTexture();
    virtual engine::Vector3 GetShotStartPos(bool violent);
    virtual void ShotBullet();
    // Gives two results: the point as return value and an index through the reference.
    virtual engine::Vector3 GetAttackTarget(int32_t target, int32_t& index);

protected:
    std::shared_ptr<engine::Texture> MainTexture() const;
    void SetMainTexture(std::shared_ptr<engine::Texture> t);
};
