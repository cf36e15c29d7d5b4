// The shared camera projection: a snapshot gives the camera's own pixels and
// viewport points to the bit, and a frame scope keeps one snapshot per camera.
#include <gtest/gtest.h>

#include "Game_Logic/Utils/ScreenProjection.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace {

class ScreenProjectionSnapshot : public ::testing::Test {
protected:
    ScreenProjectionSnapshot() { engine::Platform::current().screen.setSize(1200, 720); }
    engine::Camera* make(bool ortho) {
        auto* parent = engine::SceneObject::create("rig");
        parent->transform()->setPosition({1, -2, -3});
        auto* o = engine::SceneObject::create("cam");
        o->transform()->setParent(parent->transform());
        o->transform()->setLocalPosition({0.5f, 0.25f, -7});
        o->transform()->setLocalRotation(engine::Quaternion::euler(5, -12, 3));
        auto* c = o->add<engine::Camera>();
        c->orthographic = ortho;
        c->orthographicSize = 4.5f;
        c->fieldOfView = 47;
        c->rect = {0.1f, 0.05f, 0.8f, 0.9f};
        return c;
    }
    engine::EngineHost host;
};

// The snapshot must give the camera's own pixels to the bit, or outlines and
// touch picks would shift between frames that use it and calls that do not.
TEST_F(ScreenProjectionSnapshot, SameAsTheCamera) {
    const engine::Vector3 points[] = {{0, 0, 0}, {3.25f, -1.5f, 2}, {-8, 4, 10}, {0.5f, 0.25f, -7}, {1, 1, -20}};
    for (bool ortho : {true, false}) {
        engine::Camera* c = make(ortho);
        const ScreenProjection p(*c);
        for (const engine::Vector3& w : points) {
            const engine::Vector3 a = c->worldToScreenPoint(w), b = p.WorldToScreen(w);
            EXPECT_EQ(a.x, b.x) << ortho;
            EXPECT_EQ(a.y, b.y) << ortho;
            EXPECT_EQ(a.z, b.z) << ortho;
            const engine::Vector3 va = c->worldToViewportPoint(w), vb = p.WorldToViewport(w);
            EXPECT_EQ(va.x, vb.x) << ortho;
            EXPECT_EQ(va.y, vb.y) << ortho;
            EXPECT_EQ(va.z, vb.z) << ortho;
        }
    }
}

TEST_F(ScreenProjectionSnapshot, FrameKeepsOneSnapshotPerCamera) {
    engine::Camera* a = make(true);
    engine::Camera* b = make(false);
    const engine::Vector3 w{1, 2, 3};
    const engine::Vector3 beforeA = a->worldToScreenPoint(w), beforeB = b->worldToScreenPoint(w);
    {
        const ScreenProjection::Frame frame;
        EXPECT_EQ(ScreenProjection::Project(*a, w).x, beforeA.x);
        EXPECT_EQ(ScreenProjection::Project(*b, w).y, beforeB.y);
        const engine::Vector3 viewA = a->worldToViewportPoint(w);
        a->transform()->setPosition({9, 9, -9});
        EXPECT_EQ(ScreenProjection::Viewport(*a, w).x, viewA.x);  // the snapshot's pose
        EXPECT_EQ(ScreenProjection::Snapshot(*a).WorldToScreen(w).x, beforeA.x);
        {
            const ScreenProjection::Frame nested;
            EXPECT_EQ(ScreenProjection::Project(*a, w).x, beforeA.x);
        }
        EXPECT_EQ(ScreenProjection::Project(*a, w).x, beforeA.x);
        EXPECT_EQ(ScreenProjection::Project(*b, w).y, beforeB.y);
    }
    // Out of the frame the moved camera is read again.
    const engine::Vector3 moved = a->worldToScreenPoint(w);
    EXPECT_NE(moved.x, beforeA.x);
    EXPECT_EQ(ScreenProjection::Project(*a, w).x, moved.x);
    EXPECT_EQ(ScreenProjection::Snapshot(*a).WorldToScreen(w).x, moved.x);
    EXPECT_EQ(ScreenProjection::Viewport(*a, w).x, a->worldToViewportPoint(w).x);
    const ScreenProjection::Frame next;
    EXPECT_EQ(ScreenProjection::Project(*a, w).x, moved.x);
}

}  // namespace
