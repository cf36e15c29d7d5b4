/*
 * Small controllers that a performance's animation events drive by name: looping particles, a clip
 * chosen by the multiplier, showing and hiding a group, and a number that counts up. Most act at
 * once on the objects they were given and skip empty references. The counting text is the
 * exception: StartInc takes a step from a queue and starts countUp as a task on the running
 * performance, which then advances the number frame by frame.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableClipControllers.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/Util/Facades.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Particles.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

void PlayableCtrlLoopParticle::SetLoop(bool f) {
    // Turning the loop off hides nothing; the particles just stop repeating, and hiding is left to
    // Close.
    if (f)
        for (auto& o : openList)
            if (o) o->setActive(true);
    for (auto& p : particleList)
        if (p) p->loop = f;
    ENGINE_LOG_INFO("PlayableCtrlLoopParticle {}", f ? "True" : "False");
}

void PlayableCtrlLoopParticle::Close() {
    for (auto& o : closeList)
        if (o) o->setActive(false);
}

void PlayableCtrlPlayAnimationByMulti::onEnable() {
    auto* inst = sceneObject()->getInParent<PlayableInstance>(true);
    if (!inst || !anim) return;
    // A total of 1 means no multiplication and plays the failed clip; 2 or more plays the success
    // clip.
    anim->play(inst->dataMulti.totalValue() > 1 ? successClip : failedClip);
}

void PlayableCtrlShowHide::Show() {
    engine::UiGroup* g = canvasGroup.get();
    if (!g) return;
    g->alpha = 0;
    engine::Transform* t = g->transform();
    t->setLocalScale({0, 0, 0});
    auto seq = engine::Tweens::sequence();
    // With showTime 0.5 the group grows to 1.1 in 0.3 seconds and settles to 1.0 in 0.2. A
    // showTime under 0.2 would give a negative first part, so that is held at 0. The fade is
    // separate from the sequence and runs beside it.
    seq->append(engine::tween::scale(t, 1.1f, std::max(0.0f, showTime - 0.2f)))
        .append(engine::tween::scale(t, 1.0f, 0.2f));
    engine::tween::fade(g, 1, 0.5f);
}

void PlayableCtrlShowHide::Hide() {
    if (engine::UiGroup* g = canvasGroup.get()) engine::tween::fade(g, 0, hideTime);
}

void PlayableCtrlTextInc::onCreate() { show(0); }

void PlayableCtrlTextInc::show(int32_t v) {
    if (auto* l = text.get()) l->setText(std::to_string(v));
}

void PlayableCtrlTextInc::SetValue(int32_t v) {
    show(v);
    mCurValue = v;
}

void PlayableCtrlTextInc::AddTail(int32_t v) {
    // Adds to the step the next StartInc will take; with no step waiting, the value is dropped.
    if (!mValueList.empty()) mValueList.front() = engine::wrapAdd32(mValueList.front(), v);
}

void PlayableCtrlTextInc::StartInc(float duration) {
    if (mValueList.empty()) return;
    if (stepTwoFont)
        if (auto* l = text.get()) l->setFont(stepTwoFont);
    const int32_t step = mValueList.front();
    mValueList.pop_front();
    PlayableInstance* runner = LevelStartor::Get();
    if (!runner) {
        ENGINE_LOG_WARN("PlayableCtrlTextInc: no running performance for the count");
        return;
    }
    runner->startTask(countUp(engine::wrapAdd32(mCurValue, step), duration));
}

engine::Task PlayableCtrlTextInc::countUp(int32_t target, float duration) {
    // The task belongs to the performance and can outlive this component, so the reference is
    // tested after each wait before any member is touched.
    engine::Ref<PlayableCtrlTextInc> self(this);
    mFromValue = mCurValue;
    mToValue = target;
    if (effectSlot && effectPrefab) {
        engine::SceneObject* copy = engine::instantiate(*effectPrefab, effectSlot->transform(), false);
        if (engine::Transform* two = copy ? copy->transform()->find("2") : nullptr)
            two->sceneObject()->setActive(isHigh);
    }
    float elapsed = 0;
    while (elapsed < duration) {
        co_await engine::endOfFrame();
        if (!self) co_return;
        elapsed += engine::Time::deltaTime();
        const float w = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // The difference is taken in 64 bits, as two far-apart 32-bit values could overflow.
        // Counting from 100 to 150 over one second shows 125 at half a second, and the clamp above
        // ends it exactly on 150.
        mCurValue = engine::truncToInt32(double(mFromValue) + double(int64_t(mToValue) - mFromValue) * w);
        show(mCurValue);
    }
    if (self) mCurValue = target;
}
