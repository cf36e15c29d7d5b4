#pragma once
// Mesh: vertex streams and triangle lists per submesh; state only.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Mesh : public Object {
public:
    explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color32> colors;
    std::vector<Vector4> uv[4];

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    void setSubMeshCount(int n);
    // Indices outside the vertex range are refused (logged); false then.
    bool setTriangles(const std::vector<int>& indices, int submesh = 0, bool calculateBounds = true);
    const std::vector<int>& triangles(int submesh = 0) const;
    Bounds bounds() const { return bounds_; }
    void setBounds(Bounds b) { bounds_ = b; }
    void recalculateBounds();
    // Marked as updated often (state only).
    void markDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }
    void clear();

private:
    std::string name_;
    std::vector<std::vector<int>> submeshes_{1};
    Bounds bounds_;
    bool dynamic_ = false;
};

}  // namespace engine
