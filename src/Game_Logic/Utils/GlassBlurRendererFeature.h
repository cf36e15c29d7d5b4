#pragma once
// Renderer feature that queues the glass blur pass only while a glass image
// is registered, for the capture camera (or every camera when none is set),
// every `m_iCaptureInterval` frames.
#include <memory>

#include "Game_Logic/Utils/GlassBlurPass.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"

class GlassBlurRendererFeature : public engine::PipelineFeature {
public:
    GlassBlurRendererFeature() : engine::PipelineFeature("GlassBlurRendererFeature") {}

    static inline bool s_bMaterialWarned = false;
    std::shared_ptr<engine::Material> m_sBlurMaterial;
    int m_iDownSample = 4;
    int m_iIterations = 2;
    float m_fBlurRadius = 1.0f;
    int m_iCaptureInterval = 1;
    int m_eCaptureEvent = engine::RenderPassEvent::AfterRenderingTransparents;
    std::shared_ptr<GlassBlurPass> m_sPass;

    bool IsCaptureFrame() const;

    void create() override;
    void addRenderPasses(engine::RenderContext& context, engine::RenderPipeline& pipeline) override;
    void dispose() override;
};
