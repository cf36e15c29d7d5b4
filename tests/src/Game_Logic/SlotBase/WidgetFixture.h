/*
 * Advances the engine by hand, so widget tests can count frames and predict positions. Callbacks
 * append names to events through add, and runUntil polls a condition, often has, between frames.
 * The destructor undoes pause and time scale changes, which are static and would otherwise reach
 * the next test.
 */
#pragma once
// Feature-widget tests: the slot test host on a manual 30 fps clock, a trace of
// callbacks, and a bounded frame runner.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "SlotFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace slottest {

constexpr double kFrame30 = 1.0 / 30.0;

class WidgetTest : public SlotTest {
protected:
    ~WidgetTest() override {
        Utilities::GamePauseHelper::clear();
        engine::Time::setTimeScale(1.0f);
    }
    void frames(int n, double dt = kFrame30) { host.stepFrames(n, dt); }
    // Tests the condition before stepping, so 0 means it already held. A return of maxFrames can
    // mean it did not come true.
    int runUntil(const std::function<bool()>& done, int maxFrames = 2000, double dt = kFrame30) {
        int n = 0;
        while (!done() && n < maxFrames) {
            host.step(dt);
            ++n;
        }
        return n;
    }
    void add(std::string e) { events.push_back(std::move(e)); }
    bool has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
    static engine::SceneObject* uiObject(const std::string& name, engine::Transform* parent = nullptr) {
        auto* o = engine::SceneObject::createWith<engine::RectTransform>(name);
        if (parent) o->transform()->setParent(parent, false);
        return o;
    }

    std::vector<std::string> events;
};

}  // namespace slottest
