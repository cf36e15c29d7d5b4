/*
 * Compiles the shared level template for this game and connects its level lookups to the game
 * hooks.
 */
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LevelProfiles.h"

#include "Game_Logic/FishShared/FishLevelProfilesImpl.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"

template class FishLevelProfiles<QARV_LevelGame>;

// Must run before the three hooks are expected to reach these profiles; the lambdas capture
// nothing, so no object has to outlive them.
void QARV_LevelGame::InstallHooks() {
    QARV_GameHooks::userLevel = [](int64_t exp) { return QARV_LevelProfiles::GetUserLevel(exp); };
    QARV_GameHooks::levelPercent = [](int64_t exp) { return QARV_LevelProfiles::GetLevelPercent(exp); };
    QARV_GameHooks::levelPercent1 = [](int32_t level, int64_t exp) {
        return QARV_LevelProfiles::GetLevelPercent1(level, exp);
    };
}
