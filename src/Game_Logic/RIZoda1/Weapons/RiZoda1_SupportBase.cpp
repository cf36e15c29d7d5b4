#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SupportBase.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"

void RiZoda1_SupportBase::SetSupportInfo(engine::SceneObject* parent, const RiZoda1_SupportGeneralInfo& info) {
    m_parent = parent;
    m_iPos = info.iPos;
    const auto& self = RiZoda1_TableItem::g_pSelfNode;
    m_bSelf = self && self->cTableNumExtra == m_iPos;
    m_status = SUPPORT_STATUS::NORMAL;
    m_aimPos = info.position;
    m_iCurFrame = 0;
    m_iPropId = info.iPropId;
    m_iPower = info.iPower;
}

void RiZoda1_SupportBase::Destroy() {
    m_status = SUPPORT_STATUS::DESTROY;
    if (m_body) engine::destroy(m_body.get());
    m_body = {};
}
