#pragma once
// A shot a fish fires at a seat: it flies from its start to the gun's point,
// bursts into a net there and, when the local player's seat is the target,
// tells the server the gun was hit (message 32). One step per 50 ms logic
// frame; distances are in fish-world units (x across, z up the screen).
#include <cstdint>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}
class QARV_FishShotContain;
class QARV_GameContain;
class QARV_TableItem;

enum class QARV_FishShotStatus : int32_t { NORMAL = 0, EXPLOSION = 1, DESTROY = 2 };

class QARV_FishShotBase {
public:
    using FishShotStatus = QARV_FishShotStatus;
    static constexpr uint8_t kHitGunMsg = 32;
    // Bullets and spikes (and plain shots past their target) end outside these.
    static constexpr float kMinX = -10, kMaxX = 10, kMinZ = -10, kMaxZ = 8;

    explicit QARV_FishShotBase(QARV_FishShotContain* contain) : m_fishShotContain(contain) {}
    virtual ~QARV_FishShotBase() = default;

    virtual void SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent);
    virtual void Destroy();
    // One logic frame.
    virtual void Update();
    virtual void Explosion();

    int32_t GetStatus() const { return static_cast<int32_t>(m_status); }
    int32_t GetFishShotType() const { return static_cast<int32_t>(m_type); }
    QARV_FishShotContain* fishShotContainer() const { return m_fishShotContain; }
    static bool OutOfBounds(engine::Vector3 world);

    // ---- fields, in declared order ----
    int32_t m_iExplosionFrame = 60;
    engine::Ref<engine::SceneObject> m_parent;
    int32_t m_iShotId = 0;
    engine::Vector3 m_lisStartPos, m_lisEndPos;
    int32_t m_iFishType = 0, m_iMainID = 0, m_iSubID = 0;
    bool m_bSelf = false;
    float m_fDistance = 0;
    int32_t m_iCurExplosionFrame = 0;
    int32_t m_iTarget = 0;
    engine::Ref<engine::SceneObject> m_body, m_explosionBody;
    float m_fSpeed = 0.6f;
    QARV_FishShotClassType m_type = QARV_FishShotClassType::FISH_SHOT_NORMAL;
    QARV_FishShotStatus m_status = QARV_FishShotStatus::NORMAL;
    std::string m_shotKey, m_netKey;
    bool m_bSelfExplosion = false;

protected:
    QARV_GameContain* gameContainer() const;
    QARV_TableItem* tableItem() const;
    // The local player's server seat, or -1 without one.
    int32_t selfSeat() const;
    // The seat's player node holds a seat number.
    bool seatTaken(int32_t seat) const;
    // The table's seat list has someone at this seat (0..3).
    bool seatListed(int32_t seat) const;
    engine::SceneObject* takeObject(const std::string& key);
    void giveBack(const std::string& key, engine::Ref<engine::SceneObject>& obj);
    void sendHitGun(int32_t index);
    static void moveForward(engine::SceneObject* obj, float distance);

    QARV_FishShotContain* m_fishShotContain = nullptr;
};
