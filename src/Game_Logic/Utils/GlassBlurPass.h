#pragma once
// Down-samples the camera picture, blurs it in separable horizontal and
// vertical steps and publishes it as "_GlassBlurTexture".
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderTarget.h"

class GlassBlurPass : public engine::RenderPass {
public:
    static constexpr const char* s_strProfilerTag = "GlassBlur";
    static constexpr const char* s_strRTNameA = "_GlassBlurRTA";
    static constexpr const char* s_strRTNameB = "_GlassBlurRTB";

    GlassBlurPass() : engine::RenderPass(s_strProfilerTag, engine::RenderPassEvent::AfterRenderingTransparents) {}

    std::shared_ptr<engine::Material> m_sBlurMaterial;
    std::shared_ptr<engine::RenderTarget> m_sRTBlurA;
    std::shared_ptr<engine::RenderTarget> m_sRTBlurB;
    int m_iDownSample = 4;
    int m_iIterations = 2;
    float m_fBlurRadius = 1.0f;

    // Divisor and iterations raised to 1, radius to 0.
    void Setup(std::shared_ptr<engine::Material> sBlurMaterial, int iDownSample, int iIterations, float fBlurRadius);
    void execute(engine::RenderContext& context, engine::CommandList& commands) override;
    // Releases both textures.
    void Dispose();
};
