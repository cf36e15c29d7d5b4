// The fish motion classes as the scripts reach them.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/MotionBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/LuaHost.h"

namespace {

// Runs one script against the bound classes and reads its globals back, so argument and result
// conversion are covered along with the calls. The outline is passed as a plain Lua array of
// points.
TEST(RiZoda1MotionBindings, ScriptsTestPointsAndReadTheActionNames) {
    engine::EngineHost engineHost;
    registerRiZoda1MotionBindings();
    // The id selects the name table that InitByAnim fills, so it has to be set first. With 56,
    // action 0 is named "idle".
    RiZoda1_GlobalData::GAME_ID = 56;
    RiZoda1_FishAnimManage::InitByAnim();
    auto host = engine::lua::LuaHost::create();
    host->init(false);
    std::string errors;
    host->setErrorHook([&](const std::string& text) { errors += text; });
    ASSERT_TRUE(host->doString(R"(
        local p = RiZoda1_CollisionPoint(3, -4)
        text = p:ToString()
        local square = { RiZoda1_CollisionPoint(0, 0), RiZoda1_CollisionPoint(10, 0),
                         RiZoda1_CollisionPoint(10, 10), RiZoda1_CollisionPoint(0, 10) }
        inside = RiZoda1_FishCollision.PtInRegion(square, 5, 5)
        edge = RiZoda1_FishCollision.PtInRegion(square, 5, 0)
        swim = RiZoda1_FishAnimManage.GetActName(0)
        skin = RiZoda1_FishAnimManage.IsSkinRes(1000)
    )")) << errors;
    EXPECT_EQ(host->global("text").asString(), "x:3y:-4");
    // The codes match the C++ results for the same square: 2 for the enclosed centre, 3 on the
    // flat edge.
    EXPECT_EQ(host->global("inside").asInt(), 2);
    EXPECT_EQ(host->global("edge").asInt(), 3);
    EXPECT_EQ(host->global("swim").asString(), "idle");
    EXPECT_TRUE(host->global("skin").asBool());
    host->close();
    // The id and the name table are static and outlive this test, so both are put back, again the
    // id first.
    RiZoda1_GlobalData::GAME_ID = 550;
    RiZoda1_FishAnimManage::InitByAnim();
}

}  // namespace
