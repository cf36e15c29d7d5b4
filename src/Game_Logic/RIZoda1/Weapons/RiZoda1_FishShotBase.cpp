/*
 * Flies the bullets that fish shoot at the guns, shows their hit nets and reports hits on the
 * player's own seat to the server. SetShotInfo takes bodies from the game container's pool, Update
 * moves them one step per call and starts the explosion, and Destroy hands them back under the
 * keys they were taken with. The ice shot keeps the base flight and changes the target and the
 * blast. The puffer and seahorse shots run many bullets with a frame counter for each: -1 while
 * flying, then counting up to an end value. They finish once every bullet has been counted in
 * m_iFinishNum.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_FishShotBase.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_FishShotContain.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Quaternion.h"

using engine::Vector3;

namespace {
LogManager& logs() { return *LogManager::getInst(); }
void show(engine::SceneObject* go, bool on) {
    if (go) go->setActive(on);
}
}  // namespace

// ---- plain ----

RiZoda1_GameContain* RiZoda1_FishShotBase::gameContainer() const {
    return fishShotContainer ? fishShotContainer->gameContainer : nullptr;
}

// Gives -1 while there is no own player, a value that matches none of the seats 0 to 3.
int32_t RiZoda1_FishShotBase::OwnSeat() {
    const auto& self = RiZoda1_TableItem::g_pSelfNode;
    return self ? self->cTableNumExtra : -1;
}

// The height is ignored and the limits themselves are inside: z = 8 still counts as on the board,
// z = 8.1 does not.
bool RiZoda1_FishShotBase::OutOfArea(Vector3 w) { return w.x < -10 || w.x > 10 || w.z < -10 || w.z > 8; }

bool RiZoda1_FishShotBase::SeatTaken(int32_t seat) const {
    RiZoda1_GameContain* game = gameContainer();
    const RiZoda1_TableItem* table = game ? game->tableItem : nullptr;
    // A target seat comes from the script; outside 0..3 it holds nobody.
    return table && seat >= 0 && seat <= 3 && table->m_arrPlayerSIndex[size_t(seat)] != -1;
}

// Asks the main logic for the player node, whereas SeatTaken reads the table's index array; both
// treat -1 as an empty seat.
bool RiZoda1_FishShotBase::TargetSeated() const {
    if (!fishShotContainer || !fishShotContainer->fishMainLogic || m_iTarget < 0 || m_iTarget > 3) return false;
    auto node = fishShotContainer->fishMainLogic->getPlayerNodeByServerIndex(m_iTarget);
    return node && node->cTableNumExtra != -1;
}

// Gives null when there is no game container or it returns no object, so callers must test the
// result.
engine::SceneObject* RiZoda1_FishShotBase::Take(const std::string& key) {
    RiZoda1_GameContain* game = gameContainer();
    engine::SceneObject* go = game ? game->GetGameObject(key) : nullptr;
    if (go) go->transform()->setParent(m_parent ? m_parent->transform() : nullptr, false);
    return go;
}

// Empties the caller's reference even when nothing could be returned, so a second call cannot hand
// the same body back twice. Other references to that body are not touched, and the caller has to
// clear them.
void RiZoda1_FishShotBase::Give(const std::string& key, engine::Ref<engine::SceneObject>& body) {
    if (RiZoda1_GameContain* game = gameContainer(); game && body) game->ReturnGameObject(key, body.get(), true);
    body = {};
}

// Moves along the body's own z axis, so the rotation set at launch decides the direction of
// flight.
void RiZoda1_FishShotBase::Forward(engine::SceneObject* body, float distance) {
    if (body) body->transform()->translate({0, 0, distance}, engine::Space::Self);
}

int32_t RiZoda1_FishShotBase::SendHitGun(int32_t shotId, int32_t index) {
    RiZoda1_FishShotHitGunDef msg;
    msg.cMsgType = 32;
    // Only the low byte travels: shot id 300 is sent as 44.
    msg.cShotID = uint8_t(uint32_t(shotId) & 0xFFu);
    msg.cIndex = uint8_t(uint32_t(index) & 0xFFu);
    // Being static, this has no shot container to go through and uses the global game container
    // instead.
    RiZoda1_GameContain* game = RiZoda1_GameContain::Instance();
    if (!game || !game->fishUdpLogic) {
        logs().LogError("RiZoda1_FishShotBase: no table connection for the gun hit");
        return -2;
    }
    const int32_t sent = game->fishUdpLogic->SendMsg(32, XRecordRef(msg));
    if (sent < 0) logs().LogError("RiZoda1_FishShotBase: gun hit not sent: " + std::to_string(sent));
    return sent;
}

void RiZoda1_FishShotBase::SetShotInfo(const RiZoda1_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    m_type = RiZoda1_FishShotClassType::FISH_SHOT_NORMAL;
    m_status = FishShotStatus::NORMAL;
    m_parent = parent;
    m_iFishType = info.iFishType;
    m_iShotId = info.iShotID;
    m_lisStartPos = info.position;
    m_iMainID = info.iMainID;
    m_iSubID = info.iSubID;
    m_iTarget = info.iTarget;
    bViolent = info.bViolent;
    // The aim point lies 0.5 beyond the target in z, and the distance below is measured to that
    // shifted point. From z = 0 to a target at z = 5.5 the way is 6, about ten updates at speed
    // 0.6.
    m_lisEndPos = info.targetPosition + Vector3{0, 0, 0.5f};
    m_bSelf = m_iTarget == OwnSeat();
    m_fDistance = (m_lisEndPos - m_lisStartPos).magnitude();
    m_iCurExplosionFrame = 0;
    m_fSpeed = 0.6f;
    // Bodies left from an earlier launch are destroyed, not returned to the pool; after Destroy
    // both references are empty and nothing happens here.
    if (m_body) engine::destroy(m_body.get());
    if (m_explosionBody) engine::destroy(m_explosionBody.get());
    const std::string type = std::to_string(m_iFishType);
    // Both keys are kept as members because Destroy must return each body under the key it came
    // from. For type 3 the bullet key ends in fs_3_1, while the net may be the common one shared
    // by several types.
    m_shotKey = RiZoda1_GlobalData::strGamePath + "/game/fishShot/prefab/fs_" + type + "_1";
    m_netKey = RiZoda1_GlobalData::strGamePath +
               (RiZoda1_FishParam::fishConfig.IsCommonFishShotNet(m_iFishType)
                    ? std::string("/game/fishShotNet/prefab/fsn_common")
                    : "/game/fishShotNet/prefab/fsn_" + type + "_1");
    m_body = Take(m_shotKey);
    if (m_body) {
        m_body->transform()->setPosition(m_lisStartPos);
        // Facing the end point here is what lets Update simply push the bullet forward.
        m_body->transform()->lookAt(m_lisEndPos);
        m_body->setActive(true);
    }
    m_explosionBody = Take(m_netKey);
    show(m_explosionBody.get(), false);
    m_bSelfExplosion = false;
}

void RiZoda1_FishShotBase::Update() {
    if (m_status == FishShotStatus::EXPLOSION) {
        // The shot stays in this state for m_iExplosionFrame updates with the net on show, then
        // gives its bodies back.
        if (++m_iCurExplosionFrame >= m_iExplosionFrame) Destroy();
        return;
    }
    if (m_status != FishShotStatus::NORMAL) return;
    // Without a body the end point stands in for the position, so the full distance counts as
    // flown and the shot goes straight on to the checks below.
    const Vector3 at = m_body ? m_body->transform()->localPosition() : m_lisEndPos;
    if ((at - m_lisStartPos).magnitude() < m_fDistance) {
        Forward(m_body.get(), m_fSpeed);
        return;
    }
    // With m_bSelfExplosion set, the shot bursts at the end of its way without asking whether
    // anyone sits there.
    if (m_bSelfExplosion || TargetSeated()) {
        Explosion();
        return;
    }
    // The seat was left: the bullet flies on and ends off the board.
    Forward(m_body.get(), m_fSpeed);
    if (!m_body || OutOfArea(m_body->transform()->position())) Destroy();
}

void RiZoda1_FishShotBase::Explosion() {
    show(m_body.get(), false);
    if (m_explosionBody) {
        m_explosionBody->transform()->setPosition(m_lisEndPos);
        m_explosionBody->setActive(true);
    }
    m_status = FishShotStatus::EXPLOSION;
    // Only the client whose own seat was the target reports the hit, so the other players at the
    // table do not send it too.
    if (m_iTarget == OwnSeat()) SendHitGun(m_iShotId, 0);
}

void RiZoda1_FishShotBase::Destroy() {
    Give(m_shotKey, m_body);
    Give(m_netKey, m_explosionBody);
    m_status = FishShotStatus::DESTROY;
}

// ---- octopus ice ----

std::pair<int32_t, int32_t> RiZoda1_OctIceShot::CoveredSeats(int32_t p) {
    // The second value is -1 when only one seat is covered. Point 5 gives seat 1 alone, point 7
    // lies between two guns and gives seats 1 and 2. Negative points fall to seat 0 and all above
    // 11 to seat 3.
    if (p <= 2) return {0, -1};
    if (p == 3) return {0, 1};
    if (p <= 6) return {1, -1};
    if (p == 7) return {1, 2};
    if (p <= 10) return {2, -1};
    if (p == 11) return {2, 3};
    return {3, -1};
}

Vector3 RiZoda1_OctIceShot::AttackPoint(int32_t index) {
    // The index comes from the script; out of range it takes the nearest end.
    const size_t i = size_t(std::clamp(index, 0, int32_t(kAttackX.size()) - 1));
    return {kAttackX[i], -102, -3};
}

void RiZoda1_OctIceShot::SetShotInfo(const RiZoda1_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    RiZoda1_FishShotBase::SetShotInfo(info, parent);
    // For this shot m_iTarget is an attack point and not a seat, so the covered seats are worked
    // out from it. The lines from here on must follow the base call, which sets the speed, type,
    // distance and explosion flag itself.
    std::tie(m_bAttackGun1, m_bAttackGun2) = CoveredSeats(m_iTarget);
    m_fSpeed = 0.6f;
    m_type = RiZoda1_FishShotClassType::FISH_OCT_FROZE_SHOT;
    // The shortened way starts the blast 0.4 before the end point, less than one step of 0.6.
    m_fDistance -= 0.4f;
    // Without this, Update would take the attack point for a seat number when it looks for the
    // target's player.
    m_bSelfExplosion = true;
    logs().Log("Target:" + std::to_string(m_iTarget));
}

void RiZoda1_OctIceShot::Explosion() {
    show(m_body.get(), false);
    if (m_explosionBody) {
        // The net appears at the fixed attack point, not at the end of the flight path as in the
        // base.
        m_explosionBody->transform()->setPosition(AttackPoint(m_iTarget));
        m_explosionBody->setActive(true);
    }
    m_status = FishShotStatus::EXPLOSION;
    const int32_t own = OwnSeat();
    // The test for own >= 0 matters: with no own player OwnSeat gives -1, which would match the -1
    // of an unused second seat.
    if (own >= 0 && (own == m_bAttackGun1 || own == m_bAttackGun2)) SendHitGun(m_iShotId, 0);
    logs().LogError("fish shot explor not implement");
}

// ---- puffer ring ----

void RiZoda1_PufferPosionShot::SetShotInfo(const RiZoda1_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    RiZoda1_FishShotBase::SetShotInfo(info, parent);
    m_allShots.clear();
    m_dicAllNets.clear();
    m_lisCurExplosionFrame.clear();
    // Spreads the bullets evenly over the circle from a random first angle. With 12 bullets the
    // spacing is 30 degrees, and a first angle of 10 gives 10, 40, 70 and so on.
    m_fAngleInteral = 360.0f / float(m_iShotsNum);
    const float first = float(s_random.next(0, int(m_fAngleInteral)));
    for (int32_t i = 0; i < m_iShotsNum; ++i) {
        // Bullet 0 is the body the base call already took and placed; the others come from the
        // pool and still need a position.
        engine::SceneObject* b = i == 0 ? m_body.get() : Take(m_shotKey);
        if (b) {
            if (i > 0) b->transform()->setPosition(info.position);
            b->transform()->setRotation(engine::Quaternion::euler(0, first + float(i) * m_fAngleInteral, 0));
            // All bullets start hidden, even the first, which the base call had switched on;
            // Update shows them a little later.
            b->setActive(false);
        }
        m_allShots.emplace_back(b);
        m_lisCurExplosionFrame.push_back(-1);
    }
    m_iFinishNum = 0;
    m_bDefalutNetUsed = false;
    m_iBurstFrames = 30;
    m_fSpeed = 0.55f;
    m_type = RiZoda1_FishShotClassType::FISH_PUFF_GROUP_ATTACK;
    m_iShotCount = 0;
}

void RiZoda1_PufferPosionShot::Update() {
    for (int32_t i = 0; i < int32_t(m_allShots.size()); ++i) {
        engine::SceneObject* b = m_allShots[size_t(i)].get();
        int32_t& frame = m_lisCurExplosionFrame[size_t(i)];
        if (frame == -1) {
            // Counts flying bullets, not updates. With 12 bullets all still flying, the second
            // update ends at 24 and shows the last one, and the third runs from 25 to 36 and shows
            // the other eleven.
            ++m_iShotCount;
            if (m_iShotCount >= 2 * m_iShotsNum && m_iShotCount < 3 * m_iShotsNum) show(b, true);
            const Vector3 at = b ? b->transform()->localPosition() : Vector3{};
            bool burst = false;
            for (int32_t seat = 0; seat < 4 && !burst; ++seat) {
                if (!SeatTaken(seat)) continue;
                // Any occupied seat can be hit, not just the target, and the first in seat order
                // wins. The distance is measured to a point 1 below the gun position in z.
                if ((m_AttackGunPos[size_t(seat)] + Vector3{0, 0, -1} - at).magnitude() < m_iDisToGunExplo) {
                    Explosion(i, seat);
                    burst = true;
                }
            }
            // A bullet that has just burst must not move on or be counted as off the board in the
            // same update.
            if (burst) continue;
            Forward(b, m_fSpeed);
            if (!b || OutOfArea(b->transform()->position())) {
                ++m_iFinishNum;
                // The end value keeps both branches from touching this bullet again, so it is
                // counted as finished exactly once. A missing body ends the same way.
                frame = m_iBurstFrames;
            }
        } else if (frame < m_iBurstFrames) {
            // A burst starts at 0 and is counted as finished when it reaches m_iBurstFrames; its
            // net is hidden then but goes back to the pool only in Destroy.
            if (++frame == m_iBurstFrames) {
                auto net = m_dicAllNets.find(i);
                if (net != m_dicAllNets.end()) show(net->second.get(), false);
                ++m_iFinishNum;
            }
        }
    }
    // This has to wait until after the loop, because Destroy clears the lists the loop is
    // indexing.
    if (m_iFinishNum >= m_iShotsNum) Destroy();
}

void RiZoda1_PufferPosionShot::Explosion(int32_t index, int32_t seat) {
    engine::SceneObject* net = nullptr;
    // The first burst uses the net taken at launch, and each further one takes its own from the
    // pool, since several can be on show at once.
    if (!m_bDefalutNetUsed) {
        net = m_explosionBody.get();
        m_bDefalutNetUsed = true;
    } else {
        net = Take(m_netKey);
    }
    if (net) {
        net->transform()->setPosition(m_AttackGunPos[size_t(seat)]);
        net->setActive(true);
        if (net != m_explosionBody.get()) m_dicAllNets[index] = net;
        else m_dicAllNets[index] = m_explosionBody;
    }
    show(m_allShots[size_t(index)].get(), false);
    // Moving from -1 to 0 ends the flight and starts this bullet's burst countdown in Update.
    m_lisCurExplosionFrame[size_t(index)] = 0;
    if (seat == OwnSeat()) SendHitGun(m_iShotId, 0);
    logs().LogError("fish shot explor not implement");
}

void RiZoda1_PufferPosionShot::Destroy() {
    for (auto& b : m_allShots) Give(m_shotKey, b);
    // The map may hold the launch net as well; it is skipped here and returned once below, whether
    // or not a burst used it.
    for (auto& [i, n] : m_dicAllNets)
        if (n.get() != m_explosionBody.get()) Give(m_netKey, n);
    Give(m_netKey, m_explosionBody);
    m_allShots.clear();
    m_dicAllNets.clear();
    m_lisCurExplosionFrame.clear();
    // The same body was bullet 0 and has already gone back, so only the leftover reference is
    // cleared.
    m_body = {};
    m_status = FishShotStatus::DESTROY;
}

// ---- seahorse burst ----

void RiZoda1_SeahorseConShot::SetShotInfo(const RiZoda1_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    RiZoda1_FishShotBase::SetShotInfo(info, parent);
    m_allShots.clear();
    m_allNets.clear();
    m_lisCurExplosionFrame.clear();
    m_lisCurShowBullet.clear();
    lisFireFromPos.clear();
    lisFireToPos.clear();
    for (int32_t i = 0; i < m_iBulletNum; ++i) {
        // Even and odd bullets use two different offsets, added to both start and target, so the
        // two lines of fire run parallel.
        const Vector3 off = v3BulletOffset[size_t(i % 2)];
        lisFireFromPos.push_back(info.position + off);
        lisFireToPos.push_back(info.targetPosition + off);
    }
    for (int32_t i = 0; i < m_iBulletNum; ++i) {
        // Entry 0 shares the bullet and the net of the base call; every other entry takes its own
        // pair, so each burst has a net ready.
        engine::SceneObject* b = i == 0 ? m_body.get() : Take(m_shotKey);
        engine::SceneObject* n = i == 0 ? m_explosionBody.get() : Take(m_netKey);
        if (b) {
            b->transform()->setPosition(lisFireFromPos[size_t(i)]);
            if (i > 0) {
                b->transform()->lookAt(lisFireToPos[size_t(i)]);
                b->setActive(false);
            } else {
                b->setActive(true);
            }
        }
        show(n, false);
        m_allShots.emplace_back(b);
        m_allNets.emplace_back(n);
        m_lisCurExplosionFrame.push_back(-1);
        // Only the first bullet counts as launched. This flag tells a waiting bullet from a flying
        // one, as both have the frame value -1.
        m_lisCurShowBullet.push_back(i == 0);
    }
    m_fSpeed = 0.5f;
    m_type = RiZoda1_FishShotClassType::FISH_SEAHORSE_CON_ATTCK;
    // Starting one short of the interval makes the first update launch the second bullet. With an
    // interval of 5 the counter starts at 4, and launches fall on updates 1, 6 and 11.
    m_iCurTime = m_iBulletInteral - 1;
    m_iFinishNum = 0;
    m_iCurBulletIndex = 1;
    m_bExplored = false;
}

void RiZoda1_SeahorseConShot::Update() {
    ++m_iCurTime;
    if (m_iCurBulletIndex < m_iBulletNum && m_iCurTime % m_iBulletInteral == 0) {
        m_lisCurShowBullet[size_t(m_iCurBulletIndex)] = true;
        show(m_allShots[size_t(m_iCurBulletIndex)].get(), true);
        ++m_iCurBulletIndex;
    }
    for (int32_t i = 0; i < int32_t(m_allShots.size()); ++i) {
        // Bullets not yet launched neither move nor count as finished, so the shot cannot end
        // before the whole volley has been fired.
        if (!m_lisCurShowBullet[size_t(i)]) continue;
        engine::SceneObject* b = m_allShots[size_t(i)].get();
        int32_t& frame = m_lisCurExplosionFrame[size_t(i)];
        if (frame >= 0) {
            // At m_iExplosionFrame the bullet is over; the first comparison keeps it from being
            // counted again in later updates.
            if (frame < m_iExplosionFrame && ++frame == m_iExplosionFrame) {
                show(m_allNets[size_t(i)].get(), false);
                ++m_iFinishNum;
            }
            continue;
        }
        const Vector3 at = b ? b->transform()->position() : Vector3{};
        // Each bullet is measured against its own shifted target point, and only while the target
        // seat is taken. If the player leaves, the remaining bullets fly past and end outside the
        // area.
        if (SeatTaken(m_iTarget) && (at - lisFireToPos[size_t(i)]).magnitude() < m_iDisToGunExplo) {
            Explosion(i, m_iTarget);
            continue;
        }
        Forward(b, m_fSpeed);
        if (!b || OutOfArea(b->transform()->position())) {
            ++m_iFinishNum;
            // Marks the bullet as over without a burst, so its net is never shown.
            frame = m_iExplosionFrame;
        }
    }
    // As with the puffer shot, the lists may be cleared only once the loop is done.
    if (m_iFinishNum >= m_iBulletNum) Destroy();
}

void RiZoda1_SeahorseConShot::Explosion(int32_t index, int32_t seat) {
    show(m_allShots[size_t(index)].get(), false);
    m_lisCurExplosionFrame[size_t(index)] = 0;
    if (engine::SceneObject* n = m_allNets[size_t(index)].get()) {
        // The seat is a valid index here because SeatTaken has already turned down everything
        // outside 0 to 3.
        n->transform()->setPosition(m_AttackGunPos[size_t(seat)]);
        n->setActive(true);
    }
    // Only even bullets report, each with its own index: in a volley of six, bullets 0, 2 and 4
    // send a hit.
    if (index % 2 == 0 && seat == OwnSeat()) SendHitGun(m_iShotId, index);
    if (!m_bExplored) {
        m_bExplored = true;
        logs().LogError("fish shot explor not implement");
    }
}

void RiZoda1_SeahorseConShot::Destroy() {
    for (auto& b : m_allShots) Give(m_shotKey, b);
    // Each net has a single entry in this list, so no check for a shared one is needed as in the
    // puffer shot.
    for (auto& n : m_allNets) Give(m_netKey, n);
    m_allShots.clear();
    m_allNets.clear();
    m_lisCurExplosionFrame.clear();
    m_lisCurShowBullet.clear();
    // Both references point to entry 0 of the lists, which has already been given back; clearing
    // them keeps a later SetShotInfo from destroying bodies that belong to the pool.
    m_body = {};
    m_explosionBody = {};
    m_status = FishShotStatus::DESTROY;
}
