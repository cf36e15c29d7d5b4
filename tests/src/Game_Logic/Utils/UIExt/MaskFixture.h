#pragma once
// A screen canvas on an 800x600 screen with helpers to make rect children.
#include <gtest/gtest.h>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace masktest {

class MaskFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::reset();
        engine::Platform::current().screen.setSize(800, 600);
        engine::registerUiBindings();
        canvasObj = engine::SceneObject::createWith<engine::RectTransform>("Canvas");
        canvas = canvasObj->add<engine::Canvas>();
    }
    engine::SceneObject* child(const char* name, engine::Vector2 size, engine::Transform* parent = nullptr) {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>(name, parent ? parent : canvasObj->transform());
        dynamic_cast<engine::RectTransform*>(obj->transform())->setSizeDelta(size);
        return obj;
    }
    engine::RectTransform* rt(engine::SceneObject* o) { return dynamic_cast<engine::RectTransform*>(o->transform()); }
    void frame(double dt) { host.step(dt); }

    engine::EngineHost host;
    engine::SceneObject* canvasObj = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace masktest
