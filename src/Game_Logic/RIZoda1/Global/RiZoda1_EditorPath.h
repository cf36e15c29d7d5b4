/*
 * Holds the path beginnings from which asset names are built, as writable strings for the running
 * game and as compile-time constants for the data tools.
 */
#pragma once
// Fixed asset folders of the second fishing game. The run-time ones are
// prefixes: a number or name is appended to each.
#include <string>

class RiZoda1_EditorPath {
public:
    RiZoda1_EditorPath() = delete;

    // Shared by every file that includes this header: an assignment is seen everywhere and lasts,
    // since Reset restores nothing.
    static inline std::string FISH_SCRIPT_LOAD = "rizoda1/game/fish_script3d/";
    static inline std::string FISH_ANIMATION_LOAD = "rizoda1/game/fish/animation/";
    static inline std::string FISH_MODEL_LOAD = "rizoda1/game/fish/prefab/";
    static inline std::string GUN_MODEL_PATH = "rizoda1/game/gun_info/prefab/";
    static inline std::string GUN_BASE_PATH = "rizoda1/game/gun_base/prefab/gun_base";
    // Ends in a name stem, not a folder, so the suffix joins the file name: "3" gives
    // "rizoda1/game/shot/prefab/shot_3".
    static inline std::string SHOT_MODEL_PATH = "rizoda1/game/shot/prefab/shot_";
    static inline std::string SHOT_KB_MODEL_PATH = "rizoda1/game/shot/prefab/shot_kb";
    static inline std::string NET_MODEL_PATH = "rizoda1/game/net/prefab/net_";
    static inline std::string GOLD_MODEL_PATH = "rizoda1/game/gold/gold_";

    // Content-creation folders (the data tools).
    static constexpr const char* FISH_SCRIPT_IN = "Assets/Game_Resource/rizoda1/export/fish_script/";
    static constexpr const char* FISH_SCRIPT_OUT = "Assets/Resources/rizoda1/game/fish_script/";
    static constexpr const char* FISH_ANIMATION_IN = "Assets/Game_Resource/rizoda1/game/fish/prefab/";
    // Without "Assets/Resources/" this equals FISH_ANIMATION_LOAD, so change both together or the
    // game looks where the tool did not write. FISH_MODEL_OUT and FISH_MODEL_LOAD pair up the same
    // way.
    static constexpr const char* FISH_ANIMATION_OUT = "Assets/Resources/rizoda1/game/fish/animation/";
    static constexpr const char* FISH_PROFILES_IN = "/Game_Resource/rizoda1/export/profiles/";
    static constexpr const char* FISH_PROFILES_ASSET = "Assets/Resources/rizoda1/game/profiles/";
    // The same folder as FISH_ANIMATION_IN: the prefabs there are the input for both models and
    // animations.
    static constexpr const char* FISH_MODEL_IN = "Assets/Game_Resource/rizoda1/game/fish/prefab/";
    static constexpr const char* FISH_MODEL_OUT = "Assets/Resources/rizoda1/game/fish/prefab/";
    static constexpr const char* FISH_PROFILES_OUT = "by_profiles/";

    // The folders keep their values.
    static void Reset() {}
};
