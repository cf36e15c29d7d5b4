#pragma once
// A bullet a fish fires at the guns, and its kinds: the octopus ice shot at
// an attack point covering one or two guns, the puffer ring of nine bullets
// and the seahorse burst of nine bullets one after another. A bullet that
// reaches the user's gun sends the gun-hit message (32). Counts are logic
// frames, distances world units.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

class RiZoda1_FishShotContain;
class RiZoda1_GameContain;

enum class FishShotStatus : int32_t { NORMAL = 0, EXPLOSION = 1, DESTROY = 2 };

class RiZoda1_FishShotBase {
public:
    static constexpr const char* FISH_SHOT_EXPLOR = "FishShotExplor";
    // The gun point of each server seat (RiZoda1_GaintAttackFish.m_AttackGunPos).
    static inline const std::array<engine::Vector3, 4> m_AttackGunPos{
        engine::Vector3{-4.87f, -103, -3}, engine::Vector3{-1.6f, -103, -3}, engine::Vector3{1.6f, -103, -3},
        engine::Vector3{4.87f, -103, -3}};

    explicit RiZoda1_FishShotBase(RiZoda1_FishShotContain* contain) : fishShotContainer(contain) {}
    virtual ~RiZoda1_FishShotBase() = default;

    int32_t m_iExplosionFrame = 60;
    engine::Ref<engine::SceneObject> m_parent;
    int32_t m_iShotId = 0;
    engine::Vector3 m_lisStartPos, m_lisEndPos;
    int32_t m_iFishType = 0, m_iMainID = 0, m_iSubID = 0;
    bool m_bSelf = false;
    float m_fDistance = 0;
    int32_t m_iCurExplosionFrame = 0;
    int32_t m_iTarget = 0;
    bool bViolent = false;
    engine::Ref<engine::SceneObject> m_body;
    engine::Ref<engine::SceneObject> m_explosionBody;
    float m_fSpeed = 0.6f;  // per logic frame
    RiZoda1_FishShotClassType m_type = RiZoda1_FishShotClassType::FISH_SHOT_NORMAL;
    FishShotStatus m_status = FishShotStatus::NORMAL;
    std::string m_shotKey, m_netKey;
    bool m_bSelfExplosion = false;
    RiZoda1_FishShotContain* fishShotContainer = nullptr;

    virtual void SetShotInfo(const RiZoda1_FishShotGeneralInfo& info, engine::SceneObject* parent);
    virtual void Destroy();
    virtual void Update();
    virtual void Explosion();
    FishShotStatus GetStatus() const { return m_status; }
    RiZoda1_FishShotClassType GetFishShotType() const { return m_type; }

protected:
    // Message 32 on the table connection; the send's result.
    static int32_t SendHitGun(int32_t shotId, int32_t index);
    RiZoda1_GameContain* gameContainer() const;
    engine::SceneObject* Take(const std::string& key);
    void Give(const std::string& key, engine::Ref<engine::SceneObject>& body);
    // The server seat holds a player (the table's m_arrPlayerSIndex).
    bool SeatTaken(int32_t seat) const;
    bool TargetSeated() const;
    static void Forward(engine::SceneObject* body, float distance);
    // Whether a world point left the board's area (x -10..10, z -10..8).
    static bool OutOfArea(engine::Vector3 world);
    // The user's server seat, -1 without one.
    static int32_t OwnSeat();
};

class RiZoda1_OctIceShot : public RiZoda1_FishShotBase {
public:
    // RiZoda1_Octopus.m_staAttckPoint: the x of its 15 attack points (y -102, z -3).
    static inline const std::array<float, 15> kAttackX{-5.51f, -4.67f, -3.76f, -3.11f, -2.41f, -1.59f, -0.68f, -0.06f,
                                                       0.73f,  1.49f,  2.38f,  3.01f,  3.72f,  4.61f,  5.41f};
    using RiZoda1_FishShotBase::RiZoda1_FishShotBase;
    int32_t m_bAttackGun1 = -1;
    int32_t m_bAttackGun2 = -1;
    void SetShotInfo(const RiZoda1_FishShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Explosion() override;
    static engine::Vector3 AttackPoint(int32_t index);
    // The seats an attack point covers (-1 for none).
    static std::pair<int32_t, int32_t> CoveredSeats(int32_t point);
};

class RiZoda1_PufferPosionShot : public RiZoda1_FishShotBase {
public:
    static constexpr float m_iDisToGunExplo = 4.65f;
    using RiZoda1_FishShotBase::RiZoda1_FishShotBase;
    std::vector<engine::Ref<engine::SceneObject>> m_allShots;
    std::map<int32_t, engine::Ref<engine::SceneObject>> m_dicAllNets;
    std::vector<int32_t> m_lisCurExplosionFrame;  // -1 flying, else frames shown
    float m_fAngleInteral = 40;
    int32_t m_iShotsNum = 9;
    int32_t m_iFinishNum = 0;
    bool m_bDefalutNetUsed = false;
    int32_t m_iShotCount = 0;
    // The ring's first angle; tests seed it.
    static inline engine::SeededRandom s_random{static_cast<int>(0x5eed)};
    void SetShotInfo(const RiZoda1_FishShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Update() override;
    void Destroy() override;
    void Explosion(int32_t index, int32_t seat);

private:
    int32_t m_iBurstFrames = 30;
};

class RiZoda1_SeahorseConShot : public RiZoda1_FishShotBase {
public:
    static inline const std::array<engine::Vector3, 2> v3BulletOffset{engine::Vector3{0.3f, 0, 0},
                                                                      engine::Vector3{-0.3f, 0, 0}};
    using RiZoda1_FishShotBase::RiZoda1_FishShotBase;
    std::vector<engine::Ref<engine::SceneObject>> m_allShots;
    std::vector<engine::Ref<engine::SceneObject>> m_allNets;
    std::vector<int32_t> m_lisCurExplosionFrame;
    std::vector<bool> m_lisCurShowBullet;
    int32_t m_iBulletInteral = 3;
    int32_t m_iBulletNum = 9;
    int32_t m_iCurTime = 0;
    float m_iDisToGunExplo = 2.1f;
    int32_t m_iFinishNum = 0;
    int32_t m_iCurBulletIndex = 0;
    std::vector<engine::Vector3> lisFireFromPos, lisFireToPos;
    bool m_bExplored = false;
    void SetShotInfo(const RiZoda1_FishShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Update() override;
    void Destroy() override;
    void Explosion(int32_t index, int32_t seat);
};
