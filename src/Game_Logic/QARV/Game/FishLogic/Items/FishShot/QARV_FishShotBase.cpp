/*
 * Flies a pooled shot object from its start to a target point and swaps it for a net object when
 * it gets there. SetShotInfo takes both objects and must run before Update, which then moves the
 * shot one step per call and drives the status from NORMAL through EXPLOSION to DESTROY. Explosion
 * reports the hit when the local seat is the target, and Destroy hands both objects back under the
 * keys they were taken with. Seats and pools are reached through the shot container, and each
 * lookup copes with a missing link.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_FishShotBase.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

QARV_GameContain* QARV_FishShotBase::gameContainer() const {
    return m_fishShotContain ? m_fishShotContain->gameContainer : nullptr;
}

QARV_TableItem* QARV_FishShotBase::tableItem() const {
    IQARV_MainLogic* logic = m_fishShotContain ? m_fishShotContain->fishMainLogic : nullptr;
    return logic ? logic->getTableItem() : nullptr;
}

int32_t QARV_FishShotBase::selfSeat() const {
    IQARV_MainLogic* logic = m_fishShotContain ? m_fishShotContain->fishMainLogic : nullptr;
    QARV_PlayerNode* self = logic ? logic->GetSelfNode() : nullptr;
    return self ? self->cTableNumExtra : -1;
}

bool QARV_FishShotBase::seatTaken(int32_t seat) const {
    IQARV_MainLogic* logic = m_fishShotContain ? m_fishShotContain->fishMainLogic : nullptr;
    QARV_PlayerNode* node = logic ? logic->getPlayerNodeByServerIndex(seat) : nullptr;
    return node && node->cTableNumExtra != -1;
}

// The range test comes before the array access, so a seat of -1 or 4 gives false without reading
// the list.
bool QARV_FishShotBase::seatListed(int32_t seat) const {
    QARV_TableItem* table = tableItem();
    return table && seat >= 0 && seat < 4 && table->m_arrPlayerSIndex[static_cast<size_t>(seat)] != -1;
}

// The limits themselves are inside: x = 10 is still in bounds, z = 8.1 is out.
bool QARV_FishShotBase::OutOfBounds(engine::Vector3 w) { return w.x < kMinX || w.x > kMaxX || w.z < kMinZ || w.z > kMaxZ; }

engine::SceneObject* QARV_FishShotBase::takeObject(const std::string& key) {
    QARV_GameContain* gc = gameContainer();
    engine::SceneObject* obj = gc ? gc->GetGameObject(key) : nullptr;
    if (obj && m_parent) obj->transform()->setParent(m_parent->transform());
    return obj;
}

// The reference is cleared even if no container is there to take the object, so a second Destroy
// finds nothing to return.
void QARV_FishShotBase::giveBack(const std::string& key, engine::Ref<engine::SceneObject>& obj) {
    if (obj)
        if (QARV_GameContain* gc = gameContainer()) gc->ReturnGameObject(key, obj.get(), true);
    obj = nullptr;
}

void QARV_FishShotBase::moveForward(engine::SceneObject* obj, float distance) {
    if (obj) obj->transform()->translate({0, 0, distance});
}

void QARV_FishShotBase::sendHitGun(int32_t index) {
    QARV_FishShotHitGunDef msg;
    msg.cMsgType = kHitGunMsg;
    // The message carries one byte for the shot id, so just the low eight bits are sent: 300 goes
    // out as 44.
    msg.cShotID = static_cast<uint8_t>(m_iShotId);
    msg.cIndex = static_cast<uint8_t>(index);
    if (QARV_FishUdpLogic* udp = m_fishShotContain ? m_fishShotContain->fishUdpLogic : nullptr)
        udp->SendMsg(kHitGunMsg, msg);
}

void QARV_FishShotBase::SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    m_parent = parent;
    m_type = QARV_FishShotClassType::FISH_SHOT_NORMAL;
    m_status = QARV_FishShotStatus::NORMAL;
    m_iFishType = info.iFishType;
    m_iShotId = info.iShotID;
    m_lisStartPos = info.position;
    m_lisEndPos = info.targetPosition + engine::Vector3{0, 0, 0.5f};
    m_iMainID = info.iMainID;
    m_iSubID = info.iSubID;
    m_iTarget = info.iTarget;
    m_bSelf = info.iTarget == selfSeat();
    // Measured to the shifted end point, 0.5 further along z than the given target, so flight
    // length and burst position agree.
    m_fDistance = (m_lisEndPos - m_lisStartPos).magnitude();
    m_iCurExplosionFrame = 0;
    // Objects left from an earlier set-up are destroyed here, before the references and keys below
    // are overwritten.
    if (m_body) engine::destroy(m_body.get());
    if (m_explosionBody) engine::destroy(m_explosionBody.get());
    const std::string& root = QARV_GlobalData::strGamePath;
    m_shotKey = root + "/game/fishShot/prefab/fs_" + std::to_string(m_iFishType) + "_1";
    // Shots the global parameters list as common share one net; others use their type number, so
    // type 12 ends in "fsn_12_1". Without parameters the type's own net is used.
    QARV_GameGlobalParam* g = QARV_FishParam::m_globalParam.get();
    m_netKey = g && g->IsCommonFishShotNet(m_iFishType, static_cast<int32_t>(info.iShotType))
                   ? root + "/game/fishShotNet/prefab/fsn_common"
                   : root + "/game/fishShotNet/prefab/fsn_" + std::to_string(m_iFishType) + "_1";
    m_body = takeObject(m_shotKey);
    if (m_body) {
        engine::Transform* t = m_body->transform();
        t->setLocalPosition(m_lisStartPos);
        // The end point is local to the parent, so it is turned into a world point for lookAt when
        // there is a parent.
        t->lookAt(t->parent() ? t->parent()->transformPoint(m_lisEndPos) : m_lisEndPos);
        m_body->setActive(true);
    }
    // Taken now but not switched on; Explosion places and shows it.
    m_explosionBody = takeObject(m_netKey);
    m_bSelfExplosion = false;
}

void QARV_FishShotBase::Update() {
    switch (m_status) {
        case QARV_FishShotStatus::NORMAL: {
            if (!m_body) {  // nothing to fly; no hit is claimed for it
                LogManager::getInst()->LogError("QARV_FishShotBase: no shot object " + m_shotKey);
                Destroy();
                return;
            }
            engine::Transform* t = m_body->transform();
            // The distance is tested before the move, so the shot can pass the end by part of a
            // step. At 3.1 units and speed 0.6 it moves six times, to 3.6, and the seventh update
            // bursts it.
            if ((t->localPosition() - m_lisStartPos).magnitude() < m_fDistance) {
                moveForward(m_body.get(), m_fSpeed);
            } else if (m_bSelfExplosion || seatTaken(m_iTarget)) {
                Explosion();
            } else {
                // Past an empty seat it flies on until it leaves the screen.
                moveForward(m_body.get(), m_fSpeed);
                // The bounds are checked on the world position, unlike the flight distance above,
                // which is local.
                if (OutOfBounds(t->position())) Destroy();
            }
            break;
        }
        case QARV_FishShotStatus::EXPLOSION:
            // With the default of 60 the net stays for 60 updates after the burst.
            if (++m_iCurExplosionFrame >= m_iExplosionFrame) Destroy();
            break;
        case QARV_FishShotStatus::DESTROY: break;
    }
}

void QARV_FishShotBase::Explosion() {
    if (m_body) m_body->setActive(false);
    if (m_explosionBody) {
        m_explosionBody->transform()->setLocalPosition(m_lisEndPos);
        m_explosionBody->setActive(true);
    }
    m_status = QARV_FishShotStatus::EXPLOSION;
    // Other players' clients show the same burst but send nothing, so the hit is reported from the
    // target's seat.
    if (selfSeat() == m_iTarget) sendHitGun(0);
}

void QARV_FishShotBase::Destroy() {
    giveBack(m_shotKey, m_body);
    giveBack(m_netKey, m_explosionBody);
    m_status = QARV_FishShotStatus::DESTROY;
}
