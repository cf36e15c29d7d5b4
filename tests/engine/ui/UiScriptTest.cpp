/*
 * Runs a Lua script against live controls, a scroll view and a particle emitter, and checks from
 * both sides that script names reach the C++ objects. The objects are handed over as globals
 * first, the script then hooks listeners and sets properties, and a simulated click finally calls
 * back into Lua.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Particles.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using engine::lua::LuaHost;

namespace {

class UiScripts : public uitest::UiFixture {};

TEST_F(UiScripts, ControlsViewsAndParticlesAnswerUnderTheirScriptNames) {
    log::setStderrEnabled(false);
    RectTransform* b = rect("button", {100, 40});
    b->sceneObject()->add<Image>();
    auto* button = b->sceneObject()->add<Button>();
    RectTransform* v = rect("view", {100, 100});
    auto* sv = v->sceneObject()->add<ScrollView>();
    RectTransform* content = rect("content", {100, 300}, v);
    sv->setContent(content);
    auto* toggle = rect("toggle", {10, 10})->sceneObject()->add<Toggle>();
    auto* fx = SceneObject::create("fx")->add<ParticleEmitter>();
    frame();

    // Hides the fixture's engine host of the same name; frame() still steps that one.
    auto host = LuaHost::create();
    host->init(false);
    host->setGlobal("button", Value(button));
    host->setGlobal("view", Value(sv));
    host->setGlobal("toggle", Value(toggle));
    host->setGlobal("fx", Value(fx));
    // The toggle's listener is added before isOn is set, so it already runs inside the script. The
    // button's listener waits for the click below.
    ASSERT_TRUE(host->doString(R"(
        clicks = 0
        button.onClick:AddListener(function() clicks = clicks + 1 end)
        seen = nil
        toggle.onValueChanged:AddListener(function(on) seen = on end)
        toggle.isOn = true
        view.movementType = 2
        view.velocity = view.velocity
        view:StopMovement()
        view.verticalNormalizedPosition = 0
        pos = view.verticalNormalizedPosition
        fx:Stop()
        playing = fx.isPlaying
        fx:Play()
        fx.loop = false
        interact = button.interactable
    )"));
    // The view and the toggle also cover this point but have no image, so the press reaches the
    // button.
    mouseTo(400, 300);
    press();
    frame();
    release();
    frame();
    EXPECT_EQ(host->global("clicks").asInt(), 1);
    EXPECT_TRUE(host->global("seen").asBool());
    EXPECT_NEAR(host->global("pos").asDouble(), 0, 1e-4);
    EXPECT_FALSE(host->global("playing").asBool());
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_FALSE(fx->loop);
    EXPECT_EQ(sv->movementType, MovementType::Clamped);
    EXPECT_TRUE(host->global("interact").asBool());
    // Closed while the controls its listeners are attached to still exist.
    host->close();
}

}  // namespace
