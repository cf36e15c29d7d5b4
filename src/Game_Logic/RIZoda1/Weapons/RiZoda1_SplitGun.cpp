/*
 * Sets a side gun beside its seat and moves it when the split shows two guns. Each DesplaySeatPos
 * lets the base place the gun first and then adds the side offset, recording the positions before
 * and after. SetRight and SetCent form a pair guarded by m_bRight.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SplitGun.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"

void RiZoda1_SplitGun::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    RiZoda1_AdvanceGun::Init(iBetValue, iPos, iDisplayPos, parentObj);
    SetUnreal(true);
    if (objParent) objParent->setName("Gun_" + std::to_string(iPos) + (m_bLeftSplit ? "_Left" : "_Right"));
}

void RiZoda1_SplitGun::DesplaySeatPos(int32_t iDisplayPos) {
    RiZoda1_AdvanceGun::DesplaySeatPos(iDisplayPos);
    RefushGunPos();
}

// The offset is added to wherever the body stands, so a second call without a new placement would
// move it again. For a left gun at x = 2, m_orginPos has x = 2 and m_offsetPos x = 1.17; m_gunPos
// takes the first unless m_bDispersion is set.
void RiZoda1_SplitGun::RefushGunPos() {
    if (!gunBody) return;
    m_orginPos = gunBody->transform()->position();
    const engine::Vector3 d = m_bLeftSplit ? engine::Vector3{} - _vOffset : _vOffset;
    if (gunBaseBody) gunBaseBody->transform()->setPosition(gunBaseBody->transform()->position() + d);
    gunBody->transform()->setPosition(gunBody->transform()->position() + d);
    m_offsetPos = gunBody->transform()->position();
    m_gunPos = m_bDispersion ? m_offsetPos : m_orginPos;
}

// The flag makes repeated calls harmless: the shift is applied once until SetCent takes it back.
void RiZoda1_SplitGun::SetRight() {
    if (m_bRight) return;
    if (objParent) objParent->transform()->translate({kSplitRightShift, 0, 0}, engine::Space::Self);
    m_bRight = true;
}

void RiZoda1_SplitGun::SetCent() {
    if (!m_bRight) return;
    if (objParent) objParent->transform()->translate({-kSplitRightShift, 0, 0}, engine::Space::Self);
    m_bRight = false;
}

void RiZoda1_SplitGun::Hide() {
    RiZoda1_AdvanceGun::Hide();
    ClearLockedFish(m_iVirtualPos);
    if (const auto& self = RiZoda1_TableItem::g_pSelfNode; self && m_iVirtualPos >= 0 && m_iVirtualPos <= 2)
        self->lockedFish[size_t(m_iVirtualPos)] = {};
}
