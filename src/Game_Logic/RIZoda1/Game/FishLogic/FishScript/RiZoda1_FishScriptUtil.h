#pragma once
// The class-wide fish-script table, filled from the stored script asset.
#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_ScriptFrameDef.h"

class RiZoda1_FishScriptData;

class RiZoda1_FishScriptUtil {
public:
    RiZoda1_FishScriptUtil() = delete;

    static inline RiZoda1_ScriptTable m_mapVcScriptFrame;
    static inline bool g_bLoadScriptOk = false;

    // Empties the table and reloads it from FISH_SCRIPT_LOAD + "group"; the
    // flag rises only when that asset is a script asset.
    static void LoadAllScriptData();
    static bool SetFishScriptData(const RiZoda1_FishScriptData& data);
    // The frames of a script, or null.
    static const std::vector<RiZoda1_ScriptFrameDef>* GetScriptInfoByID(int32_t scriptId);
    static const std::vector<RiZoda1_ScriptFrameDef>* GetScript(int32_t scriptId) { return GetScriptInfoByID(scriptId); }
    static bool WhetherHaveScript(int32_t scriptId) { return m_mapVcScriptFrame.contains(scriptId); }
    static bool IsAlreadyLoaded() { return !m_mapVcScriptFrame.empty(); }
    static void ClearAllScriptData() { m_mapVcScriptFrame.clear(); }
    // 2 big and small fish, 1 big only, 0 small only, no frames or unknown.
    static uint8_t GetScriptIdContainsFishType(int32_t scriptId);
    // Logs the script count and a check sum over all frames.
    static void DataCheck();
};
