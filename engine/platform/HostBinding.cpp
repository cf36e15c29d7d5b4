// Wires the platform into the frame loop: app events, device answers and the
// orientation in the app-event phase, the input snapshot in the input phase,
// pause/focus/quit fanned out to the components' hooks, and device answers
// posted as object messages (delivered in the same frame start).
#include "engine/core/EngineHost.h"
#include "engine/core/Messages.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

void forwardToHost(const AppEvent& e) {
    switch (e.kind) {
        case AppEvent::Kind::Pause: EngineHost::dispatchAppPause(e.value); break;
        case AppEvent::Kind::Focus: EngineHost::dispatchAppFocus(e.value); break;
        case AppEvent::Kind::Quit:
            // requestQuit runs the onAppQuit hooks and ends run() after this frame.
            if (EngineHost* host = EngineHost::current()) host->requestQuit();
            else EngineHost::dispatchAppQuit();
            break;
    }
}

// Each platform instance gets the forwarding listener once.
void wire(Platform& p) {
    static uint64_t wired = 0;
    if (wired == p.generation()) return;
    wired = p.generation();
    p.app.addListener(forwardToHost);
    if (!p.hasObjectMessageSink())
        p.setObjectMessageSink([](const ObjectMessage& m) { postMessage(m.objectName, m.method, m.text); });
}

}  // namespace

void attachPlatformToHost() {
    EngineHost::addPhaseHook(Phase::AppEvents, "platform.frameEvents", [] {
        Platform& p = Platform::current();
        wire(p);
        p.deliverFrameEvents();
    });
    EngineHost::addPhaseHook(Phase::Input, "platform.input", [] { Platform::current().input.snapshot(); });
}

}  // namespace engine
