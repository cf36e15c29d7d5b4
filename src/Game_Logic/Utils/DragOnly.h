#pragma once
// Turns drags on a UI element into callbacks with the pointer's local point in
// canvasRect (the own rectangle when not set), measured with the press camera.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {
class RectTransform;
}

class DragOnly : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    using DragAction = engine::lua::Callback<void(DragOnly*, engine::PointerEvent*, engine::Vector2)>;

    engine::Ref<engine::RectTransform> m_RT;
    engine::Ref<engine::RectTransform> canvasRect;
    DragAction onDragCb;  // "onDrag" to scripts (the drag handler has that name)
    DragAction onDragStart, onDragEnd;

    void onCreate() override;
    void onBeginDrag(engine::PointerEvent& e) override;
    void onDrag(engine::PointerEvent& e) override;
    void onEndDrag(engine::PointerEvent& e) override;
    static void registerType();

private:
    void report(const DragAction& cb, const char* what, engine::PointerEvent& e);
};
