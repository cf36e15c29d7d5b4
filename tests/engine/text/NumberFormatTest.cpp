/*
 * Pins down number formatting and parsing with tables of input and expected text. Formatting goes
 * through formatNumber for one value or format for a template with placeholders, and the way back
 * goes through the parse functions, which return an empty optional for text they reject. Much of
 * the result depends on the static type of the argument, so int32, int64, uint64, float and double
 * have rows or checks of their own.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {
// One table row. T also picks the formatNumber overload, so the same digits in a Case<float> and a
// Case<double> can expect different text.
template <class T>
struct Case {
    T value;
    const char* format;
    const char* expected;
};
}  // namespace

TEST(NumberFormat, IntegerStandardFormats) {
    // The number after D or X is a minimum digit count, and the sign is not part of it: -42 with
    // D5 gives -00042. Hex shows the two's complement bits, so -1 fills sixteen digits. The
    // magnitude of the int64 minimum is one above the maximum, so it cannot be had by negating in
    // the same type.
    const Case<int64_t> cases[] = {
        {0, "N0", "0"},
        {999, "N0", "999"},
        {1000, "N0", "1,000"},
        {1234567, "N0", "1,234,567"},
        {-1234567, "N0", "-1,234,567"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
        {1234, "N2", "1,234.00"},
        {-5, "N1", "-5.0"},
        {5, "F3", "5.000"},
        {1234567, "F2", "1234567.00"},
        {42, "D5", "00042"},
        {-42, "D5", "-00042"},
        {255, "X2", "FF"},
        {255, "x8", "000000ff"},
        {10, "X", "A"},
        {-1, "X", "FFFFFFFFFFFFFFFF"},
        {1234567, "", "1234567"},
        {1234567, "G", "1234567"},
        {1234567, "E2", "1.23E+006"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    // The hex width follows the argument type, eight digits for int32, and x2 pads but does not
    // cut.
    EXPECT_EQ(formatNumber(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(formatNumber(int32_t{-1}, "x2"), "ffffffff");
    EXPECT_EQ(formatNumber(int32_t{std::numeric_limits<int32_t>::min()}, "N0"), "-2,147,483,648");
    EXPECT_EQ(formatNumber(uint64_t{18446744073709551615u}, "N0"), "18,446,744,073,709,551,615");
}

TEST(NumberFormat, DoubleStandardFormatsRoundHalfAwayFromZero) {
    // Rounding works on decimal digits, not on the binary value: 2.675 is stored slightly below
    // 2.675, but 15 significant digits give 2.67500000000000, and that half goes up to 2.68. The
    // sign is settled after rounding, so -0.4 with N0 prints 0 while -2.5 prints -3. Grouping also
    // follows rounding, as 999.995 gains a digit and a comma.
    const Case<double> cases[] = {
        {0.0, "N0", "0"},
        {-0.0, "F2", "0.00"},
        {0.5, "N0", "1"},
        {1.5, "N0", "2"},
        {2.5, "N0", "3"},
        {-2.5, "N0", "-3"},
        {-0.4, "N0", "0"},  // rounds to zero: no sign
        {1234.5, "N0", "1,235"},
        {1234567.891, "N2", "1,234,567.89"},
        {999.995, "N2", "1,000.00"},
        {25.05, "N1", "25.1"},
        {0.125, "N2", "0.13"},
        {2.675, "F2", "2.68"},  // 15 significant digits first, then the half
        {1.005, "F2", "1.01"},
        {1.5, "F3", "1.500"},
        {-1234.5678, "F1", "-1234.6"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e", "1.234568e+003"},
        {0.0, "E2", "0.00E+000"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormat, GeneralIsShortestRoundTripAndFloatDiffersFromDouble) {
    // Without a precision the text is the shortest that reads back as the same value. Exponent
    // form starts at 1e15 on the large side and at 0.00001 on the small side. With G3 the limit is
    // the precision: 1234.5 has four integer digits, more than three, so it becomes 1.23E+03. NaN
    // and the infinities ignore the format.
    const Case<double> doubles[] = {
        {0.1, "", "0.1"},
        {static_cast<double>(0.1f), "", "0.10000000149011612"},
        {1.5, "G", "1.5"},
        {-2.0, "G", "-2"},
        {0.0, "G", "0"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1.0 / 3.0, "R", "0.3333333333333333"},
        {1234.5, "G3", "1.23E+03"},
        {0.000123456, "G3", "0.000123"},
        {std::numeric_limits<double>::quiet_NaN(), "N2", "NaN"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    for (const auto& c : doubles) EXPECT_EQ(formatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    // Here exponent form starts at 1e7. A fixed format first rounds to 7 digits, so 123456.789f
    // becomes 123456.8 and F2 then pads it to 123456.80.
    const Case<float> floats[] = {
        {0.1f, "", "0.1"},
        {1.1f, "F2", "1.10"},
        {123456.789f, "", "123456.79"},
        {123456.789f, "F2", "123456.80"},  // 7 significant digits for a float
        {1234567.0f, "", "1234567"},
        {1e7f, "", "1E+07"},
        {0.125f, "F2", "0.13"},
    };
    for (const auto& c : floats) EXPECT_EQ(formatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    // Widening the same float selects the 15-digit rule, and the second decimal survives.
    EXPECT_EQ(formatNumber(static_cast<double>(123456.789f), "F2"), "123456.79");
}

TEST(NumberFormat, CustomPatterns) {
    // A # prints a digit only where there is one, so 0 can give empty text, while 0 in a pattern
    // forces a digit. Each trailing comma divides by 1000: 1234567890 with two of them is
    // 1234.56789, printed as 1,235. The sections are positive, negative and zero; the negative one
    // gets the magnitude without a minus sign, and 0.001 takes the zero section because it rounds
    // to 0.
    const Case<double> cases[] = {
        {0.0, "#.#####", ""},
        {0.5, "#.#####", ".5"},
        {-0.5, "#.#####", "-.5"},
        {1.234567, "#.#####", "1.23457"},
        {3.0, "#.#####", "3"},
        {12.5, "0.###", "12.5"},
        {3.14159, "0.###", "3.142"},
        {0.0, "0.###", "0"},
        {0.0004, "0.###", "0"},
        {0.0, "###,###", ""},
        {1234567.0, "###,###", "1,234,567"},
        {999.0, "###,###", "999"},
        {0.0, "#,#", ""},
        {-1234.0, "#,#", "-1,234"},
        {1.5, "0.##", "1.5"},
        {0.999, "0.##", "1"},
        {1.5, "00.00", "01.50"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.0, "#,##0.00", "0.00"},
        {0.25, "0%", "25%"},
        {1234567890.0, "#,##0,,", "1,235"},
        {-5.0, "0;(0);zero", "(5)"},
        {0.0, "0;(0);zero", "zero"},
        {0.001, "0;(0);zero", "zero"},
        {5.0, "0;(0);zero", "5"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {5551234567.0, "(###) ###-####", "(555) 123-4567"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    EXPECT_EQ(formatNumber(int64_t{0}, "#,#"), "");
    EXPECT_EQ(formatNumber(int64_t{1234567}, "#,#"), "1,234,567");
    EXPECT_EQ(formatNumber(0.5f, "#.#####"), ".5");
    EXPECT_EQ(formatNumber(0.1f, "#.#####"), ".1");  // 7 digits: no float noise
}

TEST(NumberFormat, InvalidStandardFormatOnARealThrows) {
    EXPECT_THROW(formatNumber(1.5, "X2"), std::invalid_argument);
    EXPECT_THROW(formatNumber(1.5f, "D"), std::invalid_argument);
}

TEST(NumberFormat, CompositeFormat) {
    EXPECT_EQ(format("{0} {1:N0}", "Coins", int64_t{1234567}), "Coins 1,234,567");
    EXPECT_EQ(format("{1}{0}{1}", 1, "-"), "-1-");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(format("{0,5}|{1,-4}|{2:F1}", 42, "ab", 2.25), "   42|ab  |2.3");
    // Doubled braces are literal ones, so the three opening braces are a literal brace followed by
    // a placeholder.
    EXPECT_EQ(format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(format("{0} {1}", true, false), "True False");
    EXPECT_EQ(format("{0:#.##}", 0.0), "");
    EXPECT_EQ(format("{0}", 0.1f), "0.1");
    // With one argument, index 1 is already out of range; the other templates are malformed.
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{0,abc}", "{-1}"})
        EXPECT_THROW(format(bad, 1), std::invalid_argument) << bad;
}

TEST(NumberParse, IntegersTable) {
    // The flag allows commas, though not as the first character. Spaces are accepted around the
    // number but not inside it, and 2147483648 is one past the int32 maximum.
    const std::tuple<const char*, bool, std::optional<int32_t>> cases[] = {
        {"123", false, 123},         {" -45 ", false, -45},        {"+7", false, 7},
        {"1,234", false, std::nullopt}, {"1,234", true, 1234},     {",123", true, std::nullopt},
        {"2147483647", false, 2147483647}, {"2147483648", false, std::nullopt},
        {"-2147483648", false, std::numeric_limits<int32_t>::min()},
        {"12.5", false, std::nullopt}, {"", false, std::nullopt},  {" ", false, std::nullopt},
        {"abc", false, std::nullopt},  {"0x10", false, std::nullopt}, {"1e3", false, std::nullopt},
        {"+-1", false, std::nullopt},  {"--1", false, std::nullopt}, {"1 2", false, std::nullopt},
    };
    for (const auto& [text, groups, expected] : cases) EXPECT_EQ(parseInt32(text, groups), expected) << text;
    EXPECT_EQ(parseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(parseInt64("9223372036854775808"), std::nullopt);
    // The starting value 99 shows that a failed parse leaves the output alone.
    int32_t out = 99;
    EXPECT_FALSE(tryParseInt32("x", out));
    EXPECT_EQ(out, 99);
    EXPECT_TRUE(tryParseInt32("12", out));
    EXPECT_EQ(out, 12);
}

TEST(NumberParse, RealsTable) {
    // Commas in the integer part are skipped without checking group sizes, so "1,5" reads as 15,
    // but one after the decimal point is an error. Overflow gives no value instead of infinity.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.5", 1.5},   {".5", 0.5},      {"5.", 5.0},        {"-2.5e3", -2500.0}, {"1,234.5", 1234.5},
        {" 3 ", 3.0},   {"+0.25", 0.25},  {"1E-2", 0.01},     {"1e400", std::nullopt}, {"inf", std::nullopt},
        {"0x1p3", std::nullopt}, {"1.5f", std::nullopt}, {"", std::nullopt}, {"1.2.3", std::nullopt},
        {"1,5", 15.0},  {"1.5,0", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseDouble(text), expected) << text;
    EXPECT_EQ(parseDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so the comparison used in the table cannot check it.
    EXPECT_TRUE(std::isnan(*parseDouble("NaN")));
    EXPECT_EQ(parseFloat("0.1"), 0.1f);
    EXPECT_EQ(parseFloat("1e39"), std::nullopt);  // too large for a float
    EXPECT_EQ(parseBool(" TRUE "), true);
    EXPECT_EQ(parseBool("False"), false);
    EXPECT_EQ(parseBool("1"), std::nullopt);
}
