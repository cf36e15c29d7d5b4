// The YORP title's line shows: the all-lines show piling up its drawings, the
// endless one-line cycle, and what stopping leaves standing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../SlotBaseOld/SpEffectOldFixture.h"
#include "Game_Logic/Prindlewix/Bindings.h"
#include "Game_Logic/Prindlewix/YORP_EffectMain.h"

namespace slotoldtest {
namespace {

using Strings = std::vector<std::string>;

class YorpEffectMainTest : public SpEffectOldTest {
protected:
    YorpEffectMainTest() { registerPrindlewixBindings(); }

    // Sets up a board with prize entries and logs the two callbacks as events. Cells and lines run
    // in parallel, one pair per entry; the tests here end the lists with a -3 entry that holds the
    // cells of the others together. The start time is taken last, so setup does not count.
    YORP_EffectMain* yorp(const std::vector<std::vector<int32_t>>& cells, const std::vector<int32_t>& lines) {
        boardWith({1, 2, 3, 4, 5, 0});
        entries(cells, lines);
        y = presentation<YORP_EffectMain>();
        y->onAllLineOver = [this](bool b) { add("LineOver", b ? "true" : "false"); };
        y->onOneComplete = [this](int32_t i, int32_t line) { add("One", std::to_string(i) + "/" + std::to_string(line)); };
        t0 = engine::Time::time();
        return y;
    }
    // Turns the absolute time at the end of an event into an offset from t0: with t0 at 12, "One
    // 0/1 12.2500" becomes "One 0/1 0.2500". The split is at the last space because the text
    // before it holds spaces too.
    Strings relative() const {
        Strings out;
        for (const auto& e : events) {
            const size_t sp = e.rfind(' ');
            out.push_back(e.substr(0, sp) + " " + at(std::stod(e.substr(sp + 1)) - t0));
        }
        return out;
    }

    YORP_EffectMain* y = nullptr;
    double t0 = 0;
};

TEST_F(YorpEffectMainTest, AllLinesShowPilesUpTheDrawings) {
    struct Case {
        std::vector<std::vector<int32_t>> cells;
        std::vector<int32_t> lines;
        float showAll;
        std::vector<int> firstStep;
        Strings expected;
    } cases[] = {
        {{{0}}, {-3}, 0.25f, {}, {"LineOver false 0.5000"}},
        {{{0}, {2}, {0, 2}}, {0, 2, -3}, 0.25f, {0}, {"LineOver false 0.7500"}},
        {{{0}, {2}, {0, 2}}, {0, 2, -3}, 0.001f, {0, 2}, {"LineOver false 0.5000"}},
        {{{0}, {2}, {4}, {0, 2, 4}}, {1, -1, 2, -3}, 0.0f, {1, 2}, {"LineOver false 0.5000"}},
    };
    for (const auto& c : cases) {
        events.clear();
        yorp(c.cells, c.lines);
        y->beginPlayAllLine(c.showAll, 0.5f, true);
        EXPECT_EQ(activeLines(), c.firstStep) << c.showAll;
        until(t0 + 1.5);
        EXPECT_EQ(relative(), c.expected) << c.showAll;
        std::vector<int> all;
        for (int l : c.lines)
            if (l >= 0) all.push_back(l);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(activeLines(), all);
        EXPECT_TRUE(hidden().empty());  // no icon is lit
        EXPECT_TRUE(shownUnder("remind_effect").empty());
    }
}

TEST_F(YorpEffectMainTest, EarlierLinesStayAndStopLeavesLines) {
    yorp({{0}, {2}, {0, 2}}, {0, 2, -3});
    y->showRealLine(1);
    y->beginPlayAllLine(0.25f, 0.5f, false);
    until(t0 + 1.0);
    EXPECT_EQ(activeLines(), (std::vector<int>{0, 1, 2}));
    y->stopAllEffect();
    EXPECT_EQ(activeLines(), (std::vector<int>{0, 1, 2}));
    y->showRealLines(SlotIntArray{2, 7, -1}, true);
    // The list replaces what stood: 0 and 1 go, 2 stays, and 7 and -1 light nothing.
    EXPECT_EQ(activeLines(), std::vector<int>{2});
}

TEST_F(YorpEffectMainTest, OneLineCycleForTwoEntries) {
    yorp({{0, 2}, {0, 2}}, {1, -3});
    y->startPlayOneLine(0.25f);
    EXPECT_TRUE(0 < logs.count("startPlayOneLine"));
    EXPECT_TRUE(0 < logs.count("show line prizeCount:2"));
    until(t0 + 0.6);
    EXPECT_EQ(relative(), (Strings{"One 0/1 0.0000", "One 1/-3 0.2500", "One 0/1 0.2500", "One 1/-3 0.5000",
                                   "One 0/1 0.5000"}));
    EXPECT_EQ(activeLines(), std::vector<int>{1});
    EXPECT_EQ(hidden(), (V{0, 2}));
    y->stopAllEffect();
    events.clear();
    // This waits another 0.9 s, more than three intervals, so a cycle still running would have
    // logged something.
    until(t0 + 1.5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(liveChildren("icon_effect_free") + liveChildren("remind_effect"), 0);
}

TEST_F(YorpEffectMainTest, OneLineCycleOfThreeAndOfOne) {
    yorp({{0}, {3}, {0, 3}}, {-1, 0, -3});
    y->startPlayOneLine(0.25f);
    EXPECT_EQ(hidden(), V{0});  // a scatter entry is lit, with no line
    EXPECT_TRUE(activeLines().empty());
    until(t0 + 0.3);
    EXPECT_EQ(hidden(), V{3});
    EXPECT_EQ(activeLines(), std::vector<int>{0});
    until(t0 + 0.55);
    // Entry 0 is back after two intervals, so the closing -3 entry gets no turn of its own among
    // three.
    EXPECT_EQ(relative().back(), "One 0/-1 0.5000");

    // The next yorp call overwrites y while both shows log into the same events, so the old cycle
    // has to be stopped through y first.
    y->stopAllEffect();
    events.clear();
    yorp({{0}}, {-3});
    y->startPlayOneLine(0.25f);
    until(t0 + 0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(hidden().empty());
}

TEST_F(YorpEffectMainTest, AnotherShowStopsTheCycleAndABaseShow) {
    yorp({{0}, {3}, {0, 3}}, {0, 1, -3});
    int all = 0;
    y->onAllComplete = [&](Slot_SpEffectMain_Old*) { ++all; };
    y->startPlay(0.25f, false);
    y->startPlayOneLine(0.25f);
    y->beginPlayAllLine(0.25f, 0.25f, false);
    until(t0 + 2);
    // The base show is cut off before it can report its completion.
    EXPECT_EQ(all, 0);
    EXPECT_EQ(only("LineOver").size(), 1u);
    EXPECT_EQ(only("One").size(), 2u);  // the base show's and the cycle's first entries only
}

}  // namespace
}  // namespace slotoldtest
