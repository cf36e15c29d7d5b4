// Cells of the special board: speed-up, the fed ids around the result, the
// overshoot and bounce, the back pull, and the icons' grey and visibility.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SpBoardOldFixture.h"

namespace slotoldtest {
namespace {

namespace S = SpRollerState_Old;

// The rolling tests drive one cell directly through startRoll() and stopRoll(), so the column
// pacing does not enter their frame counts.
class SlotSpRollerOldTest : public SpBoardOldTest {
protected:
    // Looks the cell up on each call, so after another makeBoard() it returns the newer board's
    // cell.
    Slot_SpRoller_Old* cell0() { return board->rollers[0][0].get(); }
    // Every icon stacked one cell apart from the bottom one at -100.
    static bool atRest(Slot_SpRoller_Old* r) {
        // For o = 0, 1, 2 the expected heights are -100, 0 and 100; the tolerance absorbs float
        // error left by the movement.
        for (int o = 0; o < 3; ++o)
            if (std::fabs(r->getGridFromBottom(o)->posY() - 100.0f * static_cast<float>(o - 1)) > 1e-2f) return false;
        return true;
    }
};

// The first frame already adds one step, 400 + 400 = 800. rollSpdUpCount is the gap to full speed
// over the step, rounded up: 1200 / 500 = 2.4 gives 3. With a step of 500 the third frame
// overshoots to 1900, and the frame after the counted ones sets 1600. A step of 0 gives -1 and
// full speed from the first frame.
TEST_F(SlotSpRollerOldTest, SpeedUpReachesFullSpeedInFramePlusOne) {
    struct Case { float up; int count; std::vector<float> speeds; } cases[] = {
        {400, 3, {800, 1200, 1600, 1600, 1600}},
        {500, 3, {900, 1400, 1900, 1600, 1600}},
        {0, -1, {1600, 1600}},
    };
    for (const auto& c : cases) {
        events.clear();
        makeBoard({1, 2, 3, 4, 5, 0}, [&](Slot_SpMain_Old* b) {
            b->rollStartSpd = 400;
            b->rollSpdUp = c.up;
        });
        EXPECT_EQ(board->rollSpdUpCount, c.count) << c.up;
        Slot_SpRoller_Old* r = cell0();
        r->startRoll();
        std::vector<float> seen;
        for (size_t i = 0; i < c.speeds.size(); ++i) {
            frames(1);
            seen.push_back(r->m_fRealMoveSpd);
        }
        EXPECT_EQ(seen, c.speeds) << c.up;
    }
}

// A rate of 100 makes the sprite reveal which icon was drawn at random. Counted from the top, 0 is
// the shown icon and 1 the one below it; counted from the bottom, 0 is the one below and 2 the one
// above.
TEST_F(SlotSpRollerOldTest, StopFeedsBelowResultAboveAndOnlyTheLowerOneMayBeSpecial) {
    makeBoard({1, 2, 3, 4, 5, 0}, [](Slot_SpMain_Old* b) {
        for (size_t i = 0; i < 10; ++i) b->iRandSpSpriteRates[i] = 100;  // every drawn id special
    });
    board->onSetTopId = [](Slot_SpRoller_Old*) { return 9; };
    Slot_SpRoller_Old* r = cell0();
    r->startRoll();
    frames(3);
    board->stopRoll(r);  // target of position 0 is 1
    EXPECT_EQ(r->iStopIndex, 1);
    runUntil([&] { return r->m_iRollerState == S::STOPPED; });
    ASSERT_TRUE(atRest(r));
    Slot_SpIcon_Old* below = r->getGridFromBottom(0);
    EXPECT_EQ(r->getGridFromTop(0)->getGridId(), 1);
    EXPECT_EQ(r->getGridFromTop(0)->gridImage->sprite(), sprites[1]);
    EXPECT_EQ(r->getGridFromBottom(2)->getGridId(), 9);
    EXPECT_EQ(r->getGridFromBottom(2)->gridImage->sprite(), sprites[9]);
    EXPECT_EQ(below->gridImage->sprite(), spSprites[static_cast<size_t>(below->getGridId())]);
    EXPECT_EQ(r->getGridFromTop(1), below);

    // An id supplied by the handler is not a draw, so the lower icon keeps normal sprite 8
    // although the rate of 8 is 100.
    board->onSetBottomId = [](Slot_SpRoller_Old*) { return 8; };
    r->startRoll();
    frames(3);
    r->stopRoll(2);
    runUntil([&] { return r->m_iRollerState == S::STOPPED; });
    EXPECT_EQ(r->getGridFromBottom(0)->getGridId(), 8);
    EXPECT_EQ(r->getGridFromBottom(0)->gridImage->sprite(), sprites[8]);
    EXPECT_EQ(r->getGridFromTop(0)->getGridId(), 2);
    EXPECT_TRUE(atRest(r));
}

// Frames are counted from the moment the icon above the result is fed. Without overshoot the end
// comes one frame after onPreGridOver. With 0.5 the cell has 50 units to ease back at 400 / 16 =
// 25 a frame, so it comes two frames after.
TEST_F(SlotSpRollerOldTest, BounceTimingWithAndWithoutOvershoot) {
    struct Case { float distance; int preOver, over; } cases[] = {{0.0f, 1, 2}, {0.5f, 1, 3}};
    for (const auto& c : cases) {
        makeBoard({1, 2, 3, 4, 5, 0}, [&](Slot_SpMain_Old* b) { b->rollBounceDistance = c.distance; });
        int frame = 0, third = -1, pre = -1, over = -1;
        // The pools hold only 0 to 5, so the arrival of a 9 marks the icon fed above the result.
        board->onSetTopId = [](Slot_SpRoller_Old*) { return 9; };
        board->onSetGridInfo = [&](Slot_SpIcon_Old* icon, int32_t id) {
            if (id == 9 && icon->slotRoller.get() == cell0()) third = frame;
        };
        board->onPreGridOver = [&](Slot_SpRoller_Old*) { pre = frame; };
        Slot_SpRoller_Old* r = cell0();
        r->startRoll();
        frames(2);
        r->stopRoll(4);
        board->onGridOver = [&](Slot_SpRoller_Old*) { over = frame; };
        // The counter rises before the step, so callbacks record the number of the frame they run
        // in. The limit of 20 ends the loop if onGridOver does not come.
        for (int i = 0; i < 20 && over < 0; ++i) {
            ++frame;
            host.step(kFrame);
        }
        // If the 9 was not seen, third is still -1 and the differences below would mean nothing.
        ASSERT_GE(third, 0) << c.distance;
        EXPECT_EQ(pre - third, c.preOver) << c.distance;
        EXPECT_EQ(over - third, c.over) << c.distance;
        EXPECT_TRUE(atRest(r)) << c.distance;
    }
}

// The pull lasts 0.5 s, eight frames, so four frames are half of it. A stop given then changes the
// state to STOPPING at once, yet the real start still comes, exactly once, and the cell lands on
// 5.
TEST_F(SlotSpRollerOldTest, BackPullDelaysTheRealStartAndAcceptsAStop) {
    makeBoard({1, 2, 3, 4, 5, 0}, [](Slot_SpMain_Old* b) {
        b->rollBackPullDist = 30;
        b->rollBackPullTime = 0.5f;
    });
    int realStarts = 0;
    board->onRollRealStart = [&](Slot_SpRoller_Old*) { ++realStarts; };
    Slot_SpRoller_Old* r = cell0();
    r->startRoll();
    EXPECT_EQ(realStarts, 0);
    frames(4);
    EXPECT_GT(r->getGridFromTop(0)->posY(), 0.0f);  // pulled up
    r->stopRoll(5);
    EXPECT_EQ(r->m_iRollerState, S::STOPPING);
    runUntil([&] { return r->m_iRollerState == S::STOPPED; });
    EXPECT_EQ(realStarts, 1);
    EXPECT_EQ(r->getGridFromTop(0)->getGridId(), 5);

    // With no distance there is no pull to wait for, and the real start comes before startRoll()
    // returns.
    board->rollBackPullDist = 0;
    r->startRoll();
    EXPECT_EQ(realStarts, 2);  // inside the call
    r->stopRoll(6);
    r->stopRoll(7);  // already stopping: ignored
    runUntil([&] { return r->m_iRollerState == S::STOPPED; });
    EXPECT_EQ(r->getGridFromTop(0)->getGridId(), 6);
    // The cell's stop index equals the board's count, so the ignored second stop was not counted.
    EXPECT_EQ(r->iStopIndex, board->iStopCount);
}

// A cell in NORMAL keeps its state, and the board's stop count stays 0.
TEST_F(SlotSpRollerOldTest, StopOutsideRollingIsIgnored) {
    makeBoard();
    Slot_SpRoller_Old* r = cell0();
    r->stopRoll(3);
    EXPECT_EQ(r->m_iRollerState, S::NORMAL);
    EXPECT_EQ(board->iStopCount, 0);
}

// grayType picks the material of a greyed icon: 0 the grey one, 1 the alpha one, 2 the icon's own.
// In the last case gray() turns true although the picture does not change.
TEST_F(SlotSpRollerOldTest, GreyAndVisibility) {
    makeBoard();
    Slot_SpIcon_Old* icon = board->getItem(0);
    const auto own = icon->defaultMat;
    struct Case { int type; std::shared_ptr<engine::Material> grey; } cases[] = {
        {0, board->grayMaterial}, {1, board->alphaMaterial}, {2, own}};
    for (const auto& c : cases) {
        board->grayType = c.type;
        icon->gridImage->setMaterial(own);
        icon->setGray(true);
        EXPECT_TRUE(icon->gray());
        EXPECT_EQ(icon->gridImage->material(), c.grey) << c.type;
        icon->setGray(false);
        EXPECT_EQ(icon->gridImage->material(), own) << c.type;
    }
    int calls = 0;
    board->onSetGridVisible = [&](Slot_SpIcon_Old*, bool) { ++calls; };
    icon->setVisible(false);
    EXPECT_FALSE(icon->visible());
    EXPECT_FALSE(icon->gridImage->enabled());
    // A zero entry here overrides setVisible(true): the icon stays hidden and the callback is not
    // run again, so the count remains 1.
    board->iControlVisibles[0] = 0;
    icon->setVisible(true);
    EXPECT_FALSE(icon->visible());
    EXPECT_EQ(calls, 1);
    icon->setBeAlpha(true);
    EXPECT_EQ(icon->gridImage->material(), board->alphaMaterial);
}

// rollers is indexed by column, then row: [2][1] is position 2 * 2 + 1 = 5, at x = 2 * (140 + 10)
// = 300. The row shows in the parent, mask_1, while the cell's own y is 0.
TEST_F(SlotSpRollerOldTest, LayoutOfCellsAndIcons) {
    makeBoard();
    Slot_SpRoller_Old* r = board->rollers[2][1].get();
    EXPECT_EQ(r->sceneObject()->name(), "roll_2_1");
    EXPECT_EQ(r->iPos, 5);
    EXPECT_EQ(r->sceneObject()->transform()->parent()->sceneObject()->name(), "mask_1");
    EXPECT_EQ(r->rectTransform->anchoredPosition(), (engine::Vector2{300, 0}));
    EXPECT_EQ(r->rectTransform->sizeDelta(), (engine::Vector2{140, 100}));
    EXPECT_TRUE(atRest(r));
    EXPECT_EQ(r->getGridFromTop(0)->getGridId(), 0);
    // The image takes the size of its sprite, not the 140 x 100 of the cell.
    EXPECT_EQ(r->getGridFromTop(0)->rectTransformImg->sizeDelta(), (engine::Vector2{120, 90}));
    EXPECT_EQ(r->icons[1]->sceneObject()->name(), "grid_item_1");
}

}  // namespace
}  // namespace slotoldtest
