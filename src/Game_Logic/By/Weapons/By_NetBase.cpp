/*
 * Shows a net for a landed shot and, for the player's own seat, reports the fish it caught to the
 * server. SetNetInfo fills the object from a record, takes a pooled body and leaves the net
 * NORMAL. CollisionObject moves it to HAVE_COLLISION, which is when an own net sends its report.
 * From then on UtNet counts calls until the body goes back to the pool.
 */
#include "Game_Logic/By/Weapons/By_NetBase.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_NetContain.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Net/By_UdpSocketMsgId.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "PexaBase5/DebugTools.h"
#include "engine/core/Numeric.h"
#include "engine/render/Camera.h"

By_GameContain* By_NetBase::gameContainer() const { return netContainer ? netContainer->gameContainer : nullptr; }

void By_NetBase::SetNetInfo(const By_NetGeneralInfo& info, engine::SceneObject* parent) {
    // Net objects can be filled again, so the countdown restarts from 0.
    m_iCollisionUt = 0;
    m_iNetID = info.iNetID;
    m_position = info.position;
    m_iPos = info.iPos;
    m_iBetValue = info.iBetValue;
    m_iNetBodyID = info.iNetBodyType;
    m_fRotationY = info.m_fRotationY;
    m_fRotationW = info.m_fRotationW;
    m_iNetStatus = NET_STATUS::NORMAL;
    const auto self = By_TableItem::SelfNode();
    m_bSelf = self && self->cTableNumExtra == m_iPos;
    // Kept in a member because Destroy must return the body under the key it was taken with.
    key = GetAssetKey();
    By_GameContain* game = gameContainer();
    engine::SceneObject* body = game ? game->GetGameObject(key) : nullptr;
    m_netBody = engine::Ref<engine::SceneObject>(body);
    if (body) {
        body->transform()->setParent(parent ? parent->transform() : nullptr, false);
        body->transform()->setLocalPosition(m_position);
        // A turn about y alone has the quaternion (0, sin(a/2), 0, cos(a/2)), so two numbers carry
        // it: 90 degrees is about 0.707 and 0.707. The body's own x and z are left as they are.
        if (m_iNetType == NET_THROUGH) {
            engine::Quaternion r = body->transform()->rotation();
            r.y = m_fRotationY;
            r.w = m_fRotationW;
            body->transform()->setRotation(r);
        }
        body->setActive(true);
    }
    m_iCollisionRadius = By_FishParam::w_Screen * 50 / By_FishParam::g_iFishBoardW;
    m_lisFishMainId = info.lisFishMainId;
    m_lisFishSubId = info.lisFishSubId;
    m_lisFishType = info.lisFishType;
    // Comes last because it needs the body in place, the status NORMAL and m_bSelf decided.
    ComputeCollisionPoint();
}

// The base leaves the net NORMAL, so the status is changed after it. Starting in HAVE_COLLISION
// makes CollisionObject return false without a report, and the countdown begins with the first
// UtNet.
void By_VirtualNet::SetNetInfo(const By_NetGeneralInfo& info, engine::SceneObject* parent) {
    By_NetBase::SetNetInfo(info, parent);
    m_iNetStatus = NET_STATUS::HAVE_COLLISION;
    m_iNetType = NET_VIRTUAL;
}

void By_NetBase::Destroy() {
    if (By_GameContain* game = gameContainer(); game && m_netBody) game->ReturnGameObject(key, m_netBody.get(), true);
    m_netBody = {};
    m_iNetStatus = NET_STATUS::DESTROY;
}

void By_NetBase::UtNet() {
    if (JudgeDestroy()) Destroy();
    else ComputeCollisionPoint();
}

// A net still NORMAL does not age. After the collision, a limit of 30 is reached on the 30th call,
// when 30 > 29.
bool By_NetBase::JudgeDestroy() {
    if (m_iNetStatus != NET_STATUS::HAVE_COLLISION) return false;
    ++m_iCollisionUt;
    return m_iCollisionUt > m_iMaxUt - 1;
}

// Followed just for an own net that has not collided yet; after that the last point stays.
void By_NetBase::ComputeCollisionPoint() {
    if (!m_bSelf || m_iNetStatus != NET_STATUS::NORMAL || !m_netBody) return;
    By_GameContain* game = gameContainer();
    if (!game || !game->m_gunCamera) return;
    const engine::Vector3 s = game->m_gunCamera->worldToScreenPoint(m_netBody->transform()->position());
    m_CollisionPoint = {engine::truncToInt32(s.x), engine::truncToInt32(s.y)};
}

// The three lists are parallel, and the shortest sets the length: sizes 5, 5 and 4 give 4 fish.
// Returns the result of SendRaw, or -2 without a table connection.
int32_t By_NetBase::SendShotNet(int32_t netId, int32_t seat, const std::vector<int32_t>& mainIds,
                                const std::vector<int32_t>& subIds, const std::vector<int32_t>& types) {
    const size_t n = std::min({mainIds.size(), subIds.size(), types.size()});
    std::vector<By_UdpShotDeadFishInfoDef> words;
    words.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const auto word = By_UdpPacked::PackFish(uint32_t(mainIds[i]), uint32_t(subIds[i]), uint32_t(types[i]));
        if (!word) continue;  // logged by the packer
        words.push_back({*word});
        if (words.size() == 0xFFF) break;  // the count has 12 bits
    }
    By_UdpShotNetReqDef head;
    head.cMsgType = uint8_t(By_UdpSocketMsgId::UDP_SHOT_NET_REQ_MSG);
    // One byte on the wire, so the id wraps: 300 is sent as 44.
    head.cShotID = uint8_t(uint32_t(netId) & 0xFFu);
    // Counts the packed words, not n, because fish that could not be packed were left out.
    head.iPosAndFishNum = By_UdpPacked::PosAndFishNum(uint32_t(seat), uint32_t(words.size()));
    std::vector<XRecordRef> records{XRecordRef(head)};
    // The list is complete before records are made from its elements, since growing it could move
    // them.
    for (const auto& w : words) records.emplace_back(w);
    By_GameContain* game = By_GameContain::Instance();
    if (!game || !game->fishUdpLogic) {
        DebugTools::LogError("By_NetBase: no table connection for net " + std::to_string(netId));
        return -2;
    }
    return game->fishUdpLogic->SendRaw(By_UdpSocketMsgId::UDP_SHOT_NET_REQ_MSG, records);
}

// The objects passed in are ignored; the fish were fixed by the net's record. Another seat's net
// just starts its countdown, and an own net returns true once.
bool By_NetBase::CollisionObject(const std::vector<By_IBumped*>&) {
    if (!m_bSelf) {
        if (m_iNetStatus == NET_STATUS::NORMAL) m_iNetStatus = NET_STATUS::HAVE_COLLISION;
        return false;
    }
    if (m_iNetStatus != NET_STATUS::NORMAL) return false;
    // Set before sending, so a second call cannot report the same net again.
    m_iNetStatus = NET_STATUS::HAVE_COLLISION;
    const auto self = By_TableItem::SelfNode();
    if (self) {
        auto& failed = self->m_lisFailShot;
        // An id on the failed list uses up its entry and sends no report, though the collision
        // still counts as handled.
        if (auto it = std::find(failed.begin(), failed.end(), m_iNetID); it != failed.end()) {
            failed.erase(it);
            return true;
        }
    }
    SendShotNet(m_iNetID, self ? self->cTableNumExtra : m_iPos, m_lisFishMainId, m_lisFishSubId, m_lisFishType);
    return true;
}
