/*
 * Lets Lua chunks drive the wheel, plate, drag and physics components through their bindings and
 * checks the results from both sides. The bindings are registered before the LuaHost is made, and
 * the components are added by name and, where a script uses them, handed over as globals. Between
 * chunks the C++ side supplies frames, pointer events and contacts. Script callbacks keep their
 * records in Lua globals, which a later chunk asserts on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/MyDrag.h"
#include "Game_Logic/Utils/NumberRoller.h"
#include "Game_Logic/Utils/Physics2DBehaviour.h"
#include "Game_Logic/Utils/TurnTable.h"
#include "Game_Logic/Utils/TurnTableArrow.h"
#include "Game_Logic/Utils/TurnTableItem.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/RectTransform.h"

namespace {

class WheelDragScripts : public ::testing::Test {
protected:
    WheelDragScripts() {
        registerUtilsBindings();
        lua = engine::lua::LuaHost::create();
        lua->init(false);
    }
    // Runs while the engine host and its scene objects still exist, since members are destroyed
    // only after this body.
    ~WheelDragScripts() override { lua->close(); }
    engine::EngineHost host;
    std::unique_ptr<engine::lua::LuaHost> lua;
};

TEST_F(WheelDragScripts, ScriptsSpinTheWheelAndFillItsPlates) {
    auto* obj = engine::SceneObject::create("wheel");
    auto* wheel = static_cast<TurnTable*>(obj->add("TurnTable"));
    ASSERT_NE(wheel, nullptr);
    wheel->_TurnCurve = engine::Curve::linear(0, 0, 1, 1);
    auto* plate = static_cast<TurnTableItem*>(engine::SceneObject::create("plate")->add("TurnTableItem"));
    ASSERT_NE(plate, nullptr);
    host.step(0);
    lua->setGlobal("wheel", engine::Value(wheel));
    lua->setGlobal("plate", engine::Value(plate));
    // PlayTurn spins to m_iID, so setting it to 3 must log enter3. The direct Ut_Turn call adds
    // one kick of its own to the count.
    ASSERT_TRUE(lua->doString(R"(
        assert(plate.CharId == -1)
        plate.Type = 2; plate.TableIndex = 5; plate.Value = 300; plate.IsUsed = true; plate.iExtendData4 = 9
        assert(wheel.PLATE_ANGLE == 20 and wheel.m_iID == 1)
        log = {}
        wheel.OnTurn_Enter = function(id) log[#log + 1] = "enter" .. id end
        wheel.OnTurn_Exit = function(id) log[#log + 1] = "exit" .. id end
        wheel.OnTurn_ExitArrow = function(id) log[#log + 1] = "arrow" .. id end
        kicks = 0
        wheel.OnTurn_Ut = function(v) kicks = kicks + 1 end
        wheel.m_dRotateTime = 0.5
        wheel.m_iID = 3
        wheel:PlayTurn()
        wheel:Ut_Turn(1.5)
    )"));
    // A rotate time of 0.5 on the half-speed clock is 1 s, or 30 frames, so 40 leave a margin. The
    // 760 degrees to plate 3 pass about 38 pegs, well over the 20 asked for.
    host.stepFrames(40, 1.0 / 30);
    ASSERT_TRUE(lua->doString(R"(
        assert(log[1] == "enter3" and log[2] == "exit3" and log[3] == "arrow3", table.concat(log, ","))
        assert(kicks > 20)
        wheel:SetTableIndex(1)
        wheel:Enter_Turn(2)
        wheel:Exit_Turn(2)
    )"));
    EXPECT_EQ(plate->Type, 2);
    EXPECT_EQ(plate->TableIndex, 5);
    EXPECT_EQ(plate->Value, 300);
    EXPECT_TRUE(plate->IsUsed);
    EXPECT_EQ(plate->iExtendData4, 9);
    // Enter_Turn(2) and Exit_Turn(2) ran in one chunk with no frame between them, yet 2 already
    // counts as the last plate.
    EXPECT_EQ(wheel->m_ilastId, 2);
    EXPECT_FALSE(wheel->m_bIsUpdating);
}

TEST_F(WheelDragScripts, ScriptsTrackDragsAndMayCallTheHandlersWithoutAnEvent) {
    auto* root = engine::SceneObject::createWith<engine::RectTransform>("root")->get<engine::RectTransform>();
    auto* drag = static_cast<MyDrag*>(engine::SceneObject::createWith<engine::RectTransform>("pad")->add("MyDrag"));
    ASSERT_NE(drag, nullptr);
    lua->setGlobal("drag", engine::Value(drag));
    lua->setGlobal("root", engine::Value(root));
    // A press without an event must neither raise an error nor start a drag, so bDrag is still
    // false afterwards.
    ASSERT_TRUE(lua->doString(R"(
        drag:init(root, nil)
        moved = nil; ended = 0
        drag.onCallbackDrag = function(v) moved = v end
        drag.onCallbackEnd = function() ended = ended + 1 end
        drag:OnPointerDown(nil)
        assert(drag.bDrag == false)
    )"));
    engine::PointerEvent e;
    e.position = {3, 4};
    drag->onPointerDown(e);
    // Moving from (3, 4) to (6, 8) gives the script the distance from the press, (3, 4), while
    // vectorStart stays at the press point.
    e.position = {6, 8};
    drag->onDrag(e);
    // Both calls can finish a drag and both must accept nil; made one after the other they report
    // a single end.
    ASSERT_TRUE(lua->doString(R"(
        assert(drag.bDrag == true)
        assert(moved.x == 3 and moved.y == 4)
        assert(drag.vectorStart.x == 3)
        drag:checkDoEnd(nil)
        drag:OnPointerUp(nil)
        assert(ended == 1 and drag.bDrag == false)
    )"));
}

TEST_F(WheelDragScripts, ScriptsHearContactsWithTheCollisionRecordOrTheOtherCollider) {
    auto* a = engine::SceneObject::create("ball");
    auto* self = a->add<engine::Collider2D>();
    auto* relay = static_cast<Physics2DBehaviour*>(a->add("Physics2DBehaviour"));
    ASSERT_NE(relay, nullptr);
    auto* other = engine::SceneObject::create("wall")->add<engine::Collider2D>();
    lua->setGlobal("relay", engine::Value(relay));
    ASSERT_TRUE(lua->doString(R"(
        seen = {}
        relay.onCollistionEnter2D = function(c) seen[#seen + 1] = "enter " .. c.contactCount .. " " .. c.otherCollider.name end
        relay.onTriggerExit2D = function(c) seen[#seen + 1] = "exit " .. c.name end
    )"));
    // Two contact points are passed, which the script reads as contactCount 2. The ball is self,
    // so the relay on it hears of the wall as the other collider.
    engine::Physics2D::raiseCollision(engine::ContactPhase2D::Enter, *self, *other, {{{0, 0}, {1, 0}}, {{0, 1}, {1, 0}}});
    // A trigger has no contact record: the callback gets the other collider itself, so the script
    // reads the name straight from it.
    engine::Physics2D::raiseTrigger(engine::ContactPhase2D::Exit, *self, *other);
    EXPECT_TRUE(lua->doString(R"(assert(seen[1] == "enter 2 wall" and seen[2] == "exit wall", table.concat(seen, ",")))"));
}

TEST_F(WheelDragScripts, TemplatesAddThePointerAndTheRollerByName) {
    auto* obj = engine::SceneObject::create("bits");
    // The cast checks that the name produced this very type and not just some component.
    EXPECT_NE(dynamic_cast<TurnTableArrow*>(obj->add("TurnTableArrow")), nullptr);
    EXPECT_NE(dynamic_cast<NumberRoller*>(obj->add("NumberRoller")), nullptr);
}

}  // namespace
