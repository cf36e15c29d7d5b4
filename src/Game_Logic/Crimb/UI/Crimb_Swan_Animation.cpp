#include "Game_Logic/Crimb/UI/Crimb_Swan_Animation.h"

#include <algorithm>

#include "PexaBase5/LogManager.h"
#include "engine/core/Task.h"

void Crimb_Swan_Animation::onStart() { skeletonAnimation = sceneObject()->get<engine::SkeletonPlayer>(); }

void Crimb_Swan_Animation::LayEggAnimation(const std::string& animationName) {
    if (eff_born) eff_born->setTrigger("eff_born");
    if (auto* s = skeletonAnimation.get()) {
        s->setAnimation(0, animationName, false);
        s->addAnimation(0, "idle", true, 0);
    }
}

void Crimb_Swan_Animation::LayEggs(int32_t effCount) {
    LayEggAnimation("bornegg");
    stopAllTasks();
    if (effCount > static_cast<int32_t>(eggs.size())) {
        LogManager::getInst()->LogError("Crimb_Swan_Animation.LayEggs: " + std::to_string(effCount) + " eggs asked, " +
                                        std::to_string(eggs.size()) + " there");
        effCount = static_cast<int32_t>(eggs.size());
    }
    if (effCount <= 0) return;
    auto lay = [](Crimb_Swan_Animation* self, int32_t count) -> engine::Task {
        for (int32_t k = 0; k < count; ++k) {
            if (k > 0) co_await engine::seconds(kEggInterval);
            if (auto* egg = self->eggs[static_cast<size_t>(k)].get()) egg->setActive(true);
        }
    };
    startTask(lay(this, effCount));
}
