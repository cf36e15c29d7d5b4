/*
 * Turns world points into screen pixels and, while a Frame object is alive, reuses one snapshot
 * per camera. Project takes the snapshot on a camera's first use; outside a Frame it asks the
 * camera directly.
 */
#include "Game_Logic/QARV/Global/Util/QARV_ScreenProjection.h"

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

// Counts the open Frame scopes. They may nest, and the cache is emptied when the outermost one
// closes.
int g_frames = 0;
std::vector<QARV_ScreenProjection>& cached() {
    static std::vector<QARV_ScreenProjection> c;
    return c;
}

}  // namespace

// The arithmetic follows Camera's own, step for step, so that a cached
// projection gives the very same pixels.
QARV_ScreenProjection::QARV_ScreenProjection(const engine::Camera& cam)
    : cam_(&cam),
      position_(cam.transform()->position()),
      toView_(engine::Quaternion::inverse(cam.transform()->rotation())),
      orthographic_(cam.orthographic),
      halfHeight_(cam.orthographic ? cam.orthographicSize
                                   : std::tan(cam.fieldOfView * 0.5f * engine::math::kDeg2Rad)),
      aspect_(cam.aspect()),
      pixels_(cam.pixelRect()) {}

engine::Vector3 QARV_ScreenProjection::WorldToScreen(engine::Vector3 world) const {
    const engine::Vector3 v = toView_ * (world - position_);
    // In perspective the visible half height grows with depth. With a 90 degree view the stored
    // tangent is 1, so at depth 10 halfH is 10 and, at aspect 2, halfW is 20. A point 10 to the
    // right gives 10 / 20 * 0.5 + 0.5 = 0.75, or pixel 750 of a 1000 wide view starting at 0.
    const float halfH = orthographic_ ? halfHeight_ : halfHeight_ * v.z;
    const float halfW = halfH * aspect_;
    engine::Vector3 vp{0.5f, 0.5f, v.z};
    // A perspective point at depth 0 would divide by zero; it keeps the centre of the view
    // instead.
    if (halfH != 0.0f) vp = {v.x / halfW * 0.5f + 0.5f, v.y / halfH * 0.5f + 0.5f, v.z};
    return {pixels_.x + vp.x * pixels_.width, pixels_.y + vp.y * pixels_.height, vp.z};
}

QARV_ScreenProjection::Frame::Frame() { ++g_frames; }

QARV_ScreenProjection::Frame::~Frame() {
    if (--g_frames == 0) cached().clear();
}

engine::Vector3 QARV_ScreenProjection::Project(const engine::Camera& cam, engine::Vector3 world) {
    if (g_frames == 0) return cam.worldToScreenPoint(world);
    std::vector<QARV_ScreenProjection>& c = cached();
    for (const QARV_ScreenProjection& p : c)
        if (p.cam_ == &cam) return p.WorldToScreen(world);
    c.emplace_back(cam);
    return c.back().WorldToScreen(world);
}
