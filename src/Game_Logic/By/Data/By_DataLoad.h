#pragma once
// The loading of one fish data table: its packed asset is asked for through
// the game's asset loader and decoded in the callback. A missing, mistyped or
// corrupt asset leaves the table empty and its ready flag down; it is logged
// and reported through onFailed, so that the loading sequence can end with a
// message instead of waiting for a flag that never rises.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Hook.h"

class By_DataLoad {
public:
    By_DataLoad() = delete;

    using Decode = std::function<bool(std::span<const uint8_t>)>;
    // Told the asset path of every table that failed to load (the failure
    // is logged and kept in lastFailure): only tests watch it.
    static inline engine::Hook<void(const std::string& path)> onFailed{"By_DataLoad::onFailed", "By", engine::HookUse::Watch};
    // The last path that failed (empty when none), for the loading sequence.
    static inline std::string lastFailure;

    // Runs `decode` on the bytes of a binary data asset of that kind; true
    // when it took them.
    static bool Take(const engine::AssetPtr& asset, const std::string& path, const std::string& kind,
                     const Decode& decode);
    static void Load(const std::string& path, const std::string& kind, Decode decode);

    static void reset() {
        onFailed = nullptr;
        lastFailure.clear();
    }
};
