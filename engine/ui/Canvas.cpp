/*
 * Keeps the list of enabled canvases, fits a root canvas to the screen or to its camera's view,
 * and answers group queries for alpha and input. Enabling, reparenting and the setters for mode,
 * camera and scale all end in updateGeometry, which acts on root canvases outside world space.
 * Nested canvases read mode and scale from their root. The group queries share one walk up the
 * parents, eachGroup.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Holds raw pointers without owning them; onEnable adds and onDisable removes, so the two must
// stay paired.
std::vector<Canvas*>& liveCanvases() {
    static std::vector<Canvas*> v;
    return v;
}
// The search starts at the parent object, so a canvas does not find itself; no parent means null,
// which makes it a root.
Canvas* parentCanvas(const Canvas& c) {
    Transform* p = c.transform()->parent();
    return p ? p->sceneObject()->getInParent<Canvas>() : nullptr;
}
}  // namespace

void Canvas::onEnable() {
    CanvasUpdate::attachToHost();
    liveCanvases().push_back(this);
    updateGeometry();
}

void Canvas::onDisable() { std::erase(liveCanvases(), this); }

void Canvas::onParentChanged() { updateGeometry(); }

std::vector<Canvas*> Canvas::all() { return liveCanvases(); }

Event<>& Canvas::willRenderCanvases() {
    static Event<> ev;
    return ev;
}

void Canvas::forceUpdateCanvases() { CanvasUpdate::perform(); }

bool Canvas::isRootCanvas() const { return parentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = parentCanvas(*c)) c = p;
    return const_cast<Canvas*>(c);
}

RenderMode Canvas::renderMode() const { return isRootCanvas() ? renderMode_ : rootCanvas()->renderMode_; }

void Canvas::setRenderMode(RenderMode m) {
    renderMode_ = m;
    updateGeometry();
}

void Canvas::setWorldCamera(Camera* c) {
    worldCamera_ = c;
    updateGeometry();
}

float Canvas::scaleFactor() const { return isRootCanvas() ? scaleFactor_ : rootCanvas()->scaleFactor_; }

void Canvas::setScaleFactor(float f) {
    // Written as a negated test so that NaN is refused along with zero and negatives;
    // updateGeometry divides by this value.
    if (!(f > 0)) return;
    if (scaleFactor_ == f) return;
    scaleFactor_ = f;
    updateGeometry();
}

int Canvas::sortingOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder_;
    return rootCanvas()->sortingOrder_;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Camera* Canvas::eventCamera() const {
    Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    // Without a camera this mode is laid out like an overlay, so it also reports none. A world
    // space canvas falls back to the main camera instead.
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_) return nullptr;
    return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
}

void Canvas::updateGeometry() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    const Screen& screen = Platform::current().screen;
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    if (cam) {
        Rect pr = cam->pixelRect();
        w = pr.width;
        h = pr.height;
    }
    float s = scaleFactor_;
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0.5f, 0.5f});
    // Size and scale cancel out: a 1920x1080 screen at scale 2 gives a 960x540 canvas drawn at
    // scale 2.
    rt->setSizeDelta({w / s, h / s});
    if (!cam) {
        rt->setLocalRotation(Quaternion::identity());
        rt->setLocalScale({s, s, s});
        rt->setLocalPosition({w / 2, h / 2, 0});
        return;
    }
    // World height of the view at planeDistance, spread over the canvas height.
    float d = planeDistance;
    float worldH = cam->orthographic ? 2 * cam->orthographicSize
                                     : 2 * d * std::tan(cam->fieldOfView * 0.5f * math::kDeg2Rad);
    // With orthographicSize 5 the view is 10 high; for h 1000 and s 2, k is 0.02, and the canvas
    // height of 500 times 0.02 is 10 again.
    float k = h > 0 ? worldH / h * s : 1.0f;
    Transform* ct = cam->transform();
    rt->setRotation(ct->rotation());
    rt->setLocalScale({k, k, k});
    Vector3 centre = cam->viewportToWorldPoint({0.5f, 0.5f, d});
    rt->setPosition(centre);
}

// ---- UiGroup ----

namespace {
// Visits enabled groups from the object upwards until fn returns false. ignoreParentGroups stops
// the walk only after the other groups on the same object have been seen.
template <class Fn>
void eachGroup(const SceneObject& obj, Fn&& fn) {
    for (const Transform* t = obj.transform(); t; t = t->parent()) {
        bool stop = false;
        for (UiGroup* g : t->sceneObject()->getAll<UiGroup>()) {
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float UiGroup::effectiveAlpha(const SceneObject& obj) {
    float a = 1;
    eachGroup(obj, [&](const UiGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool UiGroup::allowsInteraction(const SceneObject& obj) {
    bool ok = true;
    // The assigned value is also the walk's continue flag, so the first refusing group decides;
    // with no groups the answer is true.
    eachGroup(obj, [&](const UiGroup& g) { return ok = g.interactable; });
    return ok;
}

bool UiGroup::allowsRaycasts(const SceneObject& obj) {
    bool ok = true;
    eachGroup(obj, [&](const UiGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
