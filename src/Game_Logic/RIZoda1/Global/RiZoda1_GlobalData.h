#pragma once
// The second fishing game's class-wide settings. Every field lives in one
// Values record so that a test (or a fresh entry) can put all of them back to
// their first values at once; scripts reach each field by its own name.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Hook.h"

namespace engine {
class Camera;
class Component;
class SceneObject;
}  // namespace engine
namespace engine::lua {
class LuaHost;
}

// The fields of RiZoda1_GlobalData with their first values.
struct RiZoda1_GlobalValues {
    int32_t GAME_ID = 550;
    int32_t selectedRoomType = 1;
    bool firstEnterBy = true;
    bool needGetProp = true;
    engine::Ref<engine::SceneObject> uiParent;
    engine::Ref<engine::Camera> uiCamera;
    engine::lua::LuaHost* gameSvr = nullptr;  // the play scene's state; not owned
    engine::Ref<engine::Component> gameRunner;
    std::string nowBgm;
    int32_t iGodLampLimitLeftTime = 20;
    int32_t iGodLampMaxCount = 8;
    int32_t iPropMaxNum = 100;
    int32_t iLightDelayClearTime = 2;
    int32_t iElectricDelayDeadFrame = 60;
    int32_t iLightFishNum = 10;
    int32_t iMinGoldNum = 2;
    int32_t iDialOffsetY = 48;
    float iObjDialScale = 1.5f;
    int32_t iElectricExtraWinTipsDelayFrame = 6;
    float iObjExtraWinTipsScaleScale = 1.0f;
    int32_t iExtraWinTipsOffsetY = 48;
    int32_t iExtraWinTipsTopOffsetY = 376;
    int32_t iExtraWinTipsShowTime = 4;
    int32_t iThroughShotDelayDeadFrame = 0;
    float m_fThroughShotMoveSpeed = 35.0f;
    int32_t m_iThroughNetGapTicks = 2'000'000;
    int32_t m_iThroughNetGapFishGold = 1'000;
    int32_t iWheelFishDelayDeadFrame = 0;
    int32_t iBonusFishDelayDeadFrame = 0;
    int32_t iFishDelayDeadFrame = 0;
    bool bAutoRotation = true;
    int32_t iBonusFishEWTopOffsetY = 410;
    int32_t iBonusFishDialShowTime = 3;
    float fBonusFishOtherPlayerRotationY = -90.0f;
    float fBonusFishDepth = -98.0f;
    int32_t iBonusFishExtraGold = 900;
    int32_t iWhaleFishExtraGold = 900;
    float fGoldOctopussOtherPlayerRotationY = -90.0f;
    int32_t screenOrientation = 0;
    bool screenLandscapeLeft = false;
    bool screenLandscapeRight = false;
    bool screenPortrait = false;
    bool screenPortraitUpsideDown = false;
    float fLeftX = -0.5f;
    float fNoumenonX = 0.3f;
    int32_t iTableId = 0;
    int32_t iSitId = 0;
    bool bUseControlDepth = false;
    float fMinDis = 100.0f;
    int32_t iDisPara = 100;
    float fMinDiffDepth = -2.0f;
    float fMaxDiffDepth = 2.0f;
    int32_t iGodLampUtCount = 40;
    float fFishDepth = -98.0f;
    std::string strGamePath = "by";
    int32_t iTweenFlag = 0;  // the scripts' own tween bookkeeping
};

class RiZoda1_GlobalData {
public:
    RiZoda1_GlobalData() = delete;

    enum FishGameId : int32_t { NONE = 0, BY = 550, BY_PLUS1 = 56 };

    static constexpr int32_t PROP_FROZEN_ID = 10301;
    static constexpr int32_t PROP_LOCK_ID = 10302;
    static constexpr int32_t PROP_BOMB_ID = 10303;
    static constexpr int32_t PROP_AVATER_ID = 10304;
    static constexpr int32_t PROP_RAGE_ID = 10305;
    static constexpr int32_t PROP_CALL_ID = 10306;
    // The largest fishing game, which has its own global set-up.
    static constexpr int32_t kLargestFishGameId = 57;

    using Values = RiZoda1_GlobalValues;
    static inline Values values;
    // The fields by their own names.
    static inline int32_t& GAME_ID = values.GAME_ID;
    static inline int32_t& selectedRoomType = values.selectedRoomType;
    static inline bool& firstEnterBy = values.firstEnterBy;
    static inline bool& needGetProp = values.needGetProp;
    static inline engine::Ref<engine::SceneObject>& uiParent = values.uiParent;
    static inline engine::Ref<engine::Camera>& uiCamera = values.uiCamera;
    static inline engine::lua::LuaHost*& gameSvr = values.gameSvr;
    static inline engine::Ref<engine::Component>& gameRunner = values.gameRunner;
    static inline std::string& nowBgm = values.nowBgm;
    static inline int32_t& iGodLampLimitLeftTime = values.iGodLampLimitLeftTime;
    static inline int32_t& iGodLampMaxCount = values.iGodLampMaxCount;
    static inline int32_t& iPropMaxNum = values.iPropMaxNum;
    static inline int32_t& iLightDelayClearTime = values.iLightDelayClearTime;
    static inline int32_t& iElectricDelayDeadFrame = values.iElectricDelayDeadFrame;
    static inline int32_t& iLightFishNum = values.iLightFishNum;
    static inline int32_t& iMinGoldNum = values.iMinGoldNum;
    static inline int32_t& iDialOffsetY = values.iDialOffsetY;
    static inline float& iObjDialScale = values.iObjDialScale;
    static inline int32_t& iElectricExtraWinTipsDelayFrame = values.iElectricExtraWinTipsDelayFrame;
    static inline float& iObjExtraWinTipsScaleScale = values.iObjExtraWinTipsScaleScale;
    static inline int32_t& iExtraWinTipsOffsetY = values.iExtraWinTipsOffsetY;
    static inline int32_t& iExtraWinTipsTopOffsetY = values.iExtraWinTipsTopOffsetY;
    static inline int32_t& iExtraWinTipsShowTime = values.iExtraWinTipsShowTime;
    static inline int32_t& iThroughShotDelayDeadFrame = values.iThroughShotDelayDeadFrame;
    static inline float& m_fThroughShotMoveSpeed = values.m_fThroughShotMoveSpeed;
    static inline int32_t& m_iThroughNetGapTicks = values.m_iThroughNetGapTicks;
    static inline int32_t& m_iThroughNetGapFishGold = values.m_iThroughNetGapFishGold;
    static inline int32_t& iWheelFishDelayDeadFrame = values.iWheelFishDelayDeadFrame;
    static inline int32_t& iBonusFishDelayDeadFrame = values.iBonusFishDelayDeadFrame;
    static inline int32_t& iFishDelayDeadFrame = values.iFishDelayDeadFrame;
    static inline bool& bAutoRotation = values.bAutoRotation;
    static inline int32_t& iBonusFishEWTopOffsetY = values.iBonusFishEWTopOffsetY;
    static inline int32_t& iBonusFishDialShowTime = values.iBonusFishDialShowTime;
    static inline float& fBonusFishOtherPlayerRotationY = values.fBonusFishOtherPlayerRotationY;
    static inline float& fBonusFishDepth = values.fBonusFishDepth;
    static inline int32_t& iBonusFishExtraGold = values.iBonusFishExtraGold;
    static inline int32_t& iWhaleFishExtraGold = values.iWhaleFishExtraGold;
    static inline float& fGoldOctopussOtherPlayerRotationY = values.fGoldOctopussOtherPlayerRotationY;
    static inline int32_t& screenOrientation = values.screenOrientation;
    static inline bool& screenLandscapeLeft = values.screenLandscapeLeft;
    static inline bool& screenLandscapeRight = values.screenLandscapeRight;
    static inline bool& screenPortrait = values.screenPortrait;
    static inline bool& screenPortraitUpsideDown = values.screenPortraitUpsideDown;
    static inline float& fLeftX = values.fLeftX;
    static inline float& fNoumenonX = values.fNoumenonX;
    static inline int32_t& iTableId = values.iTableId;
    static inline int32_t& iSitId = values.iSitId;
    static inline bool& bUseControlDepth = values.bUseControlDepth;
    static inline float& fMinDis = values.fMinDis;
    static inline int32_t& iDisPara = values.iDisPara;
    static inline float& fMinDiffDepth = values.fMinDiffDepth;
    static inline float& fMaxDiffDepth = values.fMaxDiffDepth;
    static inline int32_t& iGodLampUtCount = values.iGodLampUtCount;
    static inline float& fFishDepth = values.fFishDepth;
    static inline std::string& strGamePath = values.strGamePath;
    static inline int32_t& iTweenFlag = values.iTweenFlag;

    // Depth control follows the hall's current game id, not the argument.
    static void InitBy(const std::string& strPath, int32_t iGameId);
    static bool inByLobby();
    static bool inByGame();

    // The hall's entry for a listed fishing game: InitBy, the editor paths'
    // Reset and the animation manager's InitByAnim.
    static void EnterFromHall(int32_t iGameId, const std::string& strPath);
    // The game's one start-up of hooks (the hall's entry and the runner's start run it).
    static void InstallGameHooks();
    // Makes EnterFromHall the hall's fishing-game entry for every fishing game
    // but the first (550) and the largest (57); a hook already installed keeps
    // serving those two.
    static void installHallHook();
};
