/*
 * Builds the table server's messages as byte records and takes the client's shot apart. The
 * writers fill a zeroed head of fixed size, so bytes not set stay 0, and then append one record
 * per fish. Counts and lengths can be announced apart from the real ones, which lets a caller send
 * a head that disagrees with its body.
 */
#include "operator/TableLayouts.h"

#include <string>

namespace localop {

uint64_t readLe(const Bytes& b, size_t off, int width) {
    uint64_t v = 0;
    // Widened before the shift, as an int could not hold bytes 4 to 7. The bytes 34 12 give
    // 0x1234.
    for (int i = 0; i < width; ++i) v |= uint64_t(b.at(off + size_t(i))) << (8 * i);
    return v;
}

Bytes hexBytes(std::string_view hex) {
    std::string digits;
    for (char c : hex)
        if (c != ' ') digits += c;
    return unhex(digits);
}

uint64_t packedFish(uint32_t mainId, uint32_t subId, uint32_t type, uint16_t multiple, bool extra, bool award) {
    // Nothing is masked, so values must fit their fields: a sub id above 1023 would run into the
    // main id.
    return uint64_t(mainId) << 46 | uint64_t(subId) << 36 | uint64_t(type) << 18 | uint64_t(award) << 17 |
           uint64_t(extra) << 16 | multiple;
}

Bytes tableLoginRes(const TableLogin& l) {
    const size_t total = 240 + 12 * l.fish.size();
    const uint32_t count = l.announcedFish < 0 ? uint32_t(l.fish.size()) : uint32_t(l.announcedFish);
    // Two fish make 264 bytes, and the field at 164 then holds 264 << 8 | 2 = 0x10802.
    const uint32_t length = l.announcedLength ? l.announcedLength : uint32_t(total);
    LeRecord r(240);
    r.u8(0, 2)
        .u8(1, uint8_t((l.result & 3) | l.tollGate << 2))
        .u16(2, uint16_t(l.swatch | l.lineup << 8))
        .u16(4, l.frame)
        .u32(8 + 8, uint32_t(l.userId))  // the player's data from offset 8
        .u64(8 + 16, uint64_t(l.coins))
        .u32(8 + 124, uint32_t(l.weaponNew))
        .u32(164, length << 8 | (count & 0xFF))
        .u64(208, uint64_t(l.adviceBet))
        .u32(216, uint32_t(l.propMax));
    Bytes out = r.b;
    for (const auto& f : l.fish) {
        LeRecord one(12);
        one.u32(0, uint32_t(f[0])).u32(4, uint32_t(f[1])).u32(8, uint32_t(f[2]));
        out.insert(out.end(), one.b.begin(), one.b.end());
    }
    return out;
}

Bytes shotNetMessage(uint8_t type, uint8_t shotId, uint8_t seat, int64_t bet, uint8_t betMultiply,
                     const std::vector<SettledFish>& fish, int announced) {
    const uint32_t count = announced < 0 ? uint32_t(fish.size()) : uint32_t(announced);
    LeRecord head(32);
    // The seat has the low four bits and the count the twelve above: three fish at seat 2 give
    // 0x32.
    head.u8(0, type).u8(1, shotId).u16(2, uint16_t(count << 4 | seat)).u64(16, uint64_t(bet)).u8(29, betMultiply);
    Bytes out = head.b;
    for (const auto& f : fish) {
        LeRecord one(16);
        one.u64(0, f.fish).u32(8, uint32_t(f.smallScore));
        out.insert(out.end(), one.b.begin(), one.b.end());
        // This decides on the drops alone; bit 16 inside `f.fish` stays as the caller packed it,
        // so the two must agree.
        if (!f.extra) continue;
        LeRecord drops(8);
        drops.u16(0, f.prop1).u16(2, f.prop2).u8(4, f.num1).u8(5, f.num2).u8(7, f.keepAlive);
        out.insert(out.end(), drops.b.begin(), drops.b.end());
    }
    return out;
}

Bytes heartBeat(uint16_t frame) { return LeRecord(4).u8(0, 3).u16(2, frame).b; }

ClientShot readClientShot(const Bytes& p) {
    ClientShot s;
    // Offset 24 is the last one read. A shorter payload gives a shot with every field 0, and the
    // message id in byte 0 is not checked.
    if (p.size() < 25) return s;
    s.shotId = p[1];
    s.angle = int16_t(readLe(p, 2, 2));
    s.lockedMain = uint32_t(readLe(p, 4, 4));
    s.bet = int64_t(readLe(p, 8, 8));
    s.lockedSub = uint16_t(readLe(p, 16, 2));
    s.virtualPos = p[18];
    s.seat = p[19];
    s.skill = p[21];
    s.betMultiply = p[22];
    s.hitTimes = p[23];
    s.splitCount = p[24];
    return s;
}

}  // namespace localop
