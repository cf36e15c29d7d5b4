// The firing side of the seat's gun: gating, aiming, the per-frame update,
// the locked fish and the confirmed shot.
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_LogicRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using namespace qarv_seat;
using T = QARV_ChangeGunType;

namespace {

LogManager& logs() { return *LogManager::getInst(); }
IQARV_GunWorld& world() { return IQARV_GunWorld::Get(); }
// A seat has slots 0 to 2. Callers test this before slot() casts to size_t, because a negative
// position would become a huge index.
bool slotOk(int32_t vp) { return vp >= 0 && vp < 3; }
size_t slot(int32_t vp) { return size_t(vp); }

// Unit direction on the ground plane; (3, 4) gives (0.6, 0, 0.8). Points closer than 1e-5 return a
// default vector, which avoids dividing by zero.
engine::Vector3 flatDirection(float dx, float dz) {
    const float len = std::sqrt(dx * dx + dz * dz);
    if (len <= 1e-5f) return {};
    return {dx / len, 0, dz / len};
}

// Milliseconds between two shots, compared with NowMs() in CheckAttackCondition. A weapon without
// its own case uses the general fire speed.
int32_t intervalOf(int32_t weapon) {
    switch (T(weapon)) {
        case T::Multi: return QARV_FishParam::m_iMultiInterval;
        case T::Cg: return QARV_FishParam::m_iCgInterval;
        case T::Split: return QARV_FishParam::m_iSplitInterval;
        default: return QARV_FishParam::values.m_iFireSpeed;
    }
}

}  // namespace

// ---- gating ----

int32_t QARV_GunBase::CheckAttackCondition() {
    // The first failing test decides the code, so the order matters: the bet tests stand last
    // because they can send a bet change, which must not happen while a cooldown, pending shot or
    // gun change already blocks firing.
    QARV_PlayerNode* node = playerNode();
    if (!node || !slotOk(m_iVirtualPos)) return QARV_AttackCode::MaxShots;
    const size_t vp = slot(m_iVirtualPos);
    // Counted in updates, not milliseconds: set_lockedFish sets it on a new target and UtGun
    // lowers it by one per call.
    if (m_iLockTargetChangeCooldown > 0) return QARV_AttackCode::LockCoolDown;
    if (!node->IsNormalGun() && !lockedFish()) return QARV_AttackCode::NoLockTarget;
    if (node->waitForLockFish[vp]) return QARV_AttackCode::WaitLock;
    if (node->changingGunRequested) return QARV_AttackCode::GunChanging;
    if (node->shotBeingRequested[vp]) return QARV_AttackCode::ShotPending;
    QARV_TableItem* table = tableItem();
    const auto& global = QARV_FishParam::m_globalParam;
    // Without global parameters the limit is 0, so any count from 0 up is refused. The seat range
    // is tested first because it indexes the shot count array.
    if (!table || m_iServerPos < 0 || m_iServerPos > 3 ||
        table->m_playerShotNumArr[size_t(m_iServerPos)] >= (global ? global->m_iShotMaxNum : 0))
        return QARV_AttackCode::MaxShots;
    if (table->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE) return QARV_AttackCode::FishLeaving;
    // 0 is a seat that has not fired yet.
    const int64_t last = node->lastShotTime[vp];
    // With an interval of 200, a shot 199 ms after the last is refused and one at 200 ms passes.
    // JudgeAttack still aims on this code, unlike on the other refusals.
    if (last != 0 && world().NowMs() - last < intervalOf(node->curWeaponId)) return QARV_AttackCode::Interval;
    // Fired here only means that a shot is allowed; aiming and sending follow in JudgeAttack.
    if (node->iMy >= node->GetRealBetValue()) return QARV_AttackCode::Fired;
    const int32_t nearest = node->GetNearestCDBetIndex();
    // The nearest bet is the one already in use, so there is nothing to change to.
    if (nearest == node->curBetIndex) return QARV_AttackCode::NoBet;
    // A request already on its way is not repeated. BetLowered is returned in both cases, so this
    // call fires no shot.
    if (!node->m_bAlreadyChangeBetReq) {
        node->m_bAutoChangeNearestBet = true;
        node->ChangeBetReq(QARV_FishParam::GetBetValue(nearest));
    }
    return QARV_AttackCode::BetLowered;
}

// ---- aiming ----

bool QARV_GunBase::IsValidScreenTargetPosition(engine::Vector3 p) const {
    // Both edges count as inside. The initial last target (-1, -1) fails the test, which is how
    // aimAt recognises that no target has been chosen yet.
    return p.x >= 0 && p.x <= float(QARV_FishParam::w_Screen) && p.y >= 0 && p.y <= float(QARV_FishParam::h_Screen);
}

bool QARV_GunBase::CanUseDefaultGunForwardRotation() {
    QARV_PlayerNode* node = playerNode();
    return node && node->IsNormalGun();
}

// Picks the screen target: the pointer on a click or while held, else the last target. With
// handleHold false the barrel still turns, but the block and pause flags stay untouched. hadTarget
// ends false only when the barrel falls back to its default direction.
void QARV_GunBase::aimAt(bool handleHold, bool& hadTarget) {
    QARV_PlayerNode* node = playerNode();
    engine::Vector3 target = m_pLastTargetPosition;
    const bool click = gunContainer && slotOk(m_iVirtualPos) && gunContainer->m_arrClickAttackMark[slot(m_iVirtualPos)];
    const bool held = QARV_GlobalData::values.bAutoRotation || (gunContainer && gunContainer->m_bMouseHold);
    if (click || held) {
        // The block swallows one pointer reading: it is cleared here, this call keeps the last
        // target, and the next call follows the pointer again.
        if (handleHold && node && node->bBlockAutoRotate) {
            node->bBlockAutoRotate = false;
        } else {
            target = world().PointerPosition();
            if (handleHold && m_bSelf && node && node->IsNormalGun()) node->m_bIsPauseFire = false;
        }
    }
    // A click mark serves one call, even one made during the fire interval. The click is not lost
    // then, because a valid target is kept in m_pLastTargetPosition for the next shot.
    if (gunContainer && slotOk(m_iVirtualPos)) gunContainer->m_arrClickAttackMark[slot(m_iVirtualPos)] = false;
    hadTarget = true;
    if (IsValidScreenTargetPosition(target)) {
        SetGunRotation(target);
        m_pLastTargetPosition = target;
    } else if (!IsValidScreenTargetPosition(m_pLastTargetPosition) && CanUseDefaultGunForwardRotation()) {
        SetDefaultGunForwardRotation();
        hadTarget = false;
    } else {
        // A pointer that leaves the screen lands here, so the barrel holds the last valid target
        // instead of following it outside.
        SetGunRotation(m_pLastTargetPosition);
    }
}

void QARV_GunBase::SetGunRotationNew() {
    bool hadTarget = false;
    aimAt(false, hadTarget);
}

void QARV_GunBase::SetGunRotation(engine::Vector3 cursorScreenPosition) {
    // While a fish is locked, aimAtLockedFish steers the barrel; turning it to the pointer as well
    // would make the two fight.
    if (lockedFish() || !gunBody || !gunContainer) return;
    engine::Camera* cam = world().GunCamera();
    if (!cam) return;
    const engine::Vector3 p = cam->screenToWorldPoint(cursorScreenPosition);
    const engine::Vector3 g = gunContainer->GetGunPosition(seatNumber());
    // Height is dropped so the barrel only turns about the vertical axis. The result is a world
    // rotation, whereas aimAtLockedFish sets a local one.
    const engine::Vector3 d = flatDirection(p.x - g.x, p.z - g.z);
    gunBody->transform()->setRotation(engine::Quaternion::lookRotation(d));
}

void QARV_GunBase::SetDefaultGunForwardRotation() {
    if (!gunBody) return;
    gunBody->transform()->setLocalRotation(engine::Quaternion::euler(0, seatNumber() < 2 ? 0.0f : 180.0f, 0));
}

engine::Vector3 QARV_GunBase::GetDefaultGunForwardScreenPosition() {
    engine::Camera* cam = world().GunCamera();
    if (gunContainer && gameContain() && cam) {
        QARV_PlayerNode* node = playerNode();
        // The seat falls back in steps: cTableNumExtra 7 with m_iDisplayPos 2 gives 2, and if both
        // are out of range seat 0 is used.
        int32_t i = node ? node->cTableNumExtra : m_iDisplayPos;
        if (i < 0 || i > 3) i = m_iDisplayPos;
        if (i < 0 || i > 3) i = 0;
        return cam->worldToScreenPoint(gunContainer->GetGunPosition(i) + engine::Vector3(0, 0, 1));
    }
    // Without a container, game or camera the screen centre stands in for the target.
    return {float(QARV_FishParam::w_Screen) / 2, float(QARV_FishParam::h_Screen) / 2, 0};
}

// ---- one firing step ----

int32_t QARV_GunBase::JudgeAttack() {
    const int32_t r = CheckAttackCondition();
    // Between two shots the barrel keeps following the pointer, although nothing is sent.
    if (r == QARV_AttackCode::Interval) {
        SetGunRotationNew();
        return r;
    }
    if (r != QARV_AttackCode::Fired) return r;
    bool hadTarget = false;
    aimAt(true, hadTarget);
    // aimAt must run first, since it refreshes m_pLastTargetPosition. When it found no target, the
    // point in front of the gun is sent instead.
    FireSendMsg(hadTarget ? m_pLastTargetPosition : GetDefaultGunForwardScreenPosition());
    if (m_iSpecialSotNum > 0) --m_iSpecialSotNum;
    return QARV_AttackCode::Fired;
}

// ---- per-frame update ----

void QARV_GunBase::TryStopLaserBeamEffect(QARV_PlayerNode* pn, bool onlyIfActive) {
    // Does nothing unless the seat holds the laser. With onlyIfActive false, an existing beam is
    // stopped even if it is not active at the moment.
    if (!pn || pn->curWeaponId != int32_t(T::Laser)) return;
    IQARV_GunWorld& w = world();
    if (!w.HasBeam(pn->displayPos)) return;
    if (!onlyIfActive || w.BeamIsActive(pn->displayPos)) w.StopBeam(pn->displayPos, pn, m_bSelf);
}

namespace {
// Has no weapon check, unlike TryStopLaserBeamEffect, so it also ends a beam left over after the
// seat changed to another gun. The node must not be null.
void stopBeamIfActive(QARV_PlayerNode* node) {
    IQARV_GunWorld& w = IQARV_GunWorld::Get();
    if (w.BeamIsActive(node->displayPos)) w.StopBeam(node->displayPos, node, false);
}
}  // namespace

void QARV_GunBase::UtGun() {
    // Runs before the node test, so the cooldown goes on even while the seat has no player node. A
    // value of 5 reaches 0 on the fifth update.
    if (m_iLockTargetChangeCooldown > 0) --m_iLockTargetChangeCooldown;
    QARV_PlayerNode* node = playerNode();
    if (!node || !slotOk(m_iVirtualPos)) return;
    const size_t vp = slot(m_iVirtualPos);
    IQARV_GunWorld& w = world();
    const bool special = !node->IsNormalGun();

    if (m_bSelf) {
        // Watches for a shot request that never ends. With m_iCgInterval at 1000 the limit is 2000
        // ms: waits of 2001 to 2100 ms are only logged, and from 2101 ms the request is dropped.
        if (node->shotBeingRequested[vp] && node->curWeaponId == int32_t(T::Cg)) {
            const int64_t waited = w.NowMs() - node->lastShotTime[vp];
            const int64_t limit = 2 * int64_t(QARV_FishParam::m_iCgInterval);
            IQARV_TableFish* f = lockedFish();
            if (waited > limit && waited <= limit + 100) {
                logs().LogError("[CgShotTimeout] shotBeingRequested stuck! virtualPos:" + std::to_string(m_iVirtualPos) +
                                " lWaitedMs:" + std::to_string(waited) + " lTimeoutMs:" + std::to_string(limit) +
                                " lockedFish:" + (f ? std::to_string(f->GetFishMainID()) : std::string("null")));
            } else if (waited > limit + 100) {
                // The charge's timer is gone (its service was cleared): end the charge.
                logs().LogError("[CgShotTimeout] shotBeingRequested cleared, virtualPos:" + std::to_string(m_iVirtualPos));
                // Left set, this flag would make CheckAttackCondition answer ShotPending on each
                // call, and the gun change would stay blocked too.
                node->shotBeingRequested[vp] = false;
                node->bCanChangeGun = true;
                ForceResetGunAnimation();
            }
        }
    } else if (node->curWeaponId != int32_t(T::Laser) && ++m_iNonLaserCheckCount > 19) {
        // Another player's seat without the laser is checked on every 20th such update, which is
        // enough to remove a leftover beam.
        m_iNonLaserCheckCount = 0;
        stopBeamIfActive(node);
    }

    const float now = w.SecondsSinceStartup();
    // This clock is in seconds and is set by Fire, unlike the millisecond lastShotTime. Zero means
    // not running, so resetting it makes the timeout act once per shot; only other players' seats
    // lose their lock.
    if (node->m_fLastShotTime > 0 && now - node->m_fLastShotTime > QARV_FishParam::m_fLockFishTimeout) {
        node->m_fLastShotTime = 0;
        if (!m_bSelf) node->ClearLock();
    }

    // Another player's gun without a lock has nothing to follow; Fire sets its angle with each
    // shot.
    if (!m_bSelf && !lockedFish()) {
        stopBeamIfActive(node);
        return;
    }
    if (m_bSelf) {
        IQARV_TableFish* fish = lockedFish();
        if (fish && !w.IsNormalStatus(fish)) {
            // The beam is stopped before the lock goes. The return leaves the choice of a new fish
            // to the next update, which then finds the lock empty.
            TryStopLaserBeamEffect(node, false);
            SetLockedFish(m_iVirtualPos, nullptr);
            // Without auto fire a special gun waits for a click before it may lock again; Fire
            // clears the flag.
            if (special && !node->m_bAutoFire()) node->m_bSpecialGunNeedFirstClickBeforeLock = true;
            return;
        }
        if (!fish && special) {
            if (node->m_bAutoFire()) {
                IQARV_TableFish* next = w.FindNewLockFish();
                // When no fish can be found, firing pauses and the search repeats on the next
                // update, which lifts the pause once a fish turns up.
                node->m_bIsPauseFire = next == nullptr;
                SetLockedFish(m_iVirtualPos, next);
            } else if (!node->m_bSpecialGunNeedFirstClickBeforeLock) {
                TryStopLaserBeamEffect(node, false);
                // Setting the flag also keeps this branch from stopping the beam again on each
                // update.
                node->m_bSpecialGunNeedFirstClickBeforeLock = true;
            }
        }
    }

    IQARV_TableFish* fish = lockedFish();
    if (!fish) return;
    if (!m_bSelf && !w.IsNormalStatus(fish)) {
        stopBeamIfActive(node);
        set_lockedFish(nullptr);
        return;
    }
    aimAtLockedFish(node, fish);
    if (m_bSelf || node->curWeaponId != int32_t(T::Laser) || !w.HasBeam(node->displayPos)) return;
    // Another player's beam follows the fish for 1.5 seconds after the last shot, then stops; each
    // new shot renews the time.
    if (node->m_fLastShotTime > 0 && now - node->m_fLastShotTime <= 1.5f)
        w.PointBeam(node->displayPos, w.AutoFirePosition(fish));
    else
        w.StopBeam(node->displayPos, node, false);
}

// Fish and gun are seen by different cameras, so their world positions cannot be compared
// directly. Both are projected to the screen and the direction is taken there, with screen y in
// the place of z.
void QARV_GunBase::aimAtLockedFish(QARV_PlayerNode* node, IQARV_TableFish* fish) {
    IQARV_GunWorld& w = world();
    engine::Camera* fishCam = w.FishCamera();
    engine::Camera* gunCam = w.GunCamera();
    if (!gunBody || !gunContainer || !fishCam || !gunCam) return;
    const engine::Vector3 f = fishCam->worldToScreenPoint(w.AutoFirePosition(fish));
    const int32_t seat = seatNumber();
    engine::Vector3 g = gunContainer->GetGunPosition(seat);
    // The shifts are added before the projection, so they are in world units, not pixels.
    if (m_iVirtualPos == 0) g.x += QARV_GlobalData::values.fLeftX;
    if (m_iVirtualPos == 1 && node->multiRemainFrame >= 1) g.x += QARV_GlobalData::values.fNoumenonX;
    const engine::Vector3 s = gunCam->worldToScreenPoint(g);
    engine::Quaternion r = engine::Quaternion::lookRotation(flatDirection(f.x - s.x, f.y - s.y));
    // A half turn is added when displayPos and the seat number lie in different halves: displayPos
    // 3 with seat 1 is turned by 180 degrees, displayPos 3 with seat 2 is not.
    if ((node->displayPos >= 2 && seat < 2) || (node->displayPos < 2 && seat >= 2))
        r = engine::Quaternion::euler(0, 180, 0) * r;
    gunBody->transform()->setLocalRotation(r);
}

// ---- locked fish ----

uint64_t QARV_GunBase::PackLockFishInfo(int32_t mainId, int32_t subId, int32_t fishType) {
    // The largest values that fit are 262143 for the main id and type, and 1023 for the sub id.
    // The log does not stop the packing.
    if (mainId < 0 || mainId > 0x3FFFF || subId < 0 || subId > 0x3FF || fishType < 0 || fishType > 0x3FFFF)
        logs().LogError("PackLockFishInfo: out of range main:" + std::to_string(mainId) + " sub:" +
                        std::to_string(subId) + " type:" + std::to_string(fishType));
    return QARV_UdpPacked::PackFish(uint32_t(mainId), uint32_t(subId), uint32_t(fishType));
}

// The lock is stored in the player node by slot, not in the gun. A missing node or a bad slot
// reads as no lock.
IQARV_TableFish* QARV_GunBase::lockedFish() {
    QARV_PlayerNode* node = playerNode();
    return node && slotOk(m_iVirtualPos) ? node->lockedFish[slot(m_iVirtualPos)] : nullptr;
}

void QARV_GunBase::set_lockedFish(IQARV_TableFish* fish) {
    QARV_PlayerNode* node = playerNode();
    if (!node || !slotOk(m_iVirtualPos)) return;
    const size_t vp = slot(m_iVirtualPos);
    IQARV_TableFish* previous = node->lockedFish[vp];
    node->lockedFish[vp] = fish;
    // For other players' seats only the stored lock changes: no cooldown, no lock display and no
    // notice.
    if (!m_bSelf) return;
    // Setting the same fish again, or clearing the lock, starts no cooldown, so firing is held
    // back only by a real change of target.
    if (fish && fish != previous) {
        if (node->curWeaponId == int32_t(T::Cg)) {
            // With auto fire on, a first fish found while a shot is still pending skips the
            // 30-update cooldown. A switch from one fish to another does not.
            const bool keep = !previous && node->m_bAutoFire() && node->shotBeingRequested[vp];
            if (!keep) m_iLockTargetChangeCooldown = m_iCgLockTargetChangeCooldownFrames;
        } else {
            m_iLockTargetChangeCooldown = m_iLockTargetChangeCooldownFrames;
        }
    }
    // Called for null as well, so the display learns that the lock ended; the notice below goes
    // out only for a fish.
    world().ShowLock(node, fish, m_iVirtualPos);
    if (fish)
        node->SendLockFishNotice(PackLockFishInfo(fish->GetFishMainID(), fish->GetFishSubID(), fish->GetFishType()),
                                 m_iVirtualPos);
}

bool QARV_GunBase::HasLockedFish() { return lockedFish() != nullptr; }

// The index is ignored: the gun changes the lock of its own slot, m_iVirtualPos.
void QARV_GunBase::SetLockedFish(int32_t, IQARV_TableFish* fish) {
    set_lockedFish(fish);
    RefreshLockTips();
}

void QARV_GunBase::ClearLockedFish(int32_t gunPos) { SetLockedFish(gunPos, nullptr); }

bool QARV_GunBase::RestoreLockedFish(int32_t lockIndex) {
    QARV_PlayerNode* node = playerNode();
    IQARV_TableFish* next = world().FindNewLockFish();
    // A failed search leaves the old lock in place and only pauses firing.
    if (next) SetLockedFish(lockIndex, next);
    if (node) node->m_bIsPauseFire = next == nullptr;
    return next != nullptr;
}

bool QARV_GunBase::ResetLockedFish(int32_t lockIndex) {
    IQARV_TableFish* fish = lockedFish();
    // False here means that the present fish may stay locked and no search was made, so a caller
    // cannot read it as a failed search.
    if (fish && world().CheckCanLock(fish->GetFishType())) return false;
    return RestoreLockedFish(lockIndex);
}

// ---- a confirmed shot ----

void QARV_GunBase::Fire(bool, int32_t, uint8_t) {
    QARV_PlayerNode* node = playerNode();
    // Stands before the game state test, so the wait for a first click ends even if the game has
    // stopped.
    if (m_bSelf && node && node->m_bSpecialGunNeedFirstClickBeforeLock) {
        callUI("SetGunEffectShot", true);
        node->m_bSpecialGunNeedFirstClickBeforeLock = false;
    }
    if (QARV_GlobalData::iFishGameState != 1) {
        logs().Log("Fire: the game is stopped, seat " + std::to_string(m_iServerPos));
        return;
    }
    QARV_TableItem* table = tableItem();
    if (!node || !table) return;
    // The arguments are not used; the shot comes from the table's last record, so that record must
    // be filled before Fire is called. The copy keeps it steady for the rest of the call.
    const QARV_Last_ShotInfo shot = table->m_lastBaseShot;
    IQARV_GunWorld& w = world();
    float angle = shot.fAngleValue;
    // With a locked fish the gun's own angle replaces the recorded one. The position is dropped
    // because CreateAndAddShot reads the fire point itself.
    if (lockedFish()) {
        engine::Vector3 unused;
        GetGunFirePointInfo(angle, unused);
    }
    node->m_fLastShotTime = w.SecondsSinceStartup();
    const bool held = QARV_GlobalData::values.bAutoRotation || (gunContainer && gunContainer->m_bMouseHold);
    if (!m_bSelf) {
        // Another player's lock follows the shot: a main id of 0 means none and clears it, while
        // an id with no fish found leaves the seat without a lock.
        if (shot.iLockedMainId != 0 && !lockedFish()) {
            if (IQARV_TableFish* f = w.FindFish(shot.iLockedMainId, shot.iLockedSubId)) SetLockedFish(m_iVirtualPos, f);
        } else if (shot.iLockedMainId == 0 && lockedFish()) {
            set_lockedFish(nullptr);
        }
        if (gunBody) gunBody->transform()->setLocalRotation(engine::Quaternion::euler(0, angle, 0));
    } else if (!held && gunBody) {
        // The player's own barrel is left alone while the pointer steers it, or the confirmed
        // angle would pull it back to an older direction.
        gunBody->transform()->setLocalRotation(engine::Quaternion::euler(0, angle, 0));
    }
    const bool cg = node->curWeaponId == int32_t(T::Cg);
    // A gun in any other state, such as hidden, plays nothing, but its shot is still created
    // below.
    if (m_status == kStatusShown || m_status == kStatusFired) {
        m_status = kStatusFired;
        if (!(m_bSelf && cg)) {
            PlayGunActionTake();
            PlayFireEffect();
        }
    }
    if (!m_bSelf && cg)
        fireRemoteCg(shot, angle);
    else
        CreateAndAddShot(shot, angle);
}

void QARV_GunBase::fireRemoteCg(const QARV_Last_ShotInfo& shot, float angle) {
    // The lock is tested now and again when the delay ends, since the fish may leave in between.
    // Either failure resets the animation and creates no shot.
    QARV_PlayerNode* node = playerNode();
    IQARV_TableFish* fish = lockedFish();
    if (!node || !fish || !world().IsNormalStatus(fish)) {
        ForceResetGunAnimation();
        return;
    }
    // The lock ids are left out on purpose: they are filled in from the fish locked when the delay
    // ends, which may be a different one.
    QARV_Last_ShotInfo snapshot;
    snapshot.iShotID = shot.iShotID;
    snapshot.iPos = shot.iPos;
    snapshot.iBetValue = shot.iBetValue;
    snapshot.iShotSkillType = shot.iShotSkillType;
    snapshot.iPenetrateNum = shot.iPenetrateNum;
    snapshot.iExtraData = shot.iExtraData;
    snapshot.iShotLevel = shot.iShotLevel;
    snapshot.iShotBodyType = shot.iShotBodyType;
    // Blocks a gun change during the delay. The callback lifts it before testing the fish, so it
    // is released whether or not a shot follows.
    node->bCanChangeGun = false;
    // Held weakly, so the waiting timer does not keep the flag alive; the callback tests it before
    // it touches any member through this.
    std::weak_ptr<bool> alive = m_alive;
    FishTimerHelper::addCallback2(
        [this, alive, snapshot, angle](engine::Value) mutable {
            if (alive.expired() || !*alive.lock()) return;
            QARV_PlayerNode* n = playerNode();
            if (n) n->bCanChangeGun = true;
            IQARV_TableFish* f = lockedFish();
            if (!f || !world().IsNormalStatus(f)) {
                ForceResetGunAnimation();
                return;
            }
            snapshot.iLockedMainId = f->GetFishMainID();
            snapshot.iLockedSubId = f->GetFishSubID();
            snapshot.iLockedTarget = 0;
            CreateAndAddShot(snapshot, angle);
        },
        QARV_FishParam::m_fCgInterval2);
}

void QARV_GunBase::CreateAndAddShot(const QARV_Last_ShotInfo& shotInfo, float fAngle) {
    QARV_GameContain* gc = gameContain();
    // A stopped game queues no shots (a charge may end after the stop).
    if (!gc || QARV_GlobalData::iFishGameState != 1) return;
    auto rec = gc->GetIdleShotGeneral();
    // Read at creation, so a delayed shot starts from where the barrel is when the delay ends,
    // though it keeps the angle from the time of Fire.
    rec->position = GetFirePoint();
    rec->fAngle = fAngle;
    rec->iPos = shotInfo.iPos;
    rec->iBetValue = shotInfo.iBetValue;
    rec->iShotID = shotInfo.iShotID;
    rec->shotSkillType = shotInfo.iShotSkillType;
    rec->iVirtualPos = m_iVirtualPos;
    rec->iPenetrateNum = shotInfo.iPenetrateNum;
    rec->uiExtraData = shotInfo.iExtraData;
    rec->iShotLevel = shotInfo.iShotLevel;
    rec->iShotBodyType = shotInfo.iShotBodyType;
    rec->iLockedMainId = shotInfo.iLockedMainId;
    rec->iLockedSubId = shotInfo.iLockedSubId;
    rec->iLockedTarget = shotInfo.iLockedTarget;
    // Queued last, once the record is completely filled in.
    gc->AddShotGeneral(rec);
}
