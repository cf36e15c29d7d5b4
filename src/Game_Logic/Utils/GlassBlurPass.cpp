/*
 * Shrinks the camera picture into one of two equally sized render targets, then blurs it by
 * blitting back and forth between them. Setup stores clamped settings that execute reads on each
 * run. execute makes or remakes the targets on demand and leaves the result in global shader
 * properties.
 */
#include "Game_Logic/Utils/GlassBlurPass.h"

#include <algorithm>

#include "engine/render/Camera.h"

void GlassBlurPass::Setup(std::shared_ptr<engine::Material> sBlurMaterial, int iDownSample, int iIterations,
                          float fBlurRadius) {
    m_sBlurMaterial = std::move(sBlurMaterial);
    m_iDownSample = std::max(1, iDownSample);
    m_iIterations = std::max(1, iIterations);
    m_fBlurRadius = std::max(0.0f, fBlurRadius);
}

namespace {
void ensure(std::shared_ptr<engine::RenderTarget>& rt, const engine::RenderTargetDesc& d, const char* name) {
    // A target is kept while its description stays the same; a new size or format releases the old
    // one before its replacement is made.
    if (rt && rt->desc() == d) return;
    if (rt) rt->release();
    rt = std::make_shared<engine::RenderTarget>(d, name);
    rt->filterMode = engine::FilterMode::Bilinear;
    rt->wrapMode = engine::TextureWrap::Clamp;
    rt->create();
}
}  // namespace

void GlassBlurPass::execute(engine::RenderContext& context, engine::CommandList& commands) {
    if (!m_sBlurMaterial || !context.camera) return;
    engine::RenderTargetDesc d;
    if (context.cameraTarget) {
        d = context.cameraTarget->desc();
    } else {
        d.width = context.camera->pixelWidth();
        d.height = context.camera->pixelHeight();
        d.hdr = context.camera->allowHDR;
    }
    d.depthBits = 0;
    d.msaa = 1;
    d.mipmaps = false;
    // With a divisor of 4, 1920x1080 becomes 480x270. The floor of 1 keeps a tiny picture from
    // giving size 0, which the texel size below divides by.
    d.width = std::max(1, d.width / m_iDownSample);
    d.height = std::max(1, d.height / m_iDownSample);
    ensure(m_sRTBlurA, d, s_strRTNameA);
    ensure(m_sRTBlurB, d, s_strRTNameB);

    float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
    float tx = 1.0f / w, ty = 1.0f / h;
    commands.blit(context.cameraTarget, m_sRTBlurA);  // down-sampling, bilinear
    for (int i = 1; i <= m_iIterations; ++i) {
        // The offset widens each round: radius 1 gives 1 texel, then 2. Each round ends in A, so A
        // holds the result for any iteration count.
        float step = m_fBlurRadius * static_cast<float>(i);
        commands.setGlobalVector("_BlurOffset", {tx * step, 0, 0, 0});
        commands.blit(m_sRTBlurA, m_sRTBlurB, m_sBlurMaterial, 0);
        commands.setGlobalVector("_BlurOffset", {0, ty * step, 0, 0});
        commands.blit(m_sRTBlurB, m_sRTBlurA, m_sBlurMaterial, 0);
    }
    commands.setGlobalTexture("_GlassBlurTexture", m_sRTBlurA);
    commands.setGlobalVector("_GlassBlurTexture_TexelSize", {tx, ty, w, h});
}

void GlassBlurPass::Dispose() {
    if (m_sRTBlurA) m_sRTBlurA->release();
    if (m_sRTBlurB) m_sRTBlurB->release();
    m_sRTBlurA.reset();
    m_sRTBlurB.reset();
}
