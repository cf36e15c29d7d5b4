#pragma once
// The packed track record of the track assets: per table an index list
// (track id x 65536 + point count) and 6 bytes per point.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"

class QARV_FishTrackData {
public:
    static constexpr const char* kKind = "QARV_FishTrackData";

    std::vector<int32_t> m_lisTrackAndSize1;
    std::vector<uint8_t> m_lisdata1;
    std::vector<int32_t> m_lisTrackAndSize2;
    std::vector<uint8_t> m_lisdata2;
    std::vector<int32_t> m_lisTrackAndSize3;
    std::vector<uint8_t> m_lisdata3;

    // False (tables untouched) when the index lists and the bytes disagree.
    bool Decompression(QARV_TrackTable& big, QARV_TrackTable& small, QARV_TrackTable& grampus) const;
    // Tool side: false on an id, count or coordinate that does not fit.
    bool Compression(const QARV_TrackTable& big, const QARV_TrackTable& small, const QARV_TrackTable& grampus);

    std::vector<uint8_t> ToBytes() const;
    static std::unique_ptr<QARV_FishTrackData> FromBytes(std::span<const uint8_t> bytes);

    static void ConvertShortToByteArray(int16_t v, uint8_t out[2]);
    static void ConvertShortToByteArray(uint16_t v, uint8_t out[2]);
    static int16_t ConvertByteToShort(uint8_t lo, uint8_t hi);
    static uint16_t ConvertByteToUshort(uint8_t lo, uint8_t hi);
    static int16_t ConvertByteArrayToShort(const uint8_t* bytes);
    static uint16_t ConvertByteArrayToUShort(const uint8_t* bytes);
};
