#pragma once
// Vertex animation: whole frames of vertex positions written into a mesh, for
// bodies animated by baked frames instead of bones or clips.
#include <span>

#include "engine/core/Vector.h"

namespace engine {

class MeshFilter;

// Writes one frame into the filter's own mesh (made from its shared mesh on
// first use). A frame whose vertex count differs from the mesh's replaces the
// vertices (the triangles then refer to what is there). False without a mesh.
bool writeVertexFrame(MeshFilter& filter, std::span<const Vector3> vertices);

}  // namespace engine
