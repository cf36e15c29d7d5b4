#pragma once
// Components that hide their object when it is activated and show it again a
// set time later. The steps are delayed calls, so they run while the object is
// inactive; only Stop cancels a pending show.
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Common::Util {

class Delay : public FishBehaviour {
public:
    float delayTime = 1.0f;
    bool m_bFlag = false;  // armed: the next activation restarts the cycle

    void onStart() override;
    void onEnable() override;
    void Stop();

    // The delayed steps (called by name).
    void DelayHide();
    void DelayShow();
};

// Like Delay, but a later activation hides at once (no 0.01 s glimpse).
class DelayNew : public engine::Component {
public:
    float delayTime = 1.0f;
    bool m_bFlag = false;

    void onStart() override;
    void onEnable() override;
    void Stop();

    void DelayShow();
};

// Shows itself after delayTime, then starts its followers, each showing after
// its own delayTime counted from that moment.
class DelayAfter : public FishBehaviour {
public:
    bool bFirstOpen = false;
    float delayTime = 1.0f;
    std::vector<engine::Ref<DelayAfter>> delayAfters;
    bool m_bFlag = false;

    void onStart() override;
    void onEnable() override;
    void Stop();
    // Deactivates this object and every follower, recursively.
    void Hide();

    void DelayHide();
    void DelayShow();

private:
    void hideChain(std::vector<const DelayAfter*>& seen);
};

}  // namespace Common::Util
