/*
 * Collects UI elements that asked for a rebuild and the clippers, then runs them in a fixed order
 * once per canvas phase. The register calls fill two queues in one shared State; perform() sorts
 * and drains the layout queue, runs the clippers, then drains the graphic queue. Flags in State
 * say which pass is running: they refuse late requests and make removals leave null holes instead
 * of shifting a list that is being walked. Destructors of elements and clippers take their
 * pointers out.
 */
#include "engine/ui/CanvasUpdate.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenScaler.h"

namespace engine {

namespace {

// A queue keeps its order in the vector; the set holds its live (non-null) entries
// so that queuing stays constant-time however long the queue grows.
struct Queue {
    std::vector<CanvasElement*> order;
    std::unordered_set<CanvasElement*> members;

    void add(CanvasElement* e) {
        // A second request keeps the element's first place in the order.
        if (members.insert(e).second) order.push_back(e);
    }
    // Nulls e's entry; erased now unless the queue is being walked.
    void remove(CanvasElement* e, bool walking) {
        if (!members.erase(e)) return;
        // Nulling the slot keeps the other indices steady, so eachQueued neither skips nor repeats
        // a neighbour when an element is removed during its walk.
        std::replace(order.begin(), order.end(), e, static_cast<CanvasElement*>(nullptr));
        if (!walking) std::erase(order, nullptr);
    }
    void clear() {
        order.clear();
        members.clear();
    }
};

struct State {
    Queue layout, graphic;
    std::vector<Clipper*> clippers;
    bool inLayout = false, inGraphic = false, inUpdate = false;
};

State& state() {
    static State s;
    return s;
}

// Counts the transform itself: a root gives 1, its child 2, null 0.
int depthOf(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

// Runs fn(element) for each element still queued (one may unregister another).
template <class Fn>
void eachQueued(std::vector<CanvasElement*>& q, Fn&& fn) {
    // Walks by index and reads the slot afresh each time, since fn may null entries further on.
    // The catch sits inside the loop so that one failing element does not stop those after it.
    for (size_t i = 0; i < q.size(); ++i) {
        CanvasElement* e = q[i];
        if (!e) continue;
        try {
            fn(e);
        } catch (const std::exception& ex) {
            ENGINE_LOG_ERROR("canvas update: element failed: {}", ex.what());
        }
    }
}

}  // namespace

CanvasElement::~CanvasElement() { CanvasUpdate::unregister(this); }
Clipper::~Clipper() { CanvasUpdate::removeClipper(this); }

bool CanvasUpdate::registerLayoutRebuild(CanvasElement* e) {
    if (!e) return false;
    if (state().inLayout) {
        ENGINE_LOG_WARN("canvas update: layout rebuild asked while layouts rebuild; refused");
        return false;
    }
    state().layout.add(e);
    return true;
}

// Accepted during layout and clipping, whose changes are then drawn in the same update.
bool CanvasUpdate::registerGraphicRebuild(CanvasElement* e) {
    if (!e) return false;
    if (state().inGraphic) {
        ENGINE_LOG_WARN("canvas update: graphic rebuild asked while graphics rebuild; refused");
        return false;
    }
    state().graphic.add(e);
    return true;
}

void CanvasUpdate::unregister(CanvasElement* e) {
    State& s = state();
    s.layout.remove(e, s.inLayout);
    s.graphic.remove(e, s.inGraphic);
}

bool CanvasUpdate::isRebuildingLayout() { return state().inLayout; }
bool CanvasUpdate::isRebuildingGraphics() { return state().inGraphic; }

void CanvasUpdate::addClipper(Clipper* c) {
    auto& v = state().clippers;
    if (c && std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}

void CanvasUpdate::removeClipper(Clipper* c) {
    auto& v = state().clippers;
    for (auto& x : v)
        if (x == c) x = nullptr;
    if (!state().inUpdate) std::erase(v, nullptr);
}

void CanvasUpdate::perform() {
    State& s = state();
    // A forced update asked from inside a rebuild or a listener returns here instead of nesting.
    if (s.inUpdate) return;
    s.inUpdate = true;
    for (Canvas* c : Canvas::all())
        if (auto* scaler = c->sceneObject()->get<ScreenScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->apply();
    for (Canvas* c : Canvas::all()) c->updateGeometry();

    s.inLayout = true;
    // The sort below dereferences its entries, so those without a transform must go first, from
    // the set as well.
    std::erase_if(s.layout.order, [&s](CanvasElement* e) {
        if (e && e->elementTransform()) return false;
        s.layout.members.erase(e);
        return true;
    });
    // Stable, so elements of equal depth keep the order they were queued in.
    std::stable_sort(s.layout.order.begin(), s.layout.order.end(), [](CanvasElement* a, CanvasElement* b) {
        return depthOf(a->elementTransform()) < depthOf(b->elementTransform());
    });
    for (CanvasStage st : {CanvasStage::PreLayout, CanvasStage::Layout, CanvasStage::PostLayout})
        eachQueued(s.layout.order, [st](CanvasElement* e) { e->rebuild(st); });
    eachQueued(s.layout.order, [](CanvasElement* e) { e->layoutComplete(); });
    s.layout.clear();
    s.inLayout = false;

    // By index, because performClipping may add a clipper and reallocate the vector; one added
    // here still runs in this pass.
    for (size_t i = 0; i < s.clippers.size(); ++i)
        if (Clipper* c = s.clippers[i]) {
            try {
                c->performClipping();
            } catch (const std::exception& ex) {
                ENGINE_LOG_ERROR("canvas update: clipping failed: {}", ex.what());
            }
        }
    std::erase(s.clippers, nullptr);

    s.inGraphic = true;
    std::erase(s.graphic.order, nullptr);
    for (CanvasStage st : {CanvasStage::PreRender, CanvasStage::LatePreRender})
        eachQueued(s.graphic.order, [st](CanvasElement* e) { e->rebuild(st); });
    eachQueued(s.graphic.order, [](CanvasElement* e) { e->graphicUpdateComplete(); });
    s.graphic.clear();
    s.inGraphic = false;

    // Both queues accept requests again here, but inUpdate is still set, so what a listener queues
    // waits for the next update.
    Canvas::willRenderCanvases().invoke();
    s.inUpdate = false;
}

void CanvasUpdate::attachToHost() {
    static bool done = false;
    if (done) return;
    done = true;
    EngineHost::addPhaseHook(Phase::Canvas, "ui.canvasUpdate", [] { CanvasUpdate::perform(); });
    // Drops the pointers without touching the objects behind them.
    EngineHost::addResetHook("ui.canvasUpdate", [] {
        State& s = state();
        s.layout.clear();
        s.graphic.clear();
        s.clippers.clear();
    });
}

}  // namespace engine
