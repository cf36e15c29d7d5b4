/*
 * Declares a fish whose life runs through three phases, ejection, attack move and explosion, with
 * the current one kept in m_eNowStatus. HandleEjection and HandleAttack bring in the shot id and
 * target, and HanleTrackTarget passes on a new target under the stored shot id. The target is a
 * gun number from 0 to 3, and -1 marks ids, target and timers that are not set yet.
 */
#pragma once
// An urchin: rises from a jelly mother's place, drifts, flies at a gun and
// explodes there.
#include <array>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"

class QARV_Urchins : public QARV_FishBase {
public:
    enum class UrchinsStatus : int32_t { EJECTION = 0, ATTACK_MOVE = 1, EXPLOR = 2 };

    static inline const std::string URCHINS_EXPLOR = "UrchinsExplor";
    // Four points mirrored about x = 0, as many as there are valid targets.
    static inline const std::array<engine::Vector3, 4> m_AttackGunPos{
        engine::Vector3{-4.25f, -98, -4.85f}, {-1.41f, -98, -4.85f}, {1.41f, -98, -4.85f}, {4.25f, -98, -4.85f}};
    static inline const std::array<float, 4> m_fMoveCurveParamter1{2.1589899f, 2.56937f, 3.01544f, 3.4972f};
    static inline const std::array<float, 14> m_fMoveCurveParamter2{
        0.0178429f, 0.0535286f, 0.0892143f, 0.1249f, 0.160586f, 0.196271f, 0.231957f,
        0.267643f,  0.303329f,  0.33901399f, 0.3747f, 0.410386f, 0.446072f, 0.481757f};
    int32_t m_iShotID = -1;
    int32_t m_uEjectionFrom = -1;
    int32_t m_iEjectDirection = 0;
    int32_t m_iEjectDirectionPos = 0;
    int32_t m_iAttackTarget = -1;
    static inline const std::string m_strExplorKey = "Game/fishShotNet/prefab/fsn_11_1";
    engine::Ref<engine::SceneObject> m_oExplorEffect;
    int32_t m_iExplorTime = -1;
    int32_t m_iExplorMaxTime = 25;
    int32_t m_iEjectionTime = -1;
    static constexpr int32_t m_iEjectionMaxTime = 17;
    engine::Vector3 m_vecAttackStart;
    UrchinsStatus m_eNowStatus = UrchinsStatus::EJECTION;
    float m_fTargetDis = 0;
    // The gun-hit report, filled and kept: nothing sends it.
    QARV_FishShotHitGunDef m_lastHitGunReport;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleEjection(int32_t iShotID, int32_t iTarget, int32_t iEjectPos, int32_t iDrection);
    // Uses m_iShotID as it stands, which is -1 until a shot id has been stored.
    void HanleTrackTarget(int32_t iTarget) { HandleAttack(iTarget, m_iShotID, 0); }
    void Explosion(int32_t iExplorPos, int32_t iServerPos);
    void HandleDead(bool bMan, int64_t iExtraMoney) override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iSkillType) override;
    void NormalUpdate() override;
    void AttackUt() override;
    void Destory() override;

private:
    void AimAtTarget();
    // Rejects the initial -1 as well as 4 and above, so a target that passes fits a four-entry
    // table.
    bool ValidTarget() const { return m_iAttackTarget >= 0 && m_iAttackTarget < 4; }
};
