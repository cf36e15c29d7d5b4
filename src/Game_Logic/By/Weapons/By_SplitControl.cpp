/*
 * Makes a main gun and two side guns act as one split gun. Barrel maps index 0 to the left gun, 1
 * to m_noumenon and 2 to the right one, and most calls are simply passed to each barrel that
 * exists, the main one first. m_noumenon has to be set before Init, which adds the side guns and
 * copies playerNode and m_bSelf from it. m_iShowGunNum decides whether two or three barrels are
 * laid out, and the lock methods share the same indices.
 */
#include "Game_Logic/By/Weapons/By_SplitControl.h"

#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/FishShared/FishSplitBarrels.h"
#include "PexaBase5/LogManager.h"

By_AdvanceGun* By_SplitControl::Barrel(int32_t i) const {
    switch (i) {
    case 0: return m_leftGun.get();
    case 1: return m_noumenon.get();
    case 2: return m_rightGun.get();
    // An unknown index gives null like a missing gun, so callers need just the one check.
    default: return nullptr;
    }
}

void By_SplitControl::SetAssetGunPool(engine::SceneObject* objPool) {
    By_GunBase::SetAssetGunPool(objPool);
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) g->SetAssetGunPool(objPool);
}

void By_SplitControl::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    if (!m_noumenon) {
        LogManager::getInst()->LogError("noumenon is not exists");
        return;
    }
    // A side gun is added once and kept, so a repeated Init reuses it instead of stacking
    // components on the parent. Its virtual position is the same number that Barrel takes.
    auto makeSide = [&](engine::Ref<By_SplitGun>& side, bool left) {
        if (side || !parentObj) return;
        By_SplitGun* g = parentObj->add<By_SplitGun>();
        g->m_bLeftSplit = left;
        g->m_iVirtualPos = left ? 0 : 2;
        g->gunContainer = gunContainer;
        side = engine::Ref<By_SplitGun>(g);
    };
    makeSide(m_leftGun, true);
    makeSide(m_rightGun, false);
    m_iServerPos = iPos;
    m_iDisplayPos = iDisplayPos;
    m_parentObj = engine::Ref<engine::SceneObject>(parentObj);
    // The main gun goes first because playerNode and m_bSelf are read from it below.
    m_noumenon->Init(iBetValue, iPos, iDisplayPos, parentObj);
    m_noumenon->m_status = By_GunAnimStatus::NORMAL;
    if (m_noumenon->objParent) m_noumenon->objParent->setName("Gun_" + std::to_string(iPos) + "_Main");
    playerNode = m_noumenon->playerNode;
    m_bSelf = m_noumenon->m_bSelf;
    for (auto* side : {m_leftGun.get(), m_rightGun.get()}) {
        if (!side) continue;
        side->gunContainer = gunContainer;
        side->Init(iBetValue, iPos, iDisplayPos, parentObj);
        side->m_status = By_GunAnimStatus::NORMAL;
    }
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) g->SetUnreal(true);
    m_multiTouch = std::make_unique<MultiTouch>(m_iShowGunNum);
    // With two barrels the right gun is hidden and disabled, and the left and main guns take the
    // SetRight placement. Hide calls SetCent on both to take them out of it.
    if (m_iShowGunNum == 2) {
        if (m_rightGun) {
            m_rightGun->Hide();
            m_rightGun->setEnabled(false);
        }
        if (m_leftGun) m_leftGun->SetRight();
        m_noumenon->SetRight();
    }
    // If a lock is already running, the side barrels take over the main gun's target at once. The
    // right gun joins only with three barrels, as with two it is switched off.
    if (playerNode && playerNode->lockRemainFrame >= 1) {
        By_FishBase* target = m_noumenon->lockedFish();
        if (m_leftGun) m_leftGun->SetLockedFish(0, target);
        if (m_iShowGunNum == 3 && m_rightGun) m_rightGun->SetLockedFish(2, target);
    }
    m_status = By_GunAnimStatus::NORMAL;
}

// Holds fire on every barrel while the change effect plays; PlayChangeEffOver lifts the hold after
// m_fDelayTime.
void By_SplitControl::PlaySpareEff(int32_t iSpareNum) {
    if (m_noumenon) m_noumenon->PlaySpareEff(iSpareNum);
    m_status = By_GunAnimStatus::SPLIT;
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) {
            g->m_status = By_GunAnimStatus::SPLIT;
            g->m_bPauseFire = true;
        }
    // The callback is found by name, so the string must change along with the method.
    invoke("PlayChangeEffOver", m_fDelayTime);
}

void By_SplitControl::PlayChangeEffOver() {
    m_status = By_GunAnimStatus::NORMAL;
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) {
            g->m_status = By_GunAnimStatus::NORMAL;
            g->m_bPauseFire = false;
        }
}

void By_SplitControl::Destroy() {
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) g->Destroy();
}

void By_SplitControl::Fire(bool bSpe, int32_t iVirtualPos) {
    if (By_AdvanceGun* g = Barrel(iVirtualPos)) g->Fire(bSpe, iVirtualPos);
}

// One barrel with the status is enough, whereas AddStatus and RemoveStatus act on all of them.
bool By_SplitControl::InStatus(int32_t iStatus) const {
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i); g && g->InStatus(iStatus)) return true;
    return false;
}

void By_SplitControl::AddStatus(int32_t iStatus) {
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) g->AddStatus(iStatus);
}

void By_SplitControl::RemoveStatus(int32_t iStatus) {
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) g->RemoveStatus(iStatus);
}

void By_SplitControl::UtGun() {
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) g->UtGun();
}

void By_SplitControl::ChangeBet(int64_t iBetValue) {
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) g->ChangeBet(iBetValue);
}

void By_SplitControl::SetPauseFire(bool bIsPause) {
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i)) g->SetPauseFire(bIsPause);
}

// Barrels are handed over as a lookup by index, which may return null for a missing gun.
int32_t By_SplitControl::JudgeAttack() {
    return fish_split::JudgeAttack(BarrelsInUse(), [this](int32_t i) { return Barrel(i); });
}

bool By_SplitControl::HasLockedFish() const {
    return fish_split::HasLockedFish(BarrelsInUse(), [this](int32_t i) { return Barrel(i); });
}

void By_SplitControl::ClearLockedFish(int32_t gunPos) {
    fish_split::ClearLockedFish(BarrelsInUse(), [this](int32_t i) { return Barrel(i); }, gunPos);
}

void By_SplitControl::SetLockedFish(int32_t gunPos, By_FishBase* fish) {
    fish_split::SetLockedFish(*this, BarrelsInUse(), [this](int32_t i) { return Barrel(i); }, gunPos, fish);
}

// The result tells whether a lock is running, not whether a fish was caught: it is true even with
// no fish under the mouse. Each fish picked goes to the next barrel in turn.
bool By_SplitControl::CheckWaitForLock() {
    if (!playerNode || playerNode->lockRemainFrame < 1) return false;
    By_GameContain* game = gameContainer();
    By_FishBase* fish = game && game->m_fishContain ? game->m_fishContain->getFishUnderMouse() : nullptr;
    // The count test also protects the modulo below from dividing by zero.
    if (!fish || m_iShowGunNum <= 0) return true;
    // Brings any index into range, negative ones too, since % keeps the sign in C++: with 3
    // barrels, -1 becomes -1, then 2, and stays 2.
    const int32_t k = ((playerNode->waitForLockGunIndex % m_iShowGunNum) + m_iShowGunNum) % m_iShowGunNum;
    if (By_AdvanceGun* g = Barrel(k)) g->SetLockedFish(k, fish);
    if (k < By_PlayerNode::kBarrels) playerNode->waitForLockFish[size_t(k)] = false;
    // Passes the turn on and wraps round: after barrel 2 of 3 comes barrel 0.
    playerNode->waitForLockGunIndex = (k + 1) % m_iShowGunNum;
    return true;
}

void By_SplitControl::ChangeSeat(int32_t iDisplayPos) { fish_split::ChangeSeat(*this, iDisplayPos); }

void By_SplitControl::ShowChildGun() {
    if (m_iShowGunNum == 3) {
        if (m_leftGun) m_leftGun->Show();
        if (m_rightGun) m_rightGun->Show();
    } else if (m_leftGun) {
        m_leftGun->ShowGun();
    }
}

void By_SplitControl::Show() {
    if (m_noumenon) m_noumenon->Show();
    ShowChildGun();
}

// Only the side guns are hidden. The main gun stays as it is, apart from leaving the unreal state
// set by Init and going back to the centre.
void By_SplitControl::Hide() {
    // Drops a pending PlayChangeEffOver so that it does not run after the split has ended.
    cancelInvoke();
    if (m_leftGun) m_leftGun->Hide();
    if (m_rightGun) m_rightGun->Hide();
    if (m_noumenon) m_noumenon->SetUnreal(false);
    if (m_leftGun) m_leftGun->SetCent();
    if (m_noumenon) m_noumenon->SetCent();
}

void By_SplitControl::SetGunRot(engine::Quaternion rot) {
    // Barrels without a body yet are skipped; the others get the same local rotation, so they stay
    // parallel within their parents.
    for (int32_t i : {1, 0, 2})
        if (By_AdvanceGun* g = Barrel(i); g && g->gunBody) g->gunBody->transform()->setLocalRotation(rot);
}

// Sets the side guns only; the main gun's own m_pLastTargetPosition is left alone.
void By_SplitControl::SetLastTargetPosition(engine::Vector3 pos) {
    if (m_leftGun) m_leftGun->m_pLastTargetPosition = pos;
    if (m_rightGun) m_rightGun->m_pLastTargetPosition = pos;
}

void By_SplitControl::SetUseLastTargetPosition(bool bUse) {
    // Goes by index up to the barrels in use, so a right gun switched off by a two-barrel layout
    // is not meant to be reached.
    for (int32_t i = 0; i < BarrelsInUse(); ++i)
        if (By_AdvanceGun* g = Barrel(i)) g->bUseLastTargetPosition = bUse;
}

void By_SplitControl::onUpdate() {
    // m_multiTouch is made near the end of Init, so updates before that do nothing.
    if (m_multiTouch) m_multiTouch->Update();
}
