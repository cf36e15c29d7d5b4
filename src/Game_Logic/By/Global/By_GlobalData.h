#pragma once
// The first fishing game's statics: its id, the table scene's UI root, camera,
// script host and runner, the chosen room and background track, and the tuning
// values the fish, guns and effects read. Live for the whole run of the app.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine::lua {
class LuaHost;
}

class By_GlobalData {
public:
    By_GlobalData() = delete;

    static constexpr int32_t PROP_FROZEN_ID = 10301;
    static constexpr int32_t PROP_LOCK_ID = 10302;
    static constexpr int32_t PROP_BOMB_ID = 10303;
    static constexpr int32_t PROP_AVATER_ID = 10304;
    static constexpr int32_t PROP_RAGE_ID = 10305;
    static constexpr int32_t PROP_CALL_ID = 10306;

    static inline int32_t GAME_ID = 550;
    static inline int32_t selectedRoomType = 1;
    static inline bool firstEnterBy = true;
    static inline bool needGetProp = true;
    static inline engine::Ref<engine::SceneObject> uiParent;
    static inline engine::Ref<engine::Camera> uiCamera;
    // Owned by the table scene's runner, which closes it and sets it back to null.
    static inline engine::lua::LuaHost* gameSvr = nullptr;
    static inline engine::Ref<engine::Component> gameRunner;
    static inline std::string nowBgm;
    static inline int32_t iGodLampLimitLeftTime = 20;
    static inline int32_t iGodLampMaxCount = 8;
    static inline int32_t iPropMaxNum = 100;
    static inline int32_t iLightDelayClearTime = 2;
    static inline int32_t iElectricDelayDeadFrame = 60;
    static inline int32_t iLightFishNum = 10;
    static inline int32_t iMinGoldNum = 2;
    static inline int32_t iDialOffsetY = 48;
    static inline float iObjDialScale = 1.5f;
    static inline int32_t iElectricExtraWinTipsDelayFrame = 6;
    static inline float iObjExtraWinTipsScaleScale = 1.0f;
    static inline int32_t iExtraWinTipsOffsetY = 48;
    static inline int32_t iExtraWinTipsTopOffsetY = 376;
    static inline int32_t iExtraWinTipsShowTime = 4;
    static inline int32_t iThroughShotDelayDeadFrame = 0;
    static inline float m_fThroughShotMoveSpeed = 35.0f;
    // 100 ns ticks: 200 ms.
    static inline int32_t m_iThroughNetGapTicks = 2000000;
    static inline int32_t m_iThroughNetGapFishGold = 1000;
    static inline int32_t iWheelFishDelayDeadFrame = 0;
    static inline int32_t iBonusFishDelayDeadFrame = 0;
    static inline int32_t iFishDelayDeadFrame = 0;
    static inline int32_t iBigFlameDDeadFrame = 20;
    static inline int32_t iBearDelayDeadFrame = 0;
    static inline bool bAutoRotation = true;
    static inline int32_t iBonusFishEWTopOffsetY = 410;
    static inline int32_t iBonusFishDialShowTime = 3;
    static inline float fBonusFishOtherPlayerRotationY = -90.0f;
    static inline float fBonusFishDepth = -98.0f;
    static inline int32_t iBonusFishExtraGold = 900;
    static inline int32_t iWhaleFishExtraGold = 900;
    static inline float fGoldOctopussOtherPlayerRotationY = -90.0f;
    static inline int32_t screenOrientation = 0;
    static inline bool screenLandscapeLeft = false;
    static inline bool screenLandscapeRight = false;
    static inline bool screenPortrait = false;
    static inline bool screenPortraitUpsideDown = false;
    static inline float fLeftX = -0.5f;
    static inline float fNoumenonX = 0.3f;
    static inline int32_t iTableId = 0;
    static inline int32_t iSitId = 0;
    static inline bool bUseControlDepth = false;
    static inline float fMinDis = 100.0f;
    static inline int32_t iDisPara = 100;
    static inline float fMinDiffDepth = -2.0f;
    static inline float fMaxDiffDepth = 2.0f;
    static inline int32_t iGodLampUtCount = 40;

    static bool inByLobby();
    static bool inByGame();
    // Fills every hook the game's code reads (its composition root): called
    // when the hall's loader enters the game and when its table's runner
    // starts; each call overwrites what another game left in shared hooks.
    static void InstallGameHooks();
    // Every static back to its first-use value (tests).
    static void resetDefaults();
};
