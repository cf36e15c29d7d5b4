#pragma once
// The packed stage table: six parallel int lists, one entry per stage.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Game_Logic/By/Data/By_FishTollGateUtil.h"

class By_FishTollGateData {
public:
    static constexpr const char* kKind = "By_FishTollGateData";

    std::vector<int32_t> m_iIndex;
    std::vector<int32_t> m_iTollGateBackID;
    std::vector<int32_t> m_iTollGateConTime;
    std::vector<int32_t> m_iNextTollGateID;
    std::vector<int32_t> m_iFishRandSwatchID;
    std::vector<int32_t> m_iFishFixedLinupID;

    bool Compression(const By_TollGateTable& table);
    // False (table untouched, logged) when the lists differ in length; a
    // repeated stage id is logged and skipped.
    bool Decompression(By_TollGateTable& table) const;
    // Every stage id and every field, summed.
    static int64_t CheckSum(const By_TollGateTable& table);

    std::vector<uint8_t> ToBytes() const;
    static std::unique_ptr<By_FishTollGateData> FromBytes(std::span<const uint8_t> bytes);
};
