#pragma once
// The base of a support on the table: it counts its frames and never hits.
#include <cstdint>

#include "Game_Logic/By/Game/FishLogic/Collision/By_IBump.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

class By_SupportBase : public By_IBump {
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
    By_SupportClassType m_type = By_SupportClassType::SUPPORT_BASE;
    SUPPORT_STATUS m_status = SUPPORT_STATUS::NORMAL;

    virtual void SetSupportInfo(const By_SupportGeneralInfo& info, engine::SceneObject* parent);
    bool CollisionObject(const std::vector<By_IBumped*>&) override { return false; }
    virtual void Update() { ++m_iCurFrame; }
    virtual void Destroy();
    virtual SUPPORT_STATUS GetStatus() const { return m_status; }
    virtual By_SupportClassType GetClassType() const { return m_type; }
};
