#pragma once
// The stored fish tracks: per track its id, point count and frames per point,
// per point parallel lists (x, y, z, show, animation speed). The 16-bit and
// byte lists are kept as int lists in the stored form.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackPointDef.h"
#include "engine/assets/Asset.h"

class RiZoda1_FishTrackData : public engine::Asset {
public:
    static constexpr const char* kKind = "RiZoda1_FishTrackData";
    explicit RiZoda1_FishTrackData(std::string name = "track") : Asset(std::move(name)) {}
    std::string_view typeName() const override { return kKind; }

    std::vector<uint16_t> m_lisTrackIds;
    std::vector<uint16_t> m_lisTrackSizes;
    std::vector<uint16_t> m_lisTrackDegree;
    std::vector<float> m_lisX, m_lisY, m_lisZ;
    std::vector<float> m_lisX2, m_lisY2, m_lisZ2;  // kept empty
    std::vector<uint8_t> m_lisShow;
    std::vector<uint16_t> m_lisAniSpeed;

    // False (logged) at a track whose id or count exceeds 65,535 or whose
    // degree reaches 65,536; the tracks before it stay packed.
    bool Compression(const RiZoda1_TrackTable& table);
    // A repeated id is logged and skipped. False (table untouched, logged)
    // when the point lists hold fewer entries than the counts announce.
    bool Decompression(RiZoda1_TrackTable& table) const;

    static std::array<uint8_t, 2> ConvertShortToByteArray(uint16_t value);
    static int16_t ConvertByteArrayToShort(std::span<const uint8_t> bytes);
    static uint16_t ConvertByteArrayToUShort(std::span<const uint8_t> bytes);

    std::vector<uint8_t> ToBytes() const;
    static std::shared_ptr<RiZoda1_FishTrackData> FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                            std::string& error);
};
