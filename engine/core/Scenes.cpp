/*
 * Turns a requested scene name into a built scene, with one process-wide state record behind the
 * static calls. load() only stores the request; applyPending() takes it, picks a build function,
 * clears the old objects, runs the builder and then calls the loaded listeners. A failed lookup or
 * build goes through fail() to the failure listeners instead.
 */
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
    std::vector<std::pair<int, std::function<void(const std::string&, const std::string&)>>> failed;
    // Shared by both listener lists, so an id is unique across them and passing it to the other
    // list's remove call does nothing.
    int nextId = 1;
    int unloadCount = 0;
};

State& state() {
    static State s;
    return s;
}

// One error line, then every failure listener (a listener that throws is logged too).
void fail(const std::string& name, const std::string& why) {
    ENGINE_LOG_ERROR("{}", why);
    // Iterates over a copy, so a listener may add or remove listeners here; one removed during the
    // loop is still called this time.
    auto listeners = state().failed;
    for (auto& [id, fn] : listeners) {
        try {
            fn(name, why);
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("scene failure callback failed: {}", e.what());
        }
    }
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

int Scenes::onFailed(std::function<void(const std::string&, const std::string&)> fn) {
    int id = state().nextId++;
    state().failed.emplace_back(id, std::move(fn));
    return id;
}

void Scenes::removeFailed(int id) {
    std::erase_if(state().failed, [id](const auto& p) { return p.first == id; });
}

void Scenes::unloadUnusedAssets() { ++state().unloadCount; }
int Scenes::unloadUnusedAssetsCount() { return state().unloadCount; }

void Scenes::applyPending() {
    auto& s = state();
    if (!s.pending) return;
    std::string name = std::move(*s.pending);
    // Cleared before any hook, builder or listener runs, so a load() made by one of them stays
    // queued for the next call.
    s.pending.reset();
    Builder build;
    std::string why;
    // A registered builder wins; an empty one falls through to the loader. The copy stays callable
    // even if the name is registered again while it runs.
    if (auto it = s.builders.find(name); it != s.builders.end()) build = it->second;
    if (!build && s.loader) {
        try {
            build = s.loader(name, why);
        } catch (const std::exception& e) {
            build = nullptr;
            why = e.what();
        }
    }
    if (!build) {
        fail(name, "scene '" + name + "' not found" + (why.empty() ? "" : " (" + why + ")") + "; staying in '" +
                       s.active + "'");
        return;
    }
    detail::World::get().destroyAll(true);
    // Set before building so that code run by the builder already reads the new name; it stays set
    // if the build throws.
    s.active = name;
    try {
        build();
    } catch (const std::exception& e) {
        // Half a scene is worse than none.
        detail::World::get().destroyAll(true);
        fail(name, "scene '" + name + "' did not build: " + e.what());
        return;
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
    // Listeners, the loader and the id counter also survive.
    state().active.clear();
    state().pending.reset();
}

}  // namespace engine
