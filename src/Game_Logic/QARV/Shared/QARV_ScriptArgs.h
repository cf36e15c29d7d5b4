#pragma once
// The typed script-call forms the game's bridges share: arguments go into a
// shared slot array of their arity (value types wrapped, references as they
// are), the bridge's array call runs, and the slots are emptied afterwards,
// also when the call fails. Also the look-up of a function in a held table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"

// A native object handed to a script by reference, not copied. Each class
// passed so has one hidden registration of its own, "<class>Ref", beside the
// class's bindings (reg::Class<QARV_Borrowed<T>>(name, true)).
template <class T>
struct QARV_Borrowed {
    T* ptr = nullptr;
};

namespace engine::lua {
template <class T>
inline constexpr bool kOwnStack<QARV_Borrowed<T>> = true;
template <class T>
struct Stack<QARV_Borrowed<T>> {
    static bool is(lua_State* L, int idx) { return isClassAt<T>(L, idx, true); }
    static QARV_Borrowed<T> check(lua_State* L, int idx) { return {checkClassPtr<T>(L, idx, true)}; }
    static void push(lua_State* L, const QARV_Borrowed<T>& v) { pushClassPtr<T>(L, v.ptr); }
};
}  // namespace engine::lua

// One argument as a slot holds it.
template <class T>
engine::Value QARV_ScriptArg(const T& v) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, engine::Value>) {
        return v;
    } else if constexpr (std::is_pointer_v<U> && !std::is_same_v<U, const char*> && !std::is_same_v<U, char*>) {
        using P = std::remove_cv_t<std::remove_pointer_t<U>>;
        if (!v) return {};
        if constexpr (std::is_base_of_v<engine::Object, P>)
            return engine::Value(const_cast<P*>(v));
        else
            return engine::Value::boxed(QARV_Borrowed<P>{const_cast<P*>(v)});
    } else if constexpr (std::is_constructible_v<engine::Value, const U&>) {
        return engine::Value(v);
    } else {
        return engine::Value::boxed(v);
    }
}

// Empties every slot when it goes out of scope.
class QARV_SlotsClear {
public:
    explicit QARV_SlotsClear(engine::ValueArray& slots) : slots_(slots) {}
    ~QARV_SlotsClear() {
        for (engine::Value& v : slots_.vec()) v = engine::Value();
    }
    QARV_SlotsClear(const QARV_SlotsClear&) = delete;
    QARV_SlotsClear& operator=(const QARV_SlotsClear&) = delete;

private:
    engine::ValueArray& slots_;
};

// Fills the slots with the arguments, runs call(slots), clears the slots.
template <class Call, class... A>
decltype(auto) QARV_CallWithSlots(engine::ValueArray& slots, Call&& call, const A&... args) {
    static_assert(sizeof...(A) >= 1 && sizeof...(A) <= 4);
    QARV_SlotsClear clear(slots);
    size_t i = 0;
    ((slots[i++] = QARV_ScriptArg(args)), ...);
    return call(slots);
}

// The five shared argument arrays of one bridge class, made once.
struct QARV_ArgArrays {
    // Parentheses: braces would make one-element arrays.
    engine::ValueArray s_args0 = engine::ValueArray(size_t(0)), s_args1 = engine::ValueArray(size_t(1)),
                       s_args2 = engine::ValueArray(size_t(2)), s_args3 = engine::ValueArray(size_t(3)),
                       s_args4 = engine::ValueArray(size_t(4));
    engine::ValueArray& ofArity(size_t n) {
        switch (n) {
            case 1: return s_args1;
            case 2: return s_args2;
            case 3: return s_args3;
            case 4: return s_args4;
            default: return s_args0;
        }
    }
};

namespace QARV_Script {
// The field `name` of a held table when it is a function; null otherwise (also
// for a released table or a closed state).
engine::lua::FunctionRef FieldFunction(const engine::lua::TableRef& table, std::string_view name);
// The first result of the call, or nil.
engine::Value FirstResult(const engine::lua::FunctionRef& fn, const engine::ValueArray& args);
}  // namespace QARV_Script
