#pragma once
// Switches its object off `fLife` seconds of real time after it started,
// also while the game is stopped.
#include "engine/core/Component.h"

class QARV_AutoDisappear : public engine::Component {
public:
    float fLife = 0;
    float fTimer = 0;

    void onStart() override;
    void onUpdate() override;
    // Restarts the timer now and disables the component.
    void Rest();
};
