#pragma once
// Registers the script surface of the core classes (SceneObject, Component,
// Transform, Time, vectors, rotations, colours, rectangles). Idempotent; every
// EngineHost runs it as it starts, and every folder whose classes derive from
// them calls it first.
namespace engine {
void registerCoreBindings();
}  // namespace engine
