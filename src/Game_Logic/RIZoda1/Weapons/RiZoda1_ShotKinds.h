#pragma once
// The shot kinds: a plain shot with trails, the special (ice, electric,
// vampire) body, the super shot that bursts at once, the through shot that
// flies on after each burst, and the freeze shot that reports every fish.
#include "Game_Logic/FishShared/FishShotKinds.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotBase.h"

class RiZoda1_ShotWithTrail : public FishTrailShot<RiZoda1_ShotBase, RiZoda1_ShotGeneralInfo> {
public:
    using FishTrailShot::FishTrailShot;
};

class RiZoda1_SpeShotBase : public RiZoda1_ShotBase {
public:
    using RiZoda1_ShotBase::RiZoda1_ShotBase;
    std::string GetAssetKey() override;
};

class RiZoda1_SuperShotBase
    : public FishSuperShot<RiZoda1_ShotBase, RiZoda1_ShotGeneralInfo, RiZoda1_ShotClassType::SHOT_SUPER> {
public:
    using FishSuperShot::FishSuperShot;
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>& objects) override;
};

class RiZoda1_ThroughShotBase : public RiZoda1_ShotBase {
public:
    using RiZoda1_ShotBase::RiZoda1_ShotBase;
    std::string GetAssetKey() override;
    void SetShotInfo(const RiZoda1_ShotGeneralInfo& info, engine::SceneObject* parent) override;
};

class RiZoda1_FreezeShotBase : public RiZoda1_ShotBase {
public:
    static constexpr int32_t m_iInteralExplosionTime = 150;
    static constexpr int32_t kMaxSlots = 3;
    static constexpr int32_t kClockStep = 25;
    using RiZoda1_ShotBase::RiZoda1_ShotBase;
    std::string m_assetPath;
    static inline std::vector<engine::Vector3> m_explosioinPos = std::vector<engine::Vector3>(12);
    std::vector<engine::Ref<engine::SceneObject>> m_explosion;  // the slots; empty ones show nothing
    int32_t m_iCurTime = 0;  // runs on across reuses
    int32_t m_iExplosionIndex = 0;
    bool m_bCollision = false;
    void SetShotInfo(const RiZoda1_ShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Move() override;
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>& objects) override;
    void Destroy() override;
    void ComputeCollisionPoint() override {}
    void Explosion(RiZoda1_FishBase*) override {}
    // Message 85: the head and one entry per fish; the send's result.
    static int32_t SendFreezeNet(int32_t shotId, int32_t seat, const std::vector<RiZoda1_FishBase*>& fish);
};
