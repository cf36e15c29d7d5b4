#include "engine/core/Scenes.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct State {
    std::string active;
    std::optional<std::string> pending;
    std::unordered_map<std::string, Scenes::Builder> builders;
    Scenes::TemplateLoader loader;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> loaded;
    int nextId = 1;
    int unloadCount = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void Scenes::load(std::string name) { state().pending = std::move(name); }
const std::string& Scenes::activeName() { return state().active; }
bool Scenes::switchPending() { return state().pending.has_value(); }
void Scenes::registerBuilder(std::string name, Builder builder) { state().builders[std::move(name)] = std::move(builder); }
void Scenes::setTemplateLoader(TemplateLoader loader) { state().loader = std::move(loader); }

int Scenes::onLoaded(std::function<void(const std::string&)> fn) {
    int id = state().nextId++;
    state().loaded.emplace_back(id, std::move(fn));
    return id;
}

void Scenes::removeLoaded(int id) {
    std::erase_if(state().loaded, [id](const auto& p) { return p.first == id; });
}

void Scenes::unloadUnusedAssets() { ++state().unloadCount; }
int Scenes::unloadUnusedAssetsCount() { return state().unloadCount; }

void Scenes::applyPending() {
    auto& s = state();
    if (!s.pending) return;
    std::string name = std::move(*s.pending);
    s.pending.reset();
    Builder build;
    if (auto it = s.builders.find(name); it != s.builders.end()) build = it->second;
    if (!build && s.loader) build = s.loader(name);
    if (!build) {
        ENGINE_LOG_ERROR("scene '{}' not found; staying in '{}'", name, s.active);
        return;
    }
    detail::World::get().destroyAll(true);
    s.active = name;
    try {
        build();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("building scene '{}' failed: {}", name, e.what());
    }
    auto callbacks = s.loaded;
    for (auto& [id, fn] : callbacks) {
        try {
            fn(name);
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("scene loaded callback failed: {}", e.what());
        }
    }
}

void Scenes::reset() {
    state().active.clear();
    state().pending.reset();
}

}  // namespace engine
