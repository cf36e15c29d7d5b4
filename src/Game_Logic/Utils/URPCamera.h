#pragma once
// Puts its camera into the base/overlay arrangement: a base camera becomes
// the process-wide default base camera, every overlay joins that camera's
// stack, kept sorted by depth and repaired whenever a camera comes or goes.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

enum class CameraRuntimeRole { Overlay = 0, DefaultBase = 1 };

class URPCamera : public engine::Component {
public:
    URPCamera() = default;
    // Scene fields, set before creation.
    explicit URPCamera(engine::CameraRenderType type, float depth = 0) : m_CameraRenderType(type), m_CameraDepth(depth) {}

    engine::CameraRenderType m_CameraRenderType = engine::CameraRenderType::Overlay;
    float m_CameraDepth = 0;  // 0: take the camera's own depth
    engine::Ref<engine::Camera> m_Camera;
    // The pipeline data of the camera is the camera itself here.
    engine::Ref<engine::Camera> m_CameraData;
    CameraRuntimeRole m_RuntimeRole = CameraRuntimeRole::Overlay;
    engine::CameraClearFlags m_DefaultClearFlags = engine::CameraClearFlags::Skybox;
    int32_t m_LastScreenOrientation = std::numeric_limits<int32_t>::min();

    static inline engine::Ref<engine::Camera> BaseCamera;
    static inline const engine::Rect s_FullScreenRect{0, 0, 1, 1};
    static inline std::vector<engine::Ref<engine::Camera>> s_OverlayCameras;

    void ForceRefreshConfig();
    static int32_t GetScreenOrientation();
    static int CompareCameraDepth(engine::Camera* a, engine::Camera* b);
    static void SyncOverlayOutputProperties(engine::Camera* overlay);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void RefreshRuntimeCameraConfig();
    void RegisterDefaultBaseCamera();
    void ConfigureAsBaseCamera(engine::Rect rect, engine::CameraClearFlags flags);
    void CheckAddCameraStack();
    void RemoveFromStack();
};
