/*
 * Checks the two press effects, one moving a child label and one scaling the button, by pressing
 * with the mouse and letting the tweens run out. Each effect has a resting state that it must
 * return to after a release, and at once when the object is disabled. The pointer is placed over
 * the button during set-up, so a press lands on it without further moves.
 */
#include <gtest/gtest.h>

#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/UIButtonOffset.h"
#include "Game_Logic/Utils/UIButtonScale.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace {

// A 100x50 button centred on the screen with a child label that the effects move.
class PressEffectTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerButtonBindings();
        obj = rect("btn", {100, 50})->sceneObject();
        obj->add<engine::Image>();
        button = obj->add<engine::Button>();
        label = rect("label", {10, 10}, obj->transform());
        mouseTo(400, 300);
        frame();
    }
    void settle() {
        // Six frames make 0.3 s, enough for a press or release tween to finish.
        for (int i = 0; i < 6; ++i) frame(0.05);
    }
    engine::SceneObject* obj = nullptr;
    engine::Button* button = nullptr;
    engine::RectTransform* label = nullptr;
};

TEST_F(PressEffectTest, OffsetMovesToThePressedPositionItselfAndBack) {
    for (engine::Vector3 rest : {engine::Vector3{0, 0, 0}, engine::Vector3{5, 7, 0}}) {
        // The resting place is set before the effect is added, because that is where a release has
        // to bring the label back.
        label->setLocalPosition(rest);
        auto* fx = obj->add<UIButtonOffset>();
        fx->tweenTarget = engine::Ref<engine::Transform>(label);
        frame();
        press();
        settle();
        // The pressed position is absolute, not added to the rest: from (5, 7) the label goes to
        // (2, -2), not to (7, 5).
        EXPECT_EQ(label->localPosition(), (engine::Vector3{2, -2, 0}));
        release();
        settle();
        EXPECT_EQ(label->localPosition(), rest);
        // Removed at once, so that the next round has a single effect moving the label.
        engine::destroyNow(fx);
    }
}

TEST_F(PressEffectTest, DisablingAHeldButtonRestoresTheRestingPlace) {
    auto* off = obj->add<UIButtonOffset>();
    off->tweenTarget = engine::Ref<engine::Transform>(label);
    auto* sc = obj->add<UIButtonScale>();
    frame();
    press();
    frame(0.05);  // mid-way
    // No frame runs between this and the checks, so the rest must be restored inside the disable
    // itself and not by a tween.
    obj->setActive(false);
    EXPECT_EQ(label->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(obj->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    settle();
    EXPECT_EQ(obj->transform()->localScale(), (engine::Vector3{1, 1, 1}));  // no tween kept running
    EXPECT_EQ(sc->restingScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(PressEffectTest, ScaleGrowsOnlyWhenInteractableButAlwaysReturns) {
    auto* sc = obj->add<UIButtonScale>();
    frame();
    press();
    settle();
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1.05f);
    release();
    settle();
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1.0f);
    button->setInteractable(false);
    // A scale of 1.2 is neither the rest nor the pressed value, so it shows that the press changes
    // nothing while the release still tweens back to 1.
    obj->transform()->setLocalScale({1.2f, 1.2f, 1.2f});  // off its rest
    press();
    settle();
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1.2f);
    release();
    settle();
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(sc->pressed.x, 1.05f);
}

}  // namespace
