#pragma once
// The fields of the table records that carry several values. Bit 0 is the
// least significant; every shift is unsigned, so no value from the wire can
// overflow or shift past its width.
#include <cstdint>

class QARV_UdpPacked {
public:
    // ---- packed fish (uint64): type 18-35, sub id 36-45, main id 46-63; the
    // server also sends the random multiple 0-15, extra-info 16, award pool 17 ----
    static constexpr uint64_t PackFish(uint32_t mainId, uint32_t subId, uint32_t fishType) {
        return (uint64_t(mainId & 0x3FFFF) << 46) | (uint64_t(subId & 0x3FF) << 36) |
               (uint64_t(fishType & 0x3FFFF) << 18);
    }
    static constexpr uint32_t FishType(uint64_t v) { return uint32_t((v >> 18) & 0x3FFFF); }
    static constexpr uint32_t FishSubId(uint64_t v) { return uint32_t((v >> 36) & 0x3FF); }
    static constexpr uint32_t FishMainId(uint64_t v) { return uint32_t(v >> 46); }
    // 0: use the fish's own value.
    static constexpr uint32_t RandomMultiple(uint64_t v) { return uint32_t(v & 0xFFFF); }
    // A QARV_DeadFishExtraInfoDef follows this fish record.
    static constexpr bool HasExtraInfo(uint64_t v) { return (v >> 16) & 1; }
    static constexpr bool IsAwardPoolFish(uint64_t v) { return (v >> 17) & 1; }

    // ---- seat-and-value byte (cChangGunInfo, cResultAndPos, cPosResult) ----
    static constexpr uint8_t SeatByte(uint32_t value, uint32_t seat) {
        return uint8_t((value & 0x3F) + (seat & 3) * 64);
    }
    static constexpr uint32_t SeatOf(uint8_t b) { return b >> 6; }
    static constexpr uint32_t ValueOf(uint8_t b) { return b & 0x3F; }

    // ---- iPosAndFishNum (uint16): seat 0-1, client flag 2, count 4-15 ----
    // What the client sends: bit 2 set, bit 3 zero.
    static constexpr uint16_t PosAndFishNum(uint32_t seat, uint32_t fishNum) {
        return uint16_t(((fishNum & 0xFFF) << 4) | 4 | (seat & 3));
    }
    static constexpr uint32_t PosOf(uint16_t v) { return v & 3; }
    static constexpr uint32_t FishNumOf(uint16_t v) { return uint32_t(v) >> 4; }

    // ---- iFishNumDataLen (uint32): fish records 0-7, whole message length 8-31 ----
    static constexpr uint32_t FishNumDataLen(uint32_t fishNum, uint32_t messageLen) {
        return ((messageLen & 0xFFFFFF) << 8) | (fishNum & 0xFF);
    }
    static constexpr uint32_t FishNumOfDataLen(uint32_t v) { return v & 0xFF; }
    static constexpr uint32_t MessageLenOf(uint32_t v) { return v >> 8; }

    // ---- cResutAndTGID: login result 0-1 (0 refused), toll gate 2-7 ----
    static constexpr uint32_t LoginResultOf(uint8_t v) { return v & 3; }
    // ---- cShowEffect: effect 0-1, toll gate 2-7 ----
    static constexpr uint32_t ShowEffectOf(uint8_t v) { return v & 3; }
    // The toll gate id of cResutAndTGID and cShowEffect.
    static constexpr uint32_t TollGateOf(uint8_t v) { return v >> 2; }

    // ---- cTGSwatchAndLineup (uint16): random swatch 0-7, line-up 8-15 ----
    static constexpr uint32_t SwatchOf(uint16_t v) { return v & 0xFF; }
    static constexpr uint32_t LineupOf(uint16_t v) { return uint32_t(v) >> 8; }

    // ---- iTrackAndFrame (uint32): track or script 0-15, frame 16-31 ----
    static constexpr uint32_t TrackOf(uint32_t v) { return v & 0xFFFF; }
    static constexpr uint32_t FrameOf(uint32_t v) { return v >> 16; }
    // The fill notice reads the frame as a signed 16-bit value.
    static constexpr int32_t SignedFrameOf(uint32_t v) { return int16_t(uint16_t(v >> 16)); }

    // ---- iExtraInfo of a special fish ----
    static constexpr bool IsGodLampFish(uint32_t v) { return (v >> 6) & 1; }
    static constexpr bool IsBossArrival(uint32_t v) { return (v & 0xA) == 0xA; }

    // ---- cUseGunType: bet index 2-7 (0-1 reserved) ----
    static constexpr uint32_t UseGunBetIndexOf(uint8_t v) { return v >> 2; }

    // ---- status notice: cContinuedTime and iExtraData ----
    // Frames of 50 ms: bits 0-6 counted in seconds, or in minutes with bit 7.
    static constexpr int32_t ContinueFramesOf(uint8_t v) { return (v & 0x7F) * ((v & 0x80) ? 1200 : 20); }
    static constexpr bool ImmuneBulletOf(uint32_t v) { return (v >> 17) & 1; }
    static constexpr uint32_t FastTimesOf(uint32_t v) { return (v >> 18) & 7; }
    static constexpr uint32_t SlowTimesOf(uint32_t v) { return (v >> 21) & 7; }
    static constexpr bool StopOf(uint32_t v) { return (v >> 24) & 1; }
    static constexpr uint32_t SpeStatusOf(uint32_t v) { return v >> 25; }
};
