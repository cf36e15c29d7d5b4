// The older box flight: steps, the arrival step, the scale ramp and refusals.
#include <gtest/gtest.h>

#include "Game_Logic/SlotBaseOld/Slot_GetBoxUi_Old.h"
#include "SlotOldFixture.h"
#include "engine/core/Transform.h"
#include "support/ScriptHost.h"

namespace slotoldtest {
namespace {

// Each test builds its own box through box(); finished and last are filled from the finish
// callback, so a flight that never arrives leaves finished empty.
class SlotGetBoxUiOldTest : public SlotOldTest {
protected:
    Slot_GetBoxUi_Old* box() {
        auto* obj = engine::SceneObject::create("box_ui");
        // The first track point is read from this child, not from SetPos, so (5, 5, 0) must differ
        // from the zero vector passed below for the test to tell them apart.
        engine::SceneObject::create("image", obj->transform())->transform()->setPosition({5, 5, 0});
        auto* b = obj->add<Slot_GetBoxUi_Old>();
        b->scaleStartValue = 1;
        b->scaleEndValue = 0;
        b->SetPos({0, 0, 0}, {0, 100, 0}, {0, 100, 0}, {300, 0, 0});
        b->setOnOneFinish([this](Slot_GetBoxUi_Old* who, int32_t index) {
            finished.push_back(index);
            last = who;
        });
        return b;
    }
    std::vector<int> finished;
    Slot_GetBoxUi_Old* last = nullptr;
};

TEST_F(SlotGetBoxUiOldTest, FiftyPointsArriveOnTheFiftyFirstStep) {
    Slot_GetBoxUi_Old* b = box();
    b->play();
    b->play();  // one flight only
    EXPECT_EQ(b->trackPoints().front(), (engine::Vector3{5, 5, 0}));  // p0 is where the box stood
    EXPECT_EQ(b->trackPoints().back(), (engine::Vector3{300, 0, 0}));
    int steps = 0;
    while (finished.empty() && steps < 100) {
        host.step(1.0 / 60);
        ++steps;
    }
    // Fifty steps walk the points and one more reports the arrival, hence 51.
    EXPECT_EQ(steps, 51);
    EXPECT_EQ(finished, std::vector<int>{0});
    EXPECT_EQ(last, b);
    // The scale ends one fiftieth short of scaleEndValue: 1 - 49/50 = 0.02.
    EXPECT_NEAR(b->particle->transform()->localScale().x, 0.02f, 1e-5);
    host.stepFrames(5, 1.0 / 60);
    EXPECT_EQ(finished.size(), 1u);
    b->play();  // still played: nothing until reset
    EXPECT_TRUE(b->playing());
    b->reset();
    EXPECT_FALSE(b->playing());
    EXPECT_EQ(b->particle->transform()->position(), (engine::Vector3{5, 5, 0}));
    b->play();
    host.stepFrames(60, 1.0 / 60);
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(SlotGetBoxUiOldTest, TooFewPointsAreRefused) {
    Slot_GetBoxUi_Old* b = box();
    // One point gives no segment to fly along, so play() logs the refusal and leaves the box idle.
    b->pointCount = 1;
    b->play();
    EXPECT_FALSE(b->playing());
    EXPECT_GT(logs.count("at least 2 track points"), 0);
}

}  // namespace
}  // namespace slotoldtest
