#include "PexaBase5/DateTimeTool.h"

#include <stdexcept>

#include "engine/core/Numeric.h"
#include "engine/core/Time.h"

namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kSecondsPerHour = 3'600;

const engine::DateTime& epoch() {
    static const engine::DateTime e(1970, 1, 1);
    return e;
}

// Checked before multiplying, so a wild stamp from a server cannot overflow.
engine::DateTime addSecondsChecked(const engine::DateTime& base, int64_t seconds) {
    const int64_t maxUp = (engine::kMaxDateTicks - base.ticks()) / engine::kTicksPerSecond;
    const int64_t maxDown = base.ticks() / engine::kTicksPerSecond;
    if (seconds > maxUp || seconds < -maxDown) throw std::out_of_range("date out of range");
    return base.addTicks(seconds * engine::kTicksPerSecond);
}

int64_t dayNumber(const engine::DateTime& d, int32_t timeZone) {
    return (d.ticks() / engine::kTicksPerSecond + int64_t{timeZone} * kSecondsPerHour) / kSecondsPerDay;
}

std::string twoDigits(int64_t v) {
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

}  // namespace

int64_t DateTimeTool::getTimeStampSince1970(const DateTime& day) {
    return (day.ticks() - engine::kUnixEpochTicks) / engine::kTicksPerSecond;
}

engine::DateTime DateTimeTool::getDateTimeFromStamp(int64_t seconds) {
    return addSecondsChecked(epoch(), seconds);
}

engine::DateTime DateTimeTool::getDateTimeFromStampZone(int64_t seconds, int32_t timeZone) {
    return addSecondsChecked(epoch(), seconds + int64_t{timeZone} * kSecondsPerHour);
}

bool DateTimeTool::isSameDay(const DateTime& day1, const DateTime& day2, int32_t timeZone) {
    return dayNumber(day1, timeZone) == dayNumber(day2, timeZone);
}

int32_t DateTimeTool::daysBetween(const DateTime& smdate, const DateTime& bdate, int32_t timeZone) {
    return static_cast<int32_t>(dayNumber(bdate, timeZone) - dayNumber(smdate, timeZone));
}

bool DateTimeTool::isSameDay(int64_t dayStamp1, int64_t dayStamp2, int32_t timeZone) {
    const int64_t shift = int64_t{timeZone} * kSecondsPerHour;
    return (dayStamp1 + shift) / kSecondsPerDay == (dayStamp2 + shift) / kSecondsPerDay;
}

int64_t DateTimeTool::getDifSeconds(const DateTime& from, const DateTime& to) {
    return (to - from).ticks / engine::kTicksPerSecond;
}

bool DateTimeTool::isSameDay(const DateTime& day1, const DateTime& day2) {
    return day1.toString("yyyy-MM-dd") == day2.toString("yyyy-MM-dd");
}

bool DateTimeTool::isSameMonth(const DateTime& day1, const DateTime& day2) {
    return day1.toString("yyyy-MM") == day2.toString("yyyy-MM");
}

int64_t DateTimeTool::ticksToSeconds(int64_t ticks) { return ticks / engine::kTicksPerSecond; }

int32_t DateTimeTool::getTotalSeconds(const DateTime& dt) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(dt.ticks() / engine::kTicksPerSecond)));
}

int32_t DateTimeTool::timeDiffToSeconds(const DateTime& start, const DateTime& end) {
    return engine::truncToInt32(static_cast<double>((end - start).ticks / engine::kTicksPerSecond));
}

std::string DateTimeTool::countDownByDate(const DateTime& start, const DateTime& end, bool showHours) {
    return countDown(timeDiffToSeconds(start, end), showHours);
}

std::string DateTimeTool::countDown(int32_t seconds, bool showHours) {
    const int64_t s = seconds < 0 ? 0 : seconds;
    const std::string hours = twoDigits(s / 3600);
    const std::string rest = twoDigits(s % 3600 / 60) + ":" + twoDigits(s % 60);
    if (hours != "00" || showHours) return hours + ":" + rest;
    return rest;
}

uint32_t DateTimeTool::percentFormat(uint32_t current, uint32_t total) {
    if (total == 0) return 0;
    return static_cast<uint32_t>(current * 100u) / total;
}

int32_t DateTimeTool::getMaxDay(const DateTime& date, int32_t month) {
    switch (month) {
        case 2: return DateTime::isLeapYear(date.year()) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11: return 30;
        default: return 31;
    }
}

std::string DateTimeTool::formatDateTime(const DateTime& dt, const std::string& format) {
    return dt.toString(format);
}

std::string DateTimeTool::formatTimeStamp(int64_t timeStamp, const std::string& format) {
    const DateTime local = epoch().withKind(engine::DateTimeKind::Utc).toLocal(engine::WallClock::localOffsetMinutes());
    return addSecondsChecked(local, timeStamp).toString(format);
}

engine::DateTime DateTimeTool::convertToDateTime(const std::string& time, const std::string& format) {
    auto parsed = DateTime::parseExact(time, format);
    if (!parsed) throw std::invalid_argument("convertToDateTime: '" + time + "' does not match '" + format + "'");
    return *parsed;
}
