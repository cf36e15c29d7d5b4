#pragma once
// The class-wide fish-script table, filled from the stored script asset.
// The table core owns this; kept here until it lands.
#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_ScriptFrameDef.h"

class RiZoda1_FishScriptUtil {
public:
    RiZoda1_FishScriptUtil() = delete;

    static inline RiZoda1_ScriptTable m_mapVcScriptFrame;
    static inline bool g_bLoadScriptOk = false;

    // Empties the table and reloads it from FISH_SCRIPT_LOAD + "group"; the
    // flag rises only when that asset is a script asset.
    static void LoadAllScriptData();
    // The frames of a script, or null.
    static const std::vector<RiZoda1_ScriptFrameDef>* GetScript(int32_t scriptId);
};
