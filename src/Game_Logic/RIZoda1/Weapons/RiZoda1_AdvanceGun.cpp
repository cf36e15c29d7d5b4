/*
 * Decides whether the gun may fire, picks the aim point, turns the barrel and sends the shot
 * request. JudgeAttack runs the checks and chooses the target, then FireSendMsg turns the gun,
 * fills the message from the barrel's final angle and updates the player's shot state only after
 * the send succeeded. That state lives in the player node, with one slot for each virtual
 * position. The remaining methods swap the ordinary and unreal looks of the gun and shift it
 * sideways.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_AdvanceGun.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_GunMsgHandler.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_HandlerHooks.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_WeaponHooks.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using engine::Vector3;

namespace {
void show(engine::SceneObject* go, bool on) {
    if (go) go->setActive(on);
}

bool offBoard(Vector3 p) {
    return p.x < 0 || p.y < 0 || p.x > float(RiZoda1_FishParam::w_Screen()) ||
           p.y > float(RiZoda1_FishParam::h_Screen());
}
}  // namespace

Vector3 RiZoda1_AdvanceGun::PointerPosition() {
    const engine::Input& in = engine::Platform::current().input;
    return {in.mouseX(), in.mouseY(), 0};
}

void RiZoda1_AdvanceGun::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    LogManager::getInst()->Log("loop Init ???");
    RiZoda1_GunBase::Init(iBetValue, iPos, iDisplayPos, parentObj);
    m_bPauseFire = false;
    SetUnreal(false);
    SetCent();
}

// The ordinary look is restored before the base teardown, because SetUnreal reaches the parts
// through gunInfo and gunBaseBody.
void RiZoda1_AdvanceGun::DestroyGunRes() {
    SetUnreal(false);
    RiZoda1_GunBase::DestroyGunRes();
}

void RiZoda1_AdvanceGun::AddStatus(int32_t iStatus) {
    RiZoda1_GunBase::AddStatus(iStatus);
    if (m_bRight && m_dicStatus.count(iStatus)) {
        SetCent();
        SetRight();
    }
}

void RiZoda1_AdvanceGun::ReInitGunBody(int32_t toWeaponId) {
    RiZoda1_GunBase::ReInitGunBody(toWeaponId);
    SetUnreal(false);
}

// Only the player's own gun takes the pause; for other seats the call changes nothing.
void RiZoda1_AdvanceGun::SetPauseFire(bool bIsPause) {
    if (m_bSelf) m_bPauseFire = bIsPause;
}

int32_t RiZoda1_AdvanceGun::CheckAttackCondition() {
    // The pause is tested first, so its code 10 hides whatever code the base check would give.
    if (m_bPauseFire) return 10;
    return RiZoda1_GunBase::CheckAttackCondition();
}

// Returns the blocking code, or 0 once the checks pass; 0 does not tell whether the request went
// out.
int32_t RiZoda1_AdvanceGun::JudgeAttack() {
    const int32_t code = CheckAttackCondition();
    if (code != 0) return code;
    Vector3 target = m_pLastTargetPosition;
    // The virtual position indexes arrays of three, so it is clamped: -1 uses slot 0 and 5 uses
    // slot 2.
    const size_t v = size_t(std::clamp(m_iVirtualPos, 0, 2));
    bool* mark = gunContainer ? &gunContainer->m_arrClickAttackMark[v] : nullptr;
    const bool hold = gunContainer && gunContainer->m_bMouseHold;
    // A fresh click, auto rotation or a held button aims at the pointer; otherwise the last target
    // stays. The click mark is cleared below, so one click steers one shot.
    if ((mark && *mark) || RiZoda1_GlobalData::bAutoRotation || hold) target = PointerPosition();
    if (mark) *mark = false;
    // A pointer outside the screen, such as x = -5, keeps the previous target; points exactly on
    // the edge still count as inside.
    if (offBoard(target)) target = m_pLastTargetPosition;
    RiZoda1_SoundPlayer::PlaySound("gun/sounds@gun_shot", false);
    m_pLastTargetPosition = target;
    FireSendMsg(target);
    return 0;
}

void RiZoda1_AdvanceGun::TurnToward(Vector3 screenPoint) {
    RiZoda1_GameContain* game = gameContainer();
    if (!game || !game->m_gunCamera || !gunBody || !playerNode) return;
    const Vector3 w = game->m_gunCamera->screenToWorldPoint(screenPoint);
    const Vector3 p = SlotPosition(playerNode->cTableNumExtra);
    // Leaving out the height keeps the barrel level, so it turns about the up axis only.
    Vector3 d{w.x - p.x, 0, w.z - p.z};
    const float len = d.magnitude();
    d = len > 1e-5f ? d / len : Vector3{};
    gunBody->transform()->setRotation(engine::Quaternion::lookRotation(d, Vector3::up()));
}

void RiZoda1_AdvanceGun::FireSendMsg(Vector3 target) {
    if (m_bPauseFire || !playerNode) return;
    // With a locked fish the barrel is left as it stands. Otherwise bUseLastTargetPosition forces
    // one turn and is used up by it, and it goes before m_bAutoFireFirst, which suppresses the
    // turn.
    if (!lockedFish()) {
        bool turn = true;
        if (bUseLastTargetPosition) bUseLastTargetPosition = false;
        else if (playerNode->m_bAutoFireFirst) turn = false;
        if (turn) TurnToward(target);
    }
    float yaw = gunBody ? gunBody->transform()->localEulerAngles().y : 0.0f;
    // fmod keeps the sign, so negative angles need the added turn: -30.4 becomes 329.6 and is sent
    // as 329, while 725.5 becomes 5.5 and is sent as 5.
    yaw = std::fmod(yaw, 360.0f);
    if (yaw < 0) yaw += 360.0f;
    RiZoda1_UdpShotReqDef req;
    req.cMsgType = 5;
    req.cShotID = uint8_t(playerNode->GetShotMainID());
    req.sAngleValue = int16_t(engine::truncToInt32(yaw));
    req.cVirtualPos = uint8_t(m_iVirtualPos);
    req.cPos = uint8_t(m_iServerPos);
    req.usBetValue = playerNode->curBetValue();
    req.cSpShotType = 0;
    if (playerNode->bRemindThroughShot && playerNode->iSpecialType == 1) {
        req.cSpShotType = 1;
        RiZoda1_HandlerHooks::ui("SelfCancelAuto", {RiZoda1_HandlerHooks::player(playerNode.get())});
    }
    const int32_t buff = playerNode->m_iFireBuffState;
    // Only the states 0 to 2 are sent as they are; anything else, such as -1 or 3, goes out as 1.
    req.cBetMultiply = uint8_t(buff >= 0 && buff <= 2 ? buff : 1);
    RiZoda1_FishUdpLogic* udp = gunContainer ? gunContainer->fishUdpLogic : nullptr;
    // A missing connection yields -2 and so takes the same path as a failed send.
    const int32_t sent = udp ? udp->SendMsg(5, XRecordRef(req)) : -2;
    if (sent < 0) {
        // Marked as requested, the barrel would wait at code 5 for an answer that never comes.
        LogManager::getInst()->LogError(std::string(TAG) + "shot request not sent, seat " +
                                        std::to_string(m_iServerPos) + " result " + std::to_string(sent));
        return;
    }
    const size_t v = size_t(std::clamp(m_iVirtualPos, 0, 2));
    playerNode->shotBeingRequested[v] = true;
    playerNode->lastShotTime[v] = FireClockMs();
    // The counters wrap explicitly, since signed overflow is undefined in C++.
    playerNode->iTotalShotNum = engine::wrapAdd32(playerNode->iTotalShotNum, 1);
    if (RiZoda1_WeaponHooks::fireTimerId >= 0) {
        Utilities::TimerHelper::dropCallback(RiZoda1_WeaponHooks::fireTimerId);
        // Resetting the id to -1 keeps the next shot from dropping the same timer again.
        RiZoda1_WeaponHooks::fireTimerId = -1;
    }
    if (RiZoda1_WeaponHooks::isShowedLock && !RiZoda1_WeaponHooks::isShowedLock() && RiZoda1_WeaponHooks::showLock)
        RiZoda1_WeaponHooks::showLock();
    playerNode->m_iRequestShotNum = engine::wrapAdd32(playerNode->m_iRequestShotNum, 1);
    // The echo comes last, so the handler finds the request flag, the shot time and the counters
    // already updated.
    if (playerNode->iSpecialType < 1 && udp) RiZoda1_GunMsgHandler::handleUdpShotReq(udp, &req, 0, true);
}

// Returns true for as long as lock frames remain, whether or not a fish was picked; the wait flag
// is cleared only when one is found under the mouse.
bool RiZoda1_AdvanceGun::CheckWaitForLock() {
    if (!playerNode || playerNode->lockRemainFrame < 1) return false;
    RiZoda1_GameContain* game = gameContainer();
    RiZoda1_FishBase* fish = game && game->m_fishContain ? game->m_fishContain->getFishUnderMouse() : nullptr;
    if (fish) {
        setLockedFish(fish);
        playerNode->waitForLockFish[1] = false;
    }
    return true;
}

void RiZoda1_AdvanceGun::SetUnreal(bool bUnreal) {
    if (gunInfo) {
        show(Part(gunInfo.get(), "gunInfo_1"), !bUnreal);
        show(Part(gunInfo.get(), "gunInfo_2"), bUnreal);
    } else if (bUnreal && gunBody) {
        // The plane is looked up on the first switch to the unreal look and kept in gunInfo, so
        // later calls take the branch above. With no gunInfo and bUnreal false, there is no info
        // part to switch back.
        gunInfo = Part(gunBody.get(), "gunInfo_plane");
        show(Part(gunInfo.get(), "gunInfo_1"), false);
        show(Part(gunInfo.get(), "gunInfo_2"), true);
    }
    if (gunBaseBody) {
        show(Part(gunBaseBody.get(), "gunBase_1"), !bUnreal);
        show(Part(gunBaseBody.get(), "gunBase_2"), bUnreal);
    }
}

void RiZoda1_AdvanceGun::MoveAlongX(float dx) {
    for (engine::SceneObject* go : {gunBody.get(), gunBaseBody.get()})
        if (go) go->transform()->translate({dx, 0, 0}, engine::Space::Self);
}

void RiZoda1_AdvanceGun::SetRight() {
    // The flag keeps the shift from adding up: two calls in a row move the gun by 0.3, not 0.6.
    // SetCent uses the same flag the other way round.
    if (m_bRight) return;
    MoveAlongX(kRightShift);
    m_bRight = true;
}

void RiZoda1_AdvanceGun::SetCent() {
    if (!m_bRight) return;
    MoveAlongX(-kRightShift);
    m_bRight = false;
}
