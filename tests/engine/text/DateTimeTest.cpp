/*
 * Checks DateTime against tables of known values: tick counts, calendar fields, arithmetic,
 * formatting, parsing and local time. Ticks are 100 ns units counted from 1 January of year 1, and
 * most comparisons come down to them. Dates outside years 1 to 9999 throw std::out_of_range when
 * built or computed, whereas parseExact reports bad text through its result.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DateTime, TicksOfKnownDates) {
    EXPECT_EQ(DateTime(1, 1, 1).ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), kUnixEpochTicks);
    EXPECT_EQ(DateTime(2024, 1, 1).ticks(), 638396640000000000);
    // A millisecond is 10000 ticks, so the last one of the year 9999 plus 9999 more ticks is the
    // very last tick allowed.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).ticks() + 9999, kMaxDateTicks);
    EXPECT_EQ(DateTime::fromUnixMilliseconds(1704067200000).ticks(), 638396640000000000);
    EXPECT_EQ(DateTime(2024, 1, 1).toUnixMilliseconds(), 1704067200000);
    // 5000 ticks are half a millisecond, so this moment lies 0.5 ms before the epoch. The
    // conversion rounds down to -1; cutting toward zero would give 0 and merge it with the epoch.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999).addTicks(5000).toUnixMilliseconds(), -1);
}

TEST(DateTime, CalendarFields) {
    // The rows sit around leap days: 1 March is day 31 + 29 + 1 = 61 in 2024 but day 60 in 2023,
    // and also in 1900, which is divisible by 100 but not by 400.
    const std::tuple<int, int, int, int, int> cases[] = {
        // year, month, day, day of year, day of week (0 = Sunday)
        {1, 1, 1, 1, 1},         {2024, 1, 1, 1, 1},      {2024, 3, 1, 61, 5},   {2023, 3, 1, 60, 3},
        {2024, 12, 31, 366, 2},  {2023, 12, 31, 365, 0},  {2000, 2, 29, 60, 2},  {1900, 3, 1, 60, 4},
        {9999, 12, 31, 365, 5},
    };
    for (auto [y, m, d, doy, dow] : cases) {
        // The time of day is set as well, to show that it does not disturb the calendar fields and
        // that date() strips it.
        DateTime t(y, m, d, 13, 14, 15, 16);
        EXPECT_EQ(t.year(), y);
        EXPECT_EQ(t.month(), m);
        EXPECT_EQ(t.day(), d);
        EXPECT_EQ(t.dayOfYear(), doy) << y << "-" << m << "-" << d;
        EXPECT_EQ(t.dayOfWeek(), dow) << y << "-" << m << "-" << d;
        EXPECT_EQ(t.hour(), 13);
        EXPECT_EQ(t.minute(), 14);
        EXPECT_EQ(t.second(), 15);
        EXPECT_EQ(t.millisecond(), 16);
        EXPECT_EQ(t.date(), DateTime(y, m, d));
    }
    EXPECT_TRUE(DateTime::isLeapYear(2000));
    EXPECT_FALSE(DateTime::isLeapYear(1900));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    // Hours run from 0 to 23; 24 is refused and not carried into the next day.
    EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
}

TEST(DateTime, Arithmetic) {
    // A day that the new month lacks is pulled back to that month's last day, so 31 January
    // becomes 29 February in a leap year and 28 February otherwise.
    EXPECT_EQ(DateTime(2024, 1, 31).addMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).addMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).addMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).addYears(1), DateTime(2025, 2, 28));
    // November plus 14 is month 25 counted from January 2024, which is January two years on.
    EXPECT_EQ(DateTime(2024, 11, 15).addMonths(14), DateTime(2026, 1, 15));
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59).addSeconds(1), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).addDays(1.5), DateTime(2024, 1, 2, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).addHours(-0.5), DateTime(2023, 12, 31, 23, 30, 0));
    // Only whole milliseconds are added: 1.4 counts as 1, not as 14000 ticks.
    EXPECT_EQ(DateTime(2024, 1, 1).addMilliseconds(1.4), DateTime(2024, 1, 1, 0, 0, 0, 1));
    TimeSpan span = DateTime(2024, 3, 1) - DateTime(2024, 2, 28, 12, 0, 0);
    // 12 hours remain of 28 February and the leap day adds 24. Without the leap day the span would
    // be 12.
    EXPECT_DOUBLE_EQ(span.totalHours(), 36.0);
    // days() and hours() are the parts of the span, 1 day and 12 hours, while totalHours() is the
    // whole of it as one number.
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 12);
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::fromSeconds(90), DateTime(2024, 1, 1, 0, 1, 30));
    EXPECT_THROW(DateTime(1, 1, 1).addSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31).addDays(1), std::out_of_range);
    // A double this large does not fit an int64_t, and converting it would be undefined behaviour,
    // so the range has to be checked before the conversion.
    EXPECT_THROW(DateTime(2024, 1, 1).addDays(1e300), std::out_of_range);
    // Adding the largest int64_t to a positive tick count would overflow, so the limit must be
    // tested without forming the sum first.
    EXPECT_THROW(DateTime(2024, 1, 1).addTicks(std::numeric_limits<int64_t>::max()), std::out_of_range);
    EXPECT_THROW(DateTime::fromTicks(-1), std::out_of_range);
}

TEST(DateTime, PatternsTable) {
    // An afternoon hour with single-digit month, day, minute and second tells 12-hour from 24-hour
    // fields and padded from unpadded ones.
    const DateTime t(2024, 3, 5, 14, 7, 9, 45);
    // A pattern of one letter names a standard format, so "d" gives the short date; the % in "%d"
    // makes it a custom field, here the day 5. FFFF drops trailing zeros, turning .0450 into .045.
    // Quoted text and a letter after a backslash are copied as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"yyyyMMddHHmmss", "20240305140709"},
        {"hh:mm:ss", "02:07:09"},
        {"yyyy-MM-ddTHH:mm:ss", "2024-03-05T14:07:09"},
        {"s", "2024-03-05T14:07:09"},
        {"", "3/5/2024 2:07:09 PM"},
        {"yy/M/d h:m:s tt", "24/3/5 2:7:9 PM"},
        {"HH:mm:ss.fff", "14:07:09.045"},
        {"ss.FFFF", "09.045"},
        {"dddd, MMMM d", "Tuesday, March 5"},
        {"ddd MMM", "Tue Mar"},
        {"'yyyy' \\d yyyy", "yyyy d 2024"},
        {"%d", "5"},
        {"d", "3/5/2024"},
    };
    for (auto [pattern, expected] : cases) EXPECT_EQ(t.toString(pattern), expected) << pattern;
    // In 12-hour form both midnight and noon show as 12, told apart only by AM and PM.
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 30, 0).toString("hh:mm tt"), "12:30 AM");
    EXPECT_EQ(DateTime(2024, 3, 5, 12, 30, 0).toString("h tt"), "12 PM");
    // "o" writes all seven tick digits, and the Z comes from the Utc kind.
    EXPECT_EQ(DateTime(2024, 3, 5).withKind(DateTimeKind::Utc).toString("o"), "2024-03-05T00:00:00.0000000Z");
}

TEST(DateTime, ParseExactTable) {
    // nullopt marks text that must be refused. Date parts missing from the pattern default to 1
    // January of year 1. The whole text must match: "MM" wants two digits, trailing characters
    // fail, and "hh" does not take 13 even with PM.
    const std::tuple<const char*, const char*, std::optional<DateTime>> cases[] = {
        {"2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss", DateTime(2024, 3, 5, 14, 7, 9)},
        {"20240305140709", "yyyyMMddHHmmss", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14:07:09", "yyyy-MM-ddTHH:mm:ss", DateTime(2024, 3, 5, 14, 7, 9)},
        {"02:07:09", "hh:mm:ss", DateTime(1, 1, 1, 2, 7, 9)},
        {"12:30 AM", "hh:mm tt", DateTime(1, 1, 1, 0, 30, 0)},
        {"3/5/2024 2:07:09 PM", "M/d/yyyy h:mm:ss tt", DateTime(2024, 3, 5, 14, 7, 9)},
        {"14:07:09.045", "HH:mm:ss.fff", DateTime(1, 1, 1, 14, 7, 9, 45)},
        {"Mar 5 2024", "MMM d yyyy", DateTime(2024, 3, 5)},
        {"7", "%M", DateTime(1, 7, 1)},
        {"2024-02-30 00:00:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-3-05 00:00:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-03-05 24:00:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-03-05 10:00:00x", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-03-05", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024/03/05", "yyyy-MM-dd", std::nullopt},
        {"13:00 PM", "hh:mm tt", std::nullopt},
        {"", "yyyy", std::nullopt},
    };
    for (const auto& [text, pattern, expected] : cases) {
        auto r = DateTime::parseExact(text, pattern);
        EXPECT_EQ(r.ok(), expected.has_value()) << text << " / " << pattern << ": " << r.error();
        // A mismatch is already reported above; both sides are checked here so that neither is
        // read while empty.
        if (r && expected) {
            EXPECT_EQ(r->ticks(), expected->ticks()) << text;
        }
    }
}

TEST(DateTime, LocalRoundTripsAtOddOffsets) {
    const DateTime utc(2024, 12, 31, 20, 0, 0, 0, DateTimeKind::Utc);
    // Offsets are minutes east of UTC. 20:00 plus 5:45 is 25:45, so 01:45 on the next day and in
    // the next year; 20:00 minus 9:30 is 10:30 on the same day.
    const std::pair<int, DateTime> cases[] = {
        {5 * 60 + 45, DateTime(2025, 1, 1, 1, 45, 0)},     // +5:45
        {-(9 * 60 + 30), DateTime(2024, 12, 31, 10, 30, 0)},  // -9:30
    };
    for (const auto& [offset, expectedLocal] : cases) {
        DateTime local = utc.toLocal(offset);
        EXPECT_EQ(local.kind(), DateTimeKind::Local);
        EXPECT_EQ(local, expectedLocal);
        EXPECT_EQ(local.toLocal(offset), local);  // already local
        DateTime back = local.toUniversal(offset);
        EXPECT_EQ(back.kind(), DateTimeKind::Utc);
        EXPECT_EQ(back, utc);
        // The text carries no offset, so the kind is passed in to mark the parsed value as local
        // before toUniversal takes the offset off again.
        auto parsed = DateTime::parseExact(local.toString("yyyy-MM-dd HH:mm:ss"), "yyyy-MM-dd HH:mm:ss",
                                           DateTimeKind::Local);
        ASSERT_TRUE(parsed.ok());
        EXPECT_EQ(parsed->toUniversal(offset), utc);
    }
}
