#pragma once
// Camera: view settings and real projections. Screen origin bottom-left, y up;
// view space looks down +z (left-handed). The pixel size is the target's when
// one is set, otherwise the screen's (Platform::current().screen), scaled by
// the viewport rect.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Matrix4x4.h"

namespace engine {

class RenderTarget;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraRenderType { Base, Overlay };

class Camera : public Component {
public:
    Camera() = default;
    // Copies every setting (the copy joins no stack).
    Camera(const Camera& o);

    float depth = -1;
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // viewport, normalized
    uint32_t cullingMask = 0xffffffffu;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    std::shared_ptr<RenderTarget> targetTexture;
    int targetDisplay = 0;
    bool allowHDR = true;
    bool allowMSAA = true;
    bool allowDynamicResolution = false;

    // Pipeline data: base cameras render their stack of overlay cameras after them.
    CameraRenderType renderType = CameraRenderType::Base;
    int antialiasing = 0;
    int antialiasingQuality = 0;
    bool renderPostProcessing = false;
    bool renderShadows = true;
    // Overlay cameras in stack order (kept by depth when added with addToStack).
    std::vector<Ref<Camera>> cameraStack;
    void addToStack(Camera* overlay);
    void removeFromStack(Camera* overlay);

    // Pixel rectangle on the target or screen.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // z of the result is the signed distance along the view direction (negative = behind).
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 worldToViewportPoint(Vector3 world) const;
    // z = distance from the camera along its view direction.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    Ray screenPointToRay(Vector3 screen) const;
    Ray viewportPointToRay(Vector3 viewport) const;

    // First enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (equal depths in enable order).
    static std::vector<Camera*> allCameras();

    void onEnable() override;
    void onDisable() override;

private:
    // View-space point for a viewport point at distance z.
    Vector3 viewportToView(Vector3 vp) const;
    Vector3 viewToViewport(Vector3 v) const;
};

}  // namespace engine
