#pragma once
// Loads the first fishing game's configuration asset (a data asset of kind
// "By_PersistData") and hands it to the profile parsers, one step per frame.
#include <functional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

class By_ConfigManager {
public:
    By_ConfigManager() = delete;

    static constexpr const char* kAssetKind = "By_PersistData";
    using Parser = std::function<bool(const engine::DataAsset& data)>;
    // The profile parsers, in the order they run; the game's profile classes
    // install them. An unset parser's step passes without work.
    struct Parsers {
        Parser fishProfiles;       // By_FishProfiles.ParseConf
        Parser propManage;         // By_PropManage.ParseConfig
        Parser shopProfiles;       // By_ShopProfiles.ParseConfig
        Parser skillProfiles;      // By_SkillProfiles.ParseConfig
        Parser operationProfiles;  // By_OperationProfiles.ParseConfig
        Parser betProfiles;        // By_BetProfiles.ParseConfig
        Parser levelProfiles;      // By_LevelProfiles.ParseConfig
        Parser lryProfiles;        // By_LryProfiles.ParseConf
    };
    static inline Parsers parsers;

    static engine::Task loadConfig(std::string assetPath);
    // Runs loadConfig on the shell's persistent task runner.
    static engine::TaskHandle startLoadConfig(const std::string& assetPath);
};
