#include "engine/platform/Platform.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::unique_ptr<Platform>& slot() {
    static std::unique_ptr<Platform> p;
    return p;
}
}  // namespace

Platform::Platform() : files_(app.sandbox()) {
    static std::atomic<uint64_t> generations{0};
    generation_ = ++generations;
    auto scripted = std::make_shared<ScriptedPlatformSide>();
    scripted_ = scripted.get();
    side_ = std::move(scripted);
}

Platform& Platform::current() {
    if (!slot()) {
        slot() = std::make_unique<Platform>();
        attachPlatformToHost();
    }
    return *slot();
}

Platform& Platform::reset() {
    slot() = std::make_unique<Platform>();
    attachPlatformToHost();
    return *slot();
}

void Platform::setSandbox(const std::filesystem::path& root) {
    app.setSandbox(root);
    files_ = Files(root);
}

void Platform::setSide(std::shared_ptr<IPlatformSide> side) {
    side_ = std::move(side);
    scripted_ = dynamic_cast<ScriptedPlatformSide*>(side_.get());
}

std::vector<ObjectMessage> Platform::takeObjectMessages() {
    std::vector<ObjectMessage> out;
    out.swap(undelivered_);
    return out;
}

int Platform::addOrientationListener(std::function<void(ScreenOrientation)> listener) {
    orientationListeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void Platform::removeOrientationListener(int id) {
    std::erase_if(orientationListeners_, [id](const auto& l) { return l.first == id; });
}

void Platform::deliverFrameEvents() {
    app.deliverEvents();
    if (scripted_) {
        scripted_->deliver([this](const ObjectMessage& m) {
            if (sink_) sink_(m);
            else undelivered_.push_back(m);
        });
    }
    if (screen.applyPending(input.deviceOrientation)) {
        auto listeners = orientationListeners_;
        for (auto& [id, fn] : listeners) {
            try {
                fn(screen.orientation());
            } catch (const std::exception& e) {
                ENGINE_LOG_ERROR("platform: orientation listener failed: {}", e.what());
            }
        }
    }
}

}  // namespace engine
