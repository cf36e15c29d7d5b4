#pragma once
// Components by registered class name (scripts' GetComponent("Image"), fixture
// references naming a component type). The core classes themselves are
// registered by the script layer, which gives them their surface.
#include <string_view>

namespace engine {
class Component;
class SceneObject;

// The first component of `obj` whose registered class is (or derives from)
// `typeName`; null when the name is not registered or none matches.
Component* componentByName(const SceneObject& obj, std::string_view typeName);
// The same over `obj` and its descendants, in hierarchy order.
Component* componentInChildrenByName(const SceneObject& obj, std::string_view typeName, bool includeInactive);
}  // namespace engine
