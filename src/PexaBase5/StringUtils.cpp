#include "StringUtils.h"

#include <stdexcept>

#include "DebugTools.h"
#include "engine/text/Codec.h"
#include "engine/text/Gzip.h"
#include "engine/text/NumberFormat.h"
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

}  // namespace

const std::array<std::string, 16> StringUtils::strTable = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                           "8", "9", "A", "B", "C", "D", "E", "F"};

std::string StringUtils::EraseZeroTail(std::string_view str) {
    size_t nul = str.find('\0');
    return std::string(nul == std::string_view::npos ? str : str.substr(0, nul));
}

std::vector<uint8_t> StringUtils::HexString2Bytes(std::string_view strHex) {
    auto bytes = engine::hexDecode(strHex.substr(0, strHex.size() / 2 * 2));  // a trailing odd digit is ignored
    if (!bytes) throw std::invalid_argument("HexString2Bytes: " + bytes.error());
    return std::move(bytes).value();
}

std::string StringUtils::Bytes2HexString(const std::vector<uint8_t>& bytes) {
    return engine::hexEncode(bytes, engine::HexCase::Upper);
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
    return engine::parseInt64(digits).value_or(0);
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

std::string StringUtils::formatI(int64_t num, std::string_view formattor) { return engine::formatNumber(num, formattor); }

std::string StringUtils::formatF(double num, std::string_view formattor) { return engine::formatNumber(num, formattor); }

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

std::string StringUtils::ToValidUtf8(std::string_view bytes) {
    if (engine::isValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (size_t pos = 0; pos < bytes.size();) engine::appendUtf8(out, engine::decodeUtf8(bytes, pos));
    return out;
}
