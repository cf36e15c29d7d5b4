#include "engine/text/Codec.h"

#include <fstream>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/Numeric.h"

namespace engine {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

const EVP_MD* digestOf(HashKind kind) {
    switch (kind) {
        case HashKind::Md5: return EVP_md5();
        case HashKind::Sha1: return EVP_sha1();
        case HashKind::Sha256: return EVP_sha256();
    }
    return EVP_sha256();
}

struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

}  // namespace

std::string hexEncode(std::span<const uint8_t> bytes, HexCase hexCase) {
    const char* digits = hexCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

Result<ByteVector> hexDecode(std::string_view text) {
    if (text.size() % 2 != 0) return makeError(fmt::format("hex: odd length {}", text.size()));
    ByteVector out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hexDigitValue(text[i]);
        int lo = hexDigitValue(text[i + 1]);
        if (hi < 0 || lo < 0) return makeError(fmt::format("hex: invalid character at {}", hi < 0 ? i : i + 1));
        out.push_back(static_cast<uint8_t>(hi << 4 | lo));
    }
    return out;
}

std::string base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        out.push_back(kBase64[v >> 18 & 63]);
        out.push_back(kBase64[v >> 12 & 63]);
        out.push_back(kBase64[v >> 6 & 63]);
        out.push_back(kBase64[v & 63]);
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
        out.push_back(kBase64[v >> 18 & 63]);
        out.push_back(kBase64[v >> 12 & 63]);
        out.push_back(rest == 2 ? kBase64[v >> 6 & 63] : '=');
        out.push_back('=');
    }
    return out;
}

Result<ByteVector> base64Decode(std::string_view input) {
    // Blanks and line breaks are skipped anywhere: stored and served texts come wrapped.
    std::string kept;
    if (input.find_first_of(" \t\r\n") != std::string_view::npos) {
        kept.reserve(input.size());
        for (char c : input)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
        input = kept;
    }
    std::string_view text = input;
    if (text.size() % 4 != 0) return makeError(fmt::format("base64: length {} is not a multiple of 4", text.size()));
    size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    ByteVector out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t valid = last ? 4 - pad : 4;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            int d = 0;
            if (k < valid) {
                d = base64Value(text[i + k]);
                if (d < 0) return makeError(fmt::format("base64: invalid character at {}", i + k));
            }
            v = v << 6 | uint32_t(d);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (valid >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
        if (valid == 4) out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

ByteVector hashBytes(HashKind kind, std::span<const uint8_t> bytes) {
    MdCtx ctx(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), digestOf(kind), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &len) != 1)
        throw std::runtime_error("hash: OpenSSL digest failed");
    return ByteVector(digest, digest + len);
}

std::string hashHex(HashKind kind, std::span<const uint8_t> bytes, HexCase hexCase) {
    return hexEncode(hashBytes(kind, bytes), hexCase);
}

Result<std::string> hashFileHex(HashKind kind, const std::string& path, HexCase hexCase) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return makeError(fmt::format("hash: cannot open {}", path));
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), digestOf(kind), nullptr) != 1) return makeError("hash: OpenSSL digest failed");
    std::vector<char> buf(64 * 1024);
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        if (in.gcount() > 0) EVP_DigestUpdate(ctx.get(), buf.data(), static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) return makeError(fmt::format("hash: read error on {}", path));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &len);
    return hexEncode(std::span<const uint8_t>(digest, len), hexCase);
}

uint32_t fnv1a32(std::span<const uint8_t> bytes) {
    uint32_t h = 2166136261u;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 16777619u;
    }
    return h;
}

}  // namespace engine
