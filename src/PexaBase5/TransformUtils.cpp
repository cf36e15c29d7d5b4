/*
 * Every child lookup ends in childOf, which turns a parent and a path into a transform; the public
 * methods then take that transform, its object or one of its components. The overloads for a
 * component first swap it for its scene object through ownerOf. WorldToUIPoint works in two steps,
 * world to screen and then screen to canvas. Failures come back as null or a default vector, so
 * callers have to check.
 */
#include "TransformUtils.h"

#include "LogManager.h"
#include "engine/core/Bindings.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Utilities {

using engine::Component;
using engine::SceneObject;
using engine::Transform;

namespace {
// A null component gives a null object, which childOf handles, so the overloads need no check of
// their own.
SceneObject* ownerOf(Component* c) { return c ? c->sceneObject() : nullptr; }
}  // namespace

// The null parent is handled first because the other warning reads the parent's name.
Transform* TransformUtils::childOf(SceneObject* parent, std::string_view path, bool warn) {
    if (!parent) {
        if (warn) LogManager::getInst()->LogWarning("null has no child named " + std::string(path));
        return nullptr;
    }
    // An empty path skips the search and gives the parent's own transform, so it cannot count as a
    // missing child.
    Transform* child = path.empty() ? parent->transform() : parent->transform()->find(path);
    if (!child && warn) LogManager::getInst()->LogWarning(parent->name() + " has no child named " + std::string(path));
    return child;
}

// Null has two causes: the child is missing, which is logged, or componentByName found nothing on
// it, which is not logged here.
Component* TransformUtils::getComponent(SceneObject* parent, std::string_view path, std::string_view typeName) {
    Transform* child = childOf(parent, path, true);
    return child ? engine::componentByName(*child->sceneObject(), typeName) : nullptr;
}

Component* TransformUtils::getComponent(Component* parent, std::string_view path, std::string_view typeName) {
    return getComponent(ownerOf(parent), path, typeName);
}

SceneObject* TransformUtils::getChildObj(SceneObject* parent, std::string_view path) {
    Transform* child = childOf(parent, path, true);
    return child ? child->sceneObject() : nullptr;
}

SceneObject* TransformUtils::getChildObj(Component* parent, std::string_view path) {
    // A miss is silent here, so the null result is its only sign.
    Transform* child = childOf(ownerOf(parent), path, false);
    return child ? child->sceneObject() : nullptr;
}

Transform* TransformUtils::getChildTrans(SceneObject* parent, std::string_view path) {
    return childOf(parent, path, true);
}

Transform* TransformUtils::getChildTrans(Component* parent, std::string_view path) {
    return childOf(ownerOf(parent), path, true);
}

Component* TransformUtils::addComponent(SceneObject* parent, std::string_view path, std::string_view typeName) {
    Transform* child = childOf(parent, path, true);
    if (!child) return nullptr;
    // The name must be registered and also be a component class. Both failures give the same
    // message, and the object is left unchanged.
    if (!findType(typeName) || !engine::isComponentType(typeName)) {
        LogManager::getInst()->LogWarning("class " + std::string(typeName) + " not found.");
        return nullptr;
    }
    return child->sceneObject()->add(typeName);
}

Component* TransformUtils::addComponent(Component* parent, std::string_view path, std::string_view typeName) {
    return addComponent(ownerOf(parent), path, typeName);
}

const engine::reg::ClassInfo* TransformUtils::findType(std::string_view qualifiedName) {
    // One registry holds every class, so the per-module search has one place to look.
    return engine::reg::find(qualifiedName);
}

engine::Vector2 TransformUtils::WorldToUIPoint(engine::Canvas* canvas, engine::Vector3 worldPosition,
                                               engine::Camera* worldCamera) {
    if (!worldCamera) {
        LogManager::getInst()->LogWarning("TransformUtils.WorldToUIPoint: camera is null");
        return {};
    }
    engine::Vector3 screen = worldCamera->worldToScreenPoint(worldPosition);
    // Only x and y go on; the depth of the screen point is dropped.
    return WorldToUIPoint(canvas, engine::Vector2{screen.x, screen.y});
}

engine::Vector2 TransformUtils::WorldToUIPoint(engine::Canvas* canvas, engine::Vector2 screenPosition) {
    engine::RectTransform* rect = canvas ? canvas->rectTransform() : nullptr;
    if (!rect) {
        LogManager::getInst()->LogWarning("TransformUtils.WorldToUIPoint: canvas is null");
        return {};
    }
    engine::Vector2 local{};
    // The camera here is the canvas's own, which may differ from the one that saw the world point.
    // The result starts out value-initialised, so it is defined even if the call leaves it
    // unwritten.
    engine::RectUtil::screenPointToLocalPointInRectangle(*rect, screenPosition, canvas->worldCamera(), local);
    return local;
}

}  // namespace Utilities
