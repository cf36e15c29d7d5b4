#pragma once
// The freeze skill's shot: no body; it steps through up to three slots on
// the fast tick and, past half of them, reports every fish on the board at
// once with message 85.
#include "Game_Logic/By/Weapons/By_ShotBase.h"

#include <array>

class By_FreezeShotBase : public By_ShotBase {
public:
    static constexpr const char* m_assetPath = "by/game/effect/player_skill/prefab/skill_eff_dingping";
    static constexpr int32_t m_iInteralExplosionTime = 150;  // ms between slots
    static constexpr int32_t kFastTickMs = 25;
    static constexpr int32_t kMaxSlots = 3;
    static inline std::array<engine::Vector3, 12> m_explosioinPos{};

    explicit By_FreezeShotBase(By_ShotContain* contain) : By_ShotBase(contain) {}

    std::vector<engine::Ref<engine::SceneObject>> m_explosion;  // one slot per step; nothing fills them yet
    int32_t m_iCurTime = 0;  // ms; kept across reuse
    int32_t m_iExplosionIndex = 0;
    bool m_bCollision = false;

    void SetShotInfo(const By_ShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Move() override;
    bool CollisionObject(const std::vector<By_IBumped*>& objects) override;
    void Destroy() override;
    void ComputeCollisionPoint() override {}
    void Explosion(By_FishBase*) override {}

    // Message 85 for the fish given: head then one packed fish each.
    static int32_t SendFreezeNet(int32_t shotId, int32_t seat, const std::vector<By_FishBase*>& fish);
};
