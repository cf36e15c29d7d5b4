// The debug outlines drawn over the live fish of a table.
#include "FishFixture.h"

#include "Game_Logic/QARV/Game/UI/QARV_DrawLines.h"

namespace {

using namespace fishfixture;

class DebugOutline : public FishTest {};

TEST_F(DebugOutline, EachOutlinedFishGetsItsSpeechMark) {
    // The container reaches the table's fish through the game container.
    game->m_fishContain.reset(contain.release());
    auto* fish = static_cast<QARV_FishContain*>(game->m_fishContain.get());
    auto r = record(1001, 1);
    QARV_FishBase* f = fish->AddFishBase(r);
    ASSERT_NE(f, nullptr);
    f->GetRootNode()->setPosition({1, 1, 0});
    f->ComputeCollisionPoint();
    ASSERT_EQ(f->GetCollision().size(), 4u);

    auto* lines = camera->sceneObject()->add<QARV_DrawLines>();
    lines->onPostRender();
    EXPECT_TRUE(lines->m_lastLines.empty());  // drawing is off
    lines->ShowCollision(true);
    lines->onPostRender();
    ASSERT_EQ(lines->m_lastLines.size(), 5u);
    const QARV_DrawLines::Line& mark = lines->m_lastLines.back();
    const engine::Vector3 speech = f->GetSpeakPos();
    EXPECT_EQ(mark.from, QARV_CollisionPoint(int32_t(speech.x), int32_t(speech.y)));
    EXPECT_EQ(mark.to, QARV_CollisionPoint(int32_t(speech.x) + 20, int32_t(speech.y)));
    EXPECT_EQ(mark.color.r, 0);
    EXPECT_EQ(lines->m_lastLines[0].color.r, 1);

    f->ClearAllCollisionPoints();  // no outline, no mark
    lines->onPostRender();
    EXPECT_TRUE(lines->m_lastLines.empty());
    game->m_fishContain.reset();
}

}  // namespace
