#pragma once
// engine::reg: one registration per class gives its script surface, its
// fixture-settable fields, its methods callable by name and its base chain.
// A folder's Bindings.cpp registers its classes, one line per member:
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
// Script names are the names given here, exactly.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/ClassInfo.h"
#include "engine/lua/Callback.h"
#include "engine/lua/Thunks.h"

namespace engine::lua {
template <class E>
const reg::ClassInfo* eventClass();
}

namespace engine::reg {
namespace detail {
void touched();
ClassInfo* addHiddenClass(std::string name, std::type_index type);

// Getter and setter calls for member pointers and callables.
template <class T, class G>
decltype(auto) callGetter(const G& g, T& self) {
    if constexpr (std::is_member_function_pointer_v<G>)
        return (self.*g)();
    else
        return g(self);
}

template <class S>
struct SetterArg;
template <class C, class V>
struct SetterArg<void (C::*)(V)> {
    using type = V;
};
template <class C, class V>
struct SetterArg<void (C::*)(V) noexcept> {
    using type = V;
};
template <class F, class S, class V>
struct SetterArg<void (F::*)(S, V) const> {
    using type = V;
};
template <class F, class S, class V>
struct SetterArg<void (F::*)(S, V)> {
    using type = V;
};
template <class S, class V>
struct SetterArg<void (*)(S, V)> {
    using type = V;
};
template <class S>
using SetterArgOf = typename SetterArg<lua::detail::CallTarget<S>>::type;

template <class T, class S, class V>
void callSetter(const S& s, T& self, V&& v) {
    if constexpr (std::is_member_function_pointer_v<S>)
        (self.*s)(std::forward<V>(v));
    else
        s(self, std::forward<V>(v));
}

template <class R>
Value resultToValue(R&& r) {
    using U = std::remove_cvref_t<R>;
    if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<Object, U>)
        return Value(const_cast<U*>(&r));
    else
        return ValueConv<U>::to(r);
}

template <class V>
std::remove_cvref_t<V> valueArg(const Value& v) {
    using U = std::remove_cvref_t<V>;
    return ValueConv<U>::from(v);
}

template <class T, class G>
int getterThunk(lua_State* L, void* self, const Member& m, const lua::Box*) {
    return lua::detail::guarded(L, m, [&] {
        const G& g = *static_cast<const G*>(m.data.get());
        return lua::detail::pushResult<decltype(callGetter(g, *static_cast<T*>(self)))>(
            L, callGetter(g, *static_cast<T*>(self)));
    });
}

template <class T, class S>
int setterThunk(lua_State* L, void* self, const Member& m, int valueIndex) {
    return lua::detail::guarded(L, m, [&] {
        using V = SetterArgOf<S>;
        const S& s = *static_cast<const S*>(m.data.get() == nullptr ? nullptr : m.data.get());
        typename lua::detail::Param<V>::Held held;
        try {
            held = lua::detail::Param<V>::read(L, valueIndex);
        } catch (const lua::Mismatch& e) {
            throw lua::detail::ThunkError{m.fullName() + ": " + e.expected + " expected, got " + e.found};
        }
        callSetter(s, *static_cast<T*>(self), lua::detail::Param<V>::pass(held));
        return 0;
    });
}

template <class G, class S>
struct GetSet {
    G get;
    S set;
};

template <class T, class M>
int fieldGet(lua_State* L, void* self, const Member& m, const lua::Box*) {
    return lua::detail::guarded(L, m, [&] {
        M T::*pm = *static_cast<M T::* const*>(m.data.get());
        return lua::detail::pushResult<M&>(L, static_cast<T*>(self)->*pm);
    });
}

template <class T, class M>
int fieldSet(lua_State* L, void* self, const Member& m, int valueIndex) {
    return lua::detail::guarded(L, m, [&] {
        M T::*pm = *static_cast<M T::* const*>(m.data.get());
        try {
            static_cast<T*>(self)->*pm = lua::Stack<M>::check(L, valueIndex);
        } catch (const lua::Mismatch& e) {
            throw lua::detail::ThunkError{m.fullName() + ": " + e.expected + " expected, got " + e.found};
        }
        return 0;
    });
}

template <class M>
int staticGet(lua_State* L, void*, const Member& m, const lua::Box*) {
    return lua::detail::guarded(L, m, [&] { return lua::detail::pushResult<M&>(L, *static_cast<M*>(m.data.get())); });
}

template <class M>
int staticSet(lua_State* L, void*, const Member& m, int valueIndex) {
    return lua::detail::guarded(L, m, [&] {
        try {
            *static_cast<M*>(m.data.get()) = lua::Stack<M>::check(L, valueIndex);
        } catch (const lua::Mismatch& e) {
            throw lua::detail::ThunkError{m.fullName() + ": " + e.expected + " expected, got " + e.found};
        }
        return 0;
    });
}

int eventGet(lua_State* L, void* ev, const ClassInfo* cls, const lua::Box* holder);
int eventSet(lua_State* L, void* ev, const Member& m, int valueIndex);

}  // namespace detail

template <class T>
class Class {
public:
    // `hidden`: a helper class (events, arrays, callbacks) with no script global.
    explicit Class(std::string name, bool hidden = false) {
        cls_ = hidden ? detail::addHiddenClass(std::move(name), typeid(T)) : detail::addClass(std::move(name), typeid(T));
        reg::detail::g_classSlot<T> = cls_;
        if constexpr (std::is_base_of_v<Object, T>) {
            cls_->isObject = true;
            cls_->toObject = [](void* p) -> Object* { return static_cast<T*>(p); };
            cls_->fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
            if constexpr (std::is_default_constructible_v<T>)
                if (!cls_->create) cls_->create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        } else if constexpr (std::is_copy_constructible_v<T> && requires { &lua::Stack<T>::push; }) {
            cls_->isValueType = true;
            cls_->toValue = [](const void* p) { return Value::boxed(*static_cast<const T*>(p)); };
            cls_->pushValue = [](lua_State* L, const Value& v) {
                if (const T* p = v.boxedAs<T>())
                    lua::Stack<T>::push(L, *p);
                else
                    lua_pushnil(L);
            };
            if constexpr (std::equality_comparable<T>)
                cls_->equals = [](const void* a, const void* b) {
                    return *static_cast<const T*>(a) == *static_cast<const T*>(b);
                };
        }
    }

    template <class B>
    Class& base() {
        static_assert(std::is_base_of_v<B, T>);
        ClassInfo* b = reg::detail::g_classSlot<B>;
        if (!b) {
            b = detail::addClass("", typeid(B));
            reg::detail::g_classSlot<B> = b;
        }
        cls_->base = b;
        cls_->upcast = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return touch();
    }

    Class& factory(std::function<std::unique_ptr<Object>()> f) {
        cls_->create = std::move(f);
        return *this;
    }

    template <class... A>
    Class& ctor() {
        auto f = [](A... a) {
            if constexpr (std::is_base_of_v<Object, T> || !std::is_copy_constructible_v<T>)
                return std::make_shared<T>(std::forward<A>(a)...);
            else
                return T(std::forward<A>(a)...);
        };
        Member* m = add("New", MemberKind::StaticMethod, 0);
        setCallable<decltype(f), 2>(m, f);
        cls_->constructors.push_back(m);
        return *this;
    }

    template <class M>
    Class& field(std::string name, M T::*pm, uint32_t flags = 0) {
        Member* m = add(std::move(name), MemberKind::Field, flags);
        m->data = std::make_shared<M T::*>(pm);
        m->luaGet = &detail::fieldGet<T, M>;
        m->getValue = [pm](void* self) { return detail::resultToValue<M&>(static_cast<T*>(self)->*pm); };
        if constexpr (!std::is_const_v<M>) {
            if (!(flags & readOnly)) {
                m->luaSet = &detail::fieldSet<T, M>;
                m->setValue = [pm](void* self, const Value& v) { static_cast<T*>(self)->*pm = ValueConv<M>::from(v); };
            }
        }
        return *this;
    }

    template <class G>
    Class& prop(std::string name, G getter, uint32_t flags = 0) {
        Member* m = add(std::move(name), MemberKind::Property, flags);
        m->data = std::make_shared<G>(getter);
        m->luaGet = &detail::getterThunk<T, G>;
        m->getValue = [getter](void* self) {
            return detail::resultToValue<decltype(detail::callGetter(getter, *static_cast<T*>(self)))>(
                detail::callGetter(getter, *static_cast<T*>(self)));
        };
        return *this;
    }

    template <class G, class S>
    Class& prop(std::string name, G getter, S setter, uint32_t flags = 0) {
        prop(name, getter, flags);
        Member* m = cls_->members.back().get();
        addSetter(m, setter);
        // Both thunks read their own half of `data`.
        auto both = std::make_shared<detail::GetSet<G, S>>(detail::GetSet<G, S>{getter, setter});
        m->data = std::shared_ptr<void>(both, &both->get);
        m->luaSet = &setterFromPair<G, S>;
        return *this;
    }

    template <class S>
    Class& writeOnly(std::string name, S setter, uint32_t flags = 0) {
        Member* m = add(std::move(name), MemberKind::Property, flags);
        m->data = std::make_shared<S>(setter);
        m->luaSet = &detail::setterThunk<T, S>;
        addSetter(m, setter);
        return *this;
    }

    template <class F>
    Class& method(std::string name, F f, uint32_t flags = 0) {
        Member* m = add(std::move(name), MemberKind::Method, flags);
        if constexpr (std::is_member_function_pointer_v<F>) {
            using S = lua::detail::Sig<F>;
            m->data = std::make_shared<F>(f);
            m->luaCall = &lua::detail::methodThunk<F>;
            m->luaMatch = [](lua_State* L, int first) { return S::Call::match(L, first); };
            m->arity = S::Call::arity;
            m->callValues = [f](void* self, const ValueList& args) {
                return S::Call::runValues(args, [&](auto&&... a) -> decltype(auto) {
                    return (static_cast<T*>(self)->*f)(std::forward<decltype(a)>(a)...);
                });
            };
        } else {
            setSelfCallable(m, f);
        }
        linkOverload(m);
        return *this;
    }

    template <class F>
    Class& staticMethod(std::string name, F f) {
        Member* m = add(std::move(name), MemberKind::StaticMethod, 0);
        setCallable<F, 1>(m, f);
        linkOverload(m);
        return *this;
    }

    template <class M>
    Class& staticField(std::string name, M* p, uint32_t flags = 0) {
        Member* m = add(std::move(name), MemberKind::StaticProperty, flags);
        m->data = std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(const_cast<std::remove_const_t<M>*>(p)));
        m->luaGet = &detail::staticGet<M>;
        m->getValue = [p](void*) { return detail::resultToValue<M&>(*p); };
        if constexpr (!std::is_const_v<M>)
            if (!(flags & readOnly)) m->luaSet = &detail::staticSet<M>;
        return *this;
    }

    template <class G>
    Class& staticProp(std::string name, G getter) {
        Member* m = add(std::move(name), MemberKind::StaticProperty, 0);
        m->data = std::make_shared<G>(getter);
        m->luaGet = &staticGetter<G>;
        m->getValue = [getter](void*) { return detail::resultToValue<decltype(getter())>(getter()); };
        return *this;
    }

    template <class G, class S>
    Class& staticProp(std::string name, G getter, S setter) {
        staticProp(std::move(name), getter);
        Member* m = cls_->members.back().get();
        auto both = std::make_shared<detail::GetSet<G, S>>(detail::GetSet<G, S>{getter, setter});
        m->data = std::shared_ptr<void>(both, &both->get);
        m->luaSet = &staticSetterFromPair<G, S>;
        return *this;
    }

    template <class... A>
    Class& event(std::string name, Event<A...> T::*pm) {
        Member* m = add(std::move(name), MemberKind::Event, 0);
        m->data = std::make_shared<Event<A...> T::*>(pm);
        m->luaGet = [](lua_State* L, void* self, const Member& mm, const lua::Box* holder) {
            auto p = *static_cast<Event<A...> T::* const*>(mm.data.get());
            return detail::eventGet(L, &(static_cast<T*>(self)->*p), lua::eventClass<Event<A...>>(), holder);
        };
        m->luaSet = &detail::eventSet;
        return *this;
    }

    Class& constant(std::string name, Value v) {
        Member* m = add(std::move(name), MemberKind::Constant, 0);
        m->constant = std::move(v);
        return *this;
    }

    template <class F>
    Class& op(std::string metamethod, F f) {
        Member* m = add(metamethod, MemberKind::Method, 0);
        setSelfCallable(m, f);
        cls_->metamethods.emplace_back(std::move(metamethod), m);
        return *this;
    }

    template <class F>
    Class& tostring(F f) {
        return op("__tostring", [f](const T& self) { return std::string(f(self)); });
    }

    // A member whose script side is a raw lua_CFunction (upvalue 1 is the Member).
    Class& rawMethod(std::string name, LuaFn fn, int arity = -1) {
        Member* m = add(std::move(name), MemberKind::Method, 0);
        m->luaCall = fn;
        m->arity = arity;
        return *this;
    }
    Class& rawOp(std::string metamethod, LuaFn fn) {
        Member* m = add(metamethod, MemberKind::Method, 0);
        m->luaCall = fn;
        cls_->metamethods.emplace_back(std::move(metamethod), m);
        return *this;
    }

    ClassInfo& info() { return *cls_; }

private:
    Class& touch() {
        detail::touched();
        return *this;
    }

    Member* add(std::string name, MemberKind kind, uint32_t flags) {
        auto m = std::make_unique<Member>();
        m->name = std::move(name);
        m->kind = kind;
        m->flags = flags;
        m->owner = cls_;
        Member* raw = m.get();
        cls_->members.push_back(std::move(m));
        detail::touched();
        return raw;
    }

    void linkOverload(Member* m) {
        for (auto& other : cls_->members) {
            if (other.get() == m) break;
            if (other->name == m->name && other->kind == m->kind) {
                if (other->overloads.empty()) other->overloads.push_back(other.get());
                other->overloads.push_back(m);
                return;
            }
        }
    }

    template <class F, int First>
    void setCallable(Member* m, F f) {
        using C = typename lua::detail::Callable<F>::Call;
        m->data = std::make_shared<F>(f);
        m->luaCall = &lua::detail::staticThunk<F, First>;
        m->luaMatch = [](lua_State* L, int first) { return C::match(L, first); };
        m->arity = C::arity;
        m->callValues = [f](void*, const ValueList& args) {
            return C::runValues(args, [&](auto&&... a) -> decltype(auto) { return f(std::forward<decltype(a)>(a)...); });
        };
    }

    template <class F>
    void setSelfCallable(Member* m, F f) {
        using C = typename lua::detail::SelfCallOf<T, F>::Call;
        m->data = std::make_shared<F>(f);
        m->luaCall = &lua::detail::selfCallableThunk<T, F>;
        m->luaMatch = [](lua_State* L, int first) { return C::match(L, first); };
        m->arity = C::arity;
        m->callValues = [f](void* self, const ValueList& args) {
            return C::runValues(args, [&](auto&&... a) -> decltype(auto) {
                return f(*static_cast<T*>(self), std::forward<decltype(a)>(a)...);
            });
        };
    }

    template <class S>
    void addSetter(Member* m, S setter) {
        using V = detail::SetterArgOf<S>;
        m->setValue = [setter](void* self, const Value& v) {
            detail::callSetter(setter, *static_cast<T*>(self), detail::valueArg<V>(v));
        };
    }

    template <class G, class S>
    static int setterFromPair(lua_State* L, void* self, const Member& m, int valueIndex) {
        // `data` points at the getter; its setter sits right after it in one GetSet.
        auto* pair = reinterpret_cast<const detail::GetSet<G, S>*>(m.data.get());
        return lua::detail::guarded(L, m, [&] {
            using V = detail::SetterArgOf<S>;
            typename lua::detail::Param<V>::Held held;
            try {
                held = lua::detail::Param<V>::read(L, valueIndex);
            } catch (const lua::Mismatch& e) {
                throw lua::detail::ThunkError{m.fullName() + ": " + e.expected + " expected, got " + e.found};
            }
            detail::callSetter(pair->set, *static_cast<T*>(self), lua::detail::Param<V>::pass(held));
            return 0;
        });
    }

    template <class G>
    static int staticGetter(lua_State* L, void*, const Member& m, const lua::Box*) {
        return lua::detail::guarded(L, m, [&] {
            const G& g = *static_cast<const G*>(m.data.get());
            return lua::detail::pushResult<decltype(g())>(L, g());
        });
    }

    template <class G, class S>
    static int staticSetterFromPair(lua_State* L, void*, const Member& m, int valueIndex) {
        auto* pair = reinterpret_cast<const detail::GetSet<G, S>*>(m.data.get());
        return lua::detail::guarded(L, m, [&] {
            using V = std::remove_cvref_t<std::tuple_element_t<0, typename lua::detail::Callable<S>::Call::Args>>;
            pair->set(lua::Stack<V>::check(L, valueIndex));
            return 0;
        });
    }

    ClassInfo* cls_;
};

template <class E>
class Enum {
public:
    explicit Enum(std::string name) : info_(detail::addEnum(std::move(name), typeid(E))) {}
    Enum& value(std::string name, E v) {
        info_->values.emplace_back(std::move(name), static_cast<int64_t>(v));
        detail::touched();
        return *this;
    }

private:
    EnumInfo* info_;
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
        c.info().luaGetItem = &detail::arrayGet<T>;
        c.info().luaSetItem = &detail::arraySet<T>;
        c.info().luaLength = [](void* self) { return static_cast<int64_t>(static_cast<Array<T>*>(self)->size()); };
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
