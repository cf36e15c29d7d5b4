/*
 * Instantiates the shared level profiles for this game and routes the level rules of By_UserInfo
 * to them.
 */
#include "Game_Logic/By/Data/By_LevelProfiles.h"

#include "Game_Logic/FishShared/FishLevelProfilesImpl.h"
#include "Game_Logic/By/Data/By_ProfileText.h"
#include "Game_Logic/By/Global/By_UserInfo.h"

// The header declares this instantiation extern, so its members have to be generated here for
// other users to link.
template class FishLevelProfiles<By_LevelGame>;

void By_LevelGame::InstallHooks() {
    By_UserInfo::levelRules.GetUserLevel = [](int64_t exp) { return By_LevelProfiles::GetUserLevel(exp); };
    By_UserInfo::levelRules.GetLevelPercent = [](int64_t exp) { return By_LevelProfiles::GetLevelPercent(exp); };
    By_UserInfo::levelRules.GetLevelPercent1 = [](int32_t level, int64_t exp) {
        return By_LevelProfiles::GetLevelPercent1(level, exp);
    };
}
