/*
 * Each function builds one message from its arguments alone, in a record sized to the whole
 * message, with the id written at byte 0.
 */
#include "operator/FishTableMessages.h"

namespace localop::fishwire {

Bytes shotFailed(uint8_t seat, uint8_t failType, uint8_t shotType, uint8_t virtualPos) {
    return LeRecord(5).u8(0, 4).u8(1, seat).u8(2, failType).u8(3, shotType).u8(4, virtualPos).b;
}

Bytes stageNotice(uint8_t effect, uint8_t tollGate, uint8_t swatch, uint8_t lineup,
                  const std::array<int64_t, 4>& seatGold) {
    LeRecord r(40);
    // Toll gate 3 with effect 1 gives 3 << 2 | 1 = 13; a gate above 63 would lose its high bits.
    r.u8(0, 8).u8(1, uint8_t(tollGate << 2 | (effect & 3))).u16(2, uint16_t(lineup << 8 | swatch));
    for (size_t i = 0; i < seatGold.size(); ++i) r.u64(8 + 8 * i, uint64_t(seatGold[i]));
    return r.b;
}

Bytes playerLeave(int32_t userId) { return LeRecord(8).u8(0, 10).u32(4, uint32_t(userId)).b; }

Bytes useSkill(uint8_t seat, uint8_t result, uint8_t skill, uint8_t costType) {
    // The mask keeps a large result out of the seat's two bits: seat 2, result 1 gives 0x81.
    return LeRecord(8).u8(0, 12).u8(1, uint8_t(seat << 6 | (result & 0x3F))).u8(2, skill).u8(3, costType).b;
}

Bytes skillStatus(uint8_t seat, uint8_t skill, uint8_t flag) {
    return LeRecord(4).u8(0, 77).u8(1, seat).u8(2, skill).u8(3, flag).b;
}

// Experience is written twice, at 40 inside the player record and at 144 behind it; the level at
// 136 is the first field past that record (8 + 128).
Bytes playerArrives(const PlayerInfo& p) {
    // The player record starts at 8: user id 8, gold 16, experience 32, nick 40.
    return LeRecord(160)
        .u8(0, 19)
        .u8(1, uint8_t(p.betIndex << 2))
        .u16(4, p.seat)
        .u8(8 + 1, p.weapon)
        .u8(8 + 2, p.weaponMaxLevel)
        .u32(8 + 8, uint32_t(p.userId))
        .u64(8 + 16, uint64_t(p.gold))
        .u64(8 + 32, uint64_t(p.exp))
        .text(8 + 40, p.nick.substr(0, 40))
        .u32(136, uint32_t(p.level))
        .u64(144, uint64_t(p.exp))
        .b;
}

}  // namespace localop::fishwire
