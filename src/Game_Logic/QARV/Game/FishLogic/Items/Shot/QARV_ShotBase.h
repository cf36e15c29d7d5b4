#pragma once
// One player shot as its container drives it: the state the container reads
// and the steps it calls. The kinds fill in flight, bounce and bursting.
#include <cstdint>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_TableInterfaces.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"

namespace engine {
class SceneObject;
}
class QARV_ShotContain;

enum class QARV_ShotStatus : int32_t { NORMAL = 0, SOON_DESTROY = 1, DESTROY = 2 };

class QARV_ShotBase : public QARV_IBump {
public:
    explicit QARV_ShotBase(QARV_ShotContain* contain) : m_shotContain(contain) {}

    // Takes the record's identity; kinds add their body and motion.
    virtual void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent);
    virtual void UtShot() {}
    virtual void UtDeltaShot(float /*deltaTime*/) {}
    virtual void Explosion(IQARV_TableFish* fish);
    virtual void Destroy() { m_iShotStatus = QARV_ShotStatus::DESTROY; }
    virtual bool IsLockedShot() { return m_iLockedMainId != 0; }
    bool CollisionObject(const std::vector<QARV_IBumped*>& /*fish*/) override { return false; }

    // Pool key: skill type + body type x 1000.
    int32_t PoolKey() const { return static_cast<int32_t>(m_iShotSkillType) + m_iShotBodyType * 1000; }

    QARV_ShotContain* m_shotContain = nullptr;
    QARV_ShotStatus m_iShotStatus = QARV_ShotStatus::NORMAL;
    QARV_ShotSkillType m_iShotSkillType = QARV_ShotSkillType::SHOT_SKILL_NONE;
    int32_t m_iShotBodyType = 0;
    int32_t m_iPos = 0;
    int32_t m_iShotID = 0;
    int32_t m_iLockedMainId = 0, m_iLockedSubId = 0;
    bool m_bDestoryInServer = false;  // settled by the server; a locked shot bursts on arrival
    QARV_Outline m_lisCollisionPoint;
};
