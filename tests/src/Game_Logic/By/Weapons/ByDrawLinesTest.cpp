// The collision view: each live fish's outline in red, closed, and its
// speak mark in black, in screen fractions.
#include "ByWeaponFixture.h"

#include "Game_Logic/By/UI/By_DrawLines.h"
#include "engine/render/Pipeline.h"

namespace {

using bytest::ByWeaponTest;

// One live and one dead fish are placed, so the line count shows that the dead one is skipped.
TEST_F(ByWeaponTest, CollisionViewDrawsEveryLiveFish) {
    seatSelf(0);
    startGame();
    addFish(3, 1, 0, 600, 360, 10);
    auto* dead = addFish(3, 2, 0, 100, 100, 10);
    dead->m_fishStatus = By_FishBase::FishStatus::DEAD_FISH_STATUS;
    engine::SceneObject* eye = engine::SceneObject::create("MainCamera");
    auto* view = eye->add<By_DrawLines>();
    // The line list is shared by the program, so it is emptied before the first drawing and again
    // at the end.
    engine::ImmediateLines::clear();
    view->onPostRender();
    EXPECT_TRUE(engine::ImmediateLines::lines().empty()) << "off until switched on";
    view->ShowCollision(true);
    ASSERT_NE(view->mat, nullptr);
    view->onPostRender();
    const auto& lines = engine::ImmediateLines::lines();
    ASSERT_EQ(lines.size(), 5u) << "four outline edges and the speak mark";
    // The fish stands at (600, 360) with a half size of 10, so its first corner is (590, 350) on a
    // 1200 by 720 screen.
    EXPECT_FLOAT_EQ(lines[0].from.x, 590.0f / 1200.0f);
    EXPECT_FLOAT_EQ(lines[0].from.y, 350.0f / 720.0f);
    EXPECT_FLOAT_EQ(lines[3].to.x, lines[0].from.x) << "closed";
    EXPECT_EQ(lines[0].color.r, 1.0f);
    EXPECT_EQ(lines[4].color.r, 0.0f);
    EXPECT_NEAR((lines[4].to.x - lines[4].from.x) * 1200.0f, 20.0f, 1e-3);
    engine::ImmediateLines::clear();
}

}  // namespace
