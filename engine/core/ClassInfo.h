#pragma once
// What the registry knows about a class: its name, base, members and how to
// reach them by name (Values). Filled by the builders (Registry.h holds their
// language-neutral half); read by calls by name, fixtures and the script layer,
// which keeps its own glue for each member and class behind `script`.
// Registration runs on the main thread, before the script states that should
// see it are created (the script layer builds its per-class tables lazily, so a
// class registered later still reaches objects pushed later).
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine::reg {

enum Flags : uint32_t {
    none = 0,
    serialized = 1u << 0,  // a fixture may set it by name
    message = 1u << 1,     // callable by name (messages, delayed calls, clip events)
    readOnly = 1u << 2,    // fields: scripts and fixtures may not write it
};

// Thrown by calls and field writes by name: unknown member, wrong flags, bad Value.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class MemberKind { Field, Property, Method, StaticMethod, StaticProperty, Event, Constant };

struct ClassInfo;
// The script layer's glue for a member and for a class; defined there.
struct ScriptMember;
struct ScriptClass;

struct Member;
// Reach by name; `self` points at an instance of the member's owner (null for
// static members). Plain function pointers that read the member's `data`: one
// small function per member instead of a std::function's manager and invoker.
using GetValueFn = Value (*)(const Member& m, void* self);
using SetValueFn = void (*)(const Member& m, void* self, const Value& v);
using CallValuesFn = Value (*)(const Member& m, void* self, const ValueList& args);

struct Member {
    std::string name;
    MemberKind kind = MemberKind::Method;
    uint32_t flags = 0;
    const ClassInfo* owner = nullptr;
    int arity = 0;  // arguments of a method (self and out-parameters excluded)
    bool integral = false;  // a field or property of an integer type (bool excluded)

    // By name, called as m.getValue(m, self) and so on.
    GetValueFn getValue = nullptr;
    SetValueFn setValue = nullptr;
    CallValuesFn callValues = nullptr;

    Value constant;
    std::shared_ptr<void> data;               // the member pointer or callable the script glue reads
    std::vector<const Member*> overloads;     // same name, same class, in registration order (on the first)
    std::shared_ptr<ScriptMember> script;     // null when the script layer added nothing

    std::string fullName() const;
};

struct ClassInfo {
    std::string name;  // registry and script name ("Outer.Inner" nests); "" for helper classes
    std::type_index type = typeid(void);
    const ClassInfo* base = nullptr;
    void* (*upcast)(void*) = nullptr;  // this class's pointer -> base's pointer
    bool isObject = false;             // derives from engine::Object: scripts hold it by Ref
    bool isValueType = false;          // copied whenever it crosses
    bool hidden = false;               // helper class (events, arrays): no name lookup, no script global
    Object* (*toObject)(void*) = nullptr;
    void* (*fromObject)(Object*) = nullptr;

    std::vector<std::unique_ptr<Member>> members;
    std::vector<const Member*> constructors;  // overloads by arity/types
    std::vector<std::pair<std::string, const Member*>> metamethods;  // "__add", "__call", ...

    // Factory used to create a registered type by name (components for templates).
    std::function<std::unique_ptr<Object>()> create;

    // Value types: copy into a boxed Value; compare two instances.
    std::function<Value(const void*)> toValue;
    bool (*equals)(const void* a, const void* b) = nullptr;
    std::shared_ptr<ScriptClass> script;  // null when the script layer added nothing

    // Own member, or the nearest base's.
    const Member* find(std::string_view memberName) const;
    bool isA(const ClassInfo* other) const;
    // `ptr` (an instance of this class) as `target`, or null when not one.
    void* castTo(void* ptr, const ClassInfo* target) const {
        for (const ClassInfo* c = this; c; c = c->base) {
            if (c == target) return ptr;
            if (!c->upcast) return nullptr;
            ptr = c->upcast(ptr);
        }
        return nullptr;
    }
};

struct EnumInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<std::pair<std::string, int64_t>> values;
};

namespace detail {
template <class T>
inline ClassInfo* g_classSlot = nullptr;
ClassInfo* addClass(std::string name, std::type_index type);
EnumInfo* addEnum(std::string name, std::type_index type);
}  // namespace detail

// The class registered for T (null before registration).
template <class T>
const ClassInfo* classOf() {
    return detail::g_classSlot<std::remove_cv_t<T>>;
}
const ClassInfo* find(std::string_view name);
const ClassInfo* findByType(std::type_index type);
const EnumInfo* findEnum(std::string_view name);
// Named classes and enums in registration order.
std::vector<const ClassInfo*> classes();
std::vector<const EnumInfo*> enums();
// Bumped by every registration; hosts use it to see late registrations.
uint64_t generation();

// The registered class of the object's dynamic type, or its nearest registered
// base known from `fallback` (may be null).
const ClassInfo* classOfObject(const Object& obj, const ClassInfo* fallback = nullptr);
// Registered name of the dynamic type, else the C++ name (log lines).
std::string typeName(const Object& obj);

template <class T>
bool isExactly(const Object* obj) {
    return obj && typeid(*obj) == typeid(T);
}
template <class T>
bool isA(const Object* obj) {
    return dynamic_cast<const T*>(obj) != nullptr;
}

// Calls a registered method by name with Value arguments; `requiredFlags`
// (reg::message for messages) must all be set on it. Overloads are picked by
// argument count. Throws reg::Error when missing, ValueError on a bad argument,
// and whatever the method throws.
Value call(Object& obj, std::string_view method, const ValueList& args, uint32_t requiredFlags = 0);
// True when the object's class has a method of that name with those flags.
bool hasMethod(const Object& obj, std::string_view method, uint32_t requiredFlags = 0);
// Sets a field or property flagged `serialized` by name. Throws reg::Error/ValueError.
void setField(Object& obj, std::string_view field, const Value& value);
Value getField(Object& obj, std::string_view field);
// setField from a real number (a curve's sample): an integral member takes the nearest whole number.
void setFieldNumber(Object& obj, std::string_view field, double value);
// Creates a registered type by name through its factory; null when unknown or not creatable.
std::unique_ptr<Object> create(std::string_view typeName);

// Runs `fn` once per key for the process (a folder's registration function).
bool runOnce(std::string_view key, const std::function<void()>& fn);

// Registrations a layer above core installs while the program loads, run by
// every EngineHost as it starts (the core classes' own registration lives with
// the script layer that gives them their surface). Each must be idempotent.
bool addStartupRegistration(void (*fn)());
void runStartupRegistrations();

}  // namespace engine::reg
