/*
 * Gives a show's panels their draw order, keeps their data current and plays their show, hide and
 * counting animations. onCreate raises the sorting orders, after which onEnable and onLateUpdate
 * refresh the data through SyncPanelData. Animations are looked up by name in animList, and a
 * missing one is skipped or logged. The pop-in and hide tasks run on the owning PlayableInstance
 * when there is one, and test after each wait that the panel still exists. Two real-time stamps
 * keep the counting clips from cutting each other off.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayablePanel.h"

#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

const char* PlayablePanel::TypeName(EPanelType type) {
    switch (type) {
    case EPanelType::Unknown: return "Unknown";
    case EPanelType::Background: return "Background";
    case EPanelType::Explosion: return "Explosion";
    case EPanelType::ScoreBoard: return "ScoreBoard";
    case EPanelType::Combo: return "Combo";
    case EPanelType::ExtraBet: return "ExtraBet";
    case EPanelType::Wave: return "Wave";
    case EPanelType::Main: return "Main";
    }
    return "Unknown";
}

void PlayablePanel::onCreate() {
    // Higher panel types draw above lower ones.
    const int raise = static_cast<int>(panelType()) * 100;
    // The raise is added to the existing order, so layering inside a panel is kept: type value 3
    // turns order 5 into 305. Running this twice would raise it twice.
    for (auto* c : sceneObject()->getAllInChildren<engine::Canvas>(true)) c->setSortingOrder(c->sortingOrder() + raise);
    for (auto* g : sceneObject()->getAllInChildren<engine::SortingGroup>(true)) g->sortingOrder += raise;
    // These particles belong to the hiding phase; hideTask switches them on.
    SetHideParticleVisible(false);
}

void PlayablePanel::onEnable() {
    if (playableInstance()) SyncPanelData();
}

void PlayablePanel::onLateUpdate() {
    PlayableInstance* inst = playableInstance();
    // Late update runs after the frame's normal updates, so the panel shows that frame's values.
    // Before the show has played there is nothing to refresh.
    if (inst && inst->HasPlayed()) SyncPanelData();
}

void PlayablePanel::SetTextList(const std::string& value, engine::Label* text,
                                const std::vector<engine::Ref<engine::Label>>* textList) {
    if (text) text->setText(value);
    if (!textList) return;
    for (const auto& t : *textList)
        if (t) t->setText(value);
}

void PlayablePanel::SetHideParticleVisible(bool v) {
    for (const auto& o : hidePlayParticles)
        if (o) o->setActive(v);
}

bool PlayablePanel::IsAnimationExist(std::string_view animName) const {
    return animList && animList->state(animName) != nullptr;
}

// An unknown clip has length 0, which makes the waits and time locks built on it expire at once.
float PlayablePanel::clipLength(std::string_view name) const {
    const engine::ClipState* s = animList ? animList->state(name) : nullptr;
    return s ? s->length() : 0;
}

// The second parameter is ignored; a missing clip is logged as an error and the running animation
// stays as it is.
void PlayablePanel::PlayAnimation(std::string_view anim, float) {
    ENGINE_LOG_INFO("PlayAnimation:{}", anim);
    if (IsAnimationExist(anim))
        animList->play(anim);
    else
        LogManager::getInst()->LogError("PlayAnimation failed:" + std::string(anim), __FILE__, __LINE__);
}

// Only a looping clip is stopped, so a one-shot plays to its end. The stop call carries no name
// and therefore acts on the whole animList.
void PlayablePanel::StopAnimation(std::string_view anim) {
    const engine::ClipState* s = animList ? animList->state(anim) : nullptr;
    if (s && s->clip() && s->clip()->loops()) animList->stop();
}

void PlayablePanel::StopAnimationByName(std::string_view anim) {
    if (IsAnimationExist(anim)) animList->stop(anim);
}

void PlayablePanel::StopAllAnimation() {
    if (animList) animList->stop();
}

// A configured showAnim is used alone, even if the clip turns out to be missing. Without one, the
// panel starts at scale 0 and popIn enlarges it.
void PlayablePanel::PlayShowAnim() {
    LogManager::getInst()->Log("PlayShowAnim:" + showAnim, __FILE__, __LINE__);
    if (!showAnim.empty()) {
        PlayAnimation(showAnim, 0);
        return;
    }
    transform()->setLocalScale({0, 0, 0});
    if (PlayableInstance* inst = playableInstance()) inst->startTask(popIn());
}

// Grows to 1.2 in 0.2 s, holds for 0.2 s, then shrinks to 1.0 in 0.2 s, about 0.6 s altogether.
engine::Task PlayablePanel::popIn() {
    engine::Ref<PlayablePanel> self(this);
    engine::tween::scale(transform(), 1.2f, 0.2f);
    co_await engine::seconds(0.2f);
    if (!self) co_return;
    co_await engine::seconds(0.2f);
    if (!self) co_return;
    engine::tween::scale(transform(), 1.0f, 0.2f);
}

void PlayablePanel::Hide() {
    PlayableInstance* inst = playableInstance();
    // hideTask deactivates the panel, so it preferably runs on the show instead of on the panel
    // itself.
    engine::Component* runner = inst ? static_cast<engine::Component*>(inst) : this;
    runner->startTask(hideTask());
}

engine::Task PlayablePanel::hideTask() {
    engine::Ref<PlayablePanel> self(this);
    SetHideParticleVisible(true);
    if (!hideAnim.empty() && IsAnimationExist(hideAnim)) {
        animList->play(hideAnim);
        co_await engine::seconds(clipLength(hideAnim));
        if (!self) co_return;
    }
    // OnHide comes before the deactivation, so overrides still find the panel active.
    OnHide();
    sceneObject()->setActive(false);
}

void PlayablePanel::PlayIncEndClip() {
    if (!incEndClip.empty() && IsAnimationExist(incEndClip)) {
        animList->crossFade(incEndClip);
        // This stamp makes PlayIncClip hold back until the end clip has run its length.
        mPlayEndClipTime = engine::Time::realtimeSinceStartup();
    }
    if (incEndParticle) {
        // Switching off and on again restarts an effect that is still active.
        incEndParticle->setActive(false);
        incEndParticle->setActive(true);
    }
    QARV_SoundPlayerNew::PlayAudioItem("fish/common/sounds@one_shot");
}

void PlayablePanel::PlayIncClip() {
    const float now = engine::Time::realtimeSinceStartup();
    // The end clip has priority: if it lasts 0.5 s and began at 10.0, calls before 10.5 do
    // nothing.
    if (!incEndClip.empty() && now - mPlayEndClipTime < clipLength(incEndClip)) return;
    if (changeClip.empty() || !IsAnimationExist(changeClip)) return;
    // Never restarted while it plays.
    if (now - mLastPlayedChangeClipTime < clipLength(changeClip)) return;
    animList->crossFade(changeClip);
    mLastPlayedChangeClipTime = now;
}

// Objects that are already active are passed over, so effects in progress continue undisturbed.
void PlayablePanelComboLevel::SetEffectActive(bool f) {
    for (const auto& o : openEffectList)
        if (o && !o->activeSelf()) o->setActive(f);
    if (f && playEffect && !playEffect->activeSelf()) playEffect->setActive(true);
}

// Applies f to each listed object in both directions and leaves playEffect alone.
void PlayablePanelComboLevel::SetEffectActiveExclude(bool f) {
    for (const auto& o : openEffectList)
        if (o) o->setActive(f);
}
