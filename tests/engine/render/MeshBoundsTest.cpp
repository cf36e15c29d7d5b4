// A mesh's bounds from its vertices: the box of the finite coordinates, a
// NaN coordinate left out as fmin and fmax leave it out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/Mesh.h"

namespace {

TEST(MeshBounds, TheBoxOfTheVerticesWithNaNLeftOut) {
    engine::Mesh mesh;
    mesh.recalculateBounds();
    EXPECT_EQ(mesh.bounds().min(), engine::Vector3());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    mesh.vertices = {{1, -2, 3}, {-4, 5, 0.5f}, {nan, 7, -6}, {2, nan, nan}};
    mesh.recalculateBounds();
    EXPECT_EQ(mesh.bounds().min(), engine::Vector3(-4, -2, -6));
    EXPECT_EQ(mesh.bounds().max(), engine::Vector3(2, 7, 3));
    // a NaN in the first vertex gives way to the next value too
    mesh.vertices = {{nan, 1, 1}, {3, 0, 2}, {-1, 4, 0}};
    mesh.recalculateBounds();
    EXPECT_EQ(mesh.bounds().min(), engine::Vector3(-1, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), engine::Vector3(3, 4, 2));
}

}  // namespace
