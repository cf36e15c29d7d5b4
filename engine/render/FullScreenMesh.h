#pragma once
// The pipeline's full-screen quad: two triangles over clip space (-1..1), uv
// 0..1, drawn with identity view, projection and model matrices.
#include <memory>

namespace engine {

class Mesh;

std::shared_ptr<Mesh> fullScreenMesh();

}  // namespace engine
