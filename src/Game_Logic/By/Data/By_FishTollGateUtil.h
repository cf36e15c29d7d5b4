#pragma once
// The stage (toll gate) table by stage id: each stage's background, length,
// successor, swatch and line-up. Loaded once per run from the packed asset
// TOLL_GATE_DATA_PATH.
#include <cstdint>
#include <map>

struct By_TollGateInfoDef {
    int32_t iTollGateBackID = 0;
    int32_t iTollGateConTime = 0;  // seconds
    int32_t iNextTollGateID = 0;
    int32_t iFishRandSwatchID = 0;
    int32_t iFishFixedLinupID = 0;
    void Rest() { *this = {}; }
};

class By_FishTollGateData;

using By_TollGateTable = std::map<int32_t, By_TollGateInfoDef>;

class By_FishTollGateUtil {
public:
    By_FishTollGateUtil() = delete;

    static constexpr const char* TOLL_GATE_DATA_PATH = "by/game/fish_script/toll_gate";

    static inline By_TollGateTable m_mapTollGate;
    static inline bool g_bLoadTollGateOk = false;

    static void LoadAllTollGateData();
    static bool SetTollGateData(const By_FishTollGateData& tollGateData);
    // Null when the table does not hold the id.
    static const By_TollGateInfoDef* GetTollGate(int32_t iTollGateID);
    // 0 for a stage the table does not hold.
    static int32_t GetNextTollGateID(int32_t iTollGateID);
    static void ClearAllTollGate();
    // Logs "Data check6 size:" and " sum:" (every id and field).
    static int64_t CheckData();
};
