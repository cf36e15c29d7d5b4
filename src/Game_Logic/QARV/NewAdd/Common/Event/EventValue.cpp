/*
 * Converts a dispatched value to the type a one-parameter listener asks for. convertArg first
 * makes a default result in the caller's buffer, then sourceOf reads the value into a Source, and
 * the converter chosen by the wanted type switches on the kind found there. An absent value stops
 * after the first step and gives the default. A value that is out of range, malformed or of an
 * unsuitable kind ends in an EventArgError that says what went wrong. The returned pointer leads
 * into the buffer, so the buffer must outlive the listener's run.
 */
#include "Game_Logic/QARV/NewAdd/Common/Event/EventValue.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/text/NumberFormat.h"

namespace Vellu_Qorb::Events::detail {

namespace {

// Gives a readable type name for error messages. __cxa_demangle returns memory from malloc, hence
// the deleter std::free; if demangling fails, the raw name is used. Null gives "nothing", which is
// how argMismatch describes an absent value.
std::string typeText(const std::type_info* t) {
    if (!t) return "nothing";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t->name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(t->name());
}

// A number, text, bool, date-time, decimal or character value read for conversion.
struct Source {
    // Tells which of the fields below holds the value; the others keep their defaults. Integers
    // are widened to 64 bits and float to double, so the converters need one case per kind and not
    // one per type.
    enum Kind { Signed, Unsigned, Real, Bool, Text, Char, Decimal, DateTime } kind = Bool;
    int64_t i = 0;
    uint64_t u = 0;  // also the character's code unit
    double d = 0;
    EventDecimal m = 0;
    EventDateTime t{};
    bool b = false;
    // Views the dispatcher's own string, so a Source must not outlive the dispatch.
    std::string_view text;
};

// Copies the value into the field for its kind if its actual type is exactly T, and otherwise
// leaves s untouched, so that sourceOf can try one type after another.
template <class T>
bool readAs(const EventValue& v, Source& s, Source::Kind kind) {
    const T* p = v.As<T>();
    if (!p) return false;
    s.kind = kind;
    // The order of the tests matters. bool and EventChar are unsigned integral types and would
    // otherwise land in u by the last branch, and EventDecimal is a floating type that would be
    // narrowed into d.
    if constexpr (std::is_same_v<T, bool>)
        s.b = *p;
    else if constexpr (std::is_same_v<T, std::string>)
        s.text = *p;
    else if constexpr (std::is_same_v<T, EventChar>)
        s.u = *p;
    else if constexpr (std::is_same_v<T, EventDecimal>)
        s.m = *p;
    else if constexpr (std::is_same_v<T, EventDateTime>)
        s.t = *p;
    else if constexpr (std::is_floating_point_v<T>)
        s.d = *p;
    else if constexpr (std::is_signed_v<T>)
        s.i = *p;
    else
        s.u = *p;
    return true;
}

// Stops at the first type that matches. Event payloads, vectors and other types without a
// conversion give nullopt, which convertArg turns into an error.
std::optional<Source> sourceOf(const EventValue& v) {
    Source s;
    if (readAs<int64_t>(v, s, Source::Signed) || readAs<int32_t>(v, s, Source::Signed) ||
        readAs<int16_t>(v, s, Source::Signed) || readAs<int8_t>(v, s, Source::Signed) ||
        readAs<uint64_t>(v, s, Source::Unsigned) || readAs<uint32_t>(v, s, Source::Unsigned) ||
        readAs<uint16_t>(v, s, Source::Unsigned) || readAs<uint8_t>(v, s, Source::Unsigned) ||
        readAs<double>(v, s, Source::Real) || readAs<float>(v, s, Source::Real) || readAs<bool>(v, s, Source::Bool) ||
        readAs<std::string>(v, s, Source::Text) || readAs<EventChar>(v, s, Source::Char) ||
        readAs<EventDecimal>(v, s, Source::Decimal) || readAs<EventDateTime>(v, s, Source::DateTime))
        return s;
    return std::nullopt;
}

[[noreturn]] void overflow(const EventValue& v, const std::type_info& to) {
    throw EventArgError("value was either too large or too small for " + typeText(&to) + " (from " +
                        typeText(v.actual()) + ")");
}

// Kinds with no conversion between them (a character to a number of
// another kind than an integer, a date to anything but text).
[[noreturn]] void invalidCast(const EventValue& v, const std::type_info& to) {
    throw EventArgError("invalid cast from " + typeText(v.actual()) + " to " + typeText(&to));
}

[[noreturn]] void badFormat(std::string_view text) {
    throw EventArgError("input string \"" + std::string(text) + "\" was not in a correct format");
}

// Strips ASCII blanks from both ends without copying; a text of blanks alone becomes empty.
std::string_view trimmed(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

template <class T>
T toInteger(const EventValue& v, const Source& s) {
    using L = std::numeric_limits<T>;
    switch (s.kind) {
        case Source::Bool:
            return static_cast<T>(s.b ? 1 : 0);
        case Source::Signed:
            // An unsigned T tests for a negative value first, because a cast to uint64_t would
            // turn -1 into a huge number. So 300 for uint8_t and -1 for uint32_t both overflow.
            if (std::is_signed_v<T> ? (s.i < static_cast<int64_t>(L::min()) || s.i > static_cast<int64_t>(L::max()))
                                    : (s.i < 0 || static_cast<uint64_t>(s.i) > static_cast<uint64_t>(L::max())))
                overflow(v, typeid(T));
            return static_cast<T>(s.i);
        case Source::Unsigned:
            if (s.u > static_cast<uint64_t>(L::max())) overflow(v, typeid(T));
            return static_cast<T>(s.u);
        case Source::Real: {
            // Half to even, as the runtime's conversion rounds.
            double r = std::nearbyint(s.d);
            // The upper bound is the exact power of two above the maximum, since the int64_t
            // maximum itself has no exact double. For int32_t it is 2147483648: 2147483647.4
            // rounds to 2147483647 and passes, 2147483647.5 rounds to 2147483648 and overflows.
            // Writing the test as a negation also catches NaN, which fails both comparisons.
            if (!(r >= static_cast<double>(L::min()) && r < std::ldexp(1.0, L::digits))) overflow(v, typeid(T));
            return static_cast<T>(r);
        }
        case Source::Text: {
            std::string_view t = trimmed(s.text);
            // std::from_chars does not accept a leading plus sign.
            if (!t.empty() && t.front() == '+') t.remove_prefix(1);
            T out{};
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
            // Tested before the format, so "300" for uint8_t is reported as an overflow. "12x"
            // stops before the end and is a format error, as is "-1" for an unsigned T, where
            // from_chars takes no minus sign.
            if (ec == std::errc::result_out_of_range) overflow(v, typeid(T));
            if (t.empty() || ec != std::errc() || end != t.data() + t.size()) badFormat(s.text);
            return out;
        }
        // Gives the code unit and not the digit's value: the character 7 becomes 55.
        case Source::Char:
            if (s.u > static_cast<uint64_t>(L::max())) overflow(v, typeid(T));
            return static_cast<T>(s.u);
        case Source::Decimal: {
            // Rounds and compares in EventDecimal, without passing through double, so large
            // amounts lose no digits on the way.
            const EventDecimal r = std::nearbyint(s.m);
            if (!(r >= static_cast<EventDecimal>(L::min()) && r < std::ldexp(EventDecimal{1}, L::digits)))
                overflow(v, typeid(T));
            return static_cast<T>(r);
        }
        case Source::DateTime:
            invalidCast(v, typeid(T));
    }
    // Not reached, since each kind above returns or throws.
    return T{};
}

// Integers too wide for T's precision are rounded without an error: 16777217 becomes 16777216 as a
// float.
template <class T>
T toReal(const EventValue& v, const Source& s) {
    switch (s.kind) {
        case Source::Bool:
            return s.b ? T(1) : T(0);
        case Source::Signed:
            return static_cast<T>(s.i);
        case Source::Unsigned:
            return static_cast<T>(s.u);
        case Source::Real:
            return static_cast<T>(s.d);
        case Source::Text: {
            auto d = engine::parseDouble(s.text);
            if (!d) badFormat(s.text);
            return static_cast<T>(*d);
        }
        case Source::Decimal:
            return static_cast<T>(s.m);
        case Source::Char:
        case Source::DateTime:
            invalidCast(v, typeid(T));
    }
    return T{};
}

bool toBool(const EventValue& v, const Source& s) {
    switch (s.kind) {
        case Source::Bool:
            return s.b;
        case Source::Signed:
            return s.i != 0;
        case Source::Unsigned:
            return s.u != 0;
        case Source::Real:
            // Both zeros give false, while NaN compares unequal to 0 and gives true.
            return s.d != 0;
        case Source::Text: {
            auto b = engine::parseBool(trimmed(s.text));
            if (!b) throw EventArgError("string \"" + std::string(s.text) + "\" was not recognized as a valid Boolean");
            return *b;
        }
        case Source::Decimal:
            return s.m != 0;
        case Source::Char:
        case Source::DateTime:
            invalidCast(v, typeid(bool));
    }
    return false;
}

// A UTF-16 code unit as UTF-8; a lone surrogate half becomes U+FFFD.
void appendUtf8(std::string& out, uint32_t c) {
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 takes this form: its top bits give C3 and its low six bits A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // U+20AC becomes E2 82 AC. No four-byte form is needed, because the input is a single
        // 16-bit code unit.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The text's only character when it is one UTF-16 code unit (a character of
// the basic plane); nothing for any other text.
std::optional<EventChar> onlyChar(std::string_view t) {
    // Read as unsigned bytes, since plain char may be signed and bytes from 0x80 up would then
    // compare as negative.
    const auto* b = reinterpret_cast<const unsigned char*>(t.data());
    if (t.size() == 1 && b[0] < 0x80) return static_cast<EventChar>(b[0]);
    if (t.size() == 2 && (b[0] & 0xE0) == 0xC0 && (b[1] & 0xC0) == 0x80) {
        const uint32_t c = (uint32_t(b[0] & 0x1F) << 6) | (b[1] & 0x3F);
        // Refuses overlong forms: C1 81 decodes to 0x41, which must be written as one byte.
        if (c >= 0x80) return static_cast<EventChar>(c);
    }
    if (t.size() == 3 && (b[0] & 0xF0) == 0xE0 && (b[1] & 0xC0) == 0x80 && (b[2] & 0xC0) == 0x80) {
        const uint32_t c = (uint32_t(b[0] & 0x0F) << 12) | (uint32_t(b[1] & 0x3F) << 6) | (b[2] & 0x3F);
        // Refuses overlong forms below 0x800 and encoded surrogate halves.
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) return static_cast<EventChar>(c);
    }
    return std::nullopt;
}

// "yyyy-MM-dd HH:mm:ss" (UTC); a date alone is its midnight.
std::string formatDate(EventDateTime t) {
    // floor, unlike truncation, keeps times before 1970 on the right day: one hour before the
    // epoch becomes 1969-12-31 with 23:00 left over.
    const auto day = std::chrono::floor<std::chrono::days>(t);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss hms{std::chrono::floor<std::chrono::seconds>(t - day)};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()),
                  int(hms.seconds().count()));
    return text;
}

std::optional<EventDateTime> parseDate(std::string_view text) {
    const std::string t(trimmed(text));
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
    char sep = ' ';
    // used is written after the date and again after the time, and %n does not count towards n.
    // "2024-05-06" gives n 3 and used 10; a full date and time gives n 7 and the later position.
    const int n = std::sscanf(t.c_str(), "%4d-%2d-%2d%n%c%2d:%2d:%2d%n", &y, &mo, &d, &used, &sep, &h, &mi, &sec, &used);
    // Refuses a time without seconds, which gives n 6, and trailing characters, which leave used
    // short of the size. Empty text makes sscanf return a negative count and is refused too.
    if (!(n == 3 || (n == 7 && (sep == ' ' || sep == 'T'))) || size_t(used) != t.size()) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month(unsigned(mo)),
                                          std::chrono::day(unsigned(d))};
    // ok() rejects days the calendar lacks, such as 2023-02-29. A seconds value of 60 is refused
    // as well.
    if (!ymd.ok() || y < 1 || h > 23 || mi > 59 || sec > 59 || h < 0 || mi < 0 || sec < 0) return std::nullopt;
    return EventDateTime{std::chrono::sys_days{ymd}} + std::chrono::hours(h) + std::chrono::minutes(mi) +
           std::chrono::seconds(sec);
}

// Integers are taken as code units, so 65 gives the letter A. Bool, real, decimal and date values
// have no conversion and reach the default case.
EventChar toChar(const EventValue& v, const Source& s) {
    switch (s.kind) {
        case Source::Signed:
            if (s.i < 0 || s.i > 0xFFFF) overflow(v, typeid(EventChar));
            return static_cast<EventChar>(s.i);
        case Source::Unsigned:
        case Source::Char:
            if (s.u > 0xFFFF) overflow(v, typeid(EventChar));
            return static_cast<EventChar>(s.u);
        case Source::Text:
            // The text is not trimmed here, so a single space counts as a character.
            if (auto c = onlyChar(s.text)) return *c;
            throw EventArgError("string \"" + std::string(s.text) + "\" must be exactly one character long");
        default:
            invalidCast(v, typeid(EventChar));
    }
}

EventDecimal toDecimal(const EventValue& v, const Source& s) {
    switch (s.kind) {
        case Source::Bool:
            return s.b ? 1 : 0;
        case Source::Signed:
            return static_cast<EventDecimal>(s.i);
        case Source::Unsigned:
            return static_cast<EventDecimal>(s.u);
        case Source::Real:
            // NaN and the infinities are reported as an overflow.
            if (!std::isfinite(s.d)) overflow(v, typeid(EventDecimal));
            return static_cast<EventDecimal>(s.d);
        case Source::Decimal:
            return s.m;
        case Source::Text: {
            const std::string t(trimmed(s.text));
            char* end = nullptr;
            // strtold needs a terminated string, hence the copy in t. On empty text it is not
            // called and end stays null, so the next line must test for empty first. That line
            // also refuses "inf" and "nan", which strtold accepts, and text with anything left
            // over.
            const EventDecimal m = t.empty() ? 0 : std::strtold(t.c_str(), &end);
            if (t.empty() || end != t.c_str() + t.size() || !std::isfinite(m)) badFormat(s.text);
            return m;
        }
        default:
            invalidCast(v, typeid(EventDecimal));
    }
}

// Only a date-time or a text in the form parseDate reads is accepted; numbers are not taken as
// timestamps.
EventDateTime toDateTime(const EventValue& v, const Source& s) {
    if (s.kind == Source::DateTime) return s.t;
    if (s.kind != Source::Text) invalidCast(v, typeid(EventDateTime));
    if (auto t = parseDate(s.text)) return *t;
    throw EventArgError("string \"" + std::string(s.text) + "\" was not recognized as a valid DateTime");
}

std::string toText(const EventValue& v, const Source& s) {
    switch (s.kind) {
        case Source::Bool:
            return engine::formatBool(s.b);
        case Source::Signed:
            return engine::formatNumber(s.i);
        case Source::Unsigned:
            return engine::formatNumber(s.u);
        case Source::Real:
            // A float was widened to double in the Source, where 0.1f reads 0.10000000149011612.
            // Narrowing it back picks the float overload, which sees the value as dispatched.
            return v.As<float>() ? engine::formatNumber(static_cast<float>(s.d)) : engine::formatNumber(s.d);
        case Source::Text:
            return std::string(s.text);
        case Source::Char: {
            std::string out;
            appendUtf8(out, static_cast<uint32_t>(s.u));
            return out;
        }
        case Source::Decimal: {
            // Whole amounts in all their digits, never in exponent form.
            char text[64];
            // Below 1e28 a whole amount has at most 28 digits and a sign, which fits the buffer.
            // 1e20 is written out in full here, where the other format would give 1e+20. Fractions
            // get up to 18 significant digits, so 2.5 stays "2.5".
            if (std::fabs(s.m) < 1e28L && s.m == std::trunc(s.m))
                std::snprintf(text, sizeof text, "%.0Lf", s.m);
            else
                std::snprintf(text, sizeof text, "%.18Lg", s.m);
            return text;
        }
        case Source::DateTime:
            return formatDate(s.t);
    }
    return {};
}

}  // namespace

void argMismatch(const EventValue& v, const std::type_info& param) {
    throw EventArgError("a value of type " + typeText(v.present() ? v.actual() : nullptr) + " cannot be passed as " +
                        typeText(&param));
}

// ReadArg comes here for a one-parameter listener when the declared type is not T. An int32_t
// dispatched untyped to an int32_t listener therefore also passes through a Source.
template <class T>
const T* convertArg(const EventValue& v, ArgBuffer& buf) {
    // emplace destroys what the buffer held, so earlier pointers into it die and v must not view a
    // value stored there. The new value is 0, false or "". A date-time would start at 1970, so the
    // next line sets it to the earliest date.
    T& out = buf.emplace<T>();
    if constexpr (std::is_same_v<T, EventDateTime>) out = kEarliestDate;
    if (!v.present()) return &out;
    std::optional<Source> s = sourceOf(v);
    if (!s)
        throw EventArgError("a value of type " + typeText(v.actual()) + " has no conversion to " +
                            typeText(&typeid(T)));
    // bool, EventChar and EventDecimal must be picked before the general branches, because long
    // double is a floating type too and the last branch takes whatever remains as an integer.
    if constexpr (std::is_same_v<T, std::string>)
        out = toText(v, *s);
    else if constexpr (std::is_same_v<T, bool>)
        out = toBool(v, *s);
    else if constexpr (std::is_same_v<T, EventChar>)
        out = toChar(v, *s);
    else if constexpr (std::is_same_v<T, EventDecimal>)
        out = toDecimal(v, *s);
    else if constexpr (std::is_same_v<T, EventDateTime>)
        out = toDateTime(v, *s);
    else if constexpr (std::is_floating_point_v<T>)
        out = toReal<T>(v, *s);
    else
        out = toInteger<T>(v, *s);
    return &out;
}

// The template's body is visible only in this file, so the types ReadArg may ask for are
// instantiated here. The list must match kConvertibleArg and the alternatives of ArgBuffer: a type
// added there but not here fails at link time.
template const int64_t* convertArg<int64_t>(const EventValue&, ArgBuffer&);
template const int32_t* convertArg<int32_t>(const EventValue&, ArgBuffer&);
template const std::string* convertArg<std::string>(const EventValue&, ArgBuffer&);
template const bool* convertArg<bool>(const EventValue&, ArgBuffer&);
template const float* convertArg<float>(const EventValue&, ArgBuffer&);
template const int16_t* convertArg<int16_t>(const EventValue&, ArgBuffer&);
template const uint32_t* convertArg<uint32_t>(const EventValue&, ArgBuffer&);
template const double* convertArg<double>(const EventValue&, ArgBuffer&);
template const uint16_t* convertArg<uint16_t>(const EventValue&, ArgBuffer&);
template const uint64_t* convertArg<uint64_t>(const EventValue&, ArgBuffer&);
template const uint8_t* convertArg<uint8_t>(const EventValue&, ArgBuffer&);
template const int8_t* convertArg<int8_t>(const EventValue&, ArgBuffer&);
template const EventDateTime* convertArg<EventDateTime>(const EventValue&, ArgBuffer&);
template const EventDecimal* convertArg<EventDecimal>(const EventValue&, ArgBuffer&);
template const EventChar* convertArg<EventChar>(const EventValue&, ArgBuffer&);

}  // namespace Vellu_Qorb::Events::detail
