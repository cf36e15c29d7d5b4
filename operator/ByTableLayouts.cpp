/*
 * Builds the body of each table message by writing numbers at literal offsets into a fixed-size
 * little-endian record. The functions share no state. Those that carry a list append one record
 * per entry behind the head, and their announced count can differ from the records that really
 * follow.
 */
#include "operator/ByTableLayouts.h"

#include <cstdio>

namespace localop::by {

namespace {
// Field widths of 18, 5 and 7 bits; with the two flag bits they fill the 32-bit word exactly.
constexpr uint32_t kMainIdMax = 0x3FFFF, kSubIdMax = 0x1F, kTypeMax = 0x7F;
}  // namespace

std::optional<uint32_t> fishInfo(uint32_t mainId, uint32_t subId, uint32_t type, bool drops, bool pool) {
    if (mainId > kMainIdMax || subId > kSubIdMax || type > kTypeMax) {
        std::fprintf(stderr,
                     "first fishing table: fish (main id %u, sub id %u, type %u) does not fit the fish word "
                     "(at most %u, %u, %u): refused\n",
                     mainId, subId, type, kMainIdMax, kSubIdMax, kTypeMax);
        return std::nullopt;
    }
    // Main id 5, sub id 1, type 3 with drops gives 81920 + 512 + 12 + 1 = 82445. The range check
    // above keeps the fields from overlapping.
    return (mainId << 14) | (subId << 9) | (type << 2) | (pool ? 2u : 0u) | (drops ? 1u : 0u);
}

Bytes netResult(uint8_t type, uint8_t shotId, uint8_t seat, int64_t bet, const std::vector<NetFish>& fish,
                int announced) {
    Bytes body;
    size_t told = 0;
    for (const auto& f : fish) {
        const std::optional<uint32_t> info = fishInfo(f.mainId, f.subId, f.type, f.drops, f.pool);
        // A refused fish adds neither its word nor its drops, and is not counted in `told`.
        if (!info) continue;
        ++told;
        LeRecord e(4);
        e.u32(0, *info);
        body.insert(body.end(), e.b.begin(), e.b.end());
        // The same flag sits in bit 0 of the word just written, so a reader can tell whether eight
        // more bytes follow.
        if (!f.drops) continue;
        LeRecord d(8);
        d.u16(0, f.prop1).u16(2, f.prop2).u8(4, f.num1).u8(5, f.num2).u8(6, f.avoidGold).u8(7, f.keepAlive);
        body.insert(body.end(), d.b.begin(), d.b.end());
    }
    const auto count = uint16_t(announced < 0 ? told : size_t(announced));
    LeRecord head(32);
    // The count takes the upper 12 bits and the seat the lowest two: three fish at seat 2 give 48
    // | 2 = 50. A count above 4095 loses its high bits.
    head.u8(0, type).u8(1, shotId).u16(2, uint16_t((count << 4) | (seat & 3))).u64(16, uint64_t(bet));
    // The head goes in front last, because the real count is known only after the loop.
    body.insert(body.begin(), head.b.begin(), head.b.end());
    return body;
}

Bytes loginResult(const Login& login) {
    // The length follows the fish really appended, even when another count is announced.
    const size_t length = 232 + 12 * login.fish.size();
    const auto count = uint32_t(login.announcedFish < 0 ? login.fish.size() : size_t(login.announcedFish));
    LeRecord r(232);
    // Offsets written as 8 + n are places within the block that starts at byte 8. The word at 156
    // holds the length above an 8-bit count: two fish give 256 << 8 | 2 = 65538.
    r.u8(0, 2)
        .u8(1, uint8_t((login.tollGate << 2) | (login.result & 3)))
        .u16(2, uint16_t(login.lineup << 8 | login.swatch))
        .u16(4, login.frame)
        .u32(8 + 8, uint32_t(login.userId))
        .u64(8 + 16, uint64_t(login.gold))
        .text(8 + 40, login.nick)
        .u32(156, (uint32_t(length) << 8) | (count & 0xFF));
    Bytes out = r.b;
    for (const auto& f : login.fish) {
        LeRecord e(12);
        e.u32(0, uint32_t(f[0])).u32(4, uint32_t(f[1])).u32(8, uint32_t(f[2]));
        out.insert(out.end(), e.b.begin(), e.b.end());
    }
    return out;
}

Bytes propList(const std::vector<std::array<int32_t, 4>>& props, int announced) {
    // A negative `announced` means the real size; either way only 16 bits are kept.
    const auto count = uint16_t(announced < 0 ? props.size() : size_t(announced));
    Bytes out = LeRecord(4).u8(0, 116).u16(2, count).b;
    for (const auto& p : props) {
        LeRecord e(16);
        e.u32(0, uint32_t(p[0])).u32(4, uint32_t(p[1])).u32(8, uint32_t(p[2])).u32(12, uint32_t(p[3]));
        out.insert(out.end(), e.b.begin(), e.b.end());
    }
    return out;
}

// `trackAndFrame` and `extraInfo` are written as they come, so the caller packs any fields inside
// them.
Bytes specialFish(uint8_t fishType, uint32_t mainId, uint16_t createFrame, uint32_t trackAndFrame,
                  uint32_t extraInfo) {
    return LeRecord(24)
        .u8(0, 21)
        .u8(1, fishType)
        .u16(2, createFrame)
        .u32(4, trackAndFrame)
        .u32(8, mainId)
        .u32(16, extraInfo)
        .b;
}

Bytes bossAppear(uint8_t fishType) { return LeRecord(4).u8(0, 64).u8(1, fishType).b; }

Bytes fishStatusAppear(uint8_t continued, uint8_t subId, uint32_t mainId, uint32_t extra) {
    return LeRecord(12).u8(0, 55).u8(1, continued).u8(2, subId).u32(4, mainId).u32(8, extra).b;
}

// The sub id and main id keep the offsets they have in `fishStatusAppear`, though this record is
// four bytes shorter.
Bytes fishStatusDisappear(uint8_t status, uint8_t subId, uint32_t mainId) {
    return LeRecord(8).u8(0, 54).u8(1, status).u8(2, subId).u32(4, mainId).b;
}

Bytes freezeShot(uint8_t shotId, uint8_t seat, uint32_t extra) {
    return LeRecord(8).u8(0, 84).u8(1, shotId).u8(2, seat).u32(4, extra).b;
}

Bytes fishAttack(uint8_t target, uint8_t shotId, uint8_t shotType, uint32_t mainId, uint32_t subId) {
    return LeRecord(12).u8(0, 31).u8(1, target).u8(2, shotId).u8(3, shotType).u32(4, mainId).u32(8, subId).b;
}

Bytes support(uint8_t seat, uint16_t propId, uint8_t phase) {
    return LeRecord(6).u8(0, 40).u8(1, seat).u16(2, propId).u8(4, phase).b;
}

Bytes shot(uint8_t shotId, int16_t angle, uint8_t seat, int64_t bet) {
    // The cast keeps a negative angle in two's complement: -30 is written as 65506, bytes E2 FF.
    return LeRecord(24).u8(0, 5).u8(1, shotId).u16(2, uint16_t(angle)).u8(5, seat).u64(8, uint64_t(bet)).b;
}

}  // namespace localop::by

namespace localop::by {

Bytes playerExtraInfo(uint8_t seat, uint8_t betIndex, uint8_t maxLevel, int32_t userId, int64_t gold, const char* nick,
                      uint8_t specialType) {
    // User id, gold and nick sit at the same offsets as in `loginResult`. The bet index is shifted
    // past the two lowest bits, so 3 is written as 12 and an index above 63 would lose its top
    // bits.
    return LeRecord(160)
        .u8(0, 19)
        .u8(1, uint8_t(betIndex << 2))
        .u16(4, seat)
        .u8(8 + 2, maxLevel)
        .u32(8 + 8, uint32_t(userId))
        .u64(8 + 16, uint64_t(gold))
        .text(8 + 40, nick)
        .u8(152, specialType)
        .b;
}

Bytes throughShotOver(uint8_t seat, uint8_t shotId) { return LeRecord(3).u8(0, 117).u8(1, seat).u8(2, shotId).b; }

}  // namespace localop::by
