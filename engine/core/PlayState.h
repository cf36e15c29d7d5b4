#pragma once
// Where the engine stands for components that behave differently outside a
// running game: whether it is playing (the default; a tool that builds or
// inspects scenes without running them turns it off), and whether an object
// belongs to a loaded scene (alive in the world, not being destroyed, the
// world not being torn down). Main thread only.
namespace engine {

class SceneObject;

bool isPlaying();
void setPlaying(bool playing);

bool inLoadedScene(const SceneObject* obj);

}  // namespace engine
