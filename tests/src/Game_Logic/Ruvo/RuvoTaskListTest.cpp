/*
 * Runs the task strip on a scene built in code. initData turns the task counts into one running
 * done index, a fixed pool of nodes shows a stretch of those indices, and dragging or sliding
 * moves the nodes and reuses the ones that leave an edge. Node i is therefore a place in the list,
 * left to right, and not a fixed task. Moves and animations advance with the host's frames, so
 * tests step it before they read positions or count callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Ruvo/Bindings.h"
#include "Game_Logic/Ruvo/Ruvo_TaskListUI.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using testsupport::LogCapture;

// Made with a RectTransform, since the strip places its nodes by anchored position.
SceneObject* rectChild(const std::string& name, Transform* parent) {
    return SceneObject::createWith<engine::RectTransform>(name, parent);
}

// It has no texture; the tests tell sprites apart by name.
std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::AssetRect{0, 0, 10, 10});
}

// The strip's root with its sprite sources and a node template holding every
// part the strip looks up.
SceneObject* makeStripRoot() {
    SceneObject* root = rectChild("strip", nullptr);
    Transform* t = root->transform();
    // Each source's sprite carries the object's own name, so a node's sprite name tells which
    // source it was taken from.
    for (const char* name : {"bg", "icon1", "icon2", "icon3", "icon_box_gray", "icon_box0", "icon_box1", "icon_box2"})
        rectChild(name, t)->add<engine::Image>()->setSprite(sprite(name));
    SceneObject* tpl = rectChild("template", t);
    Transform* tt = tpl->transform();
    rectChild("eff_jiantou", tt);
    // The name "icon" is used again under "complete", and "icon_box" holds a child of its own
    // name, so the parent decides which part is meant.
    SceneObject* icon = rectChild("icon", tt);
    icon->add<engine::Image>();
    rectChild("eff_icon", icon->transform());
    rectChild("eff_icon_ct", icon->transform());
    SceneObject* complete = rectChild("complete", tt);
    complete->add<engine::StateAnimator>();
    rectChild("icon", complete->transform())->add<engine::Image>();
    SceneObject* box = rectChild("icon_box", tt);
    SceneObject* boxImg = rectChild("icon_box", box->transform());
    // A tint that is neither white nor the grey of finished chests, so a test can see that the
    // original colour was kept.
    boxImg->add<engine::Image>()->setColor({1, 0.8f, 0.6f, 1});
    boxImg->add<engine::StateAnimator>();
    rectChild("eff_box_ct", box->transform());
    rectChild("lock", tt)->add<engine::Image>();
    rectChild("index", tt)->add<engine::Label>();
    return root;
}

class RuvoStrip : public ::testing::Test {
protected:
    RuvoStrip() {
        registerRuvoBindings();
        // The tree is complete before the component is added, because the nodes are already there
        // without a frame or an initData call.
        strip = makeStripRoot()->add<Ruvo_TaskListUI>();
        // Ten levels for a loop of ten tasks: without specials, done index 6 has level 6, and 9
        // and 10 start again at 1 and 2.
        levels = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2};
    }
    TaskInfo& node(size_t i) { return *strip->lstTaskInfos.at(i); }
    float x(size_t i) { return node(i).rt->anchoredPosition().x; }
    // Finds a node by its task, since recycling changes its place in the list. A miss is recorded
    // as a failure and 0 is returned, so the test runs on.
    float xOfDone(int d) {
        for (const auto& n : strip->lstTaskInfos)
            if (n->iDoneIndex == d) return n->rt->anchoredPosition().x;
        ADD_FAILURE() << "no node with done index " << d;
        return 0;
    }
    std::vector<int> doneIndexes() {
        std::vector<int> out;
        for (const auto& n : strip->lstTaskInfos) out.push_back(n->iDoneIndex);
        return out;
    }
    engine::EngineHost host;
    Ruvo_TaskListUI* strip = nullptr;
    std::vector<int32_t> levels;
};

TEST_F(RuvoStrip, BuildsNinePooledNodesAndPlacesThemHome) {
    // Two more than the seven shown, so a neighbour is ready on either side while the strip moves.
    ASSERT_EQ(strip->lstTaskInfos.size(), 9u);
    EXPECT_EQ(node(3).go->name(), "item3");
    EXPECT_FALSE(node(0).go->activeSelf());
    EXPECT_TRUE(strip->goTemplete->activeSelf());  // this strip leaves its template alone
    EXPECT_EQ(node(0).colorBox, engine::Color(1, 0.8f, 0.6f, 1));
    strip->initData(0, 10, 0, 1, levels);
    EXPECT_EQ(strip->iGap, 102.0f);
    EXPECT_EQ(strip->iHalfGap, 51.0f);
    // Starts half a gap left of 0 and goes on in steps of 102: -51, 51, and so on up to -51 + 8 x
    // 102 = 765.
    const std::vector<float> home = {-51, 51, 153, 255, 357, 459, 561, 663, 765};
    EXPECT_EQ(strip->lstPosX, home);
    for (size_t i = 0; i < home.size(); ++i) {
        EXPECT_EQ(x(i), home[i]);
        EXPECT_EQ(node(i).rt->anchoredPosition().y, -28.0f);
    }
    // The three chest variants; the gray box is not among them.
    EXPECT_EQ(strip->imgIconBoxs.size(), 3u);
}

TEST_F(RuvoStrip, NextTaskNumbering) {
    // Loop tasks are numbered 1 to 200 and specials from 201. Without specials, 199 + 3 = 202 is
    // not read as a special but wraps to 2, and 200 leads to 1 even when there are specials.
    struct Case { int32_t special, from, count, to; };
    const std::vector<Case> cases = {
        {3, 203, 1, 1},    // the last special task leads into the loop
        {3, 200, 1, 1},    // the loop wraps
        {3, 201, 1, 202},  // specials go on
        {3, 5, 1, 6},
        {3, 7, 0, 7},
        {0, 199, 3, 2},
    };
    for (const Case& c : cases) {
        strip->iTaskSpecialCount = c.special;
        strip->iTaskCurrentIndex = c.from;
        strip->gotoNextTask(c.count);
        EXPECT_EQ(strip->iTaskCurrentIndex, c.to) << c.from << " + " << c.count;
    }
}

TEST_F(RuvoStrip, DoneCountPageAndMarks) {
    strip->initData(2, 10, 1, 4, levels);
    // 2 specials + 1 loop of 10 + 3 tasks done in this loop = 15. Pages hold six, so 15 falls on
    // page 2, which starts at 12, and the current task 16 is node 4.
    EXPECT_EQ(strip->iDoneCount, 15);
    EXPECT_EQ(strip->iPageNum, 2);
    EXPECT_EQ(strip->iFirstDoneIndex, 12);
    EXPECT_EQ(strip->iMarkCurrent, 16);
    EXPECT_EQ(strip->iMarkLock, 25);
    EXPECT_EQ(strip->iMarkUnlock, 22);
    EXPECT_EQ(node(4).iDoneIndex, 16);
    EXPECT_EQ(node(4).iState, 2);
    EXPECT_EQ(node(3).iState, 1);
    EXPECT_EQ(node(5).iState, 3);
    // Specials still running: index 201 of 2 specials is the first task.
    strip->initData(2, 10, 1, 201, levels);
    // While a special is current the finished loops passed in do not count, so the done count is 0
    // and not 10.
    EXPECT_EQ(strip->iDoneCount, 0);
    EXPECT_EQ(node(1).iId, 201);
    // The levels list covers loop tasks, so a special has level 0.
    EXPECT_EQ(node(1).iLevel, 0);
    EXPECT_EQ(node(3).iId, 0);  // done index 3: the first loop task
    EXPECT_EQ(node(3).iLevel, 1);
}

TEST_F(RuvoStrip, NodeDrawingByState) {
    // Set before initData, which works out the unlock mark from it: 3 done + 5 = 8.
    strip->iLockNum = 5;  // unlock mark 8: done indexes 9 and up show the lock
    strip->initData(0, 10, 0, 4, levels);  // done 3, current 4
    // The states are 0 before the first task, 1 done, 2 current, 3 still ahead and 4 locked.
    struct Case { size_t node; int state; bool arrow, light, icon, lock, complete; const char* iconSprite; };
    const std::vector<Case> cases = {
        {0, 0, false, false, false, false, false, nullptr},
        {1, 1, false, false, true, false, true, "icon1"},
        {4, 2, true, true, true, false, false, "icon2"},
        {5, 3, false, false, true, false, false, "icon3"},
    };
    for (const Case& c : cases) {
        TaskInfo& n = node(c.node);
        EXPECT_EQ(n.iState, c.state) << c.node;
        EXPECT_EQ(n.go->activeSelf(), c.state != 0) << c.node;
        // A hidden node's parts are not checked, and its expected sprite name is null.
        if (c.state == 0) continue;
        EXPECT_EQ(n.goArrow->activeSelf(), c.arrow) << c.node;
        EXPECT_EQ(n.goLight->activeSelf(), c.light) << c.node;
        EXPECT_EQ(n.imgIcon->sceneObject()->activeSelf(), c.icon) << c.node;
        EXPECT_EQ(n.imgLock->sceneObject()->activeSelf(), c.lock) << c.node;
        EXPECT_EQ(n.goComplete->activeSelf(), c.complete) << c.node;
        EXPECT_EQ(n.imgIcon->sprite()->name(), c.iconSprite) << c.node;
        EXPECT_EQ(n.textIndex->text(), std::to_string(n.iDoneIndex));
    }
    // Done index 6 is level 6, the first chest level.
    TaskInfo& chest = node(6);
    EXPECT_EQ(chest.iLevel, 6);
    // Variants count from level 6, so level 6 is variant 0; the box then takes the place of the
    // plain icon.
    EXPECT_EQ(strip->getBoxIndex(&chest), 0);
    EXPECT_TRUE(chest.goBox->activeSelf());
    EXPECT_FALSE(chest.imgIcon->sceneObject()->activeSelf());
    EXPECT_EQ(chest.imgBox->sprite()->name(), "icon_box0");
    EXPECT_EQ(chest.imgBox->color(), engine::Color(1, 0.8f, 0.6f, 1));
    // Levels 7 and 8 take chest variants 1 and 2; a higher level keeps the last.
    EXPECT_EQ(node(7).imgBox->sprite()->name(), "icon_box1");
    EXPECT_EQ(node(8).imgBox->sprite()->name(), "icon_box2");
    EXPECT_EQ(node(8).iState, 3);
    // Past the unlock mark: locked, nothing else shown.
    strip->dragMove({-102, 0});
    TaskInfo& locked = *strip->lstTaskInfos.back();
    EXPECT_EQ(locked.iDoneIndex, 9);
    EXPECT_EQ(locked.iState, 4);
    EXPECT_TRUE(locked.imgLock->sceneObject()->activeSelf());
    EXPECT_FALSE(locked.imgIcon->sceneObject()->activeSelf());
    EXPECT_FALSE(locked.goBox->activeSelf());
    // A finished chest is greyed at native size.
    strip->initData(0, 10, 0, 7, levels);  // done 6: the second page starts at the first chest
    TaskInfo& doneChest = node(0);
    EXPECT_EQ(doneChest.iDoneIndex, 6);
    EXPECT_EQ(doneChest.iState, 1);
    EXPECT_EQ(doneChest.imgBox->color(), strip->grayColor);
    EXPECT_EQ(doneChest.imgAnimComplete->sprite()->name(), "icon_box0");
    EXPECT_FALSE(doneChest.imgAnimComplete->enabled());
}

TEST_F(RuvoStrip, DragRecyclesNodesAndHoldsAtTheEdges) {
    strip->initData(0, 10, 0, 1, levels);
    ASSERT_EQ(node(0).iDoneIndex, 0);
    EXPECT_FALSE(node(0).go->activeSelf());
    strip->dragMove({50, 0});  // nothing before the first task
    EXPECT_EQ(x(0), -51.0f);
    // The first node would stand at -161, past the edge at -153, so it goes to the right end: 765
    // + 102 - 110 = 757. The second, at 51 - 110 = -59, is now first.
    strip->dragMove({-110, 0});
    EXPECT_EQ(doneIndexes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FLOAT_EQ(x(0), -59);
    EXPECT_FLOAT_EQ(x(8), 757);
    EXPECT_EQ(node(0).rt->siblingIndex(), 3);
    strip->dragMove({-1000, 0});
    // A move is allowed while the last node is below done index 2 x iShowNum,
    // and is not cut short; the next one is refused.
    EXPECT_EQ(strip->lstTaskInfos.back()->iDoneIndex, 18);
    const float held = x(0);
    strip->dragMove({-50, 0});
    EXPECT_EQ(x(0), held);
    strip->dragMove({2000, 0});  // recycled past the first task: hidden nodes
    EXPECT_LT(node(0).iDoneIndex, 0);
    EXPECT_FALSE(node(0).go->activeSelf());
    for (size_t i = 0; i < 9; ++i) {
        // The bounds are one gap outside the first and last home places: -51 - 102 and 765 + 102.
        // A long drag has to recycle as often as it takes to stay inside them.
        EXPECT_GT(x(i), -153.0f);
        EXPECT_LT(x(i), 867.0f);
    }
    strip->dragScale = 2;
    strip->dragMove({-10, 0});
    // The scale changes how far a drag moves the strip, never the gap between nodes.
    EXPECT_FLOAT_EQ(x(1) - x(0), 102);
}

TEST_F(RuvoStrip, SnapHomeAndFling) {
    strip->initData(0, 10, 0, 1, levels);
    int snaps = 0;
    strip->onCallbackSetPosition = [&] { ++snaps; };
    strip->setCurrentPosition();  // already home: a snap of 0
    // Even a snap of no distance reports through the callback, and does so within a frame.
    host.step(0.1);
    EXPECT_EQ(snaps, 1);
    EXPECT_EQ(x(0), -51.0f);

    strip->dragMove({-300, 0});
    strip->setCurrentPosition();
    host.stepFrames(30, 1.0 / 60);
    EXPECT_EQ(snaps, 2);
    EXPECT_EQ(doneIndexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // A snap ends 0.02 beyond home in the direction it moved, here to the right.
    EXPECT_NEAR(x(0), -51 + 0.02, 1e-3);

    strip->tweenMove(-300, 0.5f);  // coasts 120 in 0.4 s
    host.stepFrames(30, 1.0 / 60);
    // Coasting by 120 takes the first node past the edge and recycles it, so the node is looked up
    // by done index and not by place.
    EXPECT_NEAR(xOfDone(1), 51 + 0.02 - 120, 1e-3);
    strip->tweenMove(-300, 0.5f);
    host.step(0.1);
    const float mid = xOfDone(3);
    // Stopping leaves the strip where it was, with no snap back home.
    strip->stopTweenMove();
    host.step(0.5);
    EXPECT_EQ(xOfDone(3), mid);
    LogCapture log;
    // A time of 0 is refused with an error, and no movement is started.
    strip->tweenMove(100, 0);
    EXPECT_EQ(log.count(engine::log::Level::Error, "tweenMove"), 1);
    EXPECT_FALSE(strip->m_pTweener);
}

TEST_F(RuvoStrip, CompletionAdvancesAndTurnsThePageAtItsEnd) {
    // The advance comes after 1 + 0.3 = 1.3 s, so nothing is reported at 1.1 s and one completion
    // is at 1.3 s.
    strip->durationComplete = 1;
    strip->durationNext = 0.5f;
    strip->durationNextDelay = 0.3f;
    strip->initData(0, 10, 0, 5, levels);  // done 4: the fifth task is current
    int completes = 0;
    strip->onCallbackComplete = [&] { ++completes; };
    strip->playCurrentCompleteAnimator();
    TaskInfo& current = node(5);
    EXPECT_TRUE(current.goComplete->activeSelf());
    EXPECT_TRUE(current.animComplete->enabled());
    EXPECT_TRUE(node(6).goChangeCurr->activeSelf());
    host.stepFrames(11, 0.1);  // frames longer than 1/3 s would be cut short
    EXPECT_EQ(completes, 0);
    host.stepFrames(2, 0.1);
    EXPECT_EQ(completes, 1);  // done 5: same page, reported at once
    EXPECT_EQ(strip->iDoneCount, 5);
    EXPECT_EQ(node(6).iState, 2);

    strip->playCurrentCompleteAnimator();  // done 6: a whole page
    host.stepFrames(13, 0.1);
    EXPECT_EQ(strip->iDoneCount, 6);
    // The count has already moved on, but the callback waits until the page has slid in.
    EXPECT_EQ(completes, 1);
    const float before = strip->lstPosX[0];
    // Six gaps of 102 and the extra 0.02 make 612.02. The 40 frames are 0.67 s, enough for the
    // slide to finish.
    host.stepFrames(40, 1.0 / 60);  // 612.02 at 1200 a second: 0.51 s
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(strip->iFirstDoneIndex, 6);
    EXPECT_EQ(node(0).iDoneIndex, 6);
    // The slide goes left, so here the extra 0.02 is on the other side of home.
    EXPECT_NEAR(x(0), before - 0.02, 1e-3);
}

TEST_F(RuvoStrip, BadCountsAreRefused) {
    // A valid state first, 3 tasks done in a loop of 10, so that a refused call can be seen to
    // leave it as it was.
    strip->initData(0, 10, 0, 4, levels);
    struct Case { int32_t loop; int32_t showNum; size_t levelCount; const char* what; };
    const std::vector<Case> cases = {
        {0, 7, 10, "taskLoopCount 0"},
        {10, 1, 10, "iShowNum 1"},
        {10, 7, 9, "taskLevels 9 < taskLoopCount 10"},
    };
    for (const Case& c : cases) {
        // A new capture per case, so the count of 1 belongs to this call.
        LogCapture log;
        strip->iShowNum = c.showNum;
        // Each case spoils one value. The last passes nine levels for a loop of ten, which would
        // leave the tenth task without one.
        strip->initData(0, c.loop, 0, 1, std::vector<int32_t>(c.levelCount, 1));
        EXPECT_EQ(log.count(engine::log::Level::Error, c.what), 1) << c.what;
        EXPECT_EQ(strip->iTaskLoopCount, 10);
        EXPECT_EQ(strip->iDoneCount, 3);
        // Put back to seven, so the next case fails for its own reason.
        strip->iShowNum = 7;
    }
}

}  // namespace
