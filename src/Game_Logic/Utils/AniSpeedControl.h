#pragma once
// Keeps the clips of the first clip player in its object or below at a set speed.
#include "engine/core/Component.h"

class AniSpeedControl : public engine::Component {
public:
    float m_fAniSetSpeed = 1;  // wanted speed

    void onStart() override;
    void onUpdate() override;
    float appliedSpeed() const { return m_fAniUseSpeed; }

private:
    void apply();
    float m_fAniUseSpeed = 1;  // speed last applied
};
