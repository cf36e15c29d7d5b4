#include "Game_Logic/Crimb/UI/Crimb_FlyEgg.h"

#include <string>

#include "Game_Logic/Crimb/UI/CrimbFlight.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Task.h"

void Crimb_FlyEgg::onStart() {
    rotate = moveCount != 0 ? rotates / static_cast<float>(moveCount) : 0.0f;
    mAnimator = sceneObject()->get<engine::StateAnimator>();
    mCanvas = sceneObject()->get<engine::Canvas>();
}

void Crimb_FlyEgg::setSorting(int order) {
    if (mCanvas) mCanvas->setSortingOrder(order);
}

void Crimb_FlyEgg::Fly(int32_t type, std::shared_ptr<engine::Sprite>) {
    if (type < 0 || static_cast<size_t>(type) >= targets.size() || !targets[static_cast<size_t>(type)]) {
        LogManager::getInst()->LogError("Crimb_FlyEgg.Fly: no target " + std::to_string(type));
        return;
    }
    if (moveCount < 2) {
        LogManager::getInst()->LogError("Crimb_FlyEgg.Fly: moveCount " + std::to_string(moveCount) + " gives no flight");
        return;
    }
    setSorting(23);
    if (mAnimator) mAnimator->setEnabled(false);
    engine::Transform* t = transform();
    original_ScaleV3 = t->localScale();
    originalV3 = t->position();
    target = targets[static_cast<size_t>(type)];
    moveFlag = 0;
    bufferPosition = crimbflight::sample(myBezier, originalV3, pointGameObject.get(), target.get(), moveCount, 0.00125f);
    stopAllTasks();
    auto fly = [](Crimb_FlyEgg* self, engine::Ref<engine::SceneObject> shown) -> engine::Task {
        engine::Transform* t = self->transform();
        const int64_t count = static_cast<int64_t>(self->bufferPosition.size());
        int64_t i = 1;
        self->move = true;
        while (self->move) {
            engine::Vector3 euler = t->localEulerAngles();
            t->setLocalEulerAngles({euler.x, euler.y, euler.z + self->rotate});
            const engine::Vector3 s = t->localScale();
            t->setLocalScale({s.x + self->scale, s.y + self->scale, s.z});
            const engine::Vector2 p = self->bufferPosition[static_cast<size_t>(i)];
            t->setPosition({p.x, p.y, 0});
            ++self->moveFlag;
            i += self->moveFlag > 14 ? self->moveFlag : 5;
            if (i >= count) self->move = false;
            co_await engine::nextFrame();
        }
        if (shown) shown->setActive(true);
        self->setSorting(1);
        t->setLocalRotation(engine::Quaternion::identity());
        t->setLocalScale(self->original_ScaleV3);
        co_await engine::seconds(1.5f);
        t->setPosition(self->originalV3);
        if (self->mAnimator) self->mAnimator->setEnabled(true);
        self->setSorting(21);
        self->sceneObject()->setActive(false);
    };
    startTask(fly(this, target));
}
