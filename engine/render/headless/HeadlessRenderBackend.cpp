/*
 * Paints on the CPU so that draws leave pixels that can be read back. Each renderer becomes a
 * filled rectangle around its projected bounds in its paint colour, without blending or depth
 * test, so later draws cover earlier ones. Calls with a null target do nothing.
 */
#include "engine/render/headless/HeadlessRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

// Fills the pixels whose centres lie in [x0, x1) x [y0, y1), clipped to the target.
void fillRect(RenderTarget& t, float x0, float y0, float x1, float y1, Color c) {
    t.create();
    if (!(x0 < x1) || !(y0 < y1)) return;
    // Pixel i is covered when its centre i + 0.5 lies in [x0, x1).
    auto first = [](float v, int n) { return std::clamp(static_cast<int>(std::ceil(v - 0.5f)), 0, n); };
    int ix0 = first(x0, t.width()), ix1 = first(x1, t.width());
    int iy0 = first(y0, t.height()), iy1 = first(y1, t.height());
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) t.setPixel(x, y, c);
}

}  // namespace

void HeadlessRenderBackend::clear(RenderTarget* target, bool color, bool, Color background) {
    if (target && color) target->clear(background);
}

void HeadlessRenderBackend::drawRenderer(RenderTarget* target, const Camera& camera, const Renderer& r) {
    if (!target) return;
    Bounds b = r.bounds();
    Vector3 mn = b.min(), mx = b.max();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    bool inFront = false;
    // The bits of i choose min or max per axis, which visits the eight corners of the box.
    for (int i = 0; i < 8; ++i) {
        Vector3 w((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
        Vector3 s = camera.worldToScreenPoint(w);
        // Corners behind the camera are left out, so a box that straddles it is covered only by
        // its front corners.
        if (s.z < 0) continue;
        inFront = true;
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    // Bounds of zero size project to an empty rectangle and paint nothing.
    if (inFront) fillRect(*target, x0, y0, x1, y1, r.paintColor());
}

void HeadlessRenderBackend::blit(RenderTarget* src, RenderTarget* dst, const Material* material, int) {
    if (!src || !dst) return;
    Color tint = Color::white();
    if (material && material->hasProperty(propertyId("_Color"))) tint = material->color();
    for (int y = 0; y < dst->height(); ++y)
        for (int x = 0; x < dst->width(); ++x) {
            // Nearest-pixel scaling: from width 4 to 2, x = 1 reads column 2; from 2 to 4, x = 3
            // reads column 1. As x is below the target width, the result stays inside the source.
            int sx = x * src->width() / dst->width();
            int sy = y * src->height() / dst->height();
            dst->setPixel(x, y, src->pixel(sx, sy) * tint);
        }
}

void HeadlessRenderBackend::submit(RenderTarget*, const RenderCommand&) {}

}  // namespace engine
