#pragma once
// The script table, decoded once per run and shared read-only by the groups.
#include <cstdint>
#include <span>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_FishScript.h"

class QARV_FishScriptData;

class QARV_FishScriptUtil {
public:
    static constexpr const char* SCRIPT_DATA_PATH = "torvekby1/game/fish_script/script";
    static inline QARV_ScriptTable m_mapVcScriptFrame;
    static inline bool g_bLoadScriptOk = false;

    static void LoadAllScriptData();
    static void SetFishScriptData(const QARV_FishScriptData& record);
    static bool SetFishScriptBytes(std::span<const uint8_t> bytes);
    static std::shared_ptr<const QARV_ScriptFrameList> GetScriptInfoByID(int32_t scriptID);
    static bool WhetherHaveScript(int32_t scriptID) { return m_mapVcScriptFrame.count(scriptID) != 0; }
    static bool IsAlreadyLoaded() { return !m_mapVcScriptFrame.empty(); }
    static void ClearAllScriptData() { m_mapVcScriptFrame.clear(); }
    // 2: big and small fish, 1: small only, 0: big only, empty or absent.
    static uint8_t GetScriptIdContainsFishType(int32_t scriptID);
    static void DataCheck();

    // Tool side.
    static void ParseFishScriptFile(const std::string& path, QARV_ScriptTable& table);
    static void ParseFishScriptText(std::span<const uint8_t> scrambled, QARV_ScriptTable& table);
};
