#pragma once
// A delayed appearance that repeats on every re-enabling: hidden at start,
// shown delayTime later; a later enabling shows for 0.01 s, hides, and shows
// again delayTime later. The steps are delayed calls, so they run while the
// object is inactive.
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"

namespace Y8_ArtToolKit {

class Y8_Delay : public FishBehaviour {
public:
    float delayTime = 1.0f;
    bool m_bFlag = false;

    void onStart() override;
    void onEnable() override;
    void Stop();

    // The delayed steps (called by name).
    void InvokeDelayFunc1();
    void DelayFunc();
};

}  // namespace Y8_ArtToolKit
