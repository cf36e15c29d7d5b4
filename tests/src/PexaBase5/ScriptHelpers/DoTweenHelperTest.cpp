#include <string>
#include <vector>

#include "HelperFixture.h"
#include "PexaBase5/DoTweenHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace helpertest {
namespace {

using Utilities::DoTweenHelper;
using Level = engine::log::Level;

using DoTweenHelperTest = HelperTest;

TEST_F(DoTweenHelperTest, ValueTweensReportTheTargetAgainAtTheEnd) {
    std::vector<float> f;
    DoTweenHelper::Tof(0, 10, 1, [&](float v) { f.push_back(v); });
    std::vector<int32_t> i;
    DoTweenHelper::Toi(int32_t{3}, int32_t{7}, 1, DoTweenHelper::IntAction([&](int32_t v) { i.push_back(v); }));
    std::vector<std::string> l;
    DoTweenHelper::Tol(int64_t{5'000'000'000}, int64_t{6'000'000'000}, 1,
                       [&](int64_t v) { l.push_back("u" + std::to_string(v)); },
                       [&](int64_t v) { l.push_back("c" + std::to_string(v)); });
    frames(6);

    ASSERT_GE(f.size(), 3u);
    EXPECT_FLOAT_EQ(f[f.size() - 2], 10);  // the last step reached the target ...
    EXPECT_FLOAT_EQ(f.back(), 10);         // ... and completion reports it once more
    EXPECT_LT(f.front(), 10);
    ASSERT_GE(i.size(), 2u);
    EXPECT_EQ(i.back(), 7);
    EXPECT_EQ(i[i.size() - 2], 7);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(l.end() - 3, l.end())),
              (std::vector<std::string>{"u6000000000", "u6000000000", "c6000000000"}));
}

TEST_F(DoTweenHelperTest, TextsRollFromTheShownNumber) {
    struct Case {
        const char* shown;
        const char* formatter;
        int64_t to;
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {"1,234", "{0:N0}", 2000, "1,234", "2,000"},
        {"abc", "{0}", 8, "0", "8"},
        {"", "x{0}", 4, "x0", "x4"},
        {"-12", "{0}", 0, "-12", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto* label = engine::SceneObject::create("T")->add<engine::Label>();
        label->setText(c.shown);
        std::vector<std::string> seen;
        auto t = DoTweenHelper::TextToi(label, c.to, 1, c.formatter,
                                        [&](engine::Label* l) { seen.push_back(l->text()); }, {}, true);
        ASSERT_TRUE(t);
        frames(1, 0.0001);  // a first, tiny step shows the start value
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), c.start);
        frames(6);
        EXPECT_EQ(label->text(), c.end);
        EXPECT_EQ(seen.back(), c.end);
    }
}

TEST_F(DoTweenHelperTest, CompletionOfEachTextRoll) {
    // What happens after the last step's update, per kind and with or without onComplete.
    enum Kind { F, I, L };
    struct Case {
        Kind kind;
        bool withComplete;
        std::vector<std::string> tail;  // the calls from the final step on
    };
    const Case cases[] = {
        {F, false, {"u:5", "u:5"}},
        {F, true, {"u:5", "c:5"}},
        {I, false, {"u:5", "u:5"}},
        {I, true, {"u:5", "c:5"}},
        {L, false, {"u:5", "u:5"}},
        {L, true, {"u:5", "u:5", "c:5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.withComplete ? " with onComplete" : ""));
        auto* label = engine::SceneObject::create("T")->add<engine::Label>();
        label->setText("1");
        std::vector<std::string> calls;
        DoTweenHelper::TextAction up = [&](engine::Label* l) { calls.push_back("u:" + l->text()); };
        DoTweenHelper::TextAction done;
        if (c.withComplete) done = [&](engine::Label* l) { calls.push_back("c:" + l->text()); };
        if (c.kind == F) DoTweenHelper::TextTof(label, 5, 1, "{0}", up, done, true);
        if (c.kind == I) DoTweenHelper::TextToi(label, 5, 1, "{0}", up, done, true);
        if (c.kind == L) DoTweenHelper::TextTol(label, 5, 1, "{0}", up, done, true);
        frames(6);
        ASSERT_GE(calls.size(), c.tail.size());
        EXPECT_EQ(std::vector<std::string>(calls.end() - static_cast<long>(c.tail.size()), calls.end()), c.tail);
        EXPECT_EQ(label->text(), "5");
    }
}

TEST_F(DoTweenHelperTest, BadTextOrFormatterIsRefusedWithOneError) {
    EXPECT_FALSE(DoTweenHelper::TextToi(nullptr, 5, 1, "{0}", {}, {}, true));
    auto* label = engine::SceneObject::create("T")->add<engine::Label>();
    label->setText("3");
    EXPECT_FALSE(DoTweenHelper::TextTof(label, 5, 1, "{1}", {}, {}, true));
    frames(6);
    EXPECT_EQ(label->text(), "3");
    EXPECT_EQ(log.count(Level::Error, "DoTweenHelper."), 2);
}

TEST_F(DoTweenHelperTest, PauseSwitchOnlyTogglesWhenTheStateDiffers) {
    EXPECT_FALSE(DoTweenHelper::setTweenerPause(nullptr, true));
    float last = -1;
    auto t = DoTweenHelper::Tof(0, 100, 4, [&](float v) { last = v; });
    frames(1);
    EXPECT_TRUE(DoTweenHelper::setTweenerPause(t, true));
    EXPECT_FALSE(t->isPlaying());
    float at = last;
    EXPECT_TRUE(DoTweenHelper::setTweenerPause(t, true));  // already paused: stays paused
    frames(2);
    EXPECT_FLOAT_EQ(last, at);
    EXPECT_TRUE(DoTweenHelper::setTweenerPause(t, false));
    EXPECT_TRUE(DoTweenHelper::setTweenerPause(t, false));  // already running: stays running
    frames(1);
    EXPECT_GT(last, at);
    t->kill();
    EXPECT_FALSE(DoTweenHelper::setTweenerPause(t, true));  // a killed tween is empty
}

TEST_F(DoTweenHelperTest, ForwardersReachTheTweenAndRefuseNull) {
    std::vector<std::string> calls;
    auto seq = engine::Tweens::sequence();
    DoTweenHelper::AppendCallback(seq, [&] { calls.push_back("a"); });
    DoTweenHelper::AppendInterval(seq, 0.5f);
    DoTweenHelper::AppendCallback(seq, [&] { calls.push_back("b"); });
    DoTweenHelper::PrependInterval(seq, 0.25f);
    DoTweenHelper::OnComplete(seq, [&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(DoTweenHelper::Duration(seq, true), 0.75f);
    frames(1, 0.2);
    EXPECT_TRUE(calls.empty());  // the prepended interval holds the first callback back
    frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "done"}));

    float v = 0;
    auto t = DoTweenHelper::Tof(0, 1, 1, [&](float x) { v = x; });
    DoTweenHelper::SetLoops(t, 2, engine::LoopType::Yoyo);
    DoTweenHelper::SetDelay(t, 0.5f);
    EXPECT_FLOAT_EQ(DoTweenHelper::Delay(t), 0.5f);
    EXPECT_FLOAT_EQ(DoTweenHelper::Duration(t, true), 2.0f);
    DoTweenHelper::Kill(t, false);
    EXPECT_FALSE(DoTweenHelper::IsActive(t));

    log.clear();
    EXPECT_FALSE(DoTweenHelper::Append(nullptr, t));
    EXPECT_FALSE(DoTweenHelper::SetEase(nullptr, engine::Ease::Linear));
    DoTweenHelper::Complete(nullptr);
    EXPECT_FALSE(DoTweenHelper::IsPlaying(nullptr));
    EXPECT_EQ(log.count(Level::Error, "tween is null"), 3);
}

TEST_F(DoTweenHelperTest, TestLineFormatsBothNumbers) {
    DoTweenHelper::test(2.5f, 1234, "{0:N1}");
    EXPECT_EQ(log.count(Level::Info, "format: 1,234.0 2.5"), 1);
}

}  // namespace
}  // namespace helpertest
