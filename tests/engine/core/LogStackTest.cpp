#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

// Outside any unnamed namespace: exported, so its frame has a name.
__attribute__((noinline)) void logStackProbe(engine::log::Level level) {
    engine::log::write(level, "stack probe");
    asm volatile("");  // no tail call: this frame stays on the stack
}

namespace {

using engine::log::Level;

std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

}  // namespace

TEST(LogStacks, ErrorLinesCarryTheStackFromTheirCaller) {
    engine::log::setStderrEnabled(false);
    for (Level level : {Level::Error, Level::Exception}) {
        engine::log::LogCapture capture;
        logStackProbe(level);
        const auto lines = capture.lines();
        ASSERT_EQ(lines.size(), 1u);
        const std::string& stack = lines[0].stack;
        ASSERT_FALSE(stack.empty());
        EXPECT_NE(firstLine(stack).find("logStackProbe"), std::string::npos) << stack;
        EXPECT_NE(firstLine(stack).find("+0x"), std::string::npos) << stack;  // module and offset
        EXPECT_EQ(stack.find("engine::log::write"), std::string::npos) << stack;
        size_t frames = 1;
        for (char c : stack) frames += c == '\n';
        EXPECT_GE(frames, 2u);  // the test body called the probe
        EXPECT_LE(frames, static_cast<size_t>(engine::log::kMaxStackFrames));
    }
    for (Level level : {Level::Info, Level::Warning}) {
        engine::log::LogCapture capture;
        logStackProbe(level);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.lines()[0].stack.empty());
    }
    engine::log::setStderrEnabled(true);
}

TEST(LogStacks, TheSameCallSiteGivesTheSameFirstFrame) {
    engine::log::setStderrEnabled(false);
    engine::log::LogCapture capture;
    for (int i = 0; i < 2; ++i) logStackProbe(Level::Error);
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(firstLine(capture.lines()[0].stack), firstLine(capture.lines()[1].stack));
    engine::log::setStderrEnabled(true);
}
