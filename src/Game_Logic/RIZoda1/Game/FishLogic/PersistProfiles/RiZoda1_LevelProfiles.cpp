/*
 * Compiles the level profiles for this game and points the level hooks of RiZoda1_UserInfo at
 * their look-ups.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_LevelProfiles.h"

#include "Game_Logic/FishShared/FishLevelProfilesImpl.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"

template class FishLevelProfiles<RiZoda1_LevelGame>;

// The lambdas capture nothing and call static methods, so installing them again changes nothing.
void RiZoda1_LevelGame::InstallHooks() {
    auto& hooks = RiZoda1_UserInfo::levelTable;
    hooks.GetUserLevel = [](int64_t exp) { return RiZoda1_LevelProfiles::GetUserLevel(exp); };
    hooks.GetLevelPercent = [](int64_t exp) { return RiZoda1_LevelProfiles::GetLevelPercent(exp); };
    hooks.GetLevelPercent1 = [](int32_t level, int64_t exp) {
        return RiZoda1_LevelProfiles::GetLevelPercent1(level, exp);
    };
}
