#pragma once
// Date and time helpers shared by the hall and the scripts. Dates are the
// engine's tick values; a time-zone argument is a whole number of hours added
// to the seconds, nothing here converts zones except formatTimeStamp.
// Building a date outside years 1..9999 throws std::out_of_range; a text that
// does not match its pattern throws std::invalid_argument.
#include <cstdint>
#include <string>

#include "engine/text/DateTime.h"

class DateTimeTool {
public:
    DateTimeTool() = delete;
    using DateTime = engine::DateTime;

    static int64_t getTimeStampSince1970(const DateTime& day);
    static DateTime getDateTimeFromStamp(int64_t seconds);
    static DateTime getDateTimeFromStampZone(int64_t seconds, int32_t timeZone);
    static bool isSameDay(const DateTime& day1, const DateTime& day2, int32_t timeZone);
    static int32_t daysBetween(const DateTime& smdate, const DateTime& bdate, int32_t timeZone);
    static bool isSameDay(int64_t dayStamp1, int64_t dayStamp2, int32_t timeZone);
    static int64_t getDifSeconds(const DateTime& from, const DateTime& to);
    // By their "yyyy-MM-dd" / "yyyy-MM" texts.
    static bool isSameDay(const DateTime& day1, const DateTime& day2);
    static bool isSameMonth(const DateTime& day1, const DateTime& day2);
    static int64_t ticksToSeconds(int64_t ticks);
    // The low 32 bits of the seconds since year 1: meaningless for real dates,
    // kept because scripts compare such values with each other.
    static int32_t getTotalSeconds(const DateTime& dt);
    static int32_t timeDiffToSeconds(const DateTime& start, const DateTime& end);
    static std::string countDownByDate(const DateTime& start, const DateTime& end, bool showHours);
    // "mm:ss", or "hh:mm:ss" when there are hours or showHours is set.
    static std::string countDown(int32_t seconds, bool showHours);
    static uint32_t percentFormat(uint32_t current, uint32_t total);
    // Days of `month` in the date's year; anything but 2, 4, 6, 9, 11 gives 31.
    static int32_t getMaxDay(const DateTime& date, int32_t month);
    static std::string formatDateTime(const DateTime& dt, const std::string& format);
    // The stamp as the device's local time.
    static std::string formatTimeStamp(int64_t timeStamp, const std::string& format);
    static DateTime convertToDateTime(const std::string& time, const std::string& format);
};
