/*
 * Runs the fish that stand at a fixed spot or close into a shell, from set-up through hits, death
 * and fade-out to clean-up. Set-up lets the base build the body, then finds the body's effect
 * children by name and keeps references that later handlers show and hide. The bucket and the
 * mussel share the helpers for standing, counting down their life and borrowing a death effect
 * from the container's pool, which their Destory hands back. Leaving is a status change made by
 * lifetimeEnds, after which the FishOutBoardUt methods hold back the base's exit until the
 * fade-out has finished.
 */
#include "Game_Logic/By/Fish/By_FixedSpotKinds.h"

#include <algorithm>

#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Fish/By_FishKindTools.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Shared/MusicManage.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

using by_fish_tools::fadeIn;
using by_fish_tools::fadeOut;
using by_fish_tools::ownTransparentMaterial;
using Status = By_FishBase::FishStatus;
using Speak = By_FishBase::FishSpeakType;

// Null when the body or the path is missing. Set-up then carries on without that effect, because
// show and restart do nothing for an empty reference.
engine::SceneObject* child(engine::SceneObject* body, const std::string& path) {
    engine::Transform* t = body ? body->transform()->find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

void show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (engine::SceneObject* o = go.get()) o->setActive(on);
}

// Hidden and shown again, so that its effect starts over.
void restart(const engine::Ref<engine::SceneObject>& go) {
    show(go, false);
    show(go, true);
}

// The fixed-spot set-up shared by the bucket and the mussel: the body at its
// spot for a 200-frame life, its effect shown, transparent, the appear effect
// restarted and, for seats 2 and 3, mirrored in depth.
void standAtSpot(By_FishBase& f, engine::Vector3 spot, engine::Ref<engine::SceneObject>& effect,
                 engine::Ref<engine::SceneObject>& appear) {
    // The body is used without a null test here, so a caller has to check it first, as both
    // SetFishInfo methods that call this do.
    engine::SceneObject* body = f.m_pFishBodyInfo.get();
    engine::Transform* tm = body->transform();
    // lifetimeEnds reads this flag: with it set, the fish also leaves early when the table sends
    // its fish away.
    f.m_bCycle = true;
    tm->setLocalPosition(spot);
    tm->setLocalRotation(engine::Quaternion::identity());
    f.m_iExistFrames = By_Bucket::kLifeFrames;
    effect = engine::Ref<engine::SceneObject>(child(body, "eff"));
    show(effect, true);
    ownTransparentMaterial(f);
    appear = engine::Ref<engine::SceneObject>(child(body, "eff_chuxian"));
    restart(appear);
    // Seats 0 and 1 keep the scale the body came with.
    if (By_TableItem::g_iServerPos > 1) tm->setLocalScale({1, 1, -1});
}

// One frame of a fixed-spot fish's life; true once it leaves (its collision
// points stay until it is destroyed).
bool lifetimeEnds(By_FishBase& f) {
    // Counted down before the test: starting from 200, the counter reaches 0 on the 200th call,
    // and that call reports the end. A frame that does not come through here, such as one spent in
    // HitUt, uses up no life.
    --f.m_iExistFrames;
    if (f.m_iExistFrames <= 0 ||
        (f.m_bCycle && f.tableItem && f.tableItem->m_screenStatus == By_TollGateStatus::ALL_FISH_LEAVE)) {
        f.m_fishStatus = Status::FISH_OUT_BOARD_STATUS;
        return true;
    }
    return false;
}

// The death effect from the pool, standing where the body stands.
engine::SceneObject* placeDeathEffect(By_FishBase& f, const std::string& key) {
    engine::SceneObject* body = f.m_pFishBodyInfo.get();
    By_GameContain* c = f.gameContainer();
    // No effect without a container, a body or a pooled object. The callers store the null, and
    // returnDeathEffect later skips it.
    engine::SceneObject* eff = (c && body) ? c->GetGameObject(key) : nullptr;
    if (!eff) return nullptr;
    // Parented first and without keeping its world position, so that the body's local position
    // copied next means the same place for both. Rotation and scale are not copied, so a mirrored
    // body does not mirror its effect.
    eff->transform()->setParent(body->transform()->parent(), false);
    eff->transform()->setLocalPosition(body->transform()->localPosition());
    eff->setActive(true);
    return eff;
}

void returnDeathEffect(By_FishBase& f, engine::Ref<engine::SceneObject>& eff, const std::string& key, bool isHide) {
    if (engine::SceneObject* o = eff.get())
        if (By_GameContain* c = f.gameContainer()) c->ReturnGameObject(key, o, isHide);
    // Emptied even when nothing was returned, so a second call cannot hand the same object to the
    // pool twice.
    eff = {};
}

void lowerBody(By_FishBase& f, float dz) {
    if (engine::SceneObject* body = f.m_pFishBodyInfo.get()) {
        engine::Vector3 p = body->transform()->localPosition();
        // Only the local depth changes. A mussel at spot 2 stands at z 0.95, and lowering it by
        // 0.7 leaves it at 0.25.
        p.z -= dz;
        body->transform()->setLocalPosition(p);
    }
}

bool spotRefused(const char* kind, int32_t spot, size_t first, size_t count) {
    // The range is first up to but not including first + count. The bucket passes 0 and 5 and
    // accepts 0..4; the mussel passes 1 and 4 and accepts 1..4. True means refused, and the
    // callers stop before the base has set anything up.
    if (spot >= static_cast<int32_t>(first) && spot < static_cast<int32_t>(first + count)) return false;
    LogManager::getInst()->LogError(std::string(kind) + " spot " + std::to_string(spot) + " is outside " +
                                    std::to_string(first) + ".." + std::to_string(first + count - 1) +
                                    ", fish not set up");
    return true;
}

}  // namespace

void By_FirstMeeting::Meet() {
    // The flag is static per kind, so the preferences are read once per process. A 0 stays 0 until
    // the process ends, even though the key is stored by then, so later fish of the kind still
    // count as part of the first meeting.
    if (flag != -1) return;
    const std::string stored = key + std::to_string(AppInfo::iUserId);
    engine::Prefs& prefs = engine::appPrefs();
    if (prefs.hasKey(stored)) {
        flag = 1;
        return;
    }
    flag = 0;
    prefs.setInt(stored, 1);
    prefs.save();
}

// ---- bucket and drum ----

bool By_Bucket::SetFishInfo(const By_FishGeneralInfo& info) {
    // Taken before anything else because GetKey builds the body's key from it.
    m_iPos = info.iTrackID;
    if (spotRefused("By_Bucket", m_iPos, 0, m_position.size())) return false;
    // Types 1000 and 1001 need no animation management: the base answers
    // false for them even with a body.
    By_FishBase::SetFishInfo(info);
    if (!m_pFishBodyInfo) return false;
    standAtSpot(*this, m_position[static_cast<size_t>(m_iPos)], m_effect, m_appearEffect);
    m_bGoldFountain = true;
    // Type 1001 gets the path ending in eff_dead_1001. Destory returns the effect under this same
    // string, so it must not change while an effect is out.
    m_dead_effect_key = BUCKET_DEAD_EFF_PATH + std::to_string(m_iFishType);
    m_newPlayerSpeak.Meet();
    return true;
}

// The spot is part of the key, so the same type has a different body per spot: a drum at spot 3
// ends in "1001_3".
std::string By_Bucket::GetKey() { return kBodyFolder + std::to_string(m_iFishType) + "_" + std::to_string(m_iPos); }

void By_Bucket::InitAnim() {
    // The clips sit on a child named after the type, for example "1000". Without that child or its
    // player the reference stays empty, and the hit code runs on without a clip.
    engine::SceneObject* typeChild = child(m_pFishBodyInfo.get(), std::to_string(m_iFishType));
    m_animation = engine::Ref<engine::ClipPlayer>(typeChild ? typeChild->get<engine::ClipPlayer>() : nullptr);
    if (engine::ClipPlayer* a = m_animation.get()) a->stop();
}

void By_Bucket::Hit() {
    // The reaction starts only if the status change is accepted; a refused change leaves clip,
    // sound and timer alone.
    if (ChangeFishStatus(Status::HIT_FISH_STATUS)) HandleHit();
}

void By_Bucket::HandleHit() {
    auto& hitTimes = m_iTotalHitTimes();
    // The first hit on a type stores the length. HitUt reads the entry with [], which would create
    // a 0 and end the reaction on its first frame if it were missing.
    if (!hitTimes.contains(m_iFishType)) hitTimes[m_iFishType] = HIT_TIME;
    m_iCurHitTime = 0;
    if (engine::ClipPlayer* a = m_animation.get()) {
        // Stopped first so that a hit during a running clip plays it from the start.
        a->stop();
        a->play("beaten0");
    }
    if (m_iFishType == 1001) MusicManage::PlayMusicByNum("hit_drum", -1);
    else if (m_iFishType == 1000) MusicManage::PlayMusicByNum("hit_bucket", -1);
}

void By_Bucket::HitUt() {
    ++m_iCurHitTime;
    // The counter was set to 0 by HandleHit, so the reaction ends on the frame where the count
    // equals the stored length.
    if (m_iCurHitTime < m_iTotalHitTimes()[m_iFishType]) return;
    ChangeFishStatus(Status::NORMAL_FISH_STATUS);
    if (engine::ClipPlayer* a = m_animation.get()) a->stop();
}

void By_Bucket::NormalUt() {
    // No fade-in on the frame that ends the life: the status is already the leaving one, and
    // FishOutBoardUt takes over the fading.
    if (!lifetimeEnds(*this)) fadeIn(*this);
}

// Does the whole death itself without calling the base version, so the timer, the collision
// points, the drop and the death length are handled here.
void By_Bucket::HandleDead(bool bMan, int64_t iExtraMy) {
    m_iCurDeadTime = 0;
    ClearCollision();
    if (bMan) HandleDrop(iExtraMy);
    // Kept in a member so that Destory can give it back. The body is hidden right after, leaving
    // the burst alone in its place.
    m_deadEffect = engine::Ref<engine::SceneObject>(placeDeathEffect(*this, m_dead_effect_key));
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->setActive(false);
    // Written at every death, replacing whatever length the type had stored.
    m_iTotalDeadTimes()[m_iFishType] = kDeadFrames;
    show(m_effect, false);
    HandleSpeak(Speak::DEAD);
    // After the request for the death line, a different line that is still current is cleared
    // together with its timer and taken off the screen.
    if (m_curSpeakType != Speak::NONE && m_curSpeakType != Speak::DEAD) {
        m_curSpeakType = Speak::NONE;
        m_iSpeakTime = 0;
        if (IBy_EffectManager* effects = effectManager()) effects->RemoveSpeak(this);
    }
    show(m_appearEffect, false);
}

void By_Bucket::FishOutBoardUt() {
    show(m_effect, false);
    // Called frame after frame until fadeOut returns true; the base's leaving step does not run
    // before that.
    if (fadeOut(*this)) By_FishBase::FishOutBoardUt();
    show(m_appearEffect, false);
}

void By_Bucket::Destory(bool isHide) {
    // The scale of the type's child is put back to 1 while the body is still held, before the base
    // cleans up.
    if (engine::SceneObject* typeChild = child(m_pFishBodyInfo.get(), std::to_string(m_iFishType)))
        typeChild->transform()->setLocalScale({1, 1, 1});
    returnDeathEffect(*this, m_deadEffect, m_dead_effect_key, isHide);
    By_FishBase::Destory(isHide);
}

// ---- mussel ----

bool By_Mejillon::SetFishInfo(const By_FishGeneralInfo& info) {
    m_iPos = info.iTrackID;
    if (spotRefused("By_Mejillon", m_iPos, 1, m_position.size())) return false;
    // The result is not used; whether set-up worked is judged by the body alone.
    By_FishBase::SetFishInfo(info);
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return false;
    // Spots count from 1 and the table from 0, so spot 4 reads entry 3, which is {3.05, -101,
    // 1.9}.
    standAtSpot(*this, m_position[static_cast<size_t>(m_iPos - 1)], m_effect, m_appearEffect);
    m_defenseEffect = engine::Ref<engine::SceneObject>(child(body, "hudun"));
    show(m_defenseEffect, false);
    m_newPlayerSpeak.Meet();
    return true;
}

void By_Mejillon::NormalUt() {
    if (!lifetimeEnds(*this)) fadeIn(*this);
}

void By_Mejillon::HandleDead(bool bMan, int64_t iExtraMy) {
    By_FishBase::HandleDead(bMan, iExtraMy);
    show(m_effect, false);
    // Placed before lowerBody moves the body, so the burst stands at the spot itself and not 0.7
    // below it in depth.
    m_deadEffect = engine::Ref<engine::SceneObject>(placeDeathEffect(*this, m_dead_effect_key));
    // Set after the base's HandleDead so that 40 frames hold whatever the base stored.
    m_iTotalDeadTimes()[m_iFishType] = By_Bucket::kDeadFrames;
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->setActive(false);
    show(m_appearEffect, false);
    lowerBody(*this, 0.7f);
}

void By_Mejillon::DeadUt() {
    ++m_iCurDeadTime;
    // HandleDead stored 40, so with the counter starting at 0 the 40th call passes this test and
    // destroys the fish.
    if (m_iCurDeadTime < m_iTotalDeadTimes()[m_iFishType]) return;
    m_fishStatus = Status::FISH_DESTROY_STATUS;
    Destory(false);
}

void By_Mejillon::HandleAddDefenseStatus() {
    // A refused change stops here, so the closing clip and the defence effect never appear without
    // the protection status.
    if (!ChangeFishStatus(Status::PROTECTION_FISH_STATUS)) return;
    PlayAct("close0");
    show(m_defenseEffect, true);
}

void By_Mejillon::HandleRemoveDefenseStatus() {
    PlayAct("open0");
    // Written directly instead of through ChangeFishStatus, so reopening does not depend on that
    // method's answer.
    m_fishStatus = Status::NORMAL_FISH_STATUS;
    show(m_defenseEffect, false);
}

void By_Mejillon::FishOutBoardUt() {
    show(m_effect, false);
    if (fadeOut(*this)) By_FishBase::FishOutBoardUt();
    show(m_appearEffect, false);
}

void By_Mejillon::Destory(bool isHide) {
    returnDeathEffect(*this, m_deadEffect, m_dead_effect_key, isHide);
    // HandleDead hid the body; it is made active again before the base takes it, so that it is not
    // handed on hidden.
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->setActive(true);
    By_FishBase::Destory(isHide);
}

// ---- hermit crab ----

bool By_HermitCrab::SetFishInfo(const By_FishGeneralInfo& info) {
    By_FishBase::SetFishInfo(info);
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return false;
    m_effect = engine::Ref<engine::SceneObject>(child(body, "eff"));
    show(m_effect, true);
    ownTransparentMaterial(*this);
    m_appearEffect = engine::Ref<engine::SceneObject>(child(body, "eff_chuxian"));
    restart(m_appearEffect);
    m_yiying = engine::Ref<engine::SceneObject>(child(body, std::to_string(m_iFishType) + "/78_yinying"));
    show(m_yiying, true);
    m_defenseEffect = engine::Ref<engine::SceneObject>(child(body, "hudun"));
    show(m_defenseEffect, false);
    m_newPlayerSpeak.Meet();
    return true;
}

void By_HermitCrab::NormalUt() {
    // The base moves the crab first. Its x and z are kept, while height and rotation are
    // overwritten below, so the order matters: run afterwards, the base could undo the fixed
    // height and facing.
    By_FishBase::NormalUt();
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        engine::Transform* tm = body->transform();
        engine::Vector3 p = tm->localPosition();
        p.y = -101;
        tm->setLocalPosition(p);
        tm->setLocalRotation(engine::Quaternion::euler(0, 270, 0));
    }
    fadeIn(*this);
}

void By_HermitCrab::HandleDead(bool bMan, int64_t iExtraMy) {
    By_FishBase::HandleDead(bMan, iExtraMy);
    lowerBody(*this, 0.7f);
    show(m_effect, false);
    show(m_appearEffect, false);
}

void By_HermitCrab::DeadUt() {
    // The body is looked up again after the base's step, since that step may have ended the fish
    // and released it.
    By_FishBase::DeadUt();
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) body->transform()->setLocalScale({1, 1, 1});
}

void By_HermitCrab::HandleAddDefenseStatus() {
    if (!ChangeFishStatus(Status::PROTECTION_FISH_STATUS)) return;
    show(m_defenseEffect, true);
    PlayAct("close0");
}

void By_HermitCrab::HandleRemoveDefenseStatus() {
    show(m_defenseEffect, false);
    PlayAct("swim0");
    m_fishStatus = Status::NORMAL_FISH_STATUS;
}

void By_HermitCrab::FishOutBoardUt() {
    show(m_effect, false);
    show(m_appearEffect, false);
    // The shadow is a separate child and is hidden at once instead of fading with the body.
    show(m_yiying, false);
    if (fadeOut(*this)) By_FishBase::FishOutBoardUt();
    show(m_appearEffect, false);
}

// ---- helmet ----

bool By_Helmet::SetFishInfo(const By_FishGeneralInfo& info) {
    By_FishBase::SetFishInfo(info);
    // Judged by the body, not by the base's result, as with the mussel and the crab.
    if (!m_pFishBodyInfo.get()) return false;
    m_newPlayerSpeak.Meet();
    return true;
}

void By_Helmet::HandleAddDefenseStatus() {
    // The closing clip plays only when the protection status was accepted.
    if (ChangeFishStatus(Status::PROTECTION_FISH_STATUS)) PlayAct("close0");
}

void By_Helmet::HandleRemoveDefenseStatus() {
    // Goes straight back to the swimming clip; there is no separate opening clip as the mussel
    // has.
    PlayAct("swim0");
    m_fishStatus = Status::NORMAL_FISH_STATUS;
}
