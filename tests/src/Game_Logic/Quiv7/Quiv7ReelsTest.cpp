// The Quiv7 reels' drum look (bands at rest, the rolling shape) and drop-in
// (wraps, settling, the end report once).
#include <gtest/gtest.h>

#include <string>

#include "Game_Logic/Quiv7/Quiv7PostionChange.h"
#include "Game_Logic/Quiv7/Quiv7StartComing.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

using RT = engine::RectTransform;

// Three reels of six items, each with an icon, under one root. The object names matter, since the
// items are looked up here by path.
class Quiv7Reels : public ::testing::Test {
protected:
    Quiv7Reels() {
        engine::Tweens::attachToHost();
        root = engine::SceneObject::createWith<RT>("reels");
        for (int j = 0; j < 3; ++j) {
            auto* reel = engine::SceneObject::createWith<RT>("roll_" + std::to_string(j), root->transform());
            for (int i = 0; i < 6; ++i) {
                auto* item = engine::SceneObject::createWith<RT>("grid_item_" + std::to_string(i), reel->transform());
                engine::SceneObject::createWith<RT>("grid_icon", item->transform());
                // Items start 70 apart, at 0, 70 and so on up to 350.
                itemAt(j, i)->setAnchoredPosition({0, 70.0f * static_cast<float>(i)});
            }
        }
    }
    // The time scale is global, so it is restored here even when a failed assertion leaves a test
    // early with the clock stopped.
    ~Quiv7Reels() override { engine::Time::setTimeScale(1); }
    RT* itemAt(int j, int i) const {
        return static_cast<RT*>(root->transform()->find("roll_" + std::to_string(j) + "/grid_item_" + std::to_string(i)));
    }
    RT* iconAt(int j, int i) const { return static_cast<RT*>(itemAt(j, i)->find("grid_icon")); }
    engine::EngineHost host;
    engine::SceneObject* root = nullptr;
};

TEST_F(Quiv7Reels, ItemsSnapToTheirBandAtRest) {
    // An item between two bands drops to the lower one: 60 goes to 0 although 70 is nearer. 140 is
    // already on a band and stays, and -25 lies below them all.
    itemAt(0, 0)->setAnchoredPosition({0, 60});
    itemAt(2, 1)->setAnchoredPosition({0, 140});
    itemAt(1, 2)->setAnchoredPosition({5, -25});
    auto* drum = root->add<Quiv7PostionChange>();
    drum->Init();
    EXPECT_EQ(drum->m_nowState[0][0], Quiv7PostionChange::ONE);
    EXPECT_FLOAT_EQ(itemAt(0, 0)->anchoredPosition().y, 0);
    // The lowest band on reel 0 pushes the icon 18 to the left and flattens it to 0.8 by 0.4.
    EXPECT_FLOAT_EQ(iconAt(0, 0)->anchoredPosition().x, -18);
    EXPECT_FLOAT_EQ(iconAt(0, 0)->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(iconAt(0, 0)->localScale().y, 0.4f);
    EXPECT_EQ(drum->m_nowState[2][1], Quiv7PostionChange::THREE);
    EXPECT_FLOAT_EQ(iconAt(2, 1)->anchoredPosition().x, 3);
    // Below the lowest band: band and place kept.
    EXPECT_EQ(drum->m_nowState[1][2], Quiv7PostionChange::NORMAL);
    EXPECT_FLOAT_EQ(itemAt(1, 2)->anchoredPosition().y, -25);
    EXPECT_FLOAT_EQ(itemAt(1, 2)->anchoredPosition().x, 5);
    // Outer reels pivot on their outer edges.
    EXPECT_FLOAT_EQ(itemAt(0, 3)->pivot().x, 0);
    EXPECT_FLOAT_EQ(iconAt(2, 3)->pivot().x, 0);
}

TEST_F(Quiv7Reels, RollingShapeFollowsTheDistanceFromTheMiddleLine) {
    auto* drum = root->add<Quiv7PostionChange>();
    drum->Init();
    drum->SetbRollingValue(true);
    struct Case {
        float y;
        int reel;
        float sx, sy, x;
    };
    // The middle line is at 140. On it the icon keeps full size; 70 away, above or below, it
    // shrinks to 0.9 by 0.7, so 70 and 210 give the same scale. The sideways shift depends on the
    // reel as well: at 70 it is 12 on reel 2 and -10.5 on reel 0, and reel 1 has none at 210.
    for (const Case& c : {Case{140, 2, 1, 1, 3}, Case{70, 2, 0.9f, 0.7f, 12}, Case{70, 0, 0.9f, 0.7f, -10.5f},
                          Case{210, 1, 0.9f, 0.7f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.y << " reel " << c.reel);
        itemAt(c.reel, 4)->setAnchoredPosition({0, c.y});
        host.step(0.02);
        EXPECT_NEAR(iconAt(c.reel, 4)->localScale().x, c.sx, 1e-5);
        EXPECT_NEAR(iconAt(c.reel, 4)->localScale().y, c.sy, 1e-5);
        EXPECT_NEAR(iconAt(c.reel, 4)->anchoredPosition().x, c.x, 1e-5);
    }
    itemAt(0, 4)->setAnchoredPosition({0, 300});  // past the shape: untouched
    // Still 0.9 from the earlier case at 70 on this reel; at 300, which is 160 from the middle,
    // another frame must not change it.
    const float before = iconAt(0, 4)->localScale().x;
    host.step(0.02);
    EXPECT_FLOAT_EQ(iconAt(0, 4)->localScale().x, before);
}

TEST_F(Quiv7Reels, AFifthWrapWaitsForMinusHundredAndTheSixthSettles) {
    auto* drop = root->add<Quiv7StartComing>();
    drop->Init();
    EXPECT_FLOAT_EQ(itemAt(0, 0)->anchoredPosition().y, 350);
    // A speed of 100 per second makes a 0.1 s frame worth 10 units, so -65 becomes -75 after the
    // first one.
    drop->m_iMinusValue = 100;
    drop->m_iNumAdd[0] = 5;
    // The other items are parked far up, so item 0 is the one that can reach the wrap limit during
    // these four frames.
    for (int i = 0; i < 6; ++i) itemAt(0, i)->setAnchoredPosition({0, 1000});
    itemAt(0, 0)->setAnchoredPosition({0, -65});
    drop->SetComingValue(true);
    host.step(0.1);  // -75: past -70 but five wraps done
    EXPECT_FLOAT_EQ(itemAt(0, 0)->anchoredPosition().y, -75);
    // At the same 10 units a frame the item passes -85 and -95 and crosses -100 on the third. That
    // wrap is the sixth, so reel 0 stops and the column index moves on to 1.
    host.stepFrames(3, 0.1);  // reaches -100: wraps and settles
    EXPECT_EQ(drop->m_iNumAdd[0], 6);
    EXPECT_FALSE(drop->m_bMoveNum[0]);
    EXPECT_EQ(drop->m_iIndexColumn, 1);
}

TEST_F(Quiv7Reels, TheDropInEndsOnceAndSettlesOnUnscaledTime) {
    auto* drop = root->add<Quiv7StartComing>();
    drop->Init();
    int ends = 0;
    drop->onComingEnd = [&] { ++ends; };
    drop->SetComingValue(true);
    // The cap of 2000 frames, 40 s of game time, turns a drop-in that never reports into a failure
    // instead of an endless loop.
    for (int i = 0; i < 2000 && ends == 0; ++i) host.step(0.02);
    ASSERT_EQ(ends, 1);
    EXPECT_FALSE(drop->m_bCanRolling);
    EXPECT_TRUE(drop->m_bMoveNum[1] == false && drop->m_bMoveNum[2] == false);
    // With game time stopped, 60 frames still give the bounce 1.2 s of unscaled time, enough to
    // bring the last reel's items to rest at multiples of 70.
    engine::Time::setTimeScale(0);
    host.stepFrames(60, 0.02);  // the bounce runs on unscaled time
    EXPECT_NEAR(itemAt(2, 0)->localPosition().y, 0, 1e-3);
    EXPECT_NEAR(itemAt(2, 2)->localPosition().y, 140, 1e-3);
    EXPECT_NEAR(itemAt(2, 4)->localPosition().y, 280, 1e-3);
    // The clock runs again before the second start, so a stopped clock cannot be why no further
    // report arrives in the next 6 s.
    engine::Time::setTimeScale(1);
    drop->Init();
    drop->SetComingValue(true);
    host.stepFrames(300, 0.02);
    EXPECT_EQ(ends, 1);
}

}  // namespace
