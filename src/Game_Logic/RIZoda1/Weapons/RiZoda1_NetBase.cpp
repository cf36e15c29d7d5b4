/*
 * Carries a net from its creation record to the return of its body to the pool. SetNetInfo fills
 * the net and borrows a body, CollisionObject ends the NORMAL state and sends the catch if the net
 * is the user's own, and UtNet then counts frames until Destroy. m_iNetStatus ties these together:
 * the countdown runs only in HAVE_COLLISION, so a net that stays NORMAL is not ended by time. The
 * derived nets vary the asset key, the starting state or the collision step.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetBase.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetContain.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"

RiZoda1_GameContain* RiZoda1_NetBase::gameContainer() const {
    return netContainer ? netContainer->gameContainer : nullptr;
}

// Reads m_iNetBodyID, so SetNetInfo has to store the id before it asks for the key; id 3 gives the
// model path followed by 3.
std::string RiZoda1_NetBase::GetAssetKey() { return RiZoda1_EditorPath::NET_MODEL_PATH + std::to_string(m_iNetBodyID); }
std::string RiZoda1_FishAttckNet::GetAssetKey() { return RiZoda1_GlobalData::strGamePath + "/game/fishShotNet/prefab/fsn_1"; }
std::string RiZoda1_ThroughNetBase::GetAssetKey() { return RiZoda1_EditorPath::NET_MODEL_PATH + "ztp"; }

void RiZoda1_NetBase::SetNetInfo(const RiZoda1_NetGeneralInfo& info, engine::SceneObject* parent) {
    // The counter and the status are both reset, so an object that has already been through
    // Destroy can be set up again.
    m_iCollisionUt = 0;
    m_iNetID = info.iNetID;
    m_position = info.position;
    m_iPos = info.iPos;
    m_iBetValue = info.iBetValue;
    m_iNetBodyID = info.iNetBodyType;
    m_fRotationY = info.m_fRotationY;
    m_fRotationW = info.m_fRotationW;
    m_iBetMultiple = info.cBetMultiply;
    m_iNetStatus = NET_STATUS::NORMAL;
    const auto& self = RiZoda1_TableItem::g_pSelfNode;
    m_bSelf = self && self->cTableNumExtra == m_iPos;
    m_lisFishMainId = info.lisFishMainId;
    m_lisFishSubId = info.lisFishSubId;
    m_lisFishType = info.lisFishType;
    // Kept in the net because Destroy must return the body under the same key it was taken with.
    key = GetAssetKey();
    RiZoda1_GameContain* game = gameContainer();
    engine::SceneObject* body = game ? game->GetGameObject(key) : nullptr;
    // May be null. The net then has no picture, but its status, countdown and report work as
    // usual.
    m_netBody = body;
    if (body) {
        body->transform()->setParent(parent ? parent->transform() : nullptr, false);
        body->transform()->setLocalPosition(m_position);
        // A turn about the vertical axis needs only y and w of the quaternion: 90 degrees is about
        // 0.707 for both. The other two parts stay as the body has them.
        if (m_iNetType == RiZoda1_NetClassType::NET_THROUGH) {
            engine::Quaternion r = body->transform()->rotation();
            r.y = m_fRotationY;
            r.w = m_fRotationW;
            body->transform()->setRotation(r);
        }
        // Shown only once it is in place, so a pooled body does not flash up at its previous
        // position.
        body->setActive(true);
    }
    // Scales 50 board units to the screen: a screen twice as wide as the board gives a radius of
    // 100.
    m_iCollisionRadius = RiZoda1_FishParam::w_Screen() * 50 / RiZoda1_FishParam::g_iFishBoardW;
    ComputeCollisionPoint();
}

void RiZoda1_VirtualNet::SetNetInfo(const RiZoda1_NetGeneralInfo& info, engine::SceneObject* parent) {
    RiZoda1_NetBase::SetNetInfo(info, parent);
    // Set after the base call, which resets the status to NORMAL. This net's CollisionObject does
    // nothing, so it has to start in this state for its countdown to run.
    m_iNetStatus = NET_STATUS::HAVE_COLLISION;
    m_iNetType = RiZoda1_NetClassType::NET_VIRTUAL;
}

// Clearing m_netBody means a second call returns nothing to the pool.
void RiZoda1_NetBase::Destroy() {
    if (RiZoda1_GameContain* game = gameContainer(); game && m_netBody)
        game->ReturnGameObject(key, m_netBody.get(), true);
    m_netBody = {};
    m_iNetStatus = NET_STATUS::DESTROY;
}

void RiZoda1_NetBase::UtNet() {
    if (JudgeDestroy()) Destroy();
    else ComputeCollisionPoint();
}

// Counts as well as tests, so it must run once per logic frame. With m_iMaxUt at 60, the first 59
// calls after the collision give false and the 60th gives true.
bool RiZoda1_NetBase::JudgeDestroy() {
    if (m_iNetStatus != NET_STATUS::HAVE_COLLISION) return false;
    ++m_iCollisionUt;
    return m_iCollisionUt > m_iMaxUt - 1;
}

// Only the user's own net needs a screen point, and only until its collision step; otherwise the
// last value stays. Fractions are cut off, so 12.9 becomes 12.
void RiZoda1_NetBase::ComputeCollisionPoint() {
    if (!m_bSelf || m_iNetStatus != NET_STATUS::NORMAL || !m_netBody) return;
    RiZoda1_GameContain* game = gameContainer();
    if (!game || !game->m_gunCamera) return;
    const engine::Vector3 s = game->m_gunCamera->worldToScreenPoint(m_netBody->transform()->position());
    m_CollisionPoint = {engine::truncToInt32(s.x), engine::truncToInt32(s.y)};
}

int32_t RiZoda1_NetBase::SendShotNet(int32_t netId, int32_t seat, uint8_t betMultiple,
                                     const std::vector<int32_t>& mainIds, const std::vector<int32_t>& subIds,
                                     const std::vector<int32_t>& types) {
    // The shortest list sets the count, so no index runs past an end: lists of 3, 3 and 2 report
    // two fish.
    const size_t n = std::min({mainIds.size(), subIds.size(), types.size(), size_t(0xFFF)});  // 12-bit count
    std::vector<RiZoda1_UdpShotDeadFishInfoDef> entries(n);
    for (size_t i = 0; i < n; ++i) {
        entries[i].iFishInfo = RiZoda1_UdpPacked::PackFish(uint32_t(mainIds[i]), uint32_t(subIds[i]));
        entries[i].iFishType = types[i];
    }
    RiZoda1_UdpShotNetReqDef head;
    head.cMsgType = 6;
    // Only the low byte of the net id travels, so id 300 is sent as 44.
    head.cShotID = uint8_t(uint32_t(netId) & 0xFFu);
    head.iPosAndFishNum = RiZoda1_UdpPacked::PosAndFishNum(uint32_t(seat), uint32_t(n));
    head.cUnused0 = betMultiple;
    std::vector<XRecordRef> records{XRecordRef(head)};
    for (const auto& e : entries) records.emplace_back(e);
    RiZoda1_GameContain* game = RiZoda1_GameContain::Instance();
    if (!game || !game->fishUdpLogic) {
        LogManager::getInst()->LogError("RiZoda1_NetBase: no table connection for net " + std::to_string(netId));
        // Marks a missing connection; a negative result from SendRaw is logged and passed on
        // unchanged.
        return -2;
    }
    const int32_t sent = game->fishUdpLogic->SendRaw(6, records);
    if (sent < 0)
        LogManager::getInst()->LogError("RiZoda1_NetBase: net " + std::to_string(netId) + " not sent: " +
                                        std::to_string(sent));
    return sent;
}

// The objects passed in are not looked at, because the catch already came with the net's record.
// Leaving NORMAL at once limits the report to one per setup.
bool RiZoda1_NetBase::CollisionObject(const std::vector<RiZoda1_IBumped*>&) {
    if (m_iNetStatus != NET_STATUS::NORMAL) return false;
    m_iNetStatus = NET_STATUS::HAVE_COLLISION;
    if (!m_bSelf) return false;
    const auto& self = RiZoda1_TableItem::g_pSelfNode;
    if (self) {
        // A net id listed as a failed shot is used up here and no request goes out for it, though
        // the step still counts as handled.
        auto& failed = self->m_lisFailShot;
        if (auto it = std::find(failed.begin(), failed.end(), m_iNetID); it != failed.end()) {
            failed.erase(it);
            return true;
        }
    }
    SendShotNet(m_iNetID, self ? self->cTableNumExtra : m_iPos, m_iBetMultiple, m_lisFishMainId, m_lisFishSubId,
                m_lisFishType);
    return true;
}
