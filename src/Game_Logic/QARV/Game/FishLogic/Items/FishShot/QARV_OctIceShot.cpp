/*
 * Adapts the plain shot to a target number that stands for an attack point instead of a seat.
 * SetShotInfo lets the base prepare the flight, then works out which one or two guns the point
 * touches. The inherited Update flies the shot and calls this Explosion, which places the net and
 * reports the hit if the local seat is one of those guns.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_OctIceShot.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Octopus.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void QARV_OctIceShot::SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    QARV_FishShotBase::SetShotInfo(info, parent);
    const int32_t t = info.iTarget;
    m_bAttackGun2 = -1;
    // Every fourth point lies between two guns: 0 to 2 hit gun 0, 3 hits guns 0 and 1, 4 to 6 hit
    // gun 1, and so on, with 12 and above hitting gun 3.
    if (t < 3) {
        m_bAttackGun1 = 0;
    } else if (t == 3) {
        m_bAttackGun1 = 0, m_bAttackGun2 = 1;
    } else if (t <= 6) {
        m_bAttackGun1 = 1;
    } else if (t == 7) {
        m_bAttackGun1 = 1, m_bAttackGun2 = 2;
    } else if (t <= 10) {
        m_bAttackGun1 = 2;
    } else if (t == 11) {
        m_bAttackGun1 = 2, m_bAttackGun2 = 3;
    } else {
        m_bAttackGun1 = 3;
    }
    m_fSpeed = 0.6f;
    m_type = QARV_FishShotClassType::FISH_OCT_FROZE_SHOT;
    // Shortens the distance the base has just computed, so it must follow that call; 6.0 becomes
    // 5.6.
    m_fDistance -= 0.4f;
    // Makes Update burst at the end without asking seatTaken, since the target here is no seat
    // number.
    m_bSelfExplosion = true;
    LogManager::getInst()->Log("Target:" + std::to_string(t));
}

void QARV_OctIceShot::Explosion() {
    if (m_body) m_body->setActive(false);
    const auto& points = QARV_Octopus::m_staAttckPoint;
    const bool known = m_iTarget >= 0 && static_cast<size_t>(m_iTarget) < points.size();
    if (!known) LogManager::getInst()->LogError("QARV_OctIceShot: no attack point " + std::to_string(m_iTarget));
    if (m_explosionBody) {
        m_explosionBody->transform()->setLocalPosition(known ? points[static_cast<size_t>(m_iTarget)] : m_lisEndPos);
        m_explosionBody->setActive(true);
    }
    m_status = QARV_FishShotStatus::EXPLOSION;
    const int32_t self = selfSeat();
    // The -1 test is needed because an unused second gun is also -1 and would match a missing
    // local seat.
    if (self != -1 && (self == m_bAttackGun1 || self == m_bAttackGun2)) sendHitGun(0);
    LogManager::getInst()->LogError("fish shot explor not implement");
}
