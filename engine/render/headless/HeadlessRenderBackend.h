#pragma once
// The headless render back end: paints into targets what tests can count and
// debug screenshots can show, and nothing on the screen.
// - clear fills the target with the colour (depth is not kept).
// - drawRenderer fills the renderer's projected screen bounds (the corners of
//   its bounds in front of the camera) in its paint colour (material colour x
//   sprite colour), so a solid brush stamp accumulates.
// - blit copies by nearest pixel, tinted by the material's "_Color" when it has one.
// - submitted commands (draws, viewport, matrices) draw nothing.
#include "engine/render/RenderBackend.h"

namespace engine {

class HeadlessRenderBackend : public IRenderBackend {
public:
    void clear(RenderTarget* target, bool color, bool depth, Color background) override;
    void drawRenderer(RenderTarget* target, const Camera& camera, const Renderer& renderer) override;
    void blit(RenderTarget* source, RenderTarget* dest, const Material* material, int pass) override;
    void submit(RenderTarget* target, const RenderCommand& command) override;
};

}  // namespace engine
