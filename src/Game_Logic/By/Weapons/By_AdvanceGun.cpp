/*
 * Adds pausing, aiming, shot requests and a switchable look to the base gun. JudgeAttack asks
 * CheckAttackCondition first, chooses a screen target and passes it to FireSendMsg, which turns
 * the body, sends the request and then updates the player's counters. The seat's state lives in
 * playerNode, while click marks and the network logic come from gunContainer; most steps tolerate
 * either being null.
 */
#include "Game_Logic/By/Weapons/By_AdvanceGun.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GunContain.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_GunMsgHandler.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Net/By_UdpSocketMsgId.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using engine::Vector3;

namespace {
engine::SceneObject* child(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    engine::Transform* t = By_Tools::GetBone(name, root->transform());
    return t ? t->sceneObject() : nullptr;
}

void show(engine::SceneObject* go, bool on) {
    if (go) go->setActive(on);
}

// Points exactly on the border still count as on screen.
bool offScreen(Vector3 p) {
    return p.x < 0 || p.y < 0 || p.x > float(By_FishParam::w_Screen) || p.y > float(By_FishParam::h_Screen);
}
}  // namespace

Vector3 By_AdvanceGun::PointerPosition() {
    const engine::Input& in = engine::Platform::current().input;
    return {in.mouseX(), in.mouseY(), 0};
}

void By_AdvanceGun::Init(int64_t iBetValue, int32_t iPos, int32_t iDisplayPos, engine::SceneObject* parentObj) {
    LogManager::getInst()->Log("loop Init ???");
    By_GunBase::Init(iBetValue, iPos, iDisplayPos, parentObj);
    m_bPauseFire = false;
    SetUnreal(false);
    SetCent();
}

// The normal look is restored while the bodies are still there to switch.
void By_AdvanceGun::DestroyGunRes() {
    SetUnreal(false);
    By_GunBase::DestroyGunRes();
}

void By_AdvanceGun::ReInitGunBody(int32_t toWeaponId) {
    By_GunBase::ReInitGunBody(toWeaponId);
    // Comes after the base call, so it works on the body that call leaves behind.
    SetUnreal(false);
}

// Ignored for guns of other seats.
void By_AdvanceGun::SetPauseFire(bool bIsPause) {
    if (m_bSelf) m_bPauseFire = bIsPause;
}

int32_t By_AdvanceGun::CheckAttackCondition() {
    // Code 10 takes precedence over the base checks, and JudgeAttack returns it without firing.
    if (m_bPauseFire) return 10;
    return By_GunBase::CheckAttackCondition();
}

// Returns the refusing code, or 0 once the conditions pass. A 0 doesn't prove a shot went out:
// both targets may be off screen, or the send may fail.
int32_t By_AdvanceGun::JudgeAttack() {
    const int32_t code = CheckAttackCondition();
    if (code != 0) return code;
    Vector3 target = m_pLastTargetPosition;
    const size_t v = size_t(std::clamp(m_iVirtualPos, 0, By_PlayerNode::kBarrels - 1));
    bool* mark = gunContainer ? &gunContainer->m_arrClickAttackMark[v] : nullptr;
    const bool hold = gunContainer && gunContainer->m_bMouseHold;
    // Without a click, auto rotation or a held button, the previous target is used again.
    if ((mark && *mark) || By_GlobalData::bAutoRotation || hold) target = PointerPosition();
    // Uses up the click, so it redirects one shot. A refused attack returns earlier and leaves the
    // mark waiting.
    if (mark) *mark = false;
    // A pointer at x = -5, for example, falls back to the last target; if that is outside as well,
    // nothing is fired.
    if (offScreen(target)) {
        target = m_pLastTargetPosition;
        if (offScreen(target)) return 0;
    }
    By_SoundPlayer::PlaySound("gun/sounds@gun_shot", false);
    m_pLastTargetPosition = target;
    FireSendMsg(target);
    return 0;
}

void By_AdvanceGun::TurnToward(Vector3 screenPoint) {
    By_GameContain* game = gameContainer();
    if (!game || !game->m_gunCamera || !gunBody || !playerNode) return;
    const Vector3 w = game->m_gunCamera->screenToWorldPoint(screenPoint);
    const Vector3 p = SlotPosition(playerNode->cTableNumExtra);
    // Height is dropped, so the gun turns only about the vertical axis.
    Vector3 d{w.x - p.x, 0, w.z - p.z};
    const float len = d.magnitude();
    // An offset of (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). The threshold avoids dividing
    // by a length near zero.
    d = len > 1e-5f ? d / len : Vector3{};
    gunBody->transform()->setRotation(engine::Quaternion::lookRotation(d, Vector3::up()));
}

void By_AdvanceGun::FireSendMsg(Vector3 target) {
    if (m_bPauseFire || !playerNode) return;
    // With a locked fish the body keeps its present rotation, and that angle is sent.
    if (!lockedFish()) {
        bool turn = true;
        // In this mode the body turns only when bUseLastTargetPosition is set, and clearing the
        // flag limits that to one shot.
        if (playerNode->m_bAutoFireFirst) {
            turn = bUseLastTargetPosition;
            bUseLastTargetPosition = false;
        }
        if (turn) TurnToward(target);
    }
    // Read after the turn, so the request carries the new direction. The fraction is cut off:
    // 123.9 is sent as 123.
    const float yaw = gunBody ? gunBody->transform()->localEulerAngles().y : 0.0f;
    By_UdpShotReqDef req;
    req.cMsgType = uint8_t(By_UdpSocketMsgId::UDP_SHOT_REQ_MSG);
    req.sAngleValue = int16_t(engine::truncToInt32(yaw));
    req.cPos = uint8_t(m_iServerPos);
    req.cShotID = uint8_t(playerNode->GetShotMainID());
    req.cVirtualPos = uint8_t(m_iVirtualPos);
    req.usBetValue = playerNode->curBetValue();
    req.cSpShotType = 0;
    if (playerNode->bRemindThroughShot && playerNode->iSpecialType == 1) {
        req.cSpShotType = 1;
        By_GameUI::Call("SelfCancelAuto", {By_GameUI::PlayerArg(playerNode.get())});
    }
    By_FishUdpLogic* udp = gunContainer ? gunContainer->fishUdpLogic : nullptr;
    // Without network logic the result is -2, which takes the same failure path as a refused send.
    const int32_t sent = udp ? udp->SendMsg(By_UdpSocketMsgId::UDP_SHOT_REQ_MSG, XRecordRef(req)) : -2;
    const size_t v = size_t(std::clamp(m_iVirtualPos, 0, By_PlayerNode::kBarrels - 1));
    if (sent < 0) {
        // A request that never left would hold this barrel at code 5 for ever.
        LogManager::getInst()->LogError(std::string(TAG) + "shot request not sent, seat " + std::to_string(m_iServerPos));
        return;
    }
    // From here on the request has left. The pending mark, time and counters change only now, so a
    // failed send doesn't count as a shot.
    playerNode->shotBeingRequested[v] = true;
    playerNode->lastShotTime[v] = FireClockMs();
    ++playerNode->iTotalShotNum;
    if (By_GuideUI::fireTimerId >= 0) {
        Utilities::TimerHelper::dropCallback(By_GuideUI::fireTimerId);
        // The id is reset to -1 so that later shots don't drop the same timer again.
        By_GuideUI::fireTimerId = -1;
    }
    if (!By_GuideUI::isShowedLock())
        if (By_GuideUI* guide = By_GuideUI::Live()) guide->CallFunc("showLock", std::nullopt);
    ++playerNode->m_iRequestShotNum;
    // For special types below 1 the request also goes straight to the local handler, right after
    // sending.
    if (playerNode->iSpecialType < 1 && udp) By_GunMsgHandler::handleUdpShotReq(udp, req, 0, true);
}

// True means lock frames remain, even when no fish is under the mouse; only a found fish becomes
// the locked one and clears the waiting mark.
bool By_AdvanceGun::CheckWaitForLock() {
    if (!playerNode || playerNode->lockRemainFrame < 1) return false;
    By_GameContain* game = gameContainer();
    By_FishBase* fish = game && game->m_fishContain ? game->m_fishContain->getFishUnderMouse() : nullptr;
    if (fish) {
        setLockedFish(fish);
        playerNode->waitForLockFish[1] = false;
    }
    return true;
}

void By_AdvanceGun::SetUnreal(bool bUnreal) {
    // gunInfo stays unset until the unreal look is first requested with a body present. Before
    // that, a call with false leaves the info plane alone. Missing children are skipped, because
    // child returns null and show ignores it.
    if (gunInfo) {
        show(child(gunInfo.get(), "gunInfo_1"), !bUnreal);
        show(child(gunInfo.get(), "gunInfo_2"), bUnreal);
    } else if (bUnreal && gunBody) {
        gunInfo = engine::Ref<engine::SceneObject>(child(gunBody.get(), "gunInfo_plane"));
        show(child(gunInfo.get(), "gunInfo_1"), false);
        show(child(gunInfo.get(), "gunInfo_2"), true);
    }
    if (gunBaseBody) {
        show(child(gunBaseBody.get(), "gunBase_1"), !bUnreal);
        show(child(gunBaseBody.get(), "gunBase_2"), bUnreal);
    }
}

// Shifts each existing body along its own x axis, not the world's.
void By_AdvanceGun::MoveAlongX(float dx) {
    for (engine::SceneObject* go : {gunBody.get(), gunBaseBody.get()})
        if (go) go->transform()->translate({dx, 0, 0}, engine::Space::Self);
}

void By_AdvanceGun::SetRight() {
    // m_bRight records that the shift is applied. Without this test, a second call would move the
    // gun by twice kRightShift, and SetCent would take back only half.
    if (m_bRight) return;
    MoveAlongX(kRightShift);
    m_bRight = true;
}

void By_AdvanceGun::SetCent() {
    if (!m_bRight) return;
    MoveAlongX(-kRightShift);
    m_bRight = false;
}
