#pragma once
// Scene look-ups the fishing games share when they rig a fish body or their
// background cameras. Each game passes its own bone search, so the games keep
// their own tools and only the steps live here.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace fish_body {

// Depth-first search for a bone by name below `root`, or null.
using BoneFinder = engine::Transform* (*)(const std::string& name, engine::Transform* root);

// Appends the bones `prefix`0, `prefix`1, ... found below `root`, at most
// `most` of them; the numbering stops at the first one missing.
inline void CollectNumberedBones(std::vector<engine::Ref<engine::Transform>>& out, BoneFinder find,
                                 const std::string& prefix, engine::Transform* root, int32_t most) {
    for (int32_t i = 0; i < most; ++i) {
        engine::Transform* bone = find(prefix + std::to_string(i), root);
        if (!bone) break;
        out.emplace_back(bone);
    }
}

struct AimPoints {
    engine::SceneObject* autoFire = nullptr;
    engine::SceneObject* realyAutoFire = nullptr;
};

// The body's "autofire" and "realyAutofire" bones. Art without them gets
// them made: "autofire" beside the first collision bone (on the body itself
// when there is none), "realyAutofire" a little in front of it.
inline AimPoints EnsureAimPoints(BoneFinder find, engine::Transform* root,
                                 const std::vector<engine::Ref<engine::Transform>>& collision) {
    engine::Transform* autoFire = find("autofire", root);
    if (!autoFire) {
        engine::Transform* parent = root;
        if (!collision.empty() && collision[0])
            if (engine::Transform* p = collision[0]->parent()) parent = p;
        autoFire = engine::SceneObject::create("autofire", parent)->transform();
        autoFire->setLocalPosition({});
    }
    engine::Transform* realAim = find("realyAutofire", root);
    if (!realAim) {
        realAim = engine::SceneObject::create("realyAutofire", autoFire->parent())->transform();
        realAim->setLocalPosition(autoFire->localPosition() + engine::Vector3{0, 0, 0.2f});
    }
    return {autoFire->sceneObject(), realAim->sceneObject()};
}

// A fish body holds its model at "<type>" and the skinned mesh at "<type>/<type>".
struct TypeMesh {
    engine::Transform* typeChild = nullptr;
    engine::Transform* mesh = nullptr;
    engine::Renderer* renderer = nullptr;
};

inline TypeMesh FindTypeMesh(engine::SceneObject* body, const std::string& typeName) {
    TypeMesh m;
    if (!body) return m;
    m.typeChild = body->transform()->find(typeName);
    m.mesh = m.typeChild ? m.typeChild->find(typeName) : nullptr;
    m.renderer = m.mesh ? m.mesh->sceneObject()->get<engine::Renderer>() : nullptr;
    return m;
}

// The clip player on the body's "<type>" model, or null.
inline engine::ClipPlayer* TypeClipPlayer(engine::SceneObject* body, const std::string& typeName) {
    engine::Transform* child = body ? body->transform()->find(typeName) : nullptr;
    return child ? child->sceneObject()->get<engine::ClipPlayer>() : nullptr;
}

// The camera on the named child of `parent`, or null.
inline engine::Camera* ChildCamera(engine::SceneObject* parent, const char* name) {
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform()->find(name);
    return t ? t->sceneObject()->get<engine::Camera>() : nullptr;
}

}  // namespace fish_body
