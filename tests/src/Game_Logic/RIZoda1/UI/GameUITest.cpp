// The game interface: its script hooks, stage line, debug buttons, test fish
// and the collision outlines drawn after the main camera.
#include <gtest/gtest.h>

#include "../Game/FishLogic/ItemManager/TableCoreFakes.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_DrawLines.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Pipeline.h"
#include "engine/ui/Controls.h"

namespace {

// The loop gives three button handlers one shared body: each counts a call under its own name and
// keeps its second argument in last. Each pass of the loop has its own n, so the tallies stay
// apart.
const char* kGameUiScript = R"(
by_gameui = { calls = {}, awake = 0 }
function by_gameui.Awake(root) by_gameui.awake = by_gameui.awake + 1 end
function by_gameui.Count(name)
  by_gameui.calls[name] = (by_gameui.calls[name] or 0) + 1
  return by_gameui.calls[name]
end
function by_gameui.Hook(a, b) return "first " .. tostring(a) .. " " .. tostring(b) end
for _, n in ipairs({"PlayDebugFunc", "onBtnCreateFish", "onBtnAddFish"}) do
  by_gameui[n] = function(obj, num) by_gameui.Count(n); by_gameui.last = num end
end
)";

class RiZoda1GameUi : public rzui::UiTest {
protected:
    // The script must be registered before a test opens the interface, since Awake runs during
    // OpenUI; the constructor comes before the test body.
    RiZoda1GameUi() { scripts["rizoda1/uiqv/game/uiqv@by_gameui"] = kGameUiScript; }
    // A handler that has not run has no entry in the calls table, so nil reads as 0.
    int64_t calls(const std::string& n) {
        engine::Value v = lua->global("by_gameui.calls." + n);
        return v.isNil() ? 0 : v.asInt();
    }
};

TEST_F(RiZoda1GameUi, OpenUiMakesOneInterfaceUnderTheUiRootAndRunsAwake) {
    RiZoda1_GameUI* ui = RiZoda1_GameUI::OpenUI();
    ASSERT_TRUE(ui);
    // A second call hands back the same object, and the awake count of 1 below shows that it did
    // not run the script's Awake again.
    EXPECT_EQ(RiZoda1_GameUI::OpenUI(), ui);
    EXPECT_EQ(ui->transform()->parent(), uiRoot->transform());
    EXPECT_EQ(lua->global("by_gameui.awake").asInt(), 1);
    EXPECT_TRUE(ui->uiText);
    EXPECT_TRUE(ui->btnDebug);
    EXPECT_FALSE(ui->btnShowFish);  // the test-fish buttons are game 56's
}

TEST_F(RiZoda1GameUi, AHookIsLookedUpOnceAndAMissingOneAnswersNilUncached) {
    RiZoda1_GameUI* ui = RiZoda1_GameUI::OpenUI();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->CallLuaFunc("Hook", engine::ValueArray{engine::Value(1), engine::Value("x")}).asString(), "first 1 x");
    // Replacing the function in the script's table has no effect on a hook that was already
    // called: the next call still answers "first". With an empty argument list both parameters
    // arrive as nil.
    ASSERT_TRUE(lua->doString("by_gameui.Hook = function() return 'second' end"));
    EXPECT_EQ(ui->CallLuaFunc("Hook", {}).asString(), "first nil nil");
    EXPECT_TRUE(ui->CallLuaFunc("Nope", {}).isNil());
    // A miss must stay out of the cache, or the function defined on the next line would not be
    // found and the call would go on answering nil instead of 5.
    EXPECT_EQ(ui->m_dicLuaFunc.count("Nope"), 0u);
    ASSERT_TRUE(lua->doString("function by_gameui.Nope() return 5 end"));
    EXPECT_EQ(ui->CallLuaFunc("Nope", {}).asInt(), 5);
    // The game's handlers reach it through their hook.
    EXPECT_EQ(RiZoda1_HandlerHooks::ui("Count", {engine::Value("x")}).asInt(), 1);
}

TEST_F(RiZoda1GameUi, TheStageLineWaitsForTheInterfaceThenShowsTheStage) {
    // Called with no interface open, this must do nothing. The line is not kept for later either,
    // as the label is still empty after OpenUI.
    RiZoda1_GameUI::ShowTollgateFrame(3, 10, 5, 6);  // nothing to write to yet
    RiZoda1_GameUI* ui = RiZoda1_GameUI::OpenUI();
    ASSERT_TRUE(ui && ui->uiText);
    EXPECT_EQ(ui->uiText->text(), "");
    // The toll gate reaches the label through its own static hook. The four arguments fill the
    // lines below the user id in the order given.
    RiZoda1_FishTollGate::s_showTollgateFrame(3, 10, 5, 6);
    EXPECT_EQ(ui->uiText->text(), "User :42\nTollgate: 3\nNowFrame: 10\nLineupID: 5\nRandSwatchID: 6");
}

TEST_F(RiZoda1GameUi, TheDebugButtonTogglesItsLabelAndCallsTheScript) {
    RiZoda1_GameUI* ui = RiZoda1_GameUI::OpenUI();
    ASSERT_TRUE(ui && ui->btnDebug && ui->textDebug);
    // The label names what the next press will do, so it offers to hide the outlines once they are
    // on. The script hears of both directions, hence two calls in all.
    ui->btnDebug->press();
    EXPECT_TRUE(ui->showCollision);
    EXPECT_EQ(ui->textDebug->text(), "隐藏碰撞");
    ui->btnDebug->press();
    EXPECT_FALSE(ui->showCollision);
    EXPECT_EQ(ui->textDebug->text(), "显示碰撞");
    EXPECT_EQ(calls("PlayDebugFunc"), 2);
}

TEST_F(RiZoda1GameUi, TestFishAreMadeOnlyForNumbersOneTo126) {
    // The game id has to be set before OpenUI, because the input field and the two test-fish
    // buttons checked below exist for this game.
    RiZoda1_GlobalData::GAME_ID = 56;
    // Prefabs are supplied for 0 and 127 as well, so these two are refused for their number and
    // not because an asset could not be found.
    for (int n : {0, 1, 126, 127}) assets["rizoda1/game/fish/prefab/" + std::to_string(n)] = rzui::contentTemplate("rizoda1/ui/by_guideui.tpl.json");
    RiZoda1_GameUI* ui = RiZoda1_GameUI::OpenUI();
    ASSERT_TRUE(ui && ui->m_inputFishName && ui->btnShowFish && ui->btnAddFish);
    // Both ends of the range are tried from inside and outside. The whole text has to be a number:
    // "12x" is refused although it begins with one.
    const struct {
        const char* text;
        bool made;
    } cases[] = {{"1", true}, {"126", true}, {"0", false}, {"127", false}, {"abc", false}, {"", false}, {"12x", false}};
    int made = 0;
    for (const auto& c : cases) {
        ui->m_inputFishName->setText(c.text);
        ui->btnShowFish->press();
        // This is a running total: 1 after the first case, 2 after the second, then still 2 for
        // the five refused texts. A refusal must therefore not call the script either.
        if (c.made) ++made;
        EXPECT_EQ(calls("onBtnCreateFish"), made) << c.text;
        EXPECT_EQ(engine::SceneObject::find(std::string("test_fish_") + c.text) != nullptr, c.made) << c.text;
    }
    ui->m_inputFishName->setText("126");
    ui->btnAddFish->press();
    EXPECT_EQ(calls("onBtnAddFish"), 1);
    // The handler's second argument is the number read from the field, not its text.
    EXPECT_EQ(lua->global("by_gameui.last").asInt(), 126);
}

TEST_F(RiZoda1GameUi, AMissingTemplateStillGivesAnInterfaceWhoseScriptRuns) {
    // Without the template the object has no label or buttons, yet it must still be made and its
    // script started. The stage line, the debug handler and Close below all have to cope with the
    // missing widgets.
    assets.erase("rizoda1/game/ui/by_gameui");
    RiZoda1_GameUI* ui = RiZoda1_GameUI::OpenUI();
    ASSERT_TRUE(ui);
    EXPECT_EQ(lua->global("by_gameui.awake").asInt(), 1);
    EXPECT_FALSE(ui->uiText);
    RiZoda1_GameUI::ShowTollgateFrame(1, 2, 3, 4);
    ui->onBtnDebug();
    ui->Close();
    EXPECT_FALSE(RiZoda1_GameUI::Instance());
}

// A fish with a fixed outline and speech anchor.
struct OutlineFish : RiZoda1_FishBase {
    OutlineFish(std::vector<engine::Vector3> pts, engine::Vector3 speak)
        : RiZoda1_FishBase(nullptr), points(std::move(pts)), speakAt(speak) {}
    // The base class is asked for its outline and anchor through these two overrides, so a test
    // fixes both without a real fish model.
    std::vector<engine::Vector3> getCollisionPoint() override { return points; }
    engine::Vector3 GetSpeakPos() override { return speakAt; }
    std::vector<engine::Vector3> points;
    engine::Vector3 speakAt;
};

class RiZoda1Outlines : public ::testing::Test {
protected:
    rzfakes::TableHarness table;
    // Members are initialised in the order they are declared, so the camera object must come
    // before the component that is added to it.
    engine::SceneObject* camObj = engine::SceneObject::create("FishMainCamera");
    RiZoda1_DrawLines* lines = camObj->add<RiZoda1_DrawLines>();
};

TEST_F(RiZoda1Outlines, OnePointDrawsOneZeroLengthLineAndNoFishDrawNothing) {
    camObj->add<engine::Camera>();
    const float w = float(RiZoda1_FishParam::w_Screen()), h = float(RiZoda1_FishParam::h_Screen());
    lines->ShowCollision(true);
    EXPECT_TRUE(lines->mat);
    // The recorded lines are shared by the whole process, so they are cleared before each stage
    // whose lines are counted.
    engine::ImmediateLines::clear();
    lines->onPostRender();
    EXPECT_TRUE(engine::ImmediateLines::lines().empty());

    // Coordinates are given as parts of the screen size because the drawn lines come out as
    // fractions of it: w / 2 becomes 0.5 and h / 4 becomes 0.25.
    OutlineFish one({{w / 2, h / 4, 0}}, {w / 4, h / 2, 0});
    OutlineFish tri({{0, 0, 0}, {w, 0, 0}, {w, h, 0}}, {0, 0, 0});
    // The list holds plain pointers to fish on this test's stack. It must be emptied before they
    // go out of scope, which the last line of the test does.
    table.fish().m_lisFishs = {&one};
    lines->onPostRender();
    const auto& drawn = engine::ImmediateLines::lines();
    // The outline closes from its last point back to its first, so a single point gives one line
    // onto itself. The second line marks the speech anchor: 20 pixels wide, hence 20 / w, and
    // without the red of the outline.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_FLOAT_EQ(drawn[0].from.x, 0.5f);
    EXPECT_FLOAT_EQ(drawn[0].to.x, 0.5f);
    EXPECT_FLOAT_EQ(drawn[0].to.y, 0.25f);
    EXPECT_EQ(drawn[0].color.r, 1);
    EXPECT_FLOAT_EQ(drawn[1].from.x, 0.25f);
    EXPECT_FLOAT_EQ(drawn[1].to.x, 0.25f + 20 / w);
    EXPECT_EQ(drawn[1].color.r, 0);

    engine::ImmediateLines::clear();
    table.fish().m_lisFishs = {&tri};
    lines->onPostRender();
    ASSERT_EQ(engine::ImmediateLines::lines().size(), 4u);  // closed loop + anchor
    EXPECT_FLOAT_EQ(engine::ImmediateLines::lines()[2].to.x, 0);  // the last point back to the first

    engine::ImmediateLines::clear();
    // The triangle is still in the fish list, so it is the switch that stops the drawing here and
    // not an empty list.
    lines->ShowCollision(false);
    lines->onPostRender();
    EXPECT_TRUE(engine::ImmediateLines::lines().empty());
    table.fish().m_lisFishs.clear();
}

}  // namespace
