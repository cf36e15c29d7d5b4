/*
 * Holds the playing flag and decides whether an object counts as part of a loaded scene, with a
 * null pointer giving false.
 */
#include "engine/core/PlayState.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
bool g_playing = true;
}

bool isPlaying() { return g_playing; }
void setPlaying(bool playing) { g_playing = playing; }

bool inLoadedScene(const SceneObject* obj) {
    return obj && obj->alive() && !obj->destroyPending() && !detail::World::get().tearingDown;
}

}  // namespace engine
