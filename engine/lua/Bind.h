#pragma once
// engine::reg::Class: one registration per class gives its script surface, its
// fixture-settable fields, its methods callable by name and its base chain.
// The language-neutral half of every member comes from reg::ClassRecord
// (engine/core/Registry.h); this builder adds the Lua glue. A folder's
// Bindings.cpp includes this header and registers its classes, one line per member:
//
//   reg::runOnce("ui", [] {
//       reg::Class<Image>("Image").base<Graphic>()
//           .prop("fillAmount", &Image::fillAmount, &Image::setFillAmount, reg::serialized)
//           .method("SetNativeSize", &Image::setNativeSize)
//           .event("onFilled", &Image::onFilled);
//       reg::Enum<FillMethod>("Image.FillMethod").value("Horizontal", FillMethod::Horizontal);
//   });
//
// Members:
//   field(name, &T::m, flags)            read/write (reg::readOnly: read only)
//   prop(name, getter[, setter], flags)  getter: R (T::*)() const or f(const T&);
//                                        setter: void (T::*)(V) or f(T&, V);
//   writeOnly(name, setter, flags)       a property scripts may only assign
//   method(name, &T::f, flags)           same name again = an overload (chosen by
//                                        argument count, then types); f may also be
//                                        a callable taking T& first; reg::message
//                                        makes it callable by name
//   staticMethod(name, f)                free function or callable
//   staticField(name, &var) / staticProp(name, getter[, setter])
//   event(name, &T::ev)                  an Event<Args...> member (AddListener, +/-)
//   constant(name, Value)                a value in the class table
//   ctor<Args...>()                      scripts call Name(args) or Name.New(args)
//   op("__add", f)                       metamethod; f takes T& (or const T&) first
//   tostring(f)                          f(const T&) -> std::string
//   factory(f)                           creation by name (templates); set by
//                                        default for default-constructible objects
//   rawMethod(name, fn) / rawOp(...)     a lua_CFunction as the script side
// Script names are the names given here, exactly.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Registry.h"
#include "engine/lua/Callback.h"
#include "engine/lua/Thunks.h"

namespace engine::lua {
template <class E>
const reg::ClassInfo* eventClass();

namespace detail {
template <class M>
inline constexpr bool kIsMap = false;
template <class K, class V, class C, class A>
inline constexpr bool kIsMap<std::map<K, V, C, A>> = true;

// Pushes a box of `inner`, a value living inside the holder's (an event or a
// map member): it keeps the holder's lifetime rules.
int pushInner(lua_State* L, void* inner, const reg::ClassInfo* cls, const Box* holder);

template <class T, class G>
int getterThunk(lua_State* L, void* self, const reg::Member& m, const Box* holder) {
    using R = decltype(reg::detail::callGetter(std::declval<const G&>(), std::declval<T&>()));
    using U = std::remove_reference_t<R>;
    return guarded(L, m, [&] {
        const G& g = *static_cast<const G*>(m.data.get());
        if constexpr (std::is_lvalue_reference_v<R> && !std::is_const_v<U> && kIsMap<U>) {
            // A getter handing out its map by reference: the script edits it in place.
            return pushInner(L, &reg::detail::callGetter(g, *static_cast<T*>(self)), mapClass<U>(), holder);
        } else {
            return pushResult<R>(L, reg::detail::callGetter(g, *static_cast<T*>(self)));
        }
    });
}

template <class V>
typename Param<V>::Held readSetterArg(lua_State* L, const reg::Member& m, int valueIndex) {
    try {
        return Param<V>::read(L, valueIndex);
    } catch (const Mismatch& e) {
        throw ThunkError{m.fullName() + ": " + e.expected + " expected, got " + e.found};
    }
}

template <class T, class S>
int setterThunk(lua_State* L, void* self, const reg::Member& m, int valueIndex) {
    return guarded(L, m, [&] {
        using V = reg::detail::SetterArgOf<S>;
        const S& s = *static_cast<const S*>(m.data.get());
        typename Param<V>::Held held = readSetterArg<V>(L, m, valueIndex);
        reg::detail::callSetter(s, *static_cast<T*>(self), Param<V>::pass(held));
        return 0;
    });
}

// `data` points at the getter; its setter sits right after it in one GetSet.
template <class T, class G, class S>
int pairSetterThunk(lua_State* L, void* self, const reg::Member& m, int valueIndex) {
    auto* pair = reinterpret_cast<const reg::detail::GetSet<G, S>*>(m.data.get());
    return guarded(L, m, [&] {
        using V = reg::detail::SetterArgOf<S>;
        typename Param<V>::Held held = readSetterArg<V>(L, m, valueIndex);
        reg::detail::callSetter(pair->set, *static_cast<T*>(self), Param<V>::pass(held));
        return 0;
    });
}

template <class T, class M>
int fieldGet(lua_State* L, void* self, const reg::Member& m, const Box* holder) {
    M T::*pm = *static_cast<M T::* const*>(m.data.get());
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
        Stack<M>::push(L, static_cast<T*>(self)->*pm);  // a number cannot fail
        return 1;
    } else if constexpr (kIsMap<std::remove_const_t<M>>) {
        return guarded(L, m, [&] {
            using U = std::remove_const_t<M>;
            return pushInner(L, const_cast<U*>(&(static_cast<T*>(self)->*pm)), mapClass<U>(), holder);
        });
    } else {
        return guarded(L, m, [&] { return pushResult<M&>(L, static_cast<T*>(self)->*pm); });
    }
}

template <class T, class M>
int fieldSet(lua_State* L, void* self, const reg::Member& m, int valueIndex) {
    return guarded(L, m, [&] {
        M T::*pm = *static_cast<M T::* const*>(m.data.get());
        try {
            static_cast<T*>(self)->*pm = Stack<M>::check(L, valueIndex);
        } catch (const Mismatch& e) {
            throw ThunkError{m.fullName() + ": " + e.expected + " expected, got " + e.found};
        }
        return 0;
    });
}

template <class M>
int staticGet(lua_State* L, void*, const reg::Member& m, const Box*) {
    return guarded(L, m, [&] {
        if constexpr (kIsMap<std::remove_const_t<M>>) {
            using U = std::remove_const_t<M>;  // static storage: the view lives as long as the program
            return pushInner(L, const_cast<U*>(static_cast<M*>(m.data.get())), mapClass<U>(), nullptr);
        } else {
            return pushResult<M&>(L, *static_cast<M*>(m.data.get()));
        }
    });
}

template <class M>
int staticSet(lua_State* L, void*, const reg::Member& m, int valueIndex) {
    return guarded(L, m, [&] {
        try {
            *static_cast<M*>(m.data.get()) = Stack<M>::check(L, valueIndex);
        } catch (const Mismatch& e) {
            throw ThunkError{m.fullName() + ": " + e.expected + " expected, got " + e.found};
        }
        return 0;
    });
}

template <class G>
int staticGetter(lua_State* L, void*, const reg::Member& m, const Box*) {
    return guarded(L, m, [&] {
        const G& g = *static_cast<const G*>(m.data.get());
        return pushResult<decltype(g())>(L, g());
    });
}

template <class G, class S>
int staticPairSetter(lua_State* L, void*, const reg::Member& m, int valueIndex) {
    auto* pair = reinterpret_cast<const reg::detail::GetSet<G, S>*>(m.data.get());
    return guarded(L, m, [&] {
        using V = std::remove_cvref_t<std::tuple_element_t<0, typename Callable<S>::Call::Args>>;
        pair->set(Stack<V>::check(L, valueIndex));
        return 0;
    });
}

int eventSet(lua_State* L, void* ev, const reg::Member& m, int valueIndex);

template <class T, class E>
int eventMemberGet(lua_State* L, void* self, const reg::Member& m, const Box* holder) {
    auto p = *static_cast<E T::* const*>(m.data.get());
    return pushInner(L, &(static_cast<T*>(self)->*p), eventClass<E>(), holder);
}
}  // namespace detail
}  // namespace engine::lua

namespace engine::reg {

template <class T>
class Class {
public:
    // `hidden`: a helper class (events, arrays, callbacks) with no script global.
    explicit Class(std::string name, bool hidden = false) : rec_(std::move(name), hidden) {
        // Map views are no value type: they never cross by value as themselves.
        if constexpr (!std::is_base_of_v<Object, T> && std::is_copy_constructible_v<T> &&
                      !lua::detail::kIsMap<T> && requires { &lua::Stack<T>::push; }) {
            rec_.valueType();
            lua::scriptOf(rec_.info()).pushValue = [](lua_State* L, const Value& v) {
                if (const T* p = v.boxedAs<T>())
                    lua::Stack<T>::push(L, *p);
                else
                    lua_pushnil(L);
            };
        }
    }

    template <class B>
    Class& base() {
        rec_.template base<B>();
        return *this;
    }

    Class& factory(std::function<std::unique_ptr<Object>()> f) {
        rec_.factory(std::move(f));
        return *this;
    }

    template <class... A>
    Class& ctor() {
        auto f = ClassRecord<T>::template constructor<A...>();
        callable<decltype(f), 2>(rec_.ctor(f));
        return *this;
    }

    template <class M>
    Class& field(std::string name, M T::*pm, uint32_t flags = 0) {
        ScriptMember& s = glue(rec_.field(std::move(name), pm, flags));
        s.get = &lua::detail::fieldGet<T, M>;
#if defined(__GXX_ABI_VERSION)
        s.scalar = lua::detail::scalarKindOf<std::remove_cv_t<M>>();
        if (s.scalar != reg::ScalarKind::None) s.scalarOffset = lua::detail::memberOffset(pm);
#endif
        if constexpr (!std::is_const_v<M>)
            if (!(flags & readOnly)) s.set = &lua::detail::fieldSet<T, M>;
        return *this;
    }

    template <class G>
    Class& prop(std::string name, G getter, uint32_t flags = 0) {
        glue(rec_.prop(std::move(name), getter, flags)).get = &lua::detail::getterThunk<T, G>;
        return *this;
    }

    template <class G, class S>
    Class& prop(std::string name, G getter, S setter, uint32_t flags = 0) {
        ScriptMember& s = glue(rec_.prop(std::move(name), getter, setter, flags));
        s.get = &lua::detail::getterThunk<T, G>;
        s.set = &lua::detail::pairSetterThunk<T, G, S>;
        return *this;
    }

    template <class S>
    Class& writeOnly(std::string name, S setter, uint32_t flags = 0) {
        glue(rec_.writeOnly(std::move(name), setter, flags)).set = &lua::detail::setterThunk<T, S>;
        return *this;
    }

    template <class F>
    Class& method(std::string name, F f, uint32_t flags = 0) {
        Member* m = rec_.method(std::move(name), f, flags);
        if constexpr (std::is_member_function_pointer_v<F>) {
            ScriptMember& s = glue(m);
            s.call = &lua::detail::methodThunk<F>;
            s.match = &lua::detail::Sig<F>::Call::match;
        } else {
            selfCallable<F>(m);
        }
        return *this;
    }

    template <class F>
    Class& staticMethod(std::string name, F f) {
        callable<F, 1>(rec_.staticMethod(std::move(name), f));
        return *this;
    }

    template <class M>
    Class& staticField(std::string name, M* p, uint32_t flags = 0) {
        ScriptMember& s = glue(rec_.staticField(std::move(name), p, flags));
        s.get = &lua::detail::staticGet<M>;
        if constexpr (!std::is_const_v<M>)
            if (!(flags & readOnly)) s.set = &lua::detail::staticSet<M>;
        return *this;
    }

    template <class G>
    Class& staticProp(std::string name, G getter) {
        glue(rec_.staticProp(std::move(name), getter)).get = &lua::detail::staticGetter<G>;
        return *this;
    }

    template <class G, class S>
    Class& staticProp(std::string name, G getter, S setter) {
        ScriptMember& s = glue(rec_.staticProp(std::move(name), getter, setter));
        s.get = &lua::detail::staticGetter<G>;
        s.set = &lua::detail::staticPairSetter<G, S>;
        return *this;
    }

    template <class... A>
    Class& event(std::string name, Event<A...> T::*pm) {
        ScriptMember& s = glue(rec_.event(std::move(name), pm));
        s.get = &lua::detail::eventMemberGet<T, Event<A...>>;
        s.set = &lua::detail::eventSet;
        return *this;
    }

    Class& constant(std::string name, Value v) {
        rec_.constant(std::move(name), std::move(v));
        return *this;
    }

    template <class F>
    Class& op(std::string metamethod, F f) {
        selfCallable<F>(rec_.op(std::move(metamethod), f));
        return *this;
    }

    template <class F>
    Class& tostring(F f) {
        return op("__tostring", [f](const T& self) { return std::string(f(self)); });
    }

    // A member whose script side is a raw lua_CFunction (upvalue 1 is the Member).
    Class& rawMethod(std::string name, lua_CFunction fn, int arity = -1) {
        Member* m = rec_.add(std::move(name), MemberKind::Method, 0);
        glue(m).call = fn;
        m->arity = arity;
        return *this;
    }
    Class& rawOp(std::string metamethod, lua_CFunction fn) {
        Member* m = rec_.add(metamethod, MemberKind::Method, 0);
        glue(m).call = fn;
        rec_.info().metamethods.emplace_back(std::move(metamethod), m);
        return *this;
    }

    ClassInfo& info() { return rec_.info(); }

private:
    static ScriptMember& glue(Member* m) { return lua::scriptOf(*m); }

    template <class F, int First>
    static void callable(Member* m) {
        ScriptMember& s = glue(m);
        s.call = &lua::detail::staticThunk<F, First>;
        s.match = &lua::detail::Callable<F>::Call::match;
    }

    template <class F>
    static void selfCallable(Member* m) {
        ScriptMember& s = glue(m);
        s.call = &lua::detail::selfCallableThunk<T, F>;
        s.match = &lua::detail::SelfCallOf<T, F>::Call::match;
    }

    ClassRecord<T> rec_;
};

}  // namespace engine::reg

namespace engine::lua {
namespace detail {
int arrayIndexError(lua_State* L, int64_t index, size_t size);

template <class T>
int arrayGet(lua_State* L, void* self, int64_t index) {
    auto& a = *static_cast<Array<T>*>(self);
    if (index < 0 || static_cast<uint64_t>(index) >= a.size()) return arrayIndexError(L, index, a.size());
    try {
        Stack<T>::push(L, a[static_cast<size_t>(index)]);
        return 1;
    } catch (const Mismatch& e) {
        lua_pushfstring(L, "array element: %s", e.expected.c_str());
        return -1;
    }
}

template <class T>
int arraySet(lua_State* L, void* self, int64_t index, int valueIndex) {
    auto& a = *static_cast<Array<T>*>(self);
    if (index < 0 || static_cast<uint64_t>(index) >= a.size()) return arrayIndexError(L, index, a.size());
    char text[300];
    try {
        a[static_cast<size_t>(index)] = Stack<T>::check(L, valueIndex);
        return 0;
    } catch (const Mismatch& e) {
        std::snprintf(text, sizeof text, "array element %lld: %s expected, got %s", static_cast<long long>(index),
                      e.expected.c_str(), e.found.c_str());
    }
    lua_pushstring(L, text);
    return -1;
}

template <class E>
struct EventParts;
template <class... A>
struct EventParts<Event<A...>> {
    using Handler = Callback<void(A...)>;
    static void invoke(Event<A...>& e, A... a) { e.invoke(a...); }
};

// ev + f and ev - f return the event itself, so `x.onClick = x.onClick + f` works.
template <class E, bool Add>
int eventOp(lua_State* L) {
    const reg::Member& m = upMember(L);
    int n = guarded(L, m, [&] {
        auto* ev = static_cast<E*>(selfArg(L, m));
        auto h = Stack<typename EventParts<E>::Handler>::check(L, 2);
        if constexpr (Add)
            ev->add(std::move(h));
        else
            ev->remove(h);
        lua_pushvalue(L, 1);
        return 1;
    });
    return n < 0 ? lua_error(L) : n;
}

template <class C>
struct CallbackParts;
template <class R, class... A>
struct CallbackParts<Callback<R(A...)>> {
    static R call(const Callback<R(A...)>& c, A... a) { return c(a...); }
};
}  // namespace detail

template <class E>
const reg::ClassInfo* eventClass() {
    static const reg::ClassInfo* cls = [] {
        using H = typename detail::EventParts<E>::Handler;
        reg::Class<E> c("Event", true);
        c.method("AddListener", [](E& e, H h) { e.add(std::move(h)); })
            .method("RemoveListener", [](E& e, const H& h) { e.remove(h); })
            .method("RemoveAllListeners", [](E& e) { e.clear(); })
            .method("Invoke", &detail::EventParts<E>::invoke)
            .prop("Count", [](const E& e) { return static_cast<int64_t>(e.count()); })
            .rawOp("__add", &detail::eventOp<E, true>)
            .rawOp("__sub", &detail::eventOp<E, false>);
        return &c.info();
    }();
    return cls;
}

template <class T>
const reg::ClassInfo* arrayClass() {
    static const reg::ClassInfo* cls = [] {
        reg::Class<Array<T>> c("Array", true);
        c.prop("Length", [](const Array<T>& a) { return static_cast<int64_t>(a.size()); });
        reg::ScriptClass& s = scriptOf(c.info());
        s.getItem = &detail::arrayGet<T>;
        s.setItem = &detail::arraySet<T>;
        s.length = [](void* self) { return static_cast<int64_t>(static_cast<Array<T>*>(self)->size()); };
        return &c.info();
    }();
    return cls;
}

namespace detail {
// The message of the map access failing now (`what`: "map key" or "map
// value"), in a per-thread buffer pushed once the exception is gone.
const char* mapFailure(const char* what) noexcept;

template <class M>
int mapGetKey(lua_State* L, void* self, int keyIndex) {
    const char* text = nullptr;
    try {
        auto& map = *static_cast<M*>(self);
        auto it = map.find(Stack<typename M::key_type>::check(L, keyIndex));
        if (it == map.end())
            lua_pushnil(L);
        else
            Stack<typename M::mapped_type>::push(L, it->second);
        return 1;
    } catch (...) {
        text = mapFailure("map key");
    }
    lua_pushstring(L, text);
    return -1;
}

template <class M>
int mapSetKey(lua_State* L, void* self, int keyIndex, int valueIndex) {
    const char* text = nullptr;
    const char* what = "map key";
    try {
        auto& map = *static_cast<M*>(self);
        auto key = Stack<typename M::key_type>::check(L, keyIndex);
        what = "map value";
        if (lua_isnil(L, valueIndex))
            map.erase(key);
        else
            map.insert_or_assign(std::move(key), Stack<typename M::mapped_type>::check(L, valueIndex));
        return 0;
    } catch (...) {
        text = mapFailure(what);
    }
    lua_pushstring(L, text);
    return -1;
}

template <class M>
int mapNextKey(lua_State* L, void* self, int keyIndex) {
    const char* text = nullptr;
    try {
        auto& map = *static_cast<M*>(self);
        auto it = lua_isnil(L, keyIndex) ? map.begin()
                                         : map.upper_bound(Stack<typename M::key_type>::check(L, keyIndex));
        if (it == map.end()) return 0;
        lua_checkstack(L, 2);
        Stack<typename M::key_type>::push(L, it->first);
        Stack<typename M::mapped_type>::push(L, it->second);
        return 2;
    } catch (...) {
        text = mapFailure("map key");
    }
    lua_pushstring(L, text);
    return -1;
}
}  // namespace detail

// The live view of a std::map: m[k], m[k] = v (nil removes), pairs(m) in key
// order, #m and m.Count, m:ContainsKey(k), m:Remove(k), m:Clear().
template <class M>
const reg::ClassInfo* mapClass() {
    static const reg::ClassInfo* cls = [] {
        using K = typename M::key_type;
        reg::Class<M> c("Map", true);
        c.prop("Count", [](const M& m) { return static_cast<int64_t>(m.size()); })
            .method("ContainsKey", [](const M& m, const K& k) { return m.contains(k); })
            .method("Remove", [](M& m, const K& k) { return m.erase(k) > 0; })
            .method("Clear", [](M& m) { m.clear(); });
        reg::ScriptClass& s = scriptOf(c.info());
        s.getKey = &detail::mapGetKey<M>;
        s.setKey = &detail::mapSetKey<M>;
        s.nextKey = &detail::mapNextKey<M>;
        s.length = [](void* self) { return static_cast<int64_t>(static_cast<M*>(self)->size()); };
        return &c.info();
    }();
    return cls;
}

template <class C>
const reg::ClassInfo* callbackClass() {
    static const reg::ClassInfo* cls = [] {
        reg::Class<C> c("Callback", true);
        c.op("__call", &detail::CallbackParts<C>::call);
        return &c.info();
    }();
    return cls;
}

// Makes `engine.array("<name>", n | table)` able to create arrays of T.
void addArrayMaker(std::string name, void (*make)(lua_State* L, int sizeOrTable));
template <class T>
void registerArrayType(std::string name) {
    addArrayMaker(std::move(name), [](lua_State* L, int idx) {
        Array<T> a;
        if (lua_istable(L, idx))
            a = Stack<Array<T>>::check(L, idx);
        else
            a = Array<T>(static_cast<size_t>(Stack<uint32_t>::check(L, idx)));
        Stack<Array<T>>::push(L, a);
    });
}
}  // namespace engine::lua
