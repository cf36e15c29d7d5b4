#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Mesh::setSubMeshCount(int n) { submeshes_.resize(static_cast<size_t>(std::max(n, 1))); }

bool Mesh::setTriangles(const std::vector<int>& indices, int submesh, bool calculateBounds) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        ENGINE_LOG_ERROR("mesh '{}': submesh {} out of range", name_, submesh);
        return false;
    }
    for (int i : indices)
        if (i < 0 || i >= vertexCount()) {
            ENGINE_LOG_ERROR("mesh '{}': index {} out of range ({} vertices)", name_, i, vertexCount());
            return false;
        }
    submeshes_[static_cast<size_t>(submesh)] = indices;
    if (calculateBounds) recalculateBounds();
    return true;
}

const std::vector<int>& Mesh::triangles(int submesh) const {
    static const std::vector<int> none;
    if (submesh < 0 || submesh >= subMeshCount()) return none;
    return submeshes_[static_cast<size_t>(submesh)];
}

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::min(lo, v);
        hi = Vector3::max(hi, v);
    }
    bounds_.setMinMax(lo, hi);
}

void Mesh::clear() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    colors.clear();
    for (auto& u : uv) u.clear();
    submeshes_.assign(1, {});
    bounds_ = Bounds();
}

}  // namespace engine
