#pragma once
// The packed line-up table: six int lists in table order (ids, phase counts,
// phase starts, ends and group counts, three values per group start).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Game_Logic/By/Data/By_FishLineupUtil.h"

class By_FishLineUpData {
public:
    static constexpr const char* kKind = "By_FishLineUpData";

    std::vector<int32_t> m_lisIndex;
    std::vector<int32_t> m_lisLineupNum;
    std::vector<int32_t> m_lisStarFrame;
    std::vector<int32_t> m_lisEndFrame;
    std::vector<int32_t> m_lisFishInLineupNum;
    std::vector<int32_t> m_lisFishInLineupContent;

    // Appends to the lists (start from an empty record).
    bool Compression(const By_LineupTable& lineup);
    // Reads with running positions and leaves the lists as they are, so one
    // record unpacks any number of times. False (table untouched, logged)
    // when the counts run past the lists or leave values over; a repeated
    // line-up id is logged and skipped.
    bool Decompression(By_LineupTable& lineup) const;

    std::vector<uint8_t> ToBytes() const;
    static std::unique_ptr<By_FishLineUpData> FromBytes(std::span<const uint8_t> bytes);
};
