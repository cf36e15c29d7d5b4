#pragma once
// UI pointer input: raycasts into canvases and sends pointer events.
//
// Each frame's UI input phase reads the input snapshot (mouse buttons 0-2 and
// touches, one pointer each) and, per pointer:
//   - raycasts: every enabled GraphicRaycaster's canvas is asked for the
//     raycast targets under the point; results run top-most first: overlay
//     canvases before camera and world ones, then by sorting layer and sorting
//     order (higher first), then later in hierarchy (drawn on top) first;
//     graphics under a group that blocks no raycasts are skipped;
//   - enter/exit when the hovered object changes (exit from the old object up
//     to the common ancestor, then enter from the new one);
//   - on press: down (searched upward from the hit; the click handler above the
//     hit takes the press when no down handler does), click count (presses on
//     one object within 0.3 s of unscaled time count up), initialize-potential-drag;
//   - while held: begin-drag once the pointer moved the drag threshold (10 px)
//     from the press position, then drag on every move; a drag cancels the
//     click (up goes to the pressed object, which no longer clicks);
//   - on release: up, click when released over the pressed object's click
//     handler, end-drag.
// Handlers are interfaces on components; events are searched upward from the
// hit object. A component may forward an event to another's handlers with
// UiEvents::execute.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    bool overlay = false;  // from a screen-space overlay canvas
    int sortingLayer = 0;  // the layer's place in the sorting layer table
    int sortingOrder = 0;
    int depth = 0;  // draw order in its canvas
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(object); }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

class PointerEvent {
public:
    int pointerId = -1;  // -1, -2, -3 = mouse buttons; touches: finger id
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    PointerButton button = PointerButton::Left;
    int clickCount = 0;
    float clickTime = 0;
    float pressTime = 0;  // unscaled time of the press (long-press helpers)
    bool dragging = false;
    bool useDragThreshold = true;
    bool eligibleForClick = false;
    bool used = false;
    Ref<Camera> pressEventCamera;
    Ref<Camera> enterEventCamera;
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<SceneObject>> hovered;

    SceneObject* currentObject() const { return pointerCurrentRaycast.object.get(); }
    // Seconds the pointer has been held (unscaled).
    float heldTime() const;
    void use() { used = true; }
    bool isPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void onPointerEnter(PointerEvent& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void onPointerExit(PointerEvent& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void onPointerDown(PointerEvent& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void onPointerUp(PointerEvent& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void onPointerClick(PointerEvent& e) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEvent& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void onBeginDrag(PointerEvent& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void onDrag(PointerEvent& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void onEndDrag(PointerEvent& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void onScroll(PointerEvent& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void onSelect(PointerEvent& e) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void onDeselect(PointerEvent& e) = 0; };
struct IUpdateSelectedHandler { virtual ~IUpdateSelectedHandler() = default; virtual void onUpdateSelected(PointerEvent& e) = 0; };

enum class UiEventKind {
    PointerEnter = 0, PointerExit, PointerDown, PointerUp, PointerClick, InitializePotentialDrag,
    BeginDrag, Drag, EndDrag, Scroll, Select, Deselect, UpdateSelected
};

namespace UiEvents {
// Calls the handler of that kind on each enabled component of `obj`; true when one ran.
bool execute(SceneObject* obj, PointerEvent& e, UiEventKind kind);
// The first object from `obj` upward with a handler of that kind (null when none).
SceneObject* handlerObject(SceneObject* obj, UiEventKind kind);
// Runs the handler found upward from `obj`; the object that handled it, or null.
SceneObject* executeHierarchy(SceneObject* obj, PointerEvent& e, UiEventKind kind);
}  // namespace UiEvents

// Raycasts the graphics of the canvas on its object.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;
    // Hits under the point, top-most first.
    std::vector<RaycastResult> raycast(Vector2 screenPoint) const;
    Canvas* canvas() const;
    Camera* eventCamera() const;
    void onEnable() override;
    void onDisable() override;
};

class UiInput {
public:
    static UiInput& current();
    // Pixels the pointer moves before a drag begins.
    int dragThreshold = 10;
    float clickInterval = 0.3f;

    // Every raycaster's hits, top-most first.
    std::vector<RaycastResult> raycastAll(Vector2 screenPoint) const;
    // Whether the mouse (or touch pointer) is over a raycast target.
    bool isPointerOverUi(int pointerId = -1) const;

    SceneObject* selected() const { return selected_.get(); }
    // Deselect on the old object, select on the new one.
    void setSelected(SceneObject* obj);

    // The pointer state (null when that pointer has not been seen).
    const PointerEvent* pointer(int pointerId) const;
    // A scroll at `position` (routed to the scroll handler above the hit).
    void injectScroll(Vector2 position, Vector2 delta);

    // One input pass (what the frame's UI input phase runs).
    void process();
    void reset();
    static void attachToHost();

private:
    void processPointer(PointerEvent& e, Vector2 pos, bool pressed, bool released, bool mouse);
    void enterExit(PointerEvent& e, SceneObject* newEnter);
    std::map<int, PointerEvent> pointers_;
    Ref<SceneObject> selected_;
    std::vector<std::pair<Vector2, Vector2>> scrolls_;
};

// Handlers per event kind, set from code or scripts.
class EventRelay : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
public:
    using Handler = Callback<void(PointerEvent*)>;
    EventRelay() = default;
    // A copy gets its own handler lists.
    EventRelay(const EventRelay& o);
    void addListener(UiEventKind kind, Handler h);
    void removeAllListeners(UiEventKind kind);
    void clear();
    int listenerCount(UiEventKind kind) const;

    void onPointerEnter(PointerEvent& e) override { fire(UiEventKind::PointerEnter, e); }
    void onPointerExit(PointerEvent& e) override { fire(UiEventKind::PointerExit, e); }
    void onPointerDown(PointerEvent& e) override { fire(UiEventKind::PointerDown, e); }
    void onPointerUp(PointerEvent& e) override { fire(UiEventKind::PointerUp, e); }
    void onPointerClick(PointerEvent& e) override { fire(UiEventKind::PointerClick, e); }
    void onInitializePotentialDrag(PointerEvent& e) override { fire(UiEventKind::InitializePotentialDrag, e); }
    void onBeginDrag(PointerEvent& e) override { fire(UiEventKind::BeginDrag, e); }
    void onDrag(PointerEvent& e) override { fire(UiEventKind::Drag, e); }
    void onEndDrag(PointerEvent& e) override { fire(UiEventKind::EndDrag, e); }
    void onScroll(PointerEvent& e) override { fire(UiEventKind::Scroll, e); }
    void onSelect(PointerEvent& e) override { fire(UiEventKind::Select, e); }
    void onDeselect(PointerEvent& e) override { fire(UiEventKind::Deselect, e); }
    void onUpdateSelected(PointerEvent& e) override { fire(UiEventKind::UpdateSelected, e); }

private:
    void fire(UiEventKind kind, PointerEvent& e);
    std::map<UiEventKind, std::shared_ptr<Event<PointerEvent*>>> handlers_;
};

}  // namespace engine
