#pragma once
// The lobby's scroll view: widened to the screen's aspect when it starts, and
// reporting its drags to the scripts after its own handling.
#include "engine/lua/Callback.h"
#include "engine/ui/ScrollView.h"

class Lb_ScrollRect : public engine::ScrollView {
public:
    static constexpr float kReferenceWidth = 720.0f;

    engine::Callback<void(engine::PointerEvent*)> onBeginDragFunc;
    engine::Callback<void(engine::PointerEvent*)> onDragFunc;
    engine::Callback<void(engine::PointerEvent*)> onEndDragFunc;
    float resolution = 0.0f;  // reference height / width of the canvas scaler two levels up
    float bias_x = 0.0f;

    void onStart() override;
    void onBeginDrag(engine::PointerEvent& e) override;
    void onDrag(engine::PointerEvent& e) override;
    void onEndDrag(engine::PointerEvent& e) override;

    // The view's width for a screen of that size: wider than 720 on screens
    // relatively wider than the reference, less the view's own offset x.
    static float widthFor(float screenW, float screenH, float r, float x, float scaleX);
};
