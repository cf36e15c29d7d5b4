#pragma once
// MP4 boxes written by hand from the box layouts (big-endian sizes and fields),
// for the header reader's tests.
#include <cstdint>
#include <string>
#include <vector>

namespace mp4test {

using Bytes = std::vector<uint8_t>;

inline void put32(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}
inline void put64(Bytes& b, uint64_t v) {
    put32(b, static_cast<uint32_t>(v >> 32));
    put32(b, static_cast<uint32_t>(v));
}
inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
inline Bytes box(const char* type, const Bytes& payload) {
    Bytes b;
    put32(b, static_cast<uint32_t>(8 + payload.size()));
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}
inline Bytes ftyp() {
    Bytes p = {'i', 's', 'o', 'm', 0, 0, 2, 0, 'i', 's', 'o', 'm', 'm', 'p', '4', '1'};
    return box("ftyp", p);
}
// Version 0 time header (movie or media): version/flags, creation, modification,
// timescale, duration, then `tail` zero bytes.
inline Bytes timeHeader0(const char* type, uint32_t timescale, uint32_t duration, size_t tail) {
    Bytes p = {0, 0, 0, 0};
    put32(p, 0);
    put32(p, 0);
    put32(p, timescale);
    put32(p, duration);
    p.resize(p.size() + tail, 0);
    return box(type, p);
}
inline Bytes mvhd0(uint32_t timescale, uint32_t duration) { return timeHeader0("mvhd", timescale, duration, 80); }
inline Bytes mvhd1(uint32_t timescale, uint64_t duration) {
    Bytes p = {1, 0, 0, 0};
    put64(p, 0);
    put64(p, 0);
    put32(p, timescale);
    put64(p, duration);
    p.resize(p.size() + 80, 0);
    return box("mvhd", p);
}
// Language and pre-defined fields follow the duration.
inline Bytes mdhd0(uint32_t timescale, uint32_t duration) { return timeHeader0("mdhd", timescale, duration, 4); }
inline Bytes hdlr(const char* kind) {
    Bytes p = {0, 0, 0, 0, 0, 0, 0, 0};
    p.insert(p.end(), kind, kind + 4);
    p.resize(p.size() + 13, 0);
    return box("hdlr", p);
}
// Version 0 track header: 80 payload bytes, width and height 16.16 at the end.
inline Bytes tkhd0(uint32_t width, uint32_t height) {
    Bytes p(72, 0);
    put32(p, width << 16);
    put32(p, height << 16);
    return box("tkhd", p);
}
inline Bytes stts(std::vector<std::pair<uint32_t, uint32_t>> entries, uint32_t declared = 0xffffffff) {
    Bytes p = {0, 0, 0, 0};
    put32(p, declared == 0xffffffff ? static_cast<uint32_t>(entries.size()) : declared);
    for (auto [count, delta] : entries) {
        put32(p, count);
        put32(p, delta);
    }
    return box("stts", p);
}
inline Bytes track(const char* kind, uint32_t timescale, uint32_t duration, const Bytes& sttsBox) {
    return box("trak", cat({tkhd0(640, 360),
                            box("mdia", cat({mdhd0(timescale, duration), hdlr(kind),
                                             box("minf", box("stbl", sttsBox))}))}));
}
// A 2 s movie (timescale 1000) with an audio track first and a 48-frame video track.
inline Bytes movie() {
    return cat({ftyp(), box("moov", cat({mvhd0(1000, 2000), track("soun", 44100, 88200, stts({{86, 1024}})),
                                          track("vide", 12288, 24576, stts({{40, 512}, {8, 512}}))})),
                box("mdat", Bytes(32, 0xAB))});
}

}  // namespace mp4test
