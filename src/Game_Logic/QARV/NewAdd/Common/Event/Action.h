#pragma once
// Listener callbacks of the fishing game's event buses. Two callbacks are the
// same listener when they call the same function on the same target, so a
// listener is removed with a newly made callback:
//
//   bus.AddListener("OnFishDead", Action<const OnFishDeadEvent&>(this, &Panel::OnFishDead));
//   bus.RemoveListener("OnFishDead", Action<const OnFishDeadEvent&>(this, &Panel::OnFishDead));
//
// Member and free functions are held without allocating. A callable is bound
// with Bind(target, f): its identity is the target and the callable's type.
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Vellu_Qorb::Events {

struct CallbackIdentity {
    const void* target = nullptr;
    const std::type_info* kind = nullptr;  // type of the function (or callable)
    std::array<unsigned char, 16> function{};

    bool operator==(const CallbackIdentity& o) const {
        if (target != o.target || function != o.function) return false;
        return kind == o.kind || (kind && o.kind && *kind == *o.kind);
    }
};

// A callback of any arity, with the types of its parameters (without cv and
// references); `args` hold one pointer per parameter to a value of that type.
// A call reads what it needs of the callback before the function runs, so the
// function may move or replace the callback it was called through.
struct ErasedCallback {
    using Thunk = void (*)(const ErasedCallback&, void* const* args);

    CallbackIdentity id;
    Thunk thunk = nullptr;
    std::shared_ptr<void> closure;  // a bound callable's state
    std::array<const std::type_info*, 3> params{};
    int arity = 0;

    explicit operator bool() const { return thunk != nullptr; }
    void call(void* const* args) const { thunk(*this, args); }
};

template <class... P>
class Action {
    static_assert(sizeof...(P) <= 3, "listeners take at most three parameters");
    static_assert(((!std::is_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>)&&...),
                  "listener parameters are values or const references");

public:
    Action() = default;
    Action(std::nullptr_t) {}  // NOLINT: an absent callback

    template <class T>
    Action(T* target, void (T::*method)(P...)) {
        setMember<T>(target, method);
    }
    template <class T>
    Action(const T* target, void (T::*method)(P...) const) {
        setMember<const T>(target, method);
    }
    Action(void (*fn)(P...)) {  // NOLINT: as a function pointer would convert
        if (!fn) return;
        init(typeid(fn), &functionThunk);
        std::memcpy(e_.id.function.data(), &fn, sizeof(fn));
    }

    template <class F>
    static Action Bind(const void* target, F f) {
        Action a;
        a.init(typeid(F), &closureThunk<F>);
        a.e_.id.target = target;
        a.e_.closure = std::make_shared<F>(std::move(f));
        return a;
    }

    explicit operator bool() const { return static_cast<bool>(e_); }
    bool operator==(const Action& o) const { return bool(*this) == bool(o) && e_.id == o.e_.id; }
    const ErasedCallback& erased() const { return e_; }

    void operator()(P... args) const {
        std::array<void*, sizeof...(P) + 1> a{const_cast<void*>(static_cast<const void*>(&args))...};
        e_.call(a.data());
    }

private:
    template <std::size_t I>
    using Arg = std::remove_cvref_t<std::tuple_element_t<I, std::tuple<P...>>>;

    template <class F, std::size_t... I>
    static void callWith(F&& f, void* const* args, std::index_sequence<I...>) {
        std::forward<F>(f)(*static_cast<Arg<I>*>(args[I])...);
    }

    void init(const std::type_info& kind, ErasedCallback::Thunk thunk) {
        e_.id.kind = &kind;
        e_.thunk = thunk;
        e_.arity = static_cast<int>(sizeof...(P));
        [[maybe_unused]] std::size_t i = 0;
        ((e_.params[i++] = &typeid(std::remove_cvref_t<P>)), ...);
    }

    template <class T, class M>
    void setMember(T* target, M method) {
        static_assert(sizeof(M) <= 16);
        if (!target || !method) return;
        init(typeid(M), &memberThunk<T, M>);
        e_.id.target = target;
        std::memcpy(e_.id.function.data(), &method, sizeof(M));
    }

    template <class T, class M>
    static void memberThunk(const ErasedCallback& e, void* const* args) {
        M m;
        std::memcpy(&m, e.id.function.data(), sizeof(M));
        T* t = static_cast<T*>(const_cast<void*>(e.id.target));
        callWith([&](auto&&... a) { (t->*m)(a...); }, args, std::index_sequence_for<P...>{});
    }
    static void functionThunk(const ErasedCallback& e, void* const* args) {
        void (*fn)(P...);
        std::memcpy(&fn, e.id.function.data(), sizeof(fn));
        callWith(fn, args, std::index_sequence_for<P...>{});
    }
    template <class F>
    static void closureThunk(const ErasedCallback& e, void* const* args) {
        std::shared_ptr<void> keep = e.closure;  // the callable may replace its own listener entry
        callWith(*static_cast<F*>(keep.get()), args, std::index_sequence_for<P...>{});
    }

    ErasedCallback e_;
};

}  // namespace Vellu_Qorb::Events
