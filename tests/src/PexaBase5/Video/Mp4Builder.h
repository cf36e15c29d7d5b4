#pragma once
// Test-side MP4 box builder: boxes written byte by byte from the box layout
// (32-bit big-endian size, 4-character type, payload; size 1 with a 64-bit size).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace videotest {

using Mp4Bytes = std::vector<uint8_t>;

inline void be(Mp4Bytes& out, uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline Mp4Bytes cat(std::initializer_list<Mp4Bytes> parts) {
    Mp4Bytes r;
    for (const Mp4Bytes& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

inline Mp4Bytes box(const std::string& type, const Mp4Bytes& payload = {}) {
    Mp4Bytes r;
    be(r, 8 + payload.size(), 4);
    r.insert(r.end(), type.begin(), type.end());
    r.insert(r.end(), payload.begin(), payload.end());
    return r;
}

inline Mp4Bytes largeBox(const std::string& type, const Mp4Bytes& payload = {}) {
    Mp4Bytes r;
    be(r, 1, 4);
    r.insert(r.end(), type.begin(), type.end());
    be(r, 16 + payload.size(), 8);
    r.insert(r.end(), payload.begin(), payload.end());
    return r;
}

// The same box with its size in the 64-bit field (size 1).
inline Mp4Bytes asLarge(const Mp4Bytes& b) {
    return largeBox(std::string(b.begin() + 4, b.begin() + 8), Mp4Bytes(b.begin() + 8, b.end()));
}

// The same box with size 0: it runs to the end of what holds it.
inline Mp4Bytes toEnd(Mp4Bytes b) {
    b[0] = b[1] = b[2] = b[3] = 0;
    return b;
}

// A box of exactly `total` bytes: the payload, then a "free" child filling the rest.
inline Mp4Bytes sizedBox(const std::string& type, const Mp4Bytes& payload, size_t total) {
    const size_t fill = total - 8 - payload.size();
    return box(type, cat({payload, fill ? box("free", Mp4Bytes(fill - 8, 0)) : Mp4Bytes{}}));
}

inline Mp4Bytes ftyp(size_t total = 24) {
    Mp4Bytes payload = {'i', 's', 'o', 'm', 0, 0, 2, 0};
    while (payload.size() < total - 8) payload.insert(payload.end(), {'m', 'p', '4', '1'});
    payload.resize(total - 8);
    return box("ftyp", payload);
}

// mvhd version 0: time scale at box offset 20, duration at 24; version 1: 28 and 32.
inline Mp4Bytes mvhd(uint32_t scale, uint64_t duration, int version = 0) {
    Mp4Bytes p;
    be(p, static_cast<uint64_t>(version) << 24, 4);
    if (version == 1) {
        be(p, 0, 8), be(p, 0, 8), be(p, scale, 4), be(p, duration, 8);
    } else {
        be(p, 0, 4), be(p, 0, 4), be(p, scale, 4), be(p, duration, 4);
    }
    p.resize(p.size() + 80, 0);
    return box("mvhd", p);
}

inline Mp4Bytes chunkTable(const std::string& type, const std::vector<uint64_t>& entries) {
    Mp4Bytes p;
    be(p, 0, 4);
    be(p, entries.size(), 4);
    for (uint64_t e : entries) be(p, e, type == "co64" ? 8 : 4);
    return box(type, p);
}

inline Mp4Bytes trakWith(const Mp4Bytes& table) {
    return box("trak", box("mdia", box("minf", box("stbl", table))));
}

inline Mp4Bytes mdat(size_t total) { return box("mdat", Mp4Bytes(total - 8, 0x5A)); }

// ftyp, moov (with an mvhd), mdat: a small playable file with moov first.
inline Mp4Bytes simpleMp4(uint32_t scale = 1000, uint64_t duration = 12346, size_t mdatSize = 64) {
    return cat({ftyp(), box("moov", mvhd(scale, duration)), mdat(mdatSize)});
}

}  // namespace videotest
