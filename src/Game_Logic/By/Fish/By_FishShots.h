#pragma once
// The bullets that attacking fish fire at the players' guns: a single bullet,
// the octopus's frozen shot, the puffer king's ring of nine darts and the sea
// horse's salvo of nine bullets in pairs. Each flies per logic frame, bursts
// at a gun and reports a hit on the local player's gun (message 32); the
// server decides what the hit does. The fish-shot container makes them by
// kind key (MakeFishShot) and drives them through IBy_FishShotContain.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "Game_Logic/FishShared/FishCreationKinds.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

using By_FishShotKind = FishCreationKinds<"By_">::FishShotClassType;

struct By_FishShotPart;

class By_FishShotBase {
public:
    enum class FishShotStatus : int32_t { NORMAL = 0, EXPLOSION = 1, DESTROY = 2 };
    static constexpr const char* FISH_SHOT_EXPLOR = "FishShotExplor";

    explicit By_FishShotBase(IBy_FishShotContain* contain) : m_fishShotContainer(contain) {}
    virtual ~By_FishShotBase();
    By_FishShotBase(const By_FishShotBase&) = delete;
    By_FishShotBase& operator=(const By_FishShotBase&) = delete;

    int32_t m_iExplosionFrame = 60;
    engine::Ref<engine::SceneObject> m_parent;
    int32_t m_iShotId = 0;
    engine::Vector3 m_lisStartPos;
    engine::Vector3 m_lisEndPos;
    int32_t m_iFishType = 0;
    int32_t m_iMainID = 0;
    int32_t m_iSubID = 0;
    bool m_bSelf = false;
    float m_fDistance = 0;
    int32_t m_iCurExplosionFrame = 0;
    int32_t m_iTarget = 0;
    bool bViolent = false;
    engine::Ref<engine::SceneObject> m_body;
    engine::Ref<engine::SceneObject> m_explosionBody;
    float m_fSpeed = 0.6f;
    By_FishShotKind m_type = By_FishShotKind::FISH_SHOT_NORMAL;
    FishShotStatus m_status = FishShotStatus::NORMAL;
    std::string m_shotKey;
    std::string m_netKey;
    bool m_bSelfExplosion = false;

    IBy_FishShotContain* fishShotContainer() const { return m_fishShotContainer; }
    FishShotStatus GetStatus() const { return m_status; }
    By_FishShotKind GetFishShotType() const { return m_type; }

    virtual void SetShotInfo(const By_FishShotGeneralInfo& info, engine::SceneObject* parent);
    virtual void Destroy();
    virtual void Update();
    virtual void Explosion();

    static std::string ShotKey(int32_t fishType);
    static std::string NetKey(int32_t fishType);

protected:
    // From the game container's pool, under the parent; null when missing.
    engine::SceneObject* Take(const std::string& key);
    void Give(const std::string& key, engine::Ref<engine::SceneObject>& go);
    // Every part's body and bursts back to the pool; the list emptied.
    void PutAway(std::vector<By_FishShotPart>& parts);
    // The seat holds a player (the table's per-seat index is set).
    static bool SeatTaken(int32_t seat);

private:
    IBy_FishShotContain* m_fishShotContainer;
};

class By_OctIceShot : public By_FishShotBase {
public:
    using By_FishShotBase::By_FishShotBase;
    int32_t m_bAttackGun1 = -1;
    int32_t m_bAttackGun2 = -1;
    // The guns an octopus attack point covers (-1: none).
    static std::pair<int32_t, int32_t> CoveredGuns(int32_t point);
    void SetShotInfo(const By_FishShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Explosion() override;
};

// One part of a multi-bullet kind: its body, its bursts and its burst frame
// (-1 while it flies).
struct By_FishShotPart {
    engine::Ref<engine::SceneObject> body;
    std::vector<engine::Ref<engine::SceneObject>> nets;
    int32_t frame = -1;
    engine::Vector3 from, to;
};

class By_PufferPosionShot : public By_FishShotBase {
public:
    static constexpr float m_iDisToGunExplo = 4.65f;
    using By_FishShotBase::By_FishShotBase;
    std::vector<By_FishShotPart> m_allShots;
    int32_t m_iShotsNum = 9;
    int32_t m_fAngleInteral = 40;
    int32_t m_iFinishNum = 0;
    bool m_bDefalutNetUsed = false;
    int32_t m_iShotCount = 0;
    void SetShotInfo(const By_FishShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Update() override;
    void Destroy() override;
    void Explosion(int32_t index, int32_t target);
    using By_FishShotBase::Explosion;
};

class By_SeahorseConShot : public By_FishShotBase {
public:
    static constexpr int32_t m_iBulletInteral = 3;
    static constexpr float m_iDisToGunExplo = 2.1f;
    static inline const engine::Vector3 v3BulletOffset[2] = {{0.3f, 0, 0}, {-0.3f, 0, 0}};
    using By_FishShotBase::By_FishShotBase;
    std::vector<By_FishShotPart> m_allShots;
    int32_t m_iBulletNum = 9;
    int32_t m_iCurTime = 0;
    int32_t m_iFinishNum = 0;
    int32_t m_iCurBulletIndex = 1;
    bool m_bExplored = false;
    void SetShotInfo(const By_FishShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Update() override;
    void Destroy() override;
    void Explosion(int32_t index, int32_t target);
    using By_FishShotBase::Explosion;
};

// The fish-shot container's kind key of a record: 3 for fish type 16, 7 for
// fish type 5, else the record's shot type.
int32_t FishShotKindKey(const By_FishShotGeneralInfo& info);
// A new bullet of the kind key; none for a key without a class.
std::unique_ptr<By_FishShotBase> MakeFishShot(int32_t kindKey, IBy_FishShotContain* contain);
