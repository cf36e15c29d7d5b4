#pragma once
// Byte codecs: hex, Base64 (RFC 4648, standard alphabet with padding) and the
// hashes (MD5, SHA-1, SHA-256 through OpenSSL EVP; FNV-1a 32).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/Result.h"

namespace engine {

enum class HexCase { Lower, Upper };

inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string hexEncode(std::span<const uint8_t> bytes, HexCase hexCase = HexCase::Lower);
// Either case accepted; an odd length or a non-hex character is an error.
Result<ByteVector> hexDecode(std::string_view text);

std::string base64Encode(std::span<const uint8_t> bytes);
// Blanks, tabs and line breaks are skipped; otherwise strict: length a multiple
// of 4, '=' only as the last one or two characters, only the standard alphabet.
// Unused low bits of the last character are ignored (peers' encoders may set them).
Result<ByteVector> base64Decode(std::string_view text);

enum class HashKind { Md5, Sha1, Sha256 };

ByteVector hashBytes(HashKind kind, std::span<const uint8_t> bytes);
std::string hashHex(HashKind kind, std::span<const uint8_t> bytes, HexCase hexCase = HexCase::Lower);
inline std::string md5Hex(std::string_view text, HexCase c = HexCase::Lower) { return hashHex(HashKind::Md5, asBytes(text), c); }
inline std::string sha1Hex(std::string_view text, HexCase c = HexCase::Lower) { return hashHex(HashKind::Sha1, asBytes(text), c); }
inline std::string sha256Hex(std::string_view text, HexCase c = HexCase::Lower) { return hashHex(HashKind::Sha256, asBytes(text), c); }
// Hash of a whole file, read in blocks; an error when it cannot be read.
Result<std::string> hashFileHex(HashKind kind, const std::string& path, HexCase hexCase = HexCase::Lower);
inline Result<std::string> md5FileHex(const std::string& path) { return hashFileHex(HashKind::Md5, path); }

// FNV-1a 32 (offset basis 2166136261, prime 16777619).
uint32_t fnv1a32(std::span<const uint8_t> bytes);
inline uint32_t fnv1a32(std::string_view text) { return fnv1a32(asBytes(text)); }

}  // namespace engine
