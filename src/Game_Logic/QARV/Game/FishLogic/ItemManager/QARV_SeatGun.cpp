/*
 * Implements a seat gun's fire decision, lock slots and firing point. The gun holds little state
 * of its own: balance, bet, locks and pending requests live in the seat's player node, which is
 * looked up again by server seat on each use and may be null. JudgeAttack runs its checks, then
 * builds and sends the shot request and updates the node's bookkeeping. Lock changes pass through
 * lockSlot, which updates the node first and then, for the local player, the display and the
 * server.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_SeatGun.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_SeatSupport.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_GunMsgHandler.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketMsgId.h"
#include "engine/core/Time.h"

using namespace qarv_seat;

namespace {
constexpr int32_t kFireSlot = 1;
// The inner max keeps the upper bound from falling below 0, which std::clamp requires. With most
// 3, a value of 5 gives 3 and -2 gives 0; with most -1 the result is 0.
uint8_t limited(int32_t v, int32_t most) { return uint8_t(std::clamp(v, 0, std::max(most, 0))); }
}  // namespace

void QARV_PlainGun::Init(int64_t betValue, int32_t serverSeat, int32_t displaySeat, engine::SceneObject* parent) {
    m_iBetValue = betValue;
    m_iPos = serverSeat;
    m_iDisplayPos = displaySeat;
    m_parent = parent;
}

QARV_PlayerNode* QARV_PlainGun::playerNode() {
    QARV_FishMainLogic* m = mainLogic();
    return m ? m->getPlayerNodeByServerIndex(m_iPos) : nullptr;
}

void QARV_PlainGun::Fire(bool, int32_t, uint8_t) { ++m_iFired; }

void QARV_PlainGun::GetGunFirePointInfo(float& angle, engine::Vector3& position) {
    angle = m_fAngle;
    // Without a gun container the caller's position is left as it was, while the angle is still
    // written.
    if (gunContainer) position = gunContainer->GetGunPosition(m_iPos);
}

bool QARV_PlainGun::CheckWaitForLock() {
    QARV_PlayerNode* node = playerNode();
    return node && node->waitForLockGunIndex >= 0;
}

bool QARV_PlainGun::HasLockedFish() {
    QARV_PlayerNode* node = playerNode();
    if (!node) return false;
    return std::any_of(node->lockedFish.begin(), node->lockedFish.end(), [](auto* f) { return f != nullptr; });
}

void QARV_PlainGun::lockSlot(int32_t slot, IQARV_TableFish* fish) {
    QARV_PlayerNode* node = playerNode();
    if (!node || slot < 0 || slot > 2) return;
    node->lockedFish[size_t(slot)] = fish;
    // Other seats only get their slot stored. For the local player a null fish still reaches
    // ShowLock, but no lock notice is sent for it.
    if (!node->IsSelf()) return;
    if (effects()) effects()->ShowLock(node, fish, slot);
    if (fish)
        node->SendLockFishNotice(QARV_UdpPacked::PackFish(uint32_t(fish->GetFishMainID()),
                                                          uint32_t(fish->GetFishSubID()), uint32_t(fish->GetFishType())),
                                 slot);
}

void QARV_PlainGun::SetLockedFish(int32_t gunPos, IQARV_TableFish* fish) { lockSlot(gunPos, fish); }

void QARV_PlainGun::ClearLockedFish(int32_t gunPos) {
    if (gunPos >= 0) {
        lockSlot(gunPos, nullptr);
        return;
    }
    for (int32_t slot = 0; slot < 3; ++slot) lockSlot(slot, nullptr);
}

// The first check that fails decides the answer, so a pending shot is reported even if the balance
// is also too low. A missing player node answers NoBet.
int32_t QARV_PlainGun::JudgeAttack() {
    QARV_PlayerNode* node = playerNode();
    if (!node) return QARV_AttackCode::NoBet;
    QARV_TableItem* table = tableItem();
    if (table && table->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE) return QARV_AttackCode::FishLeaving;
    if (node->shotBeingRequested[kFireSlot]) return QARV_AttackCode::ShotPending;
    if (node->changingGunRequested) return QARV_AttackCode::GunChanging;
    // With a balance of 80 and a real bet of 100, the nearest bet index is requested if it differs
    // from the current one. That call answers BetLowered and sends no shot; if the index is the
    // same, the answer is NoBet.
    if (node->iMy < node->GetRealBetValue()) {
        const int32_t nearest = node->GetNearestCDBetIndex();
        if (nearest == node->curBetIndex) return QARV_AttackCode::NoBet;
        node->ChangeBetReq(QARV_FishParam::GetBetValue(nearest));
        node->m_bAutoChangeNearestBet = true;
        return QARV_AttackCode::BetLowered;
    }
    const auto& p = QARV_FishParam::values;
    QARV_UdpShotReqDef req;
    req.cMsgType = uint8_t(QARV_UdpSocketMsgId::UDP_SHOT_REQ_MSG);
    req.sAngleValue = std::isfinite(m_fAngle) ? int16_t(m_fAngle) : 0;
    req.cPos = uint8_t(m_iPos);
    req.cShotID = uint8_t(node->GetShotMainID());
    if (node->IsSplitGun()) node->GetSplitShotMainID();
    req.cVirtualPos = kFireSlot;
    req.usBetValue = node->curBetValue();
    req.uLockedMainId = uint32_t(node->GetLockFishMainId(kFireSlot));
    req.usLockedSubId = uint16_t(node->GetLockFishSubId(kFireSlot));
    req.cShotSkillType = uint8_t(std::clamp(int32_t(node->m_iGunStatus), 0, 4));
    req.cBetMultiply = limited(node->m_iBetMultiply, p.m_iCgBetMultiplier);
    req.cHitTimes = limited(node->m_iHitTimes, p.m_iMultiBetMultiplier);
    req.cSplitCount = limited(node->m_iSplitCount, p.m_iSplitBetMultiplier);
    sendTable(req.cMsgType, req);
    // JudgeAttack cannot fire again until this flag is cleared, which keeps one request open for
    // the slot.
    node->shotBeingRequested[kFireSlot] = true;
    node->lastShotTime[kFireSlot] = engine::WallClock::unixMs();
    ++node->iTotalShotNum;
    ++node->m_iRequestShotNum;
    ++node->m_iShotReqConfirCount;
    if (node->IsSelf() && node->m_bAutoFireTimesEnable) node->UpdAutoFireTimes();
    // The same request is handled locally as well, after the pending flag, time and counters are
    // set.
    QARV_GunMsgHandler::handleUdpShotReq(udpLogic(), req, 32, true);
    return QARV_AttackCode::Fired;
}
