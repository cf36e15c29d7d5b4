/*
 * Gathers asset paths as compile-time constants in a class that cannot be instantiated. Some
 * values are folders ending in a slash, while others are name stems or complete asset paths, so
 * check the ending before appending to one.
 */
#pragma once
// Folders of the asset-building pipeline ("_IN", "_OUT", "_ASSET") and the load
// paths the running game uses.
#include <string_view>

class QARV_EditorPath {
public:
    QARV_EditorPath() = delete;

    static constexpr std::string_view FISH_SCRIPT_IN = "Assets/Game_Resource/qarv/export/fish_script/";
    static constexpr std::string_view FISH_SCRIPT_OUT = "Assets/Resources/fish/fishgame/game/fish_script/";
    static constexpr std::string_view FISH_SCRIPT_LOAD = "torvekby1/game/fish_script/";
    static constexpr std::string_view FISH_ANIMATION_IN = "Assets/Game_Resource/qarv/game/fish/prefab/";
    static constexpr std::string_view FISH_ANIMATION_OUT = "Assets/Resources/fish/fishgame/game/fish/animation/";
    static constexpr std::string_view FISH_ANIMATION_LOAD = "torvekby1/game/fish/animation/";
    // Unlike the other input folders this one starts with a slash and leaves out "Assets", so it
    // cannot be swapped with them unchanged.
    static constexpr std::string_view FISH_PROFILES_IN = "/Game_Resource/qarv/export/profiles/";
    static constexpr std::string_view FISH_PROFILES_ASSET = "Assets/Resources/fish/fishgame/game/profiles/";
    static constexpr std::string_view FISH_PROFILES_OUT = "by_profiles/";
    // The same folder as FISH_ANIMATION_IN; models and animations differ only in their output and
    // load folders.
    static constexpr std::string_view FISH_MODEL_IN = "Assets/Game_Resource/qarv/game/fish/prefab/";
    static constexpr std::string_view FISH_MODEL_OUT = "Assets/Resources/fish/fishgame/game/fish/prefab/";
    static constexpr std::string_view FISH_MODEL_LOAD = "torvekby1/game/fish/prefab/";
    static constexpr std::string_view GUN_MODEL_PATH = "torvekby1/game/gun_info/prefab/";
    // Already names the asset itself, so nothing is to be added to it.
    static constexpr std::string_view GUN_BASE_PATH = "torvekby1/game/gun_base/prefab/gun_base";
    // A stem that ends in an underscore, whereas SHOT_KB_MODEL_PATH below is a complete name.
    static constexpr std::string_view SHOT_MODEL_PATH = "torvekby1/game/shot/prefab/shot_";
    static constexpr std::string_view SHOT_KB_MODEL_PATH = "torvekby1/game/shot/prefab/shot_kb";
    static constexpr std::string_view NET_MODEL_PATH = "torvekby1/game/net/prefab/net_";
    static constexpr std::string_view GOLD_MODEL_PATH = "torvekby1/game/gold/gold_";
    static constexpr std::string_view WING_MODEL_PATH = "torvekby1/game/wing/prefab/";
};
