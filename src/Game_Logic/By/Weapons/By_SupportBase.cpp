#include "Game_Logic/By/Weapons/By_SupportBase.h"

#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"

void By_SupportBase::SetSupportInfo(const By_SupportGeneralInfo& info, engine::SceneObject* parent) {
    m_parent = engine::Ref<engine::SceneObject>(parent);
    m_iPos = info.iPos;
    const auto self = By_TableItem::SelfNode();
    m_bSelf = self && self->cTableNumExtra == m_iPos;
    m_status = SUPPORT_STATUS::NORMAL;
    m_aimPos = info.position;
    m_iCurFrame = 0;
    m_iPropId = info.iPropId;
    m_iPower = info.iPower;
}

void By_SupportBase::Destroy() {
    m_status = SUPPORT_STATUS::DESTROY;
    if (m_body) engine::destroy(m_body.get());
    m_body = {};
}
