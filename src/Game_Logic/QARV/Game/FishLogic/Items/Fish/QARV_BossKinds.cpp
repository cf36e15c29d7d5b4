// The unselected kinds QARV_BossFish, QARV_Bucket and QARV_CrownPufferKing.
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_BossFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Bucket.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_CrownPufferKing.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "PexaBase5/AppInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

QARV_FishAnimManage* anims() { return QARV_FishContain::m_animManage.get(); }

void play(QARV_FishBase* f, const char* clip) {
    if (QARV_FishAnimManage* m = anims()) m->Play(f, clip, "");
}

// Twice the clip's seconds in 50 ms updates, truncated.
int32_t doubledUpdates(QARV_FishBase* f, const char* clip) {
    QARV_FishAnimManage* m = anims();
    // A 1.5 second clip gives 2 * 1.5 * 1000 / 50 = 60 updates. Without a manager the length
    // counts as zero.
    const double v = 2.0 * static_cast<double>(m ? m->GetAnimTime(f, clip) : 0.0f) * 1000.0 / 50.0;
    return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(v) : 0;
}

void show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* s = o.get()) s->setActive(on);
}

// Returns null when the body or the named child is missing, and show then does nothing, so a
// prefab without that effect needs no special case.
engine::SceneObject* childObject(engine::Transform* body, const std::string& name) {
    engine::Transform* t = body ? body->find(name) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- boss

bool QARV_BossFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    m_iEnterTime = m_iCallTime = 0;
    // The story id is taken once at setup. UpdateEnter reads this copy when the entry clip is
    // done, so a later change of the last story does not affect this boss.
    m_iStoryId = QARV_FishKindHooks::LastBossStoryId();
    doChangeStatus(FishStatus::ENTER_SCREEN_STATUS);
    m_enterScreenStatus = EnterScreenStatus::ENTER;
    if (engine::Transform* body = BodyNode()) body->setLocalEulerAngles(m_fishRotation);
    play(this, "appear0");
    // One test guards both tables, so they must be filled together: a type with an enter time is
    // taken to have a call time as well.
    if (!m_iEnterScreenTimeMax.count(m_iFishType)) {
        m_iEnterScreenTimeMax[m_iFishType] = doubledUpdates(this, "appear0");
        m_iCallTimeMax[m_iFishType] = doubledUpdates(this, "call0");
    }
    return true;
}

engine::SceneObject* QARV_BossFish::GetFishBody() {
    QARV_GameContain* g = QARV_GameContain::Instance();
    engine::SceneObject* pooled = g ? g->GetGameObject(m_key) : nullptr;
    return pooled ? engine::instantiate(*pooled) : nullptr;
}

void QARV_BossFish::HandleCall() {
    play(this, "call0");
    // A call that comes during another one starts the count again, so the full call length follows
    // the latest call.
    m_iCallTime = 0;
}

void QARV_BossFish::NormalUpdate() {
    QARV_FishBase::NormalUpdate();
    // Applied after the base update, so the boss keeps its fixed facing whatever turn its path
    // gave it.
    if (engine::Transform* body = BodyNode()) body->setLocalEulerAngles(m_fishRotation);
}

void QARV_BossFish::EnterScreenUpdate() {
    // SPEAK has no branch: while the story is told no counter runs, and the boss waits until
    // HandleBossSpeakFinal releases it.
    if (m_enterScreenStatus == EnterScreenStatus::ENTER) UpdateEnter();
    else if (m_enterScreenStatus == EnterScreenStatus::CHANGE) UpdateChange();
}

void QARV_BossFish::UpdateEnter() {
    // Equality makes this act in a single update. With a limit of 60, the 60th update starts
    // either the story or the swimming.
    if (++m_iEnterTime != m_iEnterScreenTimeMax[m_iFishType]) return;
    if (m_iStoryId != 0) HandleBossStory();
    else HandleBossNoStroy();
}

void QARV_BossFish::HandleBossStory() {
    m_enterScreenStatus = EnterScreenStatus::SPEAK;
    play(this, "speak0");
}

void QARV_BossFish::HandleBossNoStroy() {
    doChangeStatus(FishStatus::NORMAL_FISH_STATUS);
    play(this, "swim0");
}

// After the last speech the boss goes on exactly as one without a story: normal status and the
// swim clip.
void QARV_BossFish::HandleBossSpeakFinal() { HandleBossNoStroy(); }

void QARV_BossFish::CallFishUpdate() {
    if (++m_iCallTime != m_iCallTimeMax[m_iFishType]) return;
    play(this, "swim0");
    doChangeStatus(FishStatus::NORMAL_FISH_STATUS);
}

void QARV_BossFish::Destory() {
    // Updates are cut off first, so none can reach the fish while its body is given back. The body
    // is hidden before it is returned under m_key, and the reference is dropped so it cannot be
    // returned twice.
    UnregisterUpdateEvent();
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        body->setActive(false);
        if (QARV_GameContain* g = QARV_GameContain::Instance()) g->ReturnGameObject(m_key, body, true);
    }
    m_pFishBodyInfo = nullptr;
    if (QARV_FishAnimManage* m = anims()) m->Clear(this);
}

// ---------------------------------------------------------------- crowned puffer king

bool QARV_CrownPufferKing::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    play(this, "change0");
    return true;
}

// ---------------------------------------------------------------- bucket

float QARV_Bucket::Alpha() const {
    engine::Renderer* r = m_fishRender.get();
    // A missing renderer or material counts as fully transparent, so FishOutBoardUpdate treats the
    // fade as finished instead of waiting for it.
    return r && r->material() ? r->material()->color().a : 0.0f;
}

void QARV_Bucket::SetAlpha(float a) {
    engine::Renderer* r = m_fishRender.get();
    if (!r || !r->material()) return;
    engine::Color c = r->material()->color();
    c.a = a;
    r->material()->setColorMain(c);
}

bool QARV_Bucket::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    // Set ahead of the base setup because GetKey builds the prefab name from the slot.
    m_iPos = info.iTrackID;
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    m_bCycle = true;
    engine::Transform* body = BodyNode();
    // Only slots 0 to 4 have a place; another track id keeps slot 0's.
    const size_t slot = m_iPos >= 0 && m_iPos < 5 ? static_cast<size_t>(m_iPos) : 0;
    body->setLocalPosition(m_position[slot]);
    body->setRotation(engine::Quaternion::identity());
    // NormalUpdate counts this down once per update, so 200 updates of 50 ms keep the bucket for
    // about 10 seconds.
    m_iExistFrames = 200;
    m_effect = childObject(body, "eff");
    show(m_effect, true);
    if (engine::Renderer* r = m_fishRender.get())
        if (auto mat = r->material()) mat->setColorMain({1, 1, 1, 0});
    m_dead_effect_key = BUCKET_DEAD_EFF_PATH + std::to_string(m_iFishType);
    m_appearEffect = childObject(body, "eff_chuxian");
    show(m_appearEffect, false);
    show(m_appearEffect, true);
    // For a player on the opposite side the bucket is mirrored along z.
    if (QARV_FishWorld::SelfIsOpposite()) body->setLocalScale({1, 1, -1});
    // The value -1 means not looked up yet. The first lookup gives 0 for a user id without a
    // stored key and 1 otherwise; the key is saved at once, so the same user counts as known from
    // the next lookup on.
    if (m_newPlayerSpeak == -1) {
        engine::Prefs& prefs = engine::appPrefs();
        const std::string key = KEY_NEW_SPEAK + std::to_string(AppInfo::iUserId);
        if (prefs.hasKey(key)) {
            m_newPlayerSpeak = 1;
        } else {
            m_newPlayerSpeak = 0;
            prefs.setInt(key, 1);
            prefs.save();
        }
    }
    return true;
}

// Each slot has its own prefab: type 130 in slot 2 gives "Game/fish/prefab/130_2".
std::string QARV_Bucket::GetKey() { return "Game/fish/prefab/" + std::to_string(m_iFishType) + "_" + std::to_string(m_iPos); }

void QARV_Bucket::InitAnim() {
    engine::Transform* model = BodyNode() ? BodyNode()->find(std::to_string(m_iFishType)) : nullptr;
    m_animation = model ? model->sceneObject()->get<engine::ClipPlayer>() : nullptr;
    if (engine::ClipPlayer* a = m_animation.get()) a->stop();
}

void QARV_Bucket::NormalUpdate() {
    const int32_t before = m_iExistFrames--;
    QARV_TableItem* table = tableItem;
    // Tests the count from before the decrement, so a bucket starting at 200 leaves on its 200th
    // update, when that count is 1. A clearing table sends it off earlier.
    if (before < 2 || (table && table->m_screenStatus == QARV_TollGateStatus::ALL_FISH_LEAVE)) {
        doChangeStatus(FishStatus::FISH_OUT_BOARD_STATUS);
        return;
    }
    if (Alpha() < 1) SetAlpha(Alpha() + 0.1f);
}

void QARV_Bucket::Hit() {
    // The beaten clip starts only if the status change is accepted.
    if (ChangeFishStatus(FishStatus::HIT_FISH_STATUS)) HandleHit();
}

void QARV_Bucket::HandleHit() {
    if (!m_iTotalHitTimes.count(m_iFishType)) m_iTotalHitTimes[m_iFishType] = 5;
    m_iCurHitTime = 0;
    if (engine::ClipPlayer* a = m_animation.get()) {
        a->stop();
        a->play("beaten0");
    }
}

void QARV_Bucket::HitUpdate() {
    ++m_iCurHitTime;
    // With the limit of 5 set in HandleHit, the bucket returns to normal on the fifth update and
    // the clip is stopped there, whatever its own length.
    if (m_iCurHitTime < m_iTotalHitTimes[m_iFishType]) return;
    ChangeFishStatus(FishStatus::NORMAL_FISH_STATUS);
    if (engine::ClipPlayer* a = m_animation.get()) a->stop();
}

void QARV_Bucket::HandleDead(bool bMan, int64_t iExtraMoney) {
    // Both point lists are emptied at once, so the dying bucket has no collision points left while
    // its effect plays.
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
    m_iCurDeadTime = 0;
    if (bMan) HandleDrop(iExtraMoney);
    engine::Transform* body = BodyNode();
    SetFishBodyVisible(false);
    QARV_GameContain* g = QARV_GameContain::Instance();
    engine::SceneObject* eff = g ? g->GetGameObject(m_dead_effect_key) : nullptr;
    if (eff && body) {
        // The effect is placed beside the body, under its parent, because the body itself has just
        // been hidden.
        eff->transform()->setParent(body->parent(), false);
        eff->transform()->setLocalPosition(body->localPosition());
        eff->setActive(true);
    }
    m_deadEffect = eff;
    // A fixed 40 updates, about 2 seconds, stand in for a dead clip's length, since only the
    // separate effect is shown.
    m_iTotalDeadTimes[m_iFishType] = 40;
    show(m_effect, false);
    HandleSpeak(FishSpeakType::DEAD);
    m_curSpeakType = FishSpeakType::NONE;
    m_iSpeakTime = 0;
    show(m_appearEffect, false);
}

void QARV_Bucket::FishOutBoardUpdate() {
    show(m_effect, false);
    SetAlpha(Alpha() - 0.1f);
    // The base handling waits until the fade is over. From full alpha that takes about ten updates
    // of 0.1 each.
    if (Alpha() <= 0) QARV_FishBase::FishOutBoardUpdate();
    show(m_appearEffect, false);
}

void QARV_Bucket::Destory() {
    if (engine::Transform* model = BodyNode() ? BodyNode()->find(std::to_string(m_iFishType)) : nullptr)
        model->setLocalScale({1, 1, 1});
    if (engine::SceneObject* d = m_deadEffect.get()) {
        d->setActive(false);
        // Returned under the key it was taken with in HandleDead. Clearing the reference
        // afterwards keeps a second Destory from returning it again.
        if (QARV_GameContain* g = QARV_GameContain::Instance()) g->ReturnGameObject(m_dead_effect_key, d, true);
        m_deadEffect = nullptr;
    }
    QARV_FishBase::Destory();
}
