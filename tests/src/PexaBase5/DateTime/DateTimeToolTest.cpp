#include "PexaBase5/DateTimeTool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PexaBase5/DebugConsole.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTimeTool, CountDownTexts) {
    struct Case {
        int32_t seconds;
        bool showHours;
        const char* text;
    } cases[] = {
        {3599, false, "59:59"},  {3600, false, "01:00:00"}, {-5, true, "00:00:00"}, {-5, false, "00:00"},
        {360000, false, "100:00:00"}, {61, true, "00:01:01"}, {0, false, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeTool::countDown(c.seconds, c.showHours), c.text) << c.seconds;
    EXPECT_EQ(DateTimeTool::countDownByDate(DateTime(2024, 1, 1), DateTime(2024, 1, 1, 0, 1, 5), false), "01:05");
}

TEST(DateTimeTool, SameDayOfStampsAndDatesHonoursTheZoneOffset) {
    EXPECT_TRUE(DateTimeTool::isSameDay(int64_t{57600}, int64_t{143999}, 8));
    EXPECT_FALSE(DateTimeTool::isSameDay(int64_t{57599}, int64_t{57600}, 8));
    EXPECT_TRUE(DateTimeTool::isSameDay(int64_t{0}, int64_t{86399}, 0));

    // Dates: day numbers from the ticks plus the zone, whatever the kind.
    const DateTime a(2024, 3, 1, 15, 59, 59, 0, DateTimeKind::Utc);
    const DateTime b(2024, 3, 1, 16, 0, 0, 0, DateTimeKind::Local);
    EXPECT_FALSE(DateTimeTool::isSameDay(a, b, 8));
    EXPECT_TRUE(DateTimeTool::isSameDay(a, b, 0));
    EXPECT_TRUE(DateTimeTool::isSameDay(a, b));  // by "yyyy-MM-dd"
    EXPECT_EQ(DateTimeTool::daysBetween(a, b, 8), 1);
    EXPECT_EQ(DateTimeTool::daysBetween(b, DateTime(2024, 3, 4), 0), 3);
    EXPECT_TRUE(DateTimeTool::isSameMonth(DateTime(2024, 3, 1), DateTime(2024, 3, 31, 23, 59, 59)));
    EXPECT_FALSE(DateTimeTool::isSameMonth(DateTime(2024, 3, 1), DateTime(2023, 3, 1)));
}

TEST(DateTimeTool, MonthLengths) {
    struct Case {
        int year, month, days;
    } cases[] = {{1900, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2023, 2, 28}, {2024, 4, 30},
                 {2024, 11, 30}, {2024, 12, 31}, {2024, 13, 31}, {2024, 0, 31}, {2024, -3, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeTool::getMaxDay(DateTime(c.year, 1, 15), c.month), c.days) << c.year << "-" << c.month;
}

TEST(DateTimeTool, StampsSecondsAndPercent) {
    for (auto kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local})
        EXPECT_EQ(DateTimeTool::getTimeStampSince1970(DateTime(1970, 1, 1, 0, 0, 1, 0, kind)), 1);
    // Truncation toward zero on both sides of 1970.
    EXPECT_EQ(DateTimeTool::getTimeStampSince1970(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);
    EXPECT_EQ(DateTimeTool::getDateTimeFromStamp(86400), DateTime(1970, 1, 2));
    EXPECT_EQ(DateTimeTool::getDateTimeFromStampZone(0, 8), DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(DateTimeTool::getDateTimeFromStampZone(0, -8), DateTime(1969, 12, 31, 16, 0, 0));
    // Out of the date range: a range error, never an overflow.
    EXPECT_THROW(DateTimeTool::getDateTimeFromStamp(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTimeTool::getDateTimeFromStamp(INT64_MIN), std::out_of_range);
    EXPECT_THROW(DateTimeTool::getDateTimeFromStamp(-62135596801), std::out_of_range);

    EXPECT_EQ(DateTimeTool::getDifSeconds(DateTime(2024, 1, 1, 0, 0, 10), DateTime(2024, 1, 1, 0, 0, 0, 500)), -9);
    EXPECT_EQ(DateTimeTool::timeDiffToSeconds(DateTime(2024, 1, 1), DateTime(2024, 1, 2)), 86400);
    EXPECT_EQ(DateTimeTool::ticksToSeconds(25'000'000), 2);
    // Low 32 bits of the seconds since year 1: 63,839,664,000 for 2024-01-01.
    EXPECT_EQ(DateTimeTool::getTotalSeconds(DateTime(2024, 1, 1)), -584845440);

    EXPECT_EQ(DateTimeTool::percentFormat(1, 3), 33u);
    EXPECT_EQ(DateTimeTool::percentFormat(5, 0), 0u);
    // current x 100 wraps in 32 bits: the percentage is unsigned 32-bit arithmetic.
    EXPECT_EQ(DateTimeTool::percentFormat(50'000'000, 100'000'000), (50'000'000u * 100u) / 100'000'000u);
}

TEST(DateTimeTool, FormatsAndParsesByPattern) {
    EXPECT_EQ(DateTimeTool::formatDateTime(DateTime(2024, 5, 6, 7, 8, 9), "yyyy-MM-dd HH:mm:ss"), "2024-05-06 07:08:09");
    EXPECT_EQ(DateTimeTool::convertToDateTime("2024-05-06 07:08:09", "yyyy-MM-dd HH:mm:ss"), DateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_THROW(DateTimeTool::convertToDateTime("2024-5-6", "yyyy-MM-dd HH:mm:ss"), std::invalid_argument);

    engine::WallClock::setZoneOffsetMinutes(8 * 60);
    EXPECT_EQ(DateTimeTool::formatTimeStamp(3600, "yyyy-MM-dd HH:mm"), "1970-01-01 09:00");
    engine::WallClock::setZoneOffsetMinutes(-5 * 60);
    EXPECT_EQ(DateTimeTool::formatTimeStamp(0, "yyyy-MM-dd HH:mm"), "1969-12-31 19:00");
    engine::WallClock::useSystem();
}

class DebugConsoleTest : public ::testing::Test {
protected:
    engine::EngineHost host;
    void shake(float strength) {
        engine::Platform::current().input.acceleration = {strength, 0, 0};
        host.step(0.05);
    }
};

TEST_F(DebugConsoleTest, FourStrongShakesWithinHalfASecondToggleTheWindow) {
    host.step(1.0);  // clocks off zero
    DebugConsole::InitDebug();
    DebugConsole* console = DebugConsole::instance();
    ASSERT_NE(console, nullptr);
    DebugConsole::InitDebug();
    EXPECT_EQ(DebugConsole::instance(), console);
    EXPECT_EQ(console->sceneObject()->name(), "DebugConsole");

    for (int i = 0; i < 3; ++i) shake(2.0f);  // squared length 4 > 3
    EXPECT_FALSE(console->visible);
    shake(2.0f);
    EXPECT_TRUE(console->visible);
    EXPECT_EQ(console->windowRect.x, 20);

    // Weak shakes do not count; a pause over 0.5 s restarts the series.
    shake(1.5f);  // 2.25 <= 3
    for (int i = 0; i < 3; ++i) shake(2.0f);
    host.step(0.6);
    shake(2.0f);
    EXPECT_TRUE(console->visible);
    for (int i = 0; i < 3; ++i) shake(2.0f);
    EXPECT_FALSE(console->visible);
}

TEST_F(DebugConsoleTest, KeepsLogLinesWithLimitCollapseAndFontBounds) {
    DebugConsole::InitDebug();
    DebugConsole* console = DebugConsole::instance();
    ASSERT_NE(console, nullptr);
    host.step(0.02);
    console->Clear();
    engine::log::write(engine::log::Level::Info, "one");
    engine::log::write(engine::log::Level::Info, "one");
    engine::log::write(engine::log::Level::Error, "two");
    EXPECT_EQ(console->allLogs().size(), 3u);
    console->collapse = true;
    ASSERT_EQ(console->shownLogs().size(), 2u);
    EXPECT_EQ(console->shownLogs()[1].type, engine::log::Level::Error);
    console->restrictLogCount = true;
    console->maxLogs = 2;
    engine::log::write(engine::log::Level::Warning, "three");
    ASSERT_EQ(console->allLogs().size(), 2u);
    EXPECT_EQ(console->allLogs()[0].message, "two");

    for (int i = 0; i < 20; ++i) console->FontLarger();
    EXPECT_EQ(console->fontSize, 40);
    for (int i = 0; i < 20; ++i) console->FontSmaller();
    EXPECT_EQ(console->fontSize, 10);
}

TEST_F(DebugConsoleTest, ToolbarLabelsAndTheCollapseToggle) {
    EXPECT_EQ(DebugConsole::clearLabel.text, "Clear");
    EXPECT_EQ(DebugConsole::clearLabel.tooltip, "Clear the contents of the console.");
    EXPECT_EQ(DebugConsole::collapseLabel.text, "Collapse");
    EXPECT_EQ(DebugConsole::collapseLabel.tooltip, "Hide repeated messages.");
    std::vector<std::string> texts;
    for (const auto& c : DebugConsole::toolbar()) texts.push_back(c.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Clear", "Collapse", "字体变小", "字体加大"}));

    DebugConsole* console = DebugConsole::Open();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(DebugConsole::Open(), console);
    console->Clear();
    for (const char* t : {"a", "a", "b", "a"}) engine::log::write(engine::log::Level::Info, t);
    EXPECT_EQ(console->shownLogs().size(), 4u);
    console->ToggleCollapse();
    EXPECT_EQ(console->shownLogs().size(), 3u);  // the second "a" follows an "a"
    console->ToggleCollapse();
    EXPECT_EQ(console->shownLogs().size(), 4u);
}
