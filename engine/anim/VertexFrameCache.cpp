/*
 * Overwrites the positions of the filter's mesh with one frame and then refits the bounds, leaving
 * triangles and UVs as they were.
 */
#include "engine/anim/VertexFrameCache.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

bool writeVertexFrame(MeshFilter& filter, std::span<const Vector3> vertices) {
    if (!filter.sharedMesh) return false;
    std::shared_ptr<Mesh> mesh = filter.mesh();
    if (!mesh) return false;
    mesh->vertices.assign(vertices.begin(), vertices.end());
    mesh->recalculateBounds();
    return true;
}

}  // namespace engine
