#include "Game_Logic/Crimb/UI/Crimb_FlyCrimb.h"

#include <charconv>
#include <utility>

#include "Game_Logic/Crimb/UI/CrimbFlight.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Task.h"

namespace {

bool parseInt(std::string_view s, int64_t& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

}  // namespace

void Crimb_FlyCrimb::onStart() { selfImage = sceneObject()->get<engine::Image>(); }

void Crimb_FlyCrimb::onEnable() {
    if (effect) effect->setActive(false);
    engine::Transform* t = transform();
    original_ScaleV3 = t->localScale();
    originalV3 = t->position();
    moveFlag = 0;
    if (moveCount < 1) {
        LogManager::getInst()->LogError("Crimb_FlyCrimb: moveCount " + std::to_string(moveCount) + " gives no flight");
        return;
    }
    bufferPosition = crimbflight::sample(myBezier, originalV3, pointGameObject.get(), target.get(), moveCount, 0.02f);
    auto fly = [](Crimb_FlyCrimb* self) -> engine::Task {
        self->move = true;
        while (self->move) {
            const engine::Vector2 p = self->bufferPosition[static_cast<size_t>(self->moveFlag)];
            self->transform()->setPosition({p.x, p.y, 0});
            engine::Vector3 s = self->transform()->localScale();
            self->transform()->setLocalScale({s.x - self->scale, s.y - self->scale, s.z});
            if (++self->moveFlag >= static_cast<int32_t>(self->bufferPosition.size())) self->move = false;
            co_await engine::nextFrame();
        }
        if (self->effect) self->effect->setActive(true);
        SoundManager::getInst()->playEffect("crimb/sounds/sound@crimb_sub_plombplus");
        if (!self->holdFlag) self->countArrival();
        if (self->selfImage) self->selfImage->setEnabled(false);
        Utilities::callLogged("Crimb_FlyCrimb.onComplete", self->onComplete, self->type, self->index);
        co_await engine::seconds(0.6f);
        if (self->selfImage) self->selfImage->setEnabled(true);
        self->transform()->setPosition(self->originalV3);
        self->transform()->setLocalScale(self->original_ScaleV3);
        self->sceneObject()->setActive(false);
    };
    startTask(fly(this));
}

std::string Crimb_FlyCrimb::levelTrigger(int64_t c, int64_t n) {
    const int64_t third = n / 3;
    if (c == n) return "eff_explode";
    if (c > n) return {};
    if (c == third) return "plomb_lv_1to2";
    if (c == 2 * third) return "plomb_lv_2to3";
    if (c < third) return "Magicplomb_hit_lv1";
    if (c < 2 * third) return "Magicplomb_hit_lv2";
    return "Magicplomb_hit_lv3";
}

void Crimb_FlyCrimb::countArrival() {
    if (!totalText) return;
    const std::string& text = totalText->text();
    const size_t slash = text.find('/');
    int64_t c = 0, n = 0;
    if (slash == std::string::npos || !parseInt(std::string_view(text).substr(0, slash), c) ||
        !parseInt(std::string_view(text).substr(slash + 1), n)) {
        LogManager::getInst()->LogError("Crimb_FlyCrimb: counter text \"" + text + "\" is not C/N");
        return;
    }
    const int64_t next = c + 1;
    if (lv3_Effect) lv3_Effect->setActive(next >= n - 10);
    totalText->setText(std::to_string(next) + "/" + std::to_string(n));
    const std::string trigger = levelTrigger(next, n);
    if (!trigger.empty() && playerAnimator) playerAnimator->setTrigger(trigger);
    if (next == n) {
        SoundManager::getInst()->playEffect("crimb/sounds/sound@crimb_sub_goal");
        SoundManager::getInst()->playEffect("crimb/sounds/sound@crimb_sub_coinspray");
    }
}
