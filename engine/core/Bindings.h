#pragma once
// Registers the script surface of the core classes (SceneObject, Component,
// Transform, Time, vectors, rotations, colours, rectangles). Idempotent; every
// EngineHost calls it.
namespace engine {
void registerCoreBindings();
}
