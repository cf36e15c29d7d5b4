#pragma once
// Destroys its object once fLife real seconds have passed since it started:
// real time, so a paused or slowed game does not hold it back.
#include "engine/core/Component.h"

class AutoDestroy : public engine::Component {
public:
    float fLife = 0;  // lifetime in seconds

    void onStart() override;
    void onUpdate() override;

private:
    float fTimer = 0;  // real time at start
};
