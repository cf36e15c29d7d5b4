#pragma once
// Stretches an effect to the screen's aspect ratio against a reference size:
// wider screens widen x (and z), taller ones lengthen y (and z).
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class EffectAutoScale : public engine::Component {
public:
    float iWidth = 720;
    float iHeight = 1280;
    bool bEditor = false;  // kept for templates; not consulted

    void onCreate() override;
    void onStart() override;
    // fRate x fScale when bScale, else fScale.
    float GetPosScale(bool bScale, float fScale) const { return bScale ? fRate * fScale : fScale; }
    float rate() const { return fRate; }
    bool stretchesX() const { return bX; }
    bool stretchesY() const { return bY; }

private:
    engine::Vector3 vBeginScale;
    bool bX = true, bY = true, bZ = true;
    float fRate = 1;
};
