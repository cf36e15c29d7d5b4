#pragma once
// A player's shot in the first fishing game. It moves on the 25 ms fast tick
// (half as far when the user sits at display seat 2 or 3, as the view is
// turned), counts down once per logic frame, bounces off the board edges,
// homes in on its gun's locked fish, and bursts into a net record.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/By/Fish/By_IBumped.h"
#include "Game_Logic/Utils/FishOutlineGeometry.h"
#include "Game_Logic/By/Game/FishLogic/Collision/By_IBump.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/FishShared/FishShotLimits.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class By_FishBase;
class By_ShotContain;
class By_GameContain;
class By_PlayerNode;

enum class By_ShotStatus : int32_t { NORMAL = 0, SOON_DESTROY = 1, DESTROY = 2 };

class By_ShotBase : public By_IBump, public By_IBumped, public FishShotLimits {
public:
    static constexpr const char* TAG = "By_ShotBase ";

    explicit By_ShotBase(By_ShotContain* contain);
    ~By_ShotBase() override = default;

    int32_t m_destroyTime = 1;
    float m_fCurSpeed = 0;
    int32_t m_iShotID = 0;
    bool m_bSelf = false;
    int32_t m_iPos = 0;
    std::string m_key;
    int32_t m_iVirtualPos = -1;
    int32_t m_iShotLevel = 1;
    int32_t m_iShotBodyType = 0;
    int64_t m_iLastSpeNetTicks = 0;  // 100 ns ticks of the local clock
    int64_t betValue = 0;
    engine::Vector3 m_initPosition;
    engine::Ref<engine::SceneObject> m_shotObj;
    std::vector<engine::Ref<engine::Transform>> m_lisCollsion3dPoint;
    std::vector<By_CollisionPoint> m_lisCollisionPoint;
    By_ShotStatus m_iShotStatus = By_ShotStatus::NORMAL;
    By_ShotClassType m_iShotType = By_ShotClassType::SHOT_NORMAL;
    int32_t m_curDestroyTime = 0;
    int32_t m_insuranceTime = 0;
    bool m_bIsLeftDir = false;
    bool m_bIsUpDir = false;
    By_FishBase* lockedFish = nullptr;
    engine::Vector3 direction;
    int32_t m_iShowPos = 0;
    By_ShotContain* shotContainer = nullptr;
    engine::Vector3 fishCalcPos;
    engine::Vector3 shotCalcPos;

    // ---- virtual operations, in their table order ----
    virtual void SetShotInfo(const By_ShotGeneralInfo& info, engine::SceneObject* parent);
    virtual std::string GetAssetKey();
    virtual void Destroy();
    virtual void SoonDestroy();
    virtual void Explosion(By_FishBase* fish);
    virtual void Move();
    virtual void ComputeCollisionPoint();
    bool CollisionObject(const std::vector<By_IBumped*>& objects) override;
    virtual void Antimissile();
    virtual bool JudgeOutBounds();
    const std::vector<By_CollisionPoint>& GetCollision() override { return m_lisCollisionPoint; }

    void UtShot();
    void FastUtShot();
    void HandleInsurance();
    By_ShotStatus GetShotStatus() const { return m_iShotStatus; }
    By_ShotClassType GetShotClassType() const { return m_iShotType; }
    int32_t GetShotID() const { return m_iShotID; }
    engine::Vector3 GetCurPosition() const;
    int32_t GetPlayPos() const { return m_iPos; }

    // The boxes of the fish list of the running collision pass, made once
    // by the pass for every shot (empty outside a pass).
    static inline const std::vector<By_IBumped*>* s_passObjects = nullptr;
    static inline const std::vector<fish_outline::OutlineBox>* s_passBoxes = nullptr;

    // The local clock in 100 ns ticks; tests replace it.
    static inline int64_t (*s_localTicks)() = nullptr;
    // Seconds one move covers; the engine's fixed step unless tests set it.
    static float StepSeconds();

protected:
    By_GameContain* gameContainer() const;
    std::shared_ptr<By_PlayerNode> shooter() const;
    // The shared set-up of every kind with a body (steps 1 to 6).
    void TakeRecord(const By_ShotGeneralInfo& info, engine::SceneObject* parent);
    void TurnBody();
    engine::Vector3 FishScreen(By_FishBase* fish) const;
    engine::Vector3 ShotScreen(engine::Vector3 world) const;
    bool BurstOnLockOrOutline(const std::vector<By_IBumped*>& objects);
};
