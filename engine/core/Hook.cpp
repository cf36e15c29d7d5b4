/*
 * Keeps a process-wide set of live hooks and answers queries by walking it, with one mutex
 * guarding both the set and the walk. Normal construction enters a hook and destruction takes it
 * out, while a copy stays outside, so queries see only the originals. The query for empty product
 * hooks filters the result of the general one.
 */
#include "engine/core/Hook.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace engine {

namespace {

// Hooks are static members as often as not: the registry is made on first use.
struct Registry {
    std::mutex mutex;
    std::set<const HookBase*> live;
};

Registry& registry() {
    static Registry* r = new Registry;  // outlives every static hook's destructor
    return *r;
}

}  // namespace

HookBase::HookBase(std::string_view name, std::string_view owner, HookUse use)
    : name_(name), owner_(owner), use_(use), registered_(true) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.live.insert(this);
}

HookBase::HookBase(const HookBase& other)
    : name_(other.name_), owner_(other.owner_), use_(other.use_), registered_(false) {}

HookBase::~HookBase() {
    // A detached copy was never entered, so it skips the lock and the lookup.
    if (!registered_) return;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.live.erase(this);
}

namespace hooks {

std::vector<Entry> of(std::string_view owner) {
    std::map<std::string, Entry> byName;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const HookBase* h : r.live) {
        if (!owner.empty() && h->owner() != owner) continue;
        // The owner and use shown are those of the first hook met under a name; later ones change
        // only the filled flag.
        auto [it, fresh] = byName.try_emplace(h->name(), Entry{h->name(), h->owner(), h->use(), h->filled()});
        if (!fresh) it->second.filled = it->second.filled && h->filled();
    }
    std::vector<Entry> out;
    out.reserve(byName.size());
    // The map iterates in key order, which is what sorts the result.
    for (auto& [name, e] : byName) out.push_back(std::move(e));
    return out;
}

std::vector<std::string> unfilled(std::string_view owner) {
    std::vector<std::string> out;
    for (const Entry& e : of(owner))
        if (e.use == HookUse::Product && !e.filled) out.push_back(e.name);
    return out;
}

}  // namespace hooks

}  // namespace engine
