/*
 * Drives the attacks of several fish kinds as small state machines counted in update calls.
 * SetFishInfo prepares a fish, HandleAttack picks the target, starts the "attack0" clip and resets
 * the counter, and AttackUt counts up to the shot or strike; most kinds then return to normal
 * status there. Shots leave as records that queueShot adds to the game container. The octopus,
 * puffer king and sea horse extend the giant attacker, and the small octopus extends the ranged
 * one. Eels and the jelly mother appear at numbered spots, while melee fish swim to a seat and
 * report to the server.
 */
#include "Game_Logic/By/Fish/By_AttackFishKinds.h"

#include <cmath>

#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Fish/By_FishKindTools.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/By/Shared/MusicManage.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"

namespace {

using Status = By_FishBase::FishStatus;
namespace tools = by_fish_tools;

const int32_t kMainTex = engine::propertyId("_MainTex");

// An empty reference is ignored, so callers can pass effects that were never created.
void show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (engine::SceneObject* o = go.get()) o->setActive(on);
}

// Switching off first matters for an effect that is still on: setting it active again would not
// start it over.
void restart(const engine::Ref<engine::SceneObject>& go) {
    show(go, false);
    show(go, true);
}

// A "firePos" object under the body at a local position, made once per body.
void firePoint(engine::Ref<engine::SceneObject>& fire, engine::SceneObject* body, engine::Vector3 local) {
    if (!body) return;
    // The parent check detects a changed body: the point is kept while it hangs under this body,
    // and a new one is made otherwise.
    if (fire && fire->transform()->parent() == body->transform()) return;
    engine::SceneObject* o = engine::SceneObject::create("firePos", body->transform());
    o->transform()->setLocalPosition(local);
    fire = engine::Ref<engine::SceneObject>(o);
}

std::shared_ptr<engine::Texture> loadTexture(const std::string& path) {
    // Null if nothing was loaded or if the loaded asset is not a texture.
    return std::dynamic_pointer_cast<engine::Texture>(By_AssetLoader::Load(path));
}

// The local player's server seat, or -1 (logged) when it is not a seat.
int32_t localSeat(const char* who) {
    const int32_t seat = By_TableItem::g_iServerPos;
    if (seat >= 0 && seat < 4) return seat;
    LogManager::getInst()->LogError(std::string(who) + " local seat " + std::to_string(seat) + " is outside 0..3");
    return -1;
}

// Copies the shot and the fish's identity into a record from the container. The record may have
// been used before, so each field is written for every shot. It is moved away at the end and must
// not be touched after that. Without a container no shot is queued.
void queueShot(By_FishBase& f, engine::Vector3 from, engine::Vector3 to, int32_t shotId, int32_t shotType,
               int32_t target) {
    By_GameContain* c = f.gameContainer();
    if (!c) return;
    std::shared_ptr<By_FishShotGeneralInfo> rec = c->GetIdleFishShotGeneral();
    rec->targetPosition = to;
    rec->iShotID = shotId;
    rec->iShotType = shotType;
    rec->position = from;
    rec->iFishType = f.m_iFishType;
    rec->iMainID = f.m_iMainID;
    rec->iSubID = f.m_iSubID;
    rec->iTarget = target;
    c->AddFishShotGeneralInfo(std::move(rec));
}

void lookAt(By_FishBase& f, engine::Vector3 target) {
    if (engine::SceneObject* body = f.m_pFishBodyInfo.get()) body->transform()->lookAt(target);
}

}  // namespace

// ---- giant attacker ----

std::shared_ptr<engine::Material> By_GaintAttackFish::bodyMaterial() const {
    // Returns the shared material, so a texture set on it shows on whatever else uses that
    // material. Null without a renderer, which is why callers test it.
    engine::Renderer* r = m_fishRender.get();
    return r ? r->sharedMaterial() : nullptr;
}

bool By_GaintAttackFish::SetFishInfo(const By_FishGeneralInfo& info) {
    if (!By_FishBase::SetFishInfo(info)) return false;
    m_fishStatus = Status::ENTER_SCREEN_STATUS;
    if (IBy_FishAnimManage* anim = animManage()) anim->ChangeSpeed(this, 1);
    m_iVoilentCurTime = 0;
    // The length of the attack clip in frames is stored under the fish type; AttackUt ends the
    // attack when its counter reaches it.
    m_iAttackTimeMax[m_iFishType] = SecondsToFrames(AnimTime("attack0"));
    // Taken before VoilentUt can swap the texture, so that Destory can put the original back into
    // the shared material.
    if (auto mat = bodyMaterial()) m_oraignTexture = mat->getTexture(kMainTex);
    m_iShotAppearTime = kShotAppearTime;
    firePoint(m_goFirePos, m_pFishBodyInfo.get(), GetShotStartPos(false));
    return true;
}

void By_GaintAttackFish::AddSpeStatus(By_FishSpeStatus status) {
    By_FishBase::AddSpeStatus(status);
    // The base class has recorded the status by now; only the violent status also changes the
    // behaviour, and a fish that is being destroyed must not be pulled back into it.
    if (status != By_FishSpeStatus::VIOLENT_FISH_STATUS || m_fishStatus == Status::FISH_DESTROY_STATUS) return;
    m_fishStatus = Status::VIOLENT_FISH_STATUS;
    BecomeViolent();
}

// Ignores the target number and aims at the local player's seat. An invalid seat gives -1 and the
// zero vector, so the position table is never indexed with -1. By_Octopus has its own version that
// does use the number.
engine::Vector3 By_GaintAttackFish::GetAttackTarget(int32_t, int32_t& seat) {
    seat = localSeat("By_GaintAttackFish");
    return seat < 0 ? engine::Vector3{} : m_AttackGunPos[static_cast<size_t>(seat)];
}

// Stores target and shot id for ShotBullet, which runs some frames later. The counter restarts at
// 0, so the first AttackUt call is frame 1.
void By_GaintAttackFish::HandleAttack(int32_t iTarget, int32_t iShotId, int32_t) {
    m_v3AttackTarget = GetAttackTarget(iTarget, m_iAttackTarget);
    lookAt(*this, m_v3AttackTarget);
    PlayAct("attack0");
    m_iAttackTimes = 0;
    m_iShotID = iShotId;
}

// With a shot frame of 15 and a clip of 40 frames, call 15 fires and call 40 returns to swimming.
// If both numbers are equal, the shot still goes out because it is tested first; a clip shorter
// than the shot frame ends the attack without a shot.
void By_GaintAttackFish::AttackUt() {
    ++m_iAttackTimes;
    if (m_iAttackTimes == m_iShotAppearTime) ShotBullet();
    if (m_iAttackTimes >= m_iAttackTimeMax[m_iFishType]) {
        m_fishStatus = Status::NORMAL_FISH_STATUS;
        PlayAct("swim0");
    }
}

void By_GaintAttackFish::ShotBullet() {
    engine::SceneObject* fire = m_goFirePos.get();
    // Falls back from the fire point to the body and then to the origin, so a missing object does
    // not stop the shot.
    const engine::Vector3 from =
        fire ? fire->transform()->position()
             : (m_pFishBodyInfo ? m_pFishBodyInfo->transform()->position() : engine::Vector3{});
    queueShot(*this, from, m_v3AttackTarget, m_iShotID, m_iShotType, m_iAttackTarget);
}

engine::Vector3 By_GaintAttackFish::GetShotStartPos(bool) { return {0, 0, 0}; }

std::shared_ptr<engine::Texture> By_GaintAttackFish::GetViolentTexture() {
    // For fish type 12 this loads "by/game/fish/Texture/12_2".
    return loadTexture("by/game/fish/Texture/" + std::to_string(m_iFishType) + "_2");
}

void By_GaintAttackFish::BecomeViolent() {
    // The effect is moved to the body before it restarts, so it does not begin at its previous
    // place.
    if (engine::SceneObject* eff = m_pVoilentEffect.get())
        if (engine::SceneObject* body = m_pFishBodyInfo.get())
            eff->transform()->setLocalPosition(body->transform()->localPosition());
    restart(m_pVoilentEffect);
    m_iVoilentCurTime = 0;
    if (engine::ClipPlayer* a = m_kaungbaoAni.get()) {
        a->stop();
        a->play("eff_fish_kuangbao");
    }
    LogManager::getInst()->LogError("fish violent not implement");
}

void By_GaintAttackFish::VoilentUt() {
    // Counts first and compares afterwards: with a total of 30, calls 1 to 30 return here and call
    // 31 makes the change.
    if (++m_iVoilentCurTime <= m_iVoilentTotalTime) return;
    if (auto mat = bodyMaterial()) {
        mat->setTexture(kMainTex, GetViolentTexture());
        m_orginMaterial = mat;
        m_orginShader = mat->shaderName();
    }
    show(m_pVoilentEffect, false);
    if (engine::ClipPlayer* a = m_kaungbaoAni.get()) a->stop();
    m_iVoilentCurTime = 0;
    m_fishStatus = Status::NORMAL_FISH_STATUS;
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->transform()->setLocalScale({1.2f, 1.2f, 1.2f});
    PlayAct("swim0");
}

void By_GaintAttackFish::Destory(bool isHide) {
    // Undoes the violent texture before the base class takes the fish down, while the renderer can
    // still be reached through this fish. Otherwise the next user of the material would keep it.
    if (auto mat = bodyMaterial()) mat->setTexture(kMainTex, m_oraignTexture);
    m_oraignTexture = nullptr;
    By_FishBase::Destory(isHide);
}

// ---- octopus, puffer king, sea horse ----

bool By_Octopus::SetFishInfo(const By_FishGeneralInfo& info) {
    if (!By_GaintAttackFish::SetFishInfo(info)) return false;
    // Must follow the giant attacker's SetFishInfo, which sets the default shot frame and would
    // overwrite this value. The puffer king and the sea horse follow the same order.
    m_iShotAppearTime = 15;
    return true;
}

// Here the target is an index into the octopus's own attack points, not a seat. A number that
// fails the check is logged and answered with the zero vector.
engine::Vector3 By_Octopus::GetAttackTarget(int32_t target, int32_t& index) {
    index = target;
    if (!AttackTargetCheck(target)) {
        LogManager::getInst()->LogError(std::string(TAG) + "attack point " + std::to_string(target) +
                                        " is outside 0..14");
        return {};
    }
    return m_staAttckPoint(target);
}

void By_Octopus::NormalUt() {
    By_GaintAttackFish::NormalUt();
    engine::SceneObject* body = m_pFishBodyInfo.get();
    // Runs after the base update, so the fixed heading replaces whatever that update set. For
    // local seats 2 and 3 the y angle becomes 180 on each call, while x and z are kept.
    if (!body || (By_TableItem::g_iServerPos != 2 && By_TableItem::g_iServerPos != 3)) return;
    const engine::Vector3 e = body->transform()->eulerAngles();
    body->transform()->setRotation(engine::Quaternion::euler(e.x, 180, e.z));
}

void By_Octopus::AttackUt() {
    By_GaintAttackFish::AttackUt();
    if (m_iAttackTimes == 13) LogManager::getInst()->LogError("fish attack not implement");
}

bool By_PufferKing::SetFishInfo(const By_FishGeneralInfo& info) {
    if (!By_GaintAttackFish::SetFishInfo(info)) return false;
    m_iShotAppearTime = 3;
    return true;
}

void By_PufferKing::AttackUt() {
    By_GaintAttackFish::AttackUt();
    if (m_iAttackTimes == 1) LogManager::getInst()->LogError("fish attack not implement");
}

bool By_SeaHorse::SetFishInfo(const By_FishGeneralInfo& info) {
    if (!By_GaintAttackFish::SetFishInfo(info)) return false;
    m_iShotAppearTime = 9;
    return true;
}

// Repeats the giant attacker's counting instead of calling it, because a call would advance the
// counter twice per frame. The fire effect goes on at frame 1, the shot leaves at frame 9 and the
// effect goes off when the clip length is reached.
void By_SeaHorse::AttackUt() {
    ++m_iAttackTimes;
    if (m_iAttackTimes == 1) show(m_goFireEffect, true);
    if (m_iAttackTimes == 8) LogManager::getInst()->LogError("fish attack not implement");
    if (m_iAttackTimes == m_iShotAppearTime) ShotBullet();
    if (m_iAttackTimes >= m_iAttackTimeMax[m_iFishType]) {
        show(m_goFireEffect, false);
        m_fishStatus = Status::NORMAL_FISH_STATUS;
        PlayAct("swim0");
    }
}

// ---- ranged attacker ----

bool By_RtAttackFish::SetFishInfo(const By_FishGeneralInfo& info) {
    if (!By_FishBase::SetFishInfo(info)) return false;
    m_iAttackPos = -1;
    m_pAggressiveInfo->Rest();
    return true;
}

// Unlike the giant attacker, the shot is queued at once; AttackUt only waits for the animation to
// finish.
void By_RtAttackFish::HandleAttack(int32_t iTarget, int32_t iShotId, int32_t iShotType) {
    By_FishBase::HandleAttack(iTarget, iShotId, iShotType);
    // An attack on the local player is dropped while less than kEnterGraceMs has passed since that
    // player entered. The status goes back to normal here because no AttackUt run follows to do
    // it. Attacks on other seats are not held back.
    if (iTarget == By_TableItem::g_iServerPos)
        if (auto player = tools::playerAt(iTarget);
            player && By_GameContain::GetNowTime() - player->m_iEnterTime < kEnterGraceMs) {
            m_fishStatus = Status::NORMAL_FISH_STATUS;
            return;
        }
    m_iAttackPos = iTarget;
    m_iAttackTimes = 0;
    // Target 0 uses the left gun position; each other number uses the right one.
    m_iAttackTarget = iTarget == 0 ? m_leftGunAttackedPos : m_rightGunAttackedPos;
    lookAt(*this, m_iAttackTarget);
    // Measured on the first attack of a fish type and then reused: twice the clip length. AttackUt
    // depends on this entry, since a missing one would read as 0 and end the attack on its first
    // call.
    if (!m_iTotalAttackTimes.contains(m_iFishType)) m_iTotalAttackTimes[m_iFishType] = SecondsToFrames(2 * AnimTime("attack0"));
    PlayAct("attack0");
    const engine::Vector3 from = m_pFishBodyInfo ? m_pFishBodyInfo->transform()->localPosition() : engine::Vector3{};
    queueShot(*this, from, m_iAttackTarget, iShotId, iShotType, iTarget);
    const std::vector<int32_t> sounds = By_FishProfiles::GetFishMusicSkill(m_iFishType);
    // Only the first listed sound is played: for 7 and 9 the name is "by_fishskill_7".
    if (!sounds.empty()) MusicManage::PlayMusicByNum("by_fishskill_" + std::to_string(sounds.front()), -1);
}

void By_RtAttackFish::AttackUt() {
    if (++m_iAttackTimes < m_iTotalAttackTimes[m_iFishType]) return;
    m_fishStatus = Status::NORMAL_FISH_STATUS;
    PlayAct("swim0");
}

bool By_SmallOctopus::SetFishInfo(const By_FishGeneralInfo& info) {
    if (!By_RtAttackFish::SetFishInfo(info)) return false;
    m_pFishBodyInfo->transform()->setLocalRotation(engine::Quaternion::euler(352, 180, 0));
    return true;
}

void By_SmallOctopus::NormalUt() {
    By_RtAttackFish::NormalUt();
    // Set after the base update on each call, so a rotation coming from the movement does not
    // last; the tilt from SetFishInfo ends here too.
    if (engine::SceneObject* body = m_pFishBodyInfo.get())
        body->transform()->setLocalRotation(engine::Quaternion::euler(0, 180, 0));
}

// ---- garden eels ----

bool By_GardenEels::SetFishInfo(const By_FishGeneralInfo& info) {
    // The track id is used as a spot number from 1 to 11 and is checked before the base setup, so
    // a bad one is refused before the fish is set up.
    m_iPos = info.iTrackID;
    if (m_iPos < 1 || m_iPos > static_cast<int32_t>(m_position.size())) {
        LogManager::getInst()->LogError("By_GardenEels spot " + std::to_string(m_iPos) + " is outside 1..11, fish not set up");
        return false;
    }
    By_FishBase::SetFishInfo(info);
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return false;  // nothing to rise without a body
    m_bCycle = true;
    m_iMaxExistFrames = m_iExistFrames = kLifeFrames;
    // -1 marks lengths that have not been measured yet; later setups reuse the stored values and
    // only refill the countdowns below.
    if (m_iAttackTimeMax == -1) {
        m_iAttackTimeMax = SecondsToFrames(AnimTime("attack0"));
        m_iAppearTimeMax = SecondsToFrames(AnimTime("appear"));
        m_iDisAppearTimeMax = SecondsToFrames(AnimTime("disappear0"));
    }
    m_iAppearTime = m_iAppearTimeMax;
    m_iDisAppearTime = m_iDisAppearTimeMax;
    PlayAct("appear");
    m_iAttackTarget = 0;
    m_iShotID = 0;
    m_iShotType = 0;
    firePoint(m_goFirePos, body, {-0.03f, 1.656f, 1.73f});
    // Hidden until NormalUt has moved it to its spot; otherwise it would show for a moment at its
    // old place.
    body->setActive(false);
    if (!m_bSetTexture) {
        m_bSetTexture = true;
        // A draw of 0 keeps the current texture, and a draw of 1 loads the variant ending in "_1".
        // The flag above limits the draw to once per fish object.
        const int32_t r = shared().Range(0, 2);
        if (r > 0 && m_fishRender)
            if (auto mat = m_fishRender->sharedMaterial())
                mat->setTexture(kMainTex, loadTexture("by/game/fish/Texture/" + std::to_string(m_iFishType) + "_" +
                                                      std::to_string(r)));
    }
    return true;
}

void By_GardenEels::InitAnim() {
    RegisterAnim();
    ChangeSpeed(1);
    if (IBy_FishAnimManage* anim = animManage()) anim->ChangeSpeed(this, 1);
}

void By_GardenEels::NormalUt() {
    // From 3 the third call reaches 0 and starts "standby0"; the next call goes to -1, and from
    // then on the first test stops the countdown.
    if (m_iAppearTime >= 0 && --m_iAppearTime == 0) PlayAct("standby0");
    --m_iExistFrames;
    engine::SceneObject* body = m_pFishBodyInfo.get();
    // The first call places the body and the second shows it, so it is never visible before it has
    // been moved.
    if (body && m_iExistFrames == m_iMaxExistFrames - 1) {
        body->transform()->setLocalPosition(m_position[static_cast<size_t>(m_iPos - 1)]);
        body->transform()->setRotation(engine::Quaternion::euler(0, 180, 0));
    } else if (body && m_iExistFrames == m_iMaxExistFrames - 2) {
        body->setActive(true);
    }
    if (m_iExistFrames <= 0) m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
}

void By_GardenEels::HandleAttack(int32_t, int32_t iShotId, int32_t) {
    m_iAttackTarget = localSeat("By_GardenEels");
    if (m_iAttackTarget >= 0 && m_pFishBodyInfo) {
        const engine::Vector3 gun = By_GaintAttackFish::m_AttackGunPos[static_cast<size_t>(m_iAttackTarget)];
        // Uses the body's own height for the aim, so the eel turns sideways without tilting up or
        // down. The shot itself goes to the real gun position.
        m_v3AttackTarget = {gun.x, m_pFishBodyInfo->transform()->position().y, gun.z};
        lookAt(*this, m_v3AttackTarget);
    }
    PlayAct("attack0");
    m_iAttackTimes = 0;
    m_iShotID = iShotId;
}

void By_GardenEels::AttackUt() {
    ++m_iAttackTimes;
    if (m_iAttackTimes == m_iShotAppearTime) ShotBullet();
    if (m_iAttackTimes < m_iAttackTimeMax) return;
    m_fishStatus = Status::NORMAL_FISH_STATUS;
    PlayAct("standby0");
    // HandleAttack turned the eel towards the gun, so its resting direction has to be restored.
    if (m_pFishBodyInfo) m_pFishBodyInfo->transform()->setRotation(engine::Quaternion::euler(0, 180, 0));
}

void By_GardenEels::ShotBullet() {
    // Without a valid local seat the attack clip still plays, but no shot is made and the table is
    // not indexed with -1.
    if (m_iAttackTarget < 0) return;
    engine::SceneObject* fire = m_goFirePos.get();
    const engine::Vector3 from = fire ? fire->transform()->position() : engine::Vector3{};
    queueShot(*this, from, By_GaintAttackFish::m_AttackGunPos[static_cast<size_t>(m_iAttackTarget)], m_iShotID,
              m_iShotType, m_iAttackTarget);
}

void By_GardenEels::FishOutBoardUt() {
    // The counter is still full on the first call, which starts the clip once. With 20 frames,
    // call 20 brings it to 0 and passes on to the base class.
    if (m_iDisAppearTime == m_iDisAppearTimeMax) PlayAct("disappear0");
    if (--m_iDisAppearTime < 1) By_FishBase::FishOutBoardUt();
}

// ---- melee fish ----

std::array<float, 4> By_MeleeAttackFish::StrikeX(float aspect) {
    if (aspect <= 1.35f) return {-3.75f, -1.1f, 1.1f, 3.75f};
    if (aspect <= 1.5f) return {-4.0f, -1.2f, 1.2f, 4.0f};
    return {-4.6f, -1.45f, 1.45f, 4.6f};
}

By_MeleeAttackFish::By_MeleeAttackFish(By_FishContain* contain) : By_FishBase(contain) {
    if (m_offsetAttackPos.empty())
        m_offsetAttackPos = {{0.3f, 0, 3.3f}, {-0.3f, 0, 3.3f}, {0.6f, 0, 3.1f},
                             {-0.6f, 0, 3.1f}, {-0.9f, 0, 2.8f}, {0.9f, 0, 2.8f}};
    if (By_FishParam::h_Screen <= 0) return;  // the screen is not known yet: the defaults stay
    // Set for every aspect, so a wide screen after a narrow one gets the wide values back.
    const float aspect = static_cast<float>(By_FishParam::w_Screen) / static_cast<float>(By_FishParam::h_Screen);
    const std::array<float, 4> x = StrikeX(aspect);
    for (size_t i = 0; i < 4; ++i) m_AttackGunPos[i].x = x[i];
}

bool By_MeleeAttackFish::SetFishInfo(const By_FishGeneralInfo& info) {
    if (!By_FishBase::SetFishInfo(info)) return false;
    m_iAttackPos = -1;
    m_meleeStatus = MeleeAttackStatus::NOT_ATTACK;
    // Cleared under the main id, so the fish can report one strike again.
    m_attackFish[m_iMainID] = false;
    m_iExistFrames = 200;
    m_attackEffKey = kStrikeEffectKey;
    By_GameContain* c = gameContainer();
    // The effect is borrowed from the container under its key and hung on the body; Destory has to
    // give it back under the same key. Without a container the fish attacks without it.
    if (engine::SceneObject* eff = c ? c->GetGameObject(m_attackEffKey) : nullptr) {
        eff->transform()->setParent(m_pFishBodyInfo->transform(), false);
        eff->transform()->setLocalPosition({-0.005f, 0.14f, 0.54f});
        eff->transform()->setLocalRotation(engine::Quaternion::identity());
        eff->setActive(false);
        m_attackEff = engine::Ref<engine::SceneObject>(eff);
    }
    if (!m_iTotalAttackTimes.contains(m_iFishType)) m_iTotalAttackTimes[m_iFishType] = SecondsToFrames(2 * AnimTime("attack0"));
    // The strike frame is 30 percent of the stored attack time, cut to a whole number: 60 frames
    // give 18.
    m_iAttackInteralTimes = engine::truncToInt32(0.3f * static_cast<float>(m_iTotalAttackTimes[m_iFishType]));
    m_fDistance = 0;
    return true;
}

void By_MeleeAttackFish::HandleAttack(int32_t iTarget, int32_t, int32_t) {
    std::shared_ptr<By_PlayerNode> player = tools::playerAt(iTarget);
    if (!player) {
        LogManager::getInst()->LogError("Melee Attack Error1,iTarget=" + std::to_string(iTarget));
        return;
    }
    m_iAttackPos = iTarget;
    // The strike position is chosen by the player's cTableNumExtra, not by iTarget, so it gets its
    // own range check.
    const int32_t seat = player->cTableNumExtra;
    if (seat < 0 || seat >= 4) {
        LogManager::getInst()->LogError("Melee Attack Error2,iTarget=" + std::to_string(seat));
        return;
    }
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    const engine::Vector3 strike = m_AttackGunPos[static_cast<size_t>(seat)];
    m_vecAttack = {strike.x, body->transform()->position().y, strike.z};
    // The remainder keeps the sign in C++, so 6 is added to stay within 0..5: sub id -1 gives 5
    // and 7 gives 1. Fish with different remainders stop at different points around the seat.
    const int32_t offset = ((m_iSubID % 6) + 6) % 6;
    m_vecMoveAim = m_vecAttack + m_offsetAttackPos[static_cast<size_t>(offset)];
    body->transform()->lookAt(m_vecMoveAim);
    m_vecStart = body->transform()->position();
    // The distance is measured once at the start; ATTACK_MOVE compares the way already covered
    // with it.
    m_fDistance = (m_vecMoveAim - m_vecStart).magnitude();
    m_iAttackTimes = 0;
    m_iWaitTimes = 0;
    m_meleeStatus = MeleeAttackStatus::ATTACK_MOVE;
    PlayAct("swim0");
    m_attackFish[m_iMainID] = false;
}

bool By_MeleeAttackFish::ChangeFishStatus(FishStatus next) {
    // A new attack request during a running attack is answered with true without asking the base
    // class.
    if (next == Status::ATTACK_FISH_STATUS && m_fishStatus == Status::ATTACK_FISH_STATUS) return true;
    return By_FishBase::ChangeFishStatus(next);
}

void By_MeleeAttackFish::AttackUt() {
    // Tested before the attack steps, so a fish leaves with the others even in the middle of a
    // strike.
    if (tableItem && tableItem->m_screenStatus == By_TollGateStatus::ALL_FISH_LEAVE) {
        m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
        return;
    }
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    engine::Transform* tm = body->transform();
    switch (m_meleeStatus) {
        case MeleeAttackStatus::ATTACK_MOVE: {
            if ((tm->position() - m_vecStart).magnitude() < m_fDistance) {
                tools::moveForward(tm, kMoveStep);
                break;
            }
            m_meleeStatus = MeleeAttackStatus::WAIT;
            m_iWaitTimes = 0;
            m_iWaitMaxTimes = shared().Range(10, 19);
            // The last step can overshoot the point, so the fish is set exactly on it.
            tm->setPosition(m_vecMoveAim);
            // Only the attacked seat reports, once per fish; the server decides.
            if (m_iAttackPos == By_TableItem::g_iServerPos && !m_attackFish[m_iMainID]) {
                By_UdpMeleeAttackDef rec;
                rec.cMsgType = kMsgType;
                rec.cPos = static_cast<uint8_t>(m_iAttackPos);
                rec.usFishType = static_cast<uint16_t>(m_iFishType);
                rec.sMainID = static_cast<uint32_t>(m_iMainID);
                if (By_FishMainLogic* main = tools::session()) main->SendTableMsg(kMsgType, rec);
                m_attackFish[m_iMainID] = true;
            }
            break;
        }
        case MeleeAttackStatus::WAIT:
            // The fish has been facing its stopping point, which is offset from the seat; on the
            // first waiting frame it turns to the seat itself.
            if (++m_iWaitTimes == 1) tm->lookAt(m_vecAttack);
            if (m_iWaitTimes >= m_iWaitMaxTimes) {
                m_meleeStatus = MeleeAttackStatus::ATTACK;
                PlayAct("attack0");
            }
            break;
        case MeleeAttackStatus::ATTACK:
            // The effect restarts whenever the playing frame equals the strike frame. No next step
            // is set here; the fish stays in it until its status changes elsewhere.
            if (IBy_FishAnimManage* anim = animManage();
                anim && m_pAnimationInfo && anim->GetBakedFrame(this) == m_iAttackInteralTimes)
                restart(m_attackEff);
            break;
        case MeleeAttackStatus::NOT_ATTACK: break;
    }
}

void By_MeleeAttackFish::Destory(bool isHide) {
    if (engine::SceneObject* eff = m_attackEff.get()) {
        // Detached before it is returned and before the base class takes the body down, so the
        // effect does not stay tied to a body it no longer belongs to.
        if (m_pFishBodyInfo) eff->transform()->setParent(m_pFishBodyInfo->transform()->parent(), false);
        if (By_GameContain* c = gameContainer()) c->ReturnGameObject(m_attackEffKey, eff, true);
    }
    m_attackEff = {};
    By_FishBase::Destory(isHide);
}

// ---- jelly mother ----

bool By_JellyMother::Shotted(int32_t id) const {
    return std::find(m_lisShottedID.begin(), m_lisShottedID.end(), id) != m_lisShottedID.end();
}

bool By_JellyMother::SetFishInfo(const By_FishGeneralInfo& info) {
    if (info.iTrackID < 1 || info.iTrackID > static_cast<int32_t>(m_v3AppearPosition.size())) {
        LogManager::getInst()->LogError("By_JellyMother spot " + std::to_string(info.iTrackID) +
                                        " is outside 1..4, fish not set up");
        return false;
    }
    By_FishBase::SetFishInfo(info);
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return false;  // a mother without a body would fail on its next update
    if (IBy_FishAnimManage* anim = animManage()) anim->ChangeSpeed(this, 1);
    // Built once and kept for later setups. The emitters are collected at the same time so that
    // HandleAttack can clear them, and the effect stays hidden until an attack starts.
    if (!m_oEjectionEffect) {
        auto* tmpl = dynamic_cast<engine::Template*>(By_AssetLoader::Load(m_strEjectionKey).get());
        if (engine::SceneObject* eff = tmpl ? engine::instantiateTemplate(*tmpl, body->transform()) : nullptr) {
            eff->transform()->setLocalPosition({});
            eff->setActive(true);
            m_lisParticles.clear();
            for (engine::ParticleEmitter* p : eff->getAllInChildren<engine::ParticleEmitter>(true))
                m_lisParticles.emplace_back(p);
            eff->setActive(false);
            m_oEjectionEffect = engine::Ref<engine::SceneObject>(eff);
        }
    }
    m_iMaxExistFrames = m_iExistFrames = kLifeFrames;
    m_iEjectMaxTime = SecondsToFrames(AnimTime("attack0"));
    // The point 60 percent into the clip: 50 frames give 30.
    m_iUrchinTime = engine::truncToInt32(0.6f * static_cast<float>(m_iEjectMaxTime));
    // Shot ids belong to one life of the fish; old ones would make HandleAttack reject a new shot
    // with the same id.
    m_lisShottedID.clear();
    tools::ownTransparentMaterial(*this);
    return true;
}

void By_JellyMother::NormalUt() {
    --m_iExistFrames;
    // Spots are numbered from 1, so spot 1 is entry 0. The position is set on the first update
    // only.
    if (m_iExistFrames == m_iMaxExistFrames - 1 && m_pFishBodyInfo)
        m_pFishBodyInfo->transform()->setLocalPosition(m_v3AppearPosition[static_cast<size_t>(m_iTrackID - 1)]);
    if (m_iExistFrames < 1)
        m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
    else
        tools::fadeIn(*this);
}

bool By_JellyMother::ChangeFishStatus(FishStatus next) {
    // The special rules apply only to an attack request during an attack; other changes go to the
    // base class.
    if (next != Status::ATTACK_FISH_STATUS || m_fishStatus != Status::ATTACK_FISH_STATUS)
        return By_FishBase::ChangeFishStatus(next);
    By_TableItem* t = tableItem;
    if (t && t->m_lastFishShotInfo.bTrackAttack) {
        if (Shotted(t->m_lastFishShotInfo.cShotID)) LogManager::getInst()->LogError("urchin track not implement");
        return false;
    }
    // With the mark at 30, a second attack is refused at frame 29 and accepted from frame 30 on,
    // after the running effect has been hidden.
    if (m_iNowEjectTime < m_iUrchinTime) return false;
    show(m_oEjectionEffect, false);
    return true;
}

void By_JellyMother::HandleAttack(int32_t, int32_t iShotId, int32_t) {
    const bool tracking = tableItem && tableItem->m_lastFishShotInfo.bTrackAttack;
    // A tracking message with an unknown id and an id already in the list both return the fish to
    // normal. Only a new id outside tracking gets past both tests and starts the clip.
    if (tracking && !Shotted(iShotId)) {
        m_fishStatus = Status::NORMAL_FISH_STATUS;
        return;
    }
    if (Shotted(iShotId)) {
        m_fishStatus = Status::NORMAL_FISH_STATUS;
        LogManager::getInst()->LogError("urchin track not implement");
        return;
    }
    m_iNowEjectTime = 0;
    m_iShotID = iShotId;
    PlayAct("attack0");
    restart(m_oEjectionEffect);
    for (auto& p : m_lisParticles)
        if (p) p->clear();
}

void By_JellyMother::AttackUt() {
    const int32_t t = ++m_iNowEjectTime;
    if (t == m_iUrchinTime - 7) LogManager::getInst()->LogError("fish attack not implement");
    if (t == m_iUrchinTime) {
        ++m_iEjectDirection;
        // The id is stored when the mark is reached, not when the attack begins, so an attack cut
        // off earlier leaves no entry.
        m_lisShottedID.push_back(m_iShotID);
        LogManager::getInst()->LogError("eject urchin not implement");
    }
    if (t >= m_iEjectMaxTime) {
        m_fishStatus = Status::NORMAL_FISH_STATUS;
        PlayAct("swim0");
        show(m_oEjectionEffect, false);
    }
}
