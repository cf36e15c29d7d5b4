/*
 * Holds path strings only, with names ending in IN, OUT and LOAD for the stages of one asset
 * family. A LOAD path is the OUT path without its leading "Assets/Resources/", so the two must
 * change together.
 */
#pragma once
// Asset path constants of the first fishing game (the export folders of the
// editor tools and the paths the game loads from).
class By_EditorPath {
public:
    By_EditorPath() = delete;

    static constexpr const char* FISH_SCRIPT_IN = "Assets/Game_Resource/by/export/fish_script/";
    static constexpr const char* FISH_SCRIPT_OUT = "Assets/Resources/by/game/fish_script/";
    // Matches FISH_SCRIPT_OUT with "Assets/Resources/" removed, the form in which Unity resource
    // paths are given.
    static constexpr const char* FISH_SCRIPT_LOAD = "by/game/fish_script/";
    static constexpr const char* FISH_ANIMATION_IN = "Assets/Game_Resource/by/game/fish/prefab/";
    static constexpr const char* FISH_ANIMATION_OUT = "Assets/Resources/by/game/fish/animation/";
    static constexpr const char* FISH_ANIMATION_LOAD = "by/game/fish/animation/";
    // Unlike the other IN paths this starts with a slash and lacks "Assets", so it must be joined
    // to a base folder that has no trailing slash.
    static constexpr const char* FISH_PROFILES_IN = "/Game_Resource/by/export/profiles/";
    static constexpr const char* FISH_PROFILES_ASSET = "Assets/Resources/by/game/profiles/";
    static constexpr const char* FISH_PROFILES_OUT = "by_profiles/";
    static constexpr const char* FISH_MODEL_IN = "Assets/Game_Resource/by/game/fish/prefab/";
    static constexpr const char* FISH_MODEL_OUT = "Assets/Resources/by/game/fish/prefab/";
    static constexpr const char* FISH_MODEL_LOAD = "by/game/fish/prefab/";
    static constexpr const char* GUN_MODEL_PATH = "by/game/gun_info/prefab/";
    static constexpr const char* GUN_BASE_PATH = "by/game/gun_base/prefab/gun_base";
    // Ends in an underscore, not a slash, so the rest of the name joins on directly: adding "kb"
    // gives SHOT_KB_MODEL_PATH.
    static constexpr const char* SHOT_MODEL_PATH = "by/game/shot/prefab/shot_";
    static constexpr const char* SHOT_KB_MODEL_PATH = "by/game/shot/prefab/shot_kb";
    static constexpr const char* NET_MODEL_PATH = "by/game/net/prefab/net_";
    static constexpr const char* GOLD_MODEL_PATH = "by/game/gold/gold_";
};
