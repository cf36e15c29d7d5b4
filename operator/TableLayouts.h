#pragma once
// Fishing table messages as the table server writes and reads them, from the
// wire tables: little-endian numbers at fixed offsets, the message id in byte
// 0, no inner head. Independent of the client's records and encoders.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "operator/Layouts.h"

namespace localop {

// Bytes of a fixed size with values placed at their offsets.
struct LeRecord {
    Bytes b;
    explicit LeRecord(size_t size) : b(size, 0) {}
    LeRecord& le(size_t off, uint64_t v, int width) {
        for (int i = 0; i < width; ++i) b.at(off + size_t(i)) = uint8_t(v >> (8 * i));
        return *this;
    }
    LeRecord& u8(size_t off, uint8_t v) { return le(off, v, 1); }
    LeRecord& u16(size_t off, uint16_t v) { return le(off, v, 2); }
    LeRecord& u32(size_t off, uint32_t v) { return le(off, v, 4); }
    LeRecord& u64(size_t off, uint64_t v) { return le(off, v, 8); }
    LeRecord& text(size_t off, std::string_view s) {
        for (size_t i = 0; i < s.size(); ++i) b.at(off + i) = uint8_t(s[i]);
        return *this;
    }
};

uint64_t readLe(const Bytes& b, size_t off, int width);
// The signed 32-bit value at `off`, 0 when the record is too short for it.
inline int32_t leInt32(const Bytes& b, size_t off) { return b.size() >= off + 4 ? int32_t(readLe(b, off, 4)) : 0; }
// "05 11 6701" -> bytes; spaces between digit pairs are ignored.
Bytes hexBytes(std::string_view hex);

// A fish on the wire: main id bits 46-63, sub id 36-45, type 18-35; from the
// server also the random multiple 0-15, extra-info bit 16, award bit 17.
uint64_t packedFish(uint32_t mainId, uint32_t subId, uint32_t type, uint16_t multiple = 0, bool extra = false,
                    bool award = false);

// Login result (2): 240 bytes, then 12 bytes per fish alive.
struct TableLogin {
    uint8_t result = 1;  // 2 bits; 0 refused
    uint8_t tollGate = 0;  // 6 bits
    uint8_t swatch = 0;
    uint8_t lineup = 0;
    uint16_t frame = 0;
    int32_t userId = 0;
    int64_t coins = 0;
    int32_t weaponNew = 0;
    int64_t adviceBet = 0;
    int32_t propMax = 0;
    std::vector<std::array<int32_t, 3>> fish;  // main id and type, multi-fish flags, entry frame
    // The whole length announced in bits 8-31; 0: the real one.
    uint32_t announcedLength = 0;
    // The fish count announced in bits 0-7; -1: the real one.
    int announcedFish = -1;
};
Bytes tableLoginRes(const TableLogin& login);

// One fish of a settlement (6, 7, 68): 16 bytes, then 8 of drops when `extra`.
struct SettledFish {
    uint64_t fish = 0;
    int32_t smallScore = 0;
    bool extra = false;
    uint16_t prop1 = 0, prop2 = 0;
    uint8_t num1 = 0, num2 = 0, keepAlive = 0;
};
// Settlement head (32 bytes) and its fish; `announced` < 0: the real count.
Bytes shotNetMessage(uint8_t type, uint8_t shotId, uint8_t seat, int64_t bet, uint8_t betMultiply,
                     const std::vector<SettledFish>& fish, int announced = -1);

// Heartbeat (3): [3][0][frame LE16].
Bytes heartBeat(uint16_t frame);

// What the client's shot (5) says, read at its offsets.
struct ClientShot {
    uint8_t shotId = 0;
    int16_t angle = 0;
    uint32_t lockedMain = 0;
    int64_t bet = 0;
    uint16_t lockedSub = 0;
    uint8_t virtualPos = 0, seat = 0, skill = 0;
    uint8_t betMultiply = 0, hitTimes = 0, splitCount = 0;  // 22-24
};
ClientShot readClientShot(const Bytes& payload);

}  // namespace localop
