/*
 * Drives button components through a simulated pointer and compares the callbacks, sprites and
 * shader values that result. A shared fixture puts one object under the pointer, and each derived
 * fixture adds its own component and appends callback names to a list, so most checks compare the
 * whole order of events. Time advances only through explicit frames, which makes hold lengths
 * exact and repeatable. The app-wide click hook is static state shared by all buttons, so teardown
 * has to clear it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/LongPress.h"
#include "Game_Logic/Utils/MyIconButton.h"
#include "Game_Logic/Utils/UIButton.h"
#include "PexaBase5/EventTriggerListener.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using Fx = UIButton::eBtnEffectTpye;

// A button centred on the 800x600 screen, pressed and released through the pointer.
class ButtonFixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerButtonBindings();
        button = rect("button", {100, 50})->sceneObject();
        image = button->add<engine::Image>();
    }
    // The hook is static and outlives a test, while the lambda put there captures that test's
    // locals by reference. Left set, a click in a later test would call into dead variables.
    void TearDown() override {
        Utilities::EventTriggerListener::onAllClick = nullptr;
        UiFixture::TearDown();
    }
    void hover() {
        mouseTo(400, 300);
        frame();
    }
    // Press, hold for `seconds` in frames of 1/8 s (exact in binary), release.
    void pressFor(double seconds) {
        // Runs one frame right after the press and then more until the hold is reached, so a hold
        // rounds up to whole frames and lasts at least one. For 0.2 that is 2 frames (0.25 s), for
        // 0.3 it is 3 (0.375 s), for 2.5 exactly 20. The 1e-9 keeps an exact multiple from gaining
        // a frame.
        hover();
        press();
        frame(kDt);
        for (double t = kDt; t < seconds - 1e-9; t += kDt) frame(kDt);
        release();
        frame(kDt);
    }
    static constexpr double kDt = 0.125;
    void leave() {
        mouseTo(10, 10);
        frame();
    }

    engine::SceneObject* button = nullptr;
    engine::Image* image = nullptr;
};

// Records the five pointer callbacks by name in the order they arrive. The long-press callback is
// left unset here because its mere presence decides whether a timer runs; tests that want it call
// trackLongPress().
class UIButtonTest : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        image->setMaterial(std::make_shared<engine::Material>(UIButton::kDefaultShader));
        btn = UIButton::Get(button);
        for (auto [name, cb] : {std::pair{"click", &btn->onClick}, {"down", &btn->onDown}, {"up", &btn->onUp},
                                {"enter", &btn->onEnter}, {"exit", &btn->onExit}})
            *cb = [this, name = std::string(name)](engine::SceneObject* o) {
                EXPECT_EQ(o, button);
                events.push_back(name);
            };
    }
    void trackLongPress() {
        btn->onLongPress = [this](engine::SceneObject* o, bool reached) {
            EXPECT_EQ(o, button);
            events.push_back(reached ? "long:true" : "long:false");
        };
    }
    // Reads the effect from whichever material the image holds now, so it keeps working after the
    // shader swap. The image must have a material.
    int shaderType() const { return image->material()->getInt(engine::propertyId("_type")); }

    UIButton* btn = nullptr;
    std::vector<std::string> events;
};

// The effect follows the last pointer step, not the pointer's position: hovering gives Light,
// pressing Dark, and releasing gives None although the pointer is still over the button.
TEST_F(UIButtonTest, GetAddsOnceRunsTheStartStepAndSwapsInTheButtonShader) {
    EXPECT_EQ(UIButton::Get(button), btn);
    EXPECT_EQ(btn->m_image.get(), image);
    EXPECT_FLOAT_EQ(btn->longPressTime(), 2.0f);
    hover();
    ASSERT_EQ(image->material()->shaderName(), UIButton::kButtonShader);
    EXPECT_EQ(shaderType(), static_cast<int>(Fx::Light));
    auto swapped = image->material();
    press();
    frame();
    EXPECT_EQ(shaderType(), static_cast<int>(Fx::Dark));
    EXPECT_EQ(image->material(), swapped);  // swapped once, then only "_type" changes
    release();
    frame();
    EXPECT_EQ(shaderType(), static_cast<int>(Fx::None));
    leave();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

// The 2.5 s hold is 20 frames, past the 2 s limit, so the report comes during the hold. The
// release then adds no second report, but the ordinary click still follows.
TEST_F(UIButtonTest, AHeldPressReportsTrueOnceAndNoFalseAtRelease) {
    trackLongPress();
    pressFor(2.5);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "long:true", "up", "click"}));
    EXPECT_FALSE(btn->pressed());
}

// A hold of 8 frames, 1 s, ends below the limit, so the false report is sent at release, ahead of
// "up". The 30 further frames give a leftover timer the chance to fire, and the count must stay at
// five.
TEST_F(UIButtonTest, AShortPressReportsFalseAtReleaseAndTheTimerNeverFires) {
    trackLongPress();
    pressFor(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "long:false", "up", "click"}));
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(UIButtonTest, WithoutALongPressCallbackNoTimerRuns) {
    hover();
    press();
    frame();
    EXPECT_TRUE(btn->pressed());
    // Has to be asked while the button is still held, since after the release an absent timer
    // would prove nothing.
    EXPECT_FALSE(btn->isInvoking("OnLongPressTimer"));
    release();
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

// The hook and the button's own callback write to the same list, which is what makes their order
// visible: "click" is second to last and "all" is last.
TEST_F(UIButtonTest, ClicksReachTheAppWideHookAfterTheButton) {
    std::vector<engine::SceneObject*> all;
    Utilities::EventTriggerListener::onAllClick = [&](engine::SceneObject* o) {
        all.push_back(o);
        events.push_back("all");
    };
    pressFor(0.2);
    EXPECT_EQ(all, std::vector<engine::SceneObject*>{button});
    EXPECT_EQ(events.back(), "all");
    EXPECT_EQ(events[events.size() - 2], "click");
}

TEST_F(UIButtonTest, DisabledGreysCaptionAndShaderAndIgnoresThePointer) {
    auto* caption = engine::SceneObject::create("caption", button->transform());
    auto* label = caption->add<engine::Label>();
    label->setText("OK");
    auto* shadow = caption->add<engine::ShadowEffect>();
    // Differs from the grey in every colour channel, so the later check can tell a restored colour
    // from one that was left grey.
    shadow->effectColor = {0.1f, 0.2f, 0.3f, 1.0f};
    btn->m_text = label;
    trackLongPress();

    btn->setDisabled(true);
    EXPECT_EQ(label->text(), "<color=#999999>OK</color>");
    EXPECT_EQ(shadow->effectColor, (engine::Color{0.27f, 0.27f, 0.27f, 1.0f}));
    EXPECT_EQ(shaderType(), static_cast<int>(Fx::Gray));
    // Longer than the long-press limit, so the empty list also shows that no timer was started
    // while disabled.
    pressFor(2.5);
    leave();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(shaderType(), static_cast<int>(Fx::Gray));  // hover and press leave the grey
    btn->SetShader(Fx::Light);
    EXPECT_EQ(shaderType(), static_cast<int>(Fx::Gray));

    btn->setDisabled(false);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(shadow->effectColor, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(shaderType(), static_cast<int>(Fx::None));
    // Changes the caption between two disabled phases. The second greying must wrap "Go"; a plain
    // text remembered from the first phase would bring "OK" back.
    btn->SetText("Go");
    btn->setDisabled(true);
    EXPECT_EQ(label->text(), "<color=#999999>Go</color>");
    btn->SetFontSize(31);
    EXPECT_EQ(label->fontSize(), 31);
}

// Switching off and on again during a press cancels the timer and its report, so neither long:true
// nor long:false appears. The button is enabled again by the time of the release, hence "up" and
// "click" still arrive.
TEST_F(UIButtonTest, DisablingMidPressDropsTheLongPress) {
    trackLongPress();
    hover();
    press();
    frame();
    btn->setDisabled(true);
    btn->setDisabled(false);
    for (int i = 0; i < 30; ++i) frame();
    release();
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

// Without a material there is nothing to carry the effect, and none may be created in its place.
// The hold is 3 frames, well under the limit, so the long press reports false.
TEST_F(UIButtonTest, AnImageWithoutMaterialKeepsNoneButEventsStillArrive) {
    image->setMaterial(nullptr);
    trackLongPress();
    pressFor(0.3);
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "long:false", "up", "click"}));
    btn->SetText("no caption");  // nothing to show it on
}

// The exception must not escape into the frame loop; it is logged once with the callback's name
// and its message. The throwing lambda replaced the recording one, so "up" is the last event in
// the list.
TEST_F(UIButtonTest, ScriptCallbacksThatFailAreLogged) {
    testsupport::LogCapture logs;
    btn->onClick = [](engine::SceneObject*) { throw std::runtime_error("bad click"); };
    pressFor(0.2);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "UIButton.onClick exception: bad click"), 1);
    EXPECT_EQ(events.back(), "up");
}

// The script shortens the limit to 0.5 s, and the 0.8 s hold runs 7 frames, 0.875 s, so the press
// counts as long. OnSelect is called twice but recorded once, because the second call comes while
// the button is disabled.
TEST_F(UIButtonTest, ScriptsDriveTheButton) {
    testsupport::ScriptHost lua;
    lua.set("obj", engine::Value(button));
    ASSERT_TRUE(lua.run(R"(
        local b = UIButton.Get(obj)
        b.longPressTime = 0.5
        got = {}
        b.onLongPress = function(o, reached) got[#got + 1] = tostring(reached) end
        b.onSelect = function(o) got[#got + 1] = "select" end
        b:OnSelect()
        b:SetShader(UIButton.eBtnEffectTpye.Dark)
        b:setDisabled(true)
        b:OnSelect()
        b:setDisabled(false)
    )"));
    EXPECT_FLOAT_EQ(btn->longPressTime(), 0.5f);
    pressFor(0.8);
    ASSERT_TRUE(lua.run("assert(#got == 2 and got[1] == 'select' and got[2] == 'true', table.concat(got, ','))"));
}

// ---- icon buttons ----

std::shared_ptr<engine::Sprite> sprite(const char* name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::AssetRect{0, 0, 8, 8});
}

class IconButtonTest : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        // The object stays inactive while the components are added and filled, so they wake only
        // once the image fields and target graphic are in place.
        button->setActive(false);
        images = button->add<ButtonImage>();
        images->imageFields = engine::Array<std::shared_ptr<ImageField>>(3);
        for (int i = 0; i < 2; ++i) {
            auto* rt = rect(i == 0 ? "iconA" : "iconB", {20, 20}, button->transform());
            rt->setAnchoredPosition({10.0f * i, 5});
            auto f = std::make_shared<ImageField>();
            f->imgIcon = rt->sceneObject()->add<engine::Image>();
            f->normalSprite = sprite(i == 0 ? "a_normal" : "b_normal");
            // Only the first icon gets a highlighted sprite, which leaves the second to show the
            // fallback to its normal one.
            if (i == 0) f->highlightedSprite = sprite("a_high");
            f->pressedSprite = sprite("pressed");
            f->selectedSprite = sprite("selected");
            f->disabledSprite = sprite("disabled");
            f->pressedOffsetY = -4;
            images->imageFields[i] = f;
        }  // the third slot stays empty
        icon = button->add<MyIconButton>();
        icon->setTargetGraphic(image);
        button->setActive(true);
        frame();
    }
    std::string spriteOf(int i) const {
        auto s = images->imageFields[i]->imgIcon->sprite();
        return s ? s->name() : "";
    }
    // SetUp never assigns rtIcon, so this relies on the component having filled it in. Valid for
    // icons 0 and 1 only, as slot 2 is null.
    engine::Vector3 posOf(int i) const { return images->imageFields[i]->rtIcon->anchoredPosition3D(); }

    ButtonImage* images = nullptr;
    MyIconButton* icon = nullptr;
};

TEST_F(IconButtonTest, IconsSwapAndShiftWhilePressed) {
    hover();
    press();
    frame();
    // The press also selects the button, whose select shows the selected sprite last.
    EXPECT_EQ(spriteOf(0), "selected");
    EXPECT_EQ(posOf(0), (engine::Vector3{0, 1, 0}));
    // A second press step on icons that are already shifted. The offset counts from the rest
    // position, so y stays at 5 - 4 = 1 and does not drop on to -3.
    images->OnPointerDown();
    EXPECT_EQ(spriteOf(1), "pressed");
    EXPECT_EQ(posOf(1), (engine::Vector3{10, 1, 0}));
    release();
    frame();
    EXPECT_EQ(spriteOf(0), "a_high");
    EXPECT_EQ(spriteOf(1), "b_normal");  // no highlighted sprite: the normal one
    EXPECT_EQ(posOf(1), (engine::Vector3{10, 5, 0}));
}

TEST_F(IconButtonTest, InteractableSwitchesSpritesAndRaycastsAndBlocksPresses) {
    icon->setInteractable(false);
    EXPECT_EQ(spriteOf(0), "disabled");
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_FALSE(icon->interactable());
    icon->setInteractable(true);
    EXPECT_EQ(spriteOf(1), "b_normal");
    EXPECT_TRUE(image->raycastTarget);
    images->setEnabled(false);
    hover();
    press();
    frame();
    EXPECT_EQ(spriteOf(0), "a_normal");  // a disabled ButtonImage shows nothing new
    images->setInteractable(false);      // except this, enabled or not
    EXPECT_EQ(spriteOf(0), "disabled");
}

// Whether onLongPress is set picks the mode: with it, a long hold gives one report and no steps;
// without it, a hold repeats steps at the doOneTime interval, in seconds.
TEST_F(IconButtonTest, LongPressAndRepeatedSteps) {
    struct Case {
        bool longPress;
        float doOneTime;
        double hold;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {true, 0.5f, 3.0, {"down", "long:true", "up"}},
        {true, 0.5f, 1.0, {"down", "long:false", "step", "up"}},  // an early release also steps once
        {false, 0.5f, 0.5, {"down", "step", "up"}},                // a tap steps once
        {false, 0.5f, 3.0, {"down", "step", "step", "up"}},        // the first interval starts with the hold's end
        {false, 0.0f, 3.0, {"down", "up"}},                        // no repeat interval
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        // The same button serves each case, so a callback from the case before has to be removed
        // or the repeat cases would run in the other mode.
        icon->onLongPress = nullptr;
        if (c.longPress)
            icon->onLongPress = [&](engine::SceneObject*, bool r) { got.push_back(r ? "long:true" : "long:false"); };
        icon->doOnLongPress = [&](engine::SceneObject*, bool r) {
            EXPECT_TRUE(r);
            got.push_back("step");
        };
        icon->onDown = [&](engine::SceneObject*) { got.push_back("down"); };
        icon->onUp = [&](engine::SceneObject*) { got.push_back("up"); };
        icon->setDoOneTime(c.doOneTime);
        pressFor(c.hold);
        EXPECT_EQ(got, c.expected) << "hold " << c.hold << " long " << c.longPress;
        // Moves the pointer off so that the next case starts with a fresh enter.
        leave();
    }
}

// ---- long-press tiles ----

class LongPressTest : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        tile = button->add<LongPress>();
        tile->onLongPress = [this] { events.push_back("long"); };
        tile->onLongClick = [this] { events.push_back("click"); };
        tile->onKeepLongPress = [this] { ++kept; };
        tile->onClick.add([this] { events.push_back("button"); });
    }
    LongPress* tile = nullptr;
    std::vector<std::string> events;
    int kept = 0;
};

TEST_F(LongPressTest, AShortPressClicksAndAHoldPressesOnceThenKeepsEveryFrame) {
    EXPECT_FLOAT_EQ(tile->longPressTime(), 2.0f);
    pressFor(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "button"}));
    EXPECT_EQ(kept, 0);
    events.clear();
    pressFor(2.5);  // 20 frames held: the long press in frame 16, kept in frames 16..20
    EXPECT_EQ(events, (std::vector<std::string>{"long", "button"}));
    EXPECT_EQ(kept, 5);
    for (int i = 0; i < 5; ++i) frame(kDt);
    EXPECT_EQ(kept, 5);
}

// The 20 frames after leaving add up to 2.5 s, past the limit, with the pointer button still down;
// neither they nor the release outside may report anything.
TEST_F(LongPressTest, LeavingTheTileCancelsEverything) {
    hover();
    press();
    frame(kDt);
    leave();
    for (int i = 0; i < 20; ++i) frame(kDt);
    release();
    frame(kDt);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(kept, 0);
    // Called directly, the timer step reports even though no press is active. It does not check
    // for one itself, so leaving has to stop the timer.
    tile->onLongPressTimer();
    EXPECT_EQ(events, std::vector<std::string>{"long"});
}

}  // namespace
