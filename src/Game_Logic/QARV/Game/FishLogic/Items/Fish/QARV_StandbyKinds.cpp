// The stand-by fish family: stand-by, stand-by effect (and its double-speed
// form), fly snake, and the model fish.
#include <algorithm>
#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FlySnakeFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_ModelFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyEffFishNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Tools/BY_FishEffControl.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace {

using FS = FishStatus;

QARV_FishAnimManage* anims() { return QARV_FishContain::m_animManage.get(); }

// Does nothing while no animation manager exists, so callers need no null test of their own.
void play(QARV_FishBase* f, const std::string& clip) {
    if (QARV_FishAnimManage* m = anims()) m->Play(f, clip, "");
}

// Casting NaN or an out-of-range double to int32_t is undefined, so such values become 0. Others
// lose their fraction: 74.9 gives 74.
int32_t truncated(double v) { return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(v) : 0; }

}  // namespace

// ---------------------------------------------------------------- stand-by fish

int32_t QARV_StandbyFish::StandbyCount(double seconds, double times) { return truncated(seconds * 1000.0 / 20.0 * times); }

// A missing clip player counts as not playing, which lets animationUpdate go ahead without waiting
// for a count.
bool QARV_StandbyFish::ClipsPlaying() const {
    const engine::ClipPlayer* a = m_pAnimation.get();
    return a && a->isPlaying();
}

// The base set-up runs first, because the swim clip length and the stand-by list below are read
// from the fish it prepares.
bool QARV_StandbyFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    const QARV_FishConfig* cfg = FishConfig();
    // A non-zero configured time wins. Otherwise a swim phase lasts three lengths of "swim0": a 2
    // s clip gives 2 * 1000 / 20 * 3 = 300 updates, and without a manager the time is 0.
    if (cfg && cfg->convertAnimTime != 0) {
        m_iChangeTime = cfg->convertAnimTime;
    } else {
        QARV_FishAnimManage* m = anims();
        m_iChangeTime = StandbyCount(m ? m->GetAnimTime(this, "swim0") : 0, 3);
    }
    // Names and times are parallel lists, matched by index, so they are cleared and filled
    // together. Clearing also keeps a repeated set-up from adding the same clips twice.
    m_lisStandByAniName.clear();
    m_lisStandByAniTime.clear();
    // At most clipCount() - 2 names are tried, so five clips allow "standby0" to "standby2". The
    // first missing name ends the search, and clips numbered after a gap are not found. With two
    // clips or fewer the lists stay empty and the fish just swims.
    if (engine::ClipPlayer* a = m_pAnimation.get())
        for (int32_t i = 0; i < a->clipCount() - 2; ++i) {
            const std::string name = "standby" + std::to_string(i);
            const engine::ClipState* s = a->state(name);
            if (!s) break;
            m_lisStandByAniName.push_back(name);
            m_lisStandByAniTime.push_back(StandbyCount(s->length()));
        }
    m_iCurAnimTime = 0;
    m_bSwim = true;
    // Type 790 keeps the status it has here; other types start by entering the screen.
    if (m_iFishType != 790) doChangeStatus(FS::ENTER_SCREEN_STATUS);
    return true;
}

void QARV_StandbyFish::NormalUpdate() {
    QARV_FishBase::NormalUpdate();
    animationUpdate();
}

// Alternates between two phases held in m_bSwim. Each phase counts updates in m_iCurAnimTime and
// sets it back to 0 when it ends, so the two lengths never mix.
void QARV_StandbyFish::animationUpdate() {
    if (m_lisStandByAniName.empty()) return;
    const int32_t t = ++m_iCurAnimTime;
    if (m_bSwim) {
        // While a clip plays, the phase lasts until the count reaches a multiple of m_iChangeTime;
        // with 300 that is update 300. The zero test must come before the modulo, which would
        // otherwise divide by zero. A stopped clip ends the wait at once.
        if (ClipsPlaying() && (m_iChangeTime == 0 || t % m_iChangeTime != 0)) return;
        // With the default rate of 50, rolls of 0 to 50 go on to a stand-by clip. A higher roll
        // starts the swim count again, so while the clip keeps playing the next roll is a whole
        // phase away.
        if (engine::Random::range(0, 100) > m_iShowStandbyRate) {
            m_iCurAnimTime = 0;
            return;
        }
        // Set-up refills the list but leaves this index alone, so it can point past the end of a
        // shorter list.
        if (m_iCurAnimNum < 0 || m_iCurAnimNum >= static_cast<int32_t>(m_lisStandByAniName.size())) m_iCurAnimNum = 0;
        const auto i = static_cast<size_t>(m_iCurAnimNum);
        play(this, m_lisStandByAniName[i]);
        // The wait is taken with the same index as the clip, before the index moves on. With two
        // clips the index runs 0, 1, 0, 1.
        m_iChangeNormalTime = m_lisStandByAniTime[i];
        if (++m_iCurAnimNum >= static_cast<int32_t>(m_lisStandByAniName.size())) m_iCurAnimNum = 0;
        // The hook comes after the play call, so derived kinds add their effects and speed change
        // to a clip that was already requested.
        OnPlayStandbyAnim();
        m_iCurAnimTime = 0;
        m_bSwim = false;
        return;
    }
    // The same wait for the stand-by clip, measured by its own length: 1.5 s gives 75 updates.
    // There is no roll on the way back to swimming.
    if (ClipsPlaying() && (m_iChangeNormalTime == 0 || t % m_iChangeNormalTime != 0)) return;
    play(this, "swim0");
    OnPlaySwimAnim();
    m_iCurAnimTime = 0;
    m_bSwim = true;
}

void QARV_StandbyFish::OnPlayStandbyAnim() {
    if (m_iFishType == 604) QARV_SoundPlayerNew::PlayAudioItem("fishstandby_" + std::to_string(m_iFishType));
}

// ---------------------------------------------------------------- stand-by effect fish

engine::SceneObject* QARV_StandbyEffFish::EffChild(const char* name) {
    // With an effect control the groups come from its lists, so the single child stays null. A
    // missing body or child also gives null, which showGroup accepts.
    if (m_effControl) return nullptr;
    engine::Transform* body = BodyNode();
    engine::Transform* t = body ? body->find(name) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

engine::SceneObject* QARV_StandbyEffFish::GetAppearEff() { return EffChild("eff_appear"); }
engine::SceneObject* QARV_StandbyEffFish::GetStandbyEff() { return EffChild("eff_standby"); }
engine::SceneObject* QARV_StandbyEffFish::GetDeadEff() { return EffChild("eff_dead"); }
engine::SceneObject* QARV_StandbyEffFish::GetSwimEff() { return EffChild("eff_swim"); }

namespace {
// The pointer to member picks which of the control's lists to switch, so one helper serves all
// four groups. Without a control it switches the single object, or nothing if that is null.
void showGroup(BY_FishEffControl* c, const BY_FishEffControl::List BY_FishEffControl::*list,
               const engine::Ref<engine::SceneObject>& single, bool on) {
    if (c) {
        BY_FishEffControl::SetShow(c->*list, on);
    } else if (engine::SceneObject* s = single.get()) {
        s->setActive(on);
    }
}
}  // namespace

void QARV_StandbyEffFish::SetAppearEffShow(bool b) { showGroup(m_effControl.get(), &BY_FishEffControl::lisAppearEff, m_effAppear, b); }
void QARV_StandbyEffFish::SetSwimEffShow(bool b) { showGroup(m_effControl.get(), &BY_FishEffControl::lisSwimEff, m_effSwim, b); }
void QARV_StandbyEffFish::SetStandbyEffShow(bool b) {
    showGroup(m_effControl.get(), &BY_FishEffControl::lisStandbyEff, m_effStandby, b);
}
void QARV_StandbyEffFish::SetDeadEffShow(bool b) { showGroup(m_effControl.get(), &BY_FishEffControl::lisDeadEff, m_effDead, b); }

bool QARV_StandbyEffFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_StandbyFish::SetFishInfo(info, parentObj)) return false;
    // The control must be fetched before the getters run, since EffChild looks at it to decide
    // whether to search the body. Each group is then put in its starting state: swim on, the other
    // three off.
    m_effControl = m_pFishBodyInfo->get<BY_FishEffControl>();
    m_effAppear = GetAppearEff();
    SetAppearEffShow(false);
    m_effSwim = GetSwimEff();
    SetSwimEffShow(true);
    m_effStandby = GetStandbyEff();
    SetStandbyEffShow(false);
    m_effDead = GetDeadEff();
    SetDeadEffShow(false);
    return true;
}

void QARV_StandbyEffFish::OnPlaySwimAnim() {
    QARV_StandbyFish::OnPlaySwimAnim();
    SetStandbyEffShow(false);
}

// Paired with OnPlaySwimAnim: this turns the stand-by group on and the return to swimming turns it
// off. The swim group is left on through both phases.
void QARV_StandbyEffFish::OnPlayStandbyAnim() {
    QARV_StandbyFish::OnPlayStandbyAnim();
    SetStandbyEffShow(true);
}

void QARV_StandbyEffFish::HandleDead(bool bMan, int64_t iExtraMoney) {
    QARV_FishBase::HandleDead(bMan, iExtraMoney);
    SetStandbyEffShow(false);
    SetSwimEffShow(false);
    SetDeadEffShow(true);
    // Written after the base call, so 50 replaces whatever total was stored for type 630.
    if (m_iFishType == 630) m_iTotalDeadTimes[630] = 50;
}

void QARV_StandbyEffFish::HandleRealDead() {
    QARV_FishBase::HandleRealDead();
    SetDeadEffShow(false);
}

void QARV_StandbyEffFishNew::OnPlayStandbyAnim() {
    QARV_StandbyEffFish::OnPlayStandbyAnim();
    // Stays in force until OnPlaySwimAnim sets the speed back to 1. An override that skips that
    // call would carry the stand-by speed into swimming.
    ChangeSpeed(0.5f);
}

void QARV_StandbyEffFishNew::OnPlaySwimAnim() {
    QARV_StandbyEffFish::OnPlaySwimAnim();
    ChangeSpeed(1);
}

// ---------------------------------------------------------------- fly snake

void QARV_FlySnakeFish::PlaceOnStage() {
    SetFishBodyVisible(true);
    if (engine::Transform* body = BodyNode()) {
        body->setLocalPosition({0, -0.5f, -0.7f});
        body->setLocalEulerAngles({0, 180, 0});
    }
}

// Two ways in. A fish with life left according to the hook is already on stage and swims at once;
// otherwise it stays hidden in the enter status until ShowAppearAni is called.
bool QARV_FlySnakeFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_StandbyEffFish::SetFishInfo(info, parentObj)) return false;
    if (std::optional<int32_t> left = QARV_FishKindHooks::SpeLifeLeft(m_iMainID)) {
        doChangeStatus(FS::NORMAL_FISH_STATUS);
        play(this, "swim0");
        PlaceOnStage();
        // Takes 200 off when more than that is left: 500 becomes 300, while 200 and 150 stay as
        // they are, so the result never drops to zero through the subtraction.
        m_iExistFrames = *left > 200 ? *left - 200 : *left;
    } else {
        doChangeStatus(FS::ENTER_SCREEN_STATUS);
        m_iAppearTimes = 26;
        SetFishBodyVisible(false);
    }
    if (BY_FishEffControl* c = m_effControl.get())
        if (!c->lisOtherEff.empty() && c->lisOtherEff.front()) c->lisOtherEff.front()->setActive(false);
    SetSwimEffShow(true);
    SetAppearEffShow(false);
    SetDeadEffShow(false);
    // HandleDead switches this object off, so set-up has to switch it on again for a reused fish.
    if (engine::Renderer* r = m_fishRender.get()) r->sceneObject()->setActive(true);
    // Status 0 keeps EnterScreenUpdate from counting towards the swim phase before ShowAppearAni
    // sets it to 1.
    m_iAniStatus = 0;
    LogManager::getInst()->Log("[QARV_FlySnakeFish]mainID: " + std::to_string(m_iMainID) + ", subID: " +
                               std::to_string(m_iSubID) + ", m_iExistFrames: " + std::to_string(m_iExistFrames));
    return true;
}

// Starts the timed appearance. The counter and status set here are what EnterScreenUpdate runs on.
void QARV_FlySnakeFish::ShowAppearAni() {
    m_iCurAppearTime = 0;
    m_iAniStatus = 1;
    PlaceOnStage();
    play(this, "appear0");
    SetSwimEffShow(false);
    SetAppearEffShow(true);
    SetDeadEffShow(false);
}

void QARV_FlySnakeFish::EnterScreenUpdate() {
    // The travel count grows even while the fish is still hidden, so this line stays above the
    // status test.
    m_fNormalUtCountNum += QARV_FishWorld::GetSpeed(m_iMainID, m_iSubID);
    if (m_iAniStatus != 1) return;
    // The counter starts at 0, so updates 1 to 49 return here and the 50th switches to swimming.
    if (++m_iCurAppearTime <= 49) return;
    doChangeStatus(FS::NORMAL_FISH_STATUS);
    play(this, "swim0");
    SetAppearEffShow(false);
    SetSwimEffShow(true);
    SetDeadEffShow(false);
    QARV_SoundPlayerNew::PlayAudioItem(engine::Random::range(0, 100) < 50 ? "fishappear_691_1" : "fishappear_691_2");
}

// Replaces the base handling instead of extending it, and ignores both arguments. Speech, timing,
// effects and collision points are therefore all dealt with here.
void QARV_FlySnakeFish::HandleDead(bool, int64_t) {
    HandleSpeak(FishSpeakType::DEAD);
    if (m_curSpeakType != FishSpeakType::NONE && m_curSpeakType != FishSpeakType::DEAD) {
        m_curSpeakType = FishSpeakType::NONE;
        m_iSpeakTime = 0;
    }
    // Worked out once per fish type and then reused. The total is twice the clip in 50 ms steps:
    // 1.5 s gives 2 * 1.5 * 1000 / 50 = 60. A length of 0 makes the first DeadUpdate finish the
    // fish.
    if (!m_iTotalDeadTimes.count(m_iFishType)) {
        QARV_FishAnimManage* m = anims();
        m_iTotalDeadTimes[m_iFishType] = truncated(2.0 * (m ? m->GetAnimTime(this, "dead0") : 0) * 1000.0 / 50.0);
    }
    m_iCurDeadTime = 0;
    play(this, "dead0");
    if (engine::Renderer* r = m_fishRender.get()) r->sceneObject()->setActive(false);
    SetSwimEffShow(false);
    SetAppearEffShow(false);
    SetDeadEffShow(true);
    // Empties both point lists, so the dying body keeps no collision points while the effect
    // plays.
    m_lisCollsion3dPoint.clear();
    m_lisCollisionPoint.clear();
}

void QARV_FlySnakeFish::DeadUpdate() {
    // With a total of 60 the first 59 updates return here and the 60th finishes. HandleRealDead
    // comes before Destory, so it still works on a fish that has not been torn down.
    if (++m_iCurDeadTime < m_iTotalDeadTimes[m_iFishType]) return;
    doChangeStatus(FS::FISH_DESTROY_STATUS);
    HandleRealDead();
    Destory();
}

void QARV_FlySnakeFish::HandleRealDead() {
    QARV_FishBase::HandleRealDead();
    SetDeadEffShow(false);
    SetSwimEffShow(false);
    SetAppearEffShow(false);
    QARV_SoundPlayerNew::PlayAudioItem("sounds@fishdead_691");
}

void QARV_FlySnakeFish::HandleOutBoard() {
    QARV_FishBase::HandleOutBoard();
    m_iCurOutTime = 0;
    QARV_FishWorld::RemoveFishAllSpeStatus(m_iMainID, m_iSubID);
    play(this, "dead1");
}

void QARV_FlySnakeFish::FishOutBoardUpdate() {
    // Leaves time for the "dead1" clip started in HandleOutBoard. This path skips HandleRealDead,
    // so a fish that leaves plays no death sound from there.
    if (++m_iCurOutTime < m_iOutTime) return;
    doChangeStatus(FS::FISH_DESTROY_STATUS);
    Destory();
}

// ---------------------------------------------------------------- model fish

void QARV_ModelFish::InitAnim() {
    QARV_FishBase::InitAnim();
    engine::Renderer* r = m_fishRender.get();
    engine::Transform* model = r ? r->sceneObject()->transform()->parent() : nullptr;
    // The model is the parent of the rendered object. Its rotation and scale are remembered as the
    // rest pose, which DeadUpdate works from and Destory puts back.
    m_fishAnimTrans = model;
    if (!model) return;
    m_fishRotation = model->localRotation();
    m_fishScale = model->localScale();
    m_fishAnimation = model->sceneObject()->get<engine::ClipPlayer>();
}

bool QARV_ModelFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    // Cleared first so that a repeated set-up does not keep the previous effects. The swim effect
    // is looked for under the model's second child, and the list stays empty if either is missing.
    m_effObjs.clear();
    if (engine::Transform* model = m_fishAnimTrans.get())
        if (model->childCount() > 1)
            if (engine::Transform* eff = model->getChild(1)->find("eff_swim")) m_effObjs.emplace_back(eff->sceneObject());
    mHavePlayOutBoard = false;
    return true;
}

void QARV_ModelFish::FadingIn() {
    QARV_FishBase::FadingIn();
    if (fishRenderer) fishRenderer->SetRenderState(FishRendererStates::FadeIn);
}

void QARV_ModelFish::ShowSwimEffects(bool on) {
    for (auto& o : m_effObjs)
        if (engine::SceneObject* s = o.get()) s->setActive(on);
}

void QARV_ModelFish::PlayDeadAni() {
    UnregisterUpdateEvent();
    // DEAD_TIME is a default: a total already stored for this type is kept.
    if (!m_iTotalDeadTimes.count(m_iFishType)) m_iTotalDeadTimes[m_iFishType] = DEAD_TIME;
    m_iCurDeadTime = 0;
    if (engine::ClipPlayer* a = m_fishAnimation.get())
        for (int i = 0; i < a->clipCount(); ++i)
            if (engine::ClipState* s = a->stateAt(i); s && a->isPlaying(s->name())) s->speed = 5;
    ShowSwimEffects(false);
}

void QARV_ModelFish::DeadUpdate() {
    const int32_t c = ++m_iCurDeadTime;
    auto it = m_iTotalDeadTimes.find(m_iFishType);
    // A type with no stored total finishes at once instead of staying in the dying state.
    if (it == m_iTotalDeadTimes.end() || c >= it->second) {
        doChangeStatus(FS::FISH_DESTROY_STATUS);
        HandleRealDead();
        Destory();
        return;
    }
    if (c == 30 && fishRenderer) fishRenderer->SetRenderState(FishRendererStates::FadeOut);
    engine::Transform* model = m_fishAnimTrans.get();
    if (!model) return;
    engine::Vector3 s = model->localScale();
    // Updates 1 to 14 swell the model, covering 70 % of the remaining gap to 1.3 times its rest
    // size each time: from 1.0 to 1.21, then 1.273.
    if (c < 15) {
        const engine::Vector3 target = m_fishScale * 1.3f;
        s = s + (target - s) * 0.7f;
    } else {
        const engine::Vector3 target = m_fishScale * 0.6f;
        // From update 15 it shrinks towards 0.6 times the rest size, by at most 0.15 along the
        // scale vector per update. Snapping to the target when close prevents overshoot and avoids
        // dividing by a zero length.
        const engine::Vector3 d = target - s;
        const float len = d.magnitude();
        s = len <= 0.15f ? target : s + d * (0.15f / len);
    }
    model->setLocalScale(s);
    if (c > 15) {
        // The yaw comes from the stored rest rotation, not the current one, so the turn is the
        // same every update. It is first brought into 0 to 360: a rest yaw of -90 becomes 270 and
        // turns the model by 300 degrees.
        float yaw = m_fishRotation.eulerAngles().y;
        yaw = std::fmod(yaw, 360.0f);
        if (yaw < 0) yaw += 360.0f;
        model->rotate(engine::Vector3{0, 1, 0}, yaw + 30);
    }
}

// Undoes what dying changed before the base tears the fish down. Without this, a reused model
// would start shrunk and turned, and InitAnim would store that as its rest pose.
void QARV_ModelFish::Destory() {
    if (engine::Transform* model = m_fishAnimTrans.get()) {
        model->setLocalScale(m_fishScale);
        model->setLocalRotation(m_fishRotation);
    }
    ShowSwimEffects(true);
    if (fishRenderer) fishRenderer->SetRenderState(FishRendererStates::Normal);
    QARV_FishBase::Destory();
}

void QARV_ModelFish::HandleOutBoard() {
    QARV_FishBase::HandleOutBoard();
    // Runs the base's leaving step in the same call, without waiting for the next update.
    QARV_FishBase::FishOutBoardUpdate();
}
