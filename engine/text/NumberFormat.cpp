/*
 * Turns numbers into text by standard or custom format strings, fills composite templates, and
 * parses numbers and booleans back. Each formatted value other than NaN and the infinities first
 * becomes a Decimal, a digit string with an exponent, so rounding, grouping and scaling work on
 * decimal digits and not on binary floats. A format is tried as a standard one first and treated
 * as a custom pattern if it does not fit. Invalid formats throw std::invalid_argument, while
 * parsing answers bad text with nullopt.
 */
#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {

// value = 0.d[0]d[1]... x 10^exp; d has no leading or trailing zeros; empty = zero.
struct Decimal {
    // May stay set on a zero, from -0.0 or after rounding; sign() hides it there.
    bool negative = false;
    std::string d;
    // Place of the decimal point relative to d: 123 is "123" with 3, 1200 is "12" with 4, and 0.05
    // is "5" with -1.
    int exp = 0;
    bool isZero() const { return d.empty(); }
};

// Restores the Decimal form after digits change. Leading zeros move the exponent, trailing ones do
// not: "00120" with exp 3 becomes "12" with exp 1, still 1.2. An all-zero string becomes the empty
// zero with exp 0.
void trimZeros(Decimal& n) {
    size_t lead = n.d.find_first_not_of('0');
    if (lead == std::string::npos) {
        n.d.clear();
        n.exp = 0;
        return;
    }
    n.d.erase(0, lead);
    n.exp -= static_cast<int>(lead);
    n.d.erase(n.d.find_last_not_of('0') + 1);
}

Decimal fromMagnitude(bool negative, uint64_t magnitude) {
    Decimal n;
    n.negative = negative;
    n.d = std::to_string(magnitude);
    n.exp = static_cast<int>(n.d.size());
    trimZeros(n);
    return n;
}

// Reads "d.ddde±x" as written by printf or to_chars.
Decimal fromScientific(bool negative, const char* text) {
    // Collects digits only, so the decimal separator is skipped whatever it is. One is added to
    // the exponent because the point moves in front of the first digit: "1.5e+02" gives "15" with
    // exp 3.
    Decimal n;
    n.negative = negative;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') n.d += *p;
    n.exp = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    trimZeros(n);
    return n;
}

Decimal fromDouble(double v, int significant) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    return fromScientific(std::signbit(v), buf);
}

// Fewest digits that read back as the same value of type F. F must stay the caller's type: a float
// 0.1 gives "1", while the same value widened to double would need many more digits.
template <class F>
Decimal shortest(F v) {
    char buf[64];
    // to_chars writes no terminator, so one byte is held back for the zero that fromScientific
    // stops at.
    auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific);
    *r.ptr = 0;
    return fromScientific(std::signbit(v), buf);
}

// Keeps `keep` leading digits, rounding half away from zero.
void roundDigits(Decimal& n, int keep) {
    if (n.isZero() || keep >= static_cast<int>(n.d.size())) return;
    // A negative count means the value is below a tenth of the last kept place, so it cannot round
    // up: 0.004 to one decimal has exp -2 and keep -1. A count of 0 must go on, since 0.05 to one
    // decimal still becomes 0.1.
    if (keep < 0) {
        n.d.clear();
        return;
    }
    bool up = n.d[static_cast<size_t>(keep)] >= '5';
    n.d.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && n.d[static_cast<size_t>(i)] == '9'; --i) n.d[static_cast<size_t>(i)] = '0';
        // Every kept digit was a 9, or none was kept, so the carry becomes a new leading digit.
        // 9.96 to one decimal keeps "99", turns it into "00", then "100" with exp 2, which is 10.
        if (i < 0) {
            n.d.insert(n.d.begin(), '1');
            ++n.exp;
        } else {
            ++n.d[static_cast<size_t>(i)];
        }
    }
    trimZeros(n);
}

// The digits before the point number n.exp, so keeping n.exp + decimals digits cuts at the wanted
// decimal place.
void roundDecimals(Decimal& n, int decimals) { roundDigits(n, n.exp + decimals); }

// Positions outside d read as '0'. This supplies both the trailing zeros that trimZeros removed
// and, through negative indexes, the zeros after the point in values such as 0.05.
char digitAt(const Decimal& n, int index) {  // index 0 = first digit of d
    return index >= 0 && index < static_cast<int>(n.d.size()) ? n.d[static_cast<size_t>(index)] : '0';
}

// Empty when the value is below 1; callers add the "0" where they want one.
std::string integerDigits(const Decimal& n) {
    std::string s;
    for (int i = 0; i < n.exp; ++i) s += digitAt(n, i);
    return s;
}

std::string fractionDigits(const Decimal& n, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += digitAt(n, n.exp + i);
    return s;
}

// A comma goes in wherever the digits still to come are a multiple of three: in "1234567" before
// the '2' with six left and before the '5' with three left.
std::string grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Call it after rounding, so that -0.001 shown with two decimals is "0.00" and not "-0.00".
std::string sign(const Decimal& n) { return n.negative && !n.isZero() ? "-" : ""; }

std::string fixed(Decimal n, int decimals, bool group) {
    roundDecimals(n, decimals);
    std::string whole = integerDigits(n);
    if (whole.empty()) whole = "0";
    std::string out = sign(n) + (group ? grouped(whole) : whole);
    if (decimals > 0) out += "." + fractionDigits(n, decimals);
    return out;
}

std::string exponentText(int e, char letter, int minDigits, bool plusSign) {
    std::string digits = std::to_string(std::abs(e));
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return std::string(1, letter) + (e < 0 ? "-" : plusSign ? "+" : "") + digits;
}

std::string scientific(Decimal n, int decimals, char letter) {
    // One digit stands before the point, hence decimals + 1: 12345 with two decimals keeps "123"
    // and prints 1.23E+004.
    roundDigits(n, decimals + 1);
    std::string out = sign(n) + digitAt(n, 0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += digitAt(n, i);
    }
    // The stored point lies before the first digit and the printed one after it, so the printed
    // exponent is one less.
    return out + exponentText(n.isZero() ? 0 : n.exp - 1, letter, 3, true);
}

// General format: `digits` significant digits at most (0 = as many as n has);
// scientific when the exponent passes `threshold` or the value is below 1e-5.
std::string general(Decimal n, int digits, int threshold, char letter) {
    if (digits > 0) roundDigits(n, digits);
    if (n.isZero()) return "0";
    std::string out = sign(n);
    // The lower bound keeps 0.0001 (exp -3) plain and turns 0.00001 (exp -4) into 1E-05. At the
    // upper end with threshold 15, a 15-digit integer stays plain and 1e15 (exp 16) becomes 1E+15.
    if (n.exp > threshold || n.exp < -3) {
        out += n.d[0];
        if (n.d.size() > 1) out += "." + n.d.substr(1);
        return out + exponentText(n.exp - 1, letter, 2, true);
    }
    std::string whole = integerDigits(n);
    out += whole.empty() ? "0" : whole;
    // For values below 1, exp is zero or negative, so the subtraction also counts the zeros after
    // the point: 0.0001 has 1 - (-3) = 4 fraction digits.
    if (static_cast<int>(n.d.size()) > n.exp) out += "." + fractionDigits(n, static_cast<int>(n.d.size()) - n.exp);
    return out;
}

struct Standard {
    char letter = 0;
    int precision = -1;  // -1 when absent
};

// A standard format is one letter and at most two digits.
std::optional<Standard> parseStandard(std::string_view f) {
    // Nullopt is not an error here: it tells the caller to read f as a custom pattern. "F2" gives
    // F with 2, while "0.00" and "F2x" are patterns.
    if (f.empty()) return Standard{'G', -1};
    char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    if (f.size() > 3) return std::nullopt;
    int p = -1;
    if (f.size() > 1) {
        p = 0;
        for (char d : f.substr(1)) {
            if (d < '0' || d > '9') return std::nullopt;
            p = p * 10 + (d - '0');
        }
    }
    return Standard{c, p};
}

[[noreturn]] void badFormat(std::string_view f, const char* what) {
    throw std::invalid_argument(fmt::format("format \"{}\" is not valid for {}", f, what));
}

// ---- custom patterns ----

std::vector<std::string_view> splitSections(std::string_view f) {
    // The returned views point into f. There is at least one section even for an empty f, and a
    // ';' inside quotes or after a backslash does not split.
    std::vector<std::string_view> out;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(start));
    return out;
}

struct PatternInfo {
    int intPlaces = 0;    // placeholders before the point
    int minInt = 0;       // placeholders from the first '0' to the point
    int maxDecimals = 0;  // placeholders after the point
    int minDecimals = 0;  // up to the last '0' after the point
    bool grouping = false;
    int scale = 0;        // powers of ten: '%' +2, ',' before the point -3
    bool hasDigits = false;
};

// First of two passes over a section: the layout must be known before any digit is printed.
// "#,##0.0#" gives intPlaces 4, minInt 1, maxDecimals 2, minDecimals 1 and grouping. Quoted and
// escaped characters are skipped exactly as applyPattern skips them, so both passes count the same
// placeholders.
PatternInfo analyse(std::string_view f) {
    PatternInfo info;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;  // commas directly after the last integer placeholder
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '\'' || c == '"') {
            size_t end = f.find(c, i + 1);
            i = end == std::string_view::npos ? f.size() : end;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '0' || c == '#') {
            info.hasDigits = true;
            if (afterPoint) {
                ++info.maxDecimals;
                if (c == '0') info.minDecimals = info.maxDecimals;
            } else {
                // Only another integer placeholder after a comma makes it a group separator.
                // Commas left pending at the point or at the end divide by 1000 each, so "0,,"
                // shows 1234567 as 1.
                if (pendingCommas > 0 && info.intPlaces > 0) info.grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = info.intPlaces;
                ++info.intPlaces;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            info.scale -= 3 * pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && !afterPoint) {
            if (info.intPlaces > 0) ++pendingCommas;
        } else if (c == '%') {
            info.scale += 2;
        }
    }
    if (!afterPoint) info.scale -= 3 * pendingCommas;
    info.minInt = firstZero < 0 ? 0 : info.intPlaces - firstZero;
    return info;
}

std::string applyPattern(Decimal n, std::string_view f, bool withSign) {
    PatternInfo info = analyse(f);
    // Zero keeps exp 0; with a raised exponent integerDigits would print it as "00" under a '%'
    // pattern.
    if (!n.isZero()) n.exp += info.scale;
    // Scaling must come first, so that 0.256 in "0%" rounds as 25.6 and prints 26%.
    roundDecimals(n, info.maxDecimals);
    std::string whole = integerDigits(n);
    while (static_cast<int>(whole.size()) < info.minInt) whole.insert(whole.begin(), '0');
    std::string frac = fractionDigits(n, info.maxDecimals);
    while (static_cast<int>(frac.size()) > info.minDecimals && frac.back() == '0') frac.pop_back();

    std::string out = withSign ? sign(n) : "";
    // Positive when the value has more integer digits than the pattern has placeholders, negative
    // when it has fewer.
    const int extra = static_cast<int>(whole.size()) - info.intPlaces;
    int place = 0;      // integer placeholder index
    size_t fracUsed = 0;
    bool afterPoint = false;
    auto emitDigit = [&](int index) {
        out += whole[static_cast<size_t>(index)];
        // Separators follow the digits of the number, not the place of the comma in the pattern.
        int remaining = static_cast<int>(whole.size()) - index - 1;
        if (info.grouping && remaining > 0 && remaining % 3 == 0) out += ',';
    };
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '\'' || c == '"') {
            size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) end = f.size();
            out.append(f.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < f.size()) out += f[++i];
            continue;
        }
        if ((c == '0' || c == '#') && !afterPoint) {
            // Surplus digits all go out at the first placeholder. For 1234567 in "#,##0", extra is
            // 3, so "1,23" is written here and the four placeholders add "4,567".
            if (place == 0)
                for (int k = 0; k < extra; ++k) emitDigit(k);
            int index = extra + place;
            // A negative index is a '#' with no digit for it and prints nothing: 5 in "#,##0" has
            // extra -3, so only the fourth placeholder prints.
            if (index >= 0) emitDigit(index);
            ++place;
        } else if ((c == '0' || c == '#') && afterPoint) {
            if (fracUsed < frac.size()) out += frac[fracUsed++];
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            // The point depends on surviving fraction digits, so 5 in "0.##" is "5" with no
            // trailing point.
            if (!frac.empty()) out += '.';
        } else if (c == ',') {
            // grouping or scaling, already applied
        } else {
            out += c;
        }
    }
    if (info.intPlaces == 0 && !whole.empty() && info.hasDigits) {
        // No integer placeholder ("#.##" never reaches here; ".##" does): the
        // integer digits still print, before everything.
        out.insert(withSign ? sign(n).size() : 0, whole);
    }
    return out;
}

// Sections are positive, negative and zero, in that order. The negative section prints no minus
// sign, since its pattern supplies its own mark: -1.5 in "0.0;(0.0)" is "(1.5)".
std::string custom(Decimal n, std::string_view f) {
    auto sections = splitSections(f);
    // Returning here also guarantees that sections[1] exists below.
    if (sections.size() == 1) return applyPattern(n, sections[0], true);
    // The zero section also takes values that the first section rounds to zero.
    Decimal rounded = n;
    // This trial rounding serves only to choose a section; applyPattern gets the unrounded n and
    // does its own scaling.
    PatternInfo first = analyse(sections[0]);
    if (!rounded.isZero()) rounded.exp += first.scale;
    roundDecimals(rounded, first.maxDecimals);
    if ((n.isZero() || rounded.isZero()) && sections.size() >= 3 && !sections[2].empty())
        return applyPattern(n, sections[2], false);
    if (n.negative && !n.isZero() && !sections[1].empty()) return applyPattern(n, sections[1], false);
    return applyPattern(n, sections[0], true);
}

std::string hexText(uint64_t bits, int width, bool upper, int precision) {
    std::string s;
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Cuts the sign extension of a widened 32-bit value, so -1 prints as FFFFFFFF. The test is
    // needed because shifting a 64-bit value by 64 is undefined.
    if (width < 64) bits &= (uint64_t(1) << width) - 1;
    // The body runs once even for zero, which gives "0".
    do {
        s.insert(s.begin(), digits[bits & 15]);
        bits >>= 4;
    } while (bits);
    while (static_cast<int>(s.size()) < precision) s.insert(s.begin(), '0');
    return s;
}

// Takes the value twice: sign and magnitude for decimal output, and the two's complement bits with
// their width for hex.
std::string formatInteger(bool negative, uint64_t magnitude, uint64_t bits, int width, std::string_view f) {
    Decimal n = fromMagnitude(negative, magnitude);
    auto st = parseStandard(f);
    if (!st) return custom(n, f);
    int p = st->precision;
    switch (st->letter) {
        case 'D': case 'd': {
            // integerDigits puts back the trailing zeros that were trimmed, but it is empty for
            // zero, hence the special case. The padding excludes the sign: -5 with "D3" is "-005".
            std::string digits = n.isZero() ? "0" : integerDigits(n);
            while (static_cast<int>(digits.size()) < p) digits.insert(digits.begin(), '0');
            return sign(n) + digits;
        }
        case 'X': case 'x': return hexText(bits, width, st->letter == 'X', p);
        case 'N': case 'n': return fixed(n, p < 0 ? 2 : p, true);
        case 'F': case 'f': return fixed(n, p < 0 ? 2 : p, false);
        case 'E': case 'e': return scientific(n, p < 0 ? 6 : p, st->letter);
        case 'G': case 'g': case 'R': case 'r': {
            int digits = p > 0 ? p : 0;
            // Without a precision the threshold of 1000 keeps integers plain, as 64 bits have at
            // most 20 digits. With one it can switch: 1234 in "G2" is "1.2E+03".
            return general(n, digits, digits > 0 ? digits : 1000, st->letter == 'g' ? 'e' : 'E');
        }
        default: return custom(n, f);
    }
}

// `significant` limits the digits behind N, F, E and custom patterns; places beyond it print as
// zeros. G without a precision, and R, use the shortest round-trip digits instead, with
// `significant` only as the threshold for scientific form.
template <class F>
std::string formatReal(F v, std::string_view f, int significant, const char* typeName) {
    // NaN and the infinities leave first because they have no digits for a Decimal to hold; the
    // format is not looked at for them.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    auto st = parseStandard(f);
    Decimal n = fromDouble(static_cast<double>(v), significant);
    if (!st) return custom(n, f);
    int p = st->precision;
    switch (st->letter) {
        case 'N': case 'n': return fixed(n, p < 0 ? 2 : p, true);
        case 'F': case 'f': return fixed(n, p < 0 ? 2 : p, false);
        case 'E': case 'e': return scientific(n, p < 0 ? 6 : p, st->letter);
        case 'G': case 'g': case 'R': case 'r': {
            char letter = st->letter == 'g' ? 'e' : 'E';
            if (p <= 0 || st->letter == 'R' || st->letter == 'r') return general(shortest(v), 0, significant, letter);
            // At most 17 digits are asked for, enough to identify a double and well inside
            // fromDouble's buffer.
            return general(fromDouble(static_cast<double>(v), std::min(p, 17)), p, p, letter);
        }
        case 'D': case 'd': case 'X': case 'x': badFormat(f, typeName);
        default: return custom(n, f);
    }
}

}  // namespace

std::string formatNumber(int64_t value, std::string_view f) {
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit the signed type.
    uint64_t magnitude = value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return formatInteger(value < 0, magnitude, static_cast<uint64_t>(value), 64, f);
}

std::string formatNumber(int32_t value, std::string_view f) {
    // Widened first, so that negating the smallest int32_t cannot overflow. The width stays 32 for
    // hex output.
    int64_t v = value;
    uint64_t magnitude = v < 0 ? static_cast<uint64_t>(-v) : static_cast<uint64_t>(v);
    return formatInteger(v < 0, magnitude, static_cast<uint64_t>(v), 32, f);
}

std::string formatNumber(uint64_t value, std::string_view f) { return formatInteger(false, value, value, 64, f); }

std::string formatNumber(double value, std::string_view f) { return formatReal(value, f, 15, "a double"); }
std::string formatNumber(float value, std::string_view f) { return formatReal(value, f, 7, "a float"); }

// Replaces items of the form {index,alignment:format}. Doubled braces stand for one brace. Text
// outside items is copied unchanged, and a malformed item throws instead of being printed as it
// is.
std::string formatComposite(std::string_view f, const std::vector<FormatArg>& args) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw std::invalid_argument(fmt::format("composite format \"{}\": lone '}}' at {}", f, i));
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The item ends at the first '}', so an item format cannot contain that character.
        size_t close = f.find('}', i);
        if (close == std::string_view::npos)
            throw std::invalid_argument(fmt::format("composite format \"{}\": unclosed item at {}", f, i));
        std::string_view item = f.substr(i + 1, close - i - 1);
        std::string_view itemFormat;
        // The format is split off before the comma is looked for; otherwise the comma in
        // "{0:#,##0}" would be taken for an alignment.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            auto a = parseInt32(item.substr(comma + 1));
            // The bound also limits how much padding one item can ask for.
            if (!a || *a < -1000 || *a > 1000)
                throw std::invalid_argument(fmt::format("composite format \"{}\": bad alignment", f));
            alignment = *a;
            item = item.substr(0, comma);
        }
        auto index = parseInt32(item);
        if (!index || *index < 0 || static_cast<size_t>(*index) >= args.size())
            throw std::invalid_argument(fmt::format("composite format \"{}\": no argument {}", f, item));
        std::string text = std::visit(
            [&](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                // Strings and booleans ignore the item format; for numbers the argument's own type
                // picks the formatNumber overload.
                if constexpr (std::is_same_v<T, std::string>) return v;
                else if constexpr (std::is_same_v<T, bool>) return formatBool(v);
                else return formatNumber(v, itemFormat);
            },
            args[static_cast<size_t>(*index)]);
        size_t width = static_cast<size_t>(std::abs(alignment));
        if (text.size() < width) {
            // Positive alignment pads on the left, negative on the right: 5 in "{0,3}" is two
            // blanks and "5". Longer text is not cut.
            if (alignment > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return out;
}

// ---- parsing ----

namespace {

std::string_view trimBlanks(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

// Removes group separators that sit between digits of the integer part.
std::optional<std::string> dropGroups(std::string_view t, bool allow) {
    // Group sizes are not checked: "1,2345" reads as 12345. A comma with no digit right before it,
    // as in ",1" or "1,,2", is refused, and so is one after the point or the exponent letter.
    std::string out;
    bool seenPoint = false;
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '.' || c == 'e' || c == 'E') seenPoint = true;
        if (c == ',') {
            bool digitBefore = i > 0 && t[i - 1] >= '0' && t[i - 1] <= '9';
            if (!allow || seenPoint || !digitBefore) return std::nullopt;
            continue;
        }
        out += c;
    }
    return out;
}

// from_chars does the conversion, and the whole cleaned text must be used up: "12a" and "1.5" give
// nullopt, as does a value outside I, such as 2147483648 for int32_t.
template <class I>
std::optional<I> parseInteger(std::string_view text, bool groups) {
    auto cleaned = dropGroups(trimBlanks(text), groups);
    if (!cleaned || cleaned->empty()) return std::nullopt;
    std::string_view t = *cleaned;
    // from_chars takes a leading '-' but no '+', so the plus is removed here. The second test is
    // needed because "+-5" would then read as -5.
    if (t.front() == '+') {
        t.remove_prefix(1);
        if (t.empty() || t.front() == '+' || t.front() == '-') return std::nullopt;
    }
    I value{};
    auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return value;
}

// The sign is taken off first and applied at the end, so the special names, the separator check
// and from_chars all see unsigned text.
template <class F>
std::optional<F> parseReal(std::string_view text, bool groups) {
    std::string_view t = trimBlanks(text);
    bool neg = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        neg = t.front() == '-';
        t.remove_prefix(1);
    }
    // Exact, case-sensitive names, the same ones formatReal writes.
    if (t == "Infinity") return neg ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    if (t == "NaN") return std::numeric_limits<F>::quiet_NaN();
    auto cleaned = dropGroups(t, groups);
    if (!cleaned || cleaned->empty()) return std::nullopt;
    const std::string& s = *cleaned;
    // from_chars accepts "inf"/"nan" and hex; only plain decimal text is a number here.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
    // One sign is already gone, so "--5" is refused here. The loop above lets signs through
    // because an exponent may have one, as in "1e-5".
    if (s.front() == '+' || s.front() == '-') return std::nullopt;
    F value{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        // from_chars refuses "5." ; the runtime reads it as 5.
        if (r.ec == std::errc() && s.back() == '.' && r.ptr == s.data() + s.size() - 1) return neg ? -value : value;
        return std::nullopt;
    }
    if (std::isinf(value)) return std::nullopt;
    return neg ? -value : value;
}

}  // namespace

std::optional<int32_t> parseInt32(std::string_view text, bool groups) { return parseInteger<int32_t>(text, groups); }
std::optional<int64_t> parseInt64(std::string_view text, bool groups) { return parseInteger<int64_t>(text, groups); }
std::optional<double> parseDouble(std::string_view text, bool groups) { return parseReal<double>(text, groups); }
std::optional<float> parseFloat(std::string_view text, bool groups) { return parseReal<float>(text, groups); }

// Ignores ASCII case and surrounding blanks. Other texts, "1" and "0" included, give nullopt.
std::optional<bool> parseBool(std::string_view text) {
    std::string t(trimBlanks(text));
    for (char& c : t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

}  // namespace engine
