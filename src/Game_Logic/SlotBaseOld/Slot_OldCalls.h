#pragma once
// Script callbacks of the older slot classes: unset ones are skipped, failing
// ones logged (the reel or grid goes on); results fall back to a default.
#include <string_view>
#include <utility>

#include "PexaBase5/CallbackGuard.h"

namespace slotold {

template <class F, class... A>
void call(std::string_view where, const F& callback, A&&... args) {
    Utilities::callLogged(where, callback, std::forward<A>(args)...);
}

template <class R, class F, class... A>
R ask(std::string_view where, const F& callback, R fallback, A&&... args) {
    if (!callback) return fallback;
    R out = fallback;
    Utilities::callLogged(where, [&] { out = callback(std::forward<A>(args)...); });
    return out;
}

}  // namespace slotold
