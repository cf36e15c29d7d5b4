#pragma once
// ColorGradient: colour keys and alpha keys over 0..1, evaluated separately
// and put together. Keys are kept sorted by time (times clamped to 0..1).
// Blend interpolates between the neighbouring keys; Fixed takes the first key
// at or after the time. Before the first key and after the last the end keys
// hold. No colour keys read white, no alpha keys read 1.
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class ColorGradient {
public:
    ColorGradient() = default;
    ColorGradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    void setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
    Color evaluate(float time) const;
    GradientMode mode = GradientMode::Blend;
    bool operator==(const ColorGradient& o) const;

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

}  // namespace engine
