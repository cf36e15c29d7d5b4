#pragma once
// Text and byte conversions of the base library. Texts are UTF-8 std::string.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "XConvert.h"

class StringUtils {
public:
    StringUtils() = delete;

    // Upper-case hexadecimal digits by value.
    static const std::array<std::string, 16> strTable;

    // The text before the first NUL.
    static std::string EraseZeroTail(std::string_view str);
    // One byte per pair of digits (either case); a trailing odd digit is ignored;
    // a pair that is not hexadecimal throws std::invalid_argument.
    static std::vector<uint8_t> HexString2Bytes(std::string_view strHex);
    static std::string Bytes2HexString(const std::vector<uint8_t>& bytes);
    static std::string Bytes2HexString(uint8_t byte);
    // A record decoded from HexString2Bytes of the text; throws
    // std::invalid_argument when the text or the record does not decode.
    template <XRecord T>
    static T HexString2Struct(std::string_view strHex) {
        std::vector<uint8_t> bytes = HexString2Bytes(strHex);
        XResult<T> rec = XConvert::ToObject<T>(bytes);
        if (!rec) throw std::invalid_argument("HexString2Struct: " + rec.error());
        return std::move(rec).value();
    }
    // UTF-8 text; a leading byte-order mark is dropped.
    static std::string GetStringUtf8(const std::vector<uint8_t>& bytes);
    static std::string GetStringUtf8NoBom(const std::vector<uint8_t>& bytes, int32_t index);
    static std::string GetStringUtf8NoBom(const std::vector<uint8_t>& bytes, int32_t index, int32_t iLen);
    // The version with every "." removed as a signed 64-bit number; 0 when that
    // does not parse ("1.0.23" gives 1023).
    static int64_t getVersionNum(std::string_view ver);
    // The longest prefix at most byteLen wide: ASCII counts 1 (the question mark
    // 2), every other UTF-16 unit 2. Characters are never split.
    static std::string cutStrByByteLen(std::string_view srcStr, int32_t byteLen);

    // The number in the runtime's format text ("N0", "F2", "#.##" ...); an
    // invalid standard format throws std::invalid_argument.
    static std::string formatI(int64_t num, std::string_view formattor);
    static std::string formatF(double num, std::string_view formattor);
    // MD5 of the text's ASCII form (every other UTF-16 unit becomes "?"), 32
    // lower-case hexadecimal digits.
    static std::string StrToMD5(std::string_view str);
    // UTF-8 bytes gzip-compressed as Base64 text, and back; empty for empty. A
    // text that is not such a form throws std::invalid_argument.
    static std::string Compress(std::string_view inStr);
    static std::string Decompress(std::string_view inStr);

    // White space, Unicode's as well as ASCII's, removed at both ends.
    static std::string_view Trim(std::string_view text);
    // Invalid UTF-8 sequences replaced by U+FFFD.
    static std::string ToValidUtf8(std::string_view bytes);
};
