#pragma once
// Records a press on a touch area in a chosen rectangle's local space, with
// real times, for the mahjong scripts to judge taps and swipes. One end
// callback per press, on the release or the end of the drag, whichever first.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/ui/UiInput.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class Duko_Drag : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler,
                  public engine::IEndDragHandler {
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
    Action onCallbackUp;
    Action onCallbackEnd;
    DragAction onCallbackDrag;  // the movement since the previous drag event

    void init(engine::RectTransform* root, engine::Camera* camera);

    // The scripts may call these themselves, also without an event (null).
    void pointerDown(engine::PointerEvent* e);
    void drag(engine::PointerEvent* e);
    void pointerUp(engine::PointerEvent* e);
    void endDrag(engine::PointerEvent* e);
    void checkDoEnd(engine::PointerEvent* e);

    void onPointerDown(engine::PointerEvent& e) override { pointerDown(&e); }
    void onDrag(engine::PointerEvent& e) override { drag(&e); }
    void onPointerUp(engine::PointerEvent& e) override { pointerUp(&e); }
    void onEndDrag(engine::PointerEvent& e) override { endDrag(&e); }

private:
    engine::Vector2 localPoint(const engine::PointerEvent* e) const;
};
