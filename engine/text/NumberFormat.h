#pragma once
// Number texts as stored files and peers write them, culture fixed to en-US
// (group separator ",", decimal point ".", "-" for negatives).
//
// Standard formats: "N"/"n" [digits] grouped, default 2 decimals; "F" fixed,
// default 2; "D" integers only, zero-padded; "X"/"x" integers only, hex of the
// two's complement at the type's width; "E" scientific ("1.234560E+003");
// "G"/"R"/"" general. Anything else is a custom pattern: '0' and '#'
// placeholders, '.', ',' (grouping between placeholders, scaling by 1000 right
// before the point or at the end), '%', quoted literals, '\' escapes and up to
// three ';' sections (positive; negative; zero). A pattern that prints no digit
// gives "" for zero ("#.#####", "###,###", "#,#").
//
// Rounding is half away from zero on the decimal digits of the value; a double
// is first taken to 15 significant digits and a float to 7 (so 2.675 "F2" is
// "2.68"), so texts match the ones peers wrote. The general format of a double or float
// without precision is the shortest text that reads back to the same value, so
// 0.1f and 0.1 both print "0.1" while (double)0.1f prints "0.10000000149011612".
// Results that round to zero print no sign. Invalid standard formats (such as
// "X" on a double) throw std::invalid_argument, like the runtime's FormatException.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

std::string formatNumber(int32_t value, std::string_view format = {});
std::string formatNumber(int64_t value, std::string_view format = {});
std::string formatNumber(uint64_t value, std::string_view format = {});
std::string formatNumber(double value, std::string_view format = {});
std::string formatNumber(float value, std::string_view format = {});
inline std::string formatBool(bool value) { return value ? "True" : "False"; }

// One argument of a composite format.
using FormatArg = std::variant<int32_t, int64_t, uint64_t, double, float, bool, std::string>;

// Composite format: "{index[,alignment][:format]}", "{{" and "}}" for braces.
// A bad item or an index without argument throws std::invalid_argument.
std::string formatComposite(std::string_view format, const std::vector<FormatArg>& args);

inline FormatArg toFormatArg(int32_t v) { return v; }
inline FormatArg toFormatArg(int64_t v) { return v; }
inline FormatArg toFormatArg(uint64_t v) { return v; }
inline FormatArg toFormatArg(double v) { return v; }
inline FormatArg toFormatArg(float v) { return v; }
inline FormatArg toFormatArg(bool v) { return v; }
inline FormatArg toFormatArg(const char* v) { return std::string(v); }
inline FormatArg toFormatArg(std::string_view v) { return std::string(v); }
inline FormatArg toFormatArg(const std::string& v) { return v; }

template <class... A>
std::string format(std::string_view pattern, const A&... args) {
    return formatComposite(pattern, std::vector<FormatArg>{toFormatArg(args)...});
}


// Invariant parsing. Leading and trailing blanks and a leading sign are allowed;
// groupSeparators accepts "," between integer digits (as "1,234"). Integers
// reject decimal points, exponents and values out of range; reals accept
// ".5", "5.", exponents, "Infinity", "-Infinity" and "NaN", and reject values
// too large for the type. Each gives nothing on failure.
std::optional<int32_t> parseInt32(std::string_view text, bool groupSeparators = false);
std::optional<int64_t> parseInt64(std::string_view text, bool groupSeparators = false);
std::optional<double> parseDouble(std::string_view text, bool groupSeparators = true);
std::optional<float> parseFloat(std::string_view text, bool groupSeparators = true);
std::optional<bool> parseBool(std::string_view text);  // "true"/"false", any case

// Try-forms: out is written only on success.
inline bool tryParseInt32(std::string_view t, int32_t& out) { auto v = parseInt32(t); if (v) out = *v; return v.has_value(); }
inline bool tryParseInt64(std::string_view t, int64_t& out) { auto v = parseInt64(t); if (v) out = *v; return v.has_value(); }
inline bool tryParseDouble(std::string_view t, double& out) { auto v = parseDouble(t); if (v) out = *v; return v.has_value(); }
inline bool tryParseFloat(std::string_view t, float& out) { auto v = parseFloat(t); if (v) out = *v; return v.has_value(); }

}  // namespace engine
