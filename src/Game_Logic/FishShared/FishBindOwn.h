#pragma once
// A member the bound class inherits, typed as a member of the bound class
// itself: the binder takes members of the class it registers.

namespace fish_binding {

template <class P, class M, class B>
constexpr M P::*own(M B::*pm) {
    return pm;
}

}  // namespace fish_binding
