#pragma once
// The stored line-ups: per line-up its id and window count, per window its
// frames and fish count, per fish three values (script, act frame, main id).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_LineupInfoDef.h"
#include "engine/assets/Asset.h"

class RiZoda1_FishLineUpData : public engine::Asset {
public:
    static constexpr const char* kKind = "RiZoda1_FishLineUpData";
    explicit RiZoda1_FishLineUpData(std::string name = "lineup") : Asset(std::move(name)) {}
    std::string_view typeName() const override { return kKind; }

    std::vector<int32_t> m_lisIndex;
    std::vector<int32_t> m_lisLineupNum;
    std::vector<int32_t> m_lisStarFrame;
    std::vector<int32_t> m_lisEndFrame;
    std::vector<int32_t> m_lisFishInLineupNum;
    std::vector<int32_t> m_lisFishInLineupContent;

    // Replaces the lists' contents (packing twice gives the same asset).
    bool Compression(const RiZoda1_LineupTable& table);
    // Reads the lists by position and leaves them intact, so an asset unpacks
    // any number of times. A repeated id is logged and skipped; false (table
    // untouched, logged) when the counts and the lists disagree.
    bool Decompression(RiZoda1_LineupTable& table) const;

    std::vector<uint8_t> ToBytes() const;
    static std::shared_ptr<RiZoda1_FishLineUpData> FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                             std::string& error);
};
