#pragma once
// Script callbacks of the clip controllers: a failing one is logged (through
// the base library's guard) and dropped, so it cannot fail again on every event.
#include "PexaBase5/CallbackGuard.h"

namespace videocb {

template <class F, class... A>
void callKept(const char* where, F& slot, A... args) {
    if (!slot) return;
    const F fn = slot;  // the call may replace the slot
    bool ok = false;
    Utilities::callLogged(where, [&] {
        fn(args...);
        ok = true;
    });
    if (!ok && slot.sameAs(fn)) slot.reset();
}

// Called at most once per setting: cleared before the call.
template <class F, class... A>
void callOnce(const char* where, F& slot, A... args) {
    if (!slot) return;
    const F fn = std::move(slot);
    slot.reset();
    Utilities::callLogged(where, fn, args...);
}

}  // namespace videocb
