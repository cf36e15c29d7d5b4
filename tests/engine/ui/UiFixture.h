#pragma once
// A screen-space canvas on an 800x600 screen, a raycaster and helpers that
// move the mouse through the platform input (seen at the next frame).
#include <gtest/gtest.h>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::reset();
        engine::Platform::current().screen.setSize(800, 600);
        engine::registerUiBindings();
        canvasObj = engine::SceneObject::createWith<engine::RectTransform>("Canvas");
        canvas = canvasObj->add<engine::Canvas>();
        canvasObj->add<engine::GraphicRaycaster>();
    }
    void TearDown() override { engine::Time::setTimeScale(1); }

    // A rect child (of the canvas by default) centred on its parent.
    engine::RectTransform* rect(const char* name, engine::Vector2 size, engine::Transform* parent = nullptr) {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>(name, parent ? parent : canvasObj->transform());
        auto* rt = dynamic_cast<engine::RectTransform*>(obj->transform());
        rt->setSizeDelta(size);
        return rt;
    }
    void mouseTo(float x, float y) { engine::Platform::current().input.moveMouse(x, y); }
    void press() { engine::Platform::current().input.pressMouse(0); }
    void release() { engine::Platform::current().input.releaseMouse(0); }
    void frame(double dt = 0.1) { host.step(dt); }

    engine::EngineHost host;
    engine::SceneObject* canvasObj = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
