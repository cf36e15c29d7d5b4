/*
 * Flies one shot from its launch record to its burst. TakeRecord copies the record and borrows a
 * body from the game container, FastUtShot moves that body, and ComputeCollisionPoint refreshes
 * the outline that CollisionObject tests against the fish. A hit runs Explosion, which fills a net
 * record and hands it to the container; Destroy gives the body back. The steps share
 * m_iShotStatus, direction and lockedFish: only a NORMAL shot moves, bounces or bursts here. The
 * outline must be filled before the collision pass, since an empty one cannot burst.
 */
#include "Game_Logic/By/Weapons/By_ShotBase.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/Collision/By_FishCollision.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_ShotContain.h"
#include "Game_Logic/FishShared/FishShotSteps.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "Game_Logic/Utils/FishOutlineGeometry.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

using engine::Vector3;

By_ShotBase::By_ShotBase(By_ShotContain* contain) : shotContainer(contain) {}

float By_ShotBase::StepSeconds() { return engine::Time::fixedDeltaTime(); }

By_GameContain* By_ShotBase::gameContainer() const { return shotContainer ? shotContainer->gameContainer : nullptr; }

// Null when the container or main logic is missing, or when the seat's node is not a
// By_PlayerNode, so callers must test the result.
std::shared_ptr<By_PlayerNode> By_ShotBase::shooter() const {
    if (!shotContainer || !shotContainer->fishMainLogic) return nullptr;
    return std::dynamic_pointer_cast<By_PlayerNode>(shotContainer->fishMainLogic->getPlayerNodeByServerIndex(m_iPos));
}

// A shot without a body reports the origin, which looks like a real place; test m_shotObj first
// where that matters.
Vector3 By_ShotBase::GetCurPosition() const { return m_shotObj ? m_shotObj->transform()->position() : Vector3{}; }

std::string By_ShotBase::GetAssetKey() { return "by/game/shot/prefab/shot_" + std::to_string(m_iShotBodyType); }

// Wipes the outline lists and the lock before anything else can read them, so a stale fish pointer
// cannot steer the new flight.
void By_ShotBase::TakeRecord(const By_ShotGeneralInfo& info, engine::SceneObject* parent) {
    const auto self = By_TableItem::SelfNode();
    m_iShowPos = self ? self->displayPos : 0;
    m_iShotID = info.iShotID;
    m_initPosition = info.position;
    m_iPos = info.iPos;
    m_iShotType = info.shotType;
    betValue = info.iBetValue;
    m_iVirtualPos = info.iVirtualPos;
    m_iShotLevel = info.iShotLevel;
    m_iShotBodyType = info.iShotBodyType;
    m_iShotStatus = By_ShotStatus::NORMAL;
    m_bSelf = self && self->cTableNumExtra == m_iPos;
    m_fCurSpeed = By_FishParam::fishConfig.m_fMoveSpeed;
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
    lockedFish = nullptr;

    // GetAssetKey reads m_iShotBodyType, so the record must be copied first. The key is kept
    // because Destroy has to return the body under the same one.
    m_key = GetAssetKey();
    By_GameContain* game = gameContainer();
    engine::SceneObject* body = game ? game->GetGameObject(m_key) : nullptr;
    m_shotObj = engine::Ref<engine::SceneObject>(body);
    fish_shot::PlaceBody(*this, body, parent, info);
    if (const auto player = shooter()) {
        // The lock is taken from the shooter's slot for this barrel. The range check matters
        // because m_iVirtualPos starts at -1, which would index far outside the array.
        fish_shot::ShowRageGlow(body, player->rageRemainFrame > 0);
        if (m_iVirtualPos >= 0 && m_iVirtualPos < By_PlayerNode::kBarrels) lockedFish = player->lockedFish[size_t(m_iVirtualPos)];
    }
}

void By_ShotBase::SetShotInfo(const By_ShotGeneralInfo& info, engine::SceneObject* parent) { TakeRecord(info, parent); }

void By_ShotBase::TurnBody() {
    if (m_shotObj) m_shotObj->transform()->setRotation(engine::Quaternion::lookRotation(direction, Vector3::up()));
}

// Fish and shots are seen by different cameras, so their world positions cannot be compared
// directly; both are taken to screen pixels first. Without a camera the world position is passed
// through, and without a fish body the result is zero.
Vector3 By_ShotBase::FishScreen(By_FishBase* fish) const {
    By_GameContain* game = gameContainer();
    if (!fish || !fish->m_pFishBodyInfo) return {};
    const Vector3 world = fish->m_pFishBodyInfo->transform()->position();
    return (game && game->m_fishCamera) ? game->m_fishCamera->worldToScreenPoint(world) : world;
}

Vector3 By_ShotBase::ShotScreen(Vector3 world) const {
    By_GameContain* game = gameContainer();
    return (game && game->m_gunCamera) ? game->m_gunCamera->worldToScreenPoint(world) : world;
}

void By_ShotBase::Move() {
    if (!m_shotObj) return;
    Vector3 step = direction;
    if (lockedFish) {
        if (!lockedFish->IsNormalStatus()) {
            lockedFish = nullptr;
        } else {
            const Vector3 fs = FishScreen(lockedFish);
            const Vector3 ss = ShotScreen(GetCurPosition());
            // Screen x and y are laid on board x and z with y at 0, so the step stays in the board
            // plane. Fish at (400, 300) and shot at (400, 100) give (0, 0, 200), a heading of (0,
            // 0, 1).
            fishCalcPos = {fs.x, 0, fs.y};
            shotCalcPos = {ss.x, 0, ss.y};
            const Vector3 d = fishCalcPos - shotCalcPos;
            const float len = d.magnitude();
            step = len > 0.00001f ? d / len : Vector3{};
            direction = step;
            // Once this close the lock is let go and direction keeps its last heading, so later
            // moves run straight on.
            if (len < kLockDropDistance) lockedFish = nullptr;
            else TurnBody();
        }
    }
    float dist = m_fCurSpeed * StepSeconds();
    // With speed 10 and a step of 0.025 s the shot covers 0.25, or 0.125 when the user sits at
    // display seat 2 or 3.
    if (m_iShowPos >= 2) dist *= 0.5f;
    m_shotObj->transform()->setPosition(GetCurPosition() + step * dist);
}

void By_ShotBase::FastUtShot() {
    if (m_iShotStatus == By_ShotStatus::NORMAL) Move();
}

void By_ShotBase::ComputeCollisionPoint() {
    fish_shot::ProjectCollisionPoints(*this, [this](Vector3 world) { return ShotScreen(world); });
}

void By_ShotBase::HandleInsurance() { fish_shot::HandleInsurance(*this); }

void By_ShotBase::UtShot() { fish_shot::UtShot(*this); }

// While a lock holds, other fish are passed through: the method returns before the outline test
// until the locked fish is in reach. Only without a lock does the first touching fish in list
// order take the burst.
bool By_ShotBase::BurstOnLockOrOutline(const std::vector<By_IBumped*>& objects) {
    const auto self = By_TableItem::SelfNode();
    // If the player has since locked another fish, or none, with this barrel, the shot forgets its
    // target and falls through to the outline test in the same call.
    if (lockedFish && self && m_iVirtualPos >= 0 && m_iVirtualPos < By_PlayerNode::kBarrels &&
        self->lockedFish[size_t(m_iVirtualPos)] != lockedFish)
        lockedFish = nullptr;
    if (lockedFish) {
        const Vector3 fs = FishScreen(lockedFish);
        const Vector3 ss = ShotScreen(GetCurPosition());
        const float dist = engine::Vector2::distance({fs.x, fs.y}, {ss.x, ss.y});
        // The reach scales with the screen: a ratio of 0.5 halves the radius in pixels.
        if (!(dist < kLockRadius * By_FishParam::screenRatio().x)) return false;
        // Within reach the shot bursts; it names the locked fish only while
        // that fish is still among the table's live fish.
        By_FishBase* target = lockedFish;
        const bool live = std::find(objects.begin(), objects.end(), static_cast<By_IBumped*>(target)) != objects.end();
        if (live) target->Hit();
        Explosion(live ? target : nullptr);
        return true;
    }
    // Outlines whose boxes are apart cannot touch (a point outside an
    // outline's box always tests outside), so the box goes first.
    const auto own = fish_outline::OutlineBox::Of(m_lisCollisionPoint);
    // The shared boxes match by index, so they are used only for this very list at the same
    // length; otherwise each box is worked out on the spot.
    const bool boxed = s_passObjects == &objects && s_passBoxes && s_passBoxes->size() == objects.size();
    for (size_t i = 0; i < objects.size(); ++i) {
        By_IBumped* o = objects[i];
        const By_Outline& outline = o->GetCollision();
        if (!own.Overlaps(boxed ? (*s_passBoxes)[i] : fish_outline::OutlineBox::Of(outline))) continue;
        auto* fish = dynamic_cast<By_FishBase*>(o);
        if (!fish || !By_FishCollision::OccurCollision(outline, m_lisCollisionPoint)) continue;
        fish->Hit();
        Explosion(fish);
        return true;
    }
    return false;
}

bool By_ShotBase::CollisionObject(const std::vector<By_IBumped*>& objects) {
    // This stands before the m_bSelf test so that other seats' shots bounce too, though only own
    // shots go on to look for fish.
    if (m_iShotStatus == By_ShotStatus::NORMAL) Antimissile();
    if (!m_bSelf || m_iShotStatus != By_ShotStatus::NORMAL || m_lisCollisionPoint.empty()) return false;
    return BurstOnLockOrOutline(objects);
}

void By_ShotBase::Antimissile() {
    if (!m_shotObj) return;
    // Tests the place ahead rather than the current one, so the shot turns before it leaves the
    // screen.
    const Vector3 next = GetCurPosition() + direction * (m_fCurSpeed * StepSeconds());
    const Vector3 s = ShotScreen(next);
    const float w = static_cast<float>(By_FishParam::w_Screen), h = static_cast<float>(By_FishParam::h_Screen);
    bool bounced = false;
    if (s.x < 0 || s.x > By_FishParam::m_fCameraRatio * w) {
        direction.x = -direction.x;
        bounced = true;
        TurnBody();
    }
    // Screen y follows board z, so the top and bottom edges flip direction.z. At a corner both
    // tests hit and the shot goes back the way it came.
    if (s.y < 0 || s.y > h) {
        direction.z = -direction.z;
        bounced = true;
        TurnBody();
    }
    if (!bounced) return;
    // A kept lock would make the next Move overwrite the mirrored direction.
    lockedFish = nullptr;
    if (m_iShotType == By_ShotClassType::SHOT_THROUGH)
        SoundManager::getInst()->playEffect("by/music/throughshot/sounds@throughshot_hit");
}

// Judges by the first outline point alone; an empty outline counts as inside.
bool By_ShotBase::JudgeOutBounds() {
    if (m_lisCollisionPoint.empty()) return false;
    const By_CollisionPoint& p = m_lisCollisionPoint.front();
    return p.x < 0 || p.x > By_FishParam::w_Screen || p.y < 0 || p.y > By_FishParam::h_Screen;
}

void By_ShotBase::Explosion(By_FishBase* fish) {
    By_GameContain* game = gameContainer();
    std::shared_ptr<By_NetGeneralInfo> net = game ? game->GetIdleNetGeneral() : nullptr;
    bool makeNet = true;
    if (net) {
        net->iNetID = m_iShotID;
        net->iPos = m_iPos;
        // The shot type's number is reused as the net type, so the two sets of values must stay in
        // step.
        net->netType = static_cast<By_NetClassType>(m_iShotType);
        net->iNetBodyType = m_iShotBodyType;
    }
    if (m_iShotType == By_ShotClassType::SHOT_THROUGH && m_shotObj)
        makeNet = fish_shot::ThroughNetDue(*this, net.get(), fish,
                                           s_localTicks ? s_localTicks() : engine::WallClock::localTicks(),
                                           By_GlobalData::m_iThroughNetGapTicks, By_GlobalData::m_iThroughNetGapFishGold);
    // A non-null net implies a non-null game, which is why game is used unchecked below. The
    // record is either queued or returned, so no path loses it. With a null fish the net is still
    // made, with nothing added to its fish lists.
    if (net) {
        if (makeNet && fish) {
            net->lisFishMainId.push_back(fish->m_iMainID);
            net->lisFishSubId.push_back(fish->m_iSubID);
            net->lisFishType.push_back(fish->m_iFishType);
        }
        net->position = GetCurPosition();
        net->iBetValue = betValue;
        net->iShotLevel = m_iShotLevel;
        if (makeNet && m_shotObj) game->AddNetGeneral(net);
        else game->ReturnNetGeneral(net);
    }
    // A through shot flies on after a hit and can meet more fish; the other types end here.
    if (m_iShotType != By_ShotClassType::SHOT_THROUGH) SoonDestroy();
}

void By_ShotBase::SoonDestroy() { fish_shot::SoonDestroy(*this); }

void By_ShotBase::Destroy() {
    // Clearing m_shotObj afterwards keeps a second Destroy from returning the same body twice.
    if (By_GameContain* game = gameContainer(); game && m_shotObj) game->ReturnGameObject(m_key, m_shotObj.get(), true);
    m_shotObj = {};
    m_iShotStatus = By_ShotStatus::DESTROY;
}
