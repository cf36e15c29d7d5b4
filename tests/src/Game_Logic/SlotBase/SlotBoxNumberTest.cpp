// Box flight schedule and scale, the number count on unscaled time, and the
// pieces' script surface.
#include "Game_Logic/SlotBase/Slot_GetBoxUi.h"
#include "Game_Logic/SlotBase/TaskInfo.h"
#include "Game_Logic/SlotBase/UINumberChange.h"
#include "WidgetFixture.h"
#include "engine/ui/Label.h"
#include "support/ScriptHost.h"

namespace slottest {
namespace {

class SlotBoxNumberTest : public WidgetTest {
protected:
    // The picture child is in place before Slot_GetBoxUi is added, because the component finds
    // particle and image by itself; nothing here assigns them. Arrival is written to events as
    // "finish" and the index.
    Slot_GetBoxUi* box() {
        auto* root = uiObject("box");
        auto* img = uiObject("image", root->transform());
        img->add<engine::TextureImage>();
        auto* b = root->add<Slot_GetBoxUi>();
        b->moveInterval1 = 0.2f;
        b->moveInterval2 = 1.2f;
        b->scaleStartValue = 1.0f;
        b->scaleEndValue = 0.5f;
        b->SetPos({0, 0, 0}, {0, 100, 0}, {0, 100, 0}, {490, 0, 0});
        b->onOneFinish = [this](Slot_GetBoxUi*, int32_t i) { add("finish " + std::to_string(i)); };
        return b;
    }
};

// The 50 steps share the time between the two intervals: (1.2 - 0.2) / 50 = 0.02 s each. Step k,
// counted from 0, has scale 1 - 0.01k, so the last one shows 0.51 and not the end value 0.5.
TEST_F(SlotBoxNumberTest, FlightStepsAfterPointTwoThenEveryHundredthsTwo) {
    Slot_GetBoxUi* b = box();
    ASSERT_TRUE(b->particle);
    EXPECT_TRUE(b->image);
    b->play();
    // Frames of 5 ms: each step lands on the first frame at or after its time.
    std::vector<int> stepFrames;
    std::vector<float> scales;
    int last = 0;
    // 400 frames of 5 ms bound the loop at 2 s, well past the arrival due at about 1.2 s.
    for (int f = 1; f <= 400 && !has("finish 0"); ++f) {
        host.step(0.005);
        // Comparing with the last index records the frame on which a step becomes visible.
        if (b->box().pointIndex != last) {
            last = b->box().pointIndex;
            stepFrames.push_back(f);
            scales.push_back(b->particle->transform()->localScale().x);
        }
    }
    ASSERT_EQ(stepFrames.size(), 50u);
    EXPECT_NEAR(stepFrames[0] * 0.005, 0.2, 0.0051);
    for (size_t k = 1; k < stepFrames.size(); ++k)
        EXPECT_NEAR((stepFrames[k] - stepFrames[k - 1]) * 0.005, 0.02, 0.0051) << k;
    EXPECT_FLOAT_EQ(scales[0], 1.0f);
    EXPECT_NEAR(scales[1], 0.99f, 1e-5f);
    EXPECT_NEAR(scales[49], 0.51f, 1e-4f);
    EXPECT_TRUE(has("finish 0")) << "arrival one step after the last point";
    EXPECT_TRUE(b->box().isFinish);
    EXPECT_EQ(b->particle->transform()->position(), b->trackPoints().back());
}

TEST_F(SlotBoxNumberTest, AtMostOneStepPerFrameAndPlayIsIgnoredUntilReset) {
    Slot_GetBoxUi* b = box();
    b->play();
    frames(5);  // 0.167 s
    EXPECT_EQ(b->box().pointIndex, 0);
    // 17 frames make 0.567 s, by which time 19 steps are due. The first falls on frame 6, so one
    // step a frame gives 12.
    frames(12);
    EXPECT_EQ(b->box().pointIndex, 12) << "steps due 0.02 s apart still come one a frame";
    // A second play during the flight must neither restart it nor move it on.
    b->play();
    EXPECT_EQ(b->box().pointIndex, 12);
    runUntil([&] { return has("finish 0"); });
    b->play();
    frames(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), "finish 0"), 1);
    // reset() puts the index and the finished flag back, which is what lets play() start a second
    // flight.
    b->reset();
    EXPECT_EQ(b->box().pointIndex, 0);
    EXPECT_FALSE(b->box().isFinish);
    b->play();
    runUntil([&] { return events.size() == 2; });
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SlotBoxNumberTest, PathRunsFromTheItemToTheEnd) {
    Slot_GetBoxUi* b = box();
    // The item is moved after SetPos, so the track has to take its start from the item and not
    // from the first point given there.
    b->particle->transform()->setPosition({10, 20, 0});
    b->play();
    ASSERT_EQ(b->trackPoints().size(), 50u);
    EXPECT_EQ(b->trackPoints().front(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(b->trackPoints().back(), (engine::Vector3{490, 0, 0}));
}

// The parameter is the time scale; the widget helpers come from the box fixture.
class NumberChangeTest : public SlotBoxNumberTest,
                         public ::testing::WithParamInterface<float> {};

TEST_P(NumberChangeTest, CountEndsOnTargetNeverPastAtAnyTimeScale) {
    auto* obj = uiObject("num");
    auto* label = obj->add<engine::Label>();
    auto* n = obj->add<UINumberChange>();
    n->text = label;
    n->iEndNum = 1000;
    // A scale of 0 stops scaled time altogether, so the count can finish there just because it
    // uses unscaled time.
    engine::Time::setTimeScale(GetParam());
    n->Play();
    int prev = 0, frameCount = 0;
    while (frameCount < 60) {
        frames(1);
        ++frameCount;
        // stoi throws on text that is not a number, so the label must hold a count from the first
        // frame on.
        int v = std::stoi(label->text());
        EXPECT_GE(v, prev);
        EXPECT_LE(v, 1000);
        prev = v;
        // 15 frames are 0.5 s. Near the middle the count gains about 50 a frame, so a tolerance of
        // 60 allows for one frame of shift.
        if (frameCount == 15) {
            EXPECT_NEAR(v, 500, 60) << "half way on the eased curve";
        }
    }
    EXPECT_EQ(label->text(), "1000");
}
INSTANTIATE_TEST_SUITE_P(TimeScales, NumberChangeTest, ::testing::Values(1.0f, 0.25f, 0.0f, 3.0f));

// The curve is 3t^2 - 2t^3: at 0.25 it gives 0.1875 - 0.03125 = 0.15625. Counting down from 1000
// leaves 843.75, shown as 843.
TEST_F(SlotBoxNumberTest, CountValuesFollowTheCurveAndTruncate) {
    auto* n = uiObject("num")->add<UINumberChange>();
    n->iStartNum = 1000;
    n->iEndNum = 0;
    EXPECT_EQ(n->valueAt(0), 1000);
    EXPECT_EQ(n->valueAt(0.5f), 500);
    EXPECT_EQ(n->valueAt(0.25f), 843);  // 1000 - 1000 * 0.15625, truncated
    EXPECT_EQ(n->valueAt(2.0f), 0) << "clamped";
}

TEST_F(SlotBoxNumberTest, AutoPlayStartsAfterTheDelayOnEachEnable) {
    auto* obj = uiObject("num");
    // Inactive while the fields are filled in, so the enabling below already finds bAutoPlay and
    // the delay set.
    obj->setActive(false);
    auto* label = obj->add<engine::Label>();
    auto* n = obj->add<UINumberChange>();
    n->text = label;
    n->bAutoPlay = true;
    n->fDelayTime = 0.5f;
    n->fDuration = 0.1f;
    n->iEndNum = 7;
    obj->setActive(true);
    // 10 frames are 0.333 s, short of the 0.5 s delay; 20 frames are 0.667 s, past delay and
    // duration together.
    frames(10);
    EXPECT_EQ(label->text(), "");
    frames(10);
    EXPECT_EQ(label->text(), "7");
}

TEST_F(SlotBoxNumberTest, ScriptsReachThePieces) {
    auto* n = uiObject("num")->add<UINumberChange>();
    Slot_GetBoxUi* b = box();
    testsupport::ScriptHost lua;
    lua.set("n", engine::Value(n));
    lua.set("b", engine::Value(b));
    ASSERT_TRUE(lua.run(R"(
        n.iEndNum = 9
        n.fDuration = 0
        n:Play()
        b.pointCount = 3
        b:SetPos(Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(4, 0, 0))
        hits = 0
        b.onOneFinish = function(box, i) hits = hits + 1 end
        t = TaskInfo()
        t.iLevel = 3
        level = t.iLevel
    )"));
    EXPECT_EQ(lua.global("level").asInt(), 3);
    // The script changes pointCount and then calls SetPos but not play, so SetPos itself has to
    // rebuild the track with three points.
    EXPECT_EQ(b->trackPoints().size(), 3u);
    lua.lua->close();
}

}  // namespace
}  // namespace slottest
