#pragma once
// A player's shot in the second fishing game. It moves every fixed step,
// counts down once per logic frame, bounces off the board edges, homes in on
// its gun's locked fish and bursts into a net record. Only own shots collide;
// other seats' shots burst when the server's result for them arrives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/FishShared/FishShotLimits.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class RiZoda1_FishBase;
class RiZoda1_ShotContain;
class RiZoda1_GameContain;
class RiZoda1_PlayerNode;

// The fish boxes of one collision pass, shared by its shots.
struct RiZoda1_ShotPassBoxes {
    const std::vector<RiZoda1_IBumped*>* list = nullptr;
    size_t size = 0;
    uint64_t pass = ~uint64_t(0);
    std::vector<RiZoda1_OutlineBox> boxes;
};

enum class RiZoda1_ShotStatus : int32_t { NORMAL = 0, SOON_DESTROY = 1, DESTROY = 2 };

class RiZoda1_ShotBase : public RiZoda1_IBump, public RiZoda1_IBumped, public FishShotLimits {
public:
    static constexpr const char* TAG = "RiZoda1_ShotBase ";

    explicit RiZoda1_ShotBase(RiZoda1_ShotContain* contain);
    ~RiZoda1_ShotBase() override = default;

    int32_t m_destroyTime = 1;
    float m_fCurSpeed = 0;  // world units per second
    int32_t m_iShotID = 0;
    bool m_bSelf = false;
    int32_t m_iPos = 0;
    std::string m_key;
    int32_t m_iVirtualPos = -1;
    int32_t m_iShotLevel = 1;
    int32_t m_iShotBodyType = 0;
    uint8_t m_cBetMultiply = 0;
    int64_t m_iLastSpeNetTicks = 0;  // 100 ns ticks of the local clock
    int64_t betValue = 0;
    engine::Vector3 m_initPosition;
    engine::Ref<engine::SceneObject> m_shotObj;
    std::vector<engine::Ref<engine::Transform>> m_lisCollsion3dPoint;
    RiZoda1_Outline m_lisCollisionPoint;
    RiZoda1_ShotStatus m_iShotStatus = RiZoda1_ShotStatus::NORMAL;
    RiZoda1_ShotClassType m_iShotType = RiZoda1_ShotClassType::SHOT_NORMAL;
    int32_t m_curDestroyTime = 0;
    int32_t m_insuranceTime = 0;
    bool m_bIsLeftDir = false;
    bool m_bIsUpDir = false;
    engine::Ref<RiZoda1_FishBase> lockedFish;
    engine::Vector3 direction;
    int32_t m_iShowPos = 0;
    RiZoda1_ShotContain* shotContainer = nullptr;
    engine::Vector3 fishCalcPos;
    engine::Vector3 shotCalcPos;

    // ---- virtual operations, in their table order ----
    virtual void SetShotInfo(const RiZoda1_ShotGeneralInfo& info, engine::SceneObject* parent);
    virtual std::string GetAssetKey();
    virtual void Destroy();
    virtual void SoonDestroy();
    virtual void Explosion(RiZoda1_FishBase* fish);
    virtual void Move();
    virtual void ComputeCollisionPoint();
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>& objects) override;
    virtual void Antimissile();
    virtual bool JudgeOutBounds();
    const RiZoda1_Outline& GetCollision() override { return m_lisCollisionPoint; }

    // ---- non-virtual ----
    void UtShot();
    void FastUtShot() {}
    void UtPosition();
    void HandleInsurance();
    RiZoda1_ShotStatus GetShotStatus() const { return m_iShotStatus; }
    RiZoda1_ShotClassType GetShotClassType() const { return m_iShotType; }
    int32_t GetShotID() const { return m_iShotID; }
    engine::Vector3 GetCurPosition() const;
    int32_t GetPlayPos() const { return m_iPos; }

    // The logic frame's count, moved on by the shot container; the boxes of
    // the fish list of a collision pass are made once per frame for all shots.
    static inline uint64_t s_pass = 0;
    static inline RiZoda1_ShotPassBoxes s_passBoxes;

    // The local clock in 100 ns ticks; tests replace it.
    static inline int64_t (*s_localTicks)() = nullptr;
    // Seconds one move covers: the engine's fixed step.
    static float StepSeconds();

protected:
    RiZoda1_GameContain* gameContainer() const;
    std::shared_ptr<RiZoda1_PlayerNode> shooter() const;
    // The set-up every kind with a body shares.
    void TakeRecord(const RiZoda1_ShotGeneralInfo& info, engine::SceneObject* parent);
    void TurnBody();
    engine::Vector3 FishScreen(RiZoda1_FishBase* fish) const;
    engine::Vector3 ShotScreen(engine::Vector3 world) const;
    bool BurstOnLockOrOutline(const std::vector<RiZoda1_IBumped*>& objects);

private:
    static const std::vector<RiZoda1_OutlineBox>& BoxesOf(const std::vector<RiZoda1_IBumped*>& objects);
};
