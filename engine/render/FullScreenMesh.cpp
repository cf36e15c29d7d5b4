/*
 * Builds the quad on the first call and returns that same mesh afterwards, so a change made
 * through one pointer shows for every caller.
 */
#include "engine/render/FullScreenMesh.h"

#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> fullScreenMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        auto m = std::make_shared<Mesh>("FullScreenQuad");
        m->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        m->uv[0] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
        m->setTriangles({0, 1, 2, 0, 2, 3});
        return m;
    }();
    return mesh;
}

}  // namespace engine
