/*
 * Sends a ring of spikes outward and ends each one either in a net at a seat or off the screen.
 * SetShotInfo fills m_allShots and m_lisCurExplosionFrame in step, so one index names the same
 * spike in both and is also its key in m_dicAllNets. Update moves the flying spikes, calls the
 * indexed Explosion on a near seat and times the nets. A spike adds to m_iFinishNum once, and when
 * the count reaches m_iShotsNum Update calls Destroy.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_PufferPosionShot.h"

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GaintAttackFish.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void QARV_PufferPosionShot::SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    QARV_FishShotBase::SetShotInfo(info, parent);
    m_allShots.clear();
    m_dicAllNets.clear();
    m_lisCurExplosionFrame.clear();
    // Nine shots give a step of 40; a start angle of 13 puts the spikes at 13, 53, 93 and so on up
    // to 333 degrees.
    const int32_t step = 360 / m_iShotsNum;
    m_fAngleInteral = static_cast<float>(step);
    const int32_t a = engine::Random::range(0, step);
    for (int32_t i = 0; i < m_iShotsNum; ++i) {
        engine::SceneObject* spike = i == 0 ? m_body.get() : takeObject(m_shotKey);
        if (spike) {
            if (i != 0) spike->transform()->setLocalPosition(info.position);
            spike->transform()->setLocalEulerAngles({0, m_fAngleInteral * static_cast<float>(i) + static_cast<float>(a), 0});
            spike->setActive(false);
        }
        // An empty spike still takes its slot, so the indexes stay aligned; Update counts it as
        // finished on its first pass.
        m_allShots.emplace_back(spike);
        m_lisCurExplosionFrame.push_back(-1);
    }
    m_iFinishNum = 0;
    m_bDefalutNetUsed = false;
    m_iExplosionFrame = 30;
    m_fSpeed = 0.55f;
    m_type = QARV_FishShotClassType::FISH_PUFF_GROUP_ATTACK;
    m_iShotCount = 0;
}

void QARV_PufferPosionShot::Update() {
    if (m_status != QARV_FishShotStatus::NORMAL) return;
    const auto& seats = QARV_GaintAttackFish::m_AttackGunPos;
    for (size_t i = 0; i < m_allShots.size(); ++i) {
        engine::SceneObject* spike = m_allShots[i].get();
        int32_t& frame = m_lisCurExplosionFrame[i];
        if (frame == -1) {
            ++m_iShotCount;
            // The counter rises once per flying spike in each Update. With all nine flying, the
            // second pass ends at 18, which shows spike 8, and the third shows spikes 0 to 7 at 19
            // to 26.
            if (spike && m_iShotCount >= 2 * m_iShotsNum && m_iShotCount <= 3 * m_iShotsNum - 1) spike->setActive(true);
            bool burst = false;
            // The first taken seat it is near takes the spike (one net per spike).
            for (int32_t t = 0; t < 4 && !burst && spike; ++t) {
                if (!seatListed(t)) continue;
                const engine::Vector3 point = seats[static_cast<size_t>(t)] + engine::Vector3{0, 0, -1};
                if ((spike->transform()->localPosition() - point).magnitude() < kBurstDistance) {
                    Explosion(static_cast<int32_t>(i), t);
                    burst = true;
                }
            }
            if (burst) continue;
            moveForward(spike, m_fSpeed);
            if (!spike || OutOfBounds(spike->transform()->position())) {
                ++m_iFinishNum;
                // Jumping to the final frame number keeps both branches from picking this spike up
                // again, so it is counted once.
                frame = m_iExplosionFrame;
            }
        } else if (frame < m_iExplosionFrame) {
            if (++frame == m_iExplosionFrame) {
                if (auto it = m_dicAllNets.find(static_cast<int32_t>(i)); it != m_dicAllNets.end() && it->second)
                    it->second->setActive(false);
                ++m_iFinishNum;
            }
        }
    }
    // This waits until after the loop, because Destroy clears the vectors the loop indexes.
    if (m_iFinishNum >= m_iShotsNum) Destroy();
}

void QARV_PufferPosionShot::Explosion(int32_t index, int32_t target) {
    engine::Ref<engine::SceneObject> net;
    // The first burst uses the net this shot already holds; later bursts take theirs by m_netKey.
    if (!m_bDefalutNetUsed) {
        net = m_explosionBody;
        m_bDefalutNetUsed = true;
    } else {
        net = takeObject(m_netKey);
    }
    m_dicAllNets[index] = net;
    if (auto& spike = m_allShots[static_cast<size_t>(index)]) spike->setActive(false);
    m_lisCurExplosionFrame[static_cast<size_t>(index)] = 0;
    if (net) {
        net->transform()->setLocalPosition(QARV_GaintAttackFish::m_AttackGunPos[static_cast<size_t>(target)]);
        net->setActive(true);
    }
    if (target == selfSeat()) sendHitGun(0);
    LogManager::getInst()->LogError("fish shot explor not implement");
}

void QARV_PufferPosionShot::Destroy() {
    for (auto& spike : m_allShots) giveBack(m_shotKey, spike);
    // m_explosionBody may also be in this map, so it is skipped here and given back once below,
    // whether or not a spike used it.
    for (auto& [index, net] : m_dicAllNets)
        if (net.get() != m_explosionBody.get()) giveBack(m_netKey, net);
    giveBack(m_netKey, m_explosionBody);
    m_body = nullptr;  // it was spike 0
    m_allShots.clear();
    m_dicAllNets.clear();
    m_lisCurExplosionFrame.clear();
    m_status = QARV_FishShotStatus::DESTROY;
}
