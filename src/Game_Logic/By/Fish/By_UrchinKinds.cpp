/*
 * Drives the urchin that is thrown out at a fixed spot, falls, flies at a gun and bursts, and the
 * entrance of the violent puffer king. An urchin is set up hidden, with its burst effect already
 * taken from the pool. HandleEjection then shows it and starts AttackUt's steps of ejection,
 * flight and burst, which m_eNowStatus keeps apart. HandleAttack may change the target at any
 * time, but re-aims only a flight already under way. Its life counter also runs during the attack,
 * and Destory gives the effect back.
 */
#include "Game_Logic/By/Fish/By_UrchinKinds.h"

#include <cmath>

#include "Game_Logic/By/Fish/By_AttackFishKinds.h"
#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Fish/By_FishKindTools.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Shared/MusicManage.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Transform.h"

namespace {

using Status = By_FishBase::FishStatus;
using Urchin = By_Urchins::UrchinsStatus;
namespace tools = by_fish_tools;

// Sideways distance per ejection frame. Over the 18 frames of rise and fall it adds up to 1.08.
constexpr float kEjectStep = 0.06f;
constexpr float kFirstMove = 0.15f;
constexpr float kBaseSpeed = 0.17f;
// How far short of the gun the flight ends in a burst.
constexpr float kBurstReach = 1.5f;

// Guards the index into m_AttackGunPos, which is read by seat number.
bool isSeat(int32_t seat) { return seat >= 0 && seat < 4; }

}  // namespace

const std::array<float, 14>& By_Urchins::m_fMoveCurveParamter2() {
    static const std::array<float, 14> fall = [] {
        std::array<float, 14> f{};
        // Grows by the same amount each frame, like a fall under constant gravity: 0.018 in the
        // first frame and 0.482 in the last. The factors 1, 3, 5 .. 27 add up to 196, so the whole
        // fall is about 3.5 units.
        for (size_t k = 0; k < f.size(); ++k) f[k] = 0.0178429f * static_cast<float>(2 * k + 1);
        return f;
    }();
    return fall;
}

bool By_Urchins::SetFishInfo(const By_FishGeneralInfo& info) {
    By_FishBase::SetFishInfo(info);
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return false;  // an urchin without a body would fail on its next update
    if (IBy_FishAnimManage* anim = animManage()) anim->ChangeSpeed(this, 1);
    m_iExplorTime = -1;
    By_GameContain* c = gameContainer();
    // Taken ahead of the burst and kept hidden. It hangs beside the body, not under it, so hiding
    // the body at the burst leaves the effect visible.
    if (engine::SceneObject* eff = c ? c->GetGameObject(m_strExplorKey) : nullptr) {
        eff->transform()->setParent(body->transform()->parent(), false);
        eff->transform()->setLocalRotation(engine::Quaternion::identity());
        eff->setActive(false);
        m_oExplorEffect = engine::Ref<engine::SceneObject>(eff);
    }
    // Stays hidden until HandleEjection puts it at its spot.
    body->setActive(false);
    m_eNowStatus = Urchin::EJECTION;
    m_iExistFrames = kLifeFrames;
    m_iShotID = -1;
    m_iAttackTarget = -1;
    return true;
}

void By_Urchins::NormalUt() {
    // Tested before the count goes down, so the call that finds 1 is the last one of the life.
    // AttackUt ends with this too, so an attack does not extend the life.
    if (m_iExistFrames <= 1) m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
    --m_iExistFrames;
}

engine::Vector3 By_Urchins::Spot() const {
    // The index is not checked here; HandleEjection lets only 0..3 through before it stores one.
    return By_JellyMother::m_v3AppearPosition[static_cast<size_t>(m_iEjectDirectionPos)];
}

void By_Urchins::HandleEjection(int32_t iShotID, int32_t iTarget, int32_t iEjectPos, int32_t iDrection) {
    // A bad spot is refused before any member changes, so the urchin stays as it was.
    if (iEjectPos < 0 || iEjectPos >= static_cast<int32_t>(By_JellyMother::m_v3AppearPosition.size())) {
        LogManager::getInst()->LogError("By_Urchins eject spot " + std::to_string(iEjectPos) + " is outside 0..3");
        return;
    }
    m_fishStatus = Status::ATTACK_FISH_STATUS;
    m_eNowStatus = Urchin::EJECTION;
    m_iEjectionTime = 0;
    m_iShotID = iShotID;
    m_iAttackTarget = iTarget;
    m_iEjectDirection = iDrection;
    m_iEjectDirectionPos = iEjectPos;
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        // Only the first position shown; the next AttackUt frame places the body from the spot and
        // the rising curve instead.
        body->transform()->setLocalPosition(Spot() + engine::Vector3{0, 1.8f, 0});
        body->setActive(true);
    }
}

void By_Urchins::AimAtTarget() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    // The start is taken anew at each aim. AttackUt measures the distance flown from it, so a new
    // target in flight also starts the speed-up again.
    m_vecAttackStart = body->transform()->position();
    if (!isSeat(m_iAttackTarget)) {
        // No gun to fly to: it flies on along its facing.
        LogManager::getInst()->LogError("By_Urchins target seat " + std::to_string(m_iAttackTarget) +
                                        " is outside 0..3");
        return;
    }
    const engine::Vector3 gun = m_AttackGunPos[static_cast<size_t>(m_iAttackTarget)];
    // The target takes the urchin's own height, which keeps the flight level and makes the x and z
    // distance the full distance.
    m_vecAttackTarget = {gun.x, m_vecAttackStart.y, gun.z};
    const float dx = m_vecAttackTarget.x - m_vecAttackStart.x, dz = m_vecAttackTarget.z - m_vecAttackStart.z;
    m_fTargetDis = std::sqrt(dx * dx + dz * dz);
    body->transform()->lookAt(m_vecAttackTarget);
}

void By_Urchins::HandleAttack(int32_t iTarget, int32_t iShotId, int32_t) {
    m_iAttackTarget = iTarget;
    m_iShotID = iShotId;
    LogManager::getInst()->Log("HanleTrackTarget:" + std::to_string(iTarget) + " shotID:" + std::to_string(iShotId));
    // During the ejection the new target is only stored; AimAtTarget reads it when the flight
    // begins.
    if (m_eNowStatus == Urchin::ATTACK_MOVE) AimAtTarget();
}

// Changes the target and keeps the current shot id.
void By_Urchins::HanleTrackTarget(int32_t iTarget) { HandleAttack(iTarget, m_iShotID, 0); }

void By_Urchins::AttackUt() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    engine::Transform* tm = body ? body->transform() : nullptr;
    switch (m_eNowStatus) {
        case Urchin::EJECTION: {
            const int32_t t = ++m_iEjectionTime;
            // Direction 0 steps towards +x and 1 towards -x; any other value steps along -z.
            const float s = m_iEjectDirection == 0 ? kEjectStep : -kEjectStep;
            const bool alongX = m_iEjectDirection == 0 || m_iEjectDirection == 1;
            const engine::Vector3 step = alongX ? engine::Vector3{s, 0, 0} : engine::Vector3{0, 0, s};
            if (!tm) break;
            // Frames 1 to 4 set the position outright from the spot, with the rise read from the
            // curve and the sideways step multiplied by the frame. Frame 3 is therefore 0.18 to
            // the side.
            if (t <= 4) {
                tm->setLocalPosition(Spot() + engine::Vector3{0, m_fMoveCurveParamter1[static_cast<size_t>(t - 1)], 0} +
                                     step * static_cast<float>(t));
            } else if (t <= 18) {
                // Frames 5 to 18 add to the last position instead, using fall entries 0 to 13,
                // which is exactly the length of that table.
                tm->setLocalPosition(tm->localPosition() + step +
                                     engine::Vector3{0, -m_fMoveCurveParamter2()[static_cast<size_t>(t - 5)], 0});
            } else {
                // Frame 19 starts the flight. Aiming comes before the first move because
                // moveForward follows the facing that AimAtTarget sets.
                m_eNowStatus = Urchin::ATTACK_MOVE;
                AimAtTarget();
                tools::moveForward(tm, kFirstMove);
            }
            break;
        }
        case Urchin::ATTACK_MOVE: {
            if (!tm) break;
            const float d = (tm->position() - m_vecAttackStart).magnitude();
            // A flight of no length moves at the base speed.
            const float share = m_fTargetDis > 0 ? d / m_fTargetDis / 3 : 0;
            tools::moveForward(tm, share + kBaseSpeed);
            // Uses the distance before this frame's move, so at 9 units the burst comes once 7.5
            // were flown. If seatIndex gives -1 there is no burst, and the urchin flies on until
            // it is out of the field or its life ends.
            if (d >= m_fTargetDis - kBurstReach && tools::seatIndex(m_iAttackTarget) != -1) {
                Explosion(m_iAttackTarget, tools::seatIndex(m_iAttackTarget));
                m_eNowStatus = Urchin::EXPLOR;
                m_iExplorTime = 0;
            }
            if (tools::outOfField(tm->position())) m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
            break;
        }
        case Urchin::EXPLOR:
            if (++m_iExplorTime >= m_iExplorMaxTime) m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
            break;
    }
    NormalUt();
}

void By_Urchins::Explosion(int32_t iExplorPos, int32_t iServerPos) {
    if (engine::SceneObject* eff = m_oExplorEffect.get()) {
        // For a seat outside 0..3 the effect is shown where it already stands.
        if (isSeat(iExplorPos)) eff->transform()->setLocalPosition(m_AttackGunPos[static_cast<size_t>(iExplorPos)]);
        eff->setActive(true);
    }
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->setActive(false);
    // The hit is sent only when the two positions passed in are equal.
    if (iExplorPos == iServerPos) tools::sendHitGun(m_iShotID, 0);
    LogManager::getInst()->LogError("urchins explor not implement");
    Dead(false, 0, 0);
}

void By_Urchins::HandleDead(bool bMan, int64_t iExtraMy) {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (engine::SceneObject* eff = m_oExplorEffect.get()) {
        // Set as a world position, so the effect appears where the body is before the body is
        // hidden.
        if (body) eff->transform()->setPosition(body->transform()->position());
        eff->setActive(true);
    }
    if (body) body->setActive(false);
    auto& deadTimes = m_iTotalDeadTimes();
    // The first urchin of the type to die stores the length; an entry already there is kept.
    if (!deadTimes.contains(m_iFishType)) deadTimes[m_iFishType] = kDeadFrames;
    m_iCurDeadTime = 0;
    ClearCollision();
    if (bMan) HandleDrop(iExtraMy);
}

void By_Urchins::Destory(bool isHide) {
    LogManager::getInst()->Log("Urchins Destory ");
    if (engine::SceneObject* eff = m_oExplorEffect.get())
        if (By_GameContain* c = gameContainer()) c->ReturnGameObject(m_strExplorKey, eff, isHide);
    // Emptied after the return so that a later call cannot give the same effect back twice.
    m_oExplorEffect = {};
    By_FishBase::Destory(isHide);
}

// ---- violent puffer king ----

bool By_ViolentPufferKing::SetFishInfo(const By_FishGeneralInfo& info) {
    // Unlike the urchin, this one stops on the base's own result, so neither the entrance clip nor
    // the call is played after a failed set-up.
    if (!By_FishBase::SetFishInfo(info)) return false;
    m_fuhuo = {};  // the effect ends on its own
    m_bInitAppearOne = true;
    PlayAct("appear1");
    MusicManage::PlayMusicByNum("by_fishcall", -1);
    return true;
}

void By_ViolentPufferKing::DisplayPassEffect() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    // A failed load or another asset type gives null here, and then no effect is made.
    auto* tmpl = dynamic_cast<engine::Template*>(By_AssetLoader::Load(kReviveKey).get());
    engine::SceneObject* eff = (tmpl && body) ? engine::instantiateTemplate(*tmpl, body->transform()) : nullptr;
    if (!eff) return;
    m_fuhuo = engine::Ref<engine::SceneObject>(eff);
    engine::Transform* tm = eff->transform();
    eff->setActive(true);
    // Zeroed while still under the body, so the effect starts exactly at the body's position.
    tm->setLocalPosition({});
    tm->setLocalRotation(engine::Quaternion::identity());
    // This is a new instance and not a pooled object, so it removes itself after its life instead
    // of being returned.
    eff->add<AutoDestroy>()->fLife = kReviveLife;
    eff->setLayerRecursively(body->layer());
    // Moved up beside the body with its world position kept, so it no longer follows the body. The
    // rotation and the offset of -4 in y and -2 in z after this are in the parent's axes; set
    // before the move, they would turn with the body.
    tm->setParent(body->transform()->parent(), true);
    tm->setLocalRotation(engine::Quaternion::identity());
    tm->setLocalPosition(tm->localPosition() + engine::Vector3{0, -4, -2});
}
