/*
 * Declares two fish that plug into By_FishBase by overriding its hooks. The urchin overrides
 * set-up, death, attack, both update steps and destruction, and keeps a three-value phase beside
 * its own time counters, start and target points and effect reference. The puffer king overrides
 * only set-up and the pass effect, and adds one effect reference and one flag held by the class.
 * Tuning values are static, so all fish of a kind share them, while progress lives in each object.
 */
#pragma once
// The sea urchin thrown out of a jelly mother's spot, which arcs out, flies
// to a seat's gun with rising speed and bursts there (message 32 for the
// local gun), and the violent puffer king with its entrance and revival
// effect.
#include <array>
#include <cstdint>
#include <string>

#include "Game_Logic/By/Fish/By_FishBase.h"

class By_Urchins : public By_FishBase {
public:
    enum class UrchinsStatus : int32_t { EJECTION = 0, ATTACK_MOVE = 1, EXPLOR = 2 };
    static constexpr const char* URCHINS_EXPLOR = "UrchinsExplor";
    static constexpr const char* m_strExplorKey = "by/game/fishShotNet/prefab/fsn_11_1";
    static constexpr int32_t m_iEjectionMaxTime = 17;
    static constexpr int32_t kLifeFrames = 200;
    static constexpr int32_t kDeadFrames = 15;
    // Four points mirrored about x = 0 (-4.25, -1.41, 1.41, 4.25) at one height and depth; an
    // index must be within 0..3.
    static inline const std::array<engine::Vector3, 4> m_AttackGunPos{
        engine::Vector3{-4.25f, -98, -4.85f}, {-1.41f, -98, -4.85f}, {1.41f, -98, -4.85f}, {4.25f, -98, -4.85f}};
    static inline const std::array<float, 4> m_fMoveCurveParamter1{2.15899f, 2.56937f, 3.01544f, 3.4972f};
    // 0.0178429 × (2k + 1), k = 0..13.
    static const std::array<float, 14>& m_fMoveCurveParamter2();

    using By_FishBase::By_FishBase;

    int32_t m_uEjectionFrom = -1;
    int32_t m_iEjectDirection = 0;
    int32_t m_iEjectDirectionPos = 0;
    int32_t m_iAttackTarget = -1;
    engine::Ref<engine::SceneObject> m_oExplorEffect;
    int32_t m_iExplorTime = -1;
    int32_t m_iExplorMaxTime = 25;
    // Starts at -1 like m_iExplorTime, so a count of 0 can be told from the initial state.
    int32_t m_iEjectionTime = -1;
    engine::Vector3 m_vecAttackStart;
    engine::Vector3 m_vecAttackTarget;
    UrchinsStatus m_eNowStatus = UrchinsStatus::EJECTION;
    float m_fTargetDis = 0;

    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iShotType) override;
    void NormalUt() override;
    void AttackUt() override;
    void Destory(bool isHide) override;
    // iEjectPos: the jelly mother's spot, 0..3.
    void HandleEjection(int32_t iShotID, int32_t iTarget, int32_t iEjectPos, int32_t iDrection);
    void HanleTrackTarget(int32_t iTarget);
    void Explosion(int32_t iExplorPos, int32_t iServerPos);

private:
    void AimAtTarget();
    engine::Vector3 Spot() const;
};

class By_ViolentPufferKing : public By_FishBase {
public:
    static constexpr const char* kReviveKey = "by/game/effect/fish/prefab/24_fuhuo";
    static constexpr float kReviveLife = 3;
    // Static, so it outlives each fish: a value set through one king is what the next one sees
    // until it is changed again.
    static inline bool m_bInitAppearOne = false;
    using By_FishBase::By_FishBase;
    engine::Ref<engine::SceneObject> m_fuhuo;
    bool SetFishInfo(const By_FishGeneralInfo& info) override;
    void DisplayPassEffect() override;
};
