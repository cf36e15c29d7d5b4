// The fishing game's number text beside the bet-text label of the same name:
// each frame its label shows the number's general text form, whatever set it.
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Global/Util/FishTextAnimation.h"
#include "Game_Logic/QARV/Global/Util/TextAnimation.h"
#include "Game_Logic/QARV/Global/Util/UIToolBindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Label.h"

namespace {

class FishText : public ::testing::Test {
protected:
    // Puts a label on a new scene object of its own; a test adds the animation to that same object
    // through sceneObject().
    engine::Label* label(const char* name) { return engine::SceneObject::create(name)->add<engine::Label>(); }
    engine::EngineHost host;
};

TEST_F(FishText, TheLabelShowsTheNumberInItsGeneralFormEachFrame) {
    engine::Label* l = label("num");
    auto* anim = l->sceneObject()->add<FishPresentation::TextAnimation>();
    l->setText("before");
    struct Row {
        float num;
        const char* text;
    } rows[] = {{12.5f, "12.5"}, {0.1f, "0.1"}, {100, "100"}, {-3.25f, "-3.25"}, {1234567.0f, "1234567"}, {0, "0"}};
    for (const Row& r : rows) {
        anim->num = r.num;
        // Setting num alone writes nothing: until the step the label still holds the earlier text,
        // "before" in the first row and "12.5" in the second.
        EXPECT_NE(l->text(), r.text);
        host.step(0.02);
        EXPECT_EQ(l->text(), r.text);
    }
    // Someone else's text is overwritten in the next frame.
    l->setText("other");
    // num is still 0 from the last row, so getting "0" back shows that the text is written even
    // when the number has not changed.
    host.step(0.02);
    EXPECT_EQ(l->text(), "0");
}

TEST_F(FishText, TheBetTextLabelOfTheSameNameStillShowsItsBet) {
    engine::Label* fish = label("fish");
    engine::Label* bet = label("bet");
    auto* a = fish->sceneObject()->add<FishPresentation::TextAnimation>();
    auto* b = bet->sceneObject()->add<QMXR::TextAnimation>();
    // Both components get 15 in the same frame; the fishing text prints it as it is, the bet text
    // as a hundred times that, 1500.
    a->num = 15;
    b->num = 15;
    host.step(0.02);
    EXPECT_EQ(fish->text(), "15");
    EXPECT_EQ(bet->text(), "1500");
}

TEST_F(FishText, SetChangeUiSetsTheOppositeFlagAndNeverStopsTheText) {
    engine::Label* l = label("num");
    auto* anim = l->sceneObject()->add<FishPresentation::TextAnimation>();
    for (bool change : {false, true, false}) {
        anim->SetChangeUI(change);
        EXPECT_EQ(anim->isNotScores, !change);
        // The number moves on in each round, 1, 2, 3, so a text left over from the round before
        // could not pass, whichever way the flag stands.
        anim->num += 1;
        host.step(0.02);
        EXPECT_EQ(l->text(), engine::formatNumber(anim->num));
    }
}

TEST_F(FishText, WithoutALabelNothingIsShownAndNothingBreaks) {
    auto* anim = engine::SceneObject::create("bare")->add<FishPresentation::TextAnimation>();
    anim->num = 3;
    host.stepFrames(2, 0.02);
    // With no label on its object the reference stays null, after the second frame too.
    EXPECT_EQ(anim->text.get(), nullptr);
}

// Scripts reach it by a name of its own; the bet-text label keeps "TextAnimation".
TEST_F(FishText, ScriptsReachItAsFishTextAnimationBesideTheBetText) {
    registerUIToolBindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(true);
    engine::Label* l = label("num");
    auto* anim = l->sceneObject()->add<FishPresentation::TextAnimation>();
    lua->setGlobal("anim", engine::Value(anim));
    // The true passed to find turns Lua patterns off, so the name is matched literally. The new
    // num reaches the label only with the step further down.
    ASSERT_TRUE(lua->doString(R"(
        assert(FishTextAnimation and TextAnimation and FishTextAnimation ~= TextAnimation)
        assert(tostring(anim):find("FishTextAnimation", 1, true))
        anim.num = 7.5
        anim:SetChangeUI(false)
    )"));
    EXPECT_TRUE(anim->isNotScores);
    host.step(0.02);
    EXPECT_EQ(l->text(), "7.5");
}

}  // namespace
