#pragma once
// The packed script record: per script an index entry (id x 65536 + entry
// count), per entry parallel int32 lists.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScript.h"

class QARV_FishScriptData {
public:
    static constexpr const char* kKind = "QARV_FishScriptData";

    std::vector<int32_t> m_lisIndex;
    std::vector<int32_t> m_lisBigFishActFrameIndex;
    std::vector<int32_t> m_iTrackIDFishType;
    std::vector<int32_t> m_iX;
    std::vector<int32_t> m_iY;  // 3D form only
    std::vector<int32_t> m_iz;

    // False (table untouched) when the lists disagree; a repeated id keeps the first.
    bool Decompression(QARV_ScriptTable& table, bool b3D) const;
    bool Compression(const QARV_ScriptTable& table, bool b3D);

    std::vector<uint8_t> ToBytes() const;
    static std::unique_ptr<QARV_FishScriptData> FromBytes(std::span<const uint8_t> bytes);
};
