#pragma once
// Moving C++ values onto and off a Lua stack (Stack<T>), and the userdata box
// every engine value lives in on the script side. Include engine/lua/Bind.h
// (or engine/lua/LuaHost.h) rather than this header: some readers are defined there.
//
// Ownership, as scripts see it:
// - Engine objects (derived from Object) cross as a box holding a weak Ref: a
//   script never keeps one alive; once destroyed, member access raises
//   "object destroyed" and engine.alive(x) is false. One object gives one
//   userdata per state, so objects work as table keys and compare with ==.
// - Value types (vectors, colours, records registered with valueType()) are
//   copied every time they cross; the script's copy is its own. C++ taking
//   one by std::shared_ptr shares the script's copy.
// - Bytes and Array<T> cross as shared handles: both sides see one buffer.
// - std::map<K, V> passed or returned by value is copied to and from a table;
//   a map reached as a field or static field is a live view of the C++ map
//   (m[k], m[k] = v, m[k] = nil, pairs(m), #m), alive as long as its holder.
// - Other classes pushed by pointer are borrowed: they must outlive the state.
//   One pointer gives one userdata per state and class while that userdata lives.
//   Pushed by std::shared_ptr they are shared with the script until collected.
// - Script functions stored in C++ (Callback, FunctionRef) keep the function
//   alive until released or the state closes; calling one after close is a
//   logged no-op.
//
// Readers throw lua::Mismatch; the thunks turn it into a Lua error naming class,
// member and argument position, after every C++ frame with a destructor is gone
// (Lua errors are longjmps and must never skip destructors).
#include <lua.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine::lua {

constexpr uint32_t kBoxMagic = 0x426f7831;

// What Lua promises of a userdata block's alignment; a value needing more is
// not built inside one.
inline constexpr size_t kInlineAlign = alignof(void*);

// How a value built inside its own userdata is shared and destroyed.
struct InlineOps {
    std::shared_ptr<void> (*share)(void* value);  // moves the value out to a shared copy
    void (*destroy)(void* value);                  // null when there is nothing to run
};

struct Box {
    uint32_t magic = kBoxMagic;
    const reg::ClassInfo* cls = nullptr;
    void* ptr = nullptr;                          // the value as an instance of `cls`
    std::shared_ptr<engine::detail::Anchor> anchor;  // engine objects (and their events): null object once destroyed
    std::shared_ptr<void> owner;                  // keeps shared values alive
    const InlineOps* inlined = nullptr;           // `ptr` lies in this userdata, after the box
    bool alive() const { return !anchor || anchor->object != nullptr; }
};

inline Box* toBox(lua_State* L, int idx) {
    // Only userdata have an address; a light one has no length.
    auto* b = static_cast<Box*>(lua_touserdata(L, idx));
    if (!b || lua_rawlen(L, idx) < sizeof(Box)) return nullptr;
    return b->magic == kBoxMagic ? b : nullptr;
}

// A reader's complaint: what was expected and what was found.
struct Mismatch : std::exception {
    Mismatch(std::string e, std::string f) : expected(std::move(e)), found(std::move(f)) {}
    const char* what() const noexcept override { return expected.c_str(); }
    std::string expected;
    std::string found;
};

// Reading of a boolean that is true only for boolean true (nil, none and any
// other value read false), for script results meaning "handled".
struct AsHandled {
    bool value = false;
    operator bool() const { return value; }  // NOLINT: reads as a bool on purpose
};

// Implemented in Binder.cpp.
const char* typeNameAt(lua_State* L, int idx);
[[noreturn]] void mismatch(lua_State* L, int idx, std::string expected);
// Pushes a new box of `cls` with its metatable; the caller fills ptr/owner/anchor.
Box* newBox(lua_State* L, const reg::ClassInfo* cls);
// The same for a box that never holds an owner or an anchor: no finalizer
// runs when it is collected.
Box* newPlainBox(lua_State* L, const reg::ClassInfo* cls);
// Both with `bytes` of userdata, the box first.
Box* newBox(lua_State* L, const reg::ClassInfo* cls, size_t bytes);
Box* newPlainBox(lua_State* L, const reg::ClassInfo* cls, size_t bytes);
// Pushes the box of a borrowed pointer: the one pushed before while it lives.
void pushBorrowed(lua_State* L, void* p, const reg::ClassInfo* cls);
// Pushes a box with room after it for a value of `size` bytes, at `ptr`,
// which the caller constructs; no finalizer runs when `ops->destroy` is null.
Box* newInlineBox(lua_State* L, const reg::ClassInfo* cls, size_t size, const InlineOps* ops);
// Moves a value built inside the box at `idx` out to a shared copy that C++
// may keep; the script's value is that copy from then on.
void shareInline(lua_State* L, int idx, Box* b);

// Pushes nil for null or destroyed objects; one userdata per object and state.
void pushObject(lua_State* L, Object* obj, const reg::ClassInfo* staticCls);
void pushValue(lua_State* L, const Value& v);
Value toValue(lua_State* L, int idx);

template <class T, class = void>
struct Stack;

// Classes with a Stack of their own; every other class is a value type.
template <class T>
inline constexpr bool kOwnStack = false;
template <>
inline constexpr bool kOwnStack<std::string> = true;
template <>
inline constexpr bool kOwnStack<std::string_view> = true;
template <>
inline constexpr bool kOwnStack<Value> = true;
template <>
inline constexpr bool kOwnStack<Bytes> = true;
template <>
inline constexpr bool kOwnStack<AsHandled> = true;
template <class T>
inline constexpr bool kOwnStack<Array<T>> = true;
template <class T>
inline constexpr bool kOwnStack<std::vector<T>> = true;
template <class K, class V, class C, class A>
inline constexpr bool kOwnStack<std::map<K, V, C, A>> = true;
template <class T>
inline constexpr bool kOwnStack<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool kOwnStack<Ref<T>> = true;

// Registered class pointers: nil -> null; a destroyed object reads null.
template <class T>
T* checkClassPtr(lua_State* L, int idx, bool allowNull) {
    const reg::ClassInfo* target = reg::classOf<T>();
    Box* b = toBox(L, idx);
    if (!b) {
        if (allowNull && lua_isnoneornil(L, idx)) return nullptr;
        mismatch(L, idx, target ? target->name : std::string("registered type"));
    }
    if (!b->alive()) {
        if (allowNull) return nullptr;
        throw Mismatch{target ? target->name : "object", "object destroyed"};
    }
    void* p = target ? b->cls->castTo(b->ptr, target) : nullptr;
    if (!p) mismatch(L, idx, target ? target->name : std::string("registered type"));
    return static_cast<T*>(p);
}

template <class T>
bool isClassAt(lua_State* L, int idx, bool allowNull) {
    if (allowNull && lua_isnoneornil(L, idx)) return true;
    Box* b = toBox(L, idx);
    const reg::ClassInfo* target = reg::classOf<T>();
    return b && target && b->cls->castTo(b->ptr, target) != nullptr;
}

template <class T>
void pushClassPtr(lua_State* L, T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        pushObject(L, p, reg::classOf<T>());
    } else {
        if (!p) {
            lua_pushnil(L);
            return;
        }
        const reg::ClassInfo* cls = reg::classOf<T>();
        if (!cls) throw Mismatch{"registered type", typeid(T).name()};
        pushBorrowed(L, const_cast<std::remove_cv_t<T>*>(p), cls);
    }
}

template <>
struct Stack<bool> {
    static bool is(lua_State* L, int idx) { return lua_isboolean(L, idx) || lua_isnoneornil(L, idx); }
    // Strict: none or nil read false, a non-boolean is an error.
    static bool check(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) return false;
        if (!lua_isboolean(L, idx)) mismatch(L, idx, "boolean");
        return lua_toboolean(L, idx) != 0;
    }
    static void push(lua_State* L, bool v) { lua_pushboolean(L, v); }
};

template <>
struct Stack<AsHandled> {
    static bool is(lua_State*, int) { return true; }
    static AsHandled check(lua_State* L, int idx) { return {lua_isboolean(L, idx) && lua_toboolean(L, idx)}; }
    static void push(lua_State* L, AsHandled v) { lua_pushboolean(L, v.value); }
};

const char* integerTypeName(size_t size, bool isSigned);

// Integers: range-checked against the C++ type; floats with an exact integer value pass.
template <class I>
struct Stack<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool is(lua_State* L, int idx) {
        return lua_type(L, idx) == LUA_TNUMBER && (lua_isinteger(L, idx) || lua_tointegerx(L, idx, nullptr) != 0 ||
                                                   lua_tonumber(L, idx) == 0);
    }
    // One conversion on the way in; the type's name is only made for a complaint.
    static I check(lua_State* L, int idx) {
        int ok = 0;
        const lua_Integer v = lua_tointegerx(L, idx, &ok);
        // lua_tointegerx also converts numeric strings, which stay refused.
        if (!ok || lua_type(L, idx) != LUA_TNUMBER) [[unlikely]]
            refuse(L, idx);
        if constexpr (std::is_same_v<I, uint64_t>) {
            if (v < 0) [[unlikely]]
                outOfRange(v);
        } else if constexpr (sizeof(I) < sizeof(lua_Integer)) {
            if (v < static_cast<lua_Integer>(std::numeric_limits<I>::min()) ||
                v > static_cast<lua_Integer>(std::numeric_limits<I>::max())) [[unlikely]]
                outOfRange(v);
        }
        return static_cast<I>(v);
    }
    static void push(lua_State* L, I v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }

private:
    static const char* name() { return integerTypeName(sizeof(I), std::is_signed_v<I>); }
    [[noreturn, gnu::cold, gnu::noinline]] static void refuse(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER) mismatch(L, idx, name());
        throw Mismatch{name(), "number has no integer representation"};
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void outOfRange(lua_Integer v) {
        throw Mismatch{name(), std::to_string(v) + " out of range"};
    }
};

template <class E>
struct Stack<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static bool is(lua_State* L, int idx) { return Stack<U>::is(L, idx); }
    static E check(lua_State* L, int idx) { return static_cast<E>(Stack<U>::check(L, idx)); }
    static void push(lua_State* L, E v) { lua_pushinteger(L, static_cast<lua_Integer>(v)); }
};

template <class F>
struct Stack<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static bool is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
    static F check(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TNUMBER) mismatch(L, idx, "number");
        return static_cast<F>(lua_tonumber(L, idx));
    }
    static void push(lua_State* L, F v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
};

template <>
struct Stack<std::string_view> {
    static bool is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING; }
    static std::string_view check(lua_State* L, int idx) {
        if (lua_type(L, idx) != LUA_TSTRING) mismatch(L, idx, "string");
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        return {s, n};
    }
    static void push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct Stack<std::string> {
    static bool is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING; }
    static std::string check(lua_State* L, int idx) { return std::string(Stack<std::string_view>::check(L, idx)); }
    static void push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct Stack<const char*> {
    static bool is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING || lua_isnoneornil(L, idx); }
    static const char* check(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) return nullptr;
        return Stack<std::string_view>::check(L, idx).data();
    }
    static void push(lua_State* L, const char* v) {
        if (v)
            lua_pushstring(L, v);
        else
            lua_pushnil(L);
    }
};

template <>
struct Stack<Value> {
    static bool is(lua_State*, int) { return true; }
    static Value check(lua_State* L, int idx) { return toValue(L, idx); }
    static void push(lua_State* L, const Value& v) { pushValue(L, v); }
};

// Bytes: shared box; a Lua string is accepted (copied into new bytes).
const reg::ClassInfo* bytesClass();
template <>
struct Stack<Bytes> {
    static bool is(lua_State* L, int idx) {
        Box* b = toBox(L, idx);
        return lua_type(L, idx) == LUA_TSTRING || (b && b->cls == bytesClass());
    }
    static Bytes check(lua_State* L, int idx) {
        if (lua_type(L, idx) == LUA_TSTRING) return Bytes::fromString(Stack<std::string_view>::check(L, idx));
        Box* b = toBox(L, idx);
        if (!b || b->cls != bytesClass()) mismatch(L, idx, "bytes");
        return *static_cast<Bytes*>(b->ptr);
    }
    static void push(lua_State* L, const Bytes& v) {
        auto sp = std::make_shared<Bytes>(v);
        Box* b = newBox(L, bytesClass());
        b->ptr = sp.get();
        b->owner = std::move(sp);
    }
};

// Array<T>: shared, 0-based box; a plain table is copied into a new array.
template <class T>
const reg::ClassInfo* arrayClass();  // defined in Bind.h

template <class T>
struct Stack<Array<T>> {
    static bool is(lua_State* L, int idx) {
        Box* b = toBox(L, idx);
        return lua_istable(L, idx) || (b && b->cls == arrayClass<T>());
    }
    static Array<T> check(lua_State* L, int idx) {
        if (lua_istable(L, idx)) {
            // Copied, 1-based table -> 0-based array.
            lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, idx));
            Array<T> out;
            out.vec().reserve(static_cast<size_t>(n));
            int abs = lua_absindex(L, idx);
            for (lua_Integer i = 1; i <= n; ++i) {
                lua_rawgeti(L, abs, i);
                try {
                    out.push_back(Stack<T>::check(L, -1));
                } catch (Mismatch& e) {
                    lua_pop(L, 1);
                    e.found = "element " + std::to_string(i) + ": " + e.found;
                    throw;
                }
                lua_pop(L, 1);
            }
            return out;
        }
        Box* b = toBox(L, idx);
        if (!b || b->cls != arrayClass<T>()) mismatch(L, idx, "array");
        return *static_cast<Array<T>*>(b->ptr);
    }
    static void push(lua_State* L, const Array<T>& v) {
        auto sp = std::make_shared<Array<T>>(v);
        Box* b = newBox(L, arrayClass<T>());
        b->ptr = sp.get();
        b->owner = std::move(sp);
    }
};

// std::vector<T>: copied to and from a 1-based table.
template <class T>
struct Stack<std::vector<T>> {
    static bool is(lua_State* L, int idx) { return lua_istable(L, idx); }
    static std::vector<T> check(lua_State* L, int idx) {
        if (!lua_istable(L, idx)) mismatch(L, idx, "table");
        return Stack<Array<T>>::check(L, idx).vec();
    }
    static void push(lua_State* L, const std::vector<T>& v) {
        lua_createtable(L, static_cast<int>(v.size()), 0);
        lua_Integer i = 1;
        for (const T& item : v) {
            Stack<T>::push(L, item);
            lua_rawseti(L, -2, i++);
        }
    }
};

// std::map<K, V> by value: copied to and from a table (keys and values by
// their own Stack). A map reached as a field is a live view instead (Bind.h).
template <class M>
const reg::ClassInfo* mapClass();  // defined in Bind.h

template <class K, class V, class C, class A>
struct Stack<std::map<K, V, C, A>> {
    using M = std::map<K, V, C, A>;
    static bool is(lua_State* L, int idx) {
        Box* b = toBox(L, idx);
        return lua_istable(L, idx) || (b && b->cls == mapClass<M>());
    }
    static M check(lua_State* L, int idx) {
        if (!lua_istable(L, idx)) {
            Box* b = toBox(L, idx);
            if (!b || b->cls != mapClass<M>()) mismatch(L, idx, "table");
            if (!b->alive()) throw Mismatch{"table", "destroyed object"};
            return *static_cast<const M*>(b->ptr);
        }
        M out;
        const int abs = lua_absindex(L, idx);
        lua_checkstack(L, 4);
        lua_pushnil(L);
        while (lua_next(L, abs)) {
            try {
                K key = Stack<K>::check(L, -2);
                out.insert_or_assign(std::move(key), Stack<V>::check(L, -1));
            } catch (Mismatch& e) {
                lua_pop(L, 2);
                e.found = "map entry: " + e.found;
                throw;
            }
            lua_pop(L, 1);
        }
        return out;
    }
    static void push(lua_State* L, const M& v) {
        lua_checkstack(L, 4);
        lua_createtable(L, 0, static_cast<int>(std::min<size_t>(v.size(), 1 << 20)));
        for (const auto& [key, value] : v) {
            Stack<K>::push(L, key);
            Stack<V>::push(L, value);
            lua_rawset(L, -3);
        }
    }
};

template <class T>
struct Stack<Ref<T>> {
    static bool is(lua_State* L, int idx) { return isClassAt<T>(L, idx, true); }
    static Ref<T> check(lua_State* L, int idx) { return Ref<T>(checkClassPtr<T>(L, idx, true)); }
    static void push(lua_State* L, const Ref<T>& v) { pushObject(L, v.get(), reg::classOf<T>()); }
};

template <class T>
struct Stack<T*, std::enable_if_t<std::is_class_v<T>>> {
    static bool is(lua_State* L, int idx) { return isClassAt<T>(L, idx, true); }
    static T* check(lua_State* L, int idx) { return checkClassPtr<T>(L, idx, true); }
    static void push(lua_State* L, T* v) { pushClassPtr<T>(L, v); }
};

template <class T>
struct Stack<std::shared_ptr<T>> {
    static bool is(lua_State* L, int idx) { return isClassAt<T>(L, idx, true); }
    // Shares ownership with the box when the script holds a shared one.
    static std::shared_ptr<T> check(lua_State* L, int idx) {
        T* p = checkClassPtr<T>(L, idx, true);
        if (!p) return nullptr;
        Box* b = toBox(L, idx);
        if (b->inlined) {
            shareInline(L, idx, b);
            p = checkClassPtr<T>(L, idx, true);
        }
        return std::shared_ptr<T>(b->owner, p);
    }
    static void push(lua_State* L, const std::shared_ptr<T>& v) {
        if (!v) {
            lua_pushnil(L);
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            // The script shares ownership (objects it constructs live until collected).
            pushObject(L, v.get(), reg::classOf<T>());
            if (Box* b = toBox(L, -1); b && !b->owner) b->owner = v;
        } else {
            const reg::ClassInfo* cls = reg::classOf<T>();
            if (!cls) throw Mismatch{"registered type", typeid(T).name()};
            Box* b = newBox(L, cls);
            b->ptr = v.get();
            b->owner = v;
        }
    }
};

// Any other class: a registered value type, copied.
template <class T>
struct Stack<T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<Object, T> && !kOwnStack<T>>> {
    static bool is(lua_State* L, int idx) { return isClassAt<T>(L, idx, false); }
    static T check(lua_State* L, int idx) { return *checkClassPtr<T>(L, idx, false); }
    static void push(lua_State* L, const T& v) {
        const reg::ClassInfo* cls = reg::classOf<T>();
        if (!cls) throw Mismatch{"registered type", typeid(T).name()};
        if constexpr (alignof(T) <= kInlineAlign) {
            // Built inside the userdata; C++ code that takes the script's value
            // as a std::shared_ptr (to fill it in place, or keep it) moves it
            // out to a shared copy first.
            Box* b = newInlineBox(L, cls, sizeof(T), &kInlineOps);
            new (b->ptr) T(v);
        } else {
            auto sp = std::make_shared<T>(v);
            Box* b = newBox(L, cls);
            b->ptr = sp.get();
            b->owner = std::move(sp);
        }
    }

private:
    static std::shared_ptr<void> share(void* value) {
        T* v = static_cast<T*>(value);
        auto sp = std::make_shared<T>(std::move(*v));
        v->~T();
        return sp;
    }
    static void destroy(void* value) { static_cast<T*>(value)->~T(); }
    static constexpr InlineOps kInlineOps{&share, std::is_trivially_destructible_v<T> ? nullptr : &destroy};
};

}  // namespace engine::lua
