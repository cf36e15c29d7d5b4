#pragma once
// The engine UI fixture's screen canvas, with helpers to make rect children.
#include "engine/ui/UiFixture.h"

namespace masktest {

class MaskFixture : public uitest::UiFixture {
protected:
    engine::SceneObject* child(const char* name, engine::Vector2 size, engine::Transform* parent = nullptr) {
        return rect(name, size, parent)->sceneObject();
    }
    engine::RectTransform* rt(engine::SceneObject* o) { return dynamic_cast<engine::RectTransform*>(o->transform()); }
};

}  // namespace masktest
