#pragma once
// Hides its object fLife seconds of real time after it starts (or after the
// owner enables it again following Rest).
#include "engine/core/Component.h"

class By_AutoDisappear : public engine::Component {
public:
    float fLife = 1;
    float fTimer = 0;

    void onStart() override;
    void onUpdate() override;
    void Rest();
};
