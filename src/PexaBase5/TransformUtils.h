#pragma once
// Children and components by path below a parent, and world or screen points
// turned into a canvas's local coordinates, for scripts and native code.
//
//   auto* img = Utilities::TransformUtils::getComponent<engine::Image>(panel, "Top/Icon");
//
// A path is the engine's slash-separated child path; "" is the parent itself.
// Every operation takes the parent as a scene object or a component. A missing
// child logs "<parent> has no child named <path>" at warning level (but
// getChildObj from a component stays silent). Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
namespace reg {
struct ClassInfo;
}
}  // namespace engine

namespace Utilities {

class TransformUtils {
public:
    TransformUtils() = delete;

    static engine::Component* getComponent(engine::SceneObject* parent, std::string_view path,
                                           std::string_view typeName);
    static engine::Component* getComponent(engine::Component* parent, std::string_view path,
                                           std::string_view typeName);
    template <class T>
    static T* getComponent(engine::SceneObject* parent, std::string_view path) {
        engine::Transform* child = childOf(parent, path, true);
        return child ? child->sceneObject()->get<T>() : nullptr;
    }
    template <class T>
    static T* getComponent(engine::Component* parent, std::string_view path) {
        return getComponent<T>(parent ? parent->sceneObject() : nullptr, path);
    }

    static engine::SceneObject* getChildObj(engine::SceneObject* parent, std::string_view path);
    static engine::SceneObject* getChildObj(engine::Component* parent, std::string_view path);
    static engine::Transform* getChildTrans(engine::SceneObject* parent, std::string_view path);
    static engine::Transform* getChildTrans(engine::Component* parent, std::string_view path);
    // An unknown type logs "class <name> not found." and adds nothing.
    static engine::Component* addComponent(engine::SceneObject* parent, std::string_view path,
                                           std::string_view typeName);
    static engine::Component* addComponent(engine::Component* parent, std::string_view path,
                                           std::string_view typeName);

    // The registered class of that name, or null.
    static const engine::reg::ClassInfo* findType(std::string_view qualifiedName);

    // The world position seen by `worldCamera`, then as a local point of the
    // canvas's rectangle through the canvas's own camera.
    static engine::Vector2 WorldToUIPoint(engine::Canvas* canvas, engine::Vector3 worldPosition,
                                          engine::Camera* worldCamera);
    static engine::Vector2 WorldToUIPoint(engine::Canvas* canvas, engine::Vector2 screenPosition);

    // The child's transform; logs the missing-child warning when `warn` is set.
    static engine::Transform* childOf(engine::SceneObject* parent, std::string_view path, bool warn);
};

}  // namespace Utilities
