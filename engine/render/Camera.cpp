/*
 * Keeps a list of the enabled cameras and converts points between world, viewport (0 to 1 across
 * the camera's rectangle) and screen pixels. Conversions between world and screen pass through
 * viewport space, and z carries the distance along the view direction unchanged between the steps.
 * pixelRect is the common source for the sizes, the aspect ratio and thus the projection, so a
 * change there shifts drawing and picking together.
 */
#include "engine/render/Camera.h"
#include "engine/render/Pipeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {
// Holds raw pointers without owning them, in the order the cameras were enabled. onDisable must
// run before a camera is destroyed, or its pointer stays in the list.
std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

// Members are copied by hand, so a new field must be added here or copies get its default.
// cameraStack is not in the list: a copy does not take over the overlays.
Camera::Camera(const Camera& o)
    : Component(o),
      depth(o.depth),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      fieldOfView(o.fieldOfView),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      rect(o.rect),
      cullingMask(o.cullingMask),
      clearFlags(o.clearFlags),
      backgroundColor(o.backgroundColor),
      targetTexture(o.targetTexture),
      targetDisplay(o.targetDisplay),
      allowHDR(o.allowHDR),
      allowMSAA(o.allowMSAA),
      allowDynamicResolution(o.allowDynamicResolution),
      renderType(o.renderType),
      antialiasing(o.antialiasing),
      antialiasingQuality(o.antialiasingQuality),
      renderPostProcessing(o.renderPostProcessing),
      renderShadows(o.renderShadows) {}

void Camera::onEnable() {
    RenderPipeline::attachToHost();
    liveCameras().push_back(this);
}

void Camera::onDisable() { std::erase(liveCameras(), this); }

// With several matching cameras the one enabled first wins, whatever their depth; null when none
// matches.
Camera* Camera::main() {
    for (Camera* c : liveCameras())
        if (c->isActiveAndEnabled() && c->sceneObject()->compareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : liveCameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // The stable sort keeps cameras of equal depth in enabling order, so their order does not
    // change from call to call.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::addToStack(Camera* overlay) {
    if (!overlay || overlay == this) return;
    // Removing first keeps an overlay from being listed twice and moves it if its depth has
    // changed. It also drops references to cameras that are gone.
    removeFromStack(overlay);
    auto at = std::find_if(cameraStack.begin(), cameraStack.end(),
                           [&](const Ref<Camera>& c) { return c && c->depth > overlay->depth; });
    // Goes in before the first deeper camera: with depths 1 and 3, a new 3 lands after the old one
    // and a 2 lands between them.
    cameraStack.insert(at, Ref<Camera>(overlay));
}

void Camera::removeFromStack(Camera* overlay) {
    std::erase_if(cameraStack, [&](const Ref<Camera>& c) { return c.get() == overlay || !c; });
}

Rect Camera::pixelRect() const {
    float w, h;
    if (targetTexture) {
        w = static_cast<float>(targetTexture->width());
        h = static_cast<float>(targetTexture->height());
    } else {
        w = static_cast<float>(Platform::current().screen.width());
        h = static_cast<float>(Platform::current().screen.height());
    }
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // Both edges are clamped, not the width. With x 0.5 and width 1 on a 1000-pixel target, the
    // edges are 0.5 and 1, giving 500 pixels starting at 500.
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty rectangle counts as square, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale is fixed at one so that a scaled object or parent does not distort the view.
    return Matrix4x4::trs(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        float a = aspect();
        // orthographicSize is half the visible height: size 5 at aspect 2 shows -10 to 10 across
        // and -5 to 5 up.
        return Matrix4x4::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    }
    return Matrix4x4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::viewToViewport(Vector3 v) const {
    // In perspective the visible half height grows with distance: at 90 degrees and z 10 it is 10,
    // so a y of 5 maps to 0.75. Behind the camera it turns negative and mirrors x and y, so
    // callers should check the sign of z.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * math::kDeg2Rad) * v.z;
    float halfW = halfH * aspect();
    // A perspective point level with the camera has no projection; the centre is returned instead
    // of dividing by zero.
    if (halfH == 0.0f) return {0.5f, 0.5f, v.z};
    return {v.x / halfW * 0.5f + 0.5f, v.y / halfH * 0.5f + 0.5f, v.z};
}

// Inverse of viewToViewport, with vp.z as the distance from the camera: 0.75 at z 10 and 90
// degrees gives back y 5.
Vector3 Camera::viewportToView(Vector3 vp) const {
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * math::kDeg2Rad) * vp.z;
    float halfW = halfH * aspect();
    return {(vp.x - 0.5f) * 2.0f * halfW, (vp.y - 0.5f) * 2.0f * halfH, vp.z};
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    Vector3 v = Quaternion::inverse(transform()->rotation()) * (world - transform()->position());
    return viewToViewport(v);
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    return transform()->position() + transform()->rotation() * viewportToView(viewport);
}

Vector3 Camera::viewportToScreenPoint(Vector3 vp) const {
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // An axis of zero size yields 0 instead of a division by zero.
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.0f, r.height != 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vector3 Camera::screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray Camera::viewportPointToRay(Vector3 vp) const {
    Vector3 nearPt = viewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    // Orthographic rays are parallel, so they share the forward direction; perspective rays fan
    // out from the camera position. Both start on the near plane.
    if (orthographic) return Ray(nearPt, transform()->forward());
    return Ray(nearPt, nearPt - transform()->position());
}

Ray Camera::screenPointToRay(Vector3 screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

}  // namespace engine
