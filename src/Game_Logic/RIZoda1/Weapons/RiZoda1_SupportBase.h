#pragma once
// The base of support objects; this game creates none.
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionPoint.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

class RiZoda1_SupportBase : public RiZoda1_IBump {
public:
    enum class SUPPORT_STATUS : int32_t { NORMAL = 0, DESTROY = 1 };

    int32_t m_iPos = 0;
    bool m_bSelf = false;
    int32_t m_iCurFrame = 0;
    int32_t m_iPropId = 0;
    int32_t m_iPower = 0;
    engine::Ref<engine::SceneObject> m_body;
    engine::Ref<engine::SceneObject> m_parent;
    engine::Vector3 m_aimPos;
    RiZoda1_SupportClassType m_type = RiZoda1_SupportClassType::SUPPORT_BASE;
    SUPPORT_STATUS m_status = SUPPORT_STATUS::NORMAL;

    virtual void SetSupportInfo(engine::SceneObject* parent, const RiZoda1_SupportGeneralInfo& info);
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>&) override { return false; }
    virtual void Update() { ++m_iCurFrame; }
    virtual void Destroy();
    virtual SUPPORT_STATUS GetStatus() const { return m_status; }
    virtual RiZoda1_SupportClassType GetClassType() const { return m_type; }
};
