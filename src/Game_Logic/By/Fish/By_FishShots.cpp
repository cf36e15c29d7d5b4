/*
 * Flies the bullets fish shoot at the players' guns, from launch to burst to return. SetShotInfo
 * takes bodies and burst nets from the game container's pool, Update moves them one step per call,
 * Explosion swaps a bullet for its net and reports hits on the local player's gun, and Destroy
 * hands the objects back. The plain shot uses one body and one net; the puffer and sea horse shots
 * move these into a list of parts, each with its own frame counter. Derived setups call the base
 * first and then override its values.
 */
#include "Game_Logic/By/Fish/By_FishShots.h"

#include "Game_Logic/By/Fish/By_AttackFishKinds.h"
#include "Game_Logic/By/Fish/By_FishKindTools.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Transform.h"

namespace {

namespace tools = by_fish_tools;
using Status = By_FishShotBase::FishShotStatus;

void show(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

// The gun attack point of a seat 0..3.
engine::Vector3 gunPoint(int32_t seat) { return By_GaintAttackFish::m_AttackGunPos[static_cast<size_t>(seat)]; }

void logExplor() { LogManager::getInst()->LogError("fish shot explor not implement"); }

// A uniform integer in lo..hi from the table's random source.
int32_t draw(int32_t lo, int32_t hi) {
    // Without a container the low bound is returned, so the puffer's ring then starts unturned.
    By_GameContain* c = By_GameContain::Instance();
    if (c && c->m_fishContain) return c->m_fishContain->m_fishShared.Range(lo, hi);
    return lo;
}

}  // namespace

By_FishShotBase::~By_FishShotBase() = default;

std::string By_FishShotBase::ShotKey(int32_t fishType) {
    return "by/game/fishShot/prefab/fs_" + std::to_string(fishType) + "_1";
}

std::string By_FishShotBase::NetKey(int32_t fishType) {
    return "by/game/fishShotNet/prefab/fsn_" + std::to_string(fishType) + "_1";
}

// Borrows an object from the pool and hangs it under the shot's parent. The result can be null, so
// users check it before touching it.
engine::SceneObject* By_FishShotBase::Take(const std::string& key) {
    By_GameContain* c = By_GameContain::Instance();
    engine::SceneObject* go = c ? c->GetGameObject(key) : nullptr;
    if (go && m_parent) go->transform()->setParent(m_parent->transform(), false);
    return go;
}

void By_FishShotBase::Give(const std::string& key, engine::Ref<engine::SceneObject>& go) {
    if (engine::SceneObject* o = go.get())
        if (By_GameContain* c = By_GameContain::Instance()) c->ReturnGameObject(key, o, true);
    // Cleared in each case, so giving the same reference twice returns the object once.
    go = {};
}

void By_FishShotBase::PutAway(std::vector<By_FishShotPart>& parts) {
    for (By_FishShotPart& part : parts) {
        Give(m_shotKey, part.body);
        for (auto& net : part.nets) Give(m_netKey, net);
    }
    parts.clear();
}

bool By_FishShotBase::SeatTaken(int32_t seat) { return tools::seatIndex(seat) != -1; }

void By_FishShotBase::SetShotInfo(const By_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    m_parent = engine::Ref<engine::SceneObject>(parent);
    m_type = By_FishShotKind::FISH_SHOT_NORMAL;
    m_status = Status::NORMAL;
    m_iFishType = info.iFishType;
    m_iShotId = info.iShotID;
    m_iMainID = info.iMainID;
    m_iSubID = info.iSubID;
    m_iTarget = info.iTarget;
    m_lisStartPos = info.position;
    // The end lies 0.5 beyond the target in z, and both the flight distance and the facing are
    // derived from it.
    m_lisEndPos = info.targetPosition + engine::Vector3{0, 0, 0.5f};
    m_bSelf = info.iTarget == By_TableItem::g_iServerPos;
    m_fDistance = (m_lisEndPos - m_lisStartPos).magnitude();
    m_iCurExplosionFrame = 0;
    // Objects still held from an earlier setup are destroyed, not returned to the pool, before the
    // references are overwritten.
    if (engine::SceneObject* o = m_body.get()) engine::destroy(o);
    if (engine::SceneObject* o = m_explosionBody.get()) engine::destroy(o);
    m_shotKey = ShotKey(m_iFishType);
    m_body = engine::Ref<engine::SceneObject>(Take(m_shotKey));
    if (engine::SceneObject* b = m_body.get()) {
        b->transform()->setPosition(m_lisStartPos);
        // Aiming happens here alone: Update just moves along the body's facing. The position must
        // be set first, as the direction is taken from it.
        b->transform()->lookAt(m_lisEndPos);
        b->setActive(true);
    }
    m_netKey = NetKey(m_iFishType);
    m_explosionBody = engine::Ref<engine::SceneObject>(Take(m_netKey));
    m_bSelfExplosion = false;
}

void By_FishShotBase::Update() {
    switch (m_status) {
        case Status::NORMAL: {
            engine::SceneObject* b = m_body.get();
            if (!b) {  // no bullet to fly (its template is missing)
                Destroy();
                return;
            }
            // Measured from the start and tested before moving, so the bullet may overshoot by
            // less than a step. At distance 10 and speed 0.6, 17 moves reach 10.2 and the next
            // Update can burst it.
            const float flown = (b->transform()->position() - m_lisStartPos).magnitude();
            if (flown >= m_fDistance && (m_bSelfExplosion || SeatTaken(m_iTarget)))
                Explosion();
            else
                tools::moveForward(b->transform(), m_fSpeed);
            break;
        }
        case Status::EXPLOSION:
            if (++m_iCurExplosionFrame >= m_iExplosionFrame) Destroy();
            break;
        case Status::DESTROY: break;
    }
}

void By_FishShotBase::Explosion() {
    show(m_body.get(), false);
    if (engine::SceneObject* net = m_explosionBody.get()) {
        net->transform()->setPosition(m_lisEndPos);
        net->setActive(true);
    }
    m_status = Status::EXPLOSION;
    // Only the client whose own seat is the target reports, so the others at the table don't send
    // the same hit.
    if (m_iTarget == By_TableItem::g_iServerPos) tools::sendHitGun(m_iShotId, 0);
}

void By_FishShotBase::Destroy() {
    Give(m_shotKey, m_body);
    Give(m_netKey, m_explosionBody);
    // Update ignores a shot in this status, and the references were emptied above, so calling
    // Destroy again returns nothing twice.
    m_status = Status::DESTROY;
}

// ---- octopus frozen shot ----

std::pair<int32_t, int32_t> By_OctIceShot::CoveredGuns(int32_t p) {
    if (p < 0) return {-1, -1};
    if (p <= 2) return {0, -1};
    if (p == 3) return {0, 1};
    if (p <= 6) return {1, -1};
    if (p == 7) return {1, 2};
    if (p <= 10) return {2, -1};
    if (p == 11) return {2, 3};
    return {3, -1};
}

void By_OctIceShot::SetShotInfo(const By_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    By_FishShotBase::SetShotInfo(info, parent);
    std::tie(m_bAttackGun1, m_bAttackGun2) = CoveredGuns(m_iTarget);
    m_fSpeed = 0.6f;
    m_type = By_FishShotKind::FISH_OCT_FROZE_SHOT;
    // Must follow the base call, which computes the distance; the shot bursts 0.4 short of its
    // end.
    m_fDistance -= 0.4f;
    // The target here is an attack point, not a seat, so the seat test in Update can't decide;
    // this flag lets the shot burst regardless.
    m_bSelfExplosion = true;
    LogManager::getInst()->Log("Target:" + std::to_string(m_iTarget));
}

void By_OctIceShot::Explosion() {
    show(m_body.get(), false);
    if (engine::SceneObject* net = m_explosionBody.get()) {
        // The point table is used for 0 to 14; another target falls back to the end position.
        const bool point = m_iTarget >= 0 && m_iTarget <= 14;
        net->transform()->setPosition(point ? By_Octopus::m_staAttckPoint(m_iTarget) : m_lisEndPos);
        net->setActive(true);
    }
    m_status = Status::EXPLOSION;
    const int32_t self = By_TableItem::g_iServerPos;
    if (self == m_bAttackGun1 || self == m_bAttackGun2) tools::sendHitGun(m_iShotId, 0);
    logExplor();
}

// ---- puffer king's darts ----

void By_PufferPosionShot::SetShotInfo(const By_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    By_FishShotBase::SetShotInfo(info, parent);
    // Whole degrees between darts, so m_iShotsNum must not be 0. With 12 darts the gap is 30 and
    // the random turn 0 to 29 rotates the whole ring: at a turn of 7, dart 2 faces 67 degrees.
    m_fAngleInteral = 360 / m_iShotsNum;
    const int32_t a = draw(0, m_fAngleInteral - 1);
    m_allShots.clear();
    for (int32_t i = 0; i < m_iShotsNum; ++i) {
        By_FishShotPart dart;
        if (i == 0) {
            dart.body = m_body;
            // Left in place, the body would be returned twice, by PutAway and by the base Destroy.
            m_body = {};  // the dart list owns it now
        } else {
            dart.body = engine::Ref<engine::SceneObject>(Take(m_shotKey));
            if (engine::SceneObject* b = dart.body.get()) b->transform()->setPosition(info.position);
        }
        if (engine::SceneObject* b = dart.body.get()) {
            // Darts start hidden but already fly; Update shows them a little later.
            b->setActive(false);
            b->transform()->setRotation(engine::Quaternion::euler(0, static_cast<float>(m_fAngleInteral * i + a), 0));
        }
        m_allShots.push_back(std::move(dart));
    }
    m_iFinishNum = 0;
    m_bDefalutNetUsed = false;
    m_iExplosionFrame = 30;
    m_fSpeed = 0.55f;
    m_type = By_FishShotKind::FISH_PUFF_GROUP_ATTACK;
    m_iShotCount = 0;
}

void By_PufferPosionShot::Update() {
    if (m_status == Status::DESTROY) return;
    By_TableItem* table = tools::table();
    for (size_t i = 0; i < m_allShots.size(); ++i) {
        By_FishShotPart& dart = m_allShots[i];
        engine::SceneObject* b = dart.body.get();
        // The frame tells the dart's state: -1 is flying, lower than m_iExplosionFrame is
        // bursting, and equal to it is finished.
        if (dart.frame == -1) {
            ++m_iShotCount;
            // The count grows once per flying dart, not per frame. With 12 darts all flying, the
            // window 24 to 35 shows dart 11 at the end of the second Update and darts 0 to 10 in
            // the third.
            if (m_iShotCount >= 2 * m_iShotsNum && m_iShotCount < 3 * m_iShotsNum) show(b, true);
            bool burst = false;
            for (int32_t seat = 0; seat < By_TableItem::kSeats && b && table; ++seat) {
                if (table->m_arrPlayerSIndex[static_cast<size_t>(seat)] == -1) continue;
                // The distance test uses a point 1 lower in z than the gun, while the burst is
                // drawn at the gun itself.
                const engine::Vector3 gun = gunPoint(seat) + engine::Vector3{0, 0, -1};
                if ((b->transform()->position() - gun).magnitude() < m_iDisToGunExplo) {
                    Explosion(static_cast<int32_t>(i), seat);
                    burst = true;
                }
            }
            if (burst) continue;
            if (b) tools::moveForward(b->transform(), m_fSpeed);
            if (!b || tools::outOfField(b->transform()->position())) {
                ++m_iFinishNum;
                // Jumping straight to the final frame keeps the branch below from counting this
                // dart again. A dart without a body finishes here too, or the shot could not end.
                dart.frame = m_iExplosionFrame;
            }
        } else if (dart.frame < m_iExplosionFrame && ++dart.frame == m_iExplosionFrame) {
            for (auto& net : dart.nets) show(net.get(), false);
            ++m_iFinishNum;
        }
    }
    if (m_iFinishNum >= m_iShotsNum) Destroy();
}

void By_PufferPosionShot::Explosion(int32_t index, int32_t target) {
    By_FishShotPart& dart = m_allShots[static_cast<size_t>(index)];
    engine::Ref<engine::SceneObject> net;
    // The first burst uses the net the base already took; later ones borrow their own.
    if (!m_bDefalutNetUsed) {
        m_bDefalutNetUsed = true;
        net = m_explosionBody;
        m_explosionBody = {};  // the darts own it now
    } else {
        net = engine::Ref<engine::SceneObject>(Take(m_netKey));
    }
    // A dart that bursts at two seats keeps both bursts, so both are put away.
    dart.nets.push_back(net);
    show(dart.body.get(), false);
    dart.frame = 0;
    if (engine::SceneObject* n = net.get()) {
        n->transform()->setPosition(gunPoint(target));
        n->setActive(true);
    }
    if (target == By_TableItem::g_iServerPos) tools::sendHitGun(m_iShotId, 0);
    logExplor();
}

void By_PufferPosionShot::Destroy() {
    // The parts go back first. The base then returns the first net if no dart burst and it is
    // still held.
    PutAway(m_allShots);
    By_FishShotBase::Destroy();
}

// ---- sea horse's salvo ----

void By_SeahorseConShot::SetShotInfo(const By_FishShotGeneralInfo& info, engine::SceneObject* parent) {
    By_FishShotBase::SetShotInfo(info, parent);
    m_iBulletNum = 9;
    m_allShots.clear();
    for (int32_t i = 0; i < m_iBulletNum; ++i) {
        By_FishShotPart part;
        // Even and odd bullets use different offsets. Start and end shift alike, which makes two
        // parallel lines.
        part.from = info.position + v3BulletOffset[i % 2];
        part.to = info.targetPosition + v3BulletOffset[i % 2];
        if (i == 0) {
            part.body = m_body;
            part.nets.push_back(m_explosionBody);
            m_body = {};
            m_explosionBody = {};
            if (engine::SceneObject* b = part.body.get()) b->transform()->setPosition(part.from);
        } else {
            part.body = engine::Ref<engine::SceneObject>(Take(m_shotKey));
            part.nets.emplace_back(Take(m_netKey));
            if (engine::SceneObject* b = part.body.get()) {
                b->transform()->setPosition(part.from);
                b->transform()->lookAt(part.to);
                b->setActive(false);
            }
        }
        m_allShots.push_back(std::move(part));
    }
    m_fSpeed = 0.5f;
    m_type = By_FishShotKind::FISH_SEAHORSE_CON_ATTCK;
    // One short of the interval, so the first Update already releases bullet 1. With an interval
    // of 5, time goes from 4 to 5, and bullet 2 follows at 10.
    m_iCurTime = m_iBulletInteral - 1;
    m_iFinishNum = 0;
    // Bullet 0 counts as released, since the base setup has already made its body visible.
    m_iCurBulletIndex = 1;
    m_bExplored = false;
}

void By_SeahorseConShot::Update() {
    if (m_status == Status::DESTROY) return;
    ++m_iCurTime;
    if (m_iCurBulletIndex < m_iBulletNum && m_iCurTime % m_iBulletInteral == 0) {
        show(m_allShots[static_cast<size_t>(m_iCurBulletIndex)].body.get(), true);
        ++m_iCurBulletIndex;
    }
    const bool taken = SeatTaken(m_iTarget);
    // Bullets not yet released are left out, so they wait at their start without moving.
    for (int32_t i = 0; i < m_iCurBulletIndex; ++i) {
        By_FishShotPart& part = m_allShots[static_cast<size_t>(i)];
        engine::SceneObject* b = part.body.get();
        if (part.frame != -1) {
            if (part.frame < m_iExplosionFrame && ++part.frame == m_iExplosionFrame) {
                for (auto& net : part.nets) show(net.get(), false);
                ++m_iFinishNum;
            }
            continue;
        }
        // With the seat empty, bullets fly past the gun and finish by leaving the field.
        if (taken && b && (b->transform()->position() - part.to).magnitude() < m_iDisToGunExplo) {
            Explosion(i, m_iTarget);
            continue;
        }
        if (b) tools::moveForward(b->transform(), m_fSpeed);
        if (!b || tools::outOfField(b->transform()->position())) {
            ++m_iFinishNum;
            part.frame = m_iExplosionFrame;
        }
    }
    // Unreleased bullets don't count as finished, so the salvo can't end before all nine are out.
    if (m_iFinishNum >= m_iBulletNum) Destroy();
}

void By_SeahorseConShot::Explosion(int32_t index, int32_t target) {
    By_FishShotPart& part = m_allShots[static_cast<size_t>(index)];
    show(part.body.get(), false);
    part.frame = 0;
    for (auto& net : part.nets)
        if (engine::SceneObject* n = net.get()) {
            n->transform()->setPosition(gunPoint(target));
            n->setActive(true);
        }
    // Bullets on one of the two lines report: 0, 2, 4, 6 and 8, at most five hits per salvo. The
    // index sent along tells them apart.
    if (index % 2 == 0 && target == By_TableItem::g_iServerPos) tools::sendHitGun(m_iShotId, index);
    if (!m_bExplored) {
        m_bExplored = true;
        logExplor();
    }
}

void By_SeahorseConShot::Destroy() {
    PutAway(m_allShots);
    By_FishShotBase::Destroy();
}

// ---- kinds ----

int32_t FishShotKindKey(const By_FishShotGeneralInfo& info) {
    // Fish types 16 and 5 fix the kind whatever shot type came with them. For other fish,
    // iShotType passes through unchecked.
    if (info.iFishType == 16) return static_cast<int32_t>(By_FishShotKind::FISH_OCT_FROZE_SHOT);
    if (info.iFishType == 5) return static_cast<int32_t>(By_FishShotKind::FISH_PUFF_GROUP_ATTACK);
    return info.iShotType;
}

// A key without a case gives null, so the caller must test the result before setting up the shot.
std::unique_ptr<By_FishShotBase> MakeFishShot(int32_t kindKey, IBy_FishShotContain* contain) {
    switch (static_cast<By_FishShotKind>(kindKey)) {
        case By_FishShotKind::FISH_SHOT_NORMAL: return std::make_unique<By_FishShotBase>(contain);
        case By_FishShotKind::FISH_OCT_FROZE_SHOT: return std::make_unique<By_OctIceShot>(contain);
        case By_FishShotKind::FISH_PUFF_GROUP_ATTACK: return std::make_unique<By_PufferPosionShot>(contain);
        case By_FishShotKind::FISH_SEAHORSE_CON_ATTCK: return std::make_unique<By_SeahorseConShot>(contain);
        default: return nullptr;
    }
}
