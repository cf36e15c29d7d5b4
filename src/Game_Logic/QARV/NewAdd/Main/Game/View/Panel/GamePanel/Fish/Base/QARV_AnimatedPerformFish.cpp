/*
 * Drives the idle behaviour of a performance fish, which swims, is interrupted now and then by the
 * next stand-by clip, and goes back to swimming. SetFishInfo prepares this by working out the swim
 * interval, collecting the stand-by clips the body really has, and resetting the timer and
 * effects. NormalUpdate then advances a counter on each call, and StandByAnimationCheck switches
 * between the two states and tells the effect hooks. Playback and clip lengths go through the
 * shared animation manager; without it nothing plays and lengths are 0.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_AnimatedPerformFish.h"

#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Global/Config/TbFishBaseConfig.h"
#include "Game_Logic/QARV/Global/Util/QARV_AnimatorUtil.h"
#include "Game_Logic/QARV/Tools/BY_FishEffControl.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using QmzCfg::FishConfig::TbFishBaseConfig;

namespace {

QARV_FishAnimManage* anims() { return QARV_FishContain::m_animManage.get(); }

// Converts seconds to frames at 20 a second. 1.23 seconds is 24.6 frames, which gives 25 when
// rounded up and 24 otherwise.
int32_t frames(float seconds, bool ceil) {
    const double f = double(seconds) * 20.0;
    // Casting NaN, infinity or a value outside the int32 range is undefined in C++, so these
    // become 0 frames.
    if (!std::isfinite(f) || std::fabs(f) > 2e9) return 0;
    return static_cast<int32_t>(ceil ? std::ceil(f) : f);
}

// A list wins over the single object even when it is empty; with neither, nothing happens.
void showList(const BY_FishEffControl::List* list, engine::SceneObject* single, bool show) {
    if (list) {
        BY_FishEffControl::SetShow(*list, show);
        return;
    }
    if (single) single->setActive(show);
}

}  // namespace

bool QARV_SpecialAnimatedFish::IsClipPlaying(const std::string& clip) {
    QARV_FishAnimManage* m = anims();
    return m && m->isPlay(this, clip);
}

void QARV_SpecialAnimatedFish::PlayClip(const std::string& clip) {
    if (QARV_FishAnimManage* m = anims()) m->Play(this, clip, "");
}

float QARV_SpecialAnimatedFish::ClipLength(const std::string& clip) {
    QARV_FishAnimManage* m = anims();
    return m ? m->GetAnimTime(this, clip) : 0;
}

int32_t QARV_SpecialAnimatedFish::DrawStandby() { return engine::Random::range(0, 100); }

// Stops at the first failure. A body without an animation component leaves the swim state and the
// effect references as they were.
bool QARV_SpecialAnimatedFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_PerformFishBase::SetFishInfo(info, parentObj)) return false;
    SetChangeAnimTime();
    if (!SaveStandByAnim(info)) return false;
    ResetState();
    FindEffect();
    return true;
}

void QARV_SpecialAnimatedFish::SetChangeAnimTime() {
    TbFishBaseConfig* table = TbFishBaseConfig::Instance();
    const auto* row = table ? table->GetOrDefault(m_iFishType) : nullptr;
    if (!row) {
        // Without a table row the fish uses 200 frames, which is 10 seconds. The type
        // kAlwaysPerformType may lack a row without an error being logged.
        m_iChangeTime = kNoRowChangeTime;
        if (m_iFishType != kAlwaysPerformType)
            LogManager::getInst()->LogError("QARV_SpecialAnimatedFish.SetChangeAnimTime FishBaseConfig is null FishType:" +
                                            std::to_string(m_iFishType));
        return;
    }
    m_iChangeTime = row->ConvertAnimTime;
    // A configured 0 means the length of one swim clip: 2.5 seconds give 50 frames. The value
    // stays 0 if that length is 0 too.
    if (m_iChangeTime == 0) m_iChangeTime = frames(ClipLength("swim0"), true);
}

bool QARV_SpecialAnimatedFish::SaveStandByAnim(const QARV_FishGeneralInfo&) {
    engine::ClipPlayer* legacy = m_pAnimation.get();
    engine::StateAnimator* animator = m_pAnimator.get();
    if (!legacy && !animator) {
        LogManager::getInst()->LogError("检查鱼的动画组件 Animation以及Animator都为null FishType:" +
                                        std::to_string(m_iFishType));
        return false;
    }
    // The clip lists are built once per object and kept when SetFishInfo runs again. The flag is
    // set before the search, so a body without clips is not searched again either.
    if (_hasSave) return true;
    _hasSave = true;
    m_lisStandByAniName.clear();
    m_lisStandByAniTime.clear();
    if (legacy) {
        const int count = legacy->clipCount();
        if (count == 0) return true;
        // The presence of standby0 picks one spelling for the whole fish. Numbers below the total
        // clip count are then tried and gaps skipped: with swim0, dead0, standby0 and standby2 the
        // loop tries 0 to 3 and keeps two clips.
        const std::string stem = legacy->state("standby0") ? "standby" : "standy";
        for (int j = 0; j < count; ++j)
            if (legacy->state(stem + std::to_string(j))) AddAnimation(stem + std::to_string(j));
        return true;
    }
    const int32_t count = QARV_AnimatorUtil::GetClipCount(animator);
    if (count == 0) return true;
    const std::string stem = QARV_AnimatorUtil::IsContainClip(animator, "standby0") ? "standby" : "standy";
    for (int32_t j = 0; j < count; ++j)
        if (QARV_AnimatorUtil::IsContainClip(animator, stem + std::to_string(j))) AddAnimation(stem + std::to_string(j));
    return true;
}

// Both lists grow together, so one index serves the name and the length.
void QARV_SpecialAnimatedFish::AddAnimation(const std::string& name) {
    m_lisStandByAniName.push_back(name);
    m_lisStandByAniTime.push_back(frames(ClipLength(name), true));
}

// The clip index is left alone, so the stand-by clips carry on in turn from where they were.
void QARV_SpecialAnimatedFish::ResetState() {
    m_iCurAnimTimer = 0;
    m_bSwimming = true;
}

void QARV_SpecialAnimatedFish::NormalUpdate() {
    QARV_PerformFishBase::NormalUpdate();
    StandByAnimationCheck();
    ComputeCollisionPoint();
}

// The index already points at the next clip, so the last one started is one before it, wrapping at
// the front: with three clips, index 0 gives the third and index 2 the second.
std::string QARV_SpecialAnimatedFish::GetLastAniName() const {
    if (m_lisStandByAniName.empty()) return {};
    const auto n = m_lisStandByAniName.size();
    const auto i = static_cast<size_t>(m_iCurAnimIndex);
    return m_lisStandByAniName[i == 0 || i > n ? n - 1 : i - 1];
}

void QARV_SpecialAnimatedFish::StandByAnimationCheck() {
    if (m_lisStandByAniName.empty()) return;
    const int32_t t = ++m_iCurAnimTimer;
    // While swim0 plays, an attempt comes when the counter reaches a multiple of the change time.
    // If swim0 is not playing, the attempt comes at once.
    if (m_bSwimming) {
        // A change time of 0 never interrupts a playing swim.
        if (IsClipPlaying("swim0") && (m_iChangeTime == 0 || t % m_iChangeTime != 0)) return;
        // With the default rate of 75, draws 0 to 75 start a clip and draws 76 to 99 only restart
        // the swim count.
        if (m_iShowStandbyRate < DrawStandby()) {
            m_iCurAnimTimer = 0;
            return;
        }
        if (m_iCurAnimIndex < 0 || m_iCurAnimIndex >= int32_t(m_lisStandByAniName.size())) m_iCurAnimIndex = 0;
        const auto i = static_cast<size_t>(m_iCurAnimIndex);
        PlayClip(m_lisStandByAniName[i]);
        m_iChangeNormalTime = m_lisStandByAniTime[i];
        // The index moves on before the hook runs and then stays until the next stand-by clip, so
        // showing the effect now and hiding it on the return to swimming reach the same list
        // entry.
        if (++m_iCurAnimIndex >= int32_t(m_lisStandByAniName.size())) m_iCurAnimIndex = 0;
        OnPlayStandbyAnim();
        m_iCurAnimTimer = 0;
        m_bSwimming = false;
        return;
    }
    // The clip ends when it stops playing or its frames are used up; a time of 0 waits for it to
    // stop by itself.
    if (IsClipPlaying(GetLastAniName()) && (m_iChangeNormalTime == 0 || t % m_iChangeNormalTime != 0)) return;
    PlayClip("swim0");
    OnPlaySwimAnim();
    m_iCurAnimTimer = 0;
    m_bSwimming = true;
}

// Rounded down, unlike the swim and stand-by times, and filed under the fish type.
void QARV_SpecialAnimatedFish::GetAccurateDeadAnimeTime() {
    m_iTotalDeadTimes[m_iFishType] = frames(ClipLength("dead0"), false);
}

engine::SceneObject* QARV_SpecialAnimatedFish::EffChild(const char* name) {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body || body->get<BY_FishEffControl>()) return nullptr;
    engine::Transform* t = body->transform()->find(name);
    return t ? t->sceneObject() : nullptr;
}

engine::SceneObject* QARV_SpecialAnimatedFish::GetAppearEff() { return EffChild("eff_appear"); }
engine::SceneObject* QARV_SpecialAnimatedFish::GetStandbyEff() { return EffChild("eff_standby"); }
engine::SceneObject* QARV_SpecialAnimatedFish::GetDeadEff() { return EffChild("eff_dead"); }
engine::SceneObject* QARV_SpecialAnimatedFish::GetSwimEff() { return EffChild("eff_swim"); }

void QARV_SpecialAnimatedFish::FindEffect() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    // Has to be set before the show calls below, which use it to choose between effect lists and
    // single objects.
    m_effControl = body ? body->get<BY_FishEffControl>() : nullptr;
    m_effAppear = GetAppearEff();
    m_effStandby = GetStandbyEff();
    m_effDead = GetDeadEff();
    m_effSwim = GetSwimEff();
    SetAppearEffShow(false);
    SetSwimEffShow(true);
    SetStandbyEffShow(false);
    SetDeadEffShow(false);
}

void QARV_SpecialAnimatedFish::SetAppearEffShow(bool show) {
    showList(m_effControl ? &m_effControl->lisAppearEff : nullptr, m_effAppear.get(), show);
}

void QARV_SpecialAnimatedFish::SetSwimEffShow(bool show) {
    showList(m_effControl ? &m_effControl->lisSwimEff : nullptr, m_effSwim.get(), show);
}

void QARV_SpecialAnimatedFish::SetDeadEffShow(bool show) {
    showList(m_effControl ? &m_effControl->lisDeadEff : nullptr, m_effDead.get(), show);
}

void QARV_SpecialAnimatedFish::SetStandbyEffShow(bool show) {
    // Without the control one object serves all stand-by clips, so the index plays no part.
    if (!m_effControl) {
        if (m_effStandby) m_effStandby->setActive(show);
        return;
    }
    // Only the entry of the clip index (already moved on to the next clip).
    const auto& list = m_effControl->lisStandbyEff;
    const auto i = static_cast<size_t>(m_iCurAnimIndex);
    if (m_iCurAnimIndex >= 0 && i < list.size() && list[i]) list[i]->setActive(show);
}

void QARV_SpecialAnimatedFish::HandleDead(bool bMan, int64_t money) {
    QARV_PerformFishBase::HandleDead(bMan, money);
    SetStandbyEffShow(false);
    SetSwimEffShow(false);
}

// The dead effect goes only at this point; HandleDead hides the stand-by and swim effects and
// leaves it alone.
void QARV_SpecialAnimatedFish::HandleRealDead() {
    QARV_PerformFishBase::HandleRealDead();
    SetDeadEffShow(false);
}
