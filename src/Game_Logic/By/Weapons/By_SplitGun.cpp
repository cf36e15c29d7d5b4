/*
 * Places a side barrel next to the seat's normal one and picks the point it counts as its gun
 * position. SetSplitLeft chooses the side, which Init uses for the object name and RefushGunPos
 * for the direction, so it has to come before both. RefushGunPos records the unshifted and shifted
 * points, and SetDispersion later switches between them.
 */
#include "Game_Logic/By/Weapons/By_SplitGun.h"

#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"

void By_SplitGun::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    By_AdvanceGun::Init(iBetValue, iPos, iDisplayPos, parentObj);
    SetUnreal(true);
    if (objParent) objParent->setName("Gun_" + std::to_string(iPos) + (m_bLeftSplit ? "_Left" : "_Right"));
}

void By_SplitGun::DesplaySeatPos(int32_t iDisplayPos) {
    By_AdvanceGun::DesplaySeatPos(iDisplayPos);
    RefushGunPos();
}

// Shifts from wherever the body stands now, so the seat position must be set afresh first; a
// second call in a row would add the offset twice. With the default offset the left barrel moves
// -0.83 along its own x axis, the right one +0.83.
void By_SplitGun::RefushGunPos() {
    if (!gunBody) return;
    m_orginPos = gunBody->transform()->position();
    const engine::Vector3 d = m_bLeftSplit ? engine::Vector3{-_vOffset.x, -_vOffset.y, -_vOffset.z} : _vOffset;
    if (gunBaseBody) gunBaseBody->transform()->translate(d, engine::Space::Self);
    gunBody->transform()->translate(d, engine::Space::Self);
    m_offsetPos = gunBody->transform()->position();
    m_gunPos = m_bDispersion ? m_offsetPos : m_orginPos;
}

// Only the gun position changes here; the models stay where RefushGunPos put them.
void By_SplitGun::SetDispersion(bool b) {
    m_bDispersion = b;
    m_gunPos = m_bDispersion ? m_offsetPos : m_orginPos;
}

void By_SplitGun::SetSplitLeft(bool b) {
    m_bLeftSplit = b;
    // Slot 1 belongs to the middle barrel, so the sides take 0 and 2.
    m_iVirtualPos = b ? 0 : 2;
}

void By_SplitGun::SetRight() {
    // The flag makes a repeated call harmless, and SetCent undoes exactly one shift.
    if (m_bRight) return;
    if (objParent) objParent->transform()->translate({kSplitRightShift, 0, 0}, engine::Space::Self);
    m_bRight = true;
}

void By_SplitGun::SetCent() {
    if (!m_bRight) return;
    if (objParent) objParent->transform()->translate({-kSplitRightShift, 0, 0}, engine::Space::Self);
    m_bRight = false;
}

void By_SplitGun::Hide() {
    By_AdvanceGun::Hide();
    ClearLockedFish(m_iVirtualPos);
    if (const auto self = By_TableItem::SelfNode(); self && m_iVirtualPos >= 0 && m_iVirtualPos < By_PlayerNode::kBarrels)
        self->lockedFish[size_t(m_iVirtualPos)] = nullptr;
}
