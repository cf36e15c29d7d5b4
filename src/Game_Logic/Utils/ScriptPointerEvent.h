#pragma once
// Scripts call pointer handlers with or without the engine's event: a handler
// bound through pointerHandler gets an empty event when none is passed.
#include "engine/ui/UiInput.h"

namespace Utilities {

template <class T, class H>
auto pointerHandler(H handler) {
    return [handler](T& self, engine::PointerEvent* e) {
        engine::PointerEvent none;
        (self.*handler)(e ? *e : none);
    };
}

}  // namespace Utilities
