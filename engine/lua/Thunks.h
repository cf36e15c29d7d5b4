#pragma once
// The generated glue between a registered member and the Lua stack (script side)
// and between a registered member and Values (calls by name). Used by the
// builders of engine/core/Registry.h; nothing here is called directly.
//
// Parameters, as scripts pass them:
// - by value, const reference or pointer: read from the next script argument;
// - a non-const lvalue reference to a non-Object type (int&, std::string&,
//   Vector3&) is an out-parameter: not passed by the script, returned after the
//   result as an extra value (pass services by pointer, not by reference);
// - a reference to an engine object must not be nil or destroyed; a pointer may be.
#include <array>
#include <cstdio>
#include <exception>
#include <tuple>
#include <utility>

#include "engine/lua/Marshal.h"

namespace engine::lua::detail {

template <class A>
struct Param {
    using U = std::remove_cvref_t<A>;
    static constexpr bool isRef = std::is_reference_v<A>;
    static constexpr bool isObjectRef = isRef && std::is_base_of_v<Object, U>;
    static constexpr bool isOut =
        std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>> && !std::is_base_of_v<Object, U>;
    // What the thunk holds while the call runs.
    using Held = std::conditional_t<isObjectRef, U*, U>;

    static Held read(lua_State* L, int idx) {
        if constexpr (isOut) {
            return Held{};
        } else if constexpr (isObjectRef) {
            return checkClassPtr<U>(L, idx, false);
        } else {
            return Stack<U>::check(L, idx);
        }
    }
    static bool is(lua_State* L, int idx) {
        if constexpr (isOut) {
            return true;
        } else if constexpr (isObjectRef) {
            return isClassAt<U>(L, idx, false);
        } else {
            return Stack<U>::is(L, idx);
        }
    }
    static A pass(Held& h) {
        if constexpr (isObjectRef) {
            return *h;
        } else if constexpr (std::is_rvalue_reference_v<A>) {
            return std::move(h);
        } else {
            return h;
        }
    }
    static int pushOut(lua_State* L, Held& h) {
        if constexpr (isOut) {
            Stack<U>::push(L, h);
            return 1;
        } else {
            (void)L;
            (void)h;
            return 0;
        }
    }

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
    return (0 + ... + (Param<A>::isOut ? 0 : 1));
}

// Stack offset (from the first script argument) of each parameter.
template <class... A>
constexpr std::array<int, sizeof...(A)> scriptOffsets() {
    std::array<int, sizeof...(A)> out{};
    constexpr bool outs[] = {Param<A>::isOut..., false};
    int next = 0;
    for (size_t i = 0; i < sizeof...(A); ++i) out[i] = outs[i] ? -1 : next++;
    return out;
}

// Thrown inside thunks with the final message.
struct ThunkError {
    std::string text;
};

std::string badArgument(const reg::Member& m, int position, const Mismatch& e);

template <class A>
typename Param<A>::Held readArg(lua_State* L, int first, int offset, const reg::Member& m) {
    if constexpr (Param<A>::isOut) {
        (void)L, (void)first, (void)offset, (void)m;
        return typename Param<A>::Held{};
    } else {
        try {
            return Param<A>::read(L, first + offset);
        } catch (const Mismatch& e) {
            throw ThunkError{badArgument(m, offset + 1, e)};
        }
    }
}

template <class R>
int pushResult(lua_State* L, R&& r) {
    using U = std::remove_cvref_t<R>;
    if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<Object, U>) {
        pushObject(L, const_cast<U*>(&r), reg::classOf<U>());
    } else {
        Stack<U>::push(L, r);
    }
    return 1;
}

template <class R, class... A>
struct Call {
    static constexpr int arity = arityOf<A...>();
    using Args = std::tuple<A...>;

    template <class F>
    static int run(lua_State* L, int first, const reg::Member& m, F&& f) {
        return runImpl(L, first, m, f, std::index_sequence_for<A...>{});
    }

    static bool match(lua_State* L, int first) {
        return matchImpl(L, first, std::index_sequence_for<A...>{});
    }

    template <class F>
    static Value runValues(const ValueList& args, F&& f) {
        if (args.size() < static_cast<size_t>(arity))
            throw ValueError("expects " + std::to_string(arity) + " arguments, got " + std::to_string(args.size()));
        return runValuesImpl(args, f, std::index_sequence_for<A...>{});
    }

private:
    template <class F, size_t... I>
    static int runImpl(lua_State* L, int first, const reg::Member& m, F& f, std::index_sequence<I...>) {
        [[maybe_unused]] constexpr auto offs = scriptOffsets<A...>();
        (void)L, (void)first, (void)m;
        std::tuple<typename Param<A>::Held...> held{readArg<A>(L, first, offs[I], m)...};
        int n = 0;
        if constexpr (std::is_void_v<R>) {
            f(Param<A>::pass(std::get<I>(held))...);
        } else {
            n += pushResult<R>(L, f(Param<A>::pass(std::get<I>(held))...));
        }
        ((n += Param<A>::pushOut(L, std::get<I>(held))), ...);
        return n;
    }

    template <size_t... I>
    static bool matchImpl([[maybe_unused]] lua_State* L, [[maybe_unused]] int first, std::index_sequence<I...>) {
        [[maybe_unused]] constexpr auto offs = scriptOffsets<A...>();
        return (true && ... && (offs[I] < 0 || Param<A>::is(L, first + offs[I])));
    }

    template <class F, size_t... I>
    static Value runValuesImpl([[maybe_unused]] const ValueList& args, F& f, std::index_sequence<I...>) {
        [[maybe_unused]] constexpr auto offs = scriptOffsets<A...>();
        std::tuple<typename Param<A>::ValueHeld...> held{
            Param<A>::fromValue(offs[I] < 0 ? Value() : args[static_cast<size_t>(offs[I])])...};
        if constexpr (std::is_void_v<R>) {
            f(Param<A>::passValue(std::get<I>(held))...);
            return Value();
        } else {
            using U = std::remove_cvref_t<R>;
            if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<Object, U>) {
                return Value(const_cast<U*>(&f(Param<A>::passValue(std::get<I>(held))...)));
            } else {
                return ValueConv<U>::to(f(Param<A>::passValue(std::get<I>(held))...));
            }
        }
    }
};

// Signatures of what can be registered: member functions and plain callables.
template <class F>
struct Sig;
template <class R, class... A>
struct Sig<R (*)(A...)> {
    using Result = R;
    using Call = detail::Call<R, A...>;
    static constexpr bool isMember = false;
};
template <class R, class... A>
struct Sig<R (*)(A...) noexcept> : Sig<R (*)(A...)> {};
template <class R, class... A>
struct Sig<R(A...)> : Sig<R (*)(A...)> {};
template <class C, class R, class... A>
struct Sig<R (C::*)(A...)> {
    using Result = R;
    using Class = C;
    using Call = detail::Call<R, A...>;
    static constexpr bool isMember = true;
};
template <class C, class R, class... A>
struct Sig<R (C::*)(A...) const> : Sig<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct Sig<R (C::*)(A...) noexcept> : Sig<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct Sig<R (C::*)(A...) const noexcept> : Sig<R (C::*)(A...)> {};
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

template <class F>
struct CallableSig;
template <class C, class R, class... A>
struct CallableSig<R (C::*)(A...) const> {
    using Call = detail::Call<R, A...>;
};
template <class C, class R, class... A>
struct CallableSig<R (C::*)(A...)> {
    using Call = detail::Call<R, A...>;
};
template <class R, class... A>
struct CallableSig<R (*)(A...)> {
    using Call = detail::Call<R, A...>;
};

// The call helper of a free function or function object (not a member pointer).
template <class F>
struct Callable {
    using Call = typename CallableSig<CallTarget<F>>::Call;
};

void* selfArg(lua_State* L, const reg::Member& m);  // throws ThunkError

// The common case inline: self of exactly the member's class, alive.
inline void* selfFast(lua_State* L, const reg::Member& m) {
    Box* b = toBox(L, 1);
    if (b && b->cls == m.owner && b->alive()) return b->ptr;
    return selfArg(L, m);
}

// Runs `body`, turning every C++ exception into a message; returns the result
// count, or -1 with the message pushed. No Lua error is raised from here.
template <class Body>
int guarded(lua_State* L, const reg::Member& m, Body&& body) noexcept {
    char text[600];
    text[0] = 0;
    try {
        return body();
    } catch (const ThunkError& e) {
        std::snprintf(text, sizeof text, "%s", e.text.c_str());
    } catch (const Mismatch& e) {
        std::snprintf(text, sizeof text, "%s: %s expected, got %s", m.fullName().c_str(), e.expected.c_str(),
                      e.found.c_str());
    } catch (const std::exception& e) {
        std::snprintf(text, sizeof text, "%s: %s", m.fullName().c_str(), e.what());
    } catch (...) {
        std::snprintf(text, sizeof text, "%s: unknown exception", m.fullName().c_str());
    }
    lua_pushstring(L, text);
    return -1;
}

inline const reg::Member& upMember(lua_State* L) {
    return *static_cast<const reg::Member*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Instance method: self at 1, arguments from 2.
template <class F>
int methodThunk(lua_State* L) {
    const reg::Member& m = upMember(L);
    int n = guarded(L, m, [&] {
        using C = typename Sig<F>::Class;
        C* self = static_cast<C*>(selfFast(L, m));
        F fn = *static_cast<const F*>(m.data.get());
        return Sig<F>::Call::run(L, 2, m, [&](auto&&... a) -> decltype(auto) {
            return (self->*fn)(std::forward<decltype(a)>(a)...);
        });
    });
    return n < 0 ? lua_error(L) : n;
}

// Instance method given as a callable taking the object first: f(T& self, args...).
template <class T, class F>
struct SelfCallable;
template <class T, class F, class R, class S, class... A>
struct SelfCallable<T, R (F::*)(S, A...) const> {
    using Call = detail::Call<R, A...>;
};
template <class T, class F, class R, class S, class... A>
struct SelfCallable<T, R (F::*)(S, A...)> {
    using Call = detail::Call<R, A...>;
};
template <class T, class R, class S, class... A>
struct SelfCallable<T, R (*)(S, A...)> {
    using Call = detail::Call<R, A...>;
};
template <class T, class F>
using SelfCallOf = SelfCallable<T, CallTarget<F>>;

template <class T, class F>
int selfCallableThunk(lua_State* L) {
    const reg::Member& m = upMember(L);
    int n = guarded(L, m, [&] {
        T* self = static_cast<T*>(selfFast(L, m));
        const F& fn = *static_cast<const F*>(m.data.get());
        return SelfCallOf<T, F>::Call::run(L, 2, m, [&](auto&&... a) -> decltype(auto) {
            return fn(*self, std::forward<decltype(a)>(a)...);
        });
    });
    return n < 0 ? lua_error(L) : n;
}

// Static function or callable: arguments from `First` (2 for constructors called as Class(...)).
template <class F, int First = 1>
int staticThunk(lua_State* L) {
    const reg::Member& m = upMember(L);
    int n = guarded(L, m, [&] {
        const F& fn = *static_cast<const F*>(m.data.get());
        return Callable<F>::Call::run(L, First, m, [&](auto&&... a) -> decltype(auto) {
            return fn(std::forward<decltype(a)>(a)...);
        });
    });
    return n < 0 ? lua_error(L) : n;
}

}  // namespace engine::lua::detail
