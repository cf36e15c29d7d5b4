#pragma once
// The table of fish scripts by script id, loaded once per run from the packed
// asset SCRIPT_DATA_PATH; the source reader is for the tools.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/By/Data/By_FishScript.h"

class By_FishScriptData;

using By_ScriptTable = std::map<int32_t, By_ScriptFrames>;

class By_FishScriptUtil {
public:
    By_FishScriptUtil() = delete;

    static constexpr const char* SCRIPT_DATA_PATH = "by/game/fish_script/script";

    static inline By_ScriptTable m_mapVcScriptFrame;
    static inline bool g_bLoadScriptOk = false;

    static By_ScriptFrames GetScriptInfoByID(int32_t iScriptID);
    static bool WhetherHaveScript(int32_t iScriptID) { return m_mapVcScriptFrame.count(iScriptID) > 0; }
    static bool IsAlreadyLoaded() { return !m_mapVcScriptFrame.empty(); }
    // 2 big and small frames, 1 big only, 0 otherwise (also for no script).
    static uint8_t GetScriptIdContainsFishType(int32_t iScriptID);

    static void LoadAllScriptData();
    static bool SetFishScriptData(const By_FishScriptData& scriptData);
    static void ClearAllScriptData();
    // Logs "Data check4 size:" and " sum:" for comparing with the packer's line.
    static int64_t DataCheck();
    // Tool side: reads a scrambled source into dicData; false (logged) when
    // the file is empty or a record is malformed (what was read stays).
    static bool ParseFishScriptFile(const std::string& theSrcPath, By_ScriptTable& dicData);
    static bool ParseFishScriptText(std::vector<uint8_t> bytes, By_ScriptTable& dicData);
};
