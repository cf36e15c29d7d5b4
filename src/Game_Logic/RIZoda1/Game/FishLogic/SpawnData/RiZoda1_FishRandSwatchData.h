#pragma once
// The stored random swatches: per swatch an index entry (id << 16 | entry
// count), per entry parallel lists.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishInSwatchDef.h"
#include "engine/assets/Asset.h"

class RiZoda1_FishRandSwatchData : public engine::Asset {
public:
    static constexpr const char* kKind = "RiZoda1_FishRandSwatchData";
    explicit RiZoda1_FishRandSwatchData(std::string name = "rand") : Asset(std::move(name)) {}
    std::string_view typeName() const override { return kKind; }

    std::vector<int32_t> m_lisIndexAndSize;
    std::vector<int32_t> m_lisMainID;
    std::vector<int32_t> m_lisActFrame;
    std::vector<int32_t> m_lisFishType;
    std::vector<int32_t> m_listTrackOrSrciptId;
    std::vector<int32_t> m_listExistFramesOrTrack;  // empty in older assets

    bool Compression(const RiZoda1_SwatchTable& table);
    // A repeated id is logged and skipped. False (table untouched, logged)
    // when the lists hold fewer entries than the index announces.
    bool Decompression(RiZoda1_SwatchTable& table) const;

    std::vector<uint8_t> ToBytes() const;
    static std::shared_ptr<RiZoda1_FishRandSwatchData> FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                                 std::string& error);
};
