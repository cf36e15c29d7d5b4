// The interface classes as scripts drive them.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/UI/RiZoda1_SingleRoller.h"
#include "UiFixture.h"
#include "engine/ui/RectTransform.h"

namespace {

class RiZoda1UiScripts : public rzui::UiTest {
protected:
    RiZoda1UiScripts() {
        // The fixture's loader looks names up in this map only when a script asks for a module, so
        // filling it after the base constructor is early enough. A key must equal the requested
        // module name exactly, or the loader answers that there is no such chunk.
        scripts["rizoda1/uiqv/game/uiqv@by_gameui"] =
            "by_gameui = {}\nfunction by_gameui.Sum(a, b) return a + b end\n";
        scripts["rizoda1/uiqv/game/uiqv@by_guideui"] = "by_guideui = {}\nfunction by_guideui.Awake() return false end\n";
    }
    // Hides the fixture's run(float) in this class. ASSERT_TRUE returns from this helper alone, so
    // after a script error the test goes on and the later checks fail as well.
    void run(const std::string& code) { ASSERT_TRUE(lua->doString(code)) << code; }
    int64_t num(const std::string& name) { return lua->global(name).asInt(); }
};

TEST_F(RiZoda1UiScripts, TheRollerIsDrivenFromAScript) {
    auto* tmpl = engine::SceneObject::createWith<engine::RectTransform>("grid");
    auto* r = engine::SceneObject::createWith<engine::RectTransform>("roller")->add<RiZoda1_SingleRoller>();
    r->pObjTemplate = tmpl;
    lua->setGlobal("roller", engine::Value(engine::Ref<engine::Object>(r)));
    run(R"(
      filled = 0
      roller.fItemHeight = 100; roller.iShowCount = 3; roller.iGridCount = 5
      roller.fStartSpd = 100; roller.fNormalSpd = 1000; roller.fStopSpd = 200; roller.fRollSpdUp = 200
      roller.onSetItemData = function(grid, id) filled = filled + 1 end
      roller.onRandItemData = function() return "12" end
      roller:init(nil)
      spdUp = roller.m_iRollSpdUpCount
      roller:setReelConfigs({7, 8, 9})
      a = roller:randGridId(); b = roller:randGridId()
      roller:setReelConfigs(nil)
      c = roller:randGridId()
      roller:startRoll()
      state = roller.m_iRollerState
      roller.pause = true
      paused = roller.pause
      w = RiZoda1_SingleRoller.arrayIndexRand({0, 4})
    )");
    // init calls onSetItemData once for each of the 5 grids, not just for the 3 shown.
    EXPECT_EQ(num("filled"), 5);
    EXPECT_EQ(num("spdUp"), 5);
    // With a reel set, randGridId hands out its ids in order: 7, then 8. After setReelConfigs(nil)
    // it asks onRandItemData, and the string "12" arrives as the number 12.
    EXPECT_EQ(num("a"), 7);
    EXPECT_EQ(num("b"), 8);
    EXPECT_EQ(num("c"), 12);
    EXPECT_EQ(num("state"), RiZoda1_SingleRoller::ROLLING);
    EXPECT_TRUE(lua->global("paused").asBool());
    // The first weight is 0, so index 1 is the one possible answer whatever the random number is.
    // The index counts from 0, unlike Lua's own tables.
    EXPECT_EQ(num("w"), 1);
}

TEST_F(RiZoda1UiScripts, TheGameUiAndTheGuideAreReachedFromAScript) {
    run(R"(
      ui = RiZoda1_GameUI.OpenUI()
      sum = RiZoda1_GameUI.Instance:CallLuaFunc("Sum", {2, 3})
      RiZoda1_GameUI.ShowTollgateFrame(1, 2, 3, 4)
      RiZoda1_GuideUI.fireTimerId = 9
      RiZoda1_GuideUI.bShowSelfSite = false
      guide = RiZoda1_GuideUI.Instance
      guide:CallFunc("showCannon", {0, 1})
      status = guide.guideStatus
      shown = guide:isShowingGuide()
      cannon = RiZoda1_GuideUI.isShowedCannon()
      guide.disableMask = false
      guide:CloseGuide()
      guide:changeBetValue(25)
    )");
    EXPECT_EQ(num("sum"), 5);
    // Thirteen characters reach just past "Toll", which leaves the rest of the tollgate text
    // unchecked.
    EXPECT_EQ(RiZoda1_GameUI::Instance()->uiText->text().substr(0, 13), "User :42\nToll");
    // The script assigned these two on the class table, so this shows that such writes reach the
    // C++ statics.
    EXPECT_EQ(RiZoda1_GuideUI::fireTimerId, 9);
    EXPECT_FALSE(RiZoda1_GuideUI::bShowSelfSite);
    EXPECT_EQ(num("status"), 1);
    EXPECT_TRUE(lua->global("shown").asBool());
    EXPECT_TRUE(lua->global("cannon").asBool());
    EXPECT_EQ(RiZoda1_GuideUI::_self->guideStatus, 0);
    EXPECT_EQ(label(RiZoda1_GuideUI::_self.get(), "root/bottom/gun/gun_info/bet/num")->text(), "25");
}

}  // namespace
