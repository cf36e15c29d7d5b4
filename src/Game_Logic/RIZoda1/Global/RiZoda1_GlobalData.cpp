/*
 * Takes over the hall's fishing-game entry and sets up the shared values for the game being
 * entered. The hook from installHallHook leads to EnterFromHall, which installs the game's hooks
 * before InitBy stores the path, id and depth settings. The lobby and game tests then compare the
 * stored id with the hall's.
 */
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"

void RiZoda1_GlobalData::InitBy(const std::string& strPath, int32_t iGameId) {
    Values& v = values;
    v.strGamePath = strPath;
    v.GAME_ID = iGameId;
    if (AppInfo::iGameId == BY) {
        v.bUseControlDepth = false;
        v.fMinDis = 100.0f;
        v.iDisPara = 100;
        v.fMinDiffDepth = -2.0f;
        v.fMaxDiffDepth = 2.0f;
    } else {
        v.bUseControlDepth = true;
        v.fMinDis = 20.0f;
        v.iDisPara = 13;
        v.fMinDiffDepth = -2.0f;
        v.fMaxDiffDepth = 9.0f;
    }
}

// Not the opposite of inByGame: both are false while the hall's game id differs from GAME_ID.
bool RiZoda1_GlobalData::inByLobby() { return AppInfo::iGameId == values.GAME_ID && AppInfo::iRoomTypeId == 0; }

bool RiZoda1_GlobalData::inByGame() { return AppInfo::iGameId == values.GAME_ID && AppInfo::iRoomTypeId != 0; }

void RiZoda1_GlobalData::EnterFromHall(int32_t iGameId, const std::string& strPath) {
    InstallGameHooks();
    InitBy(strPath, iGameId);
    RiZoda1_EditorPath::Reset();
    RiZoda1_FishAnimManage::InitByAnim();
}

void RiZoda1_GlobalData::installHallHook() {
    // Copied before the overwrite, so ids 550 and 57 still reach the earlier hook, while 56, for
    // example, goes to EnterFromHall.
    auto previous = HallServices::initFishGame;
    HallServices::initFishGame = [previous](int32_t gameId, const std::string& gamePath) {
        if (gameId != BY && gameId != kLargestFishGameId) {
            EnterFromHall(gameId, gamePath);
        } else if (previous) {
            previous(gameId, gamePath);
        }
    };
}
