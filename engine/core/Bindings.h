#pragma once
// Registers the script surface of the core classes (SceneObject, Component,
// Transform, Time, vectors, rotations, colours, rectangles). Idempotent; every
// EngineHost calls it.
#include <string_view>

namespace engine {
class Component;
class SceneObject;

void registerCoreBindings();

// The first component of `obj` whose registered class is (or derives from)
// `typeName`; null when the name is not registered or none matches.
Component* componentByName(const SceneObject& obj, std::string_view typeName);
}  // namespace engine
