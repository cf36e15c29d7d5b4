/*
 * Implements a growable vertex list with a triangle index list beside it, and copies both into a
 * Mesh. Code that emits shapes appends vertices first and then triangles that refer to them by
 * position. The stream methods convert between this indexed form and a flat list, where shared
 * vertices are duplicated.
 */
#include "engine/ui/UiMeshBuilder.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {

void UiMeshBuilder::clear() {
    verts_.clear();
    indices_.clear();
}

void UiMeshBuilder::addTriangle(int a, int b, int c) {
    int n = currentVertCount();
    // Vertices must be added before the triangles that use them: with 4 vertices, index 3 passes
    // and 4 drops the whole triangle.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
        ENGINE_LOG_ERROR("ui mesh: triangle ({}, {}, {}) outside {} vertices", a, b, c, n);
        return;
    }
    indices_.insert(indices_.end(), {a, b, c});
}

void UiMeshBuilder::addVertexQuad(const UiVertex (&quad)[4]) {
    // Offsets the indices past what is already there: with 8 vertices present, the triangles are
    // (8, 9, 10) and (10, 11, 8).
    int start = currentVertCount();
    for (const UiVertex& v : quad) verts_.push_back(v);
    addTriangle(start, start + 1, start + 2);
    addTriangle(start + 2, start + 3, start);
}

void UiMeshBuilder::addUiVertexTriangleStream(const std::vector<UiVertex>& stream) {
    // A stream of 7 vertices gives 7 - 1 = 6, so the seventh is ignored.
    size_t whole = stream.size() - stream.size() % 3;
    for (size_t i = 0; i < whole; ++i) {
        // The count is read before the push, so it is the index the new vertex is about to get.
        indices_.push_back(currentVertCount());
        verts_.push_back(stream[i]);
    }
}

void UiMeshBuilder::setUiVertexTriangleStream(const std::vector<UiVertex>& stream) {
    clear();
    addUiVertexTriangleStream(stream);
}

void UiMeshBuilder::getUiVertexStream(std::vector<UiVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    for (int i : indices_) out.push_back(verts_[static_cast<size_t>(i)]);
}

void UiMeshBuilder::populateUiVertex(UiVertex& v, int i) const {
    if (i >= 0 && i < currentVertCount()) v = verts_[static_cast<size_t>(i)];
}

void UiMeshBuilder::setUiVertex(const UiVertex& v, int i) {
    if (i >= 0 && i < currentVertCount()) verts_[static_cast<size_t>(i)] = v;
}

void UiMeshBuilder::fillMesh(Mesh& mesh) const {
    mesh.clear();
    for (const UiVertex& v : verts_) {
        mesh.vertices.push_back(v.position);
        mesh.normals.push_back(v.normal);
        mesh.tangents.push_back(v.tangent);
        mesh.colors.push_back(v.color);
        mesh.uv[0].push_back(v.uv0);
        mesh.uv[1].push_back(v.uv1);
        mesh.uv[2].push_back(v.uv2);
        mesh.uv[3].push_back(v.uv3);
    }
    mesh.setTriangles(indices_);
}

}  // namespace engine
