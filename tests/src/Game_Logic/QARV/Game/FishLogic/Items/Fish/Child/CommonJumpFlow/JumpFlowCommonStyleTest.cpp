/*
 * Runs the jump flow builder over a table of styles and wave counts and compares the names, the
 * conditions and the logged errors. The last check makes sure that entries do not share a
 * condition object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/Child/CommonJumpFlow/QARV_JumpFlowCommonStyle.h"
#include "tests/support/LogCapture.h"

namespace {

using Common::Util::Timeline::JumpCount;

TEST(JumpFlowCommonStyle, StylesBuildTheirListsFromTheWaveCounts) {
    const std::string A = "Appear", Lp = "loopPerformClip", Fin = "finalPerformClip";
    struct Case {
        int style;
        int loops;  // -1: never set
        int final;
        std::vector<std::string> names;
        bool error;
    };
    // Style 1 turns the waves beyond the final ones into loops: 5 - 2 = 3. Style 0 loops one time
    // fewer than the total, whatever the final count: 4 gives 3. The error marks a total too small
    // for the style, yet the closing clip is still listed. An unknown style such as 7 gives an
    // empty list without an error.
    const Case cases[] = {
        {1, 5, 2, {A, Lp, Lp, Lp, Fin}, false},
        {2, 5, 2, {A, Lp, Lp, Fin}, false},
        {0, -1, 2, {Fin}, false},
        {0, 1, 2, {Fin}, false},
        {0, 4, 2, {Lp, Lp, Lp, Fin}, false},
        {1, 1, 2, {A, Fin}, true},
        {2, 1, 2, {A, Fin}, false},
        {2, 0, 2, {A, Fin}, true},
        {7, 5, 2, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " L " << c.loops << " F " << c.final);
        QARV_JumpFlowCommonStyle flow(static_cast<JUMPFLOWSTYLE>(c.style), c.final);
        if (c.loops >= 0) flow.SetBoomCount(c.loops);
        // A new capture for each case keeps the error count from adding up across the table.
        testsupport::LogCapture log;
        const auto list = flow.GetJumpFlow({{"ignored", {}}});
        std::vector<std::string> names;
        for (const auto& e : list) {
            names.push_back(e.JumpName);
            ASSERT_EQ(e.Condition.size(), 1u);
            auto* count = dynamic_cast<JumpCount*>(e.Condition[0].get());
            ASSERT_NE(count, nullptr);
            EXPECT_EQ(count->Count, 0);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(log.count(engine::log::Level::Error, "总暴币波数小于最后一波需要的表演暴币波数"), c.error ? 1 : 0);
    }
    // Each entry has its own condition.
    QARV_JumpFlowCommonStyle flow(JUMPFLOWSTYLE::OneLoop, 0);
    flow.SetBoomCount(3);
    const auto list = flow.GetJumpFlow({});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NE(list[0].Condition[0], list[1].Condition[0]);
}

}  // namespace
