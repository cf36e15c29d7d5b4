#pragma once
// The platform as one object: app facts and events, screen, input, the device
// side and the sandboxed files. One is current at a time (Platform::current());
// tests call Platform::reset() for a fresh one.
//
// Frame-start work, in this order: app events to their listeners; device
// answers (permission answers, then object messages to the message sink); the
// asked screen orientation applied (deliverFrameEvents); then the input
// snapshot. The frame loop runs the two in its app-event and input phases
// (attached by Platform::current(), see HostBinding.cpp); without a loop,
// tests call beginFrame(), which does both.
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/App.h"
#include "engine/platform/Fs.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformSide.h"
#include "engine/platform/Screen.h"

namespace engine {

class Platform {
public:
    Platform();

    static Platform& current();
    // Replaces the current platform with a fresh one (all defaults).
    static Platform& reset();

    App app;
    Screen screen;
    Input input;

    // Files confined to the app's sandbox; follows setSandbox.
    const Files& files() const { return files_; }
    void setSandbox(const std::filesystem::path& root);

    IPlatformSide& side() { return *side_; }
    // The scripted stand-in when it is the side in use (always, headless), else null.
    ScriptedPlatformSide* scripted() { return scripted_; }
    void setSide(std::shared_ptr<IPlatformSide> side);

    // Where device answers go (the host routes them to scene objects). Without
    // a sink they are kept and can be taken with takeObjectMessages().
    void setObjectMessageSink(std::function<void(const ObjectMessage&)> sink) { sink_ = std::move(sink); }
    bool hasObjectMessageSink() const { return static_cast<bool>(sink_); }
    std::vector<ObjectMessage> takeObjectMessages();

    // Called with the new orientation when beginFrame applied a change.
    int addOrientationListener(std::function<void(ScreenOrientation)> listener);
    void removeOrientationListener(int id);

    void deliverFrameEvents();
    void beginFrame() {
        deliverFrameEvents();
        input.snapshot();
    }
    // Changes with every new platform (reset), so per-platform wiring can tell.
    uint64_t generation() const { return generation_; }

private:
    Files files_;
    std::shared_ptr<IPlatformSide> side_;
    ScriptedPlatformSide* scripted_ = nullptr;
    std::function<void(const ObjectMessage&)> sink_;
    std::vector<ObjectMessage> undelivered_;
    std::vector<std::pair<int, std::function<void(ScreenOrientation)>>> orientationListeners_;
    int nextId_ = 1;
    uint64_t generation_;
};

// Hooks the platform into the frame loop's phases (idempotent; done on first use).
void attachPlatformToHost();

}  // namespace engine
