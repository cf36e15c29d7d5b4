#pragma once
// The fields of the second fishing game's table records that carry several
// values. Bit 0 is the least significant; shifts are unsigned, so no value
// from the wire can overflow or shift past its width.
#include <cstdint>

class RiZoda1_UdpPacked {
public:
    // ---- seat and code byte (cChangGunInfo, cResultAndPos, cPosResult):
    // bet index or result 0-5 (0 = success), seat 6-7 ----
    static constexpr uint8_t SeatByte(uint32_t value, uint32_t seat) {
        return uint8_t((value & 0x3F) | ((seat & 3) << 6));
    }
    static constexpr uint32_t SeatOf(uint8_t b) { return uint32_t(b) >> 6; }
    static constexpr uint32_t ValueOf(uint8_t b) { return b & 0x3Fu; }

    // ---- fish reference (iFishInfo): main id 14-31, sub id 9-13, type 2-8
    // where filled; from the server bit 0 = drops follow, bit 1 = pool share ----
    static constexpr uint32_t PackFish(uint32_t mainId, uint32_t subId) {
        return ((mainId & 0x3FFFF) << 14) | ((subId & 0x1F) << 9);
    }
    // Bomb entries and locks carry the type as well.
    static constexpr uint32_t PackFishWithType(uint32_t mainId, uint32_t subId, uint32_t fishType) {
        return PackFish(mainId, subId) | ((fishType & 0x7F) << 2);
    }
    static constexpr uint32_t FishMainId(uint32_t v) { return v >> 14; }
    static constexpr uint32_t FishSubId(uint32_t v) { return (v >> 9) & 0x1F; }
    static constexpr uint32_t FishTypeOf(uint32_t v) { return (v >> 2) & 0x7F; }
    static constexpr bool HasDropInfo(uint32_t v) { return v & 1; }
    static constexpr bool IsPoolShare(uint32_t v) { return (v >> 1) & 1; }

    // ---- iPosAndFishNum (uint16): seat 0-1, client flag 2, entries 4-15 ----
    // What the client sends: bit 2 set.
    static constexpr uint16_t PosAndFishNum(uint32_t seat, uint32_t fishNum) {
        return uint16_t(((fishNum & 0xFFF) << 4) | 4 | (seat & 3));
    }
    static constexpr uint32_t PosOf(uint16_t v) { return v & 3u; }
    static constexpr uint32_t FishNumOf(uint16_t v) { return uint32_t(v) >> 4; }

    // ---- killed-fish type of a net result, decimal: type + 1000 x extra
    // multiple + 1,000,000 x die delay (tenths of a second) ----
    static constexpr int32_t KilledFishType(int32_t v) { return v % 1000; }
    static constexpr int32_t KilledFishMultiple(int32_t v) { return (v % 1000000) / 1000; }
    static constexpr int32_t KilledFishDelay(int32_t v) { return v / 1000000; }

    // ---- iSkillLeftTime: seconds left, rage 0-9, multi-barrel 10-19, lock 20-29 ----
    static constexpr uint32_t RageSecondsOf(uint32_t v) { return v & 0x3FF; }
    static constexpr uint32_t MultiBarrelSecondsOf(uint32_t v) { return (v >> 10) & 0x3FF; }
    static constexpr uint32_t LockSecondsOf(uint32_t v) { return (v >> 20) & 0x3FF; }
    // Skill times arrive in seconds; the logic counts 50 ms frames.
    static constexpr int32_t FramesOfSeconds(uint32_t seconds) { return int32_t(seconds & 0x3FF) * 20; }

    // ---- iFishNumDataLen (uint32): fish entries 0-7, whole message length 8-31 ----
    static constexpr uint32_t FishNumDataLen(uint32_t fishNum, uint32_t messageLen) {
        return ((messageLen & 0xFFFFFF) << 8) | (fishNum & 0xFF);
    }
    static constexpr uint32_t FishNumOfDataLen(uint32_t v) { return v & 0xFF; }
    static constexpr uint32_t MessageLenOf(uint32_t v) { return v >> 8; }

    // ---- cResutAndTGID (login result 0-1, 0 refused) and cShowEffect
    // (effect 0-1): toll gate 2-7 in both ----
    static constexpr uint32_t LoginResultOf(uint8_t v) { return v & 3u; }
    static constexpr uint32_t ShowEffectOf(uint8_t v) { return v & 3u; }
    static constexpr uint32_t TollGateOf(uint8_t v) { return uint32_t(v) >> 2; }

    // ---- cTGSwatchAndLineup (uint16): random swatch 0-7, line-up 8-15 ----
    static constexpr uint32_t SwatchOf(uint16_t v) { return v & 0xFFu; }
    static constexpr uint32_t LineupOf(uint16_t v) { return uint32_t(v) >> 8; }

    // ---- iTrackAndFrame: track or script 0-15, frame 16-31 ----
    static constexpr uint32_t TrackOf(uint32_t v) { return v & 0xFFFF; }
    static constexpr uint32_t FrameOf(uint32_t v) { return v >> 16; }

    // ---- iExtraInfo of a special fish ----
    static constexpr bool IsGodLampFish(uint32_t v) { return (v >> 6) & 1; }
    static constexpr bool IsBossArrival(uint32_t v) { return (v & 0xA) == 0xA; }

    // ---- cUseGunType: bet index 2-7 ----
    static constexpr uint32_t UseGunBetIndexOf(uint8_t v) { return uint32_t(v) >> 2; }

    // ---- cPosAndcNum of the bomb request: fish count 0-4, seat 5-7 ----
    static constexpr uint8_t BombPosAndNum(uint32_t seat, uint32_t fishNum) {
        return uint8_t(((seat & 7) << 5) | (fishNum & 0x1F));
    }
};
