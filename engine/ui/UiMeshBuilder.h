#pragma once
// UiMeshBuilder: the vertex helper a graphic fills while it rebuilds and mesh
// effects then modify. Vertices plus a triangle index list; the "stream" form is
// the expanded triangle list (three vertices per triangle), which effects that
// cut triangles read and write.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

class Mesh;

struct UiVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0, uv1, uv2, uv3;
    static UiVertex simple(Vector3 p, Color32 c, Vector2 uv) {
        UiVertex v;
        v.position = p;
        v.color = c;
        v.uv0 = Vector4(uv.x, uv.y);
        return v;
    }
};

class UiMeshBuilder {
public:
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    const std::vector<UiVertex>& vertices() const { return verts_; }
    const std::vector<int>& indices() const { return indices_; }

    void clear();
    void addVert(const UiVertex& v) { verts_.push_back(v); }
    void addVert(Vector3 position, Color32 color, Vector2 uv0) { verts_.push_back(UiVertex::simple(position, color, uv0)); }
    // Indices out of range are refused (logged).
    void addTriangle(int a, int b, int c);
    // Four vertices in order around the quad; two triangles (0, 1, 2) and (2, 3, 0).
    void addVertexQuad(const UiVertex (&quad)[4]);
    // Appends a triangle list (three vertices per triangle; a remainder is dropped).
    void addUiVertexTriangleStream(const std::vector<UiVertex>& stream);
    // Replaces everything with a triangle list.
    void setUiVertexTriangleStream(const std::vector<UiVertex>& stream);
    // The expanded triangle list.
    void getUiVertexStream(std::vector<UiVertex>& out) const;
    // Out-of-range indices leave `v` unchanged / change nothing.
    void populateUiVertex(UiVertex& v, int i) const;
    void setUiVertex(const UiVertex& v, int i);
    void fillMesh(Mesh& mesh) const;

private:
    std::vector<UiVertex> verts_;
    std::vector<int> indices_;
};

}  // namespace engine
