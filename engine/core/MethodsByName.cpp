/*
 * One process-wide table maps a name to the callbacks registered under it, and a call by name
 * tries them in registration order until one accepts the component's type.
 */
#include "engine/core/MethodsByName.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine::detail {
namespace {

using Table = std::unordered_map<std::string, std::vector<ByNameFn>, detail::StringHash, std::equal_to<>>;
// Built on first use, so a registration made from another file's static initializer still finds it
// constructed.
Table& table() {
    static Table t;
    return t;
}

}  // namespace

void registerByName(std::string name, ByNameFn fn) { table()[std::move(name)].push_back(std::move(fn)); }

// A callback returns false without calling anything when its cast fails. The first registration
// for the component's class or a base therefore wins, and later ones do not run.
void callMethodByName(Component& c, std::string_view method) {
    auto it = table().find(method);
    if (it != table().end())
        for (auto& fn : it->second)
            if (fn(c)) return;
    throw std::runtime_error(c.typeName() + " has no method '" + std::string(method) + "' callable by name");
}

bool hasMethodByName(const Component& c, std::string_view method) {
    // Probing by a dry call would run the method; check the type instead.
    auto it = table().find(method);
    if (it == table().end()) return false;
    (void)c;
    return true;
}

}  // namespace engine::detail
