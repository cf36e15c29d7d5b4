/*
 * Drives a state animator and a timeline player from Lua and checks what scripts can read back.
 * C++ parses both assets from JSON, puts the two components on one object and publishes them as
 * globals. A first script subscribes and starts playback, C++ steps the frames, and a second
 * script asserts on the result.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaTestSupport.h"

using namespace engine;

namespace {

class AnimScript : public luatest::HostFixture {
protected:
    void SetUp() override {
        registerAnimBindings();
        HostFixture::SetUp();
    }
    // Derived members are destroyed before base ones, so without this reset the inherited host
    // would outlive engineHost.
    void TearDown() override { host.reset(); }
    std::string lastError() const { return errors.empty() ? "" : errors.back(); }
    EngineHost engineHost;
};

TEST_F(AnimScript, AnimatorAndTimelineFromScripts) {
    auto controller = std::make_shared<ControllerData>();
    std::string error;
    ASSERT_TRUE(parseController(parseJson(R"({"parameters": [{"name": "go", "type": "Trigger"}],
        "layers": [{"states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Hit", "length": 0.5}],
                    "transitions": [{"from": "Idle", "to": "Hit", "conditions": [{"parameter": "go"}]}]}]})")
                                    .value(),
                                *controller, nullptr, error))
        << error;
    auto* obj = SceneObject::create("fish");
    auto* a = obj->add<StateAnimator>();
    a->setController(controller);
    auto* p = obj->add<TimelinePlayer>();
    auto tl = std::make_shared<TimelineData>();
    ASSERT_TRUE(parseTimeline(parseJson(R"({"duration": 0.5, "markers": [{"time": 0.1, "name": "boom"}]})").value(), *tl,
                              nullptr, error));
    p->setTimeline(tl);
    host->setGlobal("animator", Value(a));
    host->setGlobal("director", Value(p));
    // The listeners are added before Play so no event is missed, and the counters are globals so
    // the second script can read them.
    ASSERT_TRUE(run(R"(
        heard = {}
        stops = 0
        director.notified:AddListener(function(d, name, t) heard[#heard + 1] = name end)
        director.stopped:AddListener(function() stops = stops + 1 end)
        director:Play()
        animator:SetTrigger("go")
    )")) << lastError();
    // Six steps cover 0.6 s, past the 0.1 s marker and the 0.5 s end of the timeline. Hit does not
    // loop, so its normalized time reads 1.0 and not 0.6 / 0.5 = 1.2.
    engineHost.stepFrames(6, 0.1);
    ASSERT_TRUE(run(R"(
        local info = animator:GetCurrentAnimatorStateInfo(0)
        assert(info:IsName("Hit"), "state")
        assert(math.abs(info.normalizedTime - 1.0) < 1e-4, info.normalizedTime)
        assert(info.shortNameHash == StateAnimator.StringToHash("Hit"))
        assert(heard[1] == "boom" and #heard == 1)
        assert(stops == 1 and director.state == PlayState.Stopped)
        assert(animator:Play("Nope") == false)
    )")) << lastError();
}

}  // namespace
