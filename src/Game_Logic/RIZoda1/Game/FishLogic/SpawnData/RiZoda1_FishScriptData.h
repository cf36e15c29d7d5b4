#pragma once
// The stored fish scripts: per script an index entry (id << 16 | frame
// count), per frame parallel lists.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_ScriptFrameDef.h"
#include "engine/assets/Asset.h"

class RiZoda1_FishScriptData : public engine::Asset {
public:
    static constexpr const char* kKind = "RiZoda1_FishScriptData";
    explicit RiZoda1_FishScriptData(std::string name = "group") : Asset(std::move(name)) {}
    std::string_view typeName() const override { return kKind; }

    std::vector<int32_t> m_lisIndex;
    std::vector<int32_t> m_lisBigFishActFrameIndex;  // act frame, + 0x10000 for a big fish
    std::vector<int32_t> m_iTrackIDFishType;         // track << 16 | fish type
    std::vector<float> m_iX;
    std::vector<float> m_iY;
    std::vector<float> m_iZ;

    // False (logged) when an id or a frame count does not fit 16 bits; what
    // was packed before stays.
    bool Compression(const RiZoda1_ScriptTable& table);
    // A repeated id is logged and skipped. False (table untouched, logged)
    // when the lists hold fewer frames than the index announces.
    bool Decompression(RiZoda1_ScriptTable& table) const;

    std::vector<uint8_t> ToBytes() const;
    static std::shared_ptr<RiZoda1_FishScriptData> FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                             std::string& error);
};
