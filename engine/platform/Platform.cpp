/*
 * Holds the one current Platform and runs its frame-start deliveries. It is made by the first
 * current() or replaced by reset(), both under a mutex, and its address is published in an atomic
 * so that later calls need no lock. Both also attach the frame hooks, through which the frame loop
 * comes back to deliverFrameEvents().
 */
#include "engine/platform/Platform.h"

#include <atomic>
#include <mutex>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

namespace {
std::unique_ptr<Platform>& slot() {
    static std::unique_ptr<Platform> p;
    return p;
}

std::atomic<Platform*>& live() {
    static std::atomic<Platform*> p{nullptr};
    return p;
}

std::mutex& slotMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

// app is declared before files_, so its sandbox is ready when files_ is built from it.
Platform::Platform() : files_(app.sandbox()) {
    static std::atomic<uint64_t> generations{0};
    // Starts at 1, so 0 can stand for "no platform wired yet".
    generation_ = ++generations;
    auto scripted = std::make_shared<ScriptedPlatformSide>();
    scripted_ = scripted.get();
    side_ = std::move(scripted);
}

Platform& Platform::current() {
    // The acquire pairs with the release stores below: a thread that sees the pointer also sees
    // the finished platform.
    if (Platform* p = live().load(std::memory_order_acquire)) return *p;
    std::lock_guard lock(slotMutex());
    // Checked again under the lock, as another thread may have made it in the meantime.
    if (!slot()) {
        slot() = std::make_unique<Platform>();
        live().store(slot().get(), std::memory_order_release);
        // The frame hooks belong to the thread that runs the frames: a worker
        // that meets the platform first leaves their wiring to the next pump.
        if (!EngineHost::current() || MainThread::isMainThread())
            attachPlatformToHost();
        else
            MainThread::post(attachPlatformToHost);
    }
    return *slot();
}

// The old platform is destroyed here, so references taken from current() before must not be used
// afterwards.
Platform& Platform::reset() {
    std::lock_guard lock(slotMutex());
    slot() = std::make_unique<Platform>();
    live().store(slot().get(), std::memory_order_release);
    attachPlatformToHost();
    return *slot();
}

void Platform::setSandbox(const std::filesystem::path& root) {
    app.setSandbox(root);
    files_ = Files(root);
}

void Platform::setSide(std::shared_ptr<IPlatformSide> side) {
    side_ = std::move(side);
    // Null for any other kind of side; deliverFrameEvents() then skips the scripted answers.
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
        // Works on a copy, so a listener may add or remove listeners while the loop runs; such
        // changes count from the next orientation change.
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
