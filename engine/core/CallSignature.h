#pragma once
// What a registered function looks like to its callers: the signature of a
// member function, free function or function object, the rule for each
// parameter, and the call with Values (messages, delayed calls, fixture code).
// A script layer builds its own call helper from the same signature (the
// `Call` template parameter below), so both sides agree on arity and on which
// parameters are out-parameters.
//
// Parameters:
// - by value, const reference or pointer: read from the next argument;
// - a non-const lvalue reference to a non-Object type (int&, std::string&,
//   Vector3&) is an out-parameter: not passed by the caller, returned after the
//   result (pass services by pointer, not by reference);
// - a reference to an engine object must not be null or destroyed; a pointer may be.
#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine::reg::detail {

template <class A>
struct ParamRule {
    using U = std::remove_cvref_t<A>;
    static constexpr bool isRef = std::is_reference_v<A>;
    static constexpr bool isObjectRef = isRef && std::is_base_of_v<Object, U>;
    static constexpr bool isOut =
        std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>> && !std::is_base_of_v<Object, U>;

    // By-name calls: strings are held as std::string, engine objects as pointers.
    using ValueHeld = std::conditional_t<std::is_same_v<U, std::string_view> || std::is_same_v<U, const char*>,
                                         std::string, std::conditional_t<isObjectRef, U*, U>>;
    static ValueHeld fromValue(const Value& v) {
        if constexpr (isOut) {
            return ValueHeld{};
        } else if constexpr (isObjectRef) {
            U* p = ValueConv<U*>::from(v);
            if (!p) throw ValueError("object expected, got null");
            return p;
        } else if constexpr (std::is_same_v<ValueHeld, std::string>) {
            return v.asString();
        } else {
            return ValueConv<U>::from(v);
        }
    }
    static A passValue(ValueHeld& h) {
        if constexpr (isObjectRef) {
            return *h;
        } else if constexpr (std::is_same_v<U, const char*>) {
            return h.c_str();
        } else if constexpr (std::is_rvalue_reference_v<A>) {
            return std::move(h);
        } else {
            return h;
        }
    }
};

template <class... A>
constexpr int arityOf() {
    return (0 + ... + (ParamRule<A>::isOut ? 0 : 1));
}

// Position of each parameter among the caller's arguments; -1 for out-parameters.
template <class... A>
constexpr std::array<int, sizeof...(A)> argOffsets() {
    std::array<int, sizeof...(A)> out{};
    constexpr bool outs[] = {ParamRule<A>::isOut..., false};
    int next = 0;
    for (size_t i = 0; i < sizeof...(A); ++i) out[i] = outs[i] ? -1 : next++;
    return out;
}

template <class R, class... A>
struct ValueCall {
    static constexpr int arity = arityOf<A...>();
    using Args = std::tuple<A...>;

    template <class F>
    static Value runValues(const ValueList& args, F&& f) {
        if (args.size() < static_cast<size_t>(arity))
            throw ValueError("expects " + std::to_string(arity) + " arguments, got " + std::to_string(args.size()));
        return runValuesImpl(args, f, std::index_sequence_for<A...>{});
    }

private:
    template <class F, size_t... I>
    static Value runValuesImpl([[maybe_unused]] const ValueList& args, F& f, std::index_sequence<I...>) {
        [[maybe_unused]] constexpr auto offs = argOffsets<A...>();
        std::tuple<typename ParamRule<A>::ValueHeld...> held{
            ParamRule<A>::fromValue(offs[I] < 0 ? Value() : args[static_cast<size_t>(offs[I])])...};
        if constexpr (std::is_void_v<R>) {
            f(ParamRule<A>::passValue(std::get<I>(held))...);
            return Value();
        } else {
            using U = std::remove_cvref_t<R>;
            if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<Object, U>) {
                return Value(const_cast<U*>(&f(ParamRule<A>::passValue(std::get<I>(held))...)));
            } else {
                return ValueConv<U>::to(f(ParamRule<A>::passValue(std::get<I>(held))...));
            }
        }
    }
};

// Signatures of what can be registered: member functions and plain callables.
template <class F, template <class, class...> class C = ValueCall>
struct Sig;
template <template <class, class...> class C, class R, class... A>
struct Sig<R (*)(A...), C> {
    using Result = R;
    using Call = C<R, A...>;
    static constexpr bool isMember = false;
};
template <template <class, class...> class C, class R, class... A>
struct Sig<R (*)(A...) noexcept, C> : Sig<R (*)(A...), C> {};
template <template <class, class...> class C, class R, class... A>
struct Sig<R(A...), C> : Sig<R (*)(A...), C> {};
template <template <class, class...> class C, class Cls, class R, class... A>
struct Sig<R (Cls::*)(A...), C> {
    using Result = R;
    using Class = Cls;
    using Call = C<R, A...>;
    static constexpr bool isMember = true;
};
template <template <class, class...> class C, class Cls, class R, class... A>
struct Sig<R (Cls::*)(A...) const, C> : Sig<R (Cls::*)(A...), C> {};
template <template <class, class...> class C, class Cls, class R, class... A>
struct Sig<R (Cls::*)(A...) noexcept, C> : Sig<R (Cls::*)(A...), C> {};
template <template <class, class...> class C, class Cls, class R, class... A>
struct Sig<R (Cls::*)(A...) const noexcept, C> : Sig<R (Cls::*)(A...), C> {};

// What to read the signature from: a function object's operator(), else F itself.
template <class F, class = void>
struct CallOperator {
    using type = F;
};
template <class F>
struct CallOperator<F, std::enable_if_t<std::is_class_v<F>>> {
    using type = decltype(&F::operator());
};
template <class F>
using CallTarget = typename CallOperator<F>::type;

template <class F, template <class, class...> class C>
struct CallableSig;
template <template <class, class...> class C, class Fn, class R, class... A>
struct CallableSig<R (Fn::*)(A...) const, C> {
    using Call = C<R, A...>;
};
template <template <class, class...> class C, class Fn, class R, class... A>
struct CallableSig<R (Fn::*)(A...), C> {
    using Call = C<R, A...>;
};
template <template <class, class...> class C, class R, class... A>
struct CallableSig<R (*)(A...), C> {
    using Call = C<R, A...>;
};

// The call helper of a free function or function object (not a member pointer).
template <class F, template <class, class...> class C = ValueCall>
struct Callable {
    using Call = typename CallableSig<CallTarget<F>, C>::Call;
};

// Instance method given as a callable taking the object first: f(T& self, args...).
template <class T, class F, template <class, class...> class C>
struct SelfCallable;
template <template <class, class...> class C, class T, class Fn, class R, class S, class... A>
struct SelfCallable<T, R (Fn::*)(S, A...) const, C> {
    using Call = C<R, A...>;
};
template <template <class, class...> class C, class T, class Fn, class R, class S, class... A>
struct SelfCallable<T, R (Fn::*)(S, A...), C> {
    using Call = C<R, A...>;
};
template <template <class, class...> class C, class T, class R, class S, class... A>
struct SelfCallable<T, R (*)(S, A...), C> {
    using Call = C<R, A...>;
};
template <class T, class F, template <class, class...> class C = ValueCall>
using SelfCallOf = SelfCallable<T, CallTarget<F>, C>;

}  // namespace engine::reg::detail
