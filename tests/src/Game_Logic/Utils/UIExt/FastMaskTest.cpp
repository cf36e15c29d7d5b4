/*
 * Checks how a clip mask saves work by clipping when it owes passes or has idled past an interval,
 * and skipping the other frames. A change sets the counter to three passes, a clipped frame pays
 * one off, and a pass after a long idle clears the whole debt. The mask tests first drain the
 * passes owed after enabling, then trigger a change and read the counter or the pattern of clipped
 * frames.
 */
#include <string>

#include "Game_Logic/Utils/UIExt/UIFastMask.h"
#include "MaskFixture.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using UIExt::UIFastMask;

namespace {

class FastMask : public masktest::MaskFixture {
protected:
    void SetUp() override {
        MaskFixture::SetUp();
        UIFastMask::registerType();
        obj = child("mask", {100, 100});
        mask = obj->add<UIFastMask>();
    }
    // Which of the next `n` frames clipped, as a string of 1 and 0.
    std::string run(int n, double dt) {
        // clipPasses() is a running total, so a frame counts as clipped when the total grew across
        // it.
        std::string out;
        for (int i = 0; i < n; ++i) {
            int before = mask->clipPasses();
            frame(dt);
            out += mask->clipPasses() > before ? '1' : '0';
        }
        return out;
    }
    SceneObject* obj = nullptr;
    UIFastMask* mask = nullptr;
};

TEST(FastMaskThrottle, StepTable) {
    struct Case {
        int count;
        float passed, dt;
        bool clip;
        int countAfter;
        float passedAfter;
    };
    const Case cases[] = {
        {3, 0, 0.1f, true, 2, 0},          // owed pass
        {0, 0, 0.03f, false, 0, 0.03f},    // idle: time accumulates
        {0, 0.04f, 0.03f, false, 0, 0.07f},  // equal to the interval is not past it
        {2, 0.05f, 0.03f, true, 0, 0},     // past the interval: one pass settles the debt
    };
    for (const auto& c : cases) {
        // The step changes count and time through its arguments, so each row works on copies. It
        // compares the time before adding dt: 0.04 is not past 0.04, though 0.07 would be.
        int n = c.count;
        float t = c.passed;
        EXPECT_EQ(UIExt::ThrottleClipStep(n, t, 0.04f, c.dt), c.clip) << c.count << " " << c.passed;
        EXPECT_EQ(n, c.countAfter);
        EXPECT_FLOAT_EQ(t, c.passedAfter);
    }
}

TEST_F(FastMask, IdleAt30FpsClipsEveryThirdFrame) {
    run(3, 1.0 / 30);  // the owed passes after enabling
    // The idle time reads 0, 0.033 and then 0.067, so the third frame is the first one past the
    // interval; its pass resets the time.
    EXPECT_EQ(run(9, 1.0 / 30), "001001001");
}

TEST_F(FastMask, ChangeOwesThreePasses) {
    run(3, 0.01);
    EXPECT_EQ(run(2, 0.01), "00");
    mask->SetNeedUt();
    EXPECT_EQ(run(4, 0.01), "1110");
}

TEST_F(FastMask, ChangeAfterLongIdleOwesOnePass) {
    run(3, 0.01);
    run(2, 0.03);  // 0.06 s skipped
    mask->SetNeedUt();
    EXPECT_EQ(run(2, 0.001), "10");
}

TEST_F(FastMask, ScrollEventMarksLikeSetNeedUt) {
    SceneObject* svObj = child("sv", {100, 100});
    auto* sv = svObj->add<ScrollView>();
    SceneObject* mObj = child("mask2", {100, 100});
    auto* m2 = mObj->add<UIFastMask>();
    m2->setScrollrect(sv);
    frame(0.01);  // start hooks the listener
    for (int i = 0; i < 4; ++i) frame(0.01);
    EXPECT_EQ(m2->NeedUtCount, 0);
    sv->onValueChanged.invoke({0, 0.5f});
    EXPECT_EQ(m2->NeedUtCount, 3);
    destroyNow(mObj);
    // The scroll view outlives the mask, so a listener left behind would call into a destroyed
    // object.
    EXPECT_EQ(sv->onValueChanged.count(), 0u);
}

TEST_F(FastMask, LoopScrollEventMarksToo) {
    auto* loop = child("loop", {100, 100})->add<UIExt::UILoopScrollRect>();
    SceneObject* mObj = child("mask2", {100, 100});
    auto* m2 = mObj->add<UIFastMask>();
    m2->setLoopscrollrect(loop);
    for (int i = 0; i < 5; ++i) frame(0.01);
    EXPECT_EQ(m2->NeedUtCount, 0);
    loop->m_OnValueChanged.invoke({0.5f, 0});
    EXPECT_EQ(m2->NeedUtCount, 3);
    destroyNow(mObj);
    EXPECT_EQ(loop->m_OnValueChanged.count(), 0u);
}

TEST_F(FastMask, WithoutScrollViewStillClipsOnRectChange) {
    run(6, 0.001);
    rt(obj)->setSizeDelta({50, 50});
    // The mark comes with the resize itself, without a frame in between.
    EXPECT_EQ(mask->NeedUtCount, 3);
}

}  // namespace
