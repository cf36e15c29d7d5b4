#pragma once
// IRenderBackend: what a graphics device does for the render pipeline. The
// pipeline keeps what game code reads back (cameras and their order, passes,
// command lists and the frame's record, global values, stencil depth,
// temporaries, the targets' pixels) and decides what is drawn where; the back
// end only clears, draws and copies into targets (null target: the screen).
// The headless back end (headless/HeadlessRenderBackend.h) is in use unless
// another is installed.
//
// When the pipeline calls it, per camera, in render order:
// - clear: a base camera whose clear flags are solid colour or skybox (colour
//   and depth, in the background colour) or depth only;
// - drawRenderer: then each enabled renderer whose layer is in the camera's
//   culling mask, in draw order;
// - then, for each pass's command list in run order: clear for a Clear
//   command, blit for a Blit between two different targets, submit for the
//   commands it does not run itself (viewport, view and projection, draws).
// Command lists run outside a camera (RenderPipeline::execute) call it alike.
#include <memory>

#include "engine/core/Color.h"

namespace engine {

class Camera;
class Material;
class Renderer;
class RenderTarget;
struct RenderCommand;

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void clear(RenderTarget* target, bool color, bool depth, Color background) = 0;
    virtual void drawRenderer(RenderTarget* target, const Camera& camera, const Renderer& renderer) = 0;
    // Onto the whole of `dest`, scaled, through `material`'s `pass` (null: a plain copy).
    virtual void blit(RenderTarget* source, RenderTarget* dest, const Material* material, int pass) = 0;
    virtual void submit(RenderTarget* target, const RenderCommand& command) = 0;
};

// The back end in use (the headless one unless replaced; null restores it).
IRenderBackend& renderBackend();
void setRenderBackend(std::shared_ptr<IRenderBackend> backend);

}  // namespace engine
