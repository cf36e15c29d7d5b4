#include "Game_Logic/QARV/Bindings.h"

#include <string>
#include <vector>

#include "Game_Logic/Base/HallDataBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/FishConfig/QARV_FishConfig.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_EditorPath.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GameAssetPath.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_Layers.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GDUtil.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "PexaBase5/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"
#include "engine/render/Camera.h"

namespace reg = engine::reg;

namespace {

template <class A>
std::vector<typename A::value_type> toVector(const A& a) {
    return std::vector<typename A::value_type>(a.begin(), a.end());
}

void bindBehaviourAndTimers() {
    reg::Class<FishBehaviour>("FishBehaviour")
        .base<engine::Component>()
        .prop("pause", [](const FishBehaviour& b) { return b.pause(); }, [](FishBehaviour& b, bool v) { b.setPause(v); })
        .prop("FishGameStop", [](const FishBehaviour& b) { return b.FishGameStop(); });
    using T = FishTimerHelper;
    reg::Class<T>("FishTimerHelper")
        .base<FishBehaviour>()
        .staticMethod("getInst", [] { return T::getInst(); })
        .staticMethod("addCallback",
                      [](T::TimerFunc f, float interval, engine::Value param, int32_t loops, bool real) {
                          return T::addCallback(std::move(f), interval, std::move(param), loops, real);
                      })
        .staticMethod("addCallback2", [](T::TimerFunc f, float interval) { return T::addCallback2(std::move(f), interval); })
        .staticMethod("addCountDown",
                      [](T::TimerFunc f, float interval, engine::Value param, int32_t loops, bool real) {
                          return T::addCountDown(std::move(f), interval, std::move(param), loops, real);
                      })
        .staticMethod("dropCallback", [](int32_t id) { return T::dropCallback(id); })
        .staticMethod("dropAllCallback", [] { T::dropAllCallback(); })
        .staticMethod("setTimerPause", [](int32_t id, bool pause) { return T::setTimerPause(id, pause); });
    engine::registerComponentType<T>("FishTimerHelper");
}

// The operations QARV_GlobalData forwards and QARV_GlobalMethod owns, on either class.
template <class C>
void bindGlobalOperations(C& cls) {
    using M = QARV_GlobalMethod;
    cls.staticMethod("IsCommonFish", [](int32_t t) { return M::IsCommonFish(t); })
        .staticMethod("GET_CLIENT_FISH_TYPE", [](int32_t t) { return M::GET_CLIENT_FISH_TYPE(t); })
        .staticMethod("GET_SERVER_FISH_TYPE", [](int32_t t) { return M::GET_SERVER_FISH_TYPE(t); })
        .staticMethod("SetFishGameState", [](int32_t s) { M::SetFishGameState(s); })
        .staticMethod("inByLobby", [] { return M::inByLobby(); })
        .staticMethod("inByGame", [] { return M::inByGame(); })
        .staticMethod("IsCloseGunFunc", [](int32_t gunId) { return M::IsCloseGunFunc(gunId); })
        .staticMethod("SetGunFunc", [](int32_t gunId, bool open) { M::SetGunFunc(gunId, open); })
        .staticMethod("Is3DRoom", [] { return M::Is3DRoom(); })
        .staticMethod("GetScreenWidth", [] { return M::GetScreenWidth(); })
        .staticMethod("GetScreenOffset", [] { return M::GetScreenOffset(); })
        .staticMethod("GetScreenDistance", [] { return M::GetScreenDistance(); })
        .staticMethod("GetPanelPos", [](float y) { return toVector(M::GetPanelPos(y)); })
        .staticMethod("InitBy", [](std::string path, int32_t gameId) { M::InitBy(path, gameId); })
        .staticMethod("ChangeQualityLevel", [](int32_t level) { M::ChangeQualityLevel(level); })
        .staticMethod("GetCurrentQuality", [] { return M::GetCurrentQuality(); })
        .staticMethod("loadLockFishList", [] { M::loadLockFishList(); })
        .staticMethod("printLockFishList", [](std::string title) { M::printLockFishList(title); })
        .staticMethod("setLockFishID", [](int32_t id, bool lockable) { M::setLockFishID(id, lockable); })
        .staticMethod("setLockFishByType", [](int32_t t, bool lockable) { M::setLockFishByType(t, lockable); })
        .staticMethod("setAllLockFishState", [](bool lockable) { M::setAllLockFishState(lockable); })
        .staticMethod("saveLockFishConfig", [] { M::saveLockFishConfig(); })
        .staticMethod("clearLockFishConfig", [] { M::clearLockFishConfig(); })
        .staticMethod("checkCanLock", [](int32_t id) { return M::checkCanLock(id); })
        .staticMethod("checkHaveCanLockedFish", [] { return M::checkHaveCanLockedFish(); })
        .staticMethod("refreshCanLockFishPool", [](std::vector<int32_t> ids) { return M::refreshCanLockFishPool(ids); })
        .staticMethod("getLockFishConfig", [] { return M::getLockFishConfig(); })
        .staticMethod("getRestoreLockedFishList", [] { return M::getRestoreLockedFishList(); })
        .staticMethod("SetSkipAni", [](int32_t v) { M::SetSkipAni(v); })
        .staticMethod("GetNormalFishValue", [](int32_t t) { return M::GetNormalFishValue(t); })
        .staticMethod("InitFishLockPanel", [] { M::InitFishLockPanel(); });
}

void bindGlobalData() {
    using D = QARV_GlobalData;
    auto& v = D::values;
    auto cls = reg::Class<D>("QARV_GlobalData");
    cls.constant("UI_DEPTH", D::UI_DEPTH)
        .constant("PC_GAME_WINDOW_WIDTH", D::PC_GAME_WINDOW_WIDTH)
        .constant("PC_GAME_WINDOW_HEIGHT", D::PC_GAME_WINDOW_HEIGHT)
        .constant("MAX_PLAYER_NUM", D::MAX_PLAYER_NUM)
        .constant("MAX_GUN_NUM", D::MAX_GUN_NUM)
        .constant("ADD_BOSS_FISH", D::ADD_BOSS_FISH)
        .constant("SPECIAL_FISH_MAIN_ID_THRESHOLD", D::SPECIAL_FISH_MAIN_ID_THRESHOLD)
        .constant("SOUND_BANK_AB_PATH", D::SOUND_BANK_AB_PATH)
        .constant("SOUND_BANKS_CONFIG_PATH", D::SOUND_BANKS_CONFIG_PATH)
        .constant("SOUND_BANKS_PER_FRAME", D::SOUND_BANKS_PER_FRAME)
        .constant("NODE_FISH_GUN_CAMERA", D::NODE_FISH_GUN_CAMERA)
        .constant("NODE_FISH_GUIDE_CAMERA", D::NODE_FISH_GUIDE_CAMERA)
        .constant("NODE_MAIN_CAMERA", D::NODE_MAIN_CAMERA)
        .constant("NODE_FISH_THREE_TOP", D::NODE_FISH_THREE_TOP)
        .constant("NODE_FISH_THREE_MIDDLE", D::NODE_FISH_THREE_MIDDLE)
        .constant("NODE_FISH_THREE_BOTTOM", D::NODE_FISH_THREE_BOTTOM)
        .constant("NODE_UI_CAMERA", D::NODE_UI_CAMERA)
        .constant("NODE_UI_EFFECT_CAMERA", D::NODE_UI_EFFECT_CAMERA)
        .constant("GO_LASER_BEAM_ROOT", D::GO_LASER_BEAM_ROOT)
        .constant("GO_LASER_BEAM_EFFECT", D::GO_LASER_BEAM_EFFECT)
        .constant("GO_COIN_BACK_EFFECT", D::GO_COIN_BACK_EFFECT)
        .constant("GO_MANAGER_FACTORY", D::GO_MANAGER_FACTORY)
        .constant("g_iFishBoardW", D::g_iFishBoardW)
        .constant("g_iFishBoardH", D::g_iFishBoardH)
        .constant("PROP_FROZEN_ID", D::PROP_FROZEN_ID)
        .constant("PROP_LOCK_ID", D::PROP_LOCK_ID)
        .constant("PROP_BOMB_ID", D::PROP_BOMB_ID)
        .constant("PROP_AVATER_ID", D::PROP_AVATER_ID)
        .constant("PROP_RAGE_ID", D::PROP_RAGE_ID)
        .constant("PROP_CALL_ID", D::PROP_CALL_ID)
        .staticField("GAME_ID", &v.GAME_ID)
        .staticField("UI_CAMERA_DEPTH", &v.UI_CAMERA_DEPTH)
        .staticField("UI_GUN_CAMERA_DEPTH", &v.UI_GUN_CAMERA_DEPTH)
        .staticField("FISH_CAMERA_DEPTH", &v.FISH_CAMERA_DEPTH)
        .staticProp("WIN_AGENT_CAMERA_PATHS", [] { return toVector(D::values.WIN_AGENT_CAMERA_PATHS); })
        .staticProp("PRELOAD_PERFORM_FISH_IDS", [] { return toVector(D::values.PRELOAD_PERFORM_FISH_IDS); })
        .staticField("strGamePath", &v.strGamePath)
        .staticField("selectedRoomType", &v.selectedRoomType)
        .staticField("firstEnterBy", &v.firstEnterBy)
        .staticField("needGetProp", &v.needGetProp)
        .staticProp("uiParent", [] { return D::values.uiParent.get(); },
                    [](engine::SceneObject* o) { D::values.uiParent = o; })
        .staticProp("uiCameraLow", [] { return D::values.uiCameraLow.get(); },
                    [](engine::Camera* c) { D::values.uiCameraLow = c; })
        .staticProp("uiCamera", [] { return D::values.uiCamera.get(); }, [](engine::Camera* c) { D::values.uiCamera = c; })
        .staticProp("uiMainCamera", [] { return D::values.uiMainCamera.get(); },
                    [](engine::Camera* c) { D::values.uiMainCamera = c; })
        .staticField("fishScoreMaxTotalSeconds", &v.fishScoreMaxTotalSeconds)
        .staticField("fishScorePerformMaxTotalSeconds", &v.fishScorePerformMaxTotalSeconds)
        .staticField("nowBgm", &v.nowBgm)
        .staticField("tweenAutoFlag", &v.tweenAutoFlag)
        .staticField("iGodLampLimitLeftTime", &v.iGodLampLimitLeftTime)
        .staticField("iGodLampMaxCount", &v.iGodLampMaxCount)
        .staticField("iPropMaxNum", &v.iPropMaxNum)
        .staticField("iLightDelayClearTime", &v.iLightDelayClearTime)
        .staticField("iElectricDelayDeadFrame", &v.iElectricDelayDeadFrame)
        .staticField("iLightFishNum", &v.iLightFishNum)
        .staticField("iMinGoldNum", &v.iMinGoldNum)
        .staticField("iDialOffsetY", &v.iDialOffsetY)
        .staticField("iObjDialScale", &v.iObjDialScale)
        .staticField("iElectricExtraWinTipsDelayFrame", &v.iElectricExtraWinTipsDelayFrame)
        .staticField("iObjExtraWinTipsScaleScale", &v.iObjExtraWinTipsScaleScale)
        .staticField("iExtraWinTipsOffsetY", &v.iExtraWinTipsOffsetY)
        .staticField("iExtraWinTipsTopOffsetY", &v.iExtraWinTipsTopOffsetY)
        .staticField("iExtraWinTipsShowTime", &v.iExtraWinTipsShowTime)
        .staticField("iThroughShotDelayDeadFrame", &v.iThroughShotDelayDeadFrame)
        .staticField("m_fThroughShotMoveSpeed", &v.m_fThroughShotMoveSpeed)
        .staticField("m_iThroughNetGapTicks", &v.m_iThroughNetGapTicks)
        .staticField("m_iThroughNetGapFishGold", &v.m_iThroughNetGapFishGold)
        .staticField("iWheelFishDelayDeadFrame", &v.iWheelFishDelayDeadFrame)
        .staticField("iBonusFishDelayDeadFrame", &v.iBonusFishDelayDeadFrame)
        .staticField("iFishDelayDeadFrame", &v.iFishDelayDeadFrame)
        .staticField("iBigFlameDDeadFrame", &v.iBigFlameDDeadFrame)
        .staticField("iBearDelayDeadFrame", &v.iBearDelayDeadFrame)
        .staticField("bAutoRotation", &v.bAutoRotation)
        .staticField("iBonusFishEWTopOffsetY", &v.iBonusFishEWTopOffsetY)
        .staticField("iBonusFishDialShowTime", &v.iBonusFishDialShowTime)
        .staticField("fBonusFishOtherPlayerRotationY", &v.fBonusFishOtherPlayerRotationY)
        .staticField("fBonusFishDepth", &v.fBonusFishDepth)
        .staticField("iBonusFishExtraGold", &v.iBonusFishExtraGold)
        .staticField("iWhaleFishExtraGold", &v.iWhaleFishExtraGold)
        .staticField("fGoldOctopussOtherPlayerRotationY", &v.fGoldOctopussOtherPlayerRotationY)
        .staticField("screenOrientation", &v.screenOrientation)
        .staticField("screenLandscapeLeft", &v.screenLandscapeLeft)
        .staticField("screenLandscapeRight", &v.screenLandscapeRight)
        .staticField("screenPortrait", &v.screenPortrait)
        .staticField("screenPortraitUpsideDown", &v.screenPortraitUpsideDown)
        .staticField("fLeftX", &v.fLeftX)
        .staticField("fNoumenonX", &v.fNoumenonX)
        .staticField("iTableId", &v.iTableId)
        .staticField("iSitId", &v.iSitId)
        .staticField("bUseControlDepth", &v.bUseControlDepth)
        .staticField("fMinDis", &v.fMinDis)
        .staticField("iDisPara", &v.iDisPara)
        .staticField("fMinDiffDepth", &v.fMinDiffDepth)
        .staticField("fMaxDiffDepth", &v.fMaxDiffDepth)
        .staticField("iGodLampUtCount", &v.iGodLampUtCount)
        .staticField("bEnableLayerOrder", &v.bEnableLayerOrder)
        .staticField("iFishGameState", &v.iFishGameState)
        .staticField("iSkipAni", &v.iSkipAni)
        .staticField("iBlockBullDelayDeadFrame", &v.iBlockBullDelayDeadFrame)
        .staticMethod("PartyRoomFishIDDic_ContainsValue", [](int32_t t) { return D::PartyRoomFishIDDic_ContainsValue(t); })
        // The client type is the second result: nil when the server type is not in the table.
        .staticMethod("PartyRoomFishIDDic_TryGetClientType", [](int32_t t) {
            int32_t client = 0;
            const bool found = D::PartyRoomFishIDDic_TryGetClientType(t, client);
            return found ? engine::Value(client) : engine::Value();
        });
    bindGlobalOperations(cls);
}

void bindGlobalMethod() {
    using M = QARV_GlobalMethod;
    auto cls = reg::Class<M>("QARV_GlobalMethod");
    bindGlobalOperations(cls);
    // GetFileContentNoResource stays off the script surface: it reads files.
    cls.staticMethod("GetNumTextTwoPoint", [](int64_t n) { return M::GetNumTextTwoPoint(n); })
        .staticMethod("GetNumText", [](int64_t n) { return M::GetNumText(n); })
        .staticMethod("GetNumTextNoPoint", [](int64_t n) { return M::GetNumTextNoPoint(n); })
        .staticMethod("GetNumTextLimintWan", [](int64_t n) { return M::GetNumTextLimintWan(n); })
        .staticMethod("GetNumTextLimintWan", [](int64_t n, std::string comma) { return M::GetNumTextLimintWan(n, comma); })
        .staticMethod("OneBitNumberToChinese", [](std::string n) { return M::OneBitNumberToChinese(n); })
        .staticMethod("GetGoldNumString", [](int64_t n, std::string comma) { return M::GetGoldNumString(n, comma); })
        .staticMethod("SplitString", [](std::string text, std::string comma) { return M::SplitString(text, comma); })
        .staticMethod("RandomSplit", [](int64_t total, int32_t n, int64_t minV, int64_t maxV, int64_t step) {
            return M::RandomSplit(total, n, minV, maxV, step);
        })
        .staticMethod("NextExponentialRandom", [](double rate) { return M::NextExponentialRandom(rate); })
        .staticMethod("LerpLong", [](int64_t from, int64_t to, float weight) { return M::LerpLong(from, to, weight); });
}

void bindSessionClasses() {
    reg::Class<QARV_PlayerNode>("QARV_PlayerNode")
        .base<PlayerNodeBase>()
        .ctor<>()
        .method("AddGold", &QARV_PlayerNode::AddGold)
        .method("ReduceGold", &QARV_PlayerNode::ReduceGold)
        .method("ResetGold", &QARV_PlayerNode::ResetGold);
    reg::Class<QARV_TableItem>("QARV_TableItem").base<TableItemBase>().ctor<>();
    using F = QARV_FactoryGlobalParams;
    reg::Class<F>("QARV_FactoryGlobalParams")
        .ctor<>()
        .field("m_strIP", &F::m_strIP)
        .field("m_iPort", &F::m_iPort)
        .field("m_strKey", &F::m_strKey)
        .field("m_strIntranetIP", &F::m_strIntranetIP)
        .field("m_iIntranetPort", &F::m_iIntranetPort)
        .field("m_strProxyIP", &F::m_strProxyIP)
        .field("m_iProxyPort", &F::m_iProxyPort)
        .field("m_strUrl", &F::m_strUrl)
        .field("m_strBakUrl", &F::m_strBakUrl)
        .field("m_iBullPort", &F::m_iBullPort)
        .field("m_iIntranetBullPort", &F::m_iIntranetBullPort)
        .field("m_strBullKey", &F::m_strBullKey)
        .field("m_iUserId", &F::m_iUserId)
        .field("m_strUserToken", &F::m_strUserToken)
        .field("m_iGameId", &F::m_iGameId)
        .field("m_iRoomNum", &F::m_iRoomNum)
        .field("m_iLoginType", &F::m_iLoginType)
        .field("m_iNowVerType", &F::m_iNowVerType)
        .field("m_iBuff", &F::m_iBuff)
        .field("m_iNetFlag", &F::m_iNetFlag)
        .field("m_strVersionNum", &F::m_strVersionNum)
        .field("m_iServerId", &F::m_iServerId)
        .field("m_bLinkCentServer", &F::m_bLinkCentServer)
        .field("m_lisXmlParams", &F::m_lisXmlParams)
        .field("m_lisCharter", &F::m_lisCharter)
        .method("SetOnlyGameInfo", &F::SetOnlyGameInfo)
        .method("SetGameInfo", [](F& f, std::string ip, uint32_t port, std::string intranetIp, uint32_t intranetPort) {
            f.SetGameInfo(ip, port, intranetIp, intranetPort);
        })
        .method("SetGameInfo", [](F& f, std::string url, std::string bakUrl) { f.SetGameInfo(url, bakUrl); });
    using U = QARV_GDUtil;
    reg::Class<U>("QARV_GDUtil")
        .staticMethod("init", [] { U::init(); })
        .staticMethod("init", [](bool bSaveOtherScreen) { U::init({}, {}, {}, bSaveOtherScreen); })
        .staticProp("tableItem", [] { return U::tableItem(); })
        .staticProp("globalParams", [] { return U::globalParams(); })
        .staticProp("myPlay", [] { return U::myPlay(); }, [](std::shared_ptr<PlayerNodeBase> n) { U::set_myPlay(n); })
        .staticMethod("ResetTableItem", [] { U::ResetTableItem(); })
        .staticMethod("ResetMyPlay", [] { U::ResetMyPlay(); })
        .staticField("lastStr", &U::lastStr);
}

}  // namespace

void registerQARVBindings() {
    reg::runOnce("Game_Logic.QARV", [] {
        RegisterSessionBindings();
        registerCTcpBaseMsgBindings();
        registerHallDataBindings();
        bindBehaviourAndTimers();
        bindGlobalData();
        bindGlobalMethod();
        bindSessionClasses();
        reg::Class<QARV_FishParam>("QARV_FishParam")
            .staticField("m_iCgInterval", &QARV_FishParam::m_iCgInterval)
            .staticField("m_fCgInterval2", &QARV_FishParam::m_fCgInterval2)
            .staticField("m_iMultiInterval", &QARV_FishParam::m_iMultiInterval)
            .staticField("m_iSplitInterval", &QARV_FishParam::m_iSplitInterval);
        // A host that ends takes the game's static state back to the start of the app.
        engine::EngineHost::addResetHook("QARV.staticState", [] {
            QARV_GlobalData::Reset();
            QARV_GlobalMethod::Reset();
            QARV_GDUtil::Reset();
            QARV_GameGlobalParam::ResetStatics();
            QARV_UserInfo::Reset();
            QARV_FishParam::Reset();
            FishTimerHelper::ResetIds();
        });
    });
}
