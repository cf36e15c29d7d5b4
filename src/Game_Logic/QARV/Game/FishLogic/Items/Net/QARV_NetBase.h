#pragma once
// One net (a shot's burst) as its container drives it. The kinds fill in the
// body, the catch and the shot-net report.
#include <cstdint>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"

namespace engine {
class SceneObject;
}
class QARV_NetContain;

enum class QARV_NetStatus : int32_t { NORMAL = 0, HAVE_COLLISION = 1, DESTROY = 2 };

class QARV_NetBase : public QARV_IBump {
public:
    explicit QARV_NetBase(QARV_NetContain* contain) : m_netContain(contain) {}

    virtual void SetNetInfo(const QARV_NetGeneralInfo& info, engine::SceneObject* parent);
    virtual void UtNet() {}
    bool CollisionObject(const std::vector<QARV_IBumped*>& /*fish*/) override { return false; }
    QARV_NetStatus GetNetStatus() const { return m_netStatus; }
    // The class under which the net is pooled.
    virtual QARV_NetClassType GetNetClassType() const { return QARV_NetClassType::NET_NORMAL; }

    QARV_NetContain* m_netContain = nullptr;
    QARV_NetStatus m_netStatus = QARV_NetStatus::NORMAL;
    int32_t m_iNetID = 0;
    int32_t m_iPos = 0;
};
