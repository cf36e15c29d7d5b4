/*
 * Runs tweens that are created, configured and killed from Lua, and checks them from both sides of
 * the binding. Scripts leave their results in Lua globals; the C++ side steps the engine host by
 * quarter seconds, then reads those globals or runs Lua asserts on them. A variable that a later
 * chunk needs has to be global, because locals end with the chunk that declared them.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaTestSupport.h"
#include "engine/tween/Bindings.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

class TweenScript : public luatest::HostFixture {
protected:
    void SetUp() override {
        registerTweenBindings();
        HostFixture::SetUp();
    }
    // The base class's host is released here because engineHost, a member of the derived class,
    // would otherwise be destroyed before it.
    void TearDown() override { host.reset(); }
    EngineHost engineHost;
};

TEST_F(TweenScript, TweensAndSequencesFromScripts) {
    auto* obj = SceneObject::create("mover");
    host->setGlobal("tr", Value(obj->transform()));
    ASSERT_TRUE(run(R"(
        v = 0
        order = {}
        local t = Tweens.To(function() return v end, function(x) v = x end, 10, 1)
        t:SetEase(Ease.Linear):OnComplete(function() order[#order + 1] = "tween" end)
        local s = Tweens.Sequence()
        s:AppendInterval(0.5):AppendCallback(function() order[#order + 1] = "half" end)
        s:Append(Tweens.LocalMoveX(tr, 4, 0.5):SetEase(Ease.OutQuart))
        s:OnComplete(function() order[#order + 1] = "sequence" end)
        moved = s
    )")) << (errors.empty() ? "" : errors[0]);
    // At 0.5 seconds the plain tween is at 5, while the sequence has only just finished its
    // interval, so the move is still at 0.
    engineHost.stepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(static_cast<float>(host->global("v").asDouble()), 5);
    ASSERT_TRUE(run("x = tr.localPosition.x"));
    EXPECT_NEAR(host->global("x").asDouble(), 0, 1e-6);
    engineHost.step(0.25);
    ASSERT_TRUE(run("x = tr.localPosition.x"));
    EXPECT_NEAR(host->global("x").asDouble(), 4 * 0.9375, 1e-4);  // out-quart at half
    engineHost.step(0.25);
    // Both end at 1 second in the same frame. The plain tween was made first, and its callback is
    // expected first.
    ASSERT_TRUE(run(R"(
        assert(order[1] == "half" and order[2] == "tween" and order[3] == "sequence", table.concat(order, ","))
        assert(not moved:IsActive())
        assert(Tweens.ActiveCount() == 0)
    )")) << (errors.empty() ? "" : errors[0]);
}

TEST_F(TweenScript, KillFromAScriptCallbackAndQueries) {
    ASSERT_TRUE(run(R"(
        v = 0
        kills = 0
        t = Tweens.To(function() return v end, function(x) v = x end, 8, 2):SetEase(Ease.Linear):SetId("roll")
        t:SetLoops(2, LoopType.Yoyo):OnKill(function() kills = kills + 1 end)
        t:OnStepComplete(function() t:Kill() end)
    )"));
    // 0.75 of a 2-second loop is 0.375. Duration() covers both loops, Duration(false) a single
    // one.
    engineHost.stepFrames(3, 0.25);
    ASSERT_TRUE(run(R"(
        assert(t:IsPlaying())
        assert(math.abs(t:ElapsedPercentage(false) - 0.375) < 1e-6)
        assert(t:Duration() == 4 and t:Duration(false) == 2)
    )")) << (errors.empty() ? "" : errors[0]);
    // The first loop ends at 2 seconds, on the fifth of these steps, and the callback kills the
    // tween there. Left running, the sixth step would bring v back to 7.
    engineHost.stepFrames(6, 0.25);
    ASSERT_TRUE(run("assert(kills == 1 and not t:IsActive() and v == 8, v)")) << (errors.empty() ? "" : errors[0]);
}

TEST_F(TweenScript, SettingsHandedOverWithTweenParams) {
    ASSERT_TRUE(run(R"(
        v = 0
        done = 0
        local p = TweenParams.New():SetEase(Ease.Linear):SetLoops(2, LoopType.Yoyo):SetId("pulse")
        p = p:OnComplete(function() done = done + 1 end)
        t = Tweens.To(function() return v end, function(x) v = x end, 4, 1):SetAs(p)
    )")) << (errors.empty() ? "" : errors[0]);
    // At 1.5 seconds the second loop is half-way from 4 back to 0. One half-loop remains, so done
    // must still be 0, and killing by id must not count as completing.
    engineHost.stepFrames(6, 0.25);
    ASSERT_TRUE(run(R"(
        assert(math.abs(v - 2) < 1e-5, v)   -- half-way back on the yoyo loop
        assert(t.id == "pulse" and Tweens.KillById("pulse") == 1 and done == 0)
    )")) << (errors.empty() ? "" : errors[0]);
}

}  // namespace
