/*
 * Decides for each camera and frame whether the blur pass is queued. create makes the pass,
 * addRenderPasses hands it the current settings just before queuing it, and dispose frees its
 * targets and drops it, after which nothing is queued until create runs again.
 */
#include "Game_Logic/Utils/GlassBlurRendererFeature.h"

#include "Game_Logic/Utils/GlassBlurManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void GlassBlurRendererFeature::create() {
    m_sPass = std::make_shared<GlassBlurPass>();
    m_sPass->renderPassEvent = m_eCaptureEvent;
}

bool GlassBlurRendererFeature::IsCaptureFrame() const {
    // An interval below 2 captures every frame and never reaches the modulo, so 0 cannot divide; 3
    // captures frames 0, 3 and 6.
    return m_iCaptureInterval < 2 || engine::Time::frameCount() % m_iCaptureInterval == 0;
}

void GlassBlurRendererFeature::addRenderPasses(engine::RenderContext& context, engine::RenderPipeline& pipeline) {
    if (!m_sPass) return;
    if (!m_sBlurMaterial) {
        if (!s_bMaterialWarned) {
            ENGINE_LOG_ERROR("GlassBlurRendererFeature: blur material is missing on the renderer asset.");
            s_bMaterialWarned = true;
        }
        return;
    }
    if (!context.camera || !GlassBlurManager::HasBlur() || !GlassBlurManager::IsCaptureCamera(context.camera)) return;
    if (m_iCaptureInterval > 1 && !IsCaptureFrame()) return;
    m_sPass->Setup(m_sBlurMaterial, m_iDownSample, m_iIterations, m_fBlurRadius);
    m_sPass->renderPassEvent = m_eCaptureEvent;
    pipeline.enqueuePass(m_sPass);
}

void GlassBlurRendererFeature::dispose() {
    if (m_sPass) m_sPass->Dispose();
    m_sPass.reset();
}
