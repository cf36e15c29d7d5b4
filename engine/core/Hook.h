#pragma once
// A hook: the one way a lower layer calls into a layer above it. Each hook has
// a name and an owner (the part of the product that must fill it: "hall", a
// game's folder ...) and registers itself while it lives, so that a start-up
// can ask which of its hooks are still empty instead of finding out from a
// behaviour that silently never happens.
//
// A hook behaves like the std::function it holds: assign a callable (or
// nullptr / {} to empty it), test it, call it. A copy is a detached value (it
// keeps the function, name and owner but is not registered), so code may keep
// the previous function of a hook before replacing it; assigning one hook to
// another copies only the function.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Why a hook exists. A hook that only a watcher fills (a test or the main
// run's report: a trace, a clock, pool or spawn events) is never reported empty.
enum class HookUse { Product, Watch };

class HookBase {
public:
    HookBase(std::string_view name, std::string_view owner, HookUse use);
    HookBase(const HookBase& other);  // detached: not registered
    HookBase& operator=(const HookBase&) { return *this; }  // name and owner stay
    virtual ~HookBase();

    const std::string& name() const { return name_; }
    const std::string& owner() const { return owner_; }
    HookUse use() const { return use_; }
    virtual bool filled() const = 0;

private:
    std::string name_;
    std::string owner_;
    HookUse use_;
    bool registered_;
};

template <class Sig>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    Hook(std::string_view name, std::string_view owner, Function fn = {})
        : HookBase(name, owner, HookUse::Product), fn_(std::move(fn)) {}
    Hook(std::string_view name, std::string_view owner, HookUse use, Function fn = {})
        : HookBase(name, owner, use), fn_(std::move(fn)) {}
    Hook(const Hook&) = default;
    Hook& operator=(const Hook& other) {
        fn_ = other.fn_;
        return *this;
    }
    Hook& operator=(Function fn) {
        fn_ = std::move(fn);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool filled() const override { return static_cast<bool>(fn_); }
    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
    const Function& function() const { return fn_; }
    operator const Function&() const { return fn_; }  // NOLINT: passes as the function it holds

    friend bool operator==(const Hook& h, std::nullptr_t) { return !h.fn_; }

private:
    Function fn_;
};

// The hook of a std::function type (for hooks declared through an alias).
template <class F>
struct HookFor;
template <class Sig>
struct HookFor<std::function<Sig>> {
    using type = Hook<Sig>;
};
template <class F>
using HookOf = typename HookFor<F>::type;

namespace hooks {

struct Entry {
    std::string name;
    std::string owner;
    HookUse use;
    bool filled;
};

// Every registered hook of the owner ("" = every owner), sorted by name. A
// name declared by several live hooks (members of several instances) shows
// once, filled only when all of them are.
std::vector<Entry> of(std::string_view owner);
// Names of the owner's product hooks that are empty, sorted.
std::vector<std::string> unfilled(std::string_view owner);

}  // namespace hooks

}  // namespace engine
