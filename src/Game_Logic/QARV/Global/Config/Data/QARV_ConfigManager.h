#pragma once
// Loading the game's configuration once per run: the profile data, the four
// config files, the special gun and wing tables, the profiles, and last the
// fish profiles.
#include <memory>
#include <string>

#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfGameData.h"
#include "engine/text/Result.h"

class QARV_FishProfiles;

class QARV_ConfigManager {
public:
    static inline std::shared_ptr<QARV_FishProfiles> m_fishConfig;
    static inline std::shared_ptr<QARV_ConfGameData> m_fishGameData;  // the config manager's confData

    // Nothing once the fish profiles exist; without profile data at the first
    // path it logs and stops. A config file or profile hand-over that fails
    // is an error; what was built before it stays.
    static engine::Result<void> loadConfig(const std::string& profileDataPath, const std::string& secondPath);

    // The game hooks that read the fish profiles (gold value, special fish)
    // and the level profiles: the game's start-up fills them; before the
    // profiles load they answer 0 / false.
    static void InstallHooks();

    // The fish profiles, for the game and for the fish kinds it makes.
    static void SetFishConfig(std::shared_ptr<QARV_FishProfiles> profiles);
    static void Reset();
};
