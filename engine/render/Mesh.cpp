/*
 * Edits a mesh's triangle lists and derives its bounds from the vertices. Vertices must be in
 * place before setTriangles, which checks indices against them and by default refreshes the
 * bounds. Later edits to the public vertex vector need their own recalculateBounds call.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

// At least one submesh remains; shrinking drops the last lists.
void Mesh::setSubMeshCount(int n) { submeshes_.resize(static_cast<size_t>(std::max(n, 1))); }

bool Mesh::setTriangles(const std::vector<int>& indices, int submesh, bool calculateBounds) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        ENGINE_LOG_ERROR("mesh '{}': submesh {} out of range", name_, submesh);
        return false;
    }
    // All indices are checked before anything is stored, so a refused call keeps the old list.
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

// Baked meshes rewrite their vertices every few frames: the scan stays
// branch-free. A NaN coordinate is left out as fmin and fmax leave it out; an
// axis without any number is NaN.
void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    constexpr float inf = std::numeric_limits<float>::infinity();
    float lx = inf, ly = inf, lz = inf, hx = -inf, hy = -inf, hz = -inf;
    for (const Vector3& v : vertices) {
        // Argument order matters: std::min(lx, NaN) returns lx, while the swapped call would
        // return the NaN.
        lx = std::min(lx, v.x);
        ly = std::min(ly, v.y);
        lz = std::min(lz, v.z);
        hx = std::max(hx, v.x);
        hy = std::max(hy, v.y);
        hz = std::max(hz, v.z);
    }
    auto axis = [](float& lo, float& hi) {
        // lo > hi means no number was seen and the starting infinities remain.
        if (lo > hi) lo = hi = std::numeric_limits<float>::quiet_NaN();
    };
    axis(lx, hx);
    axis(ly, hy);
    axis(lz, hz);
    bounds_.setMinMax({lx, ly, lz}, {hx, hy, hz});
}

void Mesh::clear() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    colors.clear();
    for (auto& u : uv) u.clear();
    // Back to one empty submesh; the name and dynamic flag stay.
    submeshes_.assign(1, {});
    bounds_ = Bounds();
}

}  // namespace engine
