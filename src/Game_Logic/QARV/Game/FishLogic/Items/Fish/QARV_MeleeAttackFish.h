#pragma once
// The melee attack fish: swims up to a gun, waits 10 to 19 updates and
// strikes it in a loop until dizziness or the old toll gate's leaving.
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSpareMsg.h"

class QARV_MeleeAttackFish : public QARV_FishBase {
public:
    enum class MeleeAttackStatus : int32_t { NOT_ATTACK = 0, ATTACK_MOVE = 1, ATTACK = 2, WAIT = 3 };

    static inline std::map<int32_t, int32_t> m_iTotalAttackTimes;  // by fish type: one strike cycle
    static inline std::vector<engine::Vector3> m_offsetDownAttackPos, m_offsetUpAttackPos;
    static inline std::map<int32_t, bool> m_attackFish;  // by main id: arrival at the own gun noted

    int32_t m_iAttackPos = -1;
    engine::Vector3 m_vecAttack, m_vecMoveAim;
    MeleeAttackStatus m_meleeStatus = MeleeAttackStatus::NOT_ATTACK;
    engine::Vector3 m_vecStart;
    float m_fDistance = 0;
    int32_t m_iAttackTimes = 0;
    int32_t m_iAttackInteralTimes = 8;
    int32_t m_iWaitTimes = 0;
    int32_t m_iWaitMaxTimes = 20;
    engine::Ref<engine::SceneObject> m_attackEff;
    std::string m_attackEffKey;
    // The arrival report, filled and kept: nothing sends it.
    QARV_UdpMeleeAttackDef m_lastAttackReport;

    QARV_MeleeAttackFish();

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iSkillType) override;
    void HandleAddDizziness() override;
    bool ChangeFishStatus(FishStatus changeStatus) override;
    void AttackUt() override;
    void Destory() override;
    bool JudgeAttackEff() { return true; }
    void PlayAttackMusic() {}
};
