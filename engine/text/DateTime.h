#pragma once
// Dates as stored files and peers give them: 100-ns ticks since 0001-01-01 00:00
// (proleptic Gregorian), a kind (unspecified, UTC, local), years 1..9999.
// Arithmetic leaving that range throws std::out_of_range; parsing gives errors.
//
// Patterns: yyyy yy MM M dd d HH H hh h mm m ss s f..fffffff tt, "ddd"/"dddd"
// and "MMM"/"MMMM" in English, quoted literals and '\' escapes; every other
// character is itself (':' and '/' included: the culture is invariant here).
// The standard "s" is "yyyy-MM-ddTHH:mm:ss"; the default text is en-US
// "M/d/yyyy h:mm:ss tt".
#include <cstdint>
#include <compare>
#include <string>
#include <string_view>

#include "engine/text/Result.h"

namespace engine {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
// Ticks of 1970-01-01 00:00.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr int64_t kMaxDateTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

struct TimeSpan {
    int64_t ticks = 0;

    static TimeSpan fromSeconds(double s) { return {static_cast<int64_t>(s * kTicksPerSecond)}; }
    static TimeSpan fromMilliseconds(double ms) { return {static_cast<int64_t>(ms * kTicksPerMillisecond)}; }
    double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
    double totalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double totalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double totalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    int days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    DateTime() = default;
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime fromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime fromUnixMilliseconds(int64_t ms);  // UTC
    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }
    int64_t toUnixMilliseconds() const;  // from the ticks as they are, whatever the kind

    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;  // 1..366
    int dayOfWeek() const;  // 0 = Sunday
    int hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    DateTime date() const { return fromTicks(ticks_ - ticks_ % kTicksPerDay, kind_); }
    TimeSpan timeOfDay() const { return {ticks_ % kTicksPerDay}; }

    DateTime add(TimeSpan span) const { return addTicks(span.ticks); }
    DateTime addTicks(int64_t ticks) const;
    DateTime addMilliseconds(double ms) const;
    DateTime addSeconds(double s) const;
    DateTime addMinutes(double m) const;
    DateTime addHours(double h) const;
    DateTime addDays(double d) const;
    // The day is clamped to the new month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime addMonths(int months) const;
    DateTime addYears(int years) const { return addMonths(years * 12); }

    // Local = UTC + offset; the kind changes, the other way round too.
    DateTime toLocal(int offsetMinutes) const;
    DateTime toUniversal(int offsetMinutes) const;
    DateTime withKind(DateTimeKind kind) const { return fromTicks(ticks_, kind); }

    std::string toString(std::string_view pattern) const;
    std::string toString() const { return toString("M/d/yyyy h:mm:ss tt"); }
    // The text must follow the pattern exactly (same literals, digit counts of
    // fixed-width fields, nothing left over) and name a real date.
    static Result<DateTime> parseExact(std::string_view text, std::string_view pattern,
                                       DateTimeKind kind = DateTimeKind::Unspecified);

    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.ticks_ - b.ticks_}; }
    friend DateTime operator+(const DateTime& a, TimeSpan s) { return a.add(s); }
    friend DateTime operator-(const DateTime& a, TimeSpan s) { return a.addTicks(-s.ticks); }
    // Compares ticks only (the kind is ignored), so a stamp read back from text equals the one written.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
