/*
 * Tests a strip of seven task nodes and the index arithmetic that goes with it. The Ruvo2Strip
 * fixture builds the object tree by hand, adds the strip component and supplies ten levels; a test
 * then calls initData, steps the host so that delayed work runs, and reads node state from the
 * strip's public fields. The completion test also records callbacks with their engine time. The
 * atlas test makes its own host, because the platform and the asset root have to be redirected
 * before the strip exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Game_Logic/Ruvo2/Bindings.h"
#include "Game_Logic/Ruvo2/Ruvo2_TaskListUI.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::SceneObject;
using engine::Transform;

// A null parent makes a root object.
SceneObject* rectChild(const std::string& name, Transform* parent) {
    return SceneObject::createWith<engine::RectTransform>(name, parent);
}

// The strip's root with a node template holding every part the strip looks up.
SceneObject* makeStripRoot() {
    SceneObject* root = rectChild("strip", nullptr);
    SceneObject* tpl = rectChild("template", root->transform());
    Transform* tt = tpl->transform();
    SceneObject* icon = rectChild("icon", tt);
    // An unusual tint that works as a marker: colorImgIcon must come back as this colour, so the
    // strip has to record it from the template.
    icon->add<engine::Image>()->setColor({0.9f, 0.8f, 0.7f, 1});
    for (const char* n : {"eff_dianji", "eff_icon_daiji", "eff_jinbi_daiji"}) rectChild(n, icon->transform());
    SceneObject* complete = rectChild("complete", tt);
    // A second object called icon, under complete, so a lookup by bare name could hit the wrong
    // one.
    rectChild("icon", complete->transform())->add<engine::Image>();
    SceneObject* box = rectChild("icon_box", tt);
    box->add<engine::ClipPlayer>();
    for (int v = 2; v <= 4; ++v) {
        SceneObject* closed = rectChild("icon_box_" + std::to_string(v), box->transform());
        // Blue is 0.1 times the variant, so the closed chests differ and a mix-up shows: variant 3
        // gets 0.3, the value expected later in colorBox3.
        closed->add<engine::Image>()->setColor({1, 1, 0.1f * static_cast<float>(v), 1});
        closed->add<engine::ClipPlayer>();
        rectChild("icon_box_open_" + std::to_string(v), box->transform())->add<engine::Image>();
    }
    rectChild("eff_box_daiji", box->transform());
    rectChild("eff_box_glow", box->transform());
    rectChild("lock", tt)->add<engine::Image>();
    rectChild("index", tt)->add<engine::Label>();
    rectChild("jiantou", tt)->add<engine::ClipPlayer>();
    rectChild("jiantou2", tt);
    rectChild("jiantou3", tt);
    for (int k = 1; k <= 4; ++k) rectChild("road" + std::to_string(k), tt);
    return root;
}

// The host is a member, so it is constructed before the constructor body registers the bindings
// and adds the strip. The strip pointer is not deleted here.
class Ruvo2Strip : public ::testing::Test {
protected:
    Ruvo2Strip() {
        registerRuvo2Bindings();
        strip = makeStripRoot()->add<Ruvo2_TaskListUI>();
        // Done index d reads entry d - 1: done index 7 has level 7.
        levels = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2};
    }
    // at() throws for an index outside the list instead of reading past its end.
    Ruvo2_TaskInfo& node(size_t i) { return *strip->lstTaskInfos.at(i); }
    float x(size_t i) { return node(i).rt->anchoredPosition().x; }
    std::vector<int> doneIndexes() {
        std::vector<int> out;
        for (const auto& n : strip->lstTaskInfos) out.push_back(n->iDoneIndex);
        return out;
    }
    engine::EngineHost host;
    Ruvo2_TaskListUI* strip = nullptr;
    std::vector<int32_t> levels;
    float start = 0;
};

// The nodes, the road pattern and the recorded colours are checked before initData, so the strip
// has to have them as soon as it is added.
TEST_F(Ruvo2Strip, BuildsSevenNodesWithAlternatingRoadsAndHidesTheTemplate) {
    ASSERT_EQ(strip->lstTaskInfos.size(), 7u);
    EXPECT_FALSE(strip->goTemplete->activeSelf());
    for (size_t i = 0; i < 7; ++i) {
        Transform* t = node(i).go->transform();
        const bool even = i % 2 == 0;
        EXPECT_EQ(t->find("road1")->sceneObject()->activeSelf(), !even) << i;
        EXPECT_EQ(t->find("road2")->sceneObject()->activeSelf(), !even) << i;
        EXPECT_EQ(t->find("road3")->sceneObject()->activeSelf(), even) << i;
        EXPECT_EQ(t->find("road4")->sceneObject()->activeSelf(), even) << i;
    }
    EXPECT_EQ(node(0).colorImgIcon, engine::Color(0.9f, 0.8f, 0.7f, 1));
    EXPECT_EQ(node(0).colorBox3, engine::Color(1, 1, 0.3f, 1));
    // Opened before initData so that the error logged there is counted.
    testsupport::LogCapture log;
    strip->initData(0, 10, 0, 1, levels);
    EXPECT_EQ(log.count(engine::log::Level::Error, "no chest atlas"), 1);
    EXPECT_EQ(strip->iGap, 184.0f);
    // Seven places one gap apart and centred on zero: the first is -3 * 184 = -552.
    const std::vector<float> home = {-552, -368, -184, 0, 184, 368, 552};
    EXPECT_EQ(strip->lstPosX, home);
    host.stepFrames(21, 0.1);  // the delayed refresh and re-ordering
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(x(i), home[i]);
    EXPECT_EQ(doneIndexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Done index 0 lies before the first task, so its node is hidden, and with nothing done the
    // current task sits at done index 1.
    EXPECT_FALSE(node(0).go->activeSelf());
    EXPECT_EQ(node(1).iState, Ruvo2_TaskListUI::CURRENT);
    EXPECT_TRUE(node(1).jiantou3->activeSelf());
    EXPECT_TRUE(node(1).goIconDisplay->activeSelf());
}

TEST_F(Ruvo2Strip, LaterTasksAreNeverLockedAndChestsUseTheirVariant) {
    strip->initData(0, 10, 0, 5, levels);  // done 4: page 1 from done index 4
    host.stepFrames(21, 0.1);
    // A page advances by four tasks while seven nodes are shown, so pages overlap: page 0 covers 0
    // to 6 and page 1 covers 4 to 10.
    EXPECT_EQ(doneIndexes(), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_NE(node(i).iState, Ruvo2_TaskListUI::LOCKED);
        EXPECT_FALSE(node(i).imgLock->sceneObject()->activeSelf());
    }
    // Done index 7 is level 7: chest index 1, variant 3, shown closed and swaying.
    Ruvo2_TaskInfo& chest = node(3);
    EXPECT_EQ(chest.iLevel, 7);
    EXPECT_TRUE(chest.goBox->activeSelf());
    EXPECT_TRUE(chest.goBoxClose3->activeSelf());
    EXPECT_FALSE(chest.goBoxOpen3->activeSelf());
    EXPECT_FALSE(chest.goBoxClose2->activeSelf());
    EXPECT_TRUE(chest.animBox3->enabled());
    EXPECT_EQ(chest.imgBox3->color(), chest.colorBox3);
    // Done 4 is finished and an icon node: greyed, done mark on.
    EXPECT_EQ(node(0).iState, Ruvo2_TaskListUI::FINISHED);
    EXPECT_EQ(node(0).imgIcon->color(), strip->grayColor);
    EXPECT_TRUE(node(0).goComplete->activeSelf());
    EXPECT_TRUE(node(0).imgAnimComplete->enabled());
}

TEST_F(Ruvo2Strip, CompletionRunsItsTimedStages) {
    // While the page stays put, the expected times follow from these settings: 0.2 from
    // currentCompleteDelay, 0.4 from nextShowDelay, 0.4 + 0.3 = 0.7 with idelayCloseIconDisplay
    // added, and 1 + 0.5 = 1.5 from durationComplete plus iNoneedMoveDelay.
    strip->currentCompleteDelay = 0.2f;
    strip->nextShowDelay = 0.4f;
    strip->idelayCloseIconDisplay = 0.3f;
    strip->durationComplete = 1;
    strip->durationNext = 0.2f;
    strip->durationNextDelay = 0.2f;
    strip->iNoneedMoveDelay = 0.5f;
    strip->iNeedMoveDelay = 0.3f;
    strip->initData(0, 10, 0, 2, levels);  // done 1: the second task is current
    host.stepFrames(21, 0.1);
    struct Call { std::string what; float at; };
    std::vector<Call> calls;
    // start is read when a callback fires, not when the lambda is made, so assigning start again
    // re-bases the later times.
    auto at = [&](const char* what) { calls.push_back({what, engine::Time::time() - start}); };
    strip->onCallbackComplete4 = [&] { at("4"); };
    strip->onCallbackComplete1 = [&] { at("1"); };
    strip->onCallbackComplete2 = [&] { at("2"); };
    strip->onCallbackComplete3 = [&] { at("3"); };
    strip->onCallbackComplete = [&] { at("done"); };
    auto expectCalls = [&](const std::vector<Call>& want) {
        // A failed ASSERT leaves the lambda, not the test, which keeps the loop from reading past
        // a shorter list.
        ASSERT_EQ(calls.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(calls[k].what, want[k].what) << k;
            EXPECT_NEAR(calls[k].at, want[k].at, 0.051) << calls[k].what;  // one frame late at most
        }
    };
    start = engine::Time::time();
    strip->playCurrentCompleteAnimator();
    // Page 0 starts at done index 0, so node index and done index agree and the second task is
    // node 2.
    Ruvo2_TaskInfo& current = node(2);
    EXPECT_TRUE(current.jiantou2->activeSelf());
    EXPECT_FALSE(current.jiantou3->activeSelf());
    EXPECT_EQ(strip->pCurrTaskInfo.get(), &current);
    EXPECT_EQ(strip->pNextTaskInfo.get(), &node(3));
    // 40 frames of 0.05 s cover 2 s, enough for the last report at 1.5 s.
    host.stepFrames(40, 0.05);
    expectCalls({{"4", 0}, {"1", 0.2f}, {"2", 0.4f}, {"3", 0.7f}, {"done", 1.5f}});
    EXPECT_TRUE(current.goComplete->activeSelf());
    EXPECT_EQ(current.imgIcon->color(), strip->grayColor);
    EXPECT_TRUE(node(3).jiantou3->activeSelf());  // the next node is current now
    EXPECT_EQ(strip->iDoneCount, 2);

    // Done 3, then done 4: a whole page, so the turn (736.02 at 1200 a
    // second, 0.61 s) and then iNeedMoveDelay before the report.
    strip->playCurrentCompleteAnimator();
    host.stepFrames(40, 0.05);
    // Drops the callbacks of the third completion so that the fourth is measured alone.
    calls.clear();
    start = engine::Time::time();
    strip->playCurrentCompleteAnimator();
    host.stepFrames(40, 0.05);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().what, "done");
    // The distance is four gaps of 184 plus 0.02. The sum is 1.0 + 0.613 + 0.3 = 1.913 s, still
    // inside the 2 s stepped, and the tolerance covers two frames.
    EXPECT_NEAR(calls.back().at, 1.0f + 736.02f / 1200 + 0.3f, 0.11);
    EXPECT_EQ(strip->iDoneCount, 4);
    EXPECT_EQ(strip->iFirstDoneIndex, 4);
    // After the turn the first node carries the new page's first done index and rests 0.02 to the
    // left of its home place.
    EXPECT_EQ(node(0).iDoneIndex, 4);
    EXPECT_NEAR(x(0), -552.02, 1e-3);
}

// The chest atlas as a bundle holds it (the engine's atlas asset): the strip
// takes it as its sprite table and hands the scripts each variant's closed and
// opened chest.
TEST(Ruvo2Atlas, TheEnginesAtlasGivesTheChestSprites) {
    testsupport::TempDir dir("ruvo2_atlas");
    // The asset cache finds its folders through the device facade.
    engine::Platform::reset().setSandbox(dir.path());
    engine::Platform::current().scripted()->defineClass("com.plovik.base.AndroidApi");
    engine::Platform::current().scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath",
                                                            dir.str());
    engine::EngineHost host;
    registerRuvo2Bindings();
    const std::filesystem::path folder = dir.path() / "ruvo2" / "atlas";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "chests.texture.json") << R"({ "width": 256, "height": 64 })";
    std::string sprites;
    // Closed chests start at 40 * (v - 2) and opened ones 120 further on, so the rects do not
    // overlap: variant 4 opened spans 200 to 240 of the 256 wide texture.
    for (int v = 2; v <= 4; ++v)
        for (const char* open : {"", "_1"})
            sprites += std::string(sprites.empty() ? "" : ",") + R"({"name": "ruvo_task_baoxiang)" + std::to_string(v) +
                       open + R"(", "rect": [)" + std::to_string(40 * (v - 2) + (*open ? 120 : 0)) + ", 0, 40, 40]}";
    std::ofstream(folder / "atlas@ruvo_bonus_atlas.atlas.json")
        << R"({ "texture": "chests", "sprites": [)" + sprites + "] }";
    // Saved so that the root can be put back before the first ASSERT; a failed check then cannot
    // leave later tests on the temporary folder.
    const std::string savedRoot = engine::BuiltinResources::main().root();
    engine::BuiltinResources::main().setRoot(dir.path().string());
    // Drops assets cached under the previous root, which could otherwise answer for the same
    // names.
    engine::BuiltinResources::main().unloadAll();
    testsupport::LogCapture log;
    auto* strip = makeStripRoot()->add<Ruvo2_TaskListUI>();
    strip->initData(0, 10, 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2});
    engine::BuiltinResources::main().setRoot(savedRoot);
    engine::BuiltinResources::main().unloadAll();
    // Checked after the cache was emptied, so the strip has to keep the atlas usable by itself.
    ASSERT_TRUE(strip->pBoxSpriteAtlas);
    EXPECT_EQ(log.count(engine::log::Level::Error, "no chest atlas"), 0);
    ASSERT_EQ(strip->imgIconBoxs.size(), 3u);
    ASSERT_EQ(strip->imgCompleteIconBoxs.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(strip->imgIconBoxs[k]) << k;
        ASSERT_TRUE(strip->imgCompleteIconBoxs[k]) << k;
        // Entry k holds variant k + 2.
        EXPECT_EQ(strip->imgIconBoxs[k]->name(), "ruvo_task_baoxiang" + std::to_string(k + 2));
        EXPECT_EQ(strip->imgCompleteIconBoxs[k]->name(), "ruvo_task_baoxiang" + std::to_string(k + 2) + "_1");
    }
}

// One move takes 1 off the index, and a negative index goes to len - 2 instead. With len 5 the
// path is 2, 1, 0, -1, 3, 2, so five moves close the cycle. An index above the cycle walks down
// into it first: 9 reaches 2 after 12 moves.
TEST(Ruvo2Index, LeftMoves) {
    struct Case { int now, moves, len, want; };
    // The huge counts must not overflow: INT_MAX leaves 2 when divided by 5, so 2 ends at 0.
    const std::vector<Case> cases = {
        {3, 1, 5, 2}, {0, 1, 5, -1}, {-1, 1, 5, 3}, {2, 4, 5, 3}, {2, 5, 5, 2},
        {9, 3, 5, 6}, {9, 12, 5, 2}, {-7, 1, 5, 3}, {4, 0, 5, 4}, {4, 3, 1, 0},
        {2, INT_MAX, 5, 0}, {INT_MAX, INT_MAX, 7, 0},
    };
    for (const Case& c : cases) {
        int32_t slow = c.now;
        // Repeated unit moves are the reference for lpLeftMove. INT_MAX steps would take too long,
        // so there slow is set to want and lpLeftMove alone is tested; a len below 2 must give 0.
        if (c.len >= 2 && c.moves < 1000)
            for (int k = 0; k < c.moves; ++k) slow = Ruvo2_TaskListUI::lpLeftUnitMove(slow, c.len);
        else if (c.len < 2)
            slow = 0;
        else
            slow = c.want;
        EXPECT_EQ(Ruvo2_TaskListUI::lpLeftMove(c.now, c.moves, c.len), c.want) << c.now << " " << c.moves;
        EXPECT_EQ(slow, c.want) << c.now << " " << c.moves;
    }
}

}  // namespace
