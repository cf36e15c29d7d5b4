#pragma once
// The staged load of the game's configuration asset: one profile table per
// drawn frame, so a big asset never stalls a frame. The profile tables install
// their readers in `stages`; a reader left unset is skipped.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Task.h"

class RiZoda1_ConfigManager {
public:
    RiZoda1_ConfigManager() = delete;

    // The data asset kind that carries every profile record of the game.
    static constexpr const char* kPersistDataKind = "RiZoda1_PersistData";

    using Reader = std::function<void(const std::shared_ptr<engine::DataAsset>& data)>;
    struct Stages {
        Reader fishProfiles;       // RiZoda1_FishProfiles.ParseConf
        Reader propManage;         // RiZoda1_PropManage.ParseConfig
        Reader shopProfiles;       // RiZoda1_ShopProfiles.ParseConfig
        Reader skillProfiles;      // RiZoda1_SkillProfiles.ParseConfig
        Reader operationProfiles;  // RiZoda1_OperationProfiles.ParseConfig
        Reader betProfiles;        // RiZoda1_BetProfiles.ParseConfig
        Reader levelProfiles;      // RiZoda1_LevelProfiles.ParseConfig
        Reader lryProfiles;        // RiZoda1_LryProfiles.ParseConf
    };
    static inline Stages stages;

    // A missing or wrongly typed asset ends the load after its error line; a
    // reader that fails is logged and the load goes on with the next one.
    static engine::Task loadConfig(std::string url);
};
