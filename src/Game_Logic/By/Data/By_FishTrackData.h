#pragma once
// The packed track tables: per table a size list (track id x 65536 + point
// count) and a byte list of 6 bytes per point (x x 100 and y x 100 as signed
// 16-bit, heading x 100 as unsigned 16-bit with 360 added when negative, all
// little-endian). Lists 1 big, 2 small, 3 grampus, 4 special.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Game_Logic/By/Data/By_FishTrackUtil.h"

class By_FishTrackData {
public:
    static constexpr const char* kKind = "By_FishTrackData";

    std::vector<int32_t> m_lisTrackAndSize1;
    std::vector<uint8_t> m_lisdata1;
    std::vector<int32_t> m_lisTrackAndSize2;
    std::vector<uint8_t> m_lisdata2;
    std::vector<int32_t> m_lisTrackAndSize3;
    std::vector<uint8_t> m_lisdata3;
    std::vector<int32_t> m_lisTrackAndSize4;
    std::vector<uint8_t> m_lisdata4;

    // Stops at the first table that fails (logged).
    bool Compression(const By_TrackTable& big, const By_TrackTable& small, const By_TrackTable& grampus,
                     const By_TrackTable& special);
    // False (every table untouched, logged) when a size list and its bytes disagree.
    bool Decompression(By_TrackTable& big, By_TrackTable& small, By_TrackTable& grampus,
                       By_TrackTable& special) const;

    static bool _compression(const By_TrackTable& table, std::vector<int32_t>& sizes, std::vector<uint8_t>& data);
    static bool _decompression(const std::vector<int32_t>& sizes, const std::vector<uint8_t>& data,
                               By_TrackTable& table);
    static void ConvertShortToByteArray(int32_t value, uint8_t* out);  // low byte first
    static int16_t ConvertByteArrayToShort(const uint8_t* in);
    static uint16_t ConvertByteArrayToUShort(const uint8_t* in);

    std::vector<uint8_t> ToBytes() const;
    static std::unique_ptr<By_FishTrackData> FromBytes(std::span<const uint8_t> bytes);
};
