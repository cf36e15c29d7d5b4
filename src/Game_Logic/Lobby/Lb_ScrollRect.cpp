/*
 * Sizes the scroll view once at start from the screen and the canvas scaler, then passes each drag
 * event to the base class before its callback.
 */
#include "Game_Logic/Lobby/Lb_ScrollRect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

float Lb_ScrollRect::widthFor(float screenW, float screenH, float r, float x, float scaleX) {
    float a = screenW > 0 ? screenH / screenW : 0.0f;
    // With r = 2 and a 1000 x 1500 screen, a is 1.5 and the width 2 * 720 / 1.5 = 960; x = -60
    // makes it 1020, and a scale of 0.5 makes it 2040.
    float w = (a > 0 && a < r ? r * kReferenceWidth / a : kReferenceWidth) - x;
    return scaleX != 0.0f ? w / scaleX : w;
}

void Lb_ScrollRect::onStart() {
    engine::Transform* up = transform()->parent() ? transform()->parent()->parent() : nullptr;
    // Without a scaler resolution keeps its value; at the initial 0 the test a < r fails and
    // widthFor starts from 720.
    if (engine::ScreenScaler* scaler = up ? up->sceneObject()->get<engine::ScreenScaler>() : nullptr)
        if (scaler->referenceResolution.x != 0) resolution = scaler->referenceResolution.y / scaler->referenceResolution.x;
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    float x = rt->anchoredPosition().x;
    bias_x = -x;
    const auto& screen = engine::Platform::current().screen;
    float w = widthFor(static_cast<float>(screen.width()), static_cast<float>(screen.height()), resolution, x,
                       rt->localScale().x);
    rt->setSizeDelta({w, rt->sizeDelta().y});
}

void Lb_ScrollRect::onBeginDrag(engine::PointerEvent& e) {
    engine::ScrollView::onBeginDrag(e);
    if (onBeginDragFunc) onBeginDragFunc(&e);
}

void Lb_ScrollRect::onDrag(engine::PointerEvent& e) {
    engine::ScrollView::onDrag(e);
    if (onDragFunc) onDragFunc(&e);
}

void Lb_ScrollRect::onEndDrag(engine::PointerEvent& e) {
    engine::ScrollView::onEndDrag(e);
    if (onEndDragFunc) onEndDragFunc(&e);
}
