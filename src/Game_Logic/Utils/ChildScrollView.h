#pragma once
// Lets a scroll view sit inside another: mostly horizontal drag moves go to
// the inner view (this object's), all others to the enclosing one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiInput.h"

class ChildScrollView : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    engine::Ref<engine::ScrollView> anotherScrollRect;  // the enclosing view; the nearest above when not set
    engine::Ref<engine::ScrollView> thisScrollRect;

    // A move strictly between 45 and 135 degrees from up (|x| > |y|).
    static bool isHorizontal(engine::Vector2 delta);

    void onStart() override;
    void onBeginDrag(engine::PointerEvent& e) override;
    void onDrag(engine::PointerEvent& e) override;
    void onEndDrag(engine::PointerEvent& e) override;
    static void registerType();
};
