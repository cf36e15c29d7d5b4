/*
 * Turns a firing step into a shot request and keeps the barrel's extra looks in order. FireSendMsg
 * passes most guns straight to DoFireSendMsgCore, while the Cg gun first plays its charge and
 * sends from a timer if its fish is still valid. DoFireSendMsgCore builds one request, sends it,
 * updates the counters on the player node and feeds the same request to the local message handler.
 * The other overrides wrap the base set-up, swap and release of the barrel, so that its normal or
 * unreal look and its right shift match the gun's state.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_AdvanceGun.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_GunWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_GunMsgHandler.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketMsgId.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using namespace qarv_seat;
using T = QARV_ChangeGunType;

namespace {

LogManager& logs() { return *LogManager::getInst(); }
// The upper bound is itself held to 0..255, so the cast cannot wrap: a value of 280 with a bound
// of 300 gives 255, and a negative bound gives 0.
uint8_t limited(int32_t v, int32_t most) { return uint8_t(std::clamp(v, 0, std::clamp(most, 0, 255))); }

void showPair(engine::Transform* under, const char* normal, const char* unreal, bool bUnreal) {
    if (!under) return;
    if (engine::Transform* a = under->find(normal)) a->sceneObject()->setActive(!bUnreal);
    if (engine::Transform* b = under->find(unreal)) b->sceneObject()->setActive(bUnreal);
}

}  // namespace

void QARV_AdvanceGun::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    logs().Log("loop Init ???");
    QARV_GunBase::Init(iBetValue, iPos, iDisplayPos, parentObj);
    m_bPauseFire = false;
    // The base must have run first, since this and SetCent act on the barrel and base body it
    // takes.
    SetUnreal(false);
    SetCent();
}

void QARV_AdvanceGun::DestroyGunRes() {
    // The normal look is restored while the parts are still held; the base then hands them back
    // and clears the pointers.
    SetUnreal(false);
    QARV_GunBase::DestroyGunRes();
}

void QARV_AdvanceGun::ReInitGunBody(int32_t toWeaponId) {
    QARV_GunBase::ReInitGunBody(toWeaponId);
    // The base has just put another barrel and its gunInfo in place, so the normal look is set on
    // the new one.
    SetUnreal(false);
}

void QARV_AdvanceGun::AddStatus(int32_t iStatus) {
    QARV_GunBase::AddStatus(iStatus);
    if (m_bRight && InStatus(iStatus)) {
        // SetCent has to come first, because SetRight returns at once while m_bRight is set.
        SetCent();
        SetRight();
    }
}

int32_t QARV_AdvanceGun::CheckAttackCondition() {
    // A paused gun with at least one special shot left still goes on to the base checks.
    if (m_bPauseFire && GetSpecialShot() < 1) return QARV_AttackCode::Paused;
    return QARV_GunBase::CheckAttackCondition();
}

void QARV_AdvanceGun::SetPauseFire(bool bIsPause) {
    // Just the local player's gun can be paused; the node gets a copy of the flag.
    if (!m_bSelf) return;
    m_bPauseFire = bIsPause;
    if (QARV_PlayerNode* node = playerNode()) node->m_bIsPauseFire = bIsPause;
}

bool QARV_AdvanceGun::CheckWaitForLock() {
    QARV_PlayerNode* node = playerNode();
    if (!node || node->IsNormalGun()) return false;
    if (IQARV_TableFish* fish = IQARV_GunWorld::Get().FishUnderPointer()) {
        SetLockedFish(m_iVirtualPos, fish);
        node->waitForLockFish[1] = false;
    }
    // The result says that the gun is not a normal one, not that a fish was found: it is true with
    // nothing under the pointer too.
    return true;
}

void QARV_AdvanceGun::SetUnreal(bool bUnreal) {
    // The plane is looked up on demand, and just for the switch to the unreal look.
    if (!gunInfo && bUnreal && gunBody)
        if (engine::Transform* t = QARV_Tools::GetBone("gunInfo_plane", gunBody->transform())) gunInfo = t->sceneObject();
    if (gunInfo) showPair(gunInfo->transform(), "gunInfo_1", "gunInfo_2", bUnreal);
    if (gunBaseBody) showPair(gunBaseBody->transform(), "gunBase_1", "gunBase_2", bUnreal);
}

void QARV_AdvanceGun::SetRight() {
    // The flag makes repeated calls harmless: two in a row still shift by 0.3 once. The move
    // follows the object's own x axis, so a barrel turned by 180 degrees goes the opposite way on
    // the table.
    if (m_bRight) return;
    if (gunBody) gunBody->transform()->translate({kRightShift, 0, 0}, engine::Space::Self);
    if (gunBaseBody) gunBaseBody->transform()->translate({kRightShift, 0, 0}, engine::Space::Self);
    m_bRight = true;
}

void QARV_AdvanceGun::SetCent() {
    if (!m_bRight) return;
    if (gunBody) gunBody->transform()->translate({-kRightShift, 0, 0}, engine::Space::Self);
    if (gunBaseBody) gunBaseBody->transform()->translate({-kRightShift, 0, 0}, engine::Space::Self);
    m_bRight = false;
}

// ---- the shot request ----

int16_t QARV_AdvanceGun::ShotAngleOf(float yaw) {
    // NaN would pass through the clamp, and casting it is undefined, so it is caught first.
    // Clamping before the cast keeps large values in range: 359.9 gives 359 and 40000 gives 32767.
    if (!std::isfinite(yaw)) return 0;
    return int16_t(std::clamp(std::trunc(yaw), -32768.0f, 32767.0f));
}

uint8_t QARV_AdvanceGun::ShotSkillTypeOf(int32_t gunStatus) { return uint8_t(std::clamp(gunStatus, 0, 4)); }

void QARV_AdvanceGun::FireSendMsg(engine::Vector3 cursorScreenPosition) {
    if (m_bPauseFire) return;
    if (m_curGunType != int32_t(T::Cg)) {
        DoFireSendMsgCore(cursorScreenPosition);
        return;
    }
    QARV_PlayerNode* node = playerNode();
    IQARV_GunWorld& w = IQARV_GunWorld::Get();
    IQARV_TableFish* fish = lockedFish();
    // Without a valid locked fish no charge starts: the node's flags stay as they are and nothing
    // is sent.
    if (!node || !fish || !w.IsNormalStatus(fish)) {
        ForceResetGunAnimation();
        return;
    }
    PlayGunActionTake();
    PlayFireEffect();
    const size_t vp = size_t(m_iVirtualPos);
    // The shot is marked as requested and gun changes are blocked for the whole charge, before any
    // message exists. The timer callback must undo this on the paths where no shot follows.
    node->shotBeingRequested[vp] = true;
    node->lastShotTime[vp] = w.NowMs();
    node->bCanChangeGun = false;
    // The callback holds a plain pointer to the gun, which may be gone when the timer fires. The
    // base destructor sets the flag to false, so it is tested before any member is touched.
    std::weak_ptr<bool> alive = m_alive;
    FishTimerHelper::addCallback2(
        [this, alive, cursorScreenPosition](engine::Value) {
            if (alive.expired() || !*alive.lock()) return;
            QARV_PlayerNode* n = playerNode();
            if (!n) return;
            n->bCanChangeGun = true;
            // The fish may have died or been replaced during the charge, so it is read again. If
            // it is no longer valid, the request mark is taken back and the gun returns to idle.
            IQARV_TableFish* f = lockedFish();
            if (f && IQARV_GunWorld::Get().IsNormalStatus(f)) {
                if (effects()) effects()->PlayEffectWithGroup("sounds@xl_shot", kCannonGroup, false);
                DoFireSendMsgCore(cursorScreenPosition);
            } else {
                n->shotBeingRequested[size_t(m_iVirtualPos)] = false;
                ForceResetGunAnimation();
            }
        },
        QARV_FishParam::m_fCgInterval2);
}

QARV_UdpShotReqDef QARV_AdvanceGun::BuildShotReq(QARV_PlayerNode& node) {
    float yaw = 0;
    engine::Vector3 muzzle;
    GetGunFirePointInfo(yaw, muzzle);
    const auto& p = QARV_FishParam::values;
    const int32_t status = int32_t(node.m_iGunStatus);
    QARV_UdpShotReqDef req;
    req.cMsgType = uint8_t(QARV_UdpSocketMsgId::UDP_SHOT_REQ_MSG);
    req.sAngleValue = ShotAngleOf(yaw);
    req.cPos = uint8_t(m_iServerPos);
    // This call advances the id, so build a request once per shot and not just to look at it.
    req.cShotID = uint8_t(node.GetShotMainID());
    req.cVirtualPos = uint8_t(m_iVirtualPos);
    req.usBetValue = node.curBetValue();
    req.uLockedMainId = uint32_t(node.GetLockFishMainId(m_iVirtualPos));
    req.usLockedSubId = uint16_t(node.GetLockFishSubId(m_iVirtualPos));
    req.cShotSkillType = ShotSkillTypeOf(status);
    if (status == int32_t(T::Split)) node.GetSplitShotMainID();
    // The three multipliers come from the node but are capped by the limits in
    // QARV_FishParam::values before they go into one byte each.
    req.cBetMultiply = limited(node.m_iBetMultiply, p.m_iCgBetMultiplier);
    req.cHitTimes = limited(node.m_iHitTimes, p.m_iMultiBetMultiplier);
    req.cSplitCount = limited(node.m_iSplitCount, p.m_iSplitBetMultiplier);
    return req;
}

void QARV_AdvanceGun::DoFireSendMsgCore(engine::Vector3) {
    QARV_PlayerNode* node = playerNode();
    // The position is checked before it indexes the node's per-gun arrays below.
    if (!node || m_iVirtualPos < 0 || m_iVirtualPos > 2) return;
    const QARV_UdpShotReqDef req = BuildShotReq(*node);
    bUseLastTargetPosition = false;
    logs().Log("DoFireSendMsgCore id:" + std::to_string(req.cShotID) + " skill:" + std::to_string(req.cShotSkillType) +
               " multiply:" + std::to_string(req.cBetMultiply) + " hits:" + std::to_string(req.cHitTimes) +
               " split:" + std::to_string(req.cSplitCount));
    sendTable(req.cMsgType, req);
    const size_t vp = size_t(m_iVirtualPos);
    node->shotBeingRequested[vp] = true;
    // For the Cg gun this replaces the time stored when the charge began, so the interval runs
    // from the actual send.
    node->lastShotTime[vp] = IQARV_GunWorld::Get().NowMs();
    ++node->iTotalShotNum;
    ++node->m_iRequestShotNum;
    // Confirmed (and counted back) by the server's own echo.
    ++node->m_iShotReqConfirCount;
    if (m_bSelf && node->m_bAutoFireTimesEnable) node->UpdAutoFireTimes();
    // The handler gets the very request that was sent, so the local shot carries the same id as
    // the one the server receives.
    QARV_GunMsgHandler::handleUdpShotReq(udpLogic(), req, 0, true);
}
