#include "StringUtils.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "DebugTools.h"
#include "engine/text/Codec.h"
#include "engine/text/Gzip.h"
#include "engine/text/Utf.h"

namespace {

struct CodePoint {
    char32_t value;
    size_t length;  // an invalid byte is one U+FFFD of length 1
};

CodePoint decodeAt(std::string_view s, size_t i) {
    size_t pos = i;
    char32_t cp = engine::decodeUtf8(s, pos);
    return {cp, pos - i};
}

bool isSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimAsciiBlanks(std::string_view t) {
    while (!t.empty() && isAsciiBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isAsciiBlank(t.back())) t.remove_suffix(1);
    return t;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <class Int>
std::optional<Int> parseInteger(std::string_view text) {
    text = trimAsciiBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::string digits = negative ? "-" + std::string(text) : std::string(text);
    Int value{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

const std::array<std::string, 16> StringUtils::strTable = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                           "8", "9", "A", "B", "C", "D", "E", "F"};

std::string StringUtils::EraseZeroTail(std::string_view str) {
    size_t nul = str.find('\0');
    return std::string(nul == std::string_view::npos ? str : str.substr(0, nul));
}

std::vector<uint8_t> StringUtils::HexString2Bytes(std::string_view strHex) {
    std::vector<uint8_t> out(strHex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        int hi = hexValue(strHex[2 * i]);
        int lo = hexValue(strHex[2 * i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("HexString2Bytes: not a hexadecimal pair at " + std::to_string(2 * i));
        out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return out;
}

std::string StringUtils::Bytes2HexString(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) out += Bytes2HexString(b);
    return out;
}

std::string StringUtils::Bytes2HexString(uint8_t byte) { return strTable[byte >> 4] + strTable[byte & 0x0F]; }

std::string StringUtils::GetStringUtf8(const std::vector<uint8_t>& bytes) {
    size_t from = bytes.size() > 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    std::string text = ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()) + from, bytes.size() - from));
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

std::string StringUtils::GetStringUtf8NoBom(const std::vector<uint8_t>& bytes, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) > bytes.size()) throw std::out_of_range("GetStringUtf8NoBom: index out of range");
    return GetStringUtf8NoBom(bytes, index, static_cast<int32_t>(bytes.size() - static_cast<size_t>(index)));
}

std::string StringUtils::GetStringUtf8NoBom(const std::vector<uint8_t>& bytes, int32_t index, int32_t iLen) {
    if (index < 0 || iLen < 0 || static_cast<size_t>(index) + static_cast<size_t>(iLen) > bytes.size()) {
        throw std::out_of_range("GetStringUtf8NoBom: range out of bounds");
    }
    return ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()) + index, static_cast<size_t>(iLen)));
}

int64_t StringUtils::getVersionNum(std::string_view ver) {
    std::string digits;
    for (char c : ver) {
        if (c != '.') digits += c;
    }
    return TryParseInt64(digits).value_or(0);
}

std::string StringUtils::cutStrByByteLen(std::string_view srcStr, int32_t byteLen) {
    if (srcStr.empty()) return std::string(srcStr);
    int64_t width = 0;
    size_t i = 0;
    while (i < srcStr.size()) {
        CodePoint cp = decodeAt(srcStr, i);
        int w = cp.value < 0x80 ? (cp.value == '?' ? 2 : 1) : cp.value < 0x10000 ? 2 : 4;
        if (width + w > byteLen) break;
        width += w;
        i += cp.length;
    }
    return std::string(srcStr.substr(0, i));
}

std::string StringUtils::StrToMD5(std::string_view str) {
    std::string ascii;
    ascii.reserve(str.size());
    engine::forEachUtf16Unit(str, [&](char16_t unit) { ascii += unit < 0x80 ? static_cast<char>(unit) : '?'; });
    return engine::md5Hex(ascii);
}

std::string StringUtils::Compress(std::string_view inStr) {
    if (inStr.empty()) return {};
    return engine::base64Encode(engine::gzipCompress(engine::asBytes(inStr)));
}

std::string StringUtils::Decompress(std::string_view inStr) {
    if (inStr.empty()) return {};
    auto packed = engine::base64Decode(inStr);
    if (!packed) throw std::invalid_argument("Decompress: " + packed.error());
    auto plain = engine::gzipDecompress(*packed);
    if (!plain) throw std::invalid_argument("Decompress: " + plain.error());
    return ToValidUtf8(engine::asText(*plain));
}

std::string_view StringUtils::Trim(std::string_view text) {
    while (!text.empty()) {
        CodePoint cp = decodeAt(text, 0);
        if (!isSpace(cp.value)) break;
        text.remove_prefix(cp.length);
    }
    while (!text.empty()) {
        size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        CodePoint cp = decodeAt(text, start);
        if (start + cp.length != text.size() || !isSpace(cp.value)) break;
        text.remove_suffix(cp.length);
    }
    return text;
}

std::optional<int32_t> StringUtils::TryParseInt32(std::string_view text) { return parseInteger<int32_t>(text); }

std::optional<int64_t> StringUtils::TryParseInt64(std::string_view text) { return parseInteger<int64_t>(text); }

std::optional<float> StringUtils::TryParseFloat(std::string_view text) {
    text = trimAsciiBlanks(text);
    char sign = 0;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front();
        text.remove_prefix(1);
    } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
        sign = text.back();
        text.remove_suffix(1);
    }
    // Mantissa digits with at most one point, then an optional exponent.
    size_t i = 0;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        size_t expDigits = 0;
        while (e < text.size() && text[e] >= '0' && text[e] <= '9') ++e, ++expDigits;
        if (expDigits == 0) return std::nullopt;
        i = e;
    }
    if (i != text.size()) return std::nullopt;
    std::string number = (sign == '-' ? "-" : "") + std::string(text);
    double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero, as the original runtime does.
        size_t e = number.find_first_of("eE");
        bool tiny = e != std::string::npos ? number[e + 1] == '-' : number.find_first_not_of("-0") == number.find('.');
        bool huge = !tiny;
        float inf = huge ? HUGE_VALF : 0.0f;
        return sign == '-' ? -inf : inf;
    }
    if (ec != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    float narrowed = 0;
    auto [fend, fec] = std::from_chars(number.data(), number.data() + number.size(), narrowed);
    if (fec == std::errc{} && fend == number.data() + number.size()) return narrowed;
    return static_cast<float>(value);
}

std::string StringUtils::ToValidUtf8(std::string_view bytes) {
    if (engine::isValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (size_t pos = 0; pos < bytes.size();) engine::appendUtf8(out, engine::decodeUtf8(bytes, pos));
    return out;
}
