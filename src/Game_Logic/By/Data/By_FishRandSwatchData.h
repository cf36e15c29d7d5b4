#pragma once
// The packed swatch table: per swatch id x 65536 + entry count; per entry
// main id x 65536 + act frame, and fish type x 2^24 + track or script x 2^14
// + exist frames or track.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Game_Logic/By/Data/By_FishRandSwatchUtil.h"

class By_FishRandSwatchData {
public:
    static constexpr const char* kKind = "By_FishRandSwatchData";

    std::vector<int32_t> m_lisIndexAndSize;
    std::vector<int32_t> m_lisMainIDActFrame;
    std::vector<int32_t> m_lisFishTypeTrackOrScriptIDExistFramesOrTrack;

    // The fields share one int: a fish type above 127, a track or script
    // above 1023 or an exist value above 16383 would come back as another
    // value, so packing refuses them (logged), as it does ids above 65535.
    bool Compression(const By_SwatchTable& swatch);
    // False (table untouched, logged) when the counts and lists disagree; a
    // repeated swatch id is logged and skipped.
    bool Decompression(By_SwatchTable& swatch) const;

    struct Sums {
        int64_t all = 0, types = 0, trackOrScript = 0, exist = 0;
    };
    static Sums CheckSums(const By_SwatchTable& swatch);

    std::vector<uint8_t> ToBytes() const;
    static std::unique_ptr<By_FishRandSwatchData> FromBytes(std::span<const uint8_t> bytes);
};
