/*
 * Carries one shot from its creation record to its burst and the return of its body. SetShotInfo
 * fills the fields and borrows a body object, UtPosition moves it, and CollisionObject handles
 * edge bounces and, for own shots, hits. A hit goes through Explosion, which passes a net record
 * to the game container and, except for through shots, goes on to SoonDestroy. Destroy gives the
 * body back and sets the status by which the shot container knows the shot has ended. Positions
 * are compared in screen space, since fish and shots are projected by different cameras.
 */
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotBase.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_FishCollision.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/FishShared/FishShotSteps.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotContain.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

using engine::Vector3;

RiZoda1_ShotBase::RiZoda1_ShotBase(RiZoda1_ShotContain* contain) : shotContainer(contain) {}

float RiZoda1_ShotBase::StepSeconds() { return engine::Time::fixedDeltaTime(); }

RiZoda1_GameContain* RiZoda1_ShotBase::gameContainer() const {
    return shotContainer ? shotContainer->gameContainer : nullptr;
}

// Gives null unless the seat is 0 to 3 and the node found still carries that same seat number, so
// a node that stands for another seat is not taken for the shooter.
std::shared_ptr<RiZoda1_PlayerNode> RiZoda1_ShotBase::shooter() const {
    if (!shotContainer || !shotContainer->fishMainLogic || m_iPos < 0 || m_iPos > 3) return nullptr;
    auto node = shotContainer->fishMainLogic->getPlayerNodeByServerIndex(m_iPos);
    return node && node->cTableNumExtra == m_iPos ? node : nullptr;
}

Vector3 RiZoda1_ShotBase::GetCurPosition() const { return m_shotObj ? m_shotObj->transform()->position() : Vector3{}; }

// The body type is appended to the model path, so type 3 asks for the path followed by "3".
// TakeRecord calls this after m_iShotBodyType is set; kinds with a fixed body override it.
std::string RiZoda1_ShotBase::GetAssetKey() {
    return RiZoda1_EditorPath::SHOT_MODEL_PATH + std::to_string(m_iShotBodyType);
}

// Shot objects are reused, so whatever an earlier flight left behind must be overwritten or
// cleared here. A kind that needs another value, such as its own speed, has to set it after this
// call.
void RiZoda1_ShotBase::TakeRecord(const RiZoda1_ShotGeneralInfo& info, engine::SceneObject* parent) {
    const auto& self = RiZoda1_TableItem::g_pSelfNode;
    m_iShotID = info.iShotID;
    m_initPosition = info.position;
    m_iPos = info.iPos;
    m_iShotType = info.shotType;
    betValue = info.iBetValue;
    m_iVirtualPos = info.iVirtualPos;
    m_iShotLevel = info.iShotLevel;
    m_iShotBodyType = info.iShotBodyType;
    m_cBetMultiply = info.cBetMultiply;
    m_fCurSpeed = RiZoda1_FishParam::fishConfig.m_fMoveSpeed;
    m_iShowPos = self ? self->displayPos : 0;
    m_bSelf = self && self->cTableNumExtra == m_iPos;
    m_iShotStatus = RiZoda1_ShotStatus::NORMAL;
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
    lockedFish = {};

    // The key is stored because Destroy must return the body under the same key it was fetched
    // with.
    m_key = GetAssetKey();
    RiZoda1_GameContain* game = gameContainer();
    engine::SceneObject* body = game ? game->GetGameObject(m_key) : nullptr;
    m_shotObj = body;
    fish_shot::PlaceBody(*this, body, parent, info);
    if (const auto player = shooter()) {
        fish_shot::ShowRageGlow(body, player->rageRemainFrame > 0);
        // The virtual position picks one of the shooter's three lock slots; other values, such as
        // the default -1, leave the shot unlocked. The cast gives null when the slot holds
        // something that is not a fish of this game.
        if (m_iVirtualPos >= 0 && m_iVirtualPos <= 2)
            lockedFish = dynamic_cast<RiZoda1_FishBase*>(player->lockedFish[size_t(m_iVirtualPos)].get());
    }
}

void RiZoda1_ShotBase::SetShotInfo(const RiZoda1_ShotGeneralInfo& info, engine::SceneObject* parent) {
    TakeRecord(info, parent);
}

void RiZoda1_ShotBase::TurnBody() {
    if (m_shotObj) m_shotObj->transform()->setRotation(engine::Quaternion::lookRotation(direction, Vector3::up()));
}

Vector3 RiZoda1_ShotBase::FishScreen(RiZoda1_FishBase* fish) const {
    RiZoda1_GameContain* game = gameContainer();
    // Without a body there is no place to report and the result is the zero vector; without a
    // camera the world position is returned unprojected.
    if (!fish || !fish->m_pFishBodyInfo) return {};
    const Vector3 world = fish->m_pFishBodyInfo->transform()->position();
    return (game && game->m_fishCamera) ? game->m_fishCamera->worldToScreenPoint(world) : world;
}

Vector3 RiZoda1_ShotBase::ShotScreen(Vector3 world) const {
    RiZoda1_GameContain* game = gameContainer();
    return (game && game->m_gunCamera) ? game->m_gunCamera->worldToScreenPoint(world) : world;
}

void RiZoda1_ShotBase::UtPosition() {
    if (m_iShotStatus == RiZoda1_ShotStatus::NORMAL) Move();
}

// Advances the body by one fixed step. A locked shot first turns towards its fish, an unlocked one
// keeps its last direction.
void RiZoda1_ShotBase::Move() {
    if (!m_shotObj) return;
    Vector3 step = direction;
    if (RiZoda1_FishBase* fish = lockedFish.get()) {
        // A fish that is no longer in normal state ends the lock, and the shot flies on straight
        // in the direction it already had.
        if (!fish->IsNormalStatus()) {
            lockedFish = {};
        } else {
            const Vector3 fs = FishScreen(fish);
            const Vector3 ss = ShotScreen(GetCurPosition());
            // Screen x and y are laid on the x and z axes, the plane the shot flies in. With the
            // fish at screen (300, 400) and the shot at (0, 0) the difference is (300, 0, 400),
            // its length 500 and the step (0.6, 0, 0.8).
            fishCalcPos = {fs.x, 0, fs.y};
            shotCalcPos = {ss.x, 0, ss.y};
            const Vector3 d = fishCalcPos - shotCalcPos;
            const float len = d.magnitude();
            // The length test prevents a division by zero when both stand on the same screen
            // point.
            step = len > 0.00001f ? d / len : Vector3{};
            direction = step;
            if (len < kLockDropDistance) lockedFish = {};
            else TurnBody();
        }
    }
    // The step has no unit of its own: a speed of 10 with a fixed step of 0.02 seconds moves a
    // unit direction 0.2 world units.
    m_shotObj->transform()->setPosition(GetCurPosition() + step * (m_fCurSpeed * StepSeconds()));
}

void RiZoda1_ShotBase::ComputeCollisionPoint() {
    fish_shot::ProjectCollisionPoints(*this, [this](Vector3 world) { return ShotScreen(world); });
}

void RiZoda1_ShotBase::HandleInsurance() { fish_shot::HandleInsurance(*this); }

void RiZoda1_ShotBase::UtShot() { fish_shot::UtShot(*this); }

bool RiZoda1_ShotBase::BurstOnLockOrOutline(const std::vector<RiZoda1_IBumped*>& objects) {
    const auto& self = RiZoda1_TableItem::g_pSelfNode;
    // The lock is valid only while the own gun still aims at the same fish. When the player has
    // switched, the shot loses its target here and goes on to the outline test in the same call.
    if (lockedFish && self && m_iVirtualPos >= 0 && m_iVirtualPos <= 2 &&
        self->lockedFish[size_t(m_iVirtualPos)].get() != static_cast<engine::Component*>(lockedFish.get()))
        lockedFish = {};
    if (RiZoda1_FishBase* target = lockedFish.get()) {
        const Vector3 fs = FishScreen(target);
        const Vector3 ss = ShotScreen(GetCurPosition());
        const float dist = engine::Vector2::distance({fs.x, fs.y}, {ss.x, ss.y});
        // While locked and out of reach the shot returns here, so it passes over other fish
        // without hitting them. The negated comparison also treats a NaN distance as out of reach.
        if (!(dist < kLockRadius * RiZoda1_FishParam::screenRatio().x)) return false;
        // Within reach it bursts; it names the locked fish only while that
        // fish is still among the table's fish, else it names none.
        const bool live =
            std::find(objects.begin(), objects.end(), static_cast<RiZoda1_IBumped*>(target)) != objects.end();
        if (live) target->Hit();
        Explosion(live ? target : nullptr);
        return true;
    }
    // The boxes sort out distant fish cheaply before the exact outline test. boxes[i] belongs to
    // objects[i], so the two lists must keep the same order and length. The first fish in list
    // order that passes both tests takes the hit.
    const RiZoda1_OutlineBox own = RiZoda1_OutlineBox::Of(m_lisCollisionPoint);
    const std::vector<RiZoda1_OutlineBox>& boxes = BoxesOf(objects);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!own.Overlaps(boxes[i])) continue;
        RiZoda1_IBumped* o = objects[i];
        if (!RiZoda1_FishCollision::OccurCollision(o->GetCollision(), m_lisCollisionPoint)) continue;
        auto* fish = dynamic_cast<RiZoda1_FishBase*>(o);
        if (!fish) continue;
        fish->Hit();
        Explosion(fish);
        return true;
    }
    return false;
}

const std::vector<RiZoda1_OutlineBox>& RiZoda1_ShotBase::BoxesOf(const std::vector<RiZoda1_IBumped*>& objects) {
    RiZoda1_ShotPassBoxes& c = s_passBoxes;
    // The boxes are rebuilt when the list, its length or the pass number differs. The pass number
    // is needed because fish move between frames while the list keeps its address and often its
    // length. The initial pass value differs from the starting s_pass of 0, so the first call
    // builds them.
    if (c.list != &objects || c.size != objects.size() || c.pass != s_pass) {
        c.boxes.clear();
        for (RiZoda1_IBumped* o : objects) c.boxes.push_back(o->GetCollisionBox());
        c.list = &objects;
        c.size = objects.size();
        c.pass = s_pass;
    }
    return c.boxes;
}

bool RiZoda1_ShotBase::CollisionObject(const std::vector<RiZoda1_IBumped*>& objects) {
    // Bouncing comes before the own-shot check, so that other seats' shots also turn at the edges
    // although they never test for hits here.
    if (m_iShotStatus == RiZoda1_ShotStatus::NORMAL) Antimissile();
    if (!m_bSelf || m_iShotStatus != RiZoda1_ShotStatus::NORMAL || m_lisCollisionPoint.empty()) return false;
    return BurstOnLockOrOutline(objects);
}

// Looks one step ahead and flips the direction if that place lies off the board; the position
// itself is left to Move. Screen x governs direction.x and screen y governs direction.z, so a next
// place at x = -5 turns a direction.x of -0.6 into 0.6. In a corner both axes flip.
void RiZoda1_ShotBase::Antimissile() {
    if (!m_shotObj) return;
    const Vector3 next = GetCurPosition() + direction * (m_fCurSpeed * StepSeconds());
    const Vector3 s = ShotScreen(next);
    const float w = float(RiZoda1_FishParam::w_Screen()), h = float(RiZoda1_FishParam::h_Screen());
    bool bounced = false;
    if (s.x < 0 || s.x > RiZoda1_FishParam::m_fCameraRatio * w) {
        direction.x = -direction.x;
        bounced = true;
        TurnBody();
    }
    if (s.y < 0 || s.y > h) {
        direction.z = -direction.z;
        bounced = true;
        TurnBody();
    }
    if (!bounced) return;
    // A bounce must end the lock, otherwise the next Move would overwrite the new direction with
    // the one to the fish.
    lockedFish = {};
    if (m_iShotType == RiZoda1_ShotClassType::SHOT_THROUGH)
        if (SoundManager* sound = SoundManager::getInst())
            sound->playEffect(RiZoda1_GlobalData::strGamePath + "/music/throughshot/sounds@throughshot_hit");
}

bool RiZoda1_ShotBase::JudgeOutBounds() {
    // Just the first projected point is judged, and a shot without points counts as inside.
    if (m_lisCollisionPoint.empty()) return false;
    const RiZoda1_CollisionPoint& p = m_lisCollisionPoint.front();
    return p.x < 0 || p.x > RiZoda1_FishParam::w_Screen() || p.y < 0 || p.y > RiZoda1_FishParam::h_Screen();
}

// Fills a net record and either queues it or returns it unused. A null fish is allowed and gives a
// net that names no fish, as when the container reports a burst for another seat.
void RiZoda1_ShotBase::Explosion(RiZoda1_FishBase* fish) {
    RiZoda1_GameContain* game = gameContainer();
    std::shared_ptr<RiZoda1_NetGeneralInfo> net = game ? game->GetIdleNetGeneral() : nullptr;
    bool makeNet = true;
    if (net) {
        net->iNetID = m_iShotID;
        net->iPos = m_iPos;
        // The number of the shot class is taken over as the net class, so both enums must keep
        // matching values.
        net->netType = RiZoda1_NetClassType(int32_t(m_iShotType));
        net->iNetBodyType = m_iShotBodyType;
        net->cBetMultiply = m_cBetMultiply;
    }
    if (m_iShotType == RiZoda1_ShotClassType::SHOT_THROUGH && m_shotObj)
        makeNet = fish_shot::ThroughNetDue(*this, net.get(), fish,
                                           s_localTicks ? s_localTicks() : engine::WallClock::localTicks(),
                                           RiZoda1_GlobalData::m_iThroughNetGapTicks, RiZoda1_GlobalData::m_iThroughNetGapFishGold);
    if (net) {
        if (makeNet && fish) {
            net->lisFishMainId.push_back(fish->m_iMainID);
            net->lisFishSubId.push_back(fish->m_iSubID);
            net->lisFishType.push_back(fish->m_iFishType);
        }
        if (m_shotObj) net->position = GetCurPosition();
        net->iBetValue = betValue;
        net->iShotLevel = m_iShotLevel;
        // An idle record must leave by one of these two ways, or the container would lose it. A
        // shot without a body has no position for a net, so its record goes back too.
        if (makeNet && m_shotObj) game->AddNetGeneral(net);
        else game->ReturnNetGeneral(net);
    }
    // A through shot survives its hit and flies on, so it can burst again later.
    if (m_iShotType != RiZoda1_ShotClassType::SHOT_THROUGH) SoonDestroy();
}

void RiZoda1_ShotBase::SoonDestroy() { fish_shot::SoonDestroy(*this); }

void RiZoda1_ShotBase::Destroy() {
    if (RiZoda1_GameContain* game = gameContainer(); game && m_shotObj)
        game->ReturnGameObject(m_key, m_shotObj.get(), true);
    // Dropping the reference keeps a second call from returning the same body twice.
    m_shotObj = {};
    m_iShotStatus = RiZoda1_ShotStatus::DESTROY;
}
