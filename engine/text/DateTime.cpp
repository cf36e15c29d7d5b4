#include "engine/text/DateTime.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr int kDaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

int64_t daysBeforeYear(int year) {
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Civil {
    int year, month, day, dayOfYear;
};

Civil civilFromDays(int64_t n) {
    int64_t y400 = n / 146097;
    n %= 146097;
    int64_t y100 = n / 36524;
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n %= 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    bool leap = DateTime::isLeapYear(c.year);
    int m = 1;
    while (m < 12 && n >= kDaysBeforeMonth[m] + (leap && m >= 2 ? 1 : 0)) ++m;
    c.month = m;
    c.day = static_cast<int>(n - kDaysBeforeMonth[m - 1] - (leap && m > 2 ? 1 : 0)) + 1;
    return c;
}

bool validDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::daysInMonth(year, month);
}

int64_t ticksOf(int year, int month, int day) {
    int64_t days = daysBeforeYear(year) + kDaysBeforeMonth[month - 1] +
                   (month > 2 && DateTime::isLeapYear(year) ? 1 : 0) + day - 1;
    return days * kTicksPerDay;
}

void checkRange(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxDateTicks) throw std::out_of_range("date outside years 1..9999");
}

int64_t addChecked(int64_t ticks, int64_t delta) {
    int64_t out;
    if (__builtin_add_overflow(ticks, delta, &out)) throw std::out_of_range("date outside years 1..9999");
    checkRange(out);
    return out;
}

int64_t scaledTicks(double value, int64_t unit) {
    double t = value * static_cast<double>(unit);
    // Rounded to the millisecond, so added fractions of a day land on whole stamps.
    double ms = std::round(t / kTicksPerMillisecond);
    if (!std::isfinite(ms) || std::fabs(ms) > 3.2e14) throw std::out_of_range("date outside years 1..9999");
    return static_cast<int64_t>(ms) * kTicksPerMillisecond;
}

std::string padded(int64_t v, int width) { return fmt::format("{:0{}}", v, width); }

std::string_view standardPattern(std::string_view p) {
    if (p.size() != 1) return p;
    switch (p[0]) {
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'd': return "M/d/yyyy";
        case 'D': return "dddd, MMMM d, yyyy";
        case 't': return "h:mm tt";
        case 'T': return "h:mm:ss tt";
        case 'g': return "M/d/yyyy h:mm tt";
        case 'G': return "M/d/yyyy h:mm:ss tt";
        case 'f': return "dddd, MMMM d, yyyy h:mm tt";
        case 'F': return "dddd, MMMM d, yyyy h:mm:ss tt";
        default: return p;
    }
}

size_t runLength(std::string_view p, size_t i) {
    size_t n = 1;
    while (i + n < p.size() && p[i + n] == p[i]) ++n;
    return n;
}

bool isPatternLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' ||
           c == 'F' || c == 't';
}

}  // namespace

bool DateTime::isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::daysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    return kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (!validDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range(
            fmt::format("no such date/time {}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute, second, millisecond));
    ticks_ = ticksOf(year, month, day) + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond +
             millisecond * kTicksPerMillisecond;
}

DateTime DateTime::fromTicks(int64_t ticks, DateTimeKind kind) {
    checkRange(ticks);
    DateTime d;
    d.ticks_ = ticks;
    d.kind_ = kind;
    return d;
}

DateTime DateTime::fromUnixMilliseconds(int64_t ms) {
    int64_t t;
    if (__builtin_mul_overflow(ms, kTicksPerMillisecond, &t)) throw std::out_of_range("date outside years 1..9999");
    return fromTicks(addChecked(kUnixEpochTicks, t), DateTimeKind::Utc);
}

int64_t DateTime::toUnixMilliseconds() const {
    int64_t t = ticks_ - kUnixEpochTicks;
    int64_t q = t / kTicksPerMillisecond;
    if (t % kTicksPerMillisecond < 0) --q;  // floor, so times before 1970 stay monotonic
    return q;
}

int DateTime::year() const { return civilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::month() const { return civilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::day() const { return civilFromDays(ticks_ / kTicksPerDay).day; }
int DateTime::dayOfYear() const { return civilFromDays(ticks_ / kTicksPerDay).dayOfYear; }
int DateTime::dayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }

DateTime DateTime::addTicks(int64_t ticks) const { return fromTicks(addChecked(ticks_, ticks), kind_); }
DateTime DateTime::addMilliseconds(double v) const { return addTicks(scaledTicks(v, kTicksPerMillisecond)); }
DateTime DateTime::addSeconds(double v) const { return addTicks(scaledTicks(v, kTicksPerSecond)); }
DateTime DateTime::addMinutes(double v) const { return addTicks(scaledTicks(v, kTicksPerMinute)); }
DateTime DateTime::addHours(double v) const { return addTicks(scaledTicks(v, kTicksPerHour)); }
DateTime DateTime::addDays(double v) const { return addTicks(scaledTicks(v, kTicksPerDay)); }

DateTime DateTime::addMonths(int months) const {
    if (months < -120000 || months > 120000) throw std::out_of_range("date outside years 1..9999");
    Civil c = civilFromDays(ticks_ / kTicksPerDay);
    int total = c.year * 12 + (c.month - 1) + months;
    int year = total / 12;
    int month = total % 12 + 1;
    if (year < 1 || year > 9999) throw std::out_of_range("date outside years 1..9999");
    int day = std::min(c.day, daysInMonth(year, month));
    return fromTicks(ticksOf(year, month, day) + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::toLocal(int offsetMinutes) const {
    if (kind_ == DateTimeKind::Local) return *this;
    return fromTicks(addChecked(ticks_, offsetMinutes * kTicksPerMinute), DateTimeKind::Local);
}

DateTime DateTime::toUniversal(int offsetMinutes) const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return fromTicks(addChecked(ticks_, -offsetMinutes * kTicksPerMinute), DateTimeKind::Utc);
}

std::string DateTime::toString(std::string_view pattern) const {
    if (pattern.empty()) return toString();
    if (pattern == "o" || pattern == "O") {
        std::string s = toString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff");
        return kind_ == DateTimeKind::Utc ? s + "Z" : s;
    }
    std::string_view p = standardPattern(pattern);
    Civil c = civilFromDays(ticks_ / kTicksPerDay);
    std::string out;
    for (size_t i = 0; i < p.size();) {
        char ch = p[i];
        if (ch == '\'' || ch == '"') {
            size_t end = p.find(ch, i + 1);
            if (end == std::string_view::npos) end = p.size();
            out.append(p.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (ch == '\\') {
            if (i + 1 < p.size()) out += p[i + 1];
            i += 2;
            continue;
        }
        if (ch == '%') {  // "%d": a one-letter custom pattern, not the standard "d"
            ++i;
            continue;
        }
        if (!isPatternLetter(ch)) {
            out += ch;
            ++i;
            continue;
        }
        const int n = static_cast<int>(runLength(p, i));
        i += static_cast<size_t>(n);
        switch (ch) {
            case 'y': out += n <= 2 ? padded(c.year % 100, n) : padded(c.year, n); break;
            case 'M':
                if (n >= 4) out += kMonthNames[c.month - 1];
                else if (n == 3) out += std::string_view(kMonthNames[c.month - 1]).substr(0, 3);
                else out += padded(c.month, n);
                break;
            case 'd':
                if (n >= 4) out += kDayNames[dayOfWeek()];
                else if (n == 3) out += std::string_view(kDayNames[dayOfWeek()]).substr(0, 3);
                else out += padded(c.day, n);
                break;
            case 'H': out += padded(hour(), std::min(n, 2)); break;
            case 'h': out += padded(hour() % 12 == 0 ? 12 : hour() % 12, std::min(n, 2)); break;
            case 'm': out += padded(minute(), std::min(n, 2)); break;
            case 's': out += padded(second(), std::min(n, 2)); break;
            case 'f':
            case 'F': {
                int digits = std::min(n, 7);
                std::string frac = padded(ticks_ % kTicksPerSecond, 7).substr(0, static_cast<size_t>(digits));
                if (ch == 'F') frac.erase(frac.find_last_not_of('0') + 1);
                out += frac;
                break;
            }
            case 't': out += hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM"); break;
        }
    }
    return out;
}

Result<DateTime> DateTime::parseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
    std::string_view p = standardPattern(pattern);
    size_t pos = 0;
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    int pm = -1;
    bool twelveHour = false;
    auto fail = [&](std::string_view why) {
        return makeError(fmt::format("date \"{}\" does not match \"{}\": {}", text, pattern, why));
    };
    int lastCount = 0;  // digits consumed by the last readDigits
    auto readDigits = [&](int minDigits, int maxDigits, int64_t& value) {
        int& n = lastCount;
        n = 0;
        if (minDigits > 9) return false;  // no field of a real date is that long
        maxDigits = std::min(maxDigits, 9);
        value = 0;
        while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        return n >= minDigits;
    };
    auto readName = [&](const char* const* names, int count, size_t length, int& index) {
        for (int k = 0; k < count; ++k) {
            std::string_view name = names[k];
            if (length) name = name.substr(0, length);
            if (text.substr(pos, name.size()) == name) {
                index = k;
                pos += name.size();
                return true;
            }
        }
        return false;
    };
    for (size_t i = 0; i < p.size();) {
        char ch = p[i];
        if (ch == '%') {
            ++i;
            continue;
        }
        if (ch == '\'' || ch == '"' || ch == '\\' || !isPatternLetter(ch)) {
            std::string_view literal;
            if (ch == '\\') {
                literal = p.substr(i + 1, 1);
                i += 2;
            } else if (ch == '\'' || ch == '"') {
                size_t end = p.find(ch, i + 1);
                if (end == std::string_view::npos) end = p.size();
                literal = p.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                literal = p.substr(i, 1);
                ++i;
            }
            if (text.substr(pos, literal.size()) != literal) return fail(fmt::format("expected \"{}\" at {}", literal, pos));
            pos += literal.size();
            continue;
        }
        const int n = static_cast<int>(runLength(p, i));
        i += static_cast<size_t>(n);
        int64_t v = 0;
        int index = 0;
        switch (ch) {
            case 'y':
                if (n <= 2) {
                    if (!readDigits(n, 2, v)) return fail("bad year");
                    year = static_cast<int>(v < 50 ? 2000 + v : 1900 + v);
                } else {
                    if (!readDigits(n, std::max(n, 4), v)) return fail("bad year");
                    year = static_cast<int>(v);
                }
                break;
            case 'M':
                if (n >= 3) {
                    if (!readName(kMonthNames, 12, n == 3 ? 3 : 0, index)) return fail("bad month name");
                    month = index + 1;
                } else {
                    if (!readDigits(n, 2, v)) return fail("bad month");
                    month = static_cast<int>(v);
                }
                break;
            case 'd':
                if (n >= 3) {
                    if (!readName(kDayNames, 7, n == 3 ? 3 : 0, index)) return fail("bad day name");
                } else {
                    if (!readDigits(n, 2, v)) return fail("bad day");
                    day = static_cast<int>(v);
                }
                break;
            case 'H':
            case 'h':
                if (!readDigits(std::min(n, 2), 2, v)) return fail("bad hour");
                hour = static_cast<int>(v);
                twelveHour = ch == 'h';
                break;
            case 'm':
                if (!readDigits(std::min(n, 2), 2, v)) return fail("bad minute");
                minute = static_cast<int>(v);
                break;
            case 's':
                if (!readDigits(std::min(n, 2), 2, v)) return fail("bad second");
                second = static_cast<int>(v);
                break;
            case 'f':
            case 'F': {
                int digits = std::min(n, 7);
                if (!readDigits(ch == 'f' ? digits : 0, digits, v)) return fail("bad fraction");
                fraction = v;
                for (int k = lastCount; k < 7; ++k) fraction *= 10;
                break;
            }
            case 't': {
                std::string_view am = n == 1 ? "A" : "AM", pmText = n == 1 ? "P" : "PM";
                if (text.substr(pos, am.size()) == am) pm = 0, pos += am.size();
                else if (text.substr(pos, pmText.size()) == pmText) pm = 1, pos += pmText.size();
                else return fail("expected AM or PM");
                break;
            }
        }
    }
    if (pos != text.size()) return fail(fmt::format("text left over at {}", pos));
    if (twelveHour) {
        if (hour < 1 || hour > 12) return fail("hour out of range");
        if (pm >= 0) hour = hour % 12 + (pm ? 12 : 0);
    } else if (pm == 1 && hour < 12) {
        hour += 12;
    }
    if (!validDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return fail("no such date or time");
    DateTime d(year, month, day, hour, minute, second, 0, kind);
    d.ticks_ += fraction;
    return d;
}

}  // namespace engine
