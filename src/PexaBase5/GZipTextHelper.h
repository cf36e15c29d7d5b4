#pragma once
// gzip of bytes, and of text carried as Base64 (hall table lists, replay data).
// Damaged gzip or Base64 input throws std::invalid_argument naming the fault.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GZipTextHelper {
public:
    GZipTextHelper() = delete;

    static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> gzipBytes);
    // Base64 of the gzip of the text's UTF-8 bytes; "" for "".
    static std::string GZipCompressString(std::string_view text);
    // The UTF-8 text inside Base64 gzip; "" for "".
    static std::string GZipDecompressString(std::string_view base64);
    static std::string GetStringByDataset(std::string_view text) { return GZipCompressString(text); }
};
