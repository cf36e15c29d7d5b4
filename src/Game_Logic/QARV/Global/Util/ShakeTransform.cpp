/*
 * Moves the object to random points around its start until the timer runs out, then restores the
 * position and calls the completion callback. Begin stores the start and the callback and hands
 * the coroutine to TaskManager.
 */
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"

#include <algorithm>

#include "Game_Logic/QARV/Global/Util/TaskManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ShakeTransform::onCreate() {
    _startPos = transform()->position();
    _oriScale = transform()->localScale();
}

// A delay of 3 with a time of 1 becomes 1.
void ShakeTransform::OnValidate() { _delayBetweenShakes = std::min(_delayBetweenShakes, _time); }

void ShakeTransform::Begin(std::function<void()> onShakeComplete) {
    _startPos = transform()->position();
    mOnShakeComplete = std::move(onShakeComplete);
    TaskManager::GetInstance()->startTask(Shake(engine::Ref<ShakeTransform>(this)));
}

engine::Task ShakeTransform::Shake(engine::Ref<ShakeTransform> self) {
    if (!self || self->FishGameStop()) co_return;
    self->_timer = 0;
    while (self->_timer < self->_time) {
        if (self->m_bSetActiveOnShake) self->sceneObject()->setActive(true);
        self->_timer += engine::Time::deltaTime();
        // Each offset starts from the fixed origin and not from the last position, so the object
        // cannot drift further than _distance.
        self->_randomPos = self->_startPos + engine::Random::insideUnitSphere() * self->_distance;
        self->transform()->setPosition(self->_randomPos);
        if (self->_delayBetweenShakes > 0)
            co_await engine::seconds(self->_delayBetweenShakes);
        else
            co_await engine::nextFrame();
        // The component may have been destroyed during the wait, so the reference is tested before
        // it is used again.
        if (!self) co_return;
    }
    self->transform()->setPosition(self->_startPos);
    if (self->mOnShakeComplete) {
        self->transform()->setLocalScale(self->_oriScale);
        // Moved out and cleared before the call, so the callback can begin another shake without
        // its new callback being wiped.
        auto done = std::move(self->mOnShakeComplete);
        self->mOnShakeComplete = nullptr;
        done();
    }
}
