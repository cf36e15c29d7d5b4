#pragma once
// One player shot: a pooled body that flies every drawn frame, bounces off the
// screen edges once per logic frame, follows a locked fish when it has one,
// tests its integer screen points against the table's fish and bursts into a
// net record. Lifetimes and counters count 50 ms logic frames.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class Transform;
class MeshRenderer;
class Camera;
}  // namespace engine
class QARV_ShotContain;
class QARV_GameContain;
class QARV_PlayerNode;
class QARV_FishBase;
class QARV_GameGlobalParam;

enum class QARV_ShotStatus : int32_t { NORMAL = 0, SOON_DESTROY = 1, DESTROY = 2 };

class QARV_ShotBase : public QARV_IBump, public QARV_IBumped {
public:
    static constexpr int32_t INSURANCE_TIME = 600;
    static constexpr int32_t MYSELF_INSURANCE_TIME = 750;
    static constexpr int32_t kMaxCollisionMarkers = 10;
    static constexpr int32_t kShotFishType = 9999;
    static constexpr int32_t kCannonSoundGroup = 6;  // how a shot names itself to the collision code
    static inline float coefficient = 0.68f;
    // The repeated-burst report went out in this process.
    static inline bool s_bExplosionReentrantReported = false;

    explicit QARV_ShotBase(QARV_ShotContain* contain);
    ~QARV_ShotBase() override = default;

    // ---- collision interfaces ----
    bool CollisionObject(const std::vector<QARV_IBumped*>& fish) override;
    const QARV_Outline& GetCollision() override { return m_lisCollisionPoint; }
    int32_t GetFishType() override { return kShotFishType; }
    int32_t GetFishMainID() override { return m_iShotID; }

    // ---- life ----
    virtual void DoSomethingBefore() {}
    virtual void InitShotRes(engine::SceneObject* parent);
    virtual void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent);
    virtual std::string GetAssetKey();
    virtual void InitShotDirction();
    virtual void MoveOutScreen();
    virtual void Destroy();
    virtual void SoonDestroy();
    virtual void ExplosionFriendFish(QARV_FishBase* fish, engine::Vector3 position, int32_t shotId);
    // The container's form; the fish may be none.
    virtual void Explosion(IQARV_TableFish* fish);
    virtual void ResetLockedFish();
    virtual bool JudgePlayerLockedFish(int32_t mainId, int32_t subId);
    virtual void FindNewLockedFish();
    virtual void FindLockedFish(int32_t mainId, int32_t subId);
    virtual void Move(float deltaTime);
    virtual void ComputeCollisionPoint();
    virtual void Antimissile();
    virtual bool JudgeOutBounds(const QARV_Outline& points);

    // Logic frame: count-downs and screen points.
    virtual void UtShot();
    // Drawn frame: motion while flying.
    virtual void UtDeltaShot(float deltaTime);

    bool IsNormalStatus() const { return m_iShotStatus == QARV_ShotStatus::NORMAL; }
    virtual bool IsLockedShot() { return lockedFish != nullptr; }
    void SetShotDestroyedInServer(bool flag) { m_bDestoryInServer = flag; }
    void ResetInsuranceTime() { m_insuranceTime = m_bSelf ? MYSELF_INSURANCE_TIME : INSURANCE_TIME; }
    void SetShotRenderActive(bool active);

    QARV_ShotStatus GetShotStatus() const { return m_iShotStatus; }
    QARV_ShotSkillType GetShotSkillType() const { return m_iShotSkillType; }
    int32_t GetShotID() const { return m_iShotID; }
    int32_t GetShotBodyType() const { return m_iShotBodyType; }
    int32_t GetShotLevel() const { return m_iShotLevel; }
    int32_t GetPlayPos() const { return m_iPos; }
    engine::Vector3 GetCurPosition() const;
    void SetShotActive(bool active);
    QARV_ShotContain* shotContainer() const { return m_shotContain; }
    // Pool key: skill type + body type x 1000.
    int32_t PoolKey() const { return static_cast<int32_t>(m_iShotSkillType) + m_iShotBodyType * 1000; }

    // ---- fields, in declared order ----
    QARV_ShotSkillType m_iShotSkillType = QARV_ShotSkillType::SHOT_SKILL_NONE;
    int32_t m_destroyTime = 1;
    float m_fCurSpeed = 0;
    int32_t m_iShotID = 0;
    bool m_bSelf = false;
    int32_t m_iPos = 0;
    std::string m_key;
    int32_t m_iVirtualPos = -1;
    int32_t m_iShotLevel = 1;
    int32_t m_iShotBodyType = 0;
    int64_t m_iBetValue = 0;
    engine::Vector3 m_initPosition;
    engine::Ref<engine::SceneObject> m_shotObj;
    std::vector<engine::Ref<engine::Transform>> m_lisCollsion3dPoint;
    engine::Ref<engine::MeshRenderer> m_mrShotRender;
    QARV_Outline m_lisCollisionPoint;
    QARV_ShotStatus m_iShotStatus = QARV_ShotStatus::NORMAL;
    int32_t m_curDestroyTime = 0;
    int32_t m_insuranceTime = 0;
    bool m_bInit = false;
    bool m_bIsLeftDir = false, m_bIsUpDir = false;
    QARV_FishBase* lockedFish = nullptr;  // fish objects are pooled and outlive the shot's use
    int32_t m_iLockFishMainID = 0, m_iLockFishSubID = 0, m_iLockFishType = 0;
    int32_t m_iSplitLockFishMainID = 0, m_iSplitLockFishSubID = 0;
    QARV_PlayerNode* playerNode = nullptr;
    bool m_bDestoryInServer = false;  // settled by the server; a locked shot flies on to its fish
    bool m_bHitFish = false;
    bool m_bChangeRotation = false;
    float m_fSelfAngle = 0;
    engine::Ref<engine::Transform> m_shotHead;
    engine::Vector3 m_explodePosition;
    QARV_GameGlobalParam* globalParam = nullptr;
    QARV_PlayerNode* myPlay = nullptr;
    engine::Vector3 fishCalcPos, shotCalcPos;
    float m_fRenderAlpha = 1;  // what SetShotRenderActive last set

protected:
    QARV_GameContain* gameContainer() const;
    // Straight step along the body's heading, then the head's position.
    void StepForward(float deltaTime);
    void RefreshExplodePosition();
    // Turns the body to m_fSelfAngle about the up axis.
    void ApplySelfAngle();
    // The shared end of a hit: park the body, the fish's hit, the burst.
    bool HitLockedFish();
    static std::string StatusName(QARV_ShotStatus status);

    QARV_ShotContain* m_shotContain = nullptr;
    QARV_CollisionBox m_collisionBox;
};
