#pragma once
// The long-press timer the hold buttons share: a press arms a delayed call by
// name, the call reports the hold once, and a release before it cancels it.
#include "engine/core/Component.h"

namespace Utilities {

class HoldTimer {
public:
    // A new hold; the delayed call `call` runs after `seconds` when `armed`.
    void press(engine::Component& owner, const char* call, float seconds, bool armed) {
        m_bPressed = true;
        if (!armed) return;
        owner.cancelInvoke(call);
        owner.invoke(call, seconds);
    }
    // The delayed call: true when the hold was still on (it ends).
    bool fire() {
        if (!m_bPressed) return false;
        m_bPressed = false;
        return true;
    }
    // A release: true when the hold was still on (it ends, the call is cancelled).
    bool release(engine::Component& owner, const char* call) {
        if (!m_bPressed) return false;
        m_bPressed = false;
        owner.cancelInvoke(call);
        return true;
    }
    void drop() { m_bPressed = false; }
    bool held() const { return m_bPressed; }

private:
    bool m_bPressed = false;
};

}  // namespace Utilities
