/*
 * Gives each camera a runtime role and keeps the shared camera stack in step with it. A refresh
 * first turns the configured render type into a role, and the stack check then acts on that role,
 * so the two must run in this order. The static BaseCamera and s_OverlayCameras are shared by all
 * instances: an overlay enabled before a base exists waits in the list and is picked up when a
 * base is enabled. Disabling or destroying an overlay takes it out of both the list and the base's
 * stack.
 */
#include "Game_Logic/Utils/URPCamera.h"

#include <algorithm>

#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
// The component's m_CameraDepth wins over the camera's own depth, so a later change of that field
// affects sorting at the next stack check without being copied to the camera.
float sortDepth(engine::Camera* c) {
    if (auto* urp = c->sceneObject() ? c->sceneObject()->get<URPCamera>() : nullptr) return urp->m_CameraDepth;
    return c->depth;
}
}  // namespace

void URPCamera::onCreate() {
    m_Camera = sceneObject()->get<engine::Camera>();
    m_CameraData = m_Camera;
    if (m_Camera) {
        // Saved before the refresh below can touch the camera; an overlay gets these flags back at
        // every refresh.
        m_DefaultClearFlags = m_Camera->clearFlags;
        // Afterwards both depths agree: a field of 3 overwrites the camera's 5, while a field of 0
        // takes over the 5.
        if (m_CameraDepth != 0)
            m_Camera->depth = m_CameraDepth;
        else
            m_CameraDepth = m_Camera->depth;
    }
    m_LastScreenOrientation = GetScreenOrientation();
    RefreshRuntimeCameraConfig();
}

void URPCamera::ForceRefreshConfig() {
    m_LastScreenOrientation = GetScreenOrientation();
    RefreshRuntimeCameraConfig();
    CheckAddCameraStack();
}

int32_t URPCamera::GetScreenOrientation() {
    Bs_GlobalData* data = Bs_GlobalData::current();
    if (!data || !data->gameInfo()) return 0;
    return data->gameInfo()->getScreenOrientation();
}

int URPCamera::CompareCameraDepth(engine::Camera* a, engine::Camera* b) {
    // Null ties with everything, which is no consistent sort order, so CheckAddCameraStack drops
    // empty entries before it sorts.
    if (!a || !b) return 0;
    float da = sortDepth(a), db = sortDepth(b);
    return da < db ? -1 : (da > db ? 1 : 0);
}

void URPCamera::SyncOverlayOutputProperties(engine::Camera* overlay) {
    engine::Camera* base = BaseCamera.get();
    if (!overlay || !base || !base->sceneObject()) return;
    overlay->renderType = engine::CameraRenderType::Overlay;
    overlay->rect = base->rect;
    overlay->targetTexture = base->targetTexture;
    overlay->targetDisplay = base->targetDisplay;
    overlay->allowHDR = base->allowHDR;
    overlay->allowMSAA = base->allowMSAA;
    overlay->allowDynamicResolution = base->allowDynamicResolution;
}

void URPCamera::RefreshRuntimeCameraConfig() {
    if (!m_Camera) return;
    m_RuntimeRole = m_CameraRenderType == engine::CameraRenderType::Base ? CameraRuntimeRole::DefaultBase
                                                                          : CameraRuntimeRole::Overlay;
    if (m_RuntimeRole == CameraRuntimeRole::DefaultBase) {
        // Registration comes first, so the configuring step already sees this camera as
        // BaseCamera. Passing the camera's own clear flags leaves them as they are.
        RegisterDefaultBaseCamera();
        ConfigureAsBaseCamera(s_FullScreenRect, m_Camera->clearFlags);
    } else {
        m_Camera->clearFlags = m_DefaultClearFlags;
        m_Camera->renderType = engine::CameraRenderType::Overlay;
    }
}

// The last base registered wins. Only the reference changes here; waiting overlays reach the new
// base's stack when CheckAddCameraStack next runs.
void URPCamera::RegisterDefaultBaseCamera() {
    engine::Camera* old = BaseCamera.get();
    if (old && old != m_CameraData.get())
        ENGINE_LOG_WARN("URPCamera: default base camera {} replaced by {}", old->name(), m_Camera->name());
    BaseCamera = m_CameraData;
}

void URPCamera::ConfigureAsBaseCamera(engine::Rect rect, engine::CameraClearFlags flags) {
    engine::Camera* self = m_Camera.get();
    // A camera that served as an overlay before must leave the list and the stack, or it would be
    // stacked as an overlay while rendering as a base.
    std::erase_if(s_OverlayCameras, [&](const engine::Ref<engine::Camera>& c) { return c.get() == self; });
    if (engine::Camera* base = BaseCamera.get()) base->removeFromStack(self);
    self->renderType = engine::CameraRenderType::Base;
    self->rect = rect;
    self->clearFlags = flags;
}

void URPCamera::onEnable() {
    if (!m_Camera || !m_CameraData) return;
    m_LastScreenOrientation = GetScreenOrientation();
    RefreshRuntimeCameraConfig();
    if (m_RuntimeRole == CameraRuntimeRole::DefaultBase) BaseCamera = m_CameraData;
    CheckAddCameraStack();
}

void URPCamera::CheckAddCameraStack() {
    engine::Camera* self = m_Camera.get();
    if (!self) return;
    // The overlay joins the list even when no base exists yet, which is what lets a later base
    // find it. The search keeps a repeated enable or forced refresh from listing it twice.
    if (m_RuntimeRole == CameraRuntimeRole::Overlay &&
        std::none_of(s_OverlayCameras.begin(), s_OverlayCameras.end(),
                     [&](const engine::Ref<engine::Camera>& c) { return c.get() == self; }))
        s_OverlayCameras.emplace_back(self);
    engine::Camera* base = BaseCamera.get();
    if (!base || !base->sceneObject()) {
        if (m_RuntimeRole == CameraRuntimeRole::Overlay)
            ENGINE_LOG_WARN("URPCamera: no default base camera, overlay {} cannot join the stack", self->name());
        return;
    }
    auto& stack = base->cameraStack;
    // Walks backwards so that an erase does not shift entries still to be visited. Entries go when
    // their camera is dead, has no URPCamera, or is no longer an overlay.
    for (size_t i = stack.size(); i-- > 0;) {
        engine::Camera* c = stack[i].get();
        URPCamera* urp = c && c->sceneObject() ? c->sceneObject()->get<URPCamera>() : nullptr;
        if (!urp || urp->m_RuntimeRole != CameraRuntimeRole::Overlay) stack.erase(stack.begin() + static_cast<long>(i));
    }
    // Handles all listed overlays, not just this one, so a new base receives every waiting camera
    // and each one picks up the base's current output settings.
    for (size_t i = s_OverlayCameras.size(); i-- > 0;) {
        engine::Camera* c = s_OverlayCameras[i].get();
        if (!c) {
            s_OverlayCameras.erase(s_OverlayCameras.begin() + static_cast<long>(i));
            continue;
        }
        SyncOverlayOutputProperties(c);
        if (std::none_of(stack.begin(), stack.end(), [&](const engine::Ref<engine::Camera>& s) { return s.get() == c; }))
            stack.emplace_back(c);
    }
    // Stable, so cameras of equal depth keep their present order in the stack instead of swapping
    // places between checks.
    std::stable_sort(stack.begin(), stack.end(), [](const engine::Ref<engine::Camera>& a, const engine::Ref<engine::Camera>& b) {
        return CompareCameraDepth(a.get(), b.get()) < 0;
    });
}

void URPCamera::RemoveFromStack() {
    engine::Camera* self = m_Camera.get();
    // If m_Camera is already gone, self is null and this clears the list entries that have become
    // null.
    std::erase_if(s_OverlayCameras, [&](const engine::Ref<engine::Camera>& c) { return c.get() == self; });
    engine::Camera* base = BaseCamera.get();
    if (base && base->sceneObject() && self) base->removeFromStack(self);
}

// A disabled base stays registered, so overlays can still join its stack; onDestroy is what gives
// up the registration.
void URPCamera::onDisable() {
    if (m_RuntimeRole == CameraRuntimeRole::Overlay) RemoveFromStack();
}

void URPCamera::onDestroy() {
    if (m_RuntimeRole == CameraRuntimeRole::DefaultBase) {
        // A base that has been replaced must not clear the registration of its successor.
        if (BaseCamera.get() == m_CameraData.get()) BaseCamera = nullptr;
    } else {
        RemoveFromStack();
    }
}
