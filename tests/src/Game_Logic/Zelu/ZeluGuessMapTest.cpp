/*
 * Checks a configuration parser and the scrolling level map that is built from its result. The
 * parser turns text into point positions and a repeating list of stages; the map fixture builds by
 * hand the object tree the map works on. Tests that open the map first set the configuration, then
 * the current level, then call OpenMap, after which three page backgrounds carry the points and
 * can be dragged. Levels count from 1 while list_Level and the point names count from 0, so level
 * 25 is list_Level[24] and point_24.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Zelu/Zelu_GuessMap.h"
#include "Game_Logic/Zelu/Zelu_OtherConf.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;

// The position lists and the stage lists hold ten entries each, so n = 10 finds a position for
// every point and a loop of 20 uses both stage lists in full.
std::string confText(int n, int loop, const std::string& extra = "") {
    std::string s = "[MAIN]\nENTER_GAME_DELEY=1.5\nBOSS_STAGE=3\nPOINT_NUM=" + std::to_string(n) +
                    "\nPOINT_POS_X=0,10,20,30,40,50,60,70,80,90\nPOINT_POS_Y=100,200,300,400,500,600,700,800,900,950\n"
                    "LOOP_COUNT=" + std::to_string(loop) +
                    "\nLOOP_LIST1=1,1,2,2,3,1,1,2,2,3\nLOOP_LIST2=4,4,4,4,4,4,4,4,4,9\n" + extra;
    return s;
}

std::shared_ptr<Zelu_OtherConf> conf(int n, int loop, const std::string& extra = "") {
    auto c = std::make_shared<Zelu_OtherConf>();
    c->parseText(confText(n, loop, extra));
    return c;
}

TEST(ZeluOtherConf, ReadsMainSectionAndFlattensTheCycle) {
    auto c = conf(10, 25);
    EXPECT_FLOAT_EQ(c->m_fEnterGameDeley, 1.5f);
    EXPECT_EQ(c->m_iBossStage, 3);
    EXPECT_EQ(c->m_iPointYArr[9], 950);
    // Each list fills ten places: index 4 is the fifth entry of LOOP_LIST1, index 19 the last of
    // LOOP_LIST2, and 20 to 24 fall in a third group that has no list and stay 0.
    ASSERT_EQ(c->m_iLoopList.size(), 25u);
    EXPECT_EQ(c->m_iLoopList[4], 3);
    EXPECT_EQ(c->m_iLoopList[19], 9);
    EXPECT_EQ(c->m_iLoopList[20], 0);  // a partial last group has no entries to read
    // Level 26 has offset 25, and 25 % 25 = 0 leads back to the first stage.
    EXPECT_EQ(c->stageOf(26), 1);      // the cycle wraps
}

TEST(ZeluOtherConf, PointListsTakeNEntries) {
    auto shortList = std::make_shared<Zelu_OtherConf>();
    // Without a LOOP_LIST1 the single place in the cycle still exists and holds 0.
    shortList->parseText("[MAIN]\nPOINT_NUM=4\nPOINT_POS_X=3,4\nPOINT_POS_Y=1,2,3,4,5,6\nLOOP_COUNT=1\n");
    EXPECT_EQ(shortList->m_iPointXArr, (std::vector<int>{3, 4, 0, 0}));
    EXPECT_EQ(shortList->m_iPointYArr, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(shortList->m_iLoopList, (std::vector<int>{0}));
    struct Case { std::string xs; std::vector<int> want; };
    const std::vector<Case> cases = {
        {"5,6", {5, 6, 0, 0}},
        {"5,6,7,8,9,10", {5, 6, 7, 8}},
        {"5,x,7", {5, 0, 7, 0}},
    };
    // The count fixes the length, not the text: missing entries take the last argument, surplus
    // ones are dropped, and an unreadable one becomes 0 without shifting those behind it.
    for (const auto& k : cases) {
        EXPECT_EQ(Zelu_OtherConf::ParseRateStrInfo(k.xs, 4, 0), k.want) << k.xs;
    }
    EXPECT_EQ(Zelu_OtherConf::ParseRateStrInfo("1,2", 3, 7), (std::vector<int>{1, 2, 7}));
}

TEST(ZeluOtherConf, BezierFunctions) {
    using V = engine::Vector3;
    // Three points make a quadratic curve. At 0.5 the weights are 0.25, 0.5 and 0.25, so x = 2 + 2
    // = 4 and y = 0.5 * 8 = 4.
    EXPECT_EQ(Zelu_OtherConf::CalculateCubicBezierPoint(0.5f, V(0, 0, 0), V(4, 8, 0), V(8, 0, 0)), V(4, 4, 0));
    // With four points the weights at 0.5 are 0.125, 0.375, 0.375 and 0.125, so x = 3 + 1 = 4 and
    // y = 3 + 3 = 6.
    EXPECT_EQ(Zelu_OtherConf::CalculateCubicBezier4Point(0.5f, V(0, 0, 0), V(0, 8, 0), V(8, 8, 0), V(8, 0, 0)),
              V(4, 6, 0));
    EXPECT_EQ(Zelu_OtherConf::CalculateCubicBezier4Point(1, V(0, 0, 0), V(0, 8, 0), V(8, 8, 0), V(8, 1, 0)), V(8, 1, 0));
}

class GuessMap : public ::testing::Test {
protected:
    GuessMap() {
        root = SceneObject::createWith<RectTransform>("guess");
        auto* t = root->transform();
        auto* templ = SceneObject::createWith<RectTransform>("template", t);
        auto* tt = templ->transform();
        SceneObject::createWith<RectTransform>("now", tt);
        SceneObject::createWith<RectTransform>("num", tt)->add<engine::Label>();
        // The icon and icon2 branches have the same shape, since a point shows one or the other
        // depending on its stage.
        auto* icon = SceneObject::createWith<RectTransform>("icon", tt);
        auto* img1 = SceneObject::createWith<RectTransform>("icon_1", icon->transform());
        img1->add<engine::Image>();
        SceneObject::createWith<RectTransform>("eff_get", img1->transform());
        SceneObject::createWith<RectTransform>("eff_now", icon->transform());
        auto* icon2 = SceneObject::createWith<RectTransform>("icon2", tt);
        auto* img2 = SceneObject::createWith<RectTransform>("icon_2", icon2->transform());
        img2->add<engine::Image>();
        SceneObject::createWith<RectTransform>("eff_get", img2->transform());
        SceneObject::createWith<RectTransform>("eff_now", icon2->transform());
        auto* map = SceneObject::createWith<RectTransform>("map", t);
        for (int i = 1; i <= 3; ++i) {
            auto* bg = SceneObject::createWith<RectTransform>("bg" + std::to_string(i), map->transform());
            // This height becomes page_Height, which is also the distance between neighbouring
            // pages.
            static_cast<RectTransform*>(bg->transform())->setSizeDelta({720, 1000});
        }
        // Added last, when the children it depends on already exist; page_Height is set by the
        // time a test body starts.
        gm = root->add<Zelu_GuessMap>();
    }
    engine::EngineHost host;
    SceneObject* root = nullptr;
    Zelu_GuessMap* gm = nullptr;
};

TEST_F(GuessMap, LevelTwentyFiveOfTenPointPages) {
    ASSERT_EQ(gm->page_Height, 1000);
    gm->SetZeluConf(conf(10, 20));
    gm->SetNowLevelNum(25);
    // Level 25 lies on page 3 of ten-point pages. The list runs on to page 6, so the 35 levels
    // ahead exist but are closed.
    EXPECT_EQ(gm->maxPage, 6);
    ASSERT_EQ(gm->list_Level.size(), 60u);
    EXPECT_TRUE(gm->list_Level[23].bIsPass);
    EXPECT_FALSE(gm->list_Level[24].bIsPass);
    EXPECT_TRUE(gm->list_Level[24].bIsOpen);
    EXPECT_FALSE(gm->list_Level[25].bIsOpen);
    gm->OpenMap(false);
    // The current page takes the middle background, with its neighbours on either side.
    EXPECT_EQ(gm->pageArr, (std::array<int, 3>{2, 3, 4}));
    auto p = gm->GetPointObjByNum(25);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->iNum, 25);
    EXPECT_EQ(p->go->name(), "point_24");
    EXPECT_EQ(p->go->transform()->parent(), gm->goMapBgs[1]->transform());
    EXPECT_EQ(p->go->transform()->siblingIndex(), 4);  // the fifth point of page 3
    // x is the fifth POINT_POS_X entry. The fifth y entry is 500, which on a page 1000 high comes
    // out as 0, the middle.
    EXPECT_EQ(p->go->transform()->localPosition(), engine::Vector3(40, 0, 0));
    EXPECT_EQ(gm->pNowPoint, p);
    EXPECT_TRUE(p->goArrow->activeSelf());
    EXPECT_EQ(p->textIndex->text(), "25");
    auto passed = gm->GetPointObjByNum(24);
    ASSERT_TRUE(passed);
    EXPECT_FALSE(passed->goArrow->activeSelf());
    EXPECT_EQ(passed->iconImg->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(gm->GetPointObjByNum(61));
    // A later level keeps the flags of the levels already listed.
    gm->list_Level[0].bIsPass = false;
    gm->SetNowLevelNum(40);
    EXPECT_EQ(gm->list_Level.size(), 80u);
    EXPECT_FALSE(gm->list_Level[0].bIsPass);
    // Level 71 has offset 70, and 70 % 20 = 10 is the first entry of LOOP_LIST2, stage 4.
    EXPECT_TRUE(gm->list_Level[70].iStage == 4 && !gm->list_Level[70].bIsOpen);
}

TEST_F(GuessMap, StageAtBossStageShowsTheBossIcon) {
    gm->SetZeluConf(conf(10, 20));
    gm->SetNowLevelNum(1);
    gm->OpenMap(false);
    // LOOP_LIST1 starts 1,1,2,2,3, so level 5 reaches BOSS_STAGE = 3 and level 4 stays below it.
    auto boss = gm->GetPointObjByNum(5);  // stage 3
    auto plain = gm->GetPointObjByNum(4);  // stage 2
    ASSERT_TRUE(boss && plain);
    EXPECT_TRUE(boss->objBossIcon->activeSelf());
    EXPECT_FALSE(boss->objIcon->activeSelf());
    EXPECT_FALSE(plain->objBossIcon->activeSelf());
    EXPECT_TRUE(plain->objIcon->activeSelf());
}

TEST_F(GuessMap, DragIsClampedAndStopsAtTheFirstPage) {
    gm->SetZeluConf(conf(10, 20));
    gm->SetNowLevelNum(1);
    gm->OpenMap(false);
    EXPECT_EQ(gm->pageArr[1], 1);
    auto* mid = gm->goMapBgs[1]->transform();
    EXPECT_LE(mid->localPosition().y, 0);
    // Moves up in steps of 50 until one more would lift the page above 0. The cap of 100 turns
    // ends the loop even if the page does not move.
    for (int i = 0; i < 100 && mid->localPosition().y + 50 <= 0; ++i) gm->DragMove({0, 50}, false);
    const auto rest = mid->localPosition();
    gm->DragMove({0, 50}, false);  // beyond the rest height
    EXPECT_FALSE(gm->isHaveMapMove);
    EXPECT_EQ(mid->localPosition(), rest);

    // One move is cut to 50 units, so -80 shifts the map by -50. The three pages travel together
    // and stay 1000 apart.
    gm->DragMove({0, -80}, false);
    EXPECT_TRUE(gm->isHaveMapMove);
    EXPECT_FLOAT_EQ(gm->goMapBgs[1]->transform()->localPosition().y, rest.y - 50);
    EXPECT_FLOAT_EQ(gm->goMapBgs[2]->transform()->localPosition().y, rest.y - 50 + 1000);
    EXPECT_FLOAT_EQ(gm->goMapBgs[0]->transform()->localPosition().y, rest.y - 50 - 1000);
}

TEST_F(GuessMap, InertiaEndsAfterItsTimeAndAZeroPressIsGuarded) {
    gm->SetZeluConf(conf(10, 20));
    gm->SetNowLevelNum(25);
    gm->OpenMap(false);
    gm->OnPress(nullptr);
    // The time between OnPress and DragEnd becomes dragTime, which the inertia depends on.
    host.step(0.1);
    gm->DragEnd();
    EXPECT_NEAR(gm->dragTime, 0.1f, 1e-4);
    const float y0 = gm->goMapBgs[1]->transform()->localPosition().y;
    gm->DragMove({0, -20}, true);
    EXPECT_FLOAT_EQ(gm->mapInertiaStartYSDis, -6);
    host.step(0.1);
    // The drag alone accounts for 20 units; whatever lies below y0 - 20 was added by inertia.
    EXPECT_LT(gm->goMapBgs[1]->transform()->localPosition().y, y0 - 20);
    host.stepFrames(20, 0.1);
    EXPECT_FALSE(gm->isHaveMapMove);

    // A press time of 0 gives nothing to derive a speed from, so the map has to be at rest one
    // frame later.
    gm->dragTime = 0;
    gm->DragMove({0, 5}, true);
    host.step(0.1);
    EXPECT_FALSE(gm->isHaveMapMove);
}

TEST_F(GuessMap, UnusableConfigurationsAreRefused) {
    testsupport::LogCapture log;
    // No points, no loop and a loop count of 201 are each turned down with one error, and
    // otherConf stays empty.
    for (auto c : {conf(0, 20), conf(10, 0), conf(10, 201)}) {
        gm->SetZeluConf(c);
        EXPECT_FALSE(gm->otherConf);
    }
    EXPECT_EQ(log.count(engine::log::Level::Error, "Zelu_GuessMap.SetZeluConf"), 3);
    // Without a configuration there is no page size or stage cycle, so no levels are listed.
    gm->SetNowLevelNum(5);
    EXPECT_EQ(gm->list_Level.size(), 0u);
    auto first = conf(10, 20);
    gm->SetZeluConf(first);
    // Once a configuration has been accepted, a second one does not replace it.
    gm->SetZeluConf(conf(5, 20));
    EXPECT_EQ(gm->otherConf, first);
}

TEST_F(GuessMap, UpdateNowLevelAndCompletion) {
    gm->SetZeluConf(conf(10, 20));
    gm->SetNowLevelNum(3);
    gm->OpenMap(false);
    gm->SetNowLevelNum(4);
    // Moving on to level 4 marks level 3 as passed; level 4 itself is open but not passed.
    gm->UpdateNowLevel();
    EXPECT_TRUE(gm->list_Level[2].bIsPass);
    EXPECT_TRUE(gm->list_Level[3].bIsOpen);
    EXPECT_FALSE(gm->list_Level[3].bIsPass);
    // Cleared by hand to prove that InitNowPoint finds the point again from the current level.
    gm->pNowPoint = nullptr;
    gm->InitNowPoint();
    ASSERT_TRUE(gm->pNowPoint);
    EXPECT_EQ(gm->pNowPoint->iNum, 4);
    gm->NowPointComplete();
    EXPECT_TRUE(gm->pNowPoint->objIconOpenEff->activeSelf());
    EXPECT_EQ(gm->GetPointObjByNum(3)->iconImg->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    // The arrow replaces the opening effect that NowPointComplete switched on, so the two calls
    // belong in this order.
    gm->ShowNowPointArrow();
    EXPECT_TRUE(gm->pNowPoint->goArrow->activeSelf());
    EXPECT_FALSE(gm->pNowPoint->objIconOpenEff->activeSelf());
    // Index 2 is the last of the three backgrounds, so the page with the current point has been
    // moved behind its siblings in child order.
    EXPECT_EQ(gm->pNowPoint->go->transform()->parent()->siblingIndex(), 2);
}

}  // namespace
