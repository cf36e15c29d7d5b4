/*
 * Provides two plain colour values, a float form for arithmetic and a compact byte form. Floats
 * become bytes through fromColor and come back through toColor. Both forms can be blended, but
 * only the float one has arithmetic operators, and those let channels leave 0..1 until the
 * conversion to bytes clamps them.
 */
#pragma once
// Colours: float RGBA (values above 1 allowed) and 8-bit RGBA.
#include <cstdint>
#include <string>

#include "engine/core/Vector.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // sRGB transfer, per channel (alpha unchanged).
    Color linear() const;
    Color gamma() const;
    // The weights sum to 1, so white gives 1. Channels are used as stored, without linear(), and
    // alpha is ignored.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;

    // Clamps t to 0..1; lerpUnclamped extrapolates instead, so t = 2 from black to white gives 2
    // in r, g and b.
    static Color lerp(Color a, Color b, float t);
    static Color lerpUnclamped(Color a, Color b, float t);
    // h, s, v in 0..1; hdr keeps v above 1.
    static Color hsvToRgb(float h, float s, float v, bool hdr = true);
    static void rgbToHsv(Color c, float& h, float& s, float& v);

    // Alpha takes part in the arithmetic like the other channels: red() + green() is (1, 1, 0, 2),
    // and white() * 0.5f has alpha 0.5.
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Approximate, as vectors compare.
    bool operator==(Color o) const;
    bool operator!=(Color o) const { return !(*this == o); }
    bool equalsExactly(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    explicit operator Vector4() const { return {r, g, b, a}; }
    std::string toString() const;
};

struct Color32 {
    // Alpha defaults to 0 here, while a default Color is opaque.
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Clamped to 0..1 and rounded to the nearest step.
    static Color32 fromColor(Color c);
    // A byte survives the round trip through fromColor, because rounding undoes the error of the
    // division.
    Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    static Color32 lerp(Color32 a, Color32 b, float t);
    bool operator==(const Color32&) const = default;
    std::string toString() const;
};

}  // namespace engine
