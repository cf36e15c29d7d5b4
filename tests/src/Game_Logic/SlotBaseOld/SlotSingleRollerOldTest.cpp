// The single reel: speed-up, the random lead-in of a gradual stop, the
// one-pitch cap, the rest positions and the weighted draw.
#include <map>

#include "Game_Logic/SlotBaseOld/Slot_SingleRoller_Old.h"
#include "ReelOldFixture.h"

namespace slotoldtest {
namespace {

// The reel is driven through its hooks, and what they receive is recorded here. The records are
// keyed by view name because a view keeps its name while its place in the strip changes.
class SingleReelTest : public ReelOldTest {
protected:
    // Five views of pitch 100 (three shown), 1600 units a second.
    Slot_SingleRoller_Old* makeReel(const std::function<void(Slot_SingleRoller_Old*)>& before = {}) {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("single");
        auto* s = obj->add<Slot_SingleRoller_Old>();
        s->pObjTemplate = gridRes;
        s->fItemHeight = 100;
        s->iShowCount = 3;
        s->iGridCount = 5;
        s->fStartSpd = 400;
        s->fNormalSpd = 1600;
        s->fStopSpd = 1600;
        s->fRollBounceDistance = 0.5f;
        s->fRollBounceSpd = 400;
        s->onSetItemData = [this](engine::SceneObject* view, engine::Value data) {
            // Nil is stored as -2 to keep it apart from -1, which the views outside the window are
            // given.
            shownData[view->name()] = data.isNil() ? -2 : static_cast<int32_t>(data.asInt());
        };
        s->onRandItemData = [this] {
            ++randoms;
            // Random values start at 101, so they can never be taken for a result, which in these
            // tests is below 10.
            return engine::Value(static_cast<int64_t>(100 + randoms));
        };
        s->onOneRollOver = [this](Slot_SingleRoller_Old*) { ++overs; };
        // The changes must come before init, which works out the step counts and the start speed
        // from these fields.
        if (before) before(s);
        s->init(SlotIntArray{1, 2, 3, 4, 5});
        return s;
    }
    static engine::ValueArray values(std::vector<int64_t> v) {
        std::vector<engine::Value> out;
        for (int64_t x : v) out.push_back(engine::Value(x));
        return engine::ValueArray(out);
    }
    std::vector<int32_t> shownTopDown(Slot_SingleRoller_Old* s) {
        std::vector<int32_t> out;
        for (int i = 0; i < 3; ++i) out.push_back(shownData[s->getGridFromTop(i)->name()]);
        return out;
    }
    static bool atRest(Slot_SingleRoller_Old* s) {
        // At rest, order o from the bottom stands at 100 x (o - 1): one view at -100 below the
        // window, three at 0, 100 and 200, and one at 300 above it. The small tolerance allows for
        // rounding.
        for (int o = 0; o < 5; ++o)
            if (std::fabs(s->getGridRectFromBottom(o)->anchoredPosition().y - 100.0f * static_cast<float>(o - 1)) > 1e-2f)
                return false;
        return true;
    }
    std::map<std::string, int32_t> shownData;
    int randoms = 0;
    int overs = 0;
};

TEST_F(SingleReelTest, InitLaysTheViewsAndHandsTheInnerOnesTheResultTopFirst) {
    Slot_SingleRoller_Old* s = makeReel();
    EXPECT_TRUE(atRest(s));
    // Five ids are given, but the outer two views get -1 instead of 1 and 5. The names count from
    // the bottom up, so item3 is the top row and shows 2.
    EXPECT_EQ(shownData["item0"], -1);
    EXPECT_EQ(shownData["item4"], -1);
    EXPECT_EQ((std::vector<int32_t>{shownData["item3"], shownData["item2"], shownData["item1"]}),
              (std::vector<int32_t>{2, 3, 4}));
}

TEST_F(SingleReelTest, WithoutSpeedUpTheReelStartsAtFullSpeed) {
    Slot_SingleRoller_Old* s = makeReel();
    // A count of -1 means no speed-up. The start speed of 400 set in makeReel is then replaced by
    // the normal speed during init, so the first frame already runs at 1600.
    EXPECT_EQ(s->m_iRollSpdUpCount, -1);
    EXPECT_FLOAT_EQ(s->fStartSpd, 1600);
    s->startRoll();
    for (int i = 0; i < 3; ++i) {
        frames(1);
        EXPECT_FLOAT_EQ(s->fRealSpd, 1600);
    }
}

TEST_F(SingleReelTest, AFrameMovesAtMostOnePitch) {
    // At this speed one frame would carry the strip further than a pitch; the step is cut to 100.
    Slot_SingleRoller_Old* s = makeReel([](Slot_SingleRoller_Old* r) { r->fNormalSpd = 4000; });
    s->startRoll();
    frames(1);
    EXPECT_FLOAT_EQ(s->m_fMoveValue, 100);
}

TEST_F(SingleReelTest, StopLandsTheResultsAndRestsWhereInitPutTheViews) {
    Slot_SingleRoller_Old* s = makeReel();
    s->stopRoll(values({7, 8, 9}));  // not rolling yet: ignored
    EXPECT_EQ(s->m_iRollerState, RollerState_Old::NORMAL);
    s->startRoll();
    frames(3);
    s->stopRoll(values({7, 8, 9}));
    // Counted after stopRoll, which has already drawn the one extra value. A stop without slowing
    // down needs no more, so the count must still be the same at rest.
    const int before = randoms;  // the entry above the window is drawn now
    runUntil([&] { return overs == 1; });
    EXPECT_EQ(shownTopDown(s), (std::vector<int32_t>{7, 8, 9}));
    EXPECT_EQ(s->m_iRollerState, RollerState_Old::STOPPED);
    EXPECT_TRUE(atRest(s));
    EXPECT_EQ(randoms, before);
}

TEST_F(SingleReelTest, GradualStopPassesThreeRandomViewsBeforeTheFirstResult) {
    Slot_SingleRoller_Old* s = makeReel([](Slot_SingleRoller_Old* r) {
        r->m_bSpdDown = true;
        r->fRollSpdDown = 400;
        r->fStopSpd = 800;
    });
    // The speed falls from 1600 to 800 in steps of 400, which makes two.
    EXPECT_EQ(s->m_iRollSpdDownCount, 2);
    s->startRoll();
    frames(2);
    std::vector<int32_t> fed;
    // The recording hook is exchanged while the reel rolls, just before the stop. Nil and -1 are
    // left out, so the list holds only values that were really fed.
    s->onSetItemData = [&](engine::SceneObject*, engine::Value data) {
        if (!data.isNil() && data.asInt() != -1) fed.push_back(static_cast<int32_t>(data.asInt()));
    };
    const int before = randoms;
    s->stopRoll(values({7, 8, 9}));
    runUntil([&] { return overs == 1; });
    // Seven are three random ones, three results and the one above the window. The results come in
    // bottom row first, hence 9, 8, 7.
    ASSERT_EQ(fed.size(), 7u);
    for (int i = 0; i < 3; ++i) EXPECT_GT(fed[static_cast<size_t>(i)], 100);
    EXPECT_EQ((std::vector<int32_t>{fed[3], fed[4], fed[5]}), (std::vector<int32_t>{9, 8, 7}));
    // The value above the window is fed last but drawn first, at the call of stopRoll. It is
    // therefore the next number after those already drawn, ahead of the three leading ones.
    EXPECT_EQ(fed[6], before + 100 + 1);  // drawn when the stop came
    EXPECT_FLOAT_EQ(s->fRealSpd, 800);
}

TEST_F(SingleReelTest, BounceSpeedOfZeroSettlesAtOnce) {
    // The bounce distance stays at half a pitch, so with no speed to come back the reel has to
    // finish straight away and still end on the exact rest positions.
    Slot_SingleRoller_Old* s = makeReel([](Slot_SingleRoller_Old* r) { r->fRollBounceSpd = 0; });
    s->startRoll();
    frames(2);
    s->stopRoll(values({7, 8, 9}));
    ASSERT_LT(runUntil([&] { return overs == 1; }), 50);
    EXPECT_TRUE(atRest(s));
}

TEST_F(SingleReelTest, PullBackThenRollBackByTheDistanceMoved) {
    Slot_SingleRoller_Old* s = makeReel([](Slot_SingleRoller_Old* r) {
        r->fRollBackPullDist = 40;
        r->fRollBackPullTime = 0.125f;
    });
    s->startRoll();
    EXPECT_FALSE(s->m_bUtRolling);
    frames(2);  // the pull-back ends: the strip stands 40 higher and starts
    EXPECT_TRUE(s->m_bUtRolling);
    // The bottom view rests at -100, and the pull of 40 puts it at -60 when the roll begins.
    EXPECT_NEAR(s->getGridRectFromBottom(0)->anchoredPosition().y, -60, 1e-3);
    s->stopRoll(values({7, 8, 9}));
    runUntil([&] { return overs == 1; });
    EXPECT_TRUE(atRest(s));
    // At rest nothing has moved since the stop: the back roll only steps the top view under the bottom one.
    engine::SceneObject* top = s->getGridFromBottom(4);
    s->startBackRoll(0.125f);
    s->startBackRoll(0.125f);  // ignored while one runs
    s->startRoll();            // so is a start
    EXPECT_EQ(s->m_iRollerState, RollerState_Old::STOPPED);
    frames(3);
    EXPECT_FALSE(s->m_bBackRolling);
    EXPECT_EQ(s->getGridFromBottom(0), top);
    // The former bottom view is still at -100, so the one placed under it stands a pitch lower, at
    // -200.
    EXPECT_NEAR(s->getGridRectFromBottom(0)->anchoredPosition().y, -200, 1e-3);
}

TEST_F(SingleReelTest, WeightedIndexEdgesAndDistribution) {
    // An empty list and one with only zero weights both give index 0, so a caller gets an index
    // even where there is nothing to choose.
    EXPECT_EQ(Slot_SingleRoller_Old::arrayIndexRand(SlotIntArray()), 0);
    EXPECT_EQ(Slot_SingleRoller_Old::arrayIndexRand(SlotIntArray{0, 0, 0}), 0);
    EXPECT_EQ(Slot_SingleRoller_Old::arrayIndexRand(SlotIntArray{0, 5, 0}), 1);
    std::vector<int> hits(3);
    for (int i = 0; i < 4000; ++i) ++hits[static_cast<size_t>(Slot_SingleRoller_Old::arrayIndexRand(SlotIntArray{1, 0, 3}))];
    EXPECT_EQ(hits[1], 0);
    // Weights 1 and 3 share 4000 draws as 1000 and 3000. The standard deviation is about 27, so a
    // margin of 150 is more than five of them and chance will hardly ever break it.
    EXPECT_NEAR(hits[0], 1000, 150);
    EXPECT_NEAR(hits[2], 3000, 150);
    Slot_SingleRoller_Old* s = makeReel();
    s->iRandIds = SlotIntArray{11, 22};
    // Ids and rates are matched by index. With a rate of 0 for 11, the draw can only give 22.
    s->iRandRates = SlotIntArray{0, 9};
    EXPECT_EQ(s->getRandId(), 22);
}

}  // namespace
}  // namespace slotoldtest
