#pragma once
// The enabled frosted-glass images and the camera whose picture they blur
// (none set: every game camera).
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class GlassBlurImage;

class GlassBlurManager {
public:
    GlassBlurManager() = delete;
    static int32_t s_iBlurTextureId();
    static inline std::vector<GlassBlurImage*> s_lstImages;  // no duplicates; members remove themselves
    static inline engine::Ref<engine::Camera> s_sCaptureCamera;

    static void Register(GlassBlurImage* sImage);
    static void UnRegister(GlassBlurImage* sImage);
    static bool HasBlur() { return !s_lstImages.empty(); }
    static void SetCaptureCamera(engine::Camera* sCamera) { s_sCaptureCamera = sCamera; }
    static bool IsCaptureCamera(engine::Camera* sCamera);
};
