/*
 * Checks that UIData, once the button bindings are registered, reads and sets the interactable
 * state of a MyIconButton on the same scene object, with no Lua state involved.
 */
#include <gtest/gtest.h>

#include "Game_Logic/Base/UIData.h"
#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/MyIconButton.h"
#include "engine/ui/UiFixture.h"

namespace {

class InputScriptTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerButtonBindings();
    }
};

TEST_F(InputScriptTest, UIDataReachesTheIconButtonThroughTheSharedWidgets) {
    auto* o = rect("icon", {100, 50})->sceneObject();
    auto* icon = o->add<MyIconButton>();
    auto* data = o->add<UIData>();
    EXPECT_TRUE(data->GetIconInteractable());
    data->SetIconInteractable(false);
    EXPECT_FALSE(icon->interactable());
    EXPECT_FALSE(data->GetIconInteractable());
}

}  // namespace
