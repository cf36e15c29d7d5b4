// The visual helpers: sprite sheet, fade-out, auto-disappear and scroll snap.
#include <cmath>
#include <limits>

#include "Game_Logic/QARV/Tools/QARV_AutoDisappear.h"
#include "Game_Logic/QARV/Tools/QARV_CenterOnChild.h"
#include "Game_Logic/QARV/Tools/QARV_FishFadeOut.h"
#include "Game_Logic/QARV/Tools/QARV_SpriteAnim.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

// ---------------------------------------------------------------- sprite sheet

void QARV_SpriteAnim::onStart() {
    _cachedRenderer = sceneObject()->get<engine::Renderer>();
    _curFrame = 0;
    _timer = animTimer = engine::Time::time();
    // Both early returns leave _totalFrame alone. On a fresh component it is 0, so onUpdate does
    // nothing and ShowFrame cannot divide by a zero tile count.
    if (xTile == 0 || yTile == 0) return;
    if (iLoopTimes < 0) {
        LogManager::getInst()->LogError("iLoopTimes小于0");
        return;
    }
    bPlayEnd = false;
    _totalFrame = xTile * yTile;
}

void QARV_SpriteAnim::onUpdate() {
    if (FishGameStop() || _totalFrame <= 0 || bPlayEnd) return;
    const float now = engine::Time::time();
    if (now - _timer <= interval) return;
    // With animTime set, frame 1 stays until animTime has passed since the last wrap, or since the
    // start in the first loop. With interval 0.1 and animTime 2, frame 0 shows for about 0.1
    // seconds and frame 1 until 2 seconds after the wrap.
    if (animTime > 0 && _curFrame == 1 && now - animTimer < animTime) return;
    if (++_curFrame >= _totalFrame) {
        if (animTime > 0) animTimer = now;
        _curFrame = 0;
        // A count of 2 drops to 1 and plays on; 1 drops to 0 and ends. A count that starts at 0
        // fails the first test and loops on. At the end the return skips ShowFrame, so the last
        // frame stays on the material.
        if (iLoopTimes > 0 && iLoopTimes-- == 1) {
            bPlayEnd = true;
            if (needHide) sceneObject()->setActive(false);
            return;
        }
    }
    ShowFrame(_curFrame);
    _timer = now;
}

void QARV_SpriteAnim::ShowFrame(int32_t f) {
    _x = f % xTile;
    // Row 0 of the animation is the highest tile row. On a 4 by 2 sheet frame 0 gives the offset
    // (0, 0.5), and frame 5 gives _x = 1, _y = 2 - 1 - 1 = 0 and the offset (0.25, 0).
    _y = yTile - 1 - f / xTile;
    _xOffset = static_cast<float>(_x) / static_cast<float>(xTile);
    _yOffset = static_cast<float>(_y) / static_cast<float>(yTile);
    engine::Renderer* r = _cachedRenderer.get();
    if (auto m = r ? r->material() : nullptr) m->setTextureOffset(engine::propertyId("_MainTex"), {_xOffset, _yOffset});
}

// ---------------------------------------------------------------- fade-out

void QARV_FishFadeOut::onStart() {
    // An interval of 0.1 and a period of 2 give steps of 0.05, about 20 in all. A period of 0 uses
    // a step of 1, so the first step ends the fade.
    step = period != 0 ? interval / period : 1;
    matList.clear();
    renderers.clear();
    for (engine::Renderer* r : sceneObject()->getAllInChildren<engine::Renderer>(true)) {
        renderers.emplace_back(r);
        for (const auto& m : r->materials())
            if (m && m->shaderName().find("WaveLight") != std::string::npos) matList.push_back(m);
    }
    SetAlpha(currAlpha);
    m_nextStep = engine::Time::timeNs() + engine::Time::toNs(interval);
}

void QARV_FishFadeOut::SetAlpha(float a) {
    const int32_t id = engine::propertyId("_Alpha");
    // onStart puts no null material in the list, so none is checked for here.
    for (const auto& m : matList) m->setFloat(id, a);
}

void QARV_FishFadeOut::onUpdate() {
    if (m_nextStep < 0 || engine::Time::timeNs() < m_nextStep) return;
    Step();
}

void QARV_FishFadeOut::Step() {
    // Cleared first, so each early return leaves nothing scheduled. The next time is counted from
    // the current one, so a late frame delays the later steps and does not bunch them up.
    m_nextStep = -1;
    if (FishGameStop()) return;  // the fade ends here, at the alpha it had
    ++m_steps;
    currAlpha -= step;
    if (currAlpha <= 0) {
        sceneObject()->setActive(false);
        // Alpha and material are restored once the object is off, so the body is opaque if it is
        // shown again.
        currAlpha = 1;
        SetAlpha(1);
        if (engine::Renderer* r = render.get()) r->setSharedMaterial(sharedMat_Init);
        engine::destroy(this);
        return;
    }
    SetAlpha(currAlpha);
    m_nextStep = engine::Time::timeNs() + engine::Time::toNs(interval);
}

// ---------------------------------------------------------------- auto disappear

void QARV_AutoDisappear::onStart() { fTimer = engine::Time::realtimeSinceStartup(); }

void QARV_AutoDisappear::onUpdate() {
    if (engine::Time::realtimeSinceStartup() <= fTimer + fLife) return;
    sceneObject()->setActive(false);
    // Without this, an object switched on again would be hidden by the next update, as the time
    // has already run out.
    setEnabled(false);
}

void QARV_AutoDisappear::Rest() {
    fTimer = engine::Time::realtimeSinceStartup();
    setEnabled(false);
}

// ---------------------------------------------------------------- scroll snap

QARV_CenterOnChild::~QARV_CenterOnChild() {
    // The completion callback captures this, so the tween must not outlive the component.
    if (moveTweener) moveTweener->kill();
}

void QARV_CenterOnChild::onStart() {
    engine::ScrollView* s = sceneObject()->get<engine::ScrollView>();
    if (!s) {
        LogManager::getInst()->LogError("no ScrollRect component found!!!");
        engine::destroy(this);
        return;
    }
    scroll = s;
    content = s->content();
}

void QARV_CenterOnChild::onUpdate() {
    if (FishGameStop() || !active || !scroll) return;
    if (std::fabs(scroll->velocity().x) > kSnapVelocity) return;
    // One release gives one snap. The remaining scroll speed is stopped so that it does not work
    // against the tween.
    active = false;
    scroll->stopMovement();
    engine::Transform* c = content.get();
    engine::Transform* closest = FindClosestChild();
    if (!c || !closest) return;
    // Content at x -300 with the nearest child at 40 gets the target -300 - 40 = -340.
    moveTweener = engine::tween::localMoveX(c, c->position().x - closest->position().x, 0.4f);
    moveTweener->onComplete([this] {
        if (onFinished) onFinished(centerIndex);
    });
    moveTweener->play();
}

// Also stores the index of the child in centerIndex, which onUpdate's completion callback reports.
// On a tie the lower index wins; with no children the result is null and centerIndex keeps its
// value.
engine::Transform* QARV_CenterOnChild::FindClosestChild() {
    engine::Transform* c = content.get();
    if (!c) return nullptr;
    engine::Transform* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (int i = 0; i < c->childCount(); ++i) {
        engine::Transform* t = c->getChild(i);
        const float d = std::fabs(t->position().x);
        if (d < bestDist) {
            bestDist = d;
            best = t;
            centerIndex = i;
        }
    }
    return best;
}

// Looks for the child nearest x = 0 on one side and leaves centerIndex alone: -1 takes children at
// x <= 0, 1 those at x >= 0, other values take both sides. With children at -100, 20 and 140, -1
// gives index 0 and 1 gives index 1. An empty side falls back to the first or last index; with no
// children at all, 1 gives -1.
int32_t QARV_CenterOnChild::GetCurNextIndex(int32_t dir) {
    engine::Transform* c = content.get();
    int32_t found = -1;
    float bestDist = std::numeric_limits<float>::max();
    const int32_t count = c ? c->childCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const float x = c->getChild(i)->position().x;
        if ((dir == -1 && x > 0) || (dir == 1 && x < 0)) continue;
        if (std::fabs(x) < bestDist) {
            bestDist = std::fabs(x);
            found = i;
        }
    }
    if (found >= 0) return found;
    if (dir == -1) return 0;
    if (dir == 1) return count - 1;
    return -1;
}

void QARV_CenterOnChild::onDrag(engine::PointerEvent&) {
    if (moveTweener) moveTweener->kill();
    active = false;
}

void QARV_CenterOnChild::onEndDrag(engine::PointerEvent&) {
    // Set before the callback, so a callback that calls AbortMove can still cancel the snap.
    active = true;
    if (onStartCallback) onStartCallback();
}

void QARV_CenterOnChild::AbortMove() {
    active = false;
    if (scroll && std::fabs(scroll->velocity().x) > kSnapVelocity) scroll->stopMovement();
    if (moveTweener && moveTweener->isPlaying()) moveTweener->kill();
}
