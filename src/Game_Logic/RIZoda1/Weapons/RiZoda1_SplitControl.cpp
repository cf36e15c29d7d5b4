/*
 * Passes one seat's gun calls on to a centre gun and two side guns, reached by index through Gun.
 * Init comes first and needs the centre gun already set; it creates missing side guns and copies
 * playerNode and m_bSelf from the centre gun. Lock and attack queries go to the shared fish_split
 * helpers with the number of shown guns, while calls such as ChangeBet and Destroy reach each gun
 * that exists, shown or not. Hide ends the split look and leaves the centre gun in view.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SplitControl.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/FishShared/FishSplitBarrels.h"
#include "PexaBase5/LogManager.h"

// An unset gun gives null just as an index outside 0 to 2 does, so the loops here test the result
// before each call.
RiZoda1_AdvanceGun* RiZoda1_SplitControl::Gun(int32_t i) const {
    switch (i) {
    case 0: return m_leftGun.get();
    case 1: return m_noumenon.get();
    case 2: return m_rightGun.get();
    default: return nullptr;
    }
}

void RiZoda1_SplitControl::SetAssetGunPool(engine::SceneObject* objPool) {
    RiZoda1_GunBase::SetAssetGunPool(objPool);
    for (int32_t i = 0; i < 3; ++i)
        if (RiZoda1_AdvanceGun* g = Gun(i)) g->SetAssetGunPool(objPool);
}

void RiZoda1_SplitControl::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    // Without a centre gun nothing else is touched: no side gun is made and the seat members keep
    // their old values.
    if (!m_noumenon) {
        LogManager::getInst()->LogError("noumenon is not exists");
        return;
    }
    // A side gun is made only when missing, so a repeated Init reuses it. Its side and virtual
    // position are set before its own Init runs below, because that Init already reads
    // m_bLeftSplit for the object's name. With no parent object the side stays null.
    auto makeSide = [&](engine::Ref<RiZoda1_SplitGun>& side, bool left) {
        if (!side && parentObj) {
            RiZoda1_SplitGun* g = parentObj->add<RiZoda1_SplitGun>();
            g->m_bLeftSplit = left;
            g->m_iVirtualPos = left ? 0 : 2;
            side = g;
        }
        if (side) side->gunContainer = gunContainer;
    };
    makeSide(m_leftGun, true);
    makeSide(m_rightGun, false);
    m_iServerPos = iPos;
    m_iDisplayPos = iDisplayPos;
    m_parentObj = parentObj;
    // playerNode and m_bSelf are copied after this call, so the control takes them as the centre
    // gun's Init leaves them.
    m_noumenon->Init(iBetValue, iPos, iDisplayPos, parentObj);
    m_noumenon->m_status = RiZoda1_GunAnimStatus::NORMAL;
    if (m_noumenon->objParent) m_noumenon->objParent->setName("Gun_" + std::to_string(iPos) + "_Main");
    playerNode = m_noumenon->playerNode;
    m_bSelf = m_noumenon->m_bSelf;
    for (RiZoda1_SplitGun* side : {m_leftGun.get(), m_rightGun.get()}) {
        if (!side) continue;
        side->Init(iBetValue, iPos, iDisplayPos, parentObj);
        side->m_status = RiZoda1_GunAnimStatus::NORMAL;
    }
    for (int32_t i = 0; i < 3; ++i)
        if (RiZoda1_AdvanceGun* g = Gun(i)) g->SetUnreal(true);
    // With two guns shown, the pair is left and centre: the right gun is hidden and disabled, and
    // the other two get SetRight, which moves the left gun 0.35 along its own x axis.
    if (m_iShowGunNum == 2) {
        if (m_rightGun) {
            m_rightGun->Hide();
            m_rightGun->setEnabled(false);
        }
        if (m_leftGun) m_leftGun->SetRight();
        m_noumenon->SetRight();
    }
    // While lock frames remain, the side guns take over the centre gun's current target, so a
    // split that starts during a lock keeps aiming at the same fish. The slot numbers 0 and 2 are
    // the guns' virtual positions.
    if (playerNode && playerNode->lockRemainFrame >= 1) {
        RiZoda1_FishBase* target = m_noumenon->lockedFish();
        if (m_leftGun) m_leftGun->SetLockedFish(0, target);
        if (m_iShowGunNum == 3 && m_rightGun) m_rightGun->SetLockedFish(2, target);
    }
}

void RiZoda1_SplitControl::Destroy() {
    for (int32_t i = 0; i < 3; ++i)
        if (RiZoda1_AdvanceGun* g = Gun(i)) g->Destroy();
}

// Only the gun at the given virtual position fires; an unknown position or a missing gun does
// nothing.
void RiZoda1_SplitControl::Fire(bool bSpe, int32_t iVirtualPos, uint8_t cBetMultiply) {
    if (RiZoda1_AdvanceGun* g = Gun(iVirtualPos)) g->Fire(bSpe, iVirtualPos, cBetMultiply);
}

// One gun with the status is enough, and a hidden right gun is asked too.
bool RiZoda1_SplitControl::InStatus(int32_t iStatus) const {
    for (int32_t i = 0; i < 3; ++i)
        if (RiZoda1_AdvanceGun* g = Gun(i); g && g->InStatus(iStatus)) return true;
    return false;
}

// Statuses live on the centre gun alone, since the split guns override AddStatus and RemoveStatus
// with empty bodies.
void RiZoda1_SplitControl::AddStatus(int32_t iStatus) {
    if (m_noumenon) m_noumenon->AddStatus(iStatus);
}

void RiZoda1_SplitControl::RemoveStatus(int32_t iStatus) {
    if (m_noumenon) m_noumenon->RemoveStatus(iStatus);
}

// The centre gun goes first here, then left and right, unlike the 0, 1, 2 order of the other
// loops.
void RiZoda1_SplitControl::UtGun() {
    for (int32_t i : {1, 0, 2})
        if (RiZoda1_AdvanceGun* g = Gun(i)) g->UtGun();
}

void RiZoda1_SplitControl::ChangeBet(int64_t iBetValue) {
    for (int32_t i = 0; i < 3; ++i)
        if (RiZoda1_AdvanceGun* g = Gun(i)) g->ChangeBet(iBetValue);
}

void RiZoda1_SplitControl::SetPauseFire(bool bIsPause) {
    for (int32_t i = 0; i < 3; ++i)
        if (RiZoda1_AdvanceGun* g = Gun(i)) g->SetPauseFire(bIsPause);
}

// The helper gets a count and a lookup: a count of 2 stands for indices 0 and 1, the left and
// centre guns.
int32_t RiZoda1_SplitControl::JudgeAttack() {
    return fish_split::JudgeAttack(ShownGuns(), [this](int32_t i) { return Gun(i); });
}

bool RiZoda1_SplitControl::HasLockedFish() const {
    return fish_split::HasLockedFish(ShownGuns(), [this](int32_t i) { return Gun(i); });
}

void RiZoda1_SplitControl::ClearLockedFish(int32_t gunPos) {
    fish_split::ClearLockedFish(ShownGuns(), [this](int32_t i) { return Gun(i); }, gunPos);
}

void RiZoda1_SplitControl::SetLockedFish(int32_t gunPos, RiZoda1_FishBase* fish) {
    fish_split::SetLockedFish(*this, ShownGuns(), [this](int32_t i) { return Gun(i); }, gunPos, fish);
}

// Hands the fish under the mouse to the shown guns in turn, one gun per call. The result is true
// whenever lock frames remain, even if no fish was found, and false only when there is no lock
// time or no player node.
bool RiZoda1_SplitControl::CheckWaitForLock() {
    if (!playerNode || playerNode->lockRemainFrame < 1) return false;
    RiZoda1_GameContain* game = gameContainer();
    RiZoda1_FishBase* fish = game && game->m_fishContain ? game->m_fishContain->getFishUnderMouse() : nullptr;
    const int32_t n = ShownGuns();
    // The test for n also keeps the modulo below from dividing by zero.
    if (!fish || n <= 0) return true;
    // A modulo that stays in range for the starting index of -1.
    const int32_t k = ((playerNode->waitForLockGunIndex % n) + n) % n;
    // With three guns and a starting index of -1, k is (-1 + 3) % 3 = 2, so the right gun gets the
    // first fish and the stored index becomes 0, the left gun. With two guns the same start gives
    // 1, the centre gun.
    if (RiZoda1_AdvanceGun* g = Gun(k)) g->SetLockedFish(k, fish);
    playerNode->waitForLockFish[size_t(k)] = false;
    playerNode->waitForLockGunIndex = (k + 1) % n;
    return true;
}

void RiZoda1_SplitControl::ChangeSeat(int32_t iDisplayPos) { fish_split::ChangeSeat(*this, iDisplayPos); }

void RiZoda1_SplitControl::Show() {
    if (m_noumenon) m_noumenon->Show();
    if (m_leftGun) m_leftGun->Show();
    if (m_iShowGunNum == 3 && m_rightGun) m_rightGun->Show();
}

// The centre gun is not hidden, as it is the seat's own gun and outlives the split; it only loses
// the unreal look and its shift. SetCent goes to the left and centre guns because Init gives
// SetRight to just those two.
void RiZoda1_SplitControl::Hide() {
    if (m_leftGun) m_leftGun->Hide();
    if (m_rightGun) m_rightGun->Hide();
    if (m_noumenon) m_noumenon->SetUnreal(false);
    if (m_leftGun) m_leftGun->SetCent();
    if (m_noumenon) m_noumenon->SetCent();
}

void RiZoda1_SplitControl::SetGunRot(engine::Quaternion rot) {
    for (int32_t i = 0; i < 3; ++i)
        if (RiZoda1_AdvanceGun* g = Gun(i); g && g->gunBody) g->gunBody->transform()->setLocalRotation(rot);
}

// Only the side guns get the position; the centre gun keeps its own.
void RiZoda1_SplitControl::SetLastTargetPosition(engine::Vector3 pos) {
    if (m_leftGun) m_leftGun->m_pLastTargetPosition = pos;
    if (m_rightGun) m_rightGun->m_pLastTargetPosition = pos;
}

// Unlike the position above, the flag also goes to the centre gun, and it skips a right gun that
// is not shown.
void RiZoda1_SplitControl::SetUseLastTargetPosition(bool bUse) {
    for (int32_t i = 0; i < ShownGuns(); ++i)
        if (RiZoda1_AdvanceGun* g = Gun(i)) g->bUseLastTargetPosition = bUse;
}
