/*
 * Checks that what the platform queues reaches components through the EngineHost frame loop.
 * Device code, app events and input are fed in between steps, and the next host.step delivers them
 * before the components' onUpdate runs. Both tests reset the Platform before creating the host,
 * then run one step so that the objects are live before anything is posted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

struct AppWatcher : Component {
    std::vector<std::string> seen;
    void onAppPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void onAppFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void onAppQuit() override { seen.push_back("quit"); }
    // Records on every update, so the place of the "w=" entry shows which events arrived before
    // the update of the same frame.
    void onUpdate() override {
        const Platform& p = Platform::current();
        if (p.input.mouseDown(0)) seen.push_back("click");
        seen.push_back("w=" + std::to_string(p.screen.width()));
    }
};

struct PayReceiver : Component {
    std::vector<std::string> answers;
    void OnPayResult(const std::string& text) { answers.push_back(text); }
};

}  // namespace

TEST(HostBinding, DeviceAnswersReachTheNamedObjectAtTheNextFrameStart) {
    reg::runOnce("test.PayReceiver", [] {
        // Object messages name their method by a string, so OnPayResult is registered under that
        // text to be found at delivery.
        reg::Class<PayReceiver>("PayReceiver").base<Component>().method("OnPayResult", &PayReceiver::OnPayResult, reg::message);
    });
    Platform& p = Platform::reset();
    EngineHost host;
    auto* receiver = SceneObject::create("PayReceiver")->add<PayReceiver>();
    p.scripted()->onStatic("com.example.base.DeviceApi", "startPay", [&](const std::vector<DeviceValue>&) {
        p.scripted()->sendObjectMessage("PayReceiver", "OnPayResult", "paid");
        // No object has this name. The message must vanish without disturbing the one before it.
        p.scripted()->sendObjectMessage("Nobody", "OnPayResult", "lost");
        return DeviceValue{};
    });
    host.step(0.02);
    callStaticVoid(p.side(), "com.example.base.DeviceApi", "startPay");
    EXPECT_TRUE(receiver->answers.empty());
    host.step(0.02);
    EXPECT_EQ(receiver->answers, std::vector<std::string>{"paid"});
}

TEST(HostBinding, FrameLoopDeliversAppEventsOrientationAndInputAtFrameStart) {
    Platform& p = Platform::reset();
    p.screen.setSize(1280, 720);
    EngineHost host;
    auto* watcher = SceneObject::create("watcher")->add<AppWatcher>();
    host.step(0.02);
    // Drops what the first frame recorded, so the list below holds one frame's entries only.
    watcher->seen.clear();

    // Asked during a frame, seen in the next one.
    p.app.postPause(true);
    p.app.postFocus(false);
    p.screen.setOrientation(ScreenOrientation::Portrait);
    p.input.pressMouse(0);
    host.step(0.02);
    // Portrait turns the 1280 by 720 screen, so the update already sees width 720.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"pause", "blur", "click", "w=720"}));
    watcher->seen.clear();
    host.step(0.02);
    // The button was never released, yet no second "click" appears: mouseDown reports the press
    // for one frame.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"w=720"}));

    watcher->seen.clear();
    p.app.quit();
    host.step(0.02);
    EXPECT_EQ(watcher->seen.front(), "quit");
    EXPECT_TRUE(host.quitRequested());
}
