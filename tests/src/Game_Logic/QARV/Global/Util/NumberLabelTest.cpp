#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Global/Util/UILabelNumberAni.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using Common::UITool::UILabelNumberAni;

namespace {

// Runs as if the fishing game were running unless told otherwise.
class RunningLabelAni : public UILabelNumberAni {
public:
    bool stopped = false;
    bool FishGameStop() const override { return stopped; }
};

class NumberLabel : public ::testing::Test {
protected:
    NumberLabel() {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("score");
        label = obj->add<engine::Label>();
        ani = obj->add<RunningLabelAni>();  // found by the static calls
    }
    std::vector<std::string> run(int frames, double dt = 0.25) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            host.step(dt);
            shown.push_back(label->text());
        }
        return shown;
    }
    engine::EngineHost host;
    engine::Label* label = nullptr;
    RunningLabelAni* ani = nullptr;
    int finished = 0;
};

TEST_F(NumberLabel, CountsFromTheShownNumberWithSeparators) {
    label->setText("1,200");
    EXPECT_EQ(UILabelNumberAni::ChangeNumberTo(1500, label, 1, [this] { ++finished; }, true, "", ""), ani);
    EXPECT_EQ(ani->m_staNum, 1200);
    const auto shown = run(5);
    EXPECT_EQ(shown, (std::vector<std::string>{"1,275", "1,350", "1,425", "1,500", "1,500"}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(ani->m_bDone);
}

TEST_F(NumberLabel, StartSpliceIsRemovedAndShownEveryFrame) {
    label->setText("x30");
    UILabelNumberAni::Add(label, 60, 1, false, "x", "");
    EXPECT_EQ(ani->m_staNum, 30);
    EXPECT_EQ(run(2), (std::vector<std::string>{"x37", "x45"}));
}

TEST_F(NumberLabel, StartsAndEnds) {
    struct Case {
        std::string text;
        float duration;
        int64_t target;
        int64_t start;
        std::string firstFrame;
    };
    const std::vector<Case> cases{
        {"abc", 1, 100, 0, "25"},      // unparsable text counts from 0
        {"7", 0, 42, 7, "42"},         // no duration: the target on the next frame
        {"-5", 1, 15, -5, "0"},
    };
    for (const Case& c : cases) {
        finished = 0;
        label->setText(c.text);
        UILabelNumberAni::ChangeNumberTo(c.target, label, c.duration, [this] { ++finished; }, false, "", "");
        EXPECT_EQ(ani->m_staNum, c.start) << c.text;
        EXPECT_EQ(run(1).back(), c.firstFrame) << c.text;
        if (c.duration == 0) {
            EXPECT_EQ(finished, 1);
        }
    }
}

TEST_F(NumberLabel, FreezesWhileTheGameIsStopped) {
    label->setText("0");
    UILabelNumberAni::Add(label, 100, 1, false, "", "");
    run(1);
    ani->stopped = true;
    run(4);
    EXPECT_EQ(label->text(), "25");
    ani->stopped = false;
    EXPECT_EQ(run(1).back(), "50");
}

TEST_F(NumberLabel, StopThenContinueStartsAFreshCount) {
    label->setText("0");
    UILabelNumberAni::Add(label, 100, 1, false, "", "");
    run(1);
    UILabelNumberAni::Stop(label);
    EXPECT_EQ(run(1).back(), "100");
    UILabelNumberAni::ContinueAdd(label, 200, 1, false, "", "", [this] { ++finished; });
    EXPECT_EQ(ani->m_staNum, 100);
    EXPECT_EQ(run(4).back(), "200");
    EXPECT_EQ(finished, 1);
}

TEST_F(NumberLabel, ContinueAddKeepsARunningCountAndRestartsAFinishedOne) {
    label->setText("0");
    UILabelNumberAni::Add(label, 100, 1, false, "", "");
    run(2);  // at 50
    UILabelNumberAni::ContinueAdd(label, 300, 1, false, "", "", [this] { ++finished; });
    EXPECT_EQ(ani->m_staNum, 0);
    EXPECT_EQ(run(1).back(), "225");  // 0 + 300 x 0.75: not restarted
    run(2);
    EXPECT_EQ(label->text(), "300");
    EXPECT_EQ(finished, 1);
    // Finished but not stopped: a new count runs, so the new target shows.
    UILabelNumberAni::ContinueAdd(label, 400, 1, false, "", "", [this] { ++finished; });
    run(4);
    EXPECT_EQ(label->text(), "400");
    EXPECT_EQ(finished, 2);
}

TEST_F(NumberLabel, LargeNumbersRoundAsSinglePrecisionButEndExact) {
    label->setText("16777216");
    UILabelNumberAni::Add(label, 16777219, 1, false, "", "");
    EXPECT_EQ(run(1).back(), "16777216");  // 16777217 is no float
    EXPECT_EQ(run(2).back(), "16777220");  // nor is 16777219: rounded past the target while counting
    EXPECT_EQ(run(1).back(), "16777219");
    EXPECT_EQ(UILabelNumberAni::numberText(1234567, true), "1,234,567");
    EXPECT_EQ(UILabelNumberAni::numberText(-123456, true), "-123,456");
    EXPECT_EQ(UILabelNumberAni::numberText(999, true), "999");
}

TEST_F(NumberLabel, LevelEffectsSwitchWhenPresent) {
    auto* eff = engine::SceneObject::create("eff2");
    ani->m_levelEff2 = eff;
    ani->ShowFontLevelEff();
    EXPECT_TRUE(eff->activeSelf());
    ani->HideFontLevelEff();
    EXPECT_FALSE(eff->activeSelf());
}

}  // namespace
