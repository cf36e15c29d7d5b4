/*
 * Keeps the process's tables of reflected classes and enums, and uses them to call methods and
 * access fields by name. Builders create records through the detail functions; lookups then go by
 * name or by C++ type. An access by name takes the object's dynamic type to its record, walks the
 * base chain for the member, moves the object's pointer to the class that declared it, and hands
 * that to the function pointer stored in the member.
 */
#include "engine/core/Registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "engine/core/MainThread.h"

namespace engine::reg {
namespace {

// The vectors own the records and the maps point into them. Records are held by unique_ptr, so
// those pointers survive the vectors' growth. std::less<> lets the maps be searched with a
// string_view without building a string.
struct Store {
    std::vector<std::unique_ptr<ClassInfo>> classes;
    std::vector<std::unique_ptr<EnumInfo>> enums;
    std::map<std::string, ClassInfo*, std::less<>> byName;
    std::map<std::string, EnumInfo*, std::less<>> enumsByName;
    std::unordered_map<std::type_index, ClassInfo*> byType;
    std::set<std::string, std::less<>> done;
    std::vector<void (*)()> startup;
    uint64_t generation = 0;
};

// Built on first use, so registrations run from static initialisers of other source files find it
// ready in whatever order they come.
Store& store() {
    static Store s;
    return s;
}

std::string demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string text = status == 0 && out ? out : name;
    std::free(out);
    return text;
}

// A member without an overload list is returned whatever argc is. Otherwise the arity must match
// exactly and the earliest registered match wins: with arities 1 and 2, an argc of 3 gives null.
const Member* pickOverload(const Member* first, size_t argc) {
    if (first->overloads.empty()) return first;
    for (const Member* m : first->overloads)
        if (static_cast<size_t>(m->arity) == argc) return m;
    return nullptr;
}

// Two steps: from Object to the object's own class, then up to the member's owner. The glue casts
// the void pointer straight to the owner's type, so the address of another class in the chain
// could be wrong under multiple inheritance.
void* selfFor(Object& obj, const ClassInfo* cls, const Member* m) {
    void* self = cls->fromObject ? cls->fromObject(&obj) : nullptr;
    return self ? cls->castTo(self, m->owner) : nullptr;
}

const ClassInfo* requireClass(const Object& obj) {
    const ClassInfo* cls = classOfObject(obj);
    if (!cls) throw Error("unregistered type " + typeName(obj));
    return cls;
}

}  // namespace

std::string Member::fullName() const { return (owner ? owner->name : std::string("?")) + "." + name; }

// Members of a derived class hide those of the same name in its bases. Among overloads the first
// one registered is returned, and that is the one whose overloads list pickOverload reads.
const Member* ClassInfo::find(std::string_view memberName) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (const auto& m : c->members)
            if (m->name == memberName) return m.get();
    return nullptr;
}

bool ClassInfo::isA(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == other) return true;
    return false;
}

namespace detail {

ClassInfo* addClass(std::string name, std::type_index type) {
    Store& s = store();
    auto it = s.byType.find(type);
    if (it != s.byType.end()) {
        // A nameless record comes from ClassRecord::base, when a subclass was registered first.
        // Naming it in place keeps the base pointers that already lead to it valid.
        if (it->second->name.empty() && !name.empty()) {
            it->second->name = name;
            s.byName[name] = it->second;
        }
        return it->second;
    }
    auto cls = std::make_unique<ClassInfo>();
    cls->name = std::move(name);
    cls->type = type;
    ClassInfo* raw = cls.get();
    s.classes.push_back(std::move(cls));
    s.byType[type] = raw;
    if (!raw->name.empty()) s.byName[raw->name] = raw;
    ++s.generation;
    return raw;
}

std::shared_ptr<void> rawStorage(size_t size, size_t align) {
    void* mem = ::operator new(size, std::align_val_t(align));
    return std::shared_ptr<void>(mem, [align](void* q) { ::operator delete(q, std::align_val_t(align)); });
}

ClassInfo* addHiddenClass(std::string name, std::type_index type) {
    Store& s = store();
    auto it = s.byType.find(type);
    if (it != s.byType.end()) return it->second;
    auto cls = std::make_unique<ClassInfo>();
    cls->name = std::move(name);
    cls->type = type;
    cls->hidden = true;
    ClassInfo* raw = cls.get();
    s.classes.push_back(std::move(cls));
    s.byType[type] = raw;
    ++s.generation;
    return raw;
}

EnumInfo* addEnum(std::string name, std::type_index type) {
    Store& s = store();
    auto it = s.enumsByName.find(name);
    if (it != s.enumsByName.end()) return it->second;
    auto info = std::make_unique<EnumInfo>();
    info->name = name;
    info->type = type;
    EnumInfo* raw = info.get();
    s.enums.push_back(std::move(info));
    s.enumsByName[name] = raw;
    ++s.generation;
    return raw;
}

void touched() { ++store().generation; }

}  // namespace detail

const ClassInfo* find(std::string_view name) {
    auto& m = store().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

const ClassInfo* findByType(std::type_index type) {
    auto& m = store().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

const EnumInfo* findEnum(std::string_view name) {
    auto& m = store().enumsByName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> classes() {
    std::vector<const ClassInfo*> out;
    for (const auto& c : store().classes)
        if (!c->name.empty() && !c->hidden) out.push_back(c.get());
    return out;
}

std::vector<const EnumInfo*> enums() {
    std::vector<const EnumInfo*> out;
    for (const auto& e : store().enums) out.push_back(e.get());
    return out;
}

uint64_t generation() { return store().generation; }

// typeid gives the exact dynamic type, so an object of an unregistered subclass gets the fallback,
// not its registered base. Records without fromObject are passed over too, since selfFor could
// make no pointer from them.
const ClassInfo* classOfObject(const Object& obj, const ClassInfo* fallback) {
    const ClassInfo* cls = findByType(typeid(obj));
    return cls && cls->fromObject ? cls : fallback;
}

std::string typeName(const Object& obj) {
    const ClassInfo* cls = findByType(typeid(obj));
    if (cls && !cls->name.empty()) return cls->name;
    return demangle(typeid(obj).name());
}

Value call(Object& obj, std::string_view method, const ValueList& args, uint32_t requiredFlags) {
    const ClassInfo* cls = requireClass(obj);
    const Member* first = cls->find(method);
    // All required flags must be set: required 3 against flags 1 leaves 1, not 3, and the member
    // is reported as missing.
    if (!first || first->kind != MemberKind::Method || (first->flags & requiredFlags) != requiredFlags)
        throw Error(cls->name + " has no method " + std::string(method));
    const Member* m = pickOverload(first, args.size());
    if (!m || !m->callValues)
        throw Error(first->fullName() + " takes no " + std::to_string(args.size()) + " arguments");
    return m->callValues(*m, selfFor(obj, cls, m), args);
}

bool hasMethod(const Object& obj, std::string_view method, uint32_t requiredFlags) {
    const ClassInfo* cls = classOfObject(obj);
    const Member* m = cls ? cls->find(method) : nullptr;
    return m && m->kind == MemberKind::Method && (m->flags & requiredFlags) == requiredFlags;
}

namespace {
const Member& serializedField(const ClassInfo* cls, std::string_view field) {
    const Member* m = cls->find(field);
    if (!m || !(m->flags & serialized) || !m->setValue)
        throw Error(cls->name + " has no serialized field " + std::string(field));
    return *m;
}
}  // namespace

void setField(Object& obj, std::string_view field, const Value& value) {
    const ClassInfo* cls = requireClass(obj);
    const Member& m = serializedField(cls, field);
    m.setValue(m, selfFor(obj, cls, &m), value);
}

void setFieldNumber(Object& obj, std::string_view field, double value) {
    const ClassInfo* cls = requireClass(obj);
    const Member& m = serializedField(cls, field);
    Value v(value);
    // Whole-number members take the nearest integer, halves away from zero, so 2.5 becomes 3. The
    // clamp keeps the value inside int64_t, whose limit is near 9.22e18, because llround has no
    // defined result beyond it; infinities and NaN stay doubles.
    if (m.integral && std::isfinite(value))
        v = Value(static_cast<int64_t>(std::llround(std::clamp(value, -9.0e18, 9.0e18))));
    m.setValue(m, selfFor(obj, cls, &m), v);
}

Value getField(Object& obj, std::string_view field) {
    const ClassInfo* cls = requireClass(obj);
    const Member* m = cls->find(field);
    if (!m || !m->getValue) throw Error(cls->name + " has no readable field " + std::string(field));
    return m->getValue(*m, selfFor(obj, cls, m));
}

std::unique_ptr<Object> create(std::string_view typeName) {
    const ClassInfo* cls = find(typeName);
    if (!cls || !cls->create) return nullptr;
    return cls->create();
}

bool runOnce(std::string_view key, const std::function<void()>& fn) {
    auto& done = store().done;
    if (done.count(key)) return false;
    // Recorded before fn runs, so a nested call with the same key returns false instead of
    // recursing, and a throwing fn is not tried again.
    done.emplace(key);
    fn();
    return true;
}

bool addStartupRegistration(void (*fn)()) {
    auto& list = store().startup;
    if (std::find(list.begin(), list.end(), fn) == list.end()) list.push_back(fn);
    return true;
}

void runStartupRegistrations() {
    for (void (*fn)() : store().startup) fn();
}

}  // namespace engine::reg
