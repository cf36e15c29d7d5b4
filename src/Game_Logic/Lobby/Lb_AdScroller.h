#pragma once
// The lobby's advert pager: a strip of pages ("list") that flips by itself
// every flipInterval seconds, walking to one end, reversing, walking back, and
// follows a swipe. Page index maths works on the strip's horizontal position.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Base/Bs_AdConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiInput.h"

namespace engine {
class RectTransform;
}

class Lb_AdScroller : public engine::Component, public engine::IDragHandler {
public:
    engine::Ref<engine::RectTransform> content;
    float preferedWidth = 0.0f;
    float velocity = 5.0f;  // units per second
    float flipInterval = 3.0f;
    int32_t direction = 0;  // 1 towards the first page, -1 towards the last, 0 no flipping
    int32_t iShowIndex = 0;
    int32_t iTotalIndex = 0;
    int32_t maxCount = 5;
    engine::Callback<void(int32_t)> onAdIndegd;
    engine::Callback<void(int32_t)> onStartMove;
    AdConfigList listConfigItems;
    engine::TweenPtr m_pMoveTw;

    void onCreate() override;
    void onDestroy() override;

    // Sorted by display order, equal orders in arrival order; a known sprite name is ignored.
    void insertItem(const std::shared_ptr<Bs_AdConfigItem>& item);
    void dropItem(const std::string& adName);
    void onDrag(engine::PointerEvent& e) override { OnDrag(e); }
    void OnDrag(engine::PointerEvent& e);
    // p >= 1 towards the first page, p < 0 towards the last.
    void movePage(int32_t p);
    void utAdIndex();
    void play();
    void stop() { direction = 1; }
    void delayFlip();

private:
    void onComplete();
};
