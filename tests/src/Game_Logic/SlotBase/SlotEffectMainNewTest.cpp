// The newer win presentation: the all-lines and one-line sequences, shields,
// the newer play mode, grid extend effects from the scripts and the
// background graying.
#include <stdexcept>

#include "EffectFixture.h"

namespace slottest {
namespace {

// Stored column by column with three rows each: columns 0 to 2 hold items 1, 2, 3 from top to
// bottom and the last two columns hold 0. Position 3 * column + row therefore makes 0, 3, 6 the
// top row and 1, 4, 7 the middle row.
const std::vector<int32_t> kGrid = {1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 0, 0, 0, 0, 0};

// The callbacks write a transcript into calls, so a test can check order and number of calls with
// one comparison. Line numbers 3 and 7 differ from the entry indexes 0 and 1, which exposes any
// mix-up of the two.
class SlotEffectMainNewTest : public EffectTest {
protected:
    // Entries for lines 3 and 7 and the all-positions entry.
    Slot_EffectMainNew* twoLines(const std::function<void(Slot_EffectMainNew*)>& before = {}) {
        machine(5, 3, kGrid);
        entries({{0, 3, 6}, {1, 4, 7}, {0, 1, 3, 4, 6, 7}}, {3, 7, -1});
        Slot_EffectMainNew* fx = newController(before);
        fx->onAllLineBegin = [this](bool quick) { calls.push_back(std::string("begin ") + (quick ? "quick" : "run")); };
        fx->onAllLineOver = [this](bool quick) {
            calls.push_back(std::string("over ") + (quick ? "quick" : "run"));
            overAt = now();
        };
        fx->onPlayOneLine = [this](Slot_EffectMainNew*, int32_t i, int32_t line) {
            calls.push_back("one " + std::to_string(i) + "/" + std::to_string(line));
        };
        return fx;
    }
    std::vector<std::string> calls;
    // Stays -1 until the all-lines sequence reports its end.
    float overAt = -1;
};

TEST_F(SlotEffectMainNewTest, AllLinesAddOneLineAfterAnotherThenWaitTheLastInterval) {
    Slot_EffectMainNew* fx = twoLines();
    fx->showAllInterval = 0.5f;
    fx->lastAllInterval = 1.0f;
    const float t0 = now();
    fx->startPlayAllLine();
    EXPECT_EQ(activeLines(), std::vector<int>({3}));
    runFor(0.4);
    EXPECT_EQ(activeLines(), std::vector<int>({3}));
    runFor(0.2);
    EXPECT_EQ(activeLines(), std::vector<int>({3, 7}));
    runFor(1.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin run", "over run"}));
    EXPECT_NEAR(overAt - t0, 1.5f, 2 * static_cast<float>(kFrame) + 1e-4f);
    // No icon or remind effect in this sequence.
    EXPECT_TRUE(shownUnder("icon_effect_free").empty());
    EXPECT_TRUE(shownUnder("remind_effect").empty());
}

// The lines are checked without running a single frame, so tiny, zero and negative intervals must
// all draw both lines inside startPlayAllLine itself.
TEST_F(SlotEffectMainNewTest, ATinyIntervalDrawsAllLinesAtOnce) {
    for (float interval : {0.001f, 0.0f, -1.0f}) {
        Slot_EffectMainNew* fx = twoLines();
        fx->showAllInterval = interval;
        fx->startPlayAllLine();
        EXPECT_EQ(activeLines(), std::vector<int>({3, 7})) << interval;
        engine::destroyNow(viewRoot);
        engine::destroyNow(main->sceneObject());
    }
}

// The second quick show draws the same lines again and reports over again, but begin belongs to
// the result and is not repeated.
TEST_F(SlotEffectMainNewTest, QuickShowDrawsAllLinesAndTellsBeginOnlyOncePerResult) {
    Slot_EffectMainNew* fx = twoLines();
    fx->quickShowResult();
    EXPECT_EQ(activeLines(), std::vector<int>({3, 7}));
    fx->quickShowResult();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin quick", "over quick", "over quick"}));
}

// The only entry is the all-positions one, numbered -1, which has no line to draw. The all-lines
// sequence must still report its end, or whoever waits for it would hang, while the one-line
// sequence does not start and counts no pass.
TEST_F(SlotEffectMainNewTest, ASingleEntryShowsNoLineAndNoOneLineSequence) {
    machine(5, 3, kGrid);
    entries({{0, 1}}, {-1});
    Slot_EffectMainNew* fx = newController();
    int over = 0, one = 0;
    fx->onAllLineOver = [&](bool) { ++over; };
    fx->onPlayOneLine = [&](Slot_EffectMainNew*, int32_t, int32_t) { ++one; };
    fx->startPlayAllLine();
    runFor(0.5);
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(activeLines().empty());
    fx->startPlayOneLine();
    runFor(2.0);
    EXPECT_EQ(one, 0);
    EXPECT_EQ(fx->m_iLoopCount, 0);
}

TEST_F(SlotEffectMainNewTest, OneLineSequenceRepeatsAndCountsItsPasses) {
    Slot_EffectMainNew* fx = twoLines();
    fx->showOneInterval = 0.5f;
    fx->bShowRemindEffect = true;
    fx->startPlayOneLine();
    EXPECT_EQ(activeLines(), std::vector<int>({3}));
    EXPECT_EQ(shownUnder("remind_effect"), (std::vector<std::string>{"remind@0,200", "remind@150,200", "remind@300,200"}));
    runFor(2.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"one 0/3", "one 1/7", "one 0/3", "one 1/7", "one 0/3"}));
    EXPECT_EQ(fx->m_iLoopCount, 2);
    EXPECT_EQ(activeLines(), std::vector<int>({3}));
    EXPECT_EQ(shownUnder("icon_effect_free").size(), 3u);
    fx->stopEffect();
    runFor(2.0);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_TRUE(picture().empty());
}

TEST_F(SlotEffectMainNewTest, ShieldsKeepIconOrRemindEffectsOffTheirCells) {
    // Position 0: shield 2, position 3: shield 1, position 6: flagged as shielded by the evaluator.
    Slot_EffectMainNew* fx = twoLines();
    fx->bShowRemindEffect = true;
    fx->m_iShieldPrizeEffect[0] = 2;
    fx->m_iShieldPrizeEffect[3] = 1;
    prize->m_pSlotPrizeResult->iShieldFlags[6] = 1;
    fx->startPlayOneLine();
    struct Case {
        int32_t pos;
        bool iconShown, iconEffect, remind;
    };
    for (const Case& c : {Case{0, true, false, true}, Case{3, false, true, false}, Case{6, true, false, false}}) {
        const auto& rec = fx->m_pEffectInfos[static_cast<size_t>(c.pos)];
        EXPECT_EQ(main->getItem(c.pos)->sceneObject()->activeSelf(), c.iconShown) << c.pos;
        // A blocked effect may have no object at all, so live is asked before activeSelf.
        EXPECT_EQ(sloteffect::live(rec->goIcon.get()) && rec->goIcon->activeSelf(), c.iconEffect) << c.pos;
        EXPECT_EQ(sloteffect::live(rec->goRemind.get()) && rec->goRemind->activeSelf(), c.remind) << c.pos;
    }
}

// After 0.55 s the second line is showing. Its three icon effects join the three of the first line
// to make six, while the reminds have left the top row and stand only at y 100, the middle row.
TEST_F(SlotEffectMainNewTest, NewPlayModeKeepsEarlierIconEffectsAndMovesTheReminds) {
    Slot_EffectMainNew* fx = twoLines();
    prize->m_iUseNewPlayEffect = 2;
    fx->bShowRemindEffect = true;
    fx->showOneInterval = 0.5f;
    fx->startPlayOneLine();
    runFor(0.55);
    EXPECT_EQ(shownUnder("icon_effect_free").size(), 6u);
    EXPECT_EQ(shownUnder("remind_effect"), (std::vector<std::string>{"remind@0,100", "remind@150,100", "remind@300,100"}));
}

// The script returns a usable key for position 0, a path climbing out of the asset keys for
// position 3 and an empty string for position 6. Only the first loads, so the extend callback
// comes once, with an object that is already active.
TEST_F(SlotEffectMainNewTest, GridExtendEffectsComeFromTheScriptsPathsOnly) {
    Slot_EffectMainNew* fx = twoLines();
    std::vector<int32_t> extended;
    fx->onPlayOneGrid = [](Slot_EffectMainNew*, int32_t pos) -> std::string {
        return pos == 0 ? "effects/extend_a" : pos == 3 ? "../effects/extend_a" : "";
    };
    fx->onPlayOneGridExtend = [&](Slot_EffectMainNew*, int32_t pos, engine::SceneObject* o) {
        extended.push_back(pos);
        EXPECT_TRUE(o->activeSelf());
    };
    fx->startPlayOneLine();
    EXPECT_EQ(extended, std::vector<int32_t>{0});
    EXPECT_EQ(logs.count("not a logical asset key, not loaded: ../effects/extend_a"), 1);
    EXPECT_EQ(fx->m_pEffectInfos[0]->goExtend->name(), "extend_a");
}

// With 0.5 s per line, 1.1 s covers calls at 0, 0.5 and 1.0 s. All three throw and are logged, and
// one pass is still counted, so an exception from a script neither ends the sequence nor skips the
// count.
TEST_F(SlotEffectMainNewTest, AFailingCallbackIsLoggedAndTheSequenceGoesOn) {
    Slot_EffectMainNew* fx = twoLines();
    fx->onPlayOneLine = [](Slot_EffectMainNew*, int32_t, int32_t) { throw std::runtime_error("bad line"); };
    fx->showOneInterval = 0.5f;
    fx->startPlayOneLine();
    runFor(1.1);
    EXPECT_EQ(logs.count("Slot_EffectMainNew.onPlayOneLine exception: bad line"), 3);
    EXPECT_EQ(fx->m_iLoopCount, 1);
}

// Entry 0 wins at positions 0 and 3, which are columns 0 and 1. Those two show their boxes and
// hide their line segments; columns 2 to 4 do the opposite, so the two strings are complements.
TEST_F(SlotEffectMainNewTest, LineFramesShowBoxesOnPayingColumnsAndSegmentsElsewhere) {
    machine(5, 3, kGrid);
    entries({{0, 3}, {0, 1, 3}}, {0, -1});
    auto* frames = engine::SceneObject::create("frames", nullptr);
    auto* frame = engine::SceneObject::create("line_1", frames->transform());
    // Node names count from 1, as in box_1 and line_1, while the lookups below count lines and
    // columns from 0.
    for (int c = 1; c <= 5; ++c) engine::SceneObject::create("box_" + std::to_string(c), frame->transform());
    Slot_EffectMainNew* fx = newController([&](Slot_EffectMainNew* f) {
        auto* line = node("lines/line_1");
        for (int c = 1; c <= 5; ++c) engine::SceneObject::create("seg_" + std::to_string(c), line->transform());
        f->m_iUseLineFrameType = 1;
        f->m_strLineChildPrefix = "seg_";
        f->m_strLineBoxPrefix = "box_";
        f->m_pLineFrameParent = frames;
    });
    fx->_initResult();
    fx->showNewRealLines(SlotIntArray({0}), true);
    std::string segs, boxes;
    for (int c = 0; c < 5; ++c) {
        segs += fx->m_dicLineChildNodes[0][static_cast<size_t>(c)]->activeSelf() ? '1' : '0';
        boxes += fx->m_dicLineBox[0][static_cast<size_t>(c)]->activeSelf() ? '1' : '0';
    }
    EXPECT_EQ(segs, "00111");
    EXPECT_EQ(boxes, "11000");
    EXPECT_TRUE(fx->m_pLineFrameNodes[0]->activeSelf());
}

// Each icon's own material is remembered in m_pSlotBgIconsMat at the same index, since graying
// replaces the material on the icon and there would be nothing left to restore it from.
TEST_F(SlotEffectMainNewTest, GrayingTheBackgroundUsesTheGrayMaterial) {
    machine(5, 3, kGrid);
    entries({}, {});
    main->grayMaterial = std::make_shared<engine::Material>("CustomUI/SlotGray", "gray");
    Slot_EffectMainNew* fx = newController([&](Slot_EffectMainNew* f) { f->goIconBgNode = node("bg"); });
    ASSERT_EQ(fx->m_pSlotBgIcons.size(), 2u);
    fx->setBgIconGray(true);
    EXPECT_EQ(fx->m_pSlotBgIcons[1]->material(), main->grayMaterial);
    fx->setBgIconGray(false);
    EXPECT_EQ(fx->m_pSlotBgIcons[1]->material(), fx->m_pSlotBgIconsMat[1]);
}

}  // namespace
}  // namespace slottest
