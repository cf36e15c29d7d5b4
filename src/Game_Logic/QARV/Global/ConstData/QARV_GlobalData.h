/*
 * Separates changeable values from fixed ones: a plain record carries the defaults, and a class
 * that cannot be instantiated holds the single static copy of it beside compile-time constants.
 * Static references in the class give some of the record's fields a shorter name, so a write
 * through either name is seen through the other. Reset assigns a fresh record into the same
 * storage, which keeps those references valid. Nothing here locks, so use from several threads has
 * to be ordered by the callers.
 */
#pragma once
// The largest fishing game's static data: game id and asset root, camera depths
// and node names, room and seat values, tuning values the scripts set, the game
// state that stops and resumes play, and the party room's fish type table.
// Values live in one record so a reset (new host, re-entered table) restores
// every default at once; the class names them as the scripts see them.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Camera;
class SceneObject;
namespace lua {
class LuaHost;
}
}  // namespace engine

class QARV_GameLogicRunner;

// Each initializer is the default that Reset brings back. A changeable setting added as a separate
// static in the class, and not here, would survive a reset.
struct QARV_GlobalDataValues {
    int32_t GAME_ID = 57;
    int32_t UI_CAMERA_DEPTH = 10, UI_GUN_CAMERA_DEPTH = 15, FISH_CAMERA_DEPTH = 30;
    // The same six names, in the same order, as NODE_FISH_GUN_CAMERA to NODE_FISH_THREE_BOTTOM
    // below. A renamed node has to be changed in both places.
    std::array<std::string, 6> WIN_AGENT_CAMERA_PATHS{"FishGunCamera",          "FishGuideCamera",
                                                      "MainCamera",             "FishThreeCamera/Top",
                                                      "FishThreeCamera/Middle", "FishThreeCamera/Bottom"};
    // The length is part of the type: with more ids than 7 this does not compile, and with fewer
    // the rest are filled with 0.
    std::array<int32_t, 7> PRELOAD_PERFORM_FISH_IDS{161, 174, 1581, 1589, 186, 1506, 192};
    // The sound paths below spell out the same root themselves, so changing this value does not
    // move them.
    std::string strGamePath = "torvekby1";
    int32_t selectedRoomType = 1;
    bool firstEnterBy = true, needGetProp = true;
    // Reset puts default-constructed references here and in the cameras below, so they have to be
    // assigned again afterwards.
    engine::Ref<engine::SceneObject> uiParent;
    engine::Ref<engine::Camera> uiCameraLow, uiCamera, uiMainCamera;
    int32_t fishScoreMaxTotalSeconds = 80, fishScorePerformMaxTotalSeconds = 15;
    // Plain pointers: Reset sets this one and gameRunner to null without destroying what they
    // point at.
    engine::lua::LuaHost* gameSvr = nullptr;        // owned by the runner
    QARV_GameLogicRunner* gameRunner = nullptr;     // owned by its scene
    std::string nowBgm;
    int32_t tweenAutoFlag = 0;
    int32_t iGodLampLimitLeftTime = 20, iGodLampMaxCount = 8;
    int32_t iPropMaxNum = 100;
    int32_t iLightDelayClearTime = 2, iElectricDelayDeadFrame = 60, iLightFishNum = 10;
    int32_t iMinGoldNum = 2;
    int32_t iDialOffsetY = 48;
    float iObjDialScale = 1.5f;
    int32_t iElectricExtraWinTipsDelayFrame = 6;
    float iObjExtraWinTipsScaleScale = 1.0f;
    int32_t iExtraWinTipsOffsetY = 48, iExtraWinTipsTopOffsetY = 376, iExtraWinTipsShowTime = 4;
    int32_t iThroughShotDelayDeadFrame = 0;
    float m_fThroughShotMoveSpeed = 35.0f;
    int32_t m_iThroughNetGapTicks = 2000000, m_iThroughNetGapFishGold = 1000;
    int32_t iWheelFishDelayDeadFrame = 0, iBonusFishDelayDeadFrame = 0, iFishDelayDeadFrame = 0;
    int32_t iBigFlameDDeadFrame = 20;
    int32_t iBearDelayDeadFrame = 0;
    bool bAutoRotation = true;
    int32_t iBonusFishEWTopOffsetY = 410, iBonusFishDialShowTime = 3;
    float fBonusFishOtherPlayerRotationY = -90.0f, fBonusFishDepth = -98.0f;
    int32_t iBonusFishExtraGold = 900, iWhaleFishExtraGold = 900;
    float fGoldOctopussOtherPlayerRotationY = -90.0f;
    int32_t screenOrientation = 0;
    bool screenLandscapeLeft = false, screenLandscapeRight = false, screenPortrait = false,
         screenPortraitUpsideDown = false;
    float fLeftX = -0.5f, fNoumenonX = 0.3f;
    int32_t iTableId = 0, iSitId = 0;
    bool bUseControlDepth = false;
    float fMinDis = 100.0f;
    int32_t iDisPara = 100;
    float fMinDiffDepth = -2.0f, fMaxDiffDepth = 2.0f;
    int32_t iGodLampUtCount = 40;
    bool bEnableLayerOrder = true;
    // The default 0 means that play stays stopped after a reset until the state is set to 1.
    int32_t iFishGameState = 0;  // play runs only while it is 1
    int32_t iSkipAni = 0;
    int32_t iBlockBullDelayDeadFrame = 20;
    // Every new record builds its own copy of the default table, so entries changed while the game
    // runs are gone after Reset.
    std::map<int32_t, int32_t> s_partyRoomFishIDDic = defaultPartyRoomFishIDs();

private:
    // Server fish type -> client fish type of the party room.
    static std::map<int32_t, int32_t> defaultPartyRoomFishIDs();
};

// Deleting the constructor leaves only static use, so all callers share one set of values.
class QARV_GlobalData {
public:
    QARV_GlobalData() = delete;

    // Has to stand above the references further down, because their initializers name it. It is
    // public, and fields without a short name are reached through it.
    static inline QARV_GlobalDataValues values;
    // Every member back to its default.
    static void Reset() { values = QARV_GlobalDataValues{}; }

    // The constants from here to the prop ids are fixed at compile time, so neither scripts nor
    // Reset can alter them.
    static constexpr int32_t UI_DEPTH = 20;
    static constexpr int32_t PC_GAME_WINDOW_WIDTH = 2640, PC_GAME_WINDOW_HEIGHT = 864;
    static constexpr int32_t MAX_PLAYER_NUM = 4, MAX_GUN_NUM = 4;
    static constexpr const char* ADD_BOSS_FISH = "addBossFish";
    static constexpr int32_t SPECIAL_FISH_MAIN_ID_THRESHOLD = 100000;
    // Ends in a slash, ready for a bank name, while SOUND_BANKS_CONFIG_PATH below is already a
    // complete path.
    static constexpr const char* SOUND_BANK_AB_PATH = "torvekby1/game/sounds/fmod/";
    static constexpr const char* SOUND_BANKS_CONFIG_PATH = "torvekby1/config/fmod_banks_config";
    static constexpr int32_t SOUND_BANKS_PER_FRAME = 5;
    static constexpr const char* NODE_FISH_GUN_CAMERA = "FishGunCamera";
    static constexpr const char* NODE_FISH_GUIDE_CAMERA = "FishGuideCamera";
    static constexpr const char* NODE_MAIN_CAMERA = "MainCamera";
    static constexpr const char* NODE_FISH_THREE_TOP = "FishThreeCamera/Top";
    static constexpr const char* NODE_FISH_THREE_MIDDLE = "FishThreeCamera/Middle";
    static constexpr const char* NODE_FISH_THREE_BOTTOM = "FishThreeCamera/Bottom";
    static constexpr const char* NODE_UI_CAMERA = "uiroot/camera";
    static constexpr const char* NODE_UI_EFFECT_CAMERA = "UIEffect/Camera";
    static constexpr const char* GO_LASER_BEAM_ROOT = "LaserBeamEffects";
    static constexpr const char* GO_LASER_BEAM_EFFECT = "LaserBeamEffect_";
    static constexpr const char* GO_COIN_BACK_EFFECT = "CoinBackEffect_";
    static constexpr const char* GO_MANAGER_FACTORY = "ManagerFactory";
    static constexpr int32_t g_iFishBoardW = 1200, g_iFishBoardH = 720;
    // The ids run from 10301 to 10306 without a gap.
    static constexpr int32_t PROP_FROZEN_ID = 10301, PROP_LOCK_ID = 10302, PROP_BOMB_ID = 10303,
                             PROP_AVATER_ID = 10304, PROP_RAGE_ID = 10305, PROP_CALL_ID = 10306;

    // These are references, not copies: assigning GAME_ID changes values.GAME_ID, and after Reset
    // both read 57 again. Making one a plain variable would cut it off from the record and from
    // Reset.
    static inline int32_t& GAME_ID = values.GAME_ID;
    static inline int32_t& UI_CAMERA_DEPTH = values.UI_CAMERA_DEPTH;
    static inline int32_t& UI_GUN_CAMERA_DEPTH = values.UI_GUN_CAMERA_DEPTH;
    static inline int32_t& FISH_CAMERA_DEPTH = values.FISH_CAMERA_DEPTH;
    static inline std::string& strGamePath = values.strGamePath;
    static inline int32_t& selectedRoomType = values.selectedRoomType;
    static inline int32_t& iFishGameState = values.iFishGameState;
    static inline int32_t& iSkipAni = values.iSkipAni;
    static inline std::map<int32_t, int32_t>& s_partyRoomFishIDDic = values.s_partyRoomFishIDDic;

    // Whether some server type maps to this client type.
    static bool PartyRoomFishIDDic_ContainsValue(int32_t fishType);
    static bool PartyRoomFishIDDic_TryGetClientType(int32_t serverType, int32_t& clientType);
    // A plain store, unlike SetFishGameState, which goes through QARV_GlobalMethod; writing
    // iFishGameState directly bypasses that call.
    static void SetSkipAni(int32_t value) { iSkipAni = value; }

    // Forwards to QARV_GlobalMethod of the same names.
    static bool IsCommonFish(int32_t fishType);
    static int32_t GET_CLIENT_FISH_TYPE(int32_t fishType);
    static int32_t GET_SERVER_FISH_TYPE(int32_t fishType);
    static void SetFishGameState(int32_t state);
};
