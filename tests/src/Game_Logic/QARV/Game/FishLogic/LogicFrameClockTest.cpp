#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_LogicFrameClock.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

TEST(LogicFrameClockTest, OneFramePerStepAndTheStartMovesByAFrame) {
    // after ms past a start of 1000: frame due, frame start after the step
    const std::vector<std::tuple<int64_t, bool, int64_t>> cases = {
        {49, false, 1000}, {50, true, 1050}, {130, true, 1050}, {0, false, 1000}};
    for (const auto& [after, due, start] : cases) {
        QARV_LogicFrameClock c;
        c.Start(1000);
        EXPECT_EQ(c.Step(1000 + after), due) << after;
        EXPECT_EQ(c.LastTime(), start) << after;
    }
}

TEST(LogicFrameClockTest, ALagIsWorkedOffOneFramePerStep) {
    QARV_LogicFrameClock c;
    c.Start(1000);
    EXPECT_TRUE(c.Step(1130));  // 80 ms behind afterwards
    EXPECT_TRUE(c.Step(1131));  // so the next step runs at once
    EXPECT_FALSE(c.Step(1132));
    EXPECT_EQ(c.LastTime(), 1100);
}

TEST(LogicFrameClockTest, ClockGoingBackRestartsWithoutAFrame) {
    QARV_LogicFrameClock c;
    c.Start(5000);
    EXPECT_FALSE(c.Step(4000));
    EXPECT_EQ(c.LastTime(), 4000);
    EXPECT_FALSE(c.Step(4049));
    EXPECT_TRUE(c.Step(4050));
}

}  // namespace
