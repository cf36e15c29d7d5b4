#pragma once
// Scene pieces shared by the render tests.
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace rendertest {

// An orthographic camera at z = -10 clearing to black: 1 world unit per pixel
// on a 20x10 target named `target` (empty: no target, it draws on the screen).
inline engine::Camera* orthoCamera(const char* name, float depth, const std::string& target = "RenderTarget") {
    using namespace engine;
    SceneObject* o = SceneObject::create(name);
    o->transform()->setPosition({0, 0, -10});
    Camera* c = o->add<Camera>();
    c->depth = depth;
    c->orthographic = true;
    c->orthographicSize = 5;
    if (!target.empty()) c->targetTexture = std::make_shared<RenderTarget>(RenderTargetDesc{20, 10}, target);
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = Color::black();
    return c;
}

// A mesh renderer with these bounds and a material "<name>Mat" of that colour.
inline engine::MeshRenderer* colouredBox(const char* name, engine::Vector3 center, engine::Vector3 size,
                                         engine::Color color) {
    using namespace engine;
    SceneObject* o = SceneObject::create(name);
    auto* r = o->add<MeshRenderer>();
    r->setBounds(Bounds(center, size));
    auto m = std::make_shared<Material>("Unlit/Color", std::string(name) + "Mat");
    m->setColorMain(color);
    r->setSharedMaterial(m);
    return r;
}

}  // namespace rendertest
