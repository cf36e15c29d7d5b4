#include <cmath>

#include <gtest/gtest.h>

#include "PexaBase5/SceneComponents.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"

namespace {

using engine::Vector3;

engine::Camera* cameraAt(const char* name, Vector3 at, bool main) {
    engine::SceneObject* o = engine::SceneObject::create(name);
    if (main) o->setTag("MainCamera");
    o->transform()->setPosition(at);
    return o->add<engine::Camera>();
}

Vector3 unit(Vector3 v) {
    const float n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(LookAtCamera, FacesTheMainCameraEveryFrameAndCanDropTheYTurn) {
    struct Case {
        Vector3 object, camera;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, -10}},
        {{0, 0, 0}, {10, 5, 0}},
        {{2, -1, 3}, {-4, 6, -8}},
    };
    for (const Case& c : cases) {
        engine::EngineHost host;
        engine::Camera* camera = cameraAt("Main", c.camera, true);
        engine::SceneObject* o = engine::SceneObject::create("Billboard");
        o->transform()->setPosition(c.object);
        auto* look = o->add<LookAtCamera>();
        host.step(0.02);
        EXPECT_EQ(look->cameraToLookAt(), camera);
        expectNear(o->transform()->forward(), unit({c.camera.x - c.object.x, c.camera.y - c.object.y,
                                                    c.camera.z - c.object.z}));

        // The camera moves: the next frame follows it.
        camera->transform()->setPosition({c.camera.x + 3, c.camera.y, c.camera.z});
        host.step(0.02);
        expectNear(o->transform()->forward(), unit({c.camera.x + 3 - c.object.x, c.camera.y - c.object.y,
                                                    c.camera.z - c.object.z}));
        const Vector3 full = o->transform()->eulerAngles();

        look->bClearYRotate = true;
        host.step(0.02);
        const Vector3 cleared = o->transform()->eulerAngles();
        EXPECT_NEAR(cleared.y, 0.0f, 1e-3f);
        EXPECT_NEAR(cleared.x, full.x, 1e-3f);
        EXPECT_NEAR(cleared.z, full.z, 1e-3f);
    }
}

TEST(LookAtCamera, ACameraSetInTheSceneWinsAndNoCameraLeavesTheObjectAlone) {
    engine::EngineHost host;
    cameraAt("Main", {0, 0, -10}, true);
    engine::Camera* side = cameraAt("Side", {10, 0, 0}, false);
    engine::SceneObject* o = engine::SceneObject::create("Billboard");
    o->add<LookAtCamera>()->setCameraToLookAt(side);
    host.step(0.02);
    expectNear(o->transform()->forward(), {1, 0, 0});

    engine::SceneObject* lonely = engine::SceneObject::create("Lonely");
    lonely->add<LookAtCamera>()->setCameraToLookAt(nullptr);
    engine::destroyNow(side->sceneObject());
    host.step(0.02);  // takes the main camera at start
    expectNear(lonely->transform()->forward(), {0, 0, -1});
    host.step(0.02);  // the side camera is gone: the first object keeps its last turn
    expectNear(o->transform()->forward(), {1, 0, 0});
}

}  // namespace
