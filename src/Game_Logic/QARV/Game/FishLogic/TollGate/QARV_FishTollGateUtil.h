/*
 * Defines one gate's values, the list-based record they are stored in, and a static helper that
 * owns the process-wide map. A record fills the map, and game code then asks the helper by gate
 * id.
 */
#pragma once
// The toll-gate table (stages of the table's fish programme) and its packed record.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

class QARV_TollGateInfoDef {
public:
    int32_t iTollGateBackID = 0;
    int32_t iTollGateConTime = 0;  // seconds
    // Links gates into a chain by id; a cycle is allowed.
    int32_t iNextTollGateID = 0;
    int32_t iFishRandSwatchID = 0;
    int32_t iFishFixedLinupID = 0;
    void Rest() { *this = QARV_TollGateInfoDef{}; }
};

using QARV_TollGateTable = std::map<int32_t, QARV_TollGateInfoDef>;

// Index i across the six lists describes one gate, so they must stay equally long.
class QARV_FishTollGateData {
public:
    static constexpr const char* kKind = "QARV_FishTollGateData";
    std::vector<int32_t> m_iIndex;
    std::vector<int32_t> m_iTollGateBackID;
    std::vector<int32_t> m_iTollGateConTime;
    std::vector<int32_t> m_iNextTollGateID;
    std::vector<int32_t> m_iFishRandSwatchID;
    std::vector<int32_t> m_iFishFixedLinupID;

    // False (table untouched) when the six lists differ in length.
    bool Decompression(QARV_TollGateTable& table) const;
    // Replaces the lists' former content and returns true in every case.
    bool Compression(const QARV_TollGateTable& table);
    std::vector<uint8_t> ToBytes() const;
    static std::unique_ptr<QARV_FishTollGateData> FromBytes(std::span<const uint8_t> bytes);
};

class QARV_FishTollGateUtil {
public:
    static constexpr const char* TOLL_GATE_DATA_PATH = "torvekby1/game/fish_script/toll_gate";
    static inline QARV_TollGateTable m_mapTollGate;
    // True once the load callback has run; clearing the map does not lower it.
    static inline bool g_bLoadTollGateOk = false;

    static void LoadAllTollGateData();
    static void SetTollGateData(const QARV_FishTollGateData& record);
    static bool SetTollGateBytes(std::span<const uint8_t> bytes);
    // Null for an unknown id; do not keep the pointer across ClearAllTollGate.
    static const QARV_TollGateInfoDef* GetTollGate(int32_t id);
    static int32_t GetNextTollGateID(int32_t id);
    static void CheckData();
    static void ClearAllTollGate() { m_mapTollGate.clear(); }
    // Tool side: ids 1, 2, 3 of 600 s each, in a cycle.
    static void ParseAllTollGateData(QARV_TollGateTable& table);
};
