/*
 * Drives whole spins by stepping frames by hand and checks the order of the controller's
 * callbacks, its status and where the reels land. A spin goes from Starting to Running, then
 * through Stopping or FastStopping back to Idle, and stop() is a request that takes effect on a
 * later frame. The fixture's hooks append to a shared events list; a test that installs its own
 * hook replaces that entry and records what it needs itself. Tests that build several boards
 * switch each one off before making the next. The last test runs the same kind of spin from a Lua
 * script.
 */
#include <fstream>
#include <sstream>

#include "ReelFixture.h"
#include "support/ScriptHost.h"

using namespace slottest;

namespace {

class SlotMainSpinTest : public ReelTest {};

TEST_F(SlotMainSpinTest, FullSpinTraceLandsOnTheResultAndNextSpinStartsFromAllRollOver) {
    Slot_Main* m = make5x3();
    m->start();
    EXPECT_EQ(m->slotStatus, Slot_MainStatus::Starting);
    // natureStopState turns 1 when the base-time timer runs out, and stop() puts it back to 0.
    runUntil([&] { return m->natureStopState == 1; });
    EXPECT_EQ(m->slotStatus, Slot_MainStatus::Running);
    m->stop(result15(), false);
    EXPECT_EQ(m->natureStopState, 0);
    bool restarted = false;
    // The status is already Idle when this hook runs, which is why start() is accepted from inside
    // it.
    m->onAllRollOver = [&](Slot_Main* s) {
        events.push_back(std::string("AllOver ") + slotMainStatusName(s->slotStatus));
        s->start();
        restarted = s->slotStatus == Slot_MainStatus::Starting;
    };
    runUntil([&] { return restarted; });
    // Without a pull-back a reel really starts inside startRoll, before its
    // column entry is known: no onOneRollRealStart, and the grid's last reel
    // reports onAllRollRealStart before onSingleRollStart.
    const std::vector<std::string> golden = {
        "SetLastRoller", "SingleStart 0", "OneStart 0", "SingleStart 1", "OneStart 1", "SingleStart 2", "OneStart 2",
        "SingleStart 3", "OneStart 3", "AllRealStart", "SingleStart 4", "OneStart 4", "AllStart Running", "BaseTime 1",
        "PreOneStop 0", "SingleStop 0", "PreOneStop 1", "OutBound 0", "OneStop 0", "SingleStop 1", "ReBound 0",
        "PreOneStop 2", "OutBound 1", "OneStop 1", "SingleStop 2", "ReBound 1", "Over 0", "PreOneStop 3",
        "PreOneStop 4", "OutBound 2", "OneStop 2", "SingleStop 3", "ReBound 2", "Over 1", "OutBound 3", "OneStop 3",
        "SingleStop 4", "OneStop 4", "AllStop 4", "ReBound 3", "Over 2", "OutBound 4", "ReBound 4", "Over 3",
        "Over 4", "AllOver Idle"};
    // The restart inside the hook can add events of the next spin, so only the leading part is
    // compared; the min keeps a trace that is too short from being read past its end. In the trace
    // AllStop comes while reels are still bouncing back, and AllOver only after the last Over.
    std::vector<std::string> got(events.begin(), events.begin() + static_cast<long>(std::min(events.size(), golden.size())));
    EXPECT_EQ(got, golden);
    // The next spin is already Starting here, yet the reels must still show the finished result:
    // column 2 reads cells 6, 7 and 8.
    for (int c = 0; c < 5; ++c) {
        Slot_Roller* r = m->GetSlotRoller(c, 0);
        EXPECT_EQ(shown(r), (std::vector<int32_t>{result15()[c * 3], result15()[c * 3 + 1], result15()[c * 3 + 2]})) << c;
    }
}

TEST_F(SlotMainSpinTest, IconsRestExactlyOnTheGridAfterEveryStopKind) {
    // Kind 0 is a normal stop, kind 1 a fast stop with fastStopFlag 1, and kind 2 a fast stop with
    // fastStopFlag 2.
    for (int kind = 0; kind < 3; ++kind) {
        events.clear();
        Slot_Main* m = make5x3(false, [&](Slot_Main* s) { s->fastStopFlag = kind == 2 ? 2 : 1; s->iWaitGridCount2 = 2; });
        m->start();
        runUntil([&] { return m->slotStatus == Slot_MainStatus::Running; });
        host.stepFrames(3, kFrame);
        m->stop(result15(), kind != 0);
        // Compared with 600 so that a spin that does not finish fails here, before any position is
        // checked.
        ASSERT_LT(runUntil([&] { return has("AllOver Idle"); }), 600) << kind;
        m->eachRoller([&](Slot_Roller* r, int c, int) {
            EXPECT_TRUE(onGrid(r)) << "kind " << kind << " column " << c;
            // A reel rests in state 6 after landing, whichever way it was stopped. A reel that was
            // never started stays at 0 instead, as the held column in the stop order table shows.
            EXPECT_EQ(r->m_iRollerState, 6);
            EXPECT_EQ(shown(r)[0], result15()[c * 3]);
        });
        m->sceneObject()->setActive(false);
    }
}

// One row of the stop order table. The expected list keeps just the SingleStop and AllStop events;
// the number after AllStop is the column that stopped last.
struct OrderCase {
    const char* name;
    bool sorted;
    // A group number for each column, lowest first. With {2, 1, 2, 1, 0} column 4 stops alone,
    // then columns 1 and 3, then 0 and 2, so AllStop names column 2.
    std::vector<int32_t> order;
    bool held;
    std::vector<std::string> stops;
};

TEST_F(SlotMainSpinTest, StopOrderTable) {
    const std::vector<OrderCase> cases = {
        {"columns", false, {}, false, {"SingleStop 0", "SingleStop 1", "SingleStop 2", "SingleStop 3", "SingleStop 4", "AllStop 4"}},
        {"groups", true, {2, 1, 2, 1, 0}, false,
         {"SingleStop 4", "SingleStop 1", "SingleStop 3", "SingleStop 0", "SingleStop 2", "AllStop 2"}},
        {"held", false, {}, true, {"SingleStop 0", "SingleStop 1", "SingleStop 2", "SingleStop 3", "AllStop none"}},
    };
    for (const auto& tc : cases) {
        events.clear();
        Slot_Main* m = make5x3(false, [&](Slot_Main* s) {
            s->bStopUseSortTime = tc.sorted;
            if (tc.sorted) {
                s->rollStopOrder = SlotIntArray(tc.order);
                s->rollStopInterval = engine::Array<float>({0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
            }
        });
        if (tc.held) {
            m->bUseRollerValids = true;
            // A nonzero entry keeps column 4 out of the spin. It is set after the board is built
            // and before start(), so the reel has its icons but does not move.
            m->iRollerValids[4] = 5;
        }
        std::vector<std::pair<int, std::string>> frames;
        // This replaces the fixture's hook, so it has to write the SingleStop event itself as well
        // as the frame number.
        m->onSingleRollStop = [&](Slot_Roller* r) {
            events.push_back("SingleStop " + std::to_string(r->colIndex));
            frames.emplace_back(engine::Time::frameCount(), events.back());
        };
        m->start();
        runUntil([&] { return m->slotStatus == Slot_MainStatus::Running; });
        m->stop(result15(), false);
        runUntil([&] { return has("AllOver Idle"); });
        std::vector<std::string> stops;
        for (auto& e : events)
            if (e.rfind("SingleStop", 0) == 0 || e.rfind("AllStop", 0) == 0) stops.push_back(e);
        EXPECT_EQ(stops, tc.stops) << tc.name;
        if (tc.sorted) {
            // Groups stop together: 1 and 3 in one frame, 0 and 2 in a later one.
            ASSERT_EQ(frames.size(), 5u);
            EXPECT_LT(frames[0].first, frames[1].first);
            EXPECT_EQ(frames[1].first, frames[2].first);
            EXPECT_LT(frames[2].first, frames[3].first);
            EXPECT_EQ(frames[3].first, frames[4].first);
        }
        if (tc.held) {
            // With the last column held, the last reel to stop is column 3, even though AllStop
            // reports none.
            EXPECT_EQ(m->stopRoller.get(), m->GetSlotRoller(3, 0));
            EXPECT_EQ(m->GetSlotRoller(4, 0)->m_iRollerState, 0);  // placed at set-up, never started
            EXPECT_FALSE(has("SingleStart 4"));
        }
        m->sceneObject()->setActive(false);
    }
}

TEST_F(SlotMainSpinTest, ZeroSpaceTurnStartsEveryReelInOneFrame) {
    for (bool zero : {true, false}) {
        events.clear();
        Slot_Main* m = make5x3(false, [&](Slot_Main* s) {
            s->bZeroSpaceTurn = zero;
            // Four gaps separate five reels, and all are zero in both passes, so bZeroSpaceTurn
            // alone makes the difference. Without it a zero gap still costs a frame: the starts
            // fall on frames n, n, n+1, n+2 and n+3.
            s->rollStartInterval = engine::Array<float>({0, 0, 0, 0});
        });
        std::vector<int> frames;
        m->onSingleRollStart = [&](Slot_Roller*) { frames.push_back(engine::Time::frameCount()); };
        m->start();
        runUntil([&] { return m->slotStatus == Slot_MainStatus::Running; });
        ASSERT_EQ(frames.size(), 5u);
        if (zero)
            EXPECT_EQ(frames.front(), frames.back());
        else  // one frame between reels (the first two share the frame start() was called before)
            EXPECT_EQ(frames.back() - frames[1], 3);
        m->sceneObject()->setActive(false);
    }
}

TEST_F(SlotMainSpinTest, FastStopTable) {
    // stop(result, true) while starting: the stop begins once running and goes straight to FastStopping.
    {
        Slot_Main* m = make5x3(false, [](Slot_Main* s) { s->fastStopFlag = 1; });
        m->start();
        // The request arrives before the reels run and is kept. The board still passes through
        // Running, and one more step takes it to FastStopping.
        m->stop(result15(), true);
        runUntil([&] { return m->slotStatus != Slot_MainStatus::Starting; });
        EXPECT_EQ(m->slotStatus, Slot_MainStatus::Running);
        host.step(kFrame);
        EXPECT_EQ(m->slotStatus, Slot_MainStatus::FastStopping);
        std::vector<int> frames;
        m->onSingleRollStop = [&](Slot_Roller* r) {
            frames.push_back(engine::Time::frameCount());
            EXPECT_EQ(r->m_iRollerState, 4);  // the reel's fast stop
        };
        runUntil([&] { return frames.size() == 5; });
        ASSERT_EQ(frames.size(), 5u);
        EXPECT_EQ(frames.front(), frames.back());
        m->sceneObject()->setActive(false);
    }
    // A fast request in Stopping: before the stop pass began it starts at once; after, it restarts from column 0.
    for (bool passBegun : {false, true}) {
        events.clear();
        Slot_Main* m = make5x3(false, [](Slot_Main* s) { s->fastStopFlag = 1; });
        std::vector<int> stops;
        m->onSingleRollStop = [&](Slot_Roller* r) { stops.push_back(r->colIndex); };
        m->start();
        runUntil([&] { return m->slotStatus == Slot_MainStatus::Running; });
        m->stop(result15(), false);
        // One frame is enough to enter Stopping but not to stop a reel, which is the case where
        // the pass has not begun.
        host.step(kFrame);
        ASSERT_EQ(m->slotStatus, Slot_MainStatus::Stopping);
        if (passBegun) runUntil([&] { return stops.size() == 2; });
        m->stop(result15(), true);
        host.step(kFrame);
        EXPECT_EQ(m->slotStatus, Slot_MainStatus::FastStopping);
        runUntil([&] { return has("AllOver Idle"); });
        // Columns 0 and 1 report a second time when the pass restarts, so a hook on
        // onSingleRollStop cannot count on one call per column per spin.
        std::vector<int> want = passBegun ? std::vector<int>{0, 1, 0, 1, 2, 3, 4} : std::vector<int>{0, 1, 2, 3, 4};
        EXPECT_EQ(stops, want) << passBegun;
        m->sceneObject()->setActive(false);
    }
    // start while not Idle is refused and clears a pending stop request.
    {
        Slot_Main* m = make5x3();
        m->start();
        runUntil([&] { return m->slotStatus == Slot_MainStatus::Running; });
        m->stop(result15(), false);
        // stop() has not changed the status yet, so the refusal still names Running. Five frames
        // later the board is still Running, which shows that the pending stop was dropped.
        m->start();
        EXPECT_EQ(logs.count("0start roll with status = Running is disabled."), 1);
        host.stepFrames(5, kFrame);
        EXPECT_EQ(m->slotStatus, Slot_MainStatus::Running);
        m->sceneObject()->setActive(false);
    }
}

TEST_F(SlotMainSpinTest, FastStopFlagOfNewControllers) {
    for (int flag : {0, 1}) {
        // A controller takes its fastStopFlag from this static when it is created, so the static
        // must be set before make5x3.
        Slot_Main::FAST_STOP_FLAG = flag;
        Slot_Main* m = make5x3();
        EXPECT_EQ(m->fastStopFlag, flag);
        m->start();
        runUntil([&] { return m->slotStatus == Slot_MainStatus::Running; });
        m->stop(result15(), true);
        int fastReels = 0;
        m->onSingleRollStop = [&](Slot_Roller* r) { fastReels += r->m_iRollerState == 4 ? 1 : 0; };
        runUntil([&] { return m->slotStatus == Slot_MainStatus::Idle; });
        // With flag 0 even stop(result, true) lands no reel in state 4, the fast stop; with flag 1
        // all five do.
        EXPECT_EQ(fastReels, flag == 1 ? 5 : 0);
        m->sceneObject()->setActive(false);
    }
    // The static outlives this test, so it is put back for the tests that run after it.
    Slot_Main::FAST_STOP_FLAG = 1;
}

TEST_F(SlotMainSpinTest, GamePauseHoldsTheTimersAndThePasses) {
    Slot_Main* m = make5x3();
    m->start();
    runUntil([&] { return m->slotStatus == Slot_MainStatus::Running; });
    Utilities::GamePauseHelper::setPause(true);
    EXPECT_TRUE(m->pause());
    EXPECT_TRUE(m->GetSlotRoller(0, 0)->pause());
    host.stepFrames(60, kFrame);
    EXPECT_EQ(m->natureStopState, 0);  // the base-time timer waits
    Utilities::GamePauseHelper::setPause(false);
    runUntil([&] { return m->natureStopState == 1; });
    EXPECT_EQ(m->natureStopState, 1);
    m->stop(result15(), false);
    // All reels are finished at this point but AllOver has not been reported yet. Pausing between
    // the two shows that the controller's own closing pass waits too, not just the moving reels.
    runUntil([&] { return has("Over 4"); });
    Utilities::GamePauseHelper::setPause(true);
    host.stepFrames(60, kFrame);
    EXPECT_FALSE(has("AllOver Idle"));
    Utilities::GamePauseHelper::setPause(false);
    runUntil([&] { return has("AllOver Idle"); });
    EXPECT_TRUE(has("AllOver Idle"));
}

}  // namespace

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(SlotMainSpinTest, TitleScriptDrivesASpinWithTheSameTrace) {
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("slot");
    Slot_Main* m = obj->add<Slot_Main>();
    testsupport::ScriptHost lua;
    // The globals have to be in place before the script runs, as nothing on the C++ side sets the
    // layout or calls init.
    lua.set("slot", engine::Value(m));
    lua.set("prize", engine::Value(board(5, 3, 10)));
    lua.set("rollerRes", engine::Value(rollerRes));
    lua.set("gridRes", engine::Value(gridRes));
    ASSERT_TRUE(lua.run(readScript(std::string(HALL_SOURCE_DIR) + "/content/slots/scripts/slot5x3_reels.lua")));
    ASSERT_TRUE(lua.run("spin()"));
    // The frame limit makes a script that never completes a spin fail the check below instead of
    // looping forever.
    for (int i = 0; i < 600 && lua.global("spins").asInt() < 1; ++i) {
        host.step(kFrame);
        ASSERT_TRUE(lua.run("onBaseTime()"));
    }
    EXPECT_EQ(lua.global("spins").asInt(), 1);
    EXPECT_EQ(m->slotStatus, Slot_MainStatus::Starting);  // the next spin began from onAllRollOver
    // Only the events of the whole grid are kept. The script writes statuses as numbers, so
    // AllStart 2 and AllOver 0 match Running and Idle in the C++ trace.
    ASSERT_TRUE(lua.run(R"(
        local filtered = {}
        for _, e in ipairs(trace) do
            if e:find("^AllStart") or e:find("^AllStop") or e:find("^AllOver") or e:find("^BaseTime") then
                filtered[#filtered + 1] = e
            end
        end
        summary = table.concat(filtered, "|")
        rows = topRow(0) .. "/" .. topRow(4)
    )"));
    EXPECT_EQ(lua.global("summary").asString(), "AllStart 2|BaseTime 1|AllStop 4|AllOver 0");
    EXPECT_EQ(lua.global("rows").asString(), "0,1,2/0,1,2");
    lua.lua->close();
}

}  // namespace
