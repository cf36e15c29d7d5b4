#pragma once
// The packed script table: per script an index entry (id x 65536 + frame
// count), per frame four parallel lists (act frame + 65536 when big, track x
// 65536 + fish type, x, y).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Game_Logic/By/Data/By_FishScriptUtil.h"

class By_FishScriptData {
public:
    static constexpr const char* kKind = "By_FishScriptData";

    std::vector<int32_t> m_lisIndex;
    std::vector<int32_t> m_lisBigFishActFrameIndex;
    std::vector<int32_t> m_iTrackIDFishType;
    std::vector<float> m_iX;
    std::vector<float> m_iY;

    // False (table untouched, logged) when the counts and lists disagree; a
    // repeated script id is logged and skipped.
    bool Decompression(By_ScriptTable& script) const;
    // False (logged) for an id or a count above 65535.
    bool Compression(const By_ScriptTable& script);
    // Truncated x and y plus act frame, fish type and track over all frames.
    static int64_t CheckSum(const By_ScriptTable& script);

    std::vector<uint8_t> ToBytes() const;
    // Null when the bytes are no script table.
    static std::unique_ptr<By_FishScriptData> FromBytes(std::span<const uint8_t> bytes);
};
