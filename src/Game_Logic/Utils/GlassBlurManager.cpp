/*
 * Keeps the list of registered glass images as plain pointers without duplicates, so each image
 * must unregister before it is destroyed, and tells which camera counts as the capture camera.
 */
#include "Game_Logic/Utils/GlassBlurManager.h"

#include <algorithm>

#include "engine/render/Material.h"

int32_t GlassBlurManager::s_iBlurTextureId() {
    static const int32_t id = engine::propertyId("_GlassBlurTexture");
    return id;
}

void GlassBlurManager::Register(GlassBlurImage* sImage) {
    if (!sImage || std::find(s_lstImages.begin(), s_lstImages.end(), sImage) != s_lstImages.end()) return;
    if (s_lstImages.capacity() < 8) s_lstImages.reserve(8);
    s_lstImages.push_back(sImage);
}

void GlassBlurManager::UnRegister(GlassBlurImage* sImage) {
    if (sImage) std::erase(s_lstImages, sImage);
}

// While no capture camera is set, every camera passes.
bool GlassBlurManager::IsCaptureCamera(engine::Camera* sCamera) {
    engine::Camera* capture = s_sCaptureCamera.get();
    return !capture || capture == sCamera;
}
