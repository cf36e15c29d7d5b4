/*
 * Runs a net from SetNetInfo to Destroy through three statuses. A NORMAL net waits for
 * CollisionObject, which moves it to HAVE_COLLISION and, for the local seat, sends the caught fish
 * to the server; from then on UtNet counts frames until the body goes back to the pool. The fish
 * come from the creation record, not from the list handed to the collision pass. The body must be
 * returned under the key it was taken with, so that key is kept in the net.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_NetBase.h"

#include <algorithm>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_NetContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

QARV_NetBase::QARV_NetBase(QARV_NetContain* contain) : m_netContain(contain) {}

QARV_GameContain* QARV_NetBase::gameContainer() const { return m_netContain ? m_netContain->gameContainer : nullptr; }

QARV_PlayerNode* QARV_NetBase::selfNode() const {
    IQARV_MainLogic* logic = m_netContain ? m_netContain->fishMainLogic : nullptr;
    return logic ? logic->GetSelfNode() : nullptr;
}

std::string QARV_NetBase::GetAssetKey() { return "torvekby1/game/net/prefab/net_" + std::to_string(m_iNetBodyID); }

void QARV_NetBase::SetNetInfo(const QARV_NetGeneralInfo& info, engine::SceneObject* parent) {
    // Nets are reused from a pool, so the counter and status of the last use have to be reset.
    m_iCollisionUt = 0;
    m_iNetID = info.iNetID;
    m_position = info.position;
    m_iPos = info.iPos;
    m_iBetValue = info.iBetValue;
    m_iNetBodyID = info.iNetBodyType;
    m_iNetStatus = QARV_NetStatus::NORMAL;
    QARV_PlayerNode* self = selfNode();
    m_bSelf = self && info.iPos == self->cTableNumExtra;
    // GetAssetKey is virtual and the base version reads m_iNetBodyID, so that field must be set
    // before this.
    key = GetAssetKey();
    QARV_GameContain* gc = gameContainer();
    engine::SceneObject* body = gc ? gc->GetGameObject(key) : nullptr;
    m_netBody = body;
    if (body) {
        engine::Transform* t = body->transform();
        if (parent) t->setParent(parent->transform());
        t->setLocalPosition(m_position);
        t->setLocalEulerAngles(info.isNeedRotate ? engine::Vector3{0, 180, 0} : engine::Vector3{});
        body->setActive(true);
    }
    // Scales with the screen: a width of 1200 gives 50, and 1920 gives 80.
    m_iCollisionRadius = QARV_FishParam::w_Screen * 50 / 1200;
    m_lisFishMainId.assign(info.lisFishMainId.begin(), info.lisFishMainId.end());
    m_lisFishSubId.assign(info.lisFishSubId.begin(), info.lisFishSubId.end());
    m_lisFishType.assign(info.lisFishType.begin(), info.lisFishType.end());
    // Gives the net a collision point before its first UtNet.
    ComputeCollisionPoint();
}

void QARV_NetBase::UtNet() {
    if (JudgeDestroy())
        Destroy();
    else
        ComputeCollisionPoint();
}

bool QARV_NetBase::JudgeDestroy() {
    if (m_iNetStatus != QARV_NetStatus::HAVE_COLLISION) return false;
    // Each call counts as a frame, so call this once per frame. The 60th call after the collision
    // makes the count 60, which is above 59, and returns true; a net still NORMAL does not age.
    ++m_iCollisionUt;
    return m_iCollisionUt > m_iMaxUt - 1;
}

void QARV_NetBase::ComputeCollisionPoint() {
    // Only the local seat's net needs a point, and only until its collision pass; later frames
    // keep the last one.
    if (!m_bSelf || m_iNetStatus != QARV_NetStatus::NORMAL || !m_netBody) return;
    engine::Camera* cam = QARV_ShotWorld::GunCamera();
    if (!cam) return;
    const engine::Vector3 s = cam->worldToScreenPoint(m_netBody->transform()->position());
    m_CollisionPoint = {engine::truncToInt32(s.x), engine::truncToInt32(s.y)};
}

void QARV_NetBase::Destroy() {
    if (QARV_GameContain* gc = gameContainer(); gc && m_netBody) gc->ReturnGameObject(key, m_netBody.get(), true);
    // A second Destroy finds no body and returns nothing to the pool.
    m_netBody = nullptr;
    m_iNetStatus = QARV_NetStatus::DESTROY;
}

uint64_t QARV_NetBase::PackFishInfo(int32_t mainId, int32_t subId, int32_t fishType) {
    // Main id and type must lie in 0 to 262143 and the sub id in 0 to 1023. A value outside is
    // logged but still packed.
    const bool fits = mainId >= 0 && mainId < (1 << 18) && subId >= 0 && subId < (1 << 10) && fishType >= 0 &&
                      fishType < (1 << 18);
    if (!fits)
        LogManager::getInst()->LogError("QARV_NetBase: fish id out of range, cut to its bits: main " +
                                        std::to_string(mainId) + ", sub " + std::to_string(subId) + ", type " +
                                        std::to_string(fishType));
    return QARV_UdpPacked::PackFish(static_cast<uint32_t>(mainId), static_cast<uint32_t>(subId),
                                    static_cast<uint32_t>(fishType));
}

bool QARV_NetBase::SendShotNetReq(QARV_PlayerNode& self) {
    // The three lists are read by the same index, so the shortest sets the count: sizes 5, 5 and 4
    // report 4 fish.
    size_t count = std::min({m_lisFishMainId.size(), m_lisFishSubId.size(), m_lisFishType.size()});
    if (count > kMaxReportFish) {
        LogManager::getInst()->LogError("QARV_NetBase: " + std::to_string(count) + " fish, the report holds " +
                                        std::to_string(kMaxReportFish));
        count = kMaxReportFish;
    }
    QARV_UdpShotNetReqDef head;
    head.cMsgType = kShotNetMsg;
    // Only the low byte travels: net id 300 is sent as 44.
    head.cShotID = static_cast<uint8_t>(m_iNetID & 0xFF);
    head.iPosAndFishNum = QARV_UdpPacked::PosAndFishNum(static_cast<uint32_t>(self.cTableNumExtra & 3),
                                                        static_cast<uint32_t>(count));
    // Sized in full before the loop, so no entry moves once a record has been made from it.
    std::vector<QARV_UdpShotDeadFishInfoDef> entries(count);
    std::vector<XRecordRef> records{XRecordRef(head)};
    records.reserve(count + 1);
    for (size_t i = 0; i < count; ++i) {
        entries[i].iFishInfo = PackFishInfo(m_lisFishMainId[i], m_lisFishSubId[i], m_lisFishType[i]);
        LogManager::getInst()->Log("==DDDDDDDDD=======NET==CollisionObject=========[" + std::to_string(i) +
                                   "]=" + std::to_string(m_lisFishType[i]) + "," + std::to_string(m_lisFishMainId[i]) +
                                   "," + std::to_string(m_lisFishSubId[i]) +
                                   ",INFO:" + std::to_string(entries[i].iFishInfo));
        records.emplace_back(entries[i]);
    }
    QARV_FishUdpLogic* udp = m_netContain ? m_netContain->fishUdpLogic : nullptr;
    // Checked only after packing, so the fish are logged even when there is no connection object.
    if (!udp) return false;
    return udp->SendRaw(kShotNetMsg, records) >= 0;
}

bool QARV_NetBase::CollisionObject(const std::vector<QARV_IBumped*>& /*fish*/) {
    if (!m_bSelf) {
        // Another seat's net sends nothing; leaving NORMAL just starts its time-out.
        if (m_iNetStatus == QARV_NetStatus::NORMAL) m_iNetStatus = QARV_NetStatus::HAVE_COLLISION;
        return false;
    }
    if (m_iNetStatus != QARV_NetStatus::NORMAL) return false;
    m_iNetStatus = QARV_NetStatus::HAVE_COLLISION;  // one report at most
    QARV_PlayerNode* self = selfNode();
    // From here on the result is true whether or not a report went out.
    if (!self) return true;
    auto& failed = self->m_lisFailShot;
    // An id listed as a failed shot cancels the report and is used up, so a later net with the
    // same id reports again.
    if (auto it = std::find(failed.begin(), failed.end(), m_iNetID); it != failed.end()) {
        failed.erase(it);
        return true;
    }
    SendShotNetReq(*self);
    return true;
}
