// A title script driving both win presentations and the shared pool through
// the bindings.
#include "EffectFixture.h"
#include "support/ScriptHost.h"

namespace slottest {
namespace {

class SlotEffectScriptTest : public EffectTest {};

TEST_F(SlotEffectScriptTest, ScriptSetsUpPlaysAndHearsBothPresentations) {
    machine(5, 3, {1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 0, 0, 0, 0, 0});
    entries({{0, 3, 6}, {0, 3, 6}}, {0, -1});
    // The older presentation is added and the newer one created on the same machine and prize
    // data, so one script can drive both.
    Slot_EffectMain* old = view()->add<Slot_EffectMain>();
    engine::SceneObject* oldView = viewRoot;
    Slot_EffectMainNew* fx = newController();
    prize->m_pSlotPrizeResult->iPosFlags[4] = 1;
    testsupport::ScriptHost lua;
    lua.set("old", engine::Value(old));
    lua.set("fx", engine::Value(fx));
    lua.set("slot", engine::Value(main));
    lua.set("prize", engine::Value(prize));
    lua.set("view", engine::Value(oldView));
    // The older presentation is set up wholly from script, and quickShowResult jumps to the end
    // instead of waiting for the 0.2 interval. The smart effect at position 4 then reports through
    // the slot's callback, and the last lines take an object from the shared pool and return it
    // with a nil parent.
    ASSERT_TRUE(lua.run(R"(
        trace = {}
        old:initPos(slot, prize)
        old:initRes("effects/icon_", 10, "effects/remind")
        old.lastInterval = 0.2
        old.onOneComplete = function(i, line) trace[#trace + 1] = "one " .. i .. "/" .. line end
        old.onAllCompleteFinal = function(e) trace[#trace + 1] = "final " .. e.currPrizeIndex end
        old:startPlay(0.1, false)
        old:quickShowResult()
        records = #old.effectInfos
        slot.onSetSmartGridInfo = function(rec, id) trace[#trace + 1] = "smart " .. rec.iPos .. " " .. id end
        fx:playItemSmartEffectGrid(4, 2, fx.m_pGoItemEffects[3], nil, true, true)
        smart = fx:getEffItemByiPos(4).iCol
        empty = fx:getEffItemByiPos(5).iPos
        pool = Slot_EffectManager.GetInst()
        got = pool:getEffItem(fx.m_pGoItemEffects[1], 0)
        pool:discdEffItem(got, nil)
        idle = #pool.listNodeEffItemIdle
        pool:clearPool()
    )"));
    EXPECT_EQ(lua.global("trace").toString().empty(), false);
    ASSERT_TRUE(lua.run("text = table.concat(trace, ',')"));
    // The order matters: the single line reports first, the final callback comes once the result
    // is shown, and the smart effect follows.
    EXPECT_EQ(lua.global("text").asString(), "one 0/0,final 1,smart 4 2");
    // One record per cell: 5 columns of 3 rows.
    EXPECT_EQ(lua.global("records").asInt(), 15);
    // Positions run down the columns, so with 3 rows position 4 is in column 4 / 3 = 1.
    EXPECT_EQ(lua.global("smart").asInt(), 1);
    // Nothing was played at position 5, yet the lookup gives a record that can be read, with iPos
    // 0.
    EXPECT_EQ(lua.global("empty").asInt(), 0);
    EXPECT_EQ(lua.global("idle").asInt(), 1);
    lua.lua->close();
}

}  // namespace
}  // namespace slottest
