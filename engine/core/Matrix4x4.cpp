/*
 * Builds, combines and takes apart 4x4 transforms addressed as (row, column). Vectors are columns
 * on the right, so a translation sits in the fourth column and in a * b the matrix b acts first.
 * The builders make a matrix, the multiply methods apply it to points or directions, and the
 * inverse and determinant share one cofactor routine that works in double.
 */
#include "engine/core/Matrix4x4.h"

#include <fmt/format.h>

namespace engine {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::translate(Vector3 t) {
    Matrix4x4 r = identity();
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// Expects a unit quaternion; another length adds scaling or distortion. A 90 degree turn about z
// has z = w = 0.7071, so zz and wz are both 1: the first column becomes (0, 1, 0) and x turns into
// y.
Matrix4x4 Matrix4x4::rotate(Quaternion q) {
    float x = q.x * 2, y = q.y * 2, z = q.z * 2;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    // Only the 3x3 part and the corner are written, so this relies on a new matrix starting as all
    // zeros.
    Matrix4x4 r;
    r(0, 0) = 1 - (yy + zz);
    r(1, 0) = xy + wz;
    r(2, 0) = xz - wy;
    r(0, 1) = xy - wz;
    r(1, 1) = 1 - (xx + zz);
    r(2, 1) = yz + wx;
    r(0, 2) = xz + wy;
    r(1, 2) = yz - wx;
    r(2, 2) = 1 - (xx + yy);
    r(3, 3) = 1;
    return r;
}

Matrix4x4 Matrix4x4::scale(Vector3 s) {
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    r(3, 3) = 1;
    return r;
}

// Gives the same transform as translate * rotate * scale without the two full products. Scaling
// whole columns means a point is scaled along its own axes first, then rotated, then moved.
Matrix4x4 Matrix4x4::trs(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = rotate(q);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

// The angle is the full vertical field of view, and the view looks down negative z. With near 1
// and far 3 the depth terms are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
// Near and far must differ and aspect must not be 0.
Matrix4x4 Matrix4x4::perspective(float fovDeg, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovDeg * math::kDeg2Rad * 0.5f);
    float inv = 1.0f / (zNear - zFar);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) * inv;
    r(2, 3) = 2.0f * zFar * zNear * inv;
    // Copies -z into w, so the later divide by w makes distant things smaller.
    r(3, 2) = -1.0f;
    return r;
}

// Maps the box to -1..1 on each axis. With left 0 and right 800 the scale is 0.0025 and the offset
// -1, so x = 800 gives 1. Each pair of bounds must differ, or the division has a zero divisor.
Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// Gives the pose of an object standing at `from`, which takes local points to world space. Going
// from world to local takes its inverse.
Matrix4x4 Matrix4x4::lookAt(Vector3 from, Vector3 to, Vector3 up) {
    return trs(from, Quaternion::lookRotation(to - from, up), Vector3::one());
}

void Matrix4x4::setColumn(int c, Vector4 v) {
    for (int r = 0; r < 4; ++r) (*this)(r, c) = v[r];
}

void Matrix4x4::setRow(int r, Vector4 v) {
    for (int c = 0; c < 4; ++c) (*this)(r, c) = v[c];
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // The product is built in a separate matrix, so a matrix may be multiplied by itself.
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += (*this)(i, k) * o(k, j);
            r(i, j) = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    Vector4 r;
    for (int i = 0; i < 4; ++i) r[i] = (*this)(i, 0) * v.x + (*this)(i, 1) * v.y + (*this)(i, 2) * v.z + (*this)(i, 3) * v.w;
    return r;
}

// Does the full projection with the divide by w, so it suits perspective matrices. When w is 0 the
// result is the zero vector instead of infinities.
Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
    return {r.x * w, r.y * w, r.z * w};
}

// Skips the fourth row and the divide. It equals multiplyPoint only while that row is (0, 0, 0,
// 1), as in matrices from trs.
Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
    const auto& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out the fourth column, so directions are rotated and scaled but not moved.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
    const auto& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r(i, j) = (*this)(j, i);
    return r;
}

namespace {

// Inverse by cofactors in double; returns false when singular.
bool invert(const std::array<float, 16>& src, std::array<float, 16>& out, double& det) {
    std::array<double, 16> m{}, inv{};
    // Works on the flat array without caring whether it is stored by rows or columns, since the
    // inverse of a transpose is the transpose of the inverse. Doubles reduce the rounding error in
    // the long sums below.
    for (size_t i = 0; i < 16; ++i) m[i] = src[i];
    // These sixteen sums are the adjugate, the transposed cofactors; dividing them by the
    // determinant gives the inverse.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Expands along the first four stored elements, reusing the cofactors already computed.
    det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // Only an exact 0 counts as singular, so a nearly singular matrix still yields an inverse,
    // with very large elements. On failure `out` is left untouched.
    if (det == 0.0) return false;
    for (size_t i = 0; i < 16; ++i) out[i] = static_cast<float>(inv[i] / det);
    return true;
}

}  // namespace

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    double det = 0;
    // A singular matrix gives the zero matrix, which a caller can test for, since no real inverse
    // is all zeros.
    if (!invert(m, r.m, det)) return zero();
    return r;
}

float Matrix4x4::determinant() const {
    std::array<float, 16> scratch{};
    double det = 0;
    // The result can be ignored because det is set before the singular check, so a singular matrix
    // correctly reports 0.
    invert(m, scratch, det);
    return static_cast<float>(det);
}

bool Matrix4x4::isIdentity() const { return *this == identity(); }

// The lengths of the first three columns. Lengths have no sign, so a scale of -2 reads back as 2.
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3((*this)(0, 0), (*this)(1, 0), (*this)(2, 0)).magnitude(),
            Vector3((*this)(0, 1), (*this)(1, 1), (*this)(2, 1)).magnitude(),
            Vector3((*this)(0, 2), (*this)(1, 2), (*this)(2, 2)).magnitude()};
}

// Rebuilds the rotation from the z and y columns alone. The x column is not read, so mirroring
// along x does not show in the result.
Quaternion Matrix4x4::rotation() const {
    Vector3 fwd((*this)(0, 2), (*this)(1, 2), (*this)(2, 2));
    Vector3 up((*this)(0, 1), (*this)(1, 1), (*this)(2, 1));
    return Quaternion::lookRotation(fwd, up);
}

std::string Matrix4x4::toString() const {
    std::string s;
    // One line a row, tab-separated and ended by a newline, the last row included. Five decimals
    // hide small values: 0.000001 prints as 0.00000.
    for (int r = 0; r < 4; ++r)
        s += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", (*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3));
    return s;
}

}  // namespace engine
