/*
 * Builds and reads the byte layouts by appending to, or indexing into, plain byte vectors, and
 * keeps no state between calls. The put functions add to the caller's vector, while the frame and
 * message builders return new ones. message() puts innerHead() before a body; outerFrame() and
 * chatFrame() wrap a finished payload. Lengths are big-endian in the two frames but little-endian
 * in the inner head.
 */
#include "operator/Layouts.h"

#include <stdexcept>

namespace localop {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

void putBe16(Bytes& out, uint16_t v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void putBe32(Bytes& out, uint32_t v) {
    // The shift is signed so that the loop can end by going from 0 to -8.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void putLe32(Bytes& out, uint32_t v) {
    for (int shift = 0; shift <= 24; shift += 8) out.push_back(uint8_t(v >> shift));
}

// Needs two readable bytes at p, as no length comes with the pointer.
uint16_t be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t be32(const uint8_t* p) {
    // Each byte is widened before its shift; as a plain int, a first byte of 0x80 or more would
    // reach the sign bit.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t le32(const uint8_t* p) {
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes outerFrame(const Bytes& payload, bool encrypted) {
    // At the limit the total is 32763 + 4 = 32767, so the 16-bit length below cannot overflow.
    if (payload.size() > kMaxFramePayload) throw std::length_error("frame payload too long");
    Bytes out{kFrameVersion, uint8_t(encrypted ? 0 : 1)};
    // This length counts the head too: a payload of 10 bytes is sent as 14.
    putBe16(out, uint16_t(payload.size() + kFrameHeadSize));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes innerHead(uint8_t type, uint32_t bodyLength) {
    Bytes out{kFrameVersion, type, 0, 0};
    putLe32(out, bodyLength);
    return out;
}

Bytes message(uint8_t type, const Bytes& body) {
    Bytes out = innerHead(type, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes chatFrame(const Bytes& payload) {
    // Unlike the socket frame, the length here leaves out the four head bytes, so the full 16-bit
    // range is payload.
    if (payload.size() > 0xFFFF) throw std::length_error("chat payload too long");
    Bytes out{'M', 'L'};
    putBe16(out, uint16_t(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes chatPayload(uint32_t type, std::string_view text) {
    Bytes out;
    putBe32(out, type);
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

std::string base64(std::string_view in) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Three bytes become four digits: "Man" gives "TWFu". Comparing i + 2 with the size, rather
    // than subtracting from it, keeps inputs shorter than three bytes from wrapping.
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        for (int k = 18; k >= 0; k -= 6) out += digits[(v >> k) & 63];
    }
    // One byte left over: "M" gives "TQ==". In the branch below two are left: "Ma" gives "TWE=".
    if (i + 1 == in.size()) {
        uint32_t v = uint8_t(in[i]) << 16;
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += digits[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string hex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

Bytes unhex(std::string_view text) {
    Bytes out;
    // "0f" gives 15; a pair such as "zz" makes std::stoi throw std::invalid_argument.
    for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(uint8_t(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return out;
}

}  // namespace localop
