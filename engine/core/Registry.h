/*
 * Turns member pointers and callables into type-erased Member records that can be read, written
 * and called with Values. ClassRecord<T> fetches or creates T's ClassInfo; its functions append a
 * Member, keep the callable in `data`, and point getValue, setValue or callValues at a detail
 * template instantiated for the exact types. Those templates cast `data` and `self` back
 * unchecked, so what is kept and what is read must have the same type, and `self` must point at a
 * T. Adding a member, base or enum value raises the registry's generation counter.
 */
#pragma once
// The language-neutral half of engine::reg's builders: the class record, its
// base chain, and each member's reach by name (calls with Values, fixture
// fields). Bindings.cpp files use the full builder, reg::Class, which the
// script layer builds on ClassRecord (adding its glue to every member) and
// where the one-line-per-member form is described; reg::Enum is complete here.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/CallSignature.h"
#include "engine/core/ClassInfo.h"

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

// Finds the type a setter takes for its value, from its signature: the sole parameter of a member
// function, or the second of a callable whose first is the object. So void (T::*)(const
// std::string&) gives const std::string&. The primary template has no body, so a setter of another
// shape, such as one returning a value, does not compile.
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
using SetterArgOf = typename SetterArg<CallTarget<S>>::type;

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
    // A reference to an Object becomes a pointer to the live object, not a copy, so it is good
    // only as long as that object. Other results go through the converter for the plain type.
    if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<Object, U>)
        return Value(const_cast<U*>(&r));
    else
        return ValueConv<U>::to(r);
}

// Returns by value with reference and const stripped, so a setter taking const std::string& binds
// to a temporary that lives until the call ends.
template <class V>
std::remove_cvref_t<V> valueArg(const Value& v) {
    using U = std::remove_cvref_t<V>;
    return ValueConv<U>::from(v);
}

// A property's getter and setter kept together; `data` points at `get`.
template <class G, class S>
struct GetSet {
    // Must stay the first member: pairSetterValue gets from the address of `get` back to the whole
    // pair.
    G get;
    S set;
};

// Uninitialised storage shared by every trivially copyable callable: one
// control block type for all of them (in Registry.cpp).
std::shared_ptr<void> rawStorage(size_t size, size_t align);

// A member's callable or member pointer, as `Member::data` holds it.
template <class F>
std::shared_ptr<void> keep(const F& f) {
    // Trivially copyable types need no destructor call, so plain storage that is merely freed will
    // do. A callable with, say, a captured std::string goes to make_shared, which destroys it
    // properly.
    if constexpr (std::is_trivially_copyable_v<F>) {
        std::shared_ptr<void> p = rawStorage(sizeof(F), alignof(F));
        ::new (p.get()) F(f);
        return p;
    } else {
        return std::make_shared<F>(f);
    }
}

// Unchecked: F must be exactly the type given to keep. For a getter and setter pair, F is the
// getter's type.
template <class F>
const F& held(const Member& m) {
    return *static_cast<const F*>(m.data.get());
}

// The by-name glue, one function per member reading what `data` holds.
template <class T, class M>
Value fieldValue(const Member& m, void* self) {
    return resultToValue<M&>(static_cast<T*>(self)->*held<M T::*>(m));
}
template <class T, class M>
void setFieldValue(const Member& m, void* self, const Value& v) {
    static_cast<T*>(self)->*held<M T::*>(m) = ValueConv<M>::from(v);
}
template <class T, class G>
Value getterValue(const Member& m, void* self) {
    const G& g = held<G>(m);
    // decltype does not evaluate its operand, so the getter runs once; it tells resultToValue
    // whether the result is a reference.
    return resultToValue<decltype(callGetter(g, *static_cast<T*>(self)))>(callGetter(g, *static_cast<T*>(self)));
}
template <class T, class S>
void setterValue(const Member& m, void* self, const Value& v) {
    callSetter(held<S>(m), *static_cast<T*>(self), valueArg<SetterArgOf<S>>(v));
}
template <class T, class G, class S>
void pairSetterValue(const Member& m, void* self, const Value& v) {
    const auto* pair = reinterpret_cast<const GetSet<G, S>*>(m.data.get());
    callSetter(pair->set, *static_cast<T*>(self), valueArg<SetterArgOf<S>>(v));
}
template <class M>
Value staticFieldValue(const Member& m, void*) {
    return resultToValue<M&>(*static_cast<M*>(m.data.get()));
}
template <class G>
Value staticGetterValue(const Member& m, void*) {
    const G& g = held<G>(m);
    return resultToValue<decltype(g())>(g());
}
template <class T, class F>
Value methodValues(const Member& m, void* self, const ValueList& args) {
    const F f = held<F>(m);
    // decltype(auto) hands a reference result on as a reference; plain auto would copy the object.
    return Sig<F>::Call::runValues(args, [&](auto&&... a) -> decltype(auto) {
        return (static_cast<T*>(self)->*f)(std::forward<decltype(a)>(a)...);
    });
}
template <class F>
Value callableValues(const Member& m, void*, const ValueList& args) {
    const F& f = held<F>(m);
    return Callable<F>::Call::runValues(args, [&](auto&&... a) -> decltype(auto) {
        return f(std::forward<decltype(a)>(a)...);
    });
}
// The object is the callable's first parameter and does not appear in args: a callable taking (T&,
// int) gets one Value.
template <class T, class F>
Value selfCallableValues(const Member& m, void* self, const ValueList& args) {
    const F& f = held<F>(m);
    return SelfCallOf<T, F>::Call::runValues(args, [&](auto&&... a) -> decltype(auto) {
        return f(*static_cast<T*>(self), std::forward<decltype(a)>(a)...);
    });
}
// Tells setFieldNumber which members to round. References and const are stripped, so const int&
// counts; bool is left out although the language calls it integral.
template <class V>
constexpr bool integralMember =
    std::is_integral_v<std::remove_cvref_t<V>> && !std::is_same_v<std::remove_cvref_t<V>, bool>;
}  // namespace detail

// Fills ClassInfo for T. Each member function adds one member and returns it,
// so that a builder on top (reg::Class) can add its glue to it.
template <class T>
class ClassRecord {
public:
    // `hidden`: a helper class (events, arrays, callbacks) with no name lookup.
    ClassRecord(std::string name, bool hidden) {
        // Both calls return the existing record if T already has one, so a second ClassRecord<T>
        // adds to the same class.
        cls_ = hidden ? detail::addHiddenClass(std::move(name), typeid(T)) : detail::addClass(std::move(name), typeid(T));
        reg::detail::g_classSlot<T> = cls_;
        if constexpr (std::is_base_of_v<Object, T>) {
            cls_->isObject = true;
            cls_->toObject = [](void* p) -> Object* { return static_cast<T*>(p); };
            // Null when the object is not a T. dynamic_cast also works where T inherits Object
            // virtually, which static_cast could not undo.
            cls_->fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
            // An earlier create is kept, so a factory set before is not lost when T is recorded
            // again.
            if constexpr (std::is_default_constructible_v<T>)
                if (!cls_->create) cls_->create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        }
    }

    ClassInfo& info() const { return *cls_; }

    // Instances are copied whenever they cross.
    void valueType() {
        static_assert(std::is_copy_constructible_v<T>);
        cls_->isValueType = true;
        cls_->toValue = [](const void* p) { return Value::boxed(*static_cast<const T*>(p)); };
        if constexpr (std::equality_comparable<T>)
            cls_->equals = [](const void* a, const void* b) {
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            };
    }

    template <class B>
    void base() {
        static_assert(std::is_base_of_v<B, T>);
        ClassInfo* b = reg::detail::g_classSlot<B>;
        // B may be registered after T. A nameless record stands in until then, and addClass later
        // gives that same record its name.
        if (!b) {
            b = detail::addClass("", typeid(B));
            reg::detail::g_classSlot<B> = b;
        }
        cls_->base = b;
        // Going through T* lets the compiler shift the address when B does not sit at the start of
        // T.
        cls_->upcast = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        detail::touched();
    }

    void factory(std::function<std::unique_ptr<Object>()> f) { cls_->create = std::move(f); }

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

    // Links `m` to an earlier member of the same name and kind (an overload).
    void linkOverload(Member* m) {
        for (auto& other : cls_->members) {
            if (other.get() == m) break;
            if (other->name == m->name && other->kind == m->kind) {
                // The first member holds the whole set, itself included: after three methods a, b
                // and c of one name, a's list is a, b, c and the other two are empty.
                // ClassInfo::find returns a, so pickOverload sees them all.
                if (other->overloads.empty()) other->overloads.push_back(other.get());
                other->overloads.push_back(m);
                return;
            }
        }
    }

    // Constructor overload: a static "New" taking A...; objects and move-only
    // types come back shared, value types by value.
    template <class... A>
    static auto constructor() {
        return [](A... a) {
            if constexpr (std::is_base_of_v<Object, T> || !std::is_copy_constructible_v<T>)
                return std::make_shared<T>(std::forward<A>(a)...);
            else if constexpr (std::is_aggregate_v<T>)
                return T{std::forward<A>(a)...};  // clang before 16 has no T(...) for aggregates
            else
                return T(std::forward<A>(a)...);
        };
    }
    template <class F>
    Member* ctor(F f) {
        Member* m = add("New", MemberKind::StaticMethod, 0);
        setCallable(m, f);
        cls_->constructors.push_back(m);
        return m;
    }

    template <class M>
    Member* field(std::string name, M T::*pm, uint32_t flags) {
        Member* m = add(std::move(name), MemberKind::Field, flags);
        m->data = detail::keep(pm);
        m->getValue = &detail::fieldValue<T, M>;
        m->integral = detail::integralMember<M>;
        if constexpr (!std::is_const_v<M>) {
            // A const or read-only field gets no setter, which makes setField throw for it.
            if (!(flags & readOnly)) m->setValue = &detail::setFieldValue<T, M>;
        }
        return m;
    }

    template <class G>
    Member* prop(std::string name, G getter, uint32_t flags) {
        Member* m = add(std::move(name), MemberKind::Property, flags);
        m->data = detail::keep(getter);
        m->getValue = &detail::getterValue<T, G>;
        m->integral = detail::integralMember<decltype(detail::callGetter(getter, std::declval<T&>()))>;
        return m;
    }

    template <class G, class S>
    Member* prop(std::string name, G getter, S setter, uint32_t flags) {
        Member* m = prop(std::move(name), getter, flags);
        // Replaces the `data` stored by the getter-only prop. getValue stays right, as `data`
        // still points at a G.
        keepPair(m, getter, setter);
        m->setValue = &detail::pairSetterValue<T, G, S>;
        return m;
    }

    template <class S>
    Member* writeOnly(std::string name, S setter, uint32_t flags) {
        Member* m = add(std::move(name), MemberKind::Property, flags);
        m->data = detail::keep(setter);
        m->setValue = &detail::setterValue<T, S>;
        return m;
    }

    template <class F>
    Member* method(std::string name, F f, uint32_t flags) {
        Member* m = add(std::move(name), MemberKind::Method, flags);
        if constexpr (std::is_member_function_pointer_v<F>) {
            m->data = detail::keep(f);
            m->arity = detail::Sig<F>::Call::arity;
            m->callValues = &detail::methodValues<T, F>;
        } else {
            setSelfCallable(m, f);
        }
        linkOverload(m);
        return m;
    }

    template <class F>
    Member* staticMethod(std::string name, F f) {
        // The StaticMethod kind keeps it out of reg::call and hasMethod, which accept Method.
        Member* m = add(std::move(name), MemberKind::StaticMethod, 0);
        setCallable(m, f);
        linkOverload(m);
        return m;
    }

    template <class M>
    Member* staticField(std::string name, M* p, uint32_t flags) {
        Member* m = add(std::move(name), MemberKind::StaticProperty, flags);
        // The aliasing constructor with an empty owner stores the address without owning it, so
        // nothing is freed and the variable must outlive the record. The const removed here comes
        // back in staticFieldValue, which casts to M.
        m->data = std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(const_cast<std::remove_const_t<M>*>(p)));
        m->getValue = &detail::staticFieldValue<M>;
        return m;
    }

    template <class G>
    Member* staticProp(std::string name, G getter) {
        Member* m = add(std::move(name), MemberKind::StaticProperty, 0);
        m->data = detail::keep(getter);
        m->getValue = &detail::staticGetterValue<G>;
        return m;
    }

    template <class G, class S>
    Member* staticProp(std::string name, G getter, S setter) {
        Member* m = staticProp(std::move(name), getter);
        keepPair(m, getter, setter);
        return m;
    }

    template <class E>
    Member* event(std::string name, E T::*pm) {
        Member* m = add(std::move(name), MemberKind::Event, 0);
        m->data = detail::keep(pm);
        return m;
    }

    Member* constant(std::string name, Value v) {
        Member* m = add(std::move(name), MemberKind::Constant, 0);
        m->constant = std::move(v);
        return m;
    }

    template <class F>
    Member* op(std::string metamethod, F f) {
        // Copied here because the name is moved into the metamethods list below.
        Member* m = add(metamethod, MemberKind::Method, 0);
        setSelfCallable(m, f);
        cls_->metamethods.emplace_back(std::move(metamethod), m);
        return m;
    }

private:
    template <class F>
    void setCallable(Member* m, F f) {
        m->data = detail::keep(f);
        m->arity = detail::Callable<F>::Call::arity;
        m->callValues = &detail::callableValues<F>;
    }

    template <class F>
    void setSelfCallable(Member* m, F f) {
        m->data = detail::keep(f);
        m->arity = detail::SelfCallOf<T, F>::Call::arity;
        m->callValues = &detail::selfCallableValues<T, F>;
    }

    // Glue for the getter and for the setter each reads its own half of `data`.
    template <class G, class S>
    static void keepPair(Member* m, G getter, S setter) {
        std::shared_ptr<void> both = detail::keep(detail::GetSet<G, S>{getter, setter});
        // This pointer shares ownership of the whole pair but points at its getter, so both halves
        // live as long as `data` does.
        m->data = std::shared_ptr<void>(both, &static_cast<detail::GetSet<G, S>*>(both.get())->get);
    }

    ClassInfo* cls_;
};

// Values are stored as int64_t whatever the enum's underlying type. Two Enum objects with one name
// fill the same record, as addEnum looks up by name.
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
