#pragma once
// The fields of the first fishing game's table records that carry several
// values. Bit 0 is the least significant; shifts go through the engine's
// unsigned helpers, so no value from the wire can overflow or shift past its
// width.
#include <cstdint>
#include <optional>

#include "engine/core/Numeric.h"

class By_UdpPacked {
public:
    // ---- seat and code byte (cChangGunInfo, cResultAndPos, cPosResult):
    // bet index or result 0-5 (0 = success), seat 6-7 ----
    static constexpr uint8_t SeatByte(uint32_t value, uint32_t seat) {
        return uint8_t((value & 0x3F) | engine::shl32(seat & 3, 6));
    }
    static constexpr uint32_t SeatOf(uint8_t b) { return engine::shr32(uint32_t(b), 6); }
    static constexpr uint32_t ValueOf(uint8_t b) { return b & 0x3Fu; }

    // ---- fish identity (iFishInfo of a dead fish and of a lock): main id
    // 14-31, sub id 9-13, type 2-8; from the server bit 0 = drops follow,
    // bit 1 = pool share ----
    static constexpr uint32_t MAX_MAIN_ID = 0x3FFFF;  // 18 bits
    static constexpr uint32_t MAX_SUB_ID = 0x1F;      // 5 bits
    static constexpr uint32_t MAX_FISH_TYPE = 0x7F;   // 7 bits
    // None (logged) when a field does not fit its bits: a wrapped value would
    // name another fish.
    static std::optional<uint32_t> PackFish(uint32_t mainId, uint32_t subId, uint32_t fishType);
    static constexpr uint32_t FishMainId(uint32_t v) { return engine::shr32(uint32_t(v), 14); }
    static constexpr uint32_t FishSubId(uint32_t v) { return engine::shr32(uint32_t(v), 9) & 0x1F; }
    static constexpr uint32_t FishTypeOf(uint32_t v) { return engine::shr32(uint32_t(v), 2) & 0x7F; }
    static constexpr bool HasDropInfo(uint32_t v) { return v & 1; }
    static constexpr bool IsPoolShare(uint32_t v) { return engine::shr32(uint32_t(v), 1) & 1; }

    // ---- dead-fish list of the scripts' bomb call: type 0-6, sub id 7-11,
    // main id 12-31 ----
    static constexpr uint32_t BombFishTypeOf(uint32_t v) { return v & 0x7F; }
    static constexpr uint32_t BombFishSubId(uint32_t v) { return engine::shr32(uint32_t(v), 7) & 0x1F; }
    static constexpr uint32_t BombFishMainId(uint32_t v) { return engine::shr32(uint32_t(v), 12); }
    static constexpr uint32_t BombFish(uint32_t mainId, uint32_t subId, uint32_t fishType) {
        return engine::shl32(mainId & 0xFFFFF, 12) | engine::shl32(subId & 0x1F, 7) | (fishType & 0x7F);
    }

    // ---- iPosAndFishNum (uint16): seat 0-1, client flag 2, entries 4-15 ----
    static constexpr uint16_t PosAndFishNum(uint32_t seat, uint32_t fishNum) {
        return uint16_t(engine::shl32(fishNum & 0xFFF, 4) | 4u | (seat & 3));
    }
    static constexpr uint32_t PosOf(uint16_t v) { return v & 3u; }
    static constexpr uint32_t FishNumOf(uint16_t v) { return engine::shr32(uint32_t(v), 4); }

    // ---- iSkillLeftTime: seconds left, rage 0-9, multiple shot 10-19, lock 20-29 ----
    static constexpr uint32_t RageSecondsOf(uint32_t v) { return v & 0x3FF; }
    static constexpr uint32_t MultiShotSecondsOf(uint32_t v) { return engine::shr32(uint32_t(v), 10) & 0x3FF; }
    static constexpr uint32_t LockSecondsOf(uint32_t v) { return engine::shr32(uint32_t(v), 20) & 0x3FF; }
    static constexpr uint32_t SkillLeftTime(uint32_t rage, uint32_t multi, uint32_t lock) {
        return (rage & 0x3FF) | engine::shl32(multi & 0x3FF, 10) | engine::shl32(lock & 0x3FF, 20);
    }
    // Skill times arrive in seconds; the logic counts 50 ms frames.
    static constexpr int32_t FramesOfSeconds(uint32_t seconds) { return int32_t(seconds & 0x3FF) * 20; }

    // ---- iFishNumDataLen (uint32): fish entries 0-7, whole message length 8-31 ----
    static constexpr uint32_t FishNumDataLen(uint32_t fishNum, uint32_t messageLen) {
        return engine::shl32(messageLen & 0xFFFFFF, 8) | (fishNum & 0xFF);
    }
    static constexpr uint32_t FishNumOfDataLen(uint32_t v) { return v & 0xFF; }
    static constexpr uint32_t MessageLenOf(uint32_t v) { return engine::shr32(uint32_t(v), 8); }

    // ---- cResutAndTGID (login result 0-1, 0 refused) and cShowEffect
    // (effect 0-1): toll gate 2-7 in both ----
    static constexpr uint32_t LoginResultOf(uint8_t v) { return v & 3u; }
    static constexpr uint32_t ShowEffectOf(uint8_t v) { return v & 3u; }
    static constexpr uint32_t TollGateOf(uint8_t v) { return engine::shr32(uint32_t(v), 2); }

    // ---- cTGSwatchAndLineup (uint16): random swatch 0-7, line-up 8-15 ----
    static constexpr uint32_t SwatchOf(uint16_t v) { return v & 0xFFu; }
    static constexpr uint32_t LineupOf(uint16_t v) { return engine::shr32(uint32_t(v), 8); }

    // ---- iTrackAndFrame: track or script 0-15, frame 16-31 ----
    static constexpr uint32_t TrackOf(uint32_t v) { return v & 0xFFFF; }
    static constexpr uint32_t FrameOf(uint32_t v) { return engine::shr32(uint32_t(v), 16); }

    // ---- iExtraInfo of a special fish ----
    static constexpr bool IsGodLampFish(uint32_t v) { return (v & 0x40) != 0; }
    static constexpr bool IsBossArrival(uint32_t v) { return (v & 0xA) == 0xA; }

    // ---- cUseGunType: bet index 2-7 ----
    static constexpr uint32_t UseGunBetIndexOf(uint8_t v) { return engine::shr32(uint32_t(v), 2); }

    // ---- cPosAndcNum of the bomb request: fish count 0-4, seat 5-7 ----
    static constexpr uint8_t BombPosAndNum(uint32_t seat, uint32_t fishNum) {
        return uint8_t(engine::shl32(seat & 7, 5) | (fishNum & 0x1F));
    }
    static constexpr uint32_t BombSeatOf(uint8_t v) { return engine::shr32(uint32_t(v), 5); }
    static constexpr uint32_t BombFishNumOf(uint8_t v) { return v & 0x1Fu; }
};
