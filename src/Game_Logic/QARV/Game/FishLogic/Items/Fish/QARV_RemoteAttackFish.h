#pragma once
// The remote attack fish: turns to a gun and fires one fish shot in the
// middle of its (doubled) attack clip; appears with a dissolve.
#include <functional>
#include <map>
#include <memory>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "engine/core/Hook.h"

namespace engine {
class Shader;
}

class QARV_RemoteAttackFish : public QARV_FishBase {
public:
    // A player just seated is spared this long (UTC ms).
    static constexpr int64_t kEnterGraceMs = 5000;
    static inline std::map<int32_t, int32_t> m_iTotalAttackTimes;  // by fish type

    int32_t m_iAttackPos = -1;
    engine::Vector3 m_iAttackTarget;
    int32_t m_iAttackTimes = 0;
    int32_t m_iShotId = 0, m_iSkillType = 0;
    engine::Ref<engine::SceneObject> m_shotFirePos;
    engine::Ref<engine::SceneObject> m_appearEff;
    engine::Ref<engine::ClipPlayer> m_animApprearAnim;
    std::shared_ptr<engine::Shader> m_oraignShader;
    bool m_bDissolveAnim = true;

    // UTC ms now (tests set it).
    static inline engine::Hook<int64_t()> nowMs{"QARV_RemoteAttackFish::nowMs", "QARV", engine::HookUse::Watch};

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void Hit() override {}
    void HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iSkillType) override;
    void HandleAddDizziness() override;
    void EnterScreenUpdate() override;
    void AttackUt() override;
    void PlayAttackMusic();
};
