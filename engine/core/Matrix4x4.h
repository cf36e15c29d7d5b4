#pragma once
// Column-major 4x4 matrix in single precision: m[row + 4 * column], vectors are columns.
#include <array>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return Matrix4x4{}; }
    static Matrix4x4 translate(Vector3 t);
    static Matrix4x4 rotate(Quaternion q);
    static Matrix4x4 scale(Vector3 s);
    static Matrix4x4 trs(Vector3 t, Quaternion r, Vector3 s);
    // Camera projections: left-handed view space looking down +z, clip z in -1..1.
    static Matrix4x4 perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // A transform placed at `from` looking at `to`.
    static Matrix4x4 lookAt(Vector3 from, Vector3 to, Vector3 up);

    float operator()(int row, int col) const { return m[static_cast<size_t>(row + 4 * col)]; }
    float& operator()(int row, int col) { return m[static_cast<size_t>(row + 4 * col)]; }
    Vector4 getColumn(int c) const { return {(*this)(0, c), (*this)(1, c), (*this)(2, c), (*this)(3, c)}; }
    Vector4 getRow(int r) const { return {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)}; }
    void setColumn(int c, Vector4 v);
    void setRow(int r, Vector4 v);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // Full projective transform (divides by w).
    Vector3 multiplyPoint(Vector3 p) const;
    // Affine transform (ignores the projective row).
    Vector3 multiplyPoint3x4(Vector3 p) const;
    Vector3 multiplyVector(Vector3 v) const;

    Matrix4x4 transpose() const;
    // Zero matrix when singular.
    Matrix4x4 inverse() const;
    float determinant() const;
    bool isIdentity() const;
    Vector3 getPosition() const { return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)}; }
    Quaternion rotation() const;
    Vector3 lossyScale() const;

    bool operator==(const Matrix4x4& o) const { return m == o.m; }
    std::string toString() const;
};

}  // namespace engine
