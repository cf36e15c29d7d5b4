#pragma once
// The fishing game's config manager: the one instance and the game data the
// config text parsers fill.
#include <memory>

#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfGameData.h"

class ConfigManager {
public:
    static ConfigManager& Instance() {
        static ConfigManager instance;
        return instance;
    }

    QARV_ConfGameData confData;
};
