/*
 * Each seat has one active gun in m_arrGun, which ticking, firing and the status and bet calls
 * reach through GunAt. Three parallel arrays hold what can stand in for it: the split control, the
 * normal gun set aside meanwhile, and a support weapon. AddGun has to fill a seat before a swap
 * can work, because both directions start from a gun already there. Pointer input concerns the own
 * seat only and ends in JudgeAndFire, while GunShot makes any seat's gun fire. Update ticks the
 * active guns first and then retires support weapons whose time has run out.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"

#include <exception>

#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Weapons/By_AdvanceGun.h"
#include "Game_Logic/By/Weapons/By_Mine.h"
#include "Game_Logic/By/Weapons/By_Nuclear.h"
#include "Game_Logic/By/Weapons/By_SplitControl.h"
#include "PexaBase5/LogManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using engine::Vector3;

namespace {
void logError(const std::string& s) { LogManager::getInst()->LogError(s); }
}  // namespace

By_GunContain::By_GunContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::SceneObject* root = engine::SceneObject::create("gunContain");
    if (contain && contain->sceneObject()) root->transform()->setParent(contain->sceneObject()->transform(), false);
    m_gunContain = engine::Ref<engine::SceneObject>(root);
    m_gunPool = engine::Ref<engine::SceneObject>(engine::SceneObject::create("gunPool", root->transform()));
}

By_GunContain::~By_GunContain() = default;

// An out-of-range seat gives null just like an empty one, so callers need a single null check
// before using the gun.
By_GunBase* By_GunContain::GunAt(int32_t seat) const { return validSeat(seat) ? m_arrGun[size_t(seat)].get() : nullptr; }

By_GunBase* By_GunContain::OwnGun() const { return GunAt(By_TableItem::g_iServerPos); }

IBy_Gun* By_GunContain::GetGun(int32_t seat) { return GunAt(seat); }

void By_GunContain::InitGunPos() {
    const auto configured = By_FishParam::g_vGunPos();
    engine::Camera* ui = By_GlobalData::uiCamera.get();
    engine::Camera* gun = gameContainer ? gameContainer->m_gunCamera.get() : nullptr;
    for (size_t i = 0; i < size_t(kSeats); ++i) {
        Vector3 p = configured[i];
        // The configured point is projected to the screen by the UI camera and back into the world
        // by the gun camera, so the gun appears at the same screen spot although another camera
        // draws it. If either camera is absent, the configured point is used unconverted. In both
        // cases y is then overwritten with kGunY, so only x and z come from this step.
        if (ui && gun) p = gun->screenToWorldPoint(ui->worldToScreenPoint(p));
        p.y = kGunY;
        m_arrGunPos[i] = p;
    }
}

void By_GunContain::Update() {
    for (auto& gun : m_arrGun)
        if (gun) gun->UtGun();
    CheckSpeGuns();
}

void By_GunContain::AddGun(int64_t betValue, int32_t seat, int32_t displaySeat) {
    if (!validSeat(seat) || !m_gunContain) return;
    // An occupied seat is emptied first, so the old gun gets its Destroy call before its reference
    // is overwritten.
    if (m_arrGun[size_t(seat)]) RemoveGun(seat);
    auto* gun = m_gunContain->add<By_AdvanceGun>();
    gun->gunContainer = this;
    gun->Init(betValue, seat, displaySeat, m_gunContain.get());
    gun->SetAssetGunPool(m_gunPool.get());
    m_arrGun[size_t(seat)] = engine::Ref<By_GunBase>(gun);
}

void By_GunContain::RemoveGun(int32_t seat) {
    if (!validSeat(seat)) return;
    if (By_GunBase* gun = m_arrGun[size_t(seat)].get()) gun->Destroy();
    m_arrGun[size_t(seat)] = {};
}

void By_GunContain::AddGunStatus(int32_t seat, int32_t status) {
    By_GunBase* gun = GunAt(seat);
    if (!gun) {
        logError("AddGunStatus: m_arrGun[" + std::to_string(seat) + "] is null");
        return;
    }
    // A repeated notice for a status in force stops here. Otherwise a second double shot notice
    // would run the swap again, with the split control taken for the normal gun.
    if (gun->InStatus(status)) return;
    if (status == By_GunStatus::GUNBASE_TRIBLESHOT_STATUS || status == By_GunStatus::GUNBASE_DOUBLESHOT_STATUS) {
        auto node = fishMainLogic ? std::dynamic_pointer_cast<By_PlayerNode>(fishMainLogic->getPlayerNodeByServerIndex(seat))
                                  : nullptr;
        // The self flag only ends up in the log text of the swap. Without a player node the bet
        // passed on is 0.
        const auto self = By_TableItem::SelfNode();
        ChangeNormalToSplitGun(node ? node->curBetValue() : 0, self && self->cTableNumExtra == seat, seat, seat,
                               status == By_GunStatus::GUNBASE_TRIBLESHOT_STATUS ? 3 : 2);
    }
    // The seat is looked up again because the swap may have put the split control into it; the
    // earlier pointer would still mean the normal gun.
    if (By_GunBase* now = GunAt(seat)) now->AddStatus(status);
}

void By_GunContain::ChangeNormalToSplitGun(int64_t betValue, bool self, int32_t seat, int32_t displaySeat, int32_t gunNum) {
    const std::string args = std::to_string(betValue) + ",iPos:" + std::to_string(seat) + ",self:" + (self ? "True" : "False") +
                             ",iDisplayPos:" + std::to_string(displaySeat) + ",iGunNum:" + std::to_string(gunNum);
    if (!validSeat(seat)) {
        logError("ChangeNormalToSplitGun: iPos error iBetValue:" + args);
        return;
    }
    By_GunBase* normal = GunAt(seat);
    if (!normal || !normal->gunBody) {
        logError("ChangeNormalToSplitGun: m_arrGun gun is null iBetValue:" + args);
        return;
    }
    // The split control is made on a seat's first split and then kept in m_arrSplitGun. Later
    // splits reuse it, which is why it has to be enabled again below after the swap back disabled
    // it.
    auto* split = dynamic_cast<By_SplitControl*>(m_arrSplitGun[size_t(seat)].get());
    if (!split) {
        split = m_gunContain->add<By_SplitControl>();
        m_arrSplitGun[size_t(seat)] = engine::Ref<By_GunBase>(split);
    }
    split->gunContainer = this;
    split->setEnabled(true);
    split->m_noumenon = engine::Ref<By_AdvanceGun>(dynamic_cast<By_AdvanceGun*>(normal));
    split->m_iShowGunNum = gunNum;
    // The rotation is read from the normal gun's body and applied after Init, so the barrel keeps
    // its direction across the swap.
    const engine::Quaternion rot = normal->gunBody->transform()->localRotation();
    split->Init(betValue, seat, displaySeat, m_gunContain.get());
    split->SetAssetGunPool(m_gunPool.get());
    split->SetGunRot(rot);
    split->SetLastTargetPosition(normal->m_pLastTargetPosition);
    // The normal gun must be stored before its slot is overwritten, since
    // ChangeSplitGunToNormalGun restores the seat from this array.
    m_arrOldBackGun[size_t(seat)] = m_arrGun[size_t(seat)];
    normal->PlaySpareEff(gunNum);
    m_arrGun[size_t(seat)] = engine::Ref<By_GunBase>(split);
    split->Show();
}

void By_GunContain::RemoveGunStatus(int32_t seat, int32_t status) {
    try {
        // The swap back runs first, so RemoveStatus below reaches the gun that holds the seat
        // afterwards. An exception from either step is logged and goes no further.
        if (status == By_GunStatus::GUNBASE_TRIBLESHOT_STATUS || status == By_GunStatus::GUNBASE_DOUBLESHOT_STATUS)
            ChangeSplitGunToNormalGun(seat);
        if (By_GunBase* gun = GunAt(seat)) gun->RemoveStatus(status);
    } catch (const std::exception& e) {
        logError("By_GunContain.RemoveGunStatus: iPos=" + std::to_string(seat) + ", iStatus=" + std::to_string(status) +
                 ", exception=" + e.what());
    }
}

void By_GunContain::ChangeSplitGunToNormalGun(int32_t seat) {
    auto* split = validSeat(seat) ? dynamic_cast<By_SplitControl*>(m_arrSplitGun[size_t(seat)].get()) : nullptr;
    if (!split) {
        logError("Split gun is null");
        return;
    }
    engine::Quaternion rot = engine::Quaternion::identity();
    // m_noumenon is the normal gun handed over at the swap. Its body's rotation is saved before
    // Init and written back at the end; with no body, the gun is set to the identity rotation.
    if (split->m_noumenon && split->m_noumenon->gunBody) rot = split->m_noumenon->gunBody->transform()->localRotation();
    split->Hide();
    split->setEnabled(false);
    m_arrGun[size_t(seat)] = m_arrOldBackGun[size_t(seat)];
    m_arrOldBackGun[size_t(seat)] = {};
    By_GunBase* normal = GunAt(seat);
    auto node = fishMainLogic ? std::dynamic_pointer_cast<By_PlayerNode>(fishMainLogic->getPlayerNodeByServerIndex(seat)) : nullptr;
    if (!normal || !node) return;
    // During a split, ChangeBet reaches the split control in m_arrGun and not the gun set aside,
    // so the normal gun is initialised with the player's current bet. Without a node there is no
    // bet to use and the method has already returned.
    normal->Init(node->curBetValue(), seat, seat, m_gunContain.get());
    normal->Show();
    if (normal->gunBody) normal->gunBody->transform()->setLocalRotation(rot);
}

void By_GunContain::GunShot(int32_t seat, bool bSpe, int32_t virtualPos) {
    const std::string args = "iPos=" + std::to_string(seat) + ", bSpe=" + (bSpe ? "True" : "False") +
                             ", iVirtualPos=" + std::to_string(virtualPos);
    if (!validSeat(seat)) {
        logError("GunShot: iPos out of range " + args + ", arrLen=" + std::to_string(kSeats));
        return;
    }
    By_GunBase* gun = GunAt(seat);
    if (!gun) {
        logError("GunShot: gun is null " + args);
        return;
    }
    // While a split runs, this is the split control's Fire, because the swap changed what the seat
    // holds.
    gun->Fire(bSpe, virtualPos);
}

void By_GunContain::ChangeGun(int32_t seat, int32_t weaponId) {
    try {
        // A seat without a gun is skipped silently here, unlike in the forwarders below, which log
        // it.
        if (By_GunBase* gun = GunAt(seat)) gun->ReInitGunBody(weaponId);
    } catch (const std::exception& e) {
        logError("By_GunContain.ChangeGun: iPos=" + std::to_string(seat) + ", toWeaponId=" + std::to_string(weaponId) +
                 ", exception=" + e.what());
    }
}

// The forwarders log a missing gun instead of failing on it.
void By_GunContain::ChangeBet(int32_t seat, int64_t betValue) {
    if (By_GunBase* gun = GunAt(seat)) gun->ChangeBet(betValue);
    else logError("ChangeBet: no gun at " + std::to_string(seat));
}

void By_GunContain::ChangeThroughGunBody(int32_t seat) {
    if (By_GunBase* gun = GunAt(seat)) gun->ChangeThroughGunBody();
    else logError("ChangeThroughGunBody: no gun at " + std::to_string(seat));
}

void By_GunContain::ChangeNormalGunBody(int32_t seat) {
    if (By_GunBase* gun = GunAt(seat)) gun->ChangeNormalGunBody();
    else logError("ChangeNormalGunBody: no gun at " + std::to_string(seat));
}

void By_GunContain::SetThroughGunEffectShow(int32_t seat, bool show) {
    if (By_GunBase* gun = GunAt(seat)) gun->SetThroughGunEffectShow(show);
    else logError("SetThroughGunEffectShow: no gun at " + std::to_string(seat));
}

void By_GunContain::SetSplitGunUseLastTargetPos(int32_t seat, bool use) {
    if (!validSeat(seat)) return;
    // The control is taken from m_arrSplitGun, so the setting also reaches one that is currently
    // hidden and disabled.
    if (auto* split = dynamic_cast<By_SplitControl*>(m_arrSplitGun[size_t(seat)].get())) split->SetUseLastTargetPosition(use);
}

void By_GunContain::JudgeAndFire(By_GunBase* gun) {
    const auto self = By_TableItem::SelfNode();
    if (!self) return;
    // The returned code alone decides what is reset. Code 8 changes nothing, so a pending
    // nearest-bet change stays set and is tried again on the next call. Code 3 clears that flag,
    // ends the hold and drops the locked fish; code 1 does the same and also calls CancelAuto in
    // the UI. Other codes clear only the flag.
    const int32_t code = gun->JudgeAttack();
    if (code == 8) return;
    self->m_bAutoChangeNearestBet = false;
    if (code == 1 || code == 3) {
        m_bMouseHold = false;
        gun->ClearLockedFish(-1);
    }
    if (code == 1) By_GameUI::Call("CancelAuto", {By_GameUI::PlayerArg(self.get())});
}

void By_GunContain::CheckControl() {
    By_GunBase* gun = OwnGun();
    const auto self = By_TableItem::SelfNode();
    if (!gun || !self) return;
    const engine::Input& in = engine::Platform::current().input;
    if (in.mouseDown(0)) {
        By_GameUI::Call("onMouseButtonDown");
        // A press that starts over the UI must not count as a table click. The flag stays set
        // until the release, which then skips the click marks and clears it.
        if (By_GameContain::IsPointerOverGameObject()) {
            bPointerOver = true;
            return;
        }
        self->m_bAutoFireFirst = false;
        // A press that CheckWaitForLock claims does not begin a hold, so it does not start
        // continuous fire.
        m_bMouseHold = !gun->CheckWaitForLock();
    }
    if (in.mouseUp(0)) {
        By_GameUI::Call("onMouseButtonUp");
        m_bMouseHold = false;
        if (!bPointerOver) {
            m_arrClickAttackMark[1] = true;
            if (self->multiRemainFrame > 0) m_arrClickAttackMark[0] = true;
        }
        bPointerOver = false;
    }
    // The pause is tested after the mouse handling, so a release during a pause still ends the
    // hold and firing does not resume by itself afterwards.
    if (self->m_bIsPauseFire) return;
    if (!gun->HasLockedFish() && !m_bMouseHold && !self->m_bAutoFire && !self->m_bAutoChangeNearestBet) return;
    JudgeAndFire(gun);
}

// The seat argument is ignored: the shot is judged for the own gun, with no need for a hold, lock
// or auto fire, but still not during a pause.
void By_GunContain::ExecSendOneShot(int32_t) {
    By_GunBase* gun = OwnGun();
    const auto self = By_TableItem::SelfNode();
    if (!gun || !self || self->m_bIsPauseFire) return;
    JudgeAndFire(gun);
}

void By_GunContain::ChangeToSpeGun(int64_t betValue, bool, int32_t seat, int32_t displaySeat, int32_t propId) {
    if (!validSeat(seat) || !m_gunContain) return;
    // The time is renewed before the check for an existing weapon, so a repeated call prolongs the
    // current weapon instead of adding another. If it is not thrown, CheckSpeGuns removes it 20000
    // + 1500 = 21500 ms after the last call.
    m_arrSpeGunTime[size_t(seat)] = By_GunBase::FireClockMs() + kSpeGunLifeMs;
    if (m_arrSpeGun[size_t(seat)]) {
        LogManager::getInst()->Log("m_arrSpeGun[iPos] != null");
        return;
    }
    By_GunBase* weapon = nullptr;
    if (propId == By_Nuclear::kPropId) weapon = m_gunContain->add<By_Nuclear>();
    else if (propId == By_Mine::kPropId) weapon = m_gunContain->add<By_Mine>();
    if (!weapon) return;
    weapon->gunContainer = this;
    weapon->Init(betValue, seat, displaySeat, m_gunContain.get());
    weapon->SetAssetGunPool(m_gunPool.get());
    m_arrSpeGun[size_t(seat)] = engine::Ref<By_GunBase>(weapon);
    if (By_GunBase* normal = GunAt(seat)) normal->Hide();
}

void By_GunContain::ThrowMine(int32_t seat) {
    auto* mine = validSeat(seat) ? dynamic_cast<By_Mine*>(m_arrSpeGun[size_t(seat)].get()) : nullptr;
    if (!mine) return;
    // Moving the time to now leaves only the after-throw delay: a mine thrown at 5000 ms is
    // removed by the first Update at or after 6500 ms. The gun body goes at once.
    m_arrSpeGunTime[size_t(seat)] = By_GunBase::FireClockMs();
    mine->DestroyGunBody();
    mine->PlayAni();
}

void By_GunContain::ThrowNuclear(int32_t seat) {
    // The cast also rejects a seat holding a mine, so a mismatched throw changes nothing.
    auto* bomb = validSeat(seat) ? dynamic_cast<By_Nuclear*>(m_arrSpeGun[size_t(seat)].get()) : nullptr;
    if (!bomb) return;
    m_arrSpeGunTime[size_t(seat)] = By_GunBase::FireClockMs();
    bomb->DestroyGunBody();
}

void By_GunContain::CheckSpeGuns() {
    const int64_t now = By_GunBase::FireClockMs();
    for (size_t i = 0; i < size_t(kSeats); ++i) {
        By_GunBase* weapon = m_arrSpeGun[i].get();
        if (!weapon || now < m_arrSpeGunTime[i] + kSpeGunAfterThrowMs) continue;
        weapon->Destroy();
        // The weapon is a component on the shared m_gunContain object, which stays, so the
        // component itself has to be destroyed here.
        engine::destroy(static_cast<engine::Component*>(weapon));
        m_arrSpeGun[i] = {};
        if (By_GunBase* normal = m_arrGun[i].get()) {
            // The normal gun was hidden (status DESTROY); bring it back to NORMAL first.
            normal->m_status = By_GunAnimStatus::NORMAL;
            normal->Show();
        }
    }
}

// After this AddGun and ChangeToSpeGun return early, because m_gunContain is empty. Seat
// positions, weapon times and pointer flags keep their values.
void By_GunContain::Clear() {
    if (m_gunPool) engine::destroy(m_gunPool.get());
    if (m_gunContain) engine::destroy(m_gunContain.get());
    m_gunPool = {};
    m_gunContain = {};
    m_arrGun = {};
    m_arrOldBackGun = {};
    m_arrSplitGun = {};
    m_arrSpeGun = {};
}
