/*
 * Runs a stream of bullets that fly along two parallel lines towards one target. SetShotInfo
 * prepares a bullet, a net, both end points and the state for each index, and Update then releases
 * the bullets in turn, moves them and times their nets. The vectors share the bullet index and
 * must keep the same length. A bullet counts as finished when its net has been shown long enough
 * or when it leaves the screen, and the last one leads to Destroy.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_SeahorseConShot.h"

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GaintAttackFish.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void QARV_SeahorseConShot::SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    QARV_FishShotBase::SetShotInfo(info, parent);
    m_iBulletNum = 9;
    m_allShots.clear();
    m_allNets.clear();
    m_lisCurExplosionFrame.assign(static_cast<size_t>(m_iBulletNum), -1);
    m_lisCurShowBullet.assign(static_cast<size_t>(m_iBulletNum), false);
    lisFireFromPos.clear();
    lisFireToPos.clear();
    for (int32_t i = 0; i < m_iBulletNum; ++i) {
        // Even bullets are shifted by +0.3 and odd ones by -0.3 in x, at both the start and the
        // end point, which keeps the two lines parallel.
        const engine::Vector3 offset = v3BulletOffset[static_cast<size_t>(i % 2)];
        lisFireFromPos.push_back(info.position + offset);
        lisFireToPos.push_back(info.targetPosition + offset);
    }
    for (int32_t i = 0; i < m_iBulletNum; ++i) {
        const size_t k = static_cast<size_t>(i);
        engine::SceneObject* bullet = i == 0 ? m_body.get() : takeObject(m_shotKey);
        engine::SceneObject* net = i == 0 ? m_explosionBody.get() : takeObject(m_netKey);
        if (bullet) {
            engine::Transform* t = bullet->transform();
            t->setLocalPosition(lisFireFromPos[k]);
            if (i != 0) {
                // The end point is in the parent's space like the start point, so under a parent
                // it is transformed before the bullet is turned to it.
                t->lookAt(t->parent() ? t->parent()->transformPoint(lisFireToPos[k]) : lisFireToPos[k]);
                bullet->setActive(false);
            }
        }
        m_allShots.emplace_back(bullet);
        m_allNets.emplace_back(net);
    }
    m_lisCurShowBullet[0] = true;
    m_fSpeed = 0.5f;
    m_type = QARV_FishShotClassType::FISH_SEAHORSE_CON_ATTCK;
    // Starting at 2 with an interval of 3, the first Update reaches 3 and releases bullet 1 at
    // once; bullet 2 follows on the fourth Update and bullet 8 on the twenty-second.
    m_iCurTime = m_iBulletInteral - 1;
    m_iFinishNum = 0;
    m_iCurBulletIndex = 1;
    m_bExplored = false;
}

void QARV_SeahorseConShot::Update() {
    if (m_status != QARV_FishShotStatus::NORMAL) return;
    ++m_iCurTime;
    if (m_iCurBulletIndex < m_iBulletNum && m_iCurTime % m_iBulletInteral == 0) {
        const size_t k = static_cast<size_t>(m_iCurBulletIndex);
        if (m_allShots[k]) m_allShots[k]->setActive(true);
        m_lisCurShowBullet[k] = true;
        ++m_iCurBulletIndex;
    }
    for (size_t k = 0; k < m_allShots.size(); ++k) {
        // Bullets still waiting are not counted as finished, so the stream cannot end before the
        // last release.
        if (!m_lisCurShowBullet[k]) continue;
        int32_t& frame = m_lisCurExplosionFrame[k];
        engine::SceneObject* bullet = m_allShots[k].get();
        if (frame >= 0) {
            // The left test stops the increment at the final frame, so a finished bullet keeps its
            // value and is not counted twice.
            if (frame < m_iExplosionFrame && ++frame == m_iExplosionFrame) {
                if (m_allNets[k]) m_allNets[k]->setActive(false);
                ++m_iFinishNum;
            }
            continue;
        }
        // The seat is checked on each step: if nobody holds it when the bullet is near, the bullet
        // flies on towards the screen edge.
        if (bullet && seatListed(m_iTarget) &&
            (bullet->transform()->position() - lisFireToPos[k]).magnitude() < m_iDisToGunExplo) {
            Explosion(static_cast<int32_t>(k), m_iTarget);
            continue;
        }
        moveForward(bullet, m_fSpeed);
        if (!bullet || OutOfBounds(bullet->transform()->position())) {
            ++m_iFinishNum;
            frame = m_iExplosionFrame;
        }
    }
    if (m_iFinishNum >= m_iBulletNum) Destroy();
}

void QARV_SeahorseConShot::Explosion(int32_t index, int32_t target) {
    const size_t k = static_cast<size_t>(index);
    if (m_allShots[k]) m_allShots[k]->setActive(false);
    m_lisCurExplosionFrame[k] = 0;
    if (m_allNets[k]) {
        m_allNets[k]->transform()->setLocalPosition(QARV_GaintAttackFish::m_AttackGunPos[static_cast<size_t>(target)]);
        m_allNets[k]->setActive(true);
    }
    if (index % 2 == 0 && target == selfSeat()) sendHitGun(index);
    if (!m_bExplored) {
        m_bExplored = true;
        LogManager::getInst()->LogError("fish shot explor not implement");
    }
}

void QARV_SeahorseConShot::Destroy() {
    for (auto& b : m_allShots) giveBack(m_shotKey, b);
    for (auto& n : m_allNets) giveBack(m_netKey, n);
    // m_body and m_explosionBody are entry 0 of the two lists and went back in the loops above, so
    // here the references are just dropped.
    m_body = nullptr;
    m_explosionBody = nullptr;
    m_allShots.clear();
    m_allNets.clear();
    m_lisCurExplosionFrame.clear();
    m_lisCurShowBullet.clear();
    m_status = QARV_FishShotStatus::DESTROY;
}
