/*
 * Reads a camera's pose, lens and pixel rectangle once and hands the same snapshot to each
 * projection made while a Frame lives. Project, Viewport and Snapshot first look at the
 * process-wide Frame count: at 0 they read the camera itself, otherwise they go through Cached,
 * which fills a shared list on first use. Neither the count nor the list is locked.
 */
#include "Game_Logic/Utils/ScreenProjection.h"

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

int g_frames = 0;
std::vector<ScreenProjection>& cached() {
    static std::vector<ScreenProjection> c;
    return c;
}

}  // namespace

// The arithmetic follows Camera's own, step for step, so that a cached
// projection gives the very same pixels.
ScreenProjection::ScreenProjection(const engine::Camera& cam)
    : cam_(&cam),
      position_(cam.transform()->position()),
      toView_(engine::Quaternion::inverse(cam.transform()->rotation())),
      orthographic_(cam.orthographic),
      halfHeight_(cam.orthographic ? cam.orthographicSize
                                   : std::tan(cam.fieldOfView * 0.5f * engine::math::kDeg2Rad)),
      aspect_(cam.aspect()),
      pixels_(cam.pixelRect()) {}

ScreenProjection::Frame::Frame() { ++g_frames; }

ScreenProjection::Frame::~Frame() {
    // Frames may nest; only the end of the outermost one drops the snapshots, so the next frame
    // sees a moved camera.
    if (--g_frames == 0) cached().clear();
}

const ScreenProjection* ScreenProjection::Cached(const engine::Camera& cam) {
    std::vector<ScreenProjection>& c = cached();
    for (const ScreenProjection& p : c)
        if (p.cam_ == &cam) return &p;
    // Growing the list can move its elements, so a returned pointer holds only until the next new
    // camera; callers use or copy it at once.
    c.emplace_back(cam);
    return &c.back();
}

engine::Vector3 ScreenProjection::Project(const engine::Camera& cam, engine::Vector3 world) {
    if (g_frames == 0) return cam.worldToScreenPoint(world);
    return Cached(cam)->WorldToScreen(world);
}

engine::Vector3 ScreenProjection::Viewport(const engine::Camera& cam, engine::Vector3 world) {
    if (g_frames == 0) return cam.worldToViewportPoint(world);
    return Cached(cam)->WorldToViewport(world);
}

ScreenProjection ScreenProjection::Snapshot(const engine::Camera& cam) {
    return g_frames == 0 ? ScreenProjection(cam) : *Cached(cam);
}
