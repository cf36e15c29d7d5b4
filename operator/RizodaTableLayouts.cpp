#include "operator/RizodaTableLayouts.h"

namespace localop::rizoda {

uint32_t fishInfo(uint32_t mainId, uint32_t subId, bool drops, bool pool) {
    return (mainId << 14) | ((subId & 0x1F) << 9) | (pool ? 2u : 0u) | (drops ? 1u : 0u);
}

Bytes netResult(uint8_t type, uint8_t shotId, uint8_t seat, int64_t bet, const std::vector<NetFish>& fish,
                int announced) {
    const auto count = uint16_t(announced < 0 ? fish.size() : size_t(announced));
    LeRecord head(32);
    head.u8(0, type).u8(1, shotId).u16(2, uint16_t((count << 4) | (seat & 3))).u64(16, uint64_t(bet));
    Bytes out = head.b;
    for (const auto& f : fish) {
        LeRecord e(8);
        e.u32(0, fishInfo(f.mainId, f.subId, f.drops, f.pool)).u32(4, uint32_t(f.killedType));
        out.insert(out.end(), e.b.begin(), e.b.end());
        if (!f.drops) continue;
        LeRecord d(8);
        d.u16(0, f.prop1).u16(2, f.prop2).u8(4, f.num1).u8(5, f.num2).u8(6, f.avoidGold).u8(7, f.keepAlive);
        out.insert(out.end(), d.b.begin(), d.b.end());
    }
    return out;
}

Bytes loginResult(const Login& login) {
    const size_t length = 232 + 12 * login.fish.size();
    const auto count = uint32_t(login.announcedFish < 0 ? login.fish.size() : size_t(login.announcedFish));
    const uint32_t announced = login.announcedLength ? login.announcedLength : uint32_t(length);
    LeRecord r(232);
    r.u8(0, 2)
        .u8(1, uint8_t((login.tollGate << 2) | (login.result & 3)))
        .u16(2, uint16_t(login.lineup << 8 | login.swatch))
        .u16(4, login.frame)
        .u32(8 + 8, uint32_t(login.userId))
        .u64(8 + 16, uint64_t(login.gold))
        .text(8 + 40, login.nick)
        .u32(156, (announced << 8) | (count & 0xFF));
    Bytes out = r.b;
    for (const auto& f : login.fish) {
        LeRecord e(12);
        e.u32(0, uint32_t(f[0])).u32(4, uint32_t(f[1])).u32(8, uint32_t(f[2]));
        out.insert(out.end(), e.b.begin(), e.b.end());
    }
    return out;
}

Bytes heartBeat(uint16_t frame) { return LeRecord(4).u8(0, 3).u16(2, frame).b; }

Bytes specialFish(uint32_t fishType, uint32_t mainId, uint16_t createFrame, uint32_t trackAndFrame) {
    return LeRecord(28).u8(0, 21).u16(2, createFrame).u32(4, fishType).u32(8, trackAndFrame).u32(12, mainId).b;
}

Bytes stoneBossAppear(uint8_t fishType, int64_t leaveStamp, const std::array<int32_t, 4>& roomBuffs) {
    LeRecord r(32);
    r.u8(0, 64).u8(1, fishType).u64(8, uint64_t(leaveStamp));
    for (size_t i = 0; i < roomBuffs.size(); ++i) r.u32(16 + 4 * i, uint32_t(roomBuffs[i]));
    return r.b;
}

}  // namespace localop::rizoda
