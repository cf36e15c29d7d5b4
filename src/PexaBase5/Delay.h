#pragma once
// Hides its object and shows it again after delayTime seconds of game time;
// pausing keeps the time already counted. Every later re-showing of the object
// by someone else plays the delay again.
#include <cstdint>

#include "Game_Logic/Utils/CustomBehaviour.h"

class Delay : public CustomBehaviour {
public:
    static constexpr const char* kShowMethod = "DelayShow";

    Delay();

    void setPause(bool value) override;
    // Starts counting afresh.
    void InvokeDelayFunc();
    // The delayed show (called by name).
    void DelayShow();

    void onStart() override;
    void onEnable() override;

    float delayTime = 1;
    int32_t iState = 0;  // 1 counting, 2 paused while counting, 3 shown
    float tmStartTime = 0;
    float tmCostTime = 0;
    bool m_bFlag = false;
};
