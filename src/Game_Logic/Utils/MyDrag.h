#pragma once
// Turns the pointer events on a UI element into points local to a chosen
// rectangle, with the real times of press and release, for the scripts. A
// press ends once (one onCallbackEnd), on the release, the end of the drag or
// the pointer's exit, whichever comes first.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class MyDrag : public engine::Component,
               public engine::IPointerDownHandler,
               public engine::IDragHandler,
               public engine::IPointerUpHandler,
               public engine::IEndDragHandler,
               public engine::IPointerEnterHandler,
               public engine::IPointerExitHandler {
public:
    using Action = engine::lua::Callback<void()>;
    using DragAction = engine::lua::Callback<void(engine::Vector2)>;

    engine::Ref<engine::RectTransform> rtRoot;
    engine::Ref<engine::Camera> uiCamera;
    bool bDrag = false;
    float timeStart = 0;  // real seconds since start-up
    float timeEnd = 0;
    engine::Vector2 vectorStart{};
    engine::Vector2 vectorEnd{};
    engine::Vector2 vectorCurrent0{};
    engine::Vector2 vectorCurrent{};
    Action onCallbackDown;
    DragAction onCallbackDrag;  // the movement since the previous drag event
    Action onCallbackUp;
    Action onCallbackIn;
    Action onCallbackOut;
    Action onCallbackEnd;

    void init(engine::RectTransform* root, engine::Camera* camera);

    // The scripts may call these without an event (null).
    void pointerDown(engine::PointerEvent* e);
    void drag(engine::PointerEvent* e);
    void pointerUp(engine::PointerEvent* e);
    void endDrag(engine::PointerEvent* e);
    void pointerEnter(engine::PointerEvent* e);
    void pointerExit(engine::PointerEvent* e);
    void checkDoEnd(engine::PointerEvent* e);

    void onPointerDown(engine::PointerEvent& e) override { pointerDown(&e); }
    void onDrag(engine::PointerEvent& e) override { drag(&e); }
    void onPointerUp(engine::PointerEvent& e) override { pointerUp(&e); }
    void onEndDrag(engine::PointerEvent& e) override { endDrag(&e); }
    void onPointerEnter(engine::PointerEvent& e) override { pointerEnter(&e); }
    void onPointerExit(engine::PointerEvent& e) override { pointerExit(&e); }

private:
    engine::Vector2 localPoint(const engine::PointerEvent& e) const;
};
