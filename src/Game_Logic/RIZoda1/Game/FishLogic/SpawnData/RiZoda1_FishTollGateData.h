#pragma once
// The stored toll gates: six parallel lists, one element per toll gate.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_TollGateInfoDef.h"
#include "engine/assets/Asset.h"

class RiZoda1_FishTollGateData : public engine::Asset {
public:
    static constexpr const char* kKind = "RiZoda1_FishTollGateData";
    explicit RiZoda1_FishTollGateData(std::string name = "tollgate") : Asset(std::move(name)) {}
    std::string_view typeName() const override { return kKind; }

    std::vector<int32_t> m_iIndex;
    std::vector<int32_t> m_iTollGateBackID;
    std::vector<int32_t> m_iTollGateConTime;
    std::vector<int32_t> m_iNextTollGateID;
    std::vector<int32_t> m_iFishRandSwatchID;
    std::vector<int32_t> m_iFishFixedLinupID;

    // Logs the entry count and the sum of every value.
    bool Compression(const RiZoda1_TollGateTable& table);
    // A repeated id is logged and skipped; false (table untouched, logged)
    // when a list is shorter than the index.
    bool Decompression(RiZoda1_TollGateTable& table) const;

    std::vector<uint8_t> ToBytes() const;
    static std::shared_ptr<RiZoda1_FishTollGateData> FromBytes(std::string name, std::span<const uint8_t> bytes,
                                                               std::string& error);
};
