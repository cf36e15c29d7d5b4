/*
 * Tests the data side of a fish show: the amounts worked out from its records, the sources that
 * interpolate them, and the controls that display them. A show reads its records through static
 * callbacks or has one assigned directly, and result views read through to it. Sources turn an
 * event's playing time into a score, which the shot bet turns into displayed gold. The last tests
 * step the host's clock to let a counting label and message-driven controls run, and need a
 * current show to be set first.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/Util/FishTextAnimation.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableClipControllers.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableDataAnimationModifier.h"
#include "engine/core/Messages.h"
#include "engine/render/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "PerformanceTestSupport.h"
#include "engine/core/EngineHost.h"

using namespace perftest;

namespace {

class PerformanceData : public ::testing::Test {
protected:
    PerformanceData() { registerQARVBindings(); }
    // The record callbacks are static and may refer to locals of a test, so they are emptied
    // before the next test can call them.
    ~PerformanceData() override { PlayableInstance::s_records = {}; }
    engine::EngineHost host;
};

TEST_F(PerformanceData, MoneyIsSixtyFourBit) {
    struct Case {
        uint32_t totalBet;
        int64_t shotBet;
        int64_t totalGold, score75;
    };
    const Case cases[] = {
        {250, 40, 10000, 3000},
        {3000000000u, 3000000000LL, 9000000000000000000LL, 225000000000LL},  // above 2^31 on both sides
    };
    for (const auto& c : cases) {
        auto* show = buildShow({}, {});
        show->performFishInfo = record(c.totalBet, c.shotBet, {});
        EXPECT_EQ(show->totalBet(), int64_t(c.totalBet));
        EXPECT_EQ(show->shotBet(), c.shotBet);
        EXPECT_EQ(show->totalGold(), c.totalGold);
        EXPECT_EQ(show->ScoreToUIGold(int64_t(75)), c.score75);
    }
    auto* show = buildShow({}, {});
    show->performFishInfo = record(250, 40, {});
    // The score loses its fraction before the multiplication: 12 * 40 = 480, where 12.9 * 40 would
    // give 516.
    EXPECT_EQ(show->ScoreToUIGold(12.9), 480);
}

TEST_F(PerformanceData, ResultViewsReadLiveAndShortListsReadNeutral) {
    auto* show = buildShow({}, {});
    // Taken before the show has a record. The same view must report each record assigned later, so
    // it can't hold a copy.
    auto result = show->FishDeadContext().PerformFishResultInfo();
    EXPECT_EQ(result.BombCount(), 0);  // no record yet
    // The neutral multiplier is 1, not 0, so that multiplying by it leaves an amount unchanged.
    EXPECT_EQ(result.MultiGoldNum(), 1);
    show->performFishInfo = record(100, 1, {7, 9}, {0, 0, 33});
    EXPECT_EQ(result.BombCount(), 2);
    EXPECT_EQ(result.ExtraGoldNum(), 33);
    EXPECT_EQ(result.MultiGoldNum(), 1);
    EXPECT_EQ(result.BombGoldNum(1), 9);
    // An index outside the list, below or above, gives 0.
    EXPECT_EQ(result.BombGoldNum(-1), 0);
    EXPECT_EQ(result.BombGoldNum(2), 0);
    // The extra gold was the third entry (33). With two entries left there is none to read, so it
    // falls back to 0.
    show->performFishInfo->notice.iFishValues3.assign(std::vector<int32_t>{0, 0});
    EXPECT_EQ(result.ExtraGoldNum(), 0);
    EXPECT_EQ(result.TotalBet(), 100);
    show->m_iMainID = 77;
    EXPECT_EQ(show->FishDeadContext().FishDeadInfo().FishMainID(), 77);
}

TEST_F(PerformanceData, RecordsComeFromTheContainerAndTheSeatFromTheNotice) {
    int pops = 0;
    auto special = std::make_shared<SpecialFishInfo>();
    auto perform = record(1, 1, {});
    perform->notice.cPos = 3;
    bool performArrived = false;
    PlayableInstance::s_records.PopSpecialFishInfo = [&](int32_t) {
        ++pops;
        // Hands the record out once, as popping does. A show that asked again would get null and
        // lose it.
        return pops == 1 ? special : nullptr;
    };
    PlayableInstance::s_records.GetPerformFishInfo = [&](int32_t) { return performArrived ? perform : nullptr; };
    auto* show = buildShow({}, {});
    EXPECT_EQ(show->specialFishInfoRecord(), special.get());
    EXPECT_EQ(show->specialFishInfoRecord(), special.get());  // kept although the container gave it away
    EXPECT_EQ(pops, 1);
    // Neither a notice nor a killer's seat is known yet, so the unset position is turned into 0
    // and not passed on as -1.
    EXPECT_EQ(show->playerIndex(), 0);  // dead position still -1
    show->SetKillerServerSeatIndex(2);
    // The killer's seat serves until the perform record arrives; from then on the seat in its
    // notice, 3, wins over the 2.
    EXPECT_EQ(show->playerIndex(), 2);
    performArrived = true;
    EXPECT_EQ(show->playerIndex(), 3);
}

TEST_F(PerformanceData, SourcesOnlyRiseUnlessFree) {
    PlayableDataSource s;
    s.setCurValue(7);
    // Lower than the current 7, so it is ignored.
    s.setCurValue(5);
    EXPECT_EQ(s.curValue(), 7);
    s.SetCurValueCanChangeFreely();
    s.setCurValue(5);
    EXPECT_EQ(s.curValue(), 5);
    s.setFromValue(10);
    // Ignored although free changes were just allowed: that switch covers the current value, not
    // the start value.
    s.setFromValue(4);
    EXPECT_EQ(s.fromValue(), 10);
    // The reset sets both ends directly and may lower them.
    s.ResetFromToValue(0, 0);
    EXPECT_EQ(s.fromValue(), 0);
    EXPECT_EQ(s.PopFromNumList(), 0);
    EXPECT_EQ(s.GetTopValue(), 0);
    s.AddToListLast(3);  // empty: nothing
    s.mDataNumList = {50, 300};
    // Records the maximum, 300, before the 5 is added. That is why the last line reads 300 and not
    // 305.
    s.InitMaxValue();
    // Adds to the last entry in place, making 300 into 305; the list keeps its length.
    s.AddToListLast(5);
    EXPECT_EQ(s.PopFromNumList(), 50);
    EXPECT_EQ(s.GetTopValue(), 305);
    s.PopFromNumList();
    EXPECT_EQ(s.GetTopValue(), 300);  // the maximum once empty
}

TEST_F(PerformanceData, LerpsFollowTheEventsClip) {
    auto* show = buildShow({{"Seg", Type::Start, 0, 1}}, {{"Ev", Kind::Plain, 0, 0.5}});
    show->performFishInfo = record(1, 3, {});
    auto* ev = show->sceneObject()->transform()->find("Ev")->sceneObject()->get<PlayableEvent>();
    PlayableDataSource s;
    s.ResetFromToValue(10, 20);
    ev->setPlayingTime(0.25);
    EXPECT_EQ(s.GetLerpValue(*ev), 15);  // t = 0.5 of a 0.5 s clip
    // Far past the end of the clip, so progress stops at 1 and the value at 20. With a shot bet of
    // 3 the display shows 60, which is also stored on the show.
    ev->setPlayingTime(9);
    EXPECT_EQ(s.LerpScoreDisplayGold(*ev), 60);
    EXPECT_EQ(show->curDisplayGold, 60);
    // Above anything between 10 and 20, so the interpolated value must not replace it.
    s.mCurValue = 100;
    EXPECT_EQ(s.LerpCurValue(*ev), 100);  // never down
    ev->currentClip = nullptr;
    ev->setPlayingTime(0.5);
    EXPECT_EQ(s.GetLerpValue(*ev), 15);  // without a clip: over 1 s
}

TEST_F(PerformanceData, ModifierWeightAndDrive) {
    auto* show = buildShow({}, {});
    show->performFishInfo = record(200, 2, {});
    auto* text = show->sceneObject()->add<FishPresentation::TextAnimation>();
    auto* m = show->sceneObject()->add<PlayableDataAnimationModifier>();
    m->textAnim = engine::Ref<FishPresentation::TextAnimation>(text);
    struct Case {
        int32_t min, max;
        float num, weight;
    };
    // The weight is (num - min) / (max - min), so (150 - 100) / 200 = 0.25. In the last case both
    // ends are equal, and the result is 0 instead of a division by zero.
    for (const Case& c : {Case{0, 200, 50, 0.25f}, Case{100, 300, 150, 0.25f}, Case{5, 5, 5, 0}}) {
        m->minValue = c.min;
        m->maxValue = c.max;
        text->num = c.num;
        EXPECT_FLOAT_EQ(m->GetWeight(), c.weight);
    }
    m->minValue = 0;
    m->maxValue = 100;
    m->dataType = PlayableDataAnimationModifier::EDataType::Gold;
    m->SetDefault(*show);
    // For Gold the target is the total bet of 200, not the total gold of 400.
    EXPECT_EQ(m->toValue(), 200);
    show->AddDataModifier(m);
    // Halfway between 0 and 100 gives a weight of 0.5: the score becomes 100 of 200, and the shot
    // bet of 2 makes that 200 gold.
    text->num = 50;
    show->UpdataDataModifier();
    EXPECT_EQ(show->dataScore.curValue(), 100);
    EXPECT_EQ(show->curDisplayGold, 200);
}

TEST_F(PerformanceData, TextIncCountsTheFirstQueuedStepOnTheCurrentShow) {
    auto* show = buildShow({}, {});
    show->sceneObject()->setActive(true);
    PlayableInstance::CurrentInstance = engine::Ref<PlayableInstance>(show);
    auto* obj = engine::SceneObject::create("label");
    auto* label = obj->add<engine::Label>();
    auto* inc = obj->add<PlayableCtrlTextInc>();
    inc->text = engine::Ref<engine::Label>(label);
    inc->onCreate();
    EXPECT_EQ(label->text(), "0");
    inc->SetValue(100);
    inc->StartInc(1);  // empty queue: nothing
    host.stepFrames(3, 0.1);
    EXPECT_EQ(inc->mCurValue, 100);
    inc->AddValue(40);
    inc->AddValue(10);
    // Takes the 40 off the queue at once and counts from 100 towards 140 over one second. The 10
    // waits for another StartInc.
    inc->StartInc(1);
    EXPECT_EQ(inc->mValueList, (std::deque<int32_t>{10}));
    host.stepFrames(5, 0.1);
    // After half a second the value has to lie strictly between the two ends.
    EXPECT_GT(inc->mCurValue, 100);
    EXPECT_LT(inc->mCurValue, 140);
    int last = inc->mCurValue;
    // Eight more steps bring the time to 1.3 s, past the end, so the value must also stop at 140
    // without running over.
    for (int i = 0; i < 8; ++i) {
        host.step(0.1);
        EXPECT_GE(inc->mCurValue, last);  // monotone
        last = inc->mCurValue;
    }
    EXPECT_EQ(inc->mCurValue, 140);
    EXPECT_EQ(label->text(), "140");
    // The reference is static, so it is cleared here to keep it from pointing to this show in a
    // later test.
    PlayableInstance::CurrentInstance = {};
}

// A show's timeline reaches its clip controls by its animation events'
// method names, with the argument each event carries.
TEST_F(PerformanceData, AnimationEventsReachTheClipControlsByName) {
    engine::Tweens::attachToHost();
    auto* show = buildShow({}, {});
    show->sceneObject()->setActive(true);
    PlayableInstance::CurrentInstance = engine::Ref<PlayableInstance>(show);
    auto* root = engine::SceneObject::create("controls");
    auto* glow = engine::SceneObject::create("glow");
    // Glow, emitter loop and alpha all start in the off state, so each later check needs a message
    // to have changed it.
    glow->setActive(false);
    auto* embers = glow->add<engine::ParticleEmitter>();
    embers->loop = false;
    auto* label = root->add<engine::Label>();
    auto* group = root->add<engine::UiGroup>();
    group->alpha = 0;
    auto* inc = root->add<PlayableCtrlTextInc>();
    inc->text = engine::Ref<engine::Label>(label);
    auto* banner = root->add<PlayableCtrlShowHide>();
    banner->canvasGroup = engine::Ref<engine::UiGroup>(group);
    auto* loop = root->add<PlayableCtrlLoopParticle>();
    loop->openList = {engine::Ref<engine::SceneObject>(glow)};
    // The same object is in both lists, so opening switches it on and closing switches it off.
    loop->closeList = loop->openList;
    loop->particleList = {engine::Ref<engine::ParticleEmitter>(embers)};

    EXPECT_EQ(engine::sendMessage(*root, "SetValue", engine::Value(int64_t(2))), 1);
    EXPECT_EQ(engine::sendMessage(*root, "AddValue", engine::Value(int64_t(3))), 1);
    // Adds to the queued 3 and makes it 4. StartInc counts just one queued step, so the label
    // reaches 2 + 4 = 6; as a separate step the 1 would leave it at 5.
    EXPECT_EQ(engine::sendMessage(*root, "AddTail", engine::Value(int64_t(1))), 1);
    EXPECT_EQ(engine::sendMessage(*root, "StartInc", engine::Value(0.2)), 1);
    EXPECT_EQ(engine::sendMessage(*root, "Show"), 1);
    EXPECT_EQ(engine::sendMessage(*root, "SetLoop", engine::Value(true)), 1);
    // Checked before a frame is stepped: the object and the loop flag change within the message
    // itself.
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(embers->loop);
    // One second in steps of 0.1, well beyond the 0.2 s count, so the label and the alpha have
    // settled.
    host.stepFrames(10, 0.1);
    EXPECT_EQ(label->text(), "6");
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(engine::sendMessage(*root, "Close"), 1);
    EXPECT_EQ(engine::sendMessage(*root, "SetLoop", engine::Value(false)), 1);
    EXPECT_EQ(engine::sendMessage(*root, "Hide"), 1);
    host.stepFrames(10, 0.1);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FALSE(embers->loop);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    PlayableInstance::CurrentInstance = {};
    engine::Tweens::clear();
}

}  // namespace
