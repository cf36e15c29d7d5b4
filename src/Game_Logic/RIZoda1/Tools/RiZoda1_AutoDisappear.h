#pragma once
// Hides its object fLife seconds (real time) after it starts, then disables
// itself; Rest and enabling again start a new countdown.
#include "engine/core/Component.h"

class RiZoda1_AutoDisappear : public engine::Component {
public:
    float fLife = 0;
    float fTimer = 0;

    void onStart() override;
    void onUpdate() override;
    void Rest();
};
