/*
 * Turns the mouse, touches and injected scrolls of a frame into UI events on scene objects.
 * process runs in the UI input phase and keeps one PointerEvent per pointer; processPointer
 * raycasts at its position through the enabled raycasters, takes the front hit and works out
 * press, drag, release and hover from the state left by the call before. UiEvents then finds the
 * object that handles an event and calls its components. Raycasters join a shared list when
 * enabled, and the first one also hooks process into the engine host. EventRelay stands apart: it
 * keeps listeners by event kind and calls them when fired.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Calls fn on the active components of obj that implement H. A handler that throws is logged, does
// not stop the others and still counts as run, so the result says whether a handler was there, not
// whether it succeeded.
template <class H, class Fn>
bool each(SceneObject* obj, Fn&& fn) {
    if (!obj) return false;
    bool ran = false;
    // Collected first: a handler may add or remove components.
    std::vector<Ref<Component>> found;
    for (size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->componentAt(i);
        if (c && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) found.emplace_back(c);
    }
    for (auto& r : found) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            fn(*dynamic_cast<H*>(c));
        } catch (const std::exception& ex) {
            ENGINE_LOG_ERROR("ui event handler of {} on '{}' failed: {}", c->typeName(), obj->name(), ex.what());
        }
        ran = true;
    }
    return ran;
}

// Uses the same test as each, so an object reported here as a handler is one on which execute
// finds something to call. obj must not be null.
template <class H>
bool hasHandler(const SceneObject* obj) {
    for (size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->componentAt(i);
        if (c && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
}

// Must pair each kind with the same interface as UiEvents::execute; a kind added to one switch and
// not the other would be found but never called, or the reverse.
bool hasKind(const SceneObject* obj, UiEventKind k) {
    switch (k) {
        case UiEventKind::PointerEnter: return hasHandler<IPointerEnterHandler>(obj);
        case UiEventKind::PointerExit: return hasHandler<IPointerExitHandler>(obj);
        case UiEventKind::PointerDown: return hasHandler<IPointerDownHandler>(obj);
        case UiEventKind::PointerUp: return hasHandler<IPointerUpHandler>(obj);
        case UiEventKind::PointerClick: return hasHandler<IPointerClickHandler>(obj);
        case UiEventKind::InitializePotentialDrag: return hasHandler<IInitializePotentialDragHandler>(obj);
        case UiEventKind::BeginDrag: return hasHandler<IBeginDragHandler>(obj);
        case UiEventKind::Drag: return hasHandler<IDragHandler>(obj);
        case UiEventKind::EndDrag: return hasHandler<IEndDragHandler>(obj);
        case UiEventKind::Scroll: return hasHandler<IScrollHandler>(obj);
        case UiEventKind::Select: return hasHandler<ISelectHandler>(obj);
        case UiEventKind::Deselect: return hasHandler<IDeselectHandler>(obj);
        case UiEventKind::UpdateSelected: return hasHandler<IUpdateSelectedHandler>(obj);
    }
    return false;
}

std::vector<GraphicRaycaster*>& raycasters() {
    static std::vector<GraphicRaycaster*> v;
    return v;
}

SceneObject* objectOf(Transform* t) { return t ? t->sceneObject() : nullptr; }

}  // namespace

float PointerEvent::heldTime() const { return pointerPress || dragging ? Time::unscaledTime() - pressTime : 0.0f; }

// ---- UiEvents ----

bool UiEvents::execute(SceneObject* obj, PointerEvent& e, UiEventKind kind) {
    switch (kind) {
        case UiEventKind::PointerEnter: return each<IPointerEnterHandler>(obj, [&](auto& h) { h.onPointerEnter(e); });
        case UiEventKind::PointerExit: return each<IPointerExitHandler>(obj, [&](auto& h) { h.onPointerExit(e); });
        case UiEventKind::PointerDown: return each<IPointerDownHandler>(obj, [&](auto& h) { h.onPointerDown(e); });
        case UiEventKind::PointerUp: return each<IPointerUpHandler>(obj, [&](auto& h) { h.onPointerUp(e); });
        case UiEventKind::PointerClick: return each<IPointerClickHandler>(obj, [&](auto& h) { h.onPointerClick(e); });
        case UiEventKind::InitializePotentialDrag:
            return each<IInitializePotentialDragHandler>(obj, [&](auto& h) { h.onInitializePotentialDrag(e); });
        case UiEventKind::BeginDrag: return each<IBeginDragHandler>(obj, [&](auto& h) { h.onBeginDrag(e); });
        case UiEventKind::Drag: return each<IDragHandler>(obj, [&](auto& h) { h.onDrag(e); });
        case UiEventKind::EndDrag: return each<IEndDragHandler>(obj, [&](auto& h) { h.onEndDrag(e); });
        case UiEventKind::Scroll: return each<IScrollHandler>(obj, [&](auto& h) { h.onScroll(e); });
        case UiEventKind::Select: return each<ISelectHandler>(obj, [&](auto& h) { h.onSelect(e); });
        case UiEventKind::Deselect: return each<IDeselectHandler>(obj, [&](auto& h) { h.onDeselect(e); });
        case UiEventKind::UpdateSelected:
            return each<IUpdateSelectedHandler>(obj, [&](auto& h) { h.onUpdateSelected(e); });
    }
    return false;
}

// Climbs from obj itself towards the root and returns the nearest active object with a handler of
// the kind, so a hit on a label finds the button around it. Null when there is none.
SceneObject* UiEvents::handlerObject(SceneObject* obj, UiEventKind kind) {
    for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
        if (SceneObject* o = t->sceneObject(); o && o->activeInHierarchy() && hasKind(o, kind)) return o;
    return nullptr;
}

SceneObject* UiEvents::executeHierarchy(SceneObject* obj, PointerEvent& e, UiEventKind kind) {
    SceneObject* target = handlerObject(obj, kind);
    if (target) execute(target, e, kind);
    return target;
}

// ---- GraphicRaycaster ----

Canvas* GraphicRaycaster::canvas() const { return sceneObject() ? sceneObject()->get<Canvas>() : nullptr; }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::onEnable() {
    UiInput::attachToHost();
    auto& v = raycasters();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void GraphicRaycaster::onDisable() { std::erase(raycasters(), this); }

std::vector<RaycastResult> GraphicRaycaster::raycast(Vector2 screenPoint) const {
    std::vector<RaycastResult> out;
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return out;
    Camera* cam = eventCamera();
    if (cam) {
        // Points outside the camera's viewport see nothing of its canvases.
        Rect pr = cam->pixelRect();
        if (screenPoint.x < pr.xMin() || screenPoint.x > pr.xMax() || screenPoint.y < pr.yMin() ||
            screenPoint.y > pr.yMax())
            return out;
    }
    std::vector<Graphic*> graphics = Graphic::graphicsOf(*c);
    // The index serves as depth, so a graphic later in the list lies in front of the earlier ones.
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->raycastTarget || !UiGroup::allowsRaycasts(*g->sceneObject())) continue;
        if (!g->raycast(screenPoint, cam)) continue;
        // A graphic turned away from the camera or seen edge-on (90 degrees, dot 0) is not hit;
        // without a camera there is no direction to compare.
        if (ignoreReversedGraphics && cam) {
            Vector3 fwd = g->transform()->rotation() * Vector3(0, 0, 1);
            Vector3 camFwd = cam->transform()->rotation() * Vector3(0, 0, 1);
            if (Vector3::dot(fwd, camFwd) <= 0) continue;
        }
        RaycastResult r;
        r.object = Ref<SceneObject>(g->sceneObject());
        r.graphic = Ref<Graphic>(g);
        r.overlay = c->renderMode() == RenderMode::ScreenSpaceOverlay || !cam;
        r.sortingLayer = SortingLayers::valueOf(SortingLayers::idOf(c->sortingLayerName()));
        r.sortingOrder = c->sortingOrder();
        r.depth = static_cast<int>(i);
        r.screenPosition = screenPoint;
        out.push_back(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    return out;
}

// ---- UiInput ----

UiInput& UiInput::current() {
    static UiInput input;
    return input;
}

std::vector<RaycastResult> UiInput::raycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> all;
    for (GraphicRaycaster* r : std::vector<GraphicRaycaster*>(raycasters())) {
        auto hits = r->raycast(screenPoint);
        all.insert(all.end(), hits.begin(), hits.end());
    }
    // Overlay hits come before camera ones, then sorting layer, order and depth decide: order 5
    // with depth 0 beats order 0 with depth 40. Being stable, the sort leaves full ties in the
    // order the raycasters were enabled.
    std::stable_sort(all.begin(), all.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return all;
}

// A known pointer answers from its last processed raycast. An id without an entry, such as a touch
// that has ended, is answered by a fresh raycast at the mouse position.
bool UiInput::isPointerOverUi(int pointerId) const {
    if (const PointerEvent* p = pointer(pointerId)) return p->pointerCurrentRaycast.isValid();
    const Input& in = Platform::current().input;
    return !raycastAll({in.mouseX(), in.mouseY()}).empty();
}

const PointerEvent* UiInput::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// The field changes before the events fire, so a handler that selects the new object again returns
// at once instead of looping. The old object hears first, and null clears the selection.
void UiInput::setSelected(SceneObject* obj) {
    if (selected_.get() == obj) return;
    PointerEvent e;
    SceneObject* old = selected_.get();
    selected_ = Ref<SceneObject>(obj);
    if (old) UiEvents::execute(old, e, UiEventKind::Deselect);
    if (obj) UiEvents::execute(obj, e, UiEventKind::Select);
}

void UiInput::injectScroll(Vector2 position, Vector2 delta) { scrolls_.emplace_back(position, delta); }

void UiInput::enterExit(PointerEvent& e, SceneObject* newEnter) {
    SceneObject* old = e.pointerEnter.get();
    // With one end missing there is no common ancestor to look for, so all hovered objects exit.
    // This also covers a pointerEnter that is gone while its ancestors are still listed.
    if (!newEnter || !old) {
        for (auto it = e.hovered.rbegin(); it != e.hovered.rend(); ++it)
            if (SceneObject* h = it->get()) UiEvents::execute(h, e, UiEventKind::PointerExit);
        e.hovered.clear();
        e.pointerEnter = Ref<SceneObject>();
        if (!newEnter) return;
    }
    if (e.pointerEnter.get() == newEnter) return;
    // The common ancestor stays entered.
    SceneObject* common = nullptr;
    // Finds the nearest object, from old upward, that is also newEnter or above it. From one
    // button to another in the same panel, the first exits, the second enters and the panel hears
    // nothing; from a button to its panel, only the exit is sent.
    for (Transform* t = old ? old->transform() : nullptr; t && !common; t = t->parent())
        for (Transform* n = newEnter->transform(); n; n = n->parent())
            if (n == t) {
                common = objectOf(t);
                break;
            }
    for (Transform* t = old ? old->transform() : nullptr; t; t = t->parent()) {
        SceneObject* o = objectOf(t);
        if (o == common) break;
        UiEvents::execute(o, e, UiEventKind::PointerExit);
        std::erase_if(e.hovered, [o](const Ref<SceneObject>& r) { return r.get() == o || !r; });
    }
    e.pointerEnter = Ref<SceneObject>(newEnter);
    std::vector<SceneObject*> entering;
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
        SceneObject* o = objectOf(t);
        if (o == common) break;
        entering.push_back(o);
    }
    for (SceneObject* o : entering) {
        UiEvents::execute(o, e, UiEventKind::PointerEnter);
        e.hovered.emplace_back(o);
    }
}

// Runs one pointer through a frame: raycast, press, drag, release, hover. The order matters, as a
// press and a release in the same frame must give down, up and click in turn, and a drag needs the
// targets chosen by the press.
void UiInput::processPointer(PointerEvent& e, Vector2 pos, bool pressed, bool released, bool mouse) {
    e.delta = pos - e.position;
    e.position = pos;
    e.used = false;
    auto hits = raycastAll(pos);
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    SceneObject* over = e.currentObject();
    Camera* overCam = nullptr;
    if (over)
        if (Canvas* c = over->getInParent<Canvas>()) overCam = c->eventCamera();

    if (pressed) {
        e.eligibleForClick = true;
        e.delta = {};
        e.dragging = false;
        e.useDragThreshold = true;
        e.pressPosition = pos;
        e.pressTime = Time::unscaledTime();
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        // Kept until the next press, so drag handlers convert with the same camera even when the
        // pointer has left the canvas.
        e.pressEventCamera = Ref<Camera>(overCam);
        enterExit(e, over);
        SceneObject* press = UiEvents::executeHierarchy(over, e, UiEventKind::PointerDown);
        // An object with only a click handler still becomes the press target, otherwise the
        // release would have nothing to click.
        if (!press) press = UiEvents::handlerObject(over, UiEventKind::PointerClick);
        float now = Time::unscaledTime();
        // Each press is timed against the one before: with an interval of 0.3, presses on one
        // object at 1.0, 1.2 and 1.4 count 1, 2 and 3.
        if (press && press == e.lastPress.get() && now - e.clickTime < clickInterval)
            ++e.clickCount;
        else
            e.clickCount = 1;
        e.clickTime = now;
        e.pointerPress = Ref<SceneObject>(press);
        e.rawPointerPress = Ref<SceneObject>(over);
        // Looked up apart from the press target, so a press on a button inside a scroll view can
        // have the view as its drag target.
        e.pointerDrag = Ref<SceneObject>(UiEvents::handlerObject(over, UiEventKind::Drag));
        // Sent on every press with a drag target, before it is known whether a drag follows;
        // ScrollView stops coasting here, and a handler can clear useDragThreshold.
        if (SceneObject* d = e.pointerDrag.get()) UiEvents::execute(d, e, UiEventKind::InitializePotentialDrag);
    }

    // Drag while held (also in the press frame when the pointer moved).
    if (!pressed || e.delta.sqrMagnitude() > 0) {
        SceneObject* drag = e.pointerDrag.get();
        if (drag && !released && e.rawPointerPress) {
            if (!e.dragging) {
                float threshold = static_cast<float>(dragThreshold);
                // Both sides are squared to save a root: with a threshold of 10, a move of (6, 8)
                // gives 100 >= 100 and starts the drag. The distance is measured from the press,
                // so slow movement adds up.
                if (!e.useDragThreshold || (e.pressPosition - pos).sqrMagnitude() >= threshold * threshold) {
                    UiEvents::execute(drag, e, UiEventKind::BeginDrag);
                    e.dragging = true;
                }
            }
            if (e.dragging && e.delta.sqrMagnitude() > 0) {
                if (SceneObject* press = e.pointerPress.get(); press && press != drag) {
                    UiEvents::execute(press, e, UiEventKind::PointerUp);
                    e.pointerPress = Ref<SceneObject>();
                    e.rawPointerPress = Ref<SceneObject>();
                }
                e.eligibleForClick = false;
                UiEvents::execute(drag, e, UiEventKind::Drag);
            }
        }
    }

    if (released) {
        if (SceneObject* press = e.pointerPress.get()) {
            UiEvents::execute(press, e, UiEventKind::PointerUp);
            // A click needs the release over the same click handler as the press. If the object
            // that took the down event is not itself the nearest click handler, no click is sent.
            if (press == UiEvents::handlerObject(over, UiEventKind::PointerClick) && e.eligibleForClick)
                UiEvents::execute(press, e, UiEventKind::PointerClick);
        }
        if (SceneObject* drag = e.pointerDrag.get(); drag && e.dragging) UiEvents::execute(drag, e, UiEventKind::EndDrag);
        e.lastPress = e.pointerPress ? e.pointerPress : e.lastPress;
        e.eligibleForClick = false;
        e.pointerPress = Ref<SceneObject>();
        e.rawPointerPress = Ref<SceneObject>();
        e.pointerDrag = Ref<SceneObject>();
        e.dragging = false;
        if (mouse) {
            enterExit(e, over);
        } else {
            // A lifted finger is over nothing, so all that it entered exits; a mouse goes on
            // hovering.
            enterExit(e, nullptr);
        }
        return;
    }
    // A mouse hovers; a touch enters only while down.
    if (mouse || e.rawPointerPress || e.pointerDrag) enterExit(e, over);
    e.enterEventCamera = Ref<Camera>(overCam);
}

void UiInput::process() {
    const Input& in = Platform::current().input;
    Vector2 mousePos(in.mouseX(), in.mouseY());
    bool touching = in.touchCount() > 0;
    if (!touching) {
        for (int b = 0; b < 3; ++b) {
            // Buttons 0, 1 and 2 get the ids -1, -2 and -3 in the map they share with touches,
            // which use their finger id.
            int id = -1 - b;
            bool known = pointers_.count(id) > 0;
            PointerEvent& e = pointers_[id];
            if (!known) {
                e.pointerId = id;
                e.button = static_cast<PointerButton>(b);
                e.position = mousePos;
            }
            // Only the left button hovers; the others only press.
            if (b != 0 && !in.mouseDown(b) && !in.mouseUp(b) && !in.mouseHeld(b) && !e.pointerPress && !e.pointerDrag) {
                e.position = mousePos;
                continue;
            }
            processPointer(e, mousePos, in.mouseDown(b), in.mouseUp(b), b == 0);
        }
    }
    for (int i = 0; i < in.touchCount(); ++i) {
        Touch t = in.touch(i);
        bool known = pointers_.count(t.fingerId) > 0;
        PointerEvent& e = pointers_[t.fingerId];
        // A finger id can come back for a new touch; starting at its own position avoids a jump in
        // delta.
        if (!known || t.phase == TouchPhase::Began) {
            e.pointerId = t.fingerId;
            e.position = {t.x, t.y};
        }
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        processPointer(e, {t.x, t.y}, t.phase == TouchPhase::Began, ended, false);
        if (ended) pointers_.erase(t.fingerId);
    }
    // Taken out first, so a scroll injected by a handler waits for the next call instead of
    // changing the list during the loop.
    auto scrolls = std::move(scrolls_);
    scrolls_.clear();
    for (auto& [pos, delta] : scrolls) {
        PointerEvent e;
        e.position = pos;
        e.scrollDelta = delta;
        auto hits = raycastAll(pos);
        if (hits.empty()) continue;
        e.pointerCurrentRaycast = hits.front();
        UiEvents::executeHierarchy(e.currentObject(), e, UiEventKind::Scroll);
    }
    if (SceneObject* s = selected_.get()) {
        PointerEvent e;
        UiEvents::execute(s, e, UiEventKind::UpdateSelected);
    }
}

// Forgets all state silently: no exit, up or deselect events are sent.
void UiInput::reset() {
    pointers_.clear();
    selected_ = Ref<SceneObject>();
    scrolls_.clear();
}

void UiInput::attachToHost() {
    static bool done = false;
    if (done) return;
    done = true;
    EngineHost::addPhaseHook(Phase::UiInput, "ui.input", [] { UiInput::current().process(); });
    EngineHost::addResetHook("ui.input", [] {
        UiInput::current().reset();
        raycasters().clear();
    });
}

// ---- EventRelay ----

EventRelay::EventRelay(const EventRelay& o) : Component(o) {
    // Copies the events themselves; copying the pointers would make both relays share one listener
    // list.
    for (auto& [k, ev] : o.handlers_) handlers_[k] = std::make_shared<Event<PointerEvent*>>(*ev);
}

void EventRelay::addListener(UiEventKind kind, Handler h) {
    auto& ev = handlers_[kind];
    if (!ev) ev = std::make_shared<Event<PointerEvent*>>();
    ev->add(std::move(h));
}

void EventRelay::removeAllListeners(UiEventKind kind) { handlers_.erase(kind); }
void EventRelay::clear() { handlers_.clear(); }

int EventRelay::listenerCount(UiEventKind kind) const {
    auto it = handlers_.find(kind);
    return it == handlers_.end() ? 0 : static_cast<int>(it->second->count());
}

// Listeners get a pointer to the caller's event, so their changes to it are seen by the caller. A
// kind without listeners does nothing.
void EventRelay::fire(UiEventKind kind, PointerEvent& e) {
    auto it = handlers_.find(kind);
    if (it == handlers_.end()) return;
    auto ev = it->second;  // a handler may clear the relay
    ev->invoke(&e);
}

}  // namespace engine
