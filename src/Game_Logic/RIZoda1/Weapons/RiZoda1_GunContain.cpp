/*
 * Keeps one gun for each of the four seats and passes table events on to whichever gun fills the
 * seat at that moment. m_arrGun holds the active gun; during a double or triple shot a split
 * control takes its slot while the normal gun waits in m_arrOldBackGun. Calls that look the gun up
 * through GunAt therefore reach the split control without knowing about it. Input takes another
 * path: CheckControl asks the own gun for a verdict through JudgeAttack, while GunShot makes a
 * seat's gun fire visibly.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunContain.h"

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_AdvanceGun.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SplitControl.h"
#include "PexaBase5/LogManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using engine::Vector3;

namespace {
void logError(const std::string& s) { LogManager::getInst()->LogError(s); }
std::string yes(bool b) { return b ? "True" : "False"; }
}  // namespace

// Guns are added as components of the "gunContain" object and the pool object is its child, so
// destroying that one root takes both along.
RiZoda1_GunContain::RiZoda1_GunContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                                       RiZoda1_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* root = engine::SceneObject::create("gunContain");
    if (contain && contain->sceneObject()) root->transform()->setParent(contain->sceneObject()->transform(), false);
    m_gunContain = root;
    m_gunPool = engine::SceneObject::create("gunPool", root->transform());
}

RiZoda1_GunContain::~RiZoda1_GunContain() = default;

// Gives null both for a seat outside 0 to 3 and for an empty seat, so callers need just one check.
RiZoda1_GunBase* RiZoda1_GunContain::GunAt(int32_t seat) const {
    return validSeat(seat) ? m_arrGun[size_t(seat)].get() : nullptr;
}

RiZoda1_GunBase* RiZoda1_GunContain::OwnGun() const { return GunAt(RiZoda1_TableItem::g_iServerPos); }

IRiZoda1_Gun* RiZoda1_GunContain::GetGun(int32_t seat) { return GunAt(seat); }

// The configured points are placed for the UI camera. Each goes to screen coordinates and back out
// through the gun camera, so the gun appears at the same spot on screen. If either camera is
// missing, the configured point is used unconverted.
void RiZoda1_GunContain::InitGunPos() {
    const auto configured = RiZoda1_FishParam::g_vGunPos();
    engine::Camera* ui = RiZoda1_GlobalData::uiCamera.get();
    engine::Camera* gun = gameContainer ? gameContainer->m_gunCamera.get() : nullptr;
    for (size_t i = 0; i < size_t(kSeats); ++i) {
        Vector3 p = configured[i];
        if (ui && gun) p = gun->screenToWorldPoint(ui->worldToScreenPoint(p));
        // Set after the conversion, so all four seats share one height whatever depth the camera
        // returned.
        p.y = kGunY;
        m_arrGunPos[i] = p;
    }
}

// Steps the active guns only; a normal gun waiting behind a split control gets no UtGun call from
// here.
void RiZoda1_GunContain::Update() {
    for (auto& gun : m_arrGun)
        if (gun) gun->UtGun();
}

// An occupied seat is emptied first, because overwriting the slot would leave the old component on
// the root. The slot follows the server seat: seat 2 shown at display seat 0 is still stored at
// index 2.
void RiZoda1_GunContain::AddGun(int64_t betValue, int32_t seat, int32_t displaySeat) {
    if (!validSeat(seat) || !m_gunContain) return;
    if (m_arrGun[size_t(seat)]) RemoveGun(seat);
    auto* gun = m_gunContain->add<RiZoda1_AdvanceGun>();
    // Set before Init so that the gun can already reach its container there.
    gun->gunContainer = this;
    gun->Init(betValue, seat, displaySeat, m_gunContain.get());
    gun->SetAssetGunPool(m_gunPool.get());
    m_arrGun[size_t(seat)] = gun;
}

void RiZoda1_GunContain::RemoveGun(int32_t seat) {
    if (!validSeat(seat)) return;
    const size_t i = size_t(seat);
    // The gun's component goes with its objects, else every player who sits
    // down and leaves leaves one more on "gunContain"; a seat that shows its
    // split control drops the gun kept behind it as well.
    RiZoda1_GunBase* gun = m_arrGun[i].get();
    RiZoda1_GunBase* behind = m_arrOldBackGun[i].get();
    // After a split shot has ended, m_arrOldBackGun still names the gun that is back in m_arrGun.
    // The comparison keeps that gun from being destroyed twice.
    for (RiZoda1_GunBase* g : {gun, behind == gun ? nullptr : behind}) {
        if (!g) continue;
        g->Destroy();
        // The split control gives up its objects but stays as a component, since
        // ChangeNormalToSplitGun takes it again from m_arrSplitGun for the next double or triple
        // shot.
        if (g != m_arrSplitGun[i].get()) engine::destroy(g);
    }
    m_arrGun[i] = {};
    m_arrOldBackGun[i] = {};
}

// A status the active gun already has is ignored, so a repeated notice does not swap the gun a
// second time.
void RiZoda1_GunContain::AddGunStatus(int32_t seat, int32_t status) {
    RiZoda1_GunBase* gun = GunAt(seat);
    if (!gun || gun->InStatus(status)) return;
    auto node = fishMainLogic ? fishMainLogic->getPlayerNodeByServerIndex(seat) : nullptr;
    if (node && (status == RiZoda1_GunStatus::GUNBASE_DOUBLESHOT_STATUS ||
                 status == RiZoda1_GunStatus::GUNBASE_TRIBLESHOT_STATUS))
        ChangeNormalToSplitGun(node->curBetValue(), node->IsSelf(), seat, seat,
                               status == RiZoda1_GunStatus::GUNBASE_TRIBLESHOT_STATUS ? 3 : 2);
    // Looked up again because the swap above may have replaced the slot; the status then belongs
    // on the split control, not on the gun fetched at the start.
    if (RiZoda1_GunBase* now = GunAt(seat)) now->AddStatus(status);
}

// The swap back comes first, so RemoveStatus reaches the restored normal gun.
void RiZoda1_GunContain::RemoveGunStatus(int32_t seat, int32_t status) {
    if (status == RiZoda1_GunStatus::GUNBASE_DOUBLESHOT_STATUS || status == RiZoda1_GunStatus::GUNBASE_TRIBLESHOT_STATUS)
        ChangeSplitGunToNormalGun(seat);
    if (RiZoda1_GunBase* gun = GunAt(seat)) gun->RemoveStatus(status);
}

// Puts a split control in front of the seat's normal gun, which must have a body to copy the aim
// from. The control is made once per seat and then reused, so every field it needs is set again
// here.
void RiZoda1_GunContain::ChangeNormalToSplitGun(int64_t betValue, bool, int32_t seat, int32_t displaySeat,
                                                int32_t gunNum) {
    if (!validSeat(seat)) return;
    RiZoda1_GunBase* normal = GunAt(seat);
    if (!normal || !normal->gunBody) return;
    auto* split = dynamic_cast<RiZoda1_SplitControl*>(m_arrSplitGun[size_t(seat)].get());
    if (!split) {
        split = m_gunContain->add<RiZoda1_SplitControl>();
        m_arrSplitGun[size_t(seat)] = split;
    }
    split->gunContainer = this;
    split->setEnabled(true);
    split->m_noumenon = dynamic_cast<RiZoda1_AdvanceGun*>(normal);
    split->m_iShowGunNum = gunNum;
    const engine::Quaternion rot = normal->gunBody->transform()->localRotation();
    split->Init(betValue, seat, displaySeat, m_gunContain.get());
    split->SetAssetGunPool(m_gunPool.get());
    // Rotation and last target are handed over after Init, so the new barrels go on pointing where
    // the normal gun pointed.
    split->SetGunRot(rot);
    split->SetLastTargetPosition(normal->m_pLastTargetPosition);
    // Must come before the slot is overwritten below, or the way back to the normal gun is lost.
    m_arrOldBackGun[size_t(seat)] = m_arrGun[size_t(seat)];
    normal->PlaySpareEff(gunNum);
    m_arrGun[size_t(seat)] = split;
    split->Show();
}

// Reverses the swap. Without a player node the normal gun still returns to its slot, but it is
// neither initialised with a bet nor shown.
void RiZoda1_GunContain::ChangeSplitGunToNormalGun(int32_t seat) {
    auto node = fishMainLogic ? fishMainLogic->getPlayerNodeByServerIndex(seat) : nullptr;
    auto* split = validSeat(seat) ? dynamic_cast<RiZoda1_SplitControl*>(m_arrSplitGun[size_t(seat)].get()) : nullptr;
    if (!split) {
        logError("Split gun is null");
        return;
    }
    engine::Quaternion rot = engine::Quaternion::identity();
    if (split->m_noumenon && split->m_noumenon->gunBody) rot = split->m_noumenon->gunBody->transform()->localRotation();
    split->Hide();
    split->setEnabled(false);
    if (m_arrOldBackGun[size_t(seat)]) m_arrGun[size_t(seat)] = m_arrOldBackGun[size_t(seat)];
    RiZoda1_GunBase* normal = GunAt(seat);
    if (!normal || !node) return;
    normal->Init(node->curBetValue(), seat, seat, m_gunContain.get());
    normal->Show();
    // Applied last, so that Init and Show cannot replace the direction carried over.
    if (normal->gunBody) normal->gunBody->transform()->setLocalRotation(rot);
}

void RiZoda1_GunContain::GunShot(int32_t seat, bool bSpe, int32_t virtualPos, int32_t betMultiply) {
    const std::string args = "iPos=" + std::to_string(seat) + ", bSpe=" + yes(bSpe) +
                             ", iVirtualPos=" + std::to_string(virtualPos) +
                             ", cBetMultiply=" + std::to_string(betMultiply);
    if (!validSeat(seat)) {
        logError("RiZoda1 GunShot: iPos out of range " + args + ", arrLen=" + std::to_string(kSeats));
        return;
    }
    RiZoda1_GunBase* gun = GunAt(seat);
    if (!gun) {
        logError("RiZoda1 GunShot: gun is null " + args);
        return;
    }
    // The multiplier is cut to eight bits, so it has to lie within 0 to 255; 300 would arrive as
    // 44.
    gun->Fire(bSpe, virtualPos, uint8_t(betMultiply));
}

// The forwarders skip an empty seat; their callers only ask for seated players.
void RiZoda1_GunContain::ChangeGun(int32_t seat, int32_t weaponId) {
    if (RiZoda1_GunBase* gun = GunAt(seat)) gun->ReInitGunBody(weaponId);
}

void RiZoda1_GunContain::ChangeBet(int32_t seat, int64_t betValue) {
    if (RiZoda1_GunBase* gun = GunAt(seat)) gun->ChangeBet(betValue);
}

void RiZoda1_GunContain::ChangeThroughGunBody(int32_t seat) {
    if (RiZoda1_GunBase* gun = GunAt(seat)) gun->ChangeThroughGunBody();
}

void RiZoda1_GunContain::ChangeNormalGunBody(int32_t seat) {
    if (RiZoda1_GunBase* gun = GunAt(seat)) gun->ChangeNormalGunBody();
}

void RiZoda1_GunContain::SetThroughGunEffectShow(int32_t seat, bool show) {
    if (RiZoda1_GunBase* gun = GunAt(seat)) gun->SetThroughGunEffectShow(show);
}

void RiZoda1_GunContain::SetSplitGunUseLastTargetPos(int32_t seat, bool use) {
    if (!validSeat(seat)) return;
    // Taken from m_arrSplitGun rather than the active slot, so the setting also reaches a control
    // that is currently switched off.
    if (auto* split = dynamic_cast<RiZoda1_SplitControl*>(m_arrSplitGun[size_t(seat)].get()))
        split->SetUseLastTargetPosition(use);
}

// Code 8 changes nothing, so a pending nearest-bet change stays set and CheckControl tries again
// next frame. Any other code clears that flag. Codes 1 and 3 also drop the fish lock, and code 1
// alone tells the UI to cancel auto fire.
void RiZoda1_GunContain::JudgeAndFire(RiZoda1_GunBase* gun, bool releaseHold) {
    RiZoda1_PlayerNode* self = gun->playerNode.get();
    const int32_t code = gun->JudgeAttack();
    if (code == 8 || !self) return;
    self->m_bAutoChangeNearestBet = false;
    if (code == 1 || code == 3) {
        if (releaseHold) m_bMouseHold = false;
        gun->ClearLockedFish(-1);
    }
    if (code == 1) RiZoda1_HandlerHooks::ui("CancelAuto", {RiZoda1_HandlerHooks::player(self)});
}

void RiZoda1_GunContain::CheckControl() {
    RiZoda1_GunBase* gun = OwnGun();
    if (!gun || !gun->playerNode) return;
    RiZoda1_PlayerNode* self = gun->playerNode.get();
    const engine::Input& in = engine::Platform::current().input;
    if (in.mouseDown(0)) {
        RiZoda1_HandlerHooks::ui("onMouseButtonDown", {});
        if (RiZoda1_GameContain::IsPointerOverGameObject()) {
            // Remembered until the button comes up, so that a press begun on the UI does not count
            // as a click on the table when released.
            bPointerOver = true;
            return;
        }
        self->m_bAutoFireFirst = false;
        // While the gun waits for a lock target, the press does not start a hold.
        m_bMouseHold = !gun->CheckWaitForLock();
    }
    if (in.mouseUp(0)) {
        RiZoda1_HandlerHooks::ui("onMouseButtonUp", {});
        m_bMouseHold = false;
        if (!bPointerOver) {
            m_arrClickAttackMark[1] = true;
            if (self->multiRemainFrame > 0) m_arrClickAttackMark[0] = true;
        }
        bPointerOver = false;
    }
    // Tested after the mouse handling, so a release during a pause still ends the hold.
    if (self->m_bIsPauseFire) return;
    // Any one of five reasons is enough to go on: a locked fish, a held button, remaining rage
    // frames, auto fire or a pending nearest-bet change.
    if (!gun->HasLockedFish() && !m_bMouseHold && self->rageRemainFrame <= 0 && !self->m_bAutoFire &&
        !self->m_bAutoChangeNearestBet)
        return;
    JudgeAndFire(gun, true);
}

// One attempt that needs no hold or lock; passing false leaves a running hold as it is.
void RiZoda1_GunContain::ExecSendOneShot() {
    RiZoda1_GunBase* gun = OwnGun();
    if (!gun || !gun->playerNode || gun->playerNode->m_bIsPauseFire) return;
    JudgeAndFire(gun, false);
}

// Empties all gun slots along with the root. AddGun does nothing while m_gunContain is empty.
void RiZoda1_GunContain::Clear() {
    if (m_gunPool) engine::destroy(m_gunPool.get());
    if (m_gunContain) engine::destroy(m_gunContain.get());
    m_gunPool = {};
    m_gunContain = {};
    m_arrGun = {};
    m_arrOldBackGun = {};
    m_arrSplitGun = {};
}
