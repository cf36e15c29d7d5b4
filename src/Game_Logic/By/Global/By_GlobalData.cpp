/*
 * Answers whether the app is in this game's lobby or at one of its tables, and restores the tuning
 * values and scene references to their starting state. Both questions read the app-wide game and
 * room ids, so they hold no state of their own.
 */
#include "Game_Logic/By/Global/By_GlobalData.h"

#include "PexaBase5/AppInfo.h"

// Room type 0 means the lobby and any other value a table; in another game both this and inByGame
// are false.
bool By_GlobalData::inByLobby() { return AppInfo::iGameId == GAME_ID && AppInfo::iRoomTypeId == 0; }

bool By_GlobalData::inByGame() { return AppInfo::iGameId == GAME_ID && AppInfo::iRoomTypeId != 0; }

// The values repeat the initializers in the header, so a changed default must be edited in both
// places. Hooks set by InstallGameHooks are not touched.
void By_GlobalData::resetDefaults() {
    GAME_ID = 550;
    selectedRoomType = 1;
    firstEnterBy = true;
    needGetProp = true;
    uiParent = {};
    uiCamera = {};
    // Only the pointer is dropped; the script host is not closed here.
    gameSvr = nullptr;
    gameRunner = {};
    nowBgm.clear();
    iGodLampLimitLeftTime = 20;
    iGodLampMaxCount = 8;
    iPropMaxNum = 100;
    iLightDelayClearTime = 2;
    iElectricDelayDeadFrame = 60;
    iLightFishNum = 10;
    iMinGoldNum = 2;
    iDialOffsetY = 48;
    iObjDialScale = 1.5f;
    iElectricExtraWinTipsDelayFrame = 6;
    iObjExtraWinTipsScaleScale = 1.0f;
    iExtraWinTipsOffsetY = 48;
    iExtraWinTipsTopOffsetY = 376;
    iExtraWinTipsShowTime = 4;
    iThroughShotDelayDeadFrame = 0;
    m_fThroughShotMoveSpeed = 35.0f;
    m_iThroughNetGapTicks = 2000000;
    m_iThroughNetGapFishGold = 1000;
    iWheelFishDelayDeadFrame = 0;
    iBonusFishDelayDeadFrame = 0;
    iFishDelayDeadFrame = 0;
    iBigFlameDDeadFrame = 20;
    iBearDelayDeadFrame = 0;
    bAutoRotation = true;
    iBonusFishEWTopOffsetY = 410;
    iBonusFishDialShowTime = 3;
    fBonusFishOtherPlayerRotationY = -90.0f;
    fBonusFishDepth = -98.0f;
    iBonusFishExtraGold = 900;
    iWhaleFishExtraGold = 900;
    fGoldOctopussOtherPlayerRotationY = -90.0f;
    screenOrientation = 0;
    screenLandscapeLeft = screenLandscapeRight = screenPortrait = screenPortraitUpsideDown = false;
    fLeftX = -0.5f;
    fNoumenonX = 0.3f;
    iTableId = 0;
    iSitId = 0;
    bUseControlDepth = false;
    fMinDis = 100.0f;
    iDisPara = 100;
    fMinDiffDepth = -2.0f;
    fMaxDiffDepth = 2.0f;
    iGodLampUtCount = 40;
}
