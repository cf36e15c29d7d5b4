#pragma once
// The generated glue between a registered member and the Lua stack: the thunks
// the binder calls, kept in each member's reg::ScriptMember. Built by the
// builders of engine/lua/Bind.h from the signatures of engine/core/CallSignature.h
// (whose parameter rules scripts follow too); nothing here is called directly.
// Out-parameters are returned after the result as extra values.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <tuple>
#include <utility>

#include "engine/core/CallSignature.h"
#include "engine/lua/Marshal.h"

namespace engine::lua {
// Script glue, with the binder's return rule: get pushes one value; set reads
// the value at `valueIndex`. Both return 1/0 on success, or -1 with an error
// message pushed (the caller raises it once no C++ frame with destructors is left).
using GetThunk = int (*)(lua_State* L, void* self, const reg::Member& m, const Box* holder);
using SetThunk = int (*)(lua_State* L, void* self, const reg::Member& m, int valueIndex);
// True when the script arguments from `first` on fit the method's parameters.
using MatchThunk = bool (*)(lua_State* L, int first);
}  // namespace engine::lua

namespace engine::reg {
// Number fields the binder reads straight from the object (enums as their integer).
enum class ScalarKind : uint8_t { None, I8, U8, I16, U16, I32, U32, I64, U64, F32, F64, Bool };

// What the Lua binder calls for a member.
struct ScriptMember {
    lua::GetThunk get = nullptr;
    lua::SetThunk set = nullptr;
    lua_CFunction call = nullptr;  // a closure body; upvalue 1 is the Member
    lua::MatchThunk match = nullptr;
    ScalarKind scalar = ScalarKind::None;  // a number field: read at `scalarOffset` in the member's owner
    int32_t scalarOffset = 0;
};

// What the Lua binder needs of a class beyond its members.
struct ScriptClass {
    void (*pushValue)(lua_State* L, const Value& v) = nullptr;  // value types: a boxed Value onto the stack
    // Integer-keyed access (arrays, bytes); same return rules as GetThunk.
    int (*getItem)(lua_State* L, void* self, int64_t index) = nullptr;
    int (*setItem)(lua_State* L, void* self, int64_t index, int valueIndex) = nullptr;
    int64_t (*length)(void* self) = nullptr;
    // Keyed access (maps): the key at `keyIndex`, any Lua value. getKey pushes
    // the value (nil when absent); setKey with nil removes; nextKey pushes the
    // key and value after the one at `keyIndex` (nil: the first) and returns 2,
    // or 0 past the last. Same error rule as GetThunk. Members come first:
    // a string key named like one reads the member.
    int (*getKey)(lua_State* L, void* self, int keyIndex) = nullptr;
    int (*setKey)(lua_State* L, void* self, int keyIndex, int valueIndex) = nullptr;
    int (*nextKey)(lua_State* L, void* self, int keyIndex) = nullptr;
};
}  // namespace engine::reg

namespace engine::lua {
// The glue of a member or class, made on first use (registration, main thread).
reg::ScriptMember& scriptOf(reg::Member& m);
reg::ScriptClass& scriptOf(reg::ClassInfo& cls);
}  // namespace engine::lua

namespace engine::lua::detail {

template <class M>
constexpr reg::ScalarKind scalarKindOf() {
    using K = reg::ScalarKind;
    using U = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::type_identity<M>>::type;
    if constexpr (std::is_same_v<U, bool>) {
        return K::Bool;
    } else if constexpr (std::is_same_v<U, float>) {
        return K::F32;
    } else if constexpr (std::is_same_v<U, double>) {
        return K::F64;
    } else if constexpr (std::is_integral_v<U>) {
        constexpr bool s = std::is_signed_v<U>;
        if constexpr (sizeof(U) == 1) return s ? K::I8 : K::U8;
        else if constexpr (sizeof(U) == 2) return s ? K::I16 : K::U16;
        else if constexpr (sizeof(U) == 4) return s ? K::I32 : K::U32;
        else return s ? K::I64 : K::U64;
    } else {
        return K::None;
    }
}

// The byte offset a data member pointer holds: in the Itanium C++ ABI (GCC
// and Clang here) its representation is exactly that offset.
template <class T, class M>
int32_t memberOffset(M T::*pm) {
    static_assert(sizeof(pm) == sizeof(std::ptrdiff_t));
    std::ptrdiff_t offset = 0;
    std::memcpy(&offset, &pm, sizeof offset);
    return static_cast<int32_t>(offset);
}

template <class A>
struct Param : reg::detail::ParamRule<A> {
    using Rule = reg::detail::ParamRule<A>;
    using typename Rule::U;
    using Rule::isObjectRef;
    using Rule::isOut;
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
};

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

// The script side of a call: arguments read from the stack, results pushed.
template <class R, class... A>
struct Call : reg::detail::ValueCall<R, A...> {
    template <class F>
    static int run(lua_State* L, int first, const reg::Member& m, F&& f) {
        return runImpl(L, first, m, f, std::index_sequence_for<A...>{});
    }

    static bool match(lua_State* L, int first) {
        return matchImpl(L, first, std::index_sequence_for<A...>{});
    }

private:
    template <class F, size_t... I>
    static int runImpl(lua_State* L, int first, const reg::Member& m, F& f, std::index_sequence<I...>) {
        [[maybe_unused]] constexpr auto offs = reg::detail::argOffsets<A...>();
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
        [[maybe_unused]] constexpr auto offs = reg::detail::argOffsets<A...>();
        return (true && ... && (offs[I] < 0 || Param<A>::is(L, first + offs[I])));
    }
};

// The signatures of core's CallSignature.h, with the script side's Call.
template <class F>
using Sig = reg::detail::Sig<F, Call>;
template <class F>
using Callable = reg::detail::Callable<F, Call>;
template <class T, class F>
using SelfCallOf = reg::detail::SelfCallOf<T, F, Call>;
using reg::detail::CallTarget;

void* selfArg(lua_State* L, const reg::Member& m);  // throws ThunkError

// The common case inline: self of exactly the member's class, alive.
inline void* selfFast(lua_State* L, const reg::Member& m) {
    Box* b = toBox(L, 1);
    if (b && b->cls == m.owner && b->alive()) return b->ptr;
    return selfArg(L, m);
}

// The message for the exception being handled, written into a per-thread
// buffer (out of line: the hot frames carry no text buffer of their own).
const char* describeFailure(const reg::Member& m) noexcept;

// Runs `body`, turning every C++ exception into a message; returns the result
// count, or -1 with the message pushed. No Lua error is raised from here.
template <class Body>
inline int guarded(lua_State* L, const reg::Member& m, Body&& body) noexcept {
    const char* text = nullptr;
    try {
        return body();
    } catch (...) {
        text = describeFailure(m);
    }
    lua_pushstring(L, text);  // after the handler: a Lua error here skips no C++ frame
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
