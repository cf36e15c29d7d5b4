/*
 * Carries a shot from set-up to burst. SetShotInfo binds the pooled body, seat and lock; after
 * that UtDeltaShot moves the body on drawn frames, while UtShot refreshes the screen points and
 * counts the life down on logic frames. CollisionObject bounces the shot first, then looks for a
 * hit: a locked shot waits for the arrival flag set by Move, a free one compares shapes. Either
 * way Explosion writes one net record and starts the short wait that ends in Destroy.
 * m_iShotStatus gates all of these steps, and m_explodePosition keeps the burst point after the
 * body has been parked.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotBase.h"

#include <cmath>
#include <numbers>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishCollision.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableEffects.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

engine::Quaternion yaw(float deg) { return engine::Quaternion::euler(0, deg, 0); }

QARV_CollisionPoint screenPoint(engine::Camera& cam, engine::Vector3 world) {
    const engine::Vector3 s = cam.worldToScreenPoint(world);
    return {engine::truncToInt32(s.x), engine::truncToInt32(s.y)};
}

// A vertical mirror: up becomes down, the sideways part stays.
float mirrorVertical(float a) { return a <= 180 ? 180 - a : 540 - a; }

}  // namespace

QARV_ShotBase::QARV_ShotBase(QARV_ShotContain* contain) : m_shotContain(contain) {}

// Null when the shot has no container, so callers test the result before using it.
QARV_GameContain* QARV_ShotBase::gameContainer() const { return m_shotContain ? m_shotContain->gameContainer : nullptr; }

std::string QARV_ShotBase::GetAssetKey() {
    return "torvekby1/game/shot/prefab/shot_" + std::to_string(m_iShotBodyType);
}

void QARV_ShotBase::InitShotRes(engine::SceneObject* parent) {
    m_key = GetAssetKey();
    QARV_GameContain* gc = gameContainer();
    engine::SceneObject* body = gc ? gc->GetGameObject(m_key) : nullptr;
    m_shotObj = body;
    // The hook runs after m_shotObj is set because overrides look up parts of the body through it.
    // It also runs when no body was obtained.
    DoSomethingBefore();
    if (!body) return;
    engine::Transform* t = body->transform();
    t->setLocalScale({1, 1, 1});
    if (parent) t->setParent(parent->transform());
    engine::Transform* render = t->find("shot/shot1");
    m_mrShotRender = render ? render->sceneObject()->get<engine::MeshRenderer>() : nullptr;
    // Without a head node the root stands in, so the burst position still follows the body.
    engine::Transform* head = t->find("shotHead");
    m_shotHead = head ? head : t;
}

// The first call loads the body and caches its parts; later calls reuse them and refresh only the
// per-flight values. A pooled shot must therefore come back for the same body type, since
// m_iShotBodyType is not read again.
void QARV_ShotBase::SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) {
    IQARV_MainLogic* logic = m_shotContain ? m_shotContain->fishMainLogic : nullptr;
    if (!m_bInit) {
        globalParam = QARV_FishParam::m_globalParam.get();
        myPlay = logic ? logic->GetSelfNode() : nullptr;
        m_bChangeRotation = myPlay && myPlay->IsOppositePosition();
        m_iShotSkillType = info.shotSkillType;
        m_iShotLevel = info.iShotLevel;
        m_iShotBodyType = info.iShotBodyType;
        InitShotRes(parent);
        m_lisCollsion3dPoint.clear();
        m_lisCollisionPoint.clear();
        if (m_shotObj) {
            // Markers are numbered from 0 and the search ends at the first gap: with 0, 1 and 3
            // present, only 0 and 1 are used. Both lists grow together, so an index means the same
            // marker in each.
            for (int32_t i = 0; i < kMaxCollisionMarkers; ++i) {
                engine::Transform* marker = m_shotObj->transform()->find("Collsion" + std::to_string(i));
                if (!marker) break;
                m_lisCollsion3dPoint.emplace_back(marker);
                m_lisCollisionPoint.emplace_back(0, 0);
            }
        }
        m_bInit = true;
    } else {
        DoSomethingBefore();
    }
    m_iShotID = info.iShotID;
    m_fSelfAngle = info.fAngle;
    m_initPosition = info.position;
    m_iPos = info.iPos;
    // Must be settled before ResetInsuranceTime below, which gives an own shot 750 logic frames
    // (37.5 s) and any other 600 (30 s).
    m_bSelf = myPlay && info.iPos == myPlay->cTableNumExtra;
    m_iShotSkillType = info.shotSkillType;
    m_iBetValue = info.iBetValue;
    m_iVirtualPos = info.iVirtualPos;
    m_iShotStatus = QARV_ShotStatus::NORMAL;
    m_fCurSpeed = globalParam ? globalParam->m_fMoveSpeed : 30.0f;
    m_bDestoryInServer = false;
    m_bHitFish = false;
    if (m_shotObj) {
        engine::Transform* t = m_shotObj->transform();
        t->setPosition(info.position);
        t->setLocalRotation(yaw(m_fSelfAngle));
        m_shotObj->setActive(true);
    }
    // Only after the body is placed and turned does the head give the right starting point.
    RefreshExplodePosition();
    ResetInsuranceTime();

    // Without a seat there is nobody whose lock, heading or gun look the shot
    // could take, so it flies on with what it had (a fresh object has no lock and
    // flies straight; the fish it may still point at are pooled and stay valid).
    playerNode = logic ? logic->getPlayerNodeByServerIndex(m_iPos) : nullptr;
    if (!playerNode) return;
    // An index outside 0..2 maps to slot 0 just to keep the cast valid; slotOk still guards each
    // access to the seat's array.
    const bool slotOk = m_iVirtualPos >= 0 && m_iVirtualPos < 3;
    const size_t slot = slotOk ? static_cast<size_t>(m_iVirtualPos) : 0;
    if (info.iLockedMainId != 0) FindLockedFish(info.iLockedMainId, info.iLockedSubId);
    if (lockedFish) {
        // Taken from the fish itself, so the ids and the type describe the object the pointer
        // refers to.
        m_iLockFishMainID = lockedFish->m_iMainID;
        m_iLockFishSubID = lockedFish->m_iSubID;
        m_iLockFishType = lockedFish->m_iFishType;
        // The other players' locks are mirrored from their shots.
        if (!m_bSelf && slotOk && !playerNode->lockedFish[slot]) playerNode->lockedFish[slot] = lockedFish;
    } else {
        lockedFish = nullptr;
        m_iLockFishMainID = m_iLockFishSubID = m_iLockFishType = 0;
        // A shot without a lock also ends the mirrored lock of another player's slot.
        if (!m_bSelf && slotOk) playerNode->lockedFish[slot] = nullptr;
    }
    InitShotDirction();
    // A laser gun's shot is only made transparent; it still flies and hits.
    SetShotRenderActive(!playerNode->IsLaserGun());
}

// Derives the screen direction from the heading, where 0 is up and 90 is right for a normal seat.
// The opposite seat sees the table turned by 180 degrees, so both flags swap: 45 means right and
// up normally, but left and down there. Antimissile depends on these flags to tell an outgoing
// shot from a returning one.
void QARV_ShotBase::InitShotDirction() {
    const float a = m_fSelfAngle;
    if (!m_bChangeRotation) {
        m_bIsLeftDir = a >= 180;
        m_bIsUpDir = a <= 90 || a >= 270;
    } else {
        m_bIsLeftDir = a < 180;
        m_bIsUpDir = a > 90 && a < 270;
    }
}

// Hides by alpha and leaves the object active, so its transforms stay usable. The wanted alpha is
// recorded even when there is no renderer or colour property to apply it to.
void QARV_ShotBase::SetShotRenderActive(bool active) {
    m_fRenderAlpha = active ? 1.0f : 0.0f;
    if (!m_mrShotRender) return;
    std::shared_ptr<engine::Material> m = m_mrShotRender->material();
    static const int32_t kColor = engine::propertyId("_color");
    if (!m || !m->hasProperty(kColor)) return;
    engine::Color c = m->getColor(kColor);
    c.a = m_fRenderAlpha;
    m->setColor(kColor, c);
}

engine::Vector3 QARV_ShotBase::GetCurPosition() const {
    return m_shotObj ? m_shotObj->transform()->position() : engine::Vector3{};
}

void QARV_ShotBase::SetShotActive(bool active) {
    if (m_shotObj) m_shotObj->setActive(active);
}

// Kept as a copy because a hit parks the body off screen before the net is placed; reading the
// head at that moment would give the parking place.
void QARV_ShotBase::RefreshExplodePosition() {
    if (m_shotHead) m_explodePosition = m_shotHead->position();
}

void QARV_ShotBase::ApplySelfAngle() {
    if (m_shotObj) m_shotObj->transform()->setLocalRotation(yaw(m_fSelfAngle));
}

// Distance is speed x coefficient x time: at speed 30 and coefficient 0.68, a 0.05 s frame moves
// the shot 1.02 units.
void QARV_ShotBase::StepForward(float deltaTime) {
    if (!m_shotObj) return;
    engine::Transform* t = m_shotObj->transform();
    t->setLocalPosition(t->localPosition() + t->forward() * (m_fCurSpeed * coefficient * deltaTime));
    RefreshExplodePosition();
}

void QARV_ShotBase::UtShot() {
    if (m_iShotStatus == QARV_ShotStatus::SOON_DESTROY) {
        // With the default m_destroyTime of 1, the first logic frame after the burst already
        // destroys the shot.
        if (--m_curDestroyTime <= 0) Destroy();
        return;
    }
    if (m_iShotStatus != QARV_ShotStatus::NORMAL) return;
    ComputeCollisionPoint();
    // The test is below zero, so a life of 600 lasts 600 frames and ends on the 601st, unless far
    // bounces shorten it. An own shot then bursts without a fish and still leaves a net; another
    // player's just disappears.
    if (--m_insuranceTime < 0) {
        if (m_bSelf)
            Explosion(nullptr);
        else
            Destroy();
    }
}

void QARV_ShotBase::UtDeltaShot(float deltaTime) {
    if (m_iShotStatus == QARV_ShotStatus::NORMAL) Move(deltaTime);
}

// Projects the markers to screen points for the shape test. Locked shots skip this because Move
// decides their hit; without a gun camera the last points and box stay in force.
void QARV_ShotBase::ComputeCollisionPoint() {
    if (m_iShotStatus != QARV_ShotStatus::NORMAL || lockedFish) return;
    engine::Camera* cam = QARV_ShotWorld::GunCamera();
    if (!cam) return;
    for (size_t i = 0; i < m_lisCollsion3dPoint.size() && i < m_lisCollisionPoint.size(); ++i)
        if (m_lisCollsion3dPoint[i]) m_lisCollisionPoint[i] = screenPoint(*cam, m_lisCollsion3dPoint[i]->position());
    // Rebuilt after all points are written, because CollisionObject rejects most fish on this box
    // alone.
    m_collisionBox = QARV_CollisionBox::Of(m_lisCollisionPoint);
    KeepCollisionBox(m_collisionBox);
}

// Flies straight without a lock, otherwise turns towards the fish on every call and detects
// arrival. It does not burst by itself: it sets m_bHitFish and leaves the burst to
// CollisionObject.
void QARV_ShotBase::Move(float deltaTime) {
    if (!lockedFish) {
        StepForward(deltaTime);
        return;
    }
    // The target is gone. Another player's shot ends here, while an own shot drops the lock and
    // flies on along its last heading.
    if (!lockedFish->IsNormalStatus()) {
        if (!m_bSelf) {
            SoonDestroy();
            return;
        }
        ResetLockedFish();
        StepForward(deltaTime);
        return;
    }
    // Already arrived and parked off screen; another step would move the saved burst point there
    // too.
    if (m_bHitFish) return;
    engine::Camera* fishCam = QARV_ShotWorld::FishCamera();
    engine::Camera* gunCam = QARV_ShotWorld::GunCamera();
    if (!fishCam || !gunCam || !m_shotObj) {
        StepForward(deltaTime);
        return;
    }
    engine::Transform* t = m_shotObj->transform();
    // Fish and shots are projected by different cameras, so their world positions are not
    // comparable; the aim is worked out in screen points.
    fishCalcPos = fishCam->worldToScreenPoint(lockedFish->GetAutoFirePosition());
    shotCalcPos = gunCam->worldToScreenPoint(t->position());
    // x goes in first, so the angle is measured from screen up towards the right: a fish 100
    // points right at the same height gives 90, one straight above gives 0.
    double a = std::atan2(double(fishCalcPos.x) - shotCalcPos.x, double(fishCalcPos.y) - shotCalcPos.y) * 180.0 /
               std::numbers::pi;
    // For the opposite seat the same screen direction lies half a turn away in the body's own
    // heading.
    if (m_bChangeRotation) a += 180.0;
    t->setLocalRotation(yaw(static_cast<float>(a)));
    m_fSelfAngle = t->localEulerAngles().y;
    StepForward(deltaTime);
    const engine::Vector3 s1 = gunCam->worldToScreenPoint(t->position());
    // Compares the directions to the fish before and after the step. The product turns zero or
    // negative once the shot reaches or passes it: with the fish at x 100 and a step from 90 to
    // 105, (100 - 105) x (100 - 90) = -50. A step that jumps over the fish thus still counts as a
    // hit.
    const double dot = (double(fishCalcPos.x) - s1.x) * (double(fishCalcPos.x) - shotCalcPos.x) +
                       (double(fishCalcPos.y) - s1.y) * (double(fishCalcPos.y) - shotCalcPos.y);
    if (dot <= 0) {
        m_bHitFish = true;
        MoveOutScreen();
    }
}

// The caller must have checked lockedFish, which is used here without a test. Parking first does
// no harm, as Explosion works from the saved m_explodePosition.
bool QARV_ShotBase::HitLockedFish() {
    MoveOutScreen();
    QARV_FishBase* target = lockedFish;
    target->Hit();
    Explosion(target);
    return true;
}

// Returns true only when a fish was hit and the burst was started.
bool QARV_ShotBase::CollisionObject(const std::vector<QARV_IBumped*>& fish) {
    if (m_iShotStatus != QARV_ShotStatus::NORMAL) return false;
    // Runs before the lock is read because a bounce clears it; the shot then goes through the
    // shape test in this same call.
    Antimissile();
    if (lockedFish) return m_bHitFish ? HitLockedFish() : false;
    if (m_lisCollisionPoint.empty()) {
        const int64_t bodyId = m_shotObj ? m_shotObj->instanceId() : 0;
        LogManager::getInst()->LogError(
            "=======QARV_ShotBase==iPos:" + std::to_string(m_iPos) + ",iShotID:" + std::to_string(m_iShotID) +
            "======FFFFFFFFFFFFF============CollisionObject====1====lockedFish == null and "
            "m_lisCollisionPoint.Count <= 0:" +
            std::to_string(m_insuranceTime) + "," + std::to_string(bodyId) + "," +
            std::to_string(m_lisCollsion3dPoint.size()));
        return false;
    }
    // The box test first: only an overlap pays for the type check.
    QARV_FishBase* target = nullptr;
    for (QARV_IBumped* b : fish) {
        // Most pairs end at the kept boxes, without a call per pair.
        if (!b || !b->GetCollisionBox().Overlaps(m_collisionBox)) continue;
        if (!QARV_FishCollision::OccurCollision(*b, m_lisCollisionPoint, m_collisionBox)) continue;
        // The first match in list order wins, not the nearest. An overlapping object that is not a
        // fish leaves target null and the search goes on.
        if ((target = dynamic_cast<QARV_FishBase*>(b))) break;
    }
    if (!target) return false;
    target->Hit();
    Explosion(target);
    return true;
}

// Turns the shot back at the screen edges, judged by the first marker alone. Within 100 points
// outside an edge it mirrors the heading; further out it also shortens the remaining life.
void QARV_ShotBase::Antimissile() {
    if (m_lisCollisionPoint.empty()) return;
    const QARV_CollisionPoint p = m_lisCollisionPoint[0];
    const auto& screen = engine::Platform::current().screen;
    int32_t w = screen.width();
    if (QARV_ShotWorld::IsWinAgent()) w = engine::truncToInt32(double(w) * QARV_FishParam::m_fCameraRatio);
    const int32_t h = screen.height();
    // References, so the changes below go straight into the fields.
    float& a = m_fSelfAngle;
    int32_t& life = m_insuranceTime;
    bool changed = false;
    // The direction flag keeps a shot that is still outside from turning twice: at x = -5 heading
    // 300, it flips to 60 with the flag now right, and the next call leaves it alone.
    if ((p.x < 0 && m_bIsLeftDir) || (p.x > w && !m_bIsLeftDir)) {
        if (p.x >= -100 && p.x <= w + 100) {
            m_bIsLeftDir = !m_bIsLeftDir;
            a = 360 - a;
            changed = true;
        }
    }
    if (p.x < -100) {
        m_bIsLeftDir = false;
        if (a > 180) a = 360 - a;
        // Each call made beyond the margin costs a quarter of the remaining life (600, 450, 337),
        // so a stray shot runs out quickly.
        life = life * 3 / 4;
        changed = true;
    } else if (p.x > w + 100) {
        m_bIsLeftDir = true;
        if (a < 180) a = 360 - a;
        life = life * 3 / 4;
        changed = true;
    }
    // One axis per call: in a corner the sideways turn comes first and the vertical one waits for
    // a later call.
    if (!changed) {
        if ((p.y < 0 && !m_bIsUpDir) || (p.y > h && m_bIsUpDir)) {
            if (p.y >= -100 && p.y <= h + 100) {
                m_bIsUpDir = !m_bIsUpDir;
                // For example, 120 becomes 60 and 240 becomes 300: the vertical part flips, the
                // sideways part is kept.
                a = mirrorVertical(a);
                changed = true;
            }
        }
        // Far outside, only a shot still heading outward turns; one already
        // heading back keeps its heading (else it would turn every frame).
        const bool screenDown = m_bChangeRotation ? (a < 90 || a > 270) : (a > 90 && a < 270);
        // At exactly 90 or 270 neither flag is set, as a level heading has no vertical part to
        // mirror.
        const bool screenUp = m_bChangeRotation ? (a > 90 && a < 270) : (a < 90 || a > 270);
        if (p.y < -100) {
            m_bIsUpDir = true;
            if (screenDown) a = mirrorVertical(a);
            life = life * 3 / 4;
            changed = true;
        } else if (p.y > h + 100) {
            m_bIsUpDir = false;
            if (screenUp) a = mirrorVertical(a);
            life = life * 3 / 4;
            changed = true;
        }
    }
    if (!changed) return;
    ApplySelfAngle();
    // A kept lock would make Move aim at the fish again and undo the turn.
    ResetLockedFish();
}

// Looks at the first point only. Points exactly on the limits are inside, and an empty outline is
// never out.
bool QARV_ShotBase::JudgeOutBounds(const QARV_Outline& points) {
    if (points.empty()) return false;
    const QARV_CollisionPoint p = points[0];
    return p.x < 0 || p.x > QARV_FishParam::w_Screen || p.y < 0 || p.y > QARV_FishParam::h_Screen;
}

std::string QARV_ShotBase::StatusName(QARV_ShotStatus status) {
    switch (status) {
        case QARV_ShotStatus::NORMAL: return "NORMAL";
        case QARV_ShotStatus::SOON_DESTROY: return "SOON_DESTROY";
        case QARV_ShotStatus::DESTROY: return "DESTROY";
    }
    return std::to_string(static_cast<int32_t>(status));
}

// Turns the shot into a net record, with or without a fish. Only a NORMAL shot may do so;
// SoonDestroy at the end changes the status, so a second call stops at the check and cannot add
// another net.
void QARV_ShotBase::Explosion(IQARV_TableFish* fish) {
    if (m_iShotStatus != QARV_ShotStatus::NORMAL) {
        const std::string values = "iShotID:" + std::to_string(m_iShotID) + ",iPos:" + std::to_string(m_iPos) +
                                   ",status:" + StatusName(m_iShotStatus) +
                                   ",fishBase:" + (fish ? std::to_string(fish->GetFishType()) : std::string("null"));
        // The event goes out once per process and for own shots only; the error log below is
        // written on every repeat.
        if (m_bSelf && !s_bExplosionReentrantReported) {
            s_bExplosionReentrantReported = true;
            const int32_t user = myPlay ? myPlay->iUserID : 0;
            QARV_ShotWorld::SendEventLog(AppInfo::iGameId, 337,
                                         "QARV Explosion Repeat usr: " + std::to_string(user) + "," + values);
        }
        LogManager::getInst()->LogError("=======QARV_ShotBase====Explosion====reentrant===" + values);
        return;
    }
    QARV_GameContain* gc = gameContainer();
    // With nowhere to put a net, the shot still has to run out.
    if (!gc) {
        SoonDestroy();
        return;
    }
    std::shared_ptr<QARV_NetGeneralInfo> net = gc->GetIdleNetGeneral();
    net->iNetID = m_iShotID;
    net->netType = QARV_NetClassType::NET_NORMAL;
    net->iPos = m_iPos;
    net->position = m_explodePosition;
    if (fish) {
        net->lisFishMainId.push_back(fish->GetFishMainID());
        net->lisFishSubId.push_back(fish->GetFishSubID());
        net->lisFishType.push_back(fish->GetFishType());
        auto* base = dynamic_cast<QARV_FishBase*>(fish);
        engine::Camera* fishCam = QARV_ShotWorld::FishCamera();
        engine::Camera* gunCam = QARV_ShotWorld::GunCamera();
        // A locked hit puts the net on the fish instead of at the shot's head. The fish position
        // passes from the fish camera to screen and back through the gun camera, so the net
        // appears over the fish. Without a live fish or either camera, the saved burst point
        // stays.
        if (lockedFish && base && base->IsNormalStatus() && fishCam && gunCam) {
            auto throughGunCamera = [&](engine::Vector3 world) {
                return gunCam->screenToWorldPoint(fishCam->worldToScreenPoint(world));
            };
            if (QARV_ShotWorld::IsHeroBoss(base)) {
                net->position = throughGunCamera(base->GetAutoFirePosition()) + gunCam->transform()->forward() * 20.0f;
            } else if (engine::SceneObject* aim = base->GetAutoFirePos()) {
                net->position = throughGunCamera(aim->transform()->position());
            }
        }
        // Children start from the shot's burst point, not from the adjusted net position. They
        // carry a different skill type, so their own hits do not split again.
        if (m_iShotSkillType == QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT && base)
            ExplosionFriendFish(base, m_explodePosition, m_iShotID);
    }
    net->isNeedRotate = m_bChangeRotation;
    net->iBetValue = m_iBetValue;
    net->iShotLevel = m_iShotLevel;
    net->iNetBodyType = m_iShotBodyType;
    gc->AddNetGeneral(std::move(net));
    SoonDestroy();
}

// Sends one child shot to each neighbour of the hit fish, up to m_iSplitBetMultiplier, each with
// the parent's seat, bet and slot.
void QARV_ShotBase::ExplosionFriendFish(QARV_FishBase* fish, engine::Vector3 position, int32_t shotId) {
    QARV_GameContain* gc = gameContainer();
    if (!fish || !gc) return;
    // The list must be brought up to date before it is read below.
    fish->UpdateFriendFishList();
    const std::vector<QARV_FriendFishInfo>& friends = fish->m_lisFriendFish;
    const int32_t most = QARV_FishParam::values.m_iSplitBetMultiplier;
    int32_t children = 0;
    for (size_t i = 0; i < friends.size() && children < most; ++i, ++children) {
        if (i + 1 == friends.size() && m_bSelf)
            if (IQARV_TableEffects* fx = IQARV_TableEffects::s_current)
                fx->PlayEffectWithGroup("sounds@link_shot", kCannonSoundGroup, false);
        // Ids count up from the parent's: shot 1000 asks for 1001, 1002 and so on, each passed
        // through the clamp.
        const int32_t id = QARV_PlayerNode::ClampSplitShotMainID(shotId + static_cast<int32_t>(i) + 1);
        gc->AddSplitChildShotGeneral(id, friends[i].m_iMainID, friends[i].m_iSubID, 0, m_iPos, position, m_iBetValue,
                                     m_iVirtualPos);
    }
}

void QARV_ShotBase::ResetLockedFish() {
    if (!lockedFish && m_iLockFishMainID == 0 && m_iLockFishSubID == 0 && m_iLockFishType == 0) return;
    lockedFish = nullptr;
    m_iLockFishMainID = m_iLockFishSubID = m_iLockFishType = 0;
}

// Checks the lock the seat holds now in this shot's slot, not the lock of the shot itself. False
// without a seat or a valid slot.
bool QARV_ShotBase::JudgePlayerLockedFish(int32_t mainId, int32_t subId) {
    if (!playerNode || m_iVirtualPos < 0 || m_iVirtualPos >= 3) return false;
    IQARV_TableFish* f = playerNode->lockedFish[static_cast<size_t>(m_iVirtualPos)];
    return f && f->GetFishMainID() == mainId && f->GetFishSubID() == subId;
}

void QARV_ShotBase::FindNewLockedFish() {
    QARV_FishBase* f = QARV_ShotWorld::GetRandomLockFish();
    if (!f) {
        // Goes through the virtual call, so a subclass clears its own lock ids as well.
        ResetLockedFish();
        return;
    }
    lockedFish = f;
    m_iLockFishMainID = f->m_iMainID;
    m_iLockFishSubID = f->m_iSubID;
    m_iLockFishType = f->m_iFishType;
}

// Ids are stored only when the fish is found, so a non-zero main id goes with a live pointer. The
// type is left to the caller, as SetShotInfo does.
void QARV_ShotBase::FindLockedFish(int32_t mainId, int32_t subId) {
    if (mainId == 0) {
        lockedFish = nullptr;
        m_iLockFishMainID = m_iLockFishSubID = 0;
        return;
    }
    lockedFish = QARV_ShotWorld::FindFish(mainId, subId);
    m_iLockFishMainID = lockedFish ? mainId : 0;
    m_iLockFishSubID = lockedFish ? subId : 0;
}

void QARV_ShotBase::SoonDestroy() {
    m_iShotStatus = QARV_ShotStatus::SOON_DESTROY;
    m_curDestroyTime = m_destroyTime;
}

// Ends the flight but frees nothing: the body is parked and both update methods ignore the shot
// until SetShotInfo makes it NORMAL again.
void QARV_ShotBase::Destroy() {
    MoveOutScreen();
    m_iShotStatus = QARV_ShotStatus::DESTROY;
    m_explodePosition = {};
}

void QARV_ShotBase::MoveOutScreen() {
    if (m_shotObj) m_shotObj->transform()->setPosition(QARV_GameGlobalParam::s_vecOutScreen);
}
