/*
 * Paints brush stamps along the pointer's path and measures how much of the camera's texture has
 * been painted. Each update turns pointer movement into curve pieces and places a brush object at
 * every point; after rendering, those objects are switched off and pooled for the next frame. On
 * release the texture is read back, painted pixels are counted, and the finish callbacks fire when
 * their thresholds are met. setCameraTexture has to come first, since without a target the shares
 * are 0.
 */
#include "Game_Logic/Utils/DrawMask.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/Utils/BrushPath.h"
#include "PexaBase5/CallbackGuard.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Numeric.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr uint32_t kPaintedPixel = 0xFF0000FFu;  // opaque red, 0xRRGGBBAA
}

std::shared_ptr<engine::RenderTarget> DrawMask::setCameraTexture(int width, int height) {
    if (!camera) {
        ENGINE_LOG_ERROR("DrawMask.setCameraTexture: no camera");
        return nullptr;
    }
    // The size is checked before anything is created, so a refused call leaves the camera's
    // present target in place.
    if (width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide) {
        ENGINE_LOG_ERROR("DrawMask.setCameraTexture: size {}x{} out of range", width, height);
        return nullptr;
    }
    engine::RenderTargetDesc desc;
    desc.width = width;
    desc.height = height;
    desc.depthBits = 0;
    auto target = std::make_shared<engine::RenderTarget>(desc, "DrawMask");
    target->create();
    camera->targetTexture = target;
    if (!myTexture2D) myTexture2D = std::make_shared<engine::Texture>("DrawMask", width, height);
    return target;
}

std::vector<Vector2> DrawMask::Beizier(Vector2 start, Vector2 mid, Vector2 end, int segments) const {
    return brushPathPiece(start, mid, end, segments);
}

void DrawMask::onUpdate() {
    const engine::Input& in = engine::Platform::current().input;
    const Vector2 pointer(in.mouseX(), in.mouseY());
    if (in.mouseDown(0)) {
        Vector3 world;
        if (worldPoint(pointer, world)) Utilities::callLogged("DrawMask.onStartDraw", onStartDraw, this, world);
        // Set before the stroke call below, so the first curve of a new stroke starts at the press
        // point and not at a point left from the previous stroke.
        penultPos = pointer;
    }
    if (in.mouseHeld(0)) stroke(pointer);
    if (in.mouseUp(0)) release(pointer);
}

void DrawMask::stroke(Vector2 pointer) {
    const float travel = Vector2::distance(lastPos, pointer);
    // The first call of a stroke only records the pointer, as a curve needs an earlier point.
    // Later moves of at most 0.5 also just update it: going from x = 100 to 100.4 places no stamp.
    // The negated comparison sends a NaN distance down this branch too.
    if (!twoPoints || !(travel > 0.5f)) {
        twoPoints = true;
        lastPos = pointer;
        return;
    }
    const auto piece = brushPathPiece(penultPos, lastPos, pointer, brushSegmentsFor(travel, radius));
    for (Vector2 p : piece) {
        Vector3 world;
        if (worldPoint(p, world)) stamp(world);
    }
    Vector3 world;
    if (worldPoint(pointer, world)) Utilities::callLogged("DrawMask.drawing", drawing, this, world);
    lastPos = pointer;
    // The next piece starts at the second-last point of this one and takes the current pointer as
    // its middle argument, so consecutive pieces overlap instead of meeting at a corner. This
    // relies on brushPathPiece returning at least two points.
    penultPos = piece[piece.size() - 2];
}

void DrawMask::release(Vector2 pointer) {
    Vector3 world;
    const bool placed = worldPoint(pointer, world);
    // Without a main camera the end callback is skipped, but the shares are still checked, and a
    // finish callback then receives the default point.
    if (placed) Utilities::callLogged("DrawMask.onEndDraw", onEndDraw, this, world);
    // A callback fires once: it is taken before the call, so a handler may set a new one.
    auto fireOnce = [&](const char* name, PointCallback& cb) {
        PointCallback taken = std::move(cb);
        cb.reset();
        Utilities::callLogged(std::string("DrawMask.") + name, taken, this, world);
    };
    // A split below 1 judges the two parts separately; otherwise the whole texture counts. Both
    // part shares are measured before either callback runs, so the first handler cannot influence
    // the second measurement. The parts must exceed their thresholds, while the whole only has to
    // reach its own. The test for a set callback comes after the measurement, so the read-back
    // happens on each release.
    if (m_fSpiltPercent < 1) {
        const float upper = upperShare();
        const float lower = lowerShare();
        if (upper > m_fOneOverPercent && onOneOverDraw) fireOnce("onOneOverDraw", onOneOverDraw);
        if (lower > m_fAnotherOverPercent && onAnotherOverDraw) fireOnce("onAnotherOverDraw", onAnotherOverDraw);
    } else if (wholeShare() >= m_fOverPercent && onOverDraw) {
        fireOnce("onOverDraw", onOverDraw);
    }
    // Ends the stroke; otherwise the next press would be joined to this one by a line of stamps.
    twoPoints = false;
}

void DrawMask::stamp(Vector3 world) {
    engine::SceneObject* obj = nullptr;
    // Pooled references can outlive their objects, so empty ones are thrown away until a live
    // brush turns up. Only when the pool runs dry is a new clone made.
    while (!brushesPool.empty() && !obj) {
        obj = brushesPool.back().get();
        brushesPool.pop_back();
    }
    if (!obj) {
        if (!brush) {
            if (!warnedNoBrush_) ENGINE_LOG_ERROR("DrawMask: no brush to stamp with");
            warnedNoBrush_ = true;
            return;
        }
        obj = engine::instantiate(*brush);
        obj->transform()->setRotation(engine::Quaternion::identity());
        obj->setName("brushClone" + std::to_string(activeBrushes.size()));
    }
    // Position and scale are set on reused brushes too, because the radius may have changed since
    // they were last shown. Rotation and name are set once, at cloning.
    obj->transform()->setPosition({world.x, world.y, 0});
    obj->transform()->setLocalScale({radius, radius, radius});
    obj->setActive(true);
    obj->transform()->setParent(transform(), true);
    activeBrushes.emplace_back(obj);
}

// Stamps stay active for a single rendering: here they are switched off and handed to the pool. If
// the list holds three more than kMaxPooledBrushes, the three oldest are destroyed and the rest
// pooled.
void DrawMask::onPostRender() {
    // Only the newest stamps are kept for reuse.
    const size_t surplus = activeBrushes.size() > kMaxPooledBrushes ? activeBrushes.size() - kMaxPooledBrushes : 0;
    for (size_t i = 0; i < surplus; ++i)
        if (engine::SceneObject* o = activeBrushes[i].get()) engine::destroy(o);
    for (size_t i = surplus; i < activeBrushes.size(); ++i) {
        engine::SceneObject* o = activeBrushes[i].get();
        if (!o) continue;
        o->setActive(false);
        brushesPool.push_back(activeBrushes[i]);
    }
    // Emptied after pooling, so no brush is in both lists when the next stamp takes one from the
    // pool.
    activeBrushes.clear();
}

bool DrawMask::worldPoint(Vector2 screen, Vector3& out) {
    engine::Camera* main = engine::Camera::main();
    if (!main) {
        if (!warnedNoCamera_) ENGINE_LOG_ERROR("DrawMask: no main camera to place strokes with");
        warnedNoCamera_ = true;
        return false;
    }
    Vector3 w = main->screenToWorldPoint({screen.x, screen.y, 0});
    out = {w.x, w.y, 0};
    return true;
}

bool DrawMask::readBack() {
    if (!camera || !camera->targetTexture || !myTexture2D) return false;
    // The active target is shared state of the renderer, so the previous one is put back after the
    // read; otherwise later code would go on with the mask's target.
    auto previous = engine::RenderTarget::active();
    engine::RenderTarget::setActive(camera->targetTexture);
    engine::readPixels(*myTexture2D, 0, 0, myTexture2D->width(), myTexture2D->height(), 0, 0);
    engine::RenderTarget::setActive(previous);
    return true;
}

int DrawMask::countPainted(int rowFrom, int rowTo) const {
    const int w = myTexture2D->width(), h = myTexture2D->height();
    // The rows form a half-open range, clamped to the texture, and an empty or reversed range
    // counts 0. The texture has to exist, which is why callers go through readBack first. Only an
    // exact colour match counts, so blended brush edges are left out.
    rowFrom = std::max(rowFrom, 0);
    rowTo = std::min(rowTo, h);
    int n = 0;
    for (int y = rowFrom; y < rowTo; ++y)
        for (int x = 0; x < w - 1; ++x)
            if (myTexture2D->pixel(x, y) == kPaintedPixel) ++n;
    return n;
}

// The shares leave out the last column and row (and the lower part one more
// row) yet divide by the full areas, so a fully painted texture stays below 1;
// thresholds set by scripts are tuned to that.
float DrawMask::wholeShare() {
    if (!readBack()) return 0;
    const int w = myTexture2D->width(), h = myTexture2D->height();
    // A fully painted 100 x 100 texture gives 99 * 99 / 10000 = 0.9801.
    return static_cast<float>(countPainted(0, h - 1)) / static_cast<float>(w * h);
}

float DrawMask::upperShare() {
    if (!readBack()) return 0;
    const int w = myTexture2D->width(), h = myTexture2D->height();
    const float s = m_fSpiltPercent;
    const float area = (1 - s) * static_cast<float>(w) * static_cast<float>(h);
    // A split of 1 or more leaves no upper area; returning 0 here avoids dividing by it.
    if (!(area > 0)) return 0;
    const int from = engine::math::roundToInt(s * static_cast<float>(h));
    // With a split of 0.25 on 100 x 100, rows 25 to 98 are counted: 74 * 99 = 7326 of 7500, so the
    // highest possible share is about 0.977.
    return static_cast<float>(countPainted(from, h - 1)) / area;
}

float DrawMask::lowerShare() {
    if (!readBack()) return 0;
    const int w = myTexture2D->width(), h = myTexture2D->height();
    const float s = m_fSpiltPercent;
    const float area = s * static_cast<float>(w) * static_cast<float>(h);
    if (!(area > 0)) return 0;
    // Rows y < s*H - 1, i.e. below its ceiling.
    const int to = engine::truncToInt32(std::ceil(static_cast<double>(s * static_cast<float>(h) - 1)));
    // With the same split and size, `to` is 24, so rows 0 to 23 count: 24 * 99 = 2376 of 2500, or
    // about 0.95 at most. A fractional edge of 25.6 rounds 24.6 up to 25 rows.
    return static_cast<float>(countPainted(0, to)) / area;
}
