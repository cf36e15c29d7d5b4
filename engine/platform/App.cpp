#include "engine/platform/App.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
std::filesystem::path& defaultRoot() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

App::App() { root_ = defaultRoot().empty() ? std::filesystem::temp_directory_path() / "hallclient" : defaultRoot(); }

void App::setDefaultSandbox(const std::filesystem::path& root) { defaultRoot() = root; }

void App::setSandbox(const std::filesystem::path& root) {
    root_ = root;
    for (auto dir : {dataFolder(), persistentFolder(), streamingFolder(), temporaryFolder(), externalFolder()}) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) ENGINE_LOG_ERROR("app: cannot make folder {}: {}", dir.string(), ec.message());
    }
}

void App::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    auto hooks = quitHooks_;
    for (auto& [id, hook] : hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("app: quit hook failed: {}", e.what());
        }
    }
    post({AppEvent::Kind::Quit, false});
}

int App::addQuitHook(std::function<void()> hook) {
    quitHooks_.emplace_back(nextId_, std::move(hook));
    return nextId_++;
}

void App::removeQuitHook(int id) { std::erase_if(quitHooks_, [id](const auto& h) { return h.first == id; }); }

void App::postPause(bool paused) { post({AppEvent::Kind::Pause, paused}); }
void App::postFocus(bool focused) { post({AppEvent::Kind::Focus, focused}); }

void App::post(AppEvent e) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(e);
}

int App::addListener(std::function<void(const AppEvent&)> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void App::removeListener(int id) { std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }); }

size_t App::deliverEvents() {
    std::vector<AppEvent> events;
    {
        std::lock_guard lock(queueMutex_);
        events.swap(queue_);
    }
    for (const AppEvent& e : events) {
        auto listeners = listeners_;
        for (auto& [id, fn] : listeners) {
            try {
                fn(e);
            } catch (const std::exception& ex) {
                ENGINE_LOG_ERROR("app: event listener failed: {}", ex.what());
            }
        }
    }
    return events.size();
}

}  // namespace engine
