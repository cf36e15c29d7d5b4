#include "Game_Logic/QARV/Bindings.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/Base/HallDataBindings.h"
#include "Game_Logic/FishShared/FishLayersBinding.h"
#include "Game_Logic/FishShared/FishTuningBinding.h"
#include "Game_Logic/QARV/Game/Effects/EffectBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/FishConfig/QARV_FishConfig.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishKindBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/ShotBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/GunBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/RoomFlowBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/SpawnBindings.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/SeatBindings.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/Bindings.h"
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
#include "Game_Logic/QARV/Global/Util/GameUtilBindings.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/HandlerBindings.h"
#include "Game_Logic/QARV/Shared/FCameraShakeToken.h"
#include "Game_Logic/QARV/Shared/FishLogManager.h"
#include "Game_Logic/QARV/Shared/QARV_SoundPlayer.h"
#include "Game_Logic/Utils/FishLockBindings.h"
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
        .staticField("tweenAutoFlag", &v.tweenAutoFlag);
    fish_binding::bindDelayTuning(cls, v)
        .staticField("iFishDelayDeadFrame", &v.iFishDelayDeadFrame)
        .staticField("iBigFlameDDeadFrame", &v.iBigFlameDDeadFrame)
        .staticField("iBearDelayDeadFrame", &v.iBearDelayDeadFrame)
        .staticField("bAutoRotation", &v.bAutoRotation);
    fish_binding::bindPlaceTuning(cls, v)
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
    // QARV_PlayerNode is registered with the seats (SeatBindings.cpp),
    // QARV_TableItem with the room flow (RoomFlowBindings.cpp).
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


void bindFishTypes() {
    using G = QARV_GameGlobalParam;
    reg::Enum<G::FishKind>("QARV_GameGlobalParam.FishKind")
        .value("UNKONWN", G::FishKind::UNKONWN)
        .value("COMMON_NORMAL", G::FishKind::COMMON_NORMAL)
        .value("COMMON_SPECIAL", G::FishKind::COMMON_SPECIAL)
        .value("COMMON_BOSS", G::FishKind::COMMON_BOSS)
        .value("DAN_DAN", G::FishKind::DAN_DAN)
        .value("PLANE", G::FishKind::PLANE)
        .value("HEAVEN_PALACE", G::FishKind::HEAVEN_PALACE)
        .value("FOREST", G::FishKind::FOREST)
        .value("RUIN_PALACE", G::FishKind::RUIN_PALACE)
        .value("PARTY", G::FishKind::PARTY)
        .value("RONGYAN", G::FishKind::RONGYAN)
        .value("MACHINE", G::FishKind::MACHINE)
        .value("MIJING", G::FishKind::MIJING)
        .value("WATER_MARGIN", G::FishKind::WATER_MARGIN)
        .value("PANDA", G::FishKind::PANDA)
        .value("RPG_QUNDAO", G::FishKind::RPG_QUNDAO);
    auto cls = reg::Class<G>("QARV_GameGlobalParam");
    cls.base<QARV_FactoryGlobalParams>()
        .ctor<>()
        .field("m_iFireSpeed", &G::m_iFireSpeed)
        .field("m_iFireSpeedRage", &G::m_iFireSpeedRage)
        .field("m_fMoveSpeed", &G::m_fMoveSpeed)
        .field("m_fShotMoveMaxSpeed", &G::m_fShotMoveMaxSpeed)
        .field("m_strFishChildIp", &G::m_strFishChildIp)
        .field("m_iFishChildPort", &G::m_iFishChildPort)
        .field("m_strFishChildKey", &G::m_strFishChildKey)
        .field("m_iMaxTableForOnePort", &G::m_iMaxTableForOnePort)
        .field("m_iUdpMainPort", &G::m_iUdpMainPort)
        .field("m_iNoFireLimtTime", &G::m_iNoFireLimtTime)
        .field("m_strFishChildIntranetIp", &G::m_strFishChildIntranetIp)
        .field("m_iFishChildIntranetPort", &G::m_iFishChildIntranetPort)
        .field("m_iShotMaxNum", &G::m_iShotMaxNum)
        .field("m_iPowerMaxNum", &G::m_iPowerMaxNum)
        .field("m_iBuyFrenzySecondMoney", &G::m_iBuyFrenzySecondMoney)
        .field("m_iBuyShoutSecondMoney", &G::m_iBuyShoutSecondMoney)
        .field("m_iNewTaskBeginMonth", &G::m_iNewTaskBeginMonth)
        .field("m_iNewTaskBeginDay", &G::m_iNewTaskBeginDay)
        .field("m_iNewTaskEndMonth", &G::m_iNewTaskEndMonth)
        .field("m_iNewTaskEndDay", &G::m_iNewTaskEndDay)
        .field("m_bIfCanUseObj", &G::m_bIfCanUseObj)
        .field("shotRobotFishBet", &G::shotRobotFishBet)
        .field("robotFishMainID", &G::robotFishMainID)
        .field("m_bIsPreloadingModel", &G::m_bIsPreloadingModel)
        .field("iRoomType", &G::iRoomType)
        .staticField("CLIENT_BET", &G::CLIENT_BET)
        .staticField("g_iBaofuMinGoldNum", &G::g_iBaofuMinGoldNum)
        .staticField("FISH_SCALE_BASE", &G::FISH_SCALE_BASE)
        .staticField("m_iRoomType", &G::m_iRoomType)
        .staticField("s_vecOutScreen", &G::s_vecOutScreen)
        .staticField("g_bLoginSuccess", &G::g_bLoginSuccess)
        .staticField("s_iShotIdentifyNum", &G::s_iShotIdentifyNum)
        .constant("FRAME_TIME", G::FRAME_TIME)
        .constant("FAST_FRAME_TIME", G::FAST_FRAME_TIME)
        .constant("FRAME_PER_SECOND", G::FRAME_PER_SECOND)
        .constant("FAST_UPDATE_COUNT", G::FAST_UPDATE_COUNT)
        .constant("FRIEND_UPD_FRAME", G::FRIEND_UPD_FRAME)
        .constant("PI", G::PI)
        .constant("FISH_SCALE", G::FISH_SCALE)
        .constant("FISH_SCALE_DEFAULT", G::FISH_SCALE_DEFAULT)
        .constant("MIDDLE_CAMERA_SIZE", G::MIDDLE_CAMERA_SIZE)
        .constant("m_iShotExplosionCountBeforeRes", G::m_iShotExplosionCountBeforeRes)
        .constant("m_iNeedTaxFishGold", G::m_iNeedTaxFishGold)
        .constant("m_iTaxFishPercent", G::m_iTaxFishPercent)
        .constant("m_iAwardPoolMaxValue", G::m_iAwardPoolMaxValue)
        .constant("g_iBaofuMinFishPointNum", G::g_iBaofuMinFishPointNum)
        .constant("g_iNBombMaxBetValue", G::g_iNBombMaxBetValue)
        .constant("g_iNBombNeedVipLev", G::g_iNBombNeedVipLev)
        .constant("g_iBigWinMinFishBet", G::g_iBigWinMinFishBet)
        .constant("PERFORM_FISH_SHOW", G::PERFORM_FISH_SHOW)
        .constant("PERFORM_FISH_SHOW_1", G::PERFORM_FISH_SHOW_1)
        .constant("PERFORM_FISH_SHOW_2", G::PERFORM_FISH_SHOW_2)
        .constant("PERFORM_FISH_END", G::PERFORM_FISH_END)
        .constant("BOSS_FISH_LOOP", G::BOSS_FISH_LOOP)
        .constant("BOSS_FISH_INTRO", G::BOSS_FISH_INTRO)
        .constant("WU_KONG_KUN", G::WU_KONG_KUN)
        .constant("SPECIAL_BOSS", G::SPECIAL_BOSS)
        .constant("RONG_YAN_BOSS", G::RONG_YAN_BOSS)
        .constant("MACHINE_BOSS", G::MACHINE_BOSS)
        .constant("BGM_DEFAULT", G::BGM_DEFAULT)
        .constant("BGM_CAISHEN", G::BGM_CAISHEN)
        .constant("g_iBigScreenBomb", G::g_iBigScreenBomb)
        .constant("g_iRedDrgon", G::g_iRedDrgon)
        .constant("g_iBlackHole", G::g_iBlackHole)
        .constant("g_iPhoenix", G::g_iPhoenix)
        .constant("g_iBossIceDragon", G::g_iBossIceDragon)
        .constant("g_iBossBluePhoenix", G::g_iBossBluePhoenix)
        .constant("g_iBossPurpleDragon", G::g_iBossPurpleDragon)
        .constant("g_iMermaid", G::g_iMermaid)
        .constant("g_iGoldDragon", G::g_iGoldDragon)
        .constant("g_iLdLlbtFish", G::g_iLdLlbtFish)
        .constant("g_iSmallFlySnakeFish", G::g_iSmallFlySnakeFish)
        .constant("g_iFlySnakeFish", G::g_iFlySnakeFish)
        .constant("g_iRocketFish", G::g_iRocketFish)
        .constant("g_iFireLord", G::g_iFireLord)
        .constant("g_iMachineRobotFish", G::g_iMachineRobotFish)
        .constant("g_iJiuHuanDao", G::g_iJiuHuanDao)
        .constant("g_iPandaFish", G::g_iPandaFish)
        .constant("g_iLaserFish", G::g_iLaserFish)
        .constant("g_iBombFish", G::g_iBombFish)
        .constant("g_iDrillFish", G::g_iDrillFish)
        .constant("g_iVirtualPerformFish", G::g_iVirtualPerformFish);
    struct Predicate {
        const char* name;
        bool (*fn)(int32_t);
    };
    static constexpr Predicate kPredicates[] = {
        {"IsLdFish", G::IsLdFish},
        {"IsBlockBullFish", G::IsBlockBullFish},
        {"IsBigBossFish", G::IsBigBossFish},
        {"IsSpecialFish", G::IsSpecialFish},
        {"IsJiangJinFish", G::IsJiangJinFish},
        {"IsCrabFish", G::IsCrabFish},
        {"IsBombFish", G::IsBombFish},
        {"IsWorldBoss", G::IsWorldBoss},
        {"IsNeedAddSpeedFish", G::IsNeedAddSpeedFish},
        {"IsSpecialBoss", G::IsSpecialBoss},
        {"IsNeedChangeBgMusic", G::IsNeedChangeBgMusic},
        {"IsGunBaseFish", G::IsGunBaseFish},
        {"IsOutFastUpdate", G::IsOutFastUpdate},
        {"IsAniFish", G::IsAniFish},
        {"UnableToFreeze", G::UnableToFreeze},
        {"IsCanMissFreeze", G::IsCanMissFreeze},
        {"CheckIsMachineSpeFish", G::CheckIsMachineSpeFish},
        {"IsUsingDefaultGoldEffectPos", G::IsUsingDefaultGoldEffectPos},
        {"IsShowFish", G::IsShowFish},
        {"IsOutAOE", G::IsOutAOE},
        {"IsRelatedFish", G::IsRelatedFish},
        {"IsFishShoal", G::IsFishShoal},
        {"IsFishBoss", G::IsFishBoss},
        {"IsFishNeedSound", G::IsFishNeedSound},
        {"IsFishSpe", G::IsFishSpe},
        {"IsTaskSpacialFish", G::IsTaskSpacialFish},
        {"IsHaveMoreMaterials", G::IsHaveMoreMaterials},
    };
    for (const auto& p : kPredicates) cls.staticMethod(p.name, p.fn);
    cls.method("IsFishEgg", &G::IsFishEgg)
        .method("IsloseToGunFish", &G::IsloseToGunFish)
        .method("IsForestEnergyFish", &G::IsForestEnergyFish)
        .method("IsTaskFish", &G::IsTaskFish)
        .method("bLockFishStatus", &G::bLockFishStatus)
        .method("IsCommonFishShotNet", &G::IsCommonFishShotNet)
        .method("GetAllRelatedFishID", &G::GetAllRelatedFishID)
        .method("SetFishChildInfo", &G::SetFishChildInfo)
        .staticMethod("isPlaneRoom", [] { return G::isPlaneRoom(); })
        .staticMethod("IsPveRoom", [] { return G::IsPveRoom(); })
        .staticMethod("IsPlaneRoom", [] { return G::IsPlaneRoom(); })
        .staticMethod("IsPowerRoom", [] { return G::IsPowerRoom(); })
        .staticMethod("isFirstThreeRoom", [] { return G::isFirstThreeRoom(); })
        .staticMethod("GetFishKind", [](int32_t t) { return G::GetFishKind(t); })
        .staticMethod("GetFishAtlasType", [](int32_t t) { return G::GetFishAtlasType(t); })
        .staticMethod("GetBossSoundGroup", [](int32_t t) { return static_cast<int32_t>(G::GetBossSoundGroup(t)); })
        .staticMethod("GetShotIdentifyNum", [](int32_t n) { return G::GetShotIdentifyNum(n); })
        .staticMethod("GetCoinStr", [] { return G::GetCoinStr(); })
        .staticMethod("GetCurrTick10000", [] { return G::GetCurrTick10000(); })
        .staticMethod("IsAfterTime", [](int64_t tick) { return G::IsAfterTime(tick); })
        .staticMethod("ContainsKey", [](std::string key) { return G::ContainsKey(key); })
        .staticMethod("GetPath", [](std::string key) { return G::GetPath(key); })
        .staticMethod("SetLayer", [](engine::Transform* t, int32_t layer) { G::SetLayer(t, layer); });
}

void bindUserInfo() {
    using U = QARV_UserInfo;
    reg::Enum<QARV_AddCoinType>("QARV_AddCoinType")
        .value("None", QARV_AddCoinType::None)
        .value("Add", QARV_AddCoinType::Add)
        .value("Minus", QARV_AddCoinType::Minus);
    reg::Class<U>("QARV_UserInfo")
        .staticField("iNowLv", &U::iNowLv)
        .staticField("iNowExp", &U::iNowExp)
        .staticField("iNowLvPercent", &U::iNowLvPercent)
        .staticField("iMaxBetValue", &U::iMaxBetValue)
        .staticProp("iExp", [] { return U::iExp(); }, [](int64_t v) { U::set_iExp(v); })
        .staticMethod("AddCoin", [](QARV_PlayerNode* node, int64_t amount, bool refresh, QARV_AddCoinType type) {
            U::AddCoin(node, amount, refresh, type);
        })
        .staticMethod("SetNowLevelAndExp", [](int32_t lv, int64_t exp) { U::SetNowLevelAndExp(lv, exp); })
        .staticMethod("GetPropInfo", [](int32_t id) { return U::GetPropInfo(id); })
        .staticMethod("GetPropNum", [](int32_t id) { return U::GetPropNum(id); })
        .staticMethod("AddProp", [](int32_t id, int32_t num) { U::AddProp(id, num); })
        .staticMethod("AddProp", [](const U::PropInfoMDef& prop) { U::AddProp(prop); })
        // A bad text is a script error; the props stored before it stay.
        .staticMethod("AddPropFromJson", [](std::string json) {
            auto r = U::AddPropFromJson(json);
            if (!r) throw std::invalid_argument(r.error());
        });
}

void bindFishParam() {
    using S = QARV_FishSpeakInfo;
    reg::Class<S>("QARV_FishSpeakInfo")
        .ctor<>()
        .ctor<std::string, int32_t>()
        .field("speakContent", &S::speakContent)
        .field("speakRate", &S::speakRate)
        .prop("SpeakContent", [](const S& s) { return s.speakContent; })
        .prop("SpeakRate", [](const S& s) { return s.speakRate; });
    using C = QARV_FishConfig;
    reg::Class<C>("QARV_FishConfig")
        .ctor<>()
        .prop("ID", &C::ID)
        .prop("Name", [](const C& c) { return c.name; })
        .prop("Describe", [](const C& c) { return c.describe; })
        .prop("ConvertAnimTime", &C::ConvertAnimTime)
        .prop("AnimSpeed", &C::AnimSpeed)
        .prop("Score", &C::Score)
        .prop("MaxScore", &C::MaxScore)
        .prop("OrderLayer", &C::OrderLayer)
        .prop("SwimLayer", &C::SwimLayer)
        .prop("PerformLayer", &C::PerformLayer)
        .prop("OldLayer", &C::OldLayer)
        .prop("IsSpecial", &C::IsSpecial)
        .prop("FishKind", &C::FishKind)
        .prop("IsGroup", &C::IsGroup)
        .prop("DeadMusic", &C::DeadMusic)
        .prop("DeadMusicRate", &C::DeadMusicRate)
        .prop("DeadMusicDelay", &C::DeadMusicDelay)
        .prop("ShowMusic", &C::ShowMusic)
        .prop("SpeakType", &C::SpeakType)
        .prop("HitSpeakInfo", [](const C& c) { return c.hitSpeakInfo; })
        .prop("NormalSpeakInfo", [](const C& c) { return c.normalSpeakInfo; })
        .prop("DeadSpeakInfo", [](const C& c) { return c.deadSpeakInfo; });
    using D = FishPerformScoreData;
    reg::Class<D>("QARV_FishParam.FishPerformScoreData")
        .ctor<int32_t, int32_t>()
        .field("countType", &D::countType)
        .field("index", &D::index)
        .field("data", &D::data)
        .method("SetData", &D::SetData)
        .method("GetData", &D::GetData);
    using P = QARV_FishParam;
    auto& v = P::values;
    reg::Class<P>("QARV_FishParam")
        .staticField("m_iCgInterval", &P::m_iCgInterval)
        .staticField("m_fCgInterval2", &P::m_fCgInterval2)
        .staticField("m_iMultiInterval", &P::m_iMultiInterval)
        .staticField("m_iSplitInterval", &P::m_iSplitInterval)
        .staticField("m_fLockFishTimeout", &P::m_fLockFishTimeout)
        .staticField("m_fishConfig", &v.m_fishConfig)
        .staticProp("m_globalParam", [] { return P::m_globalParam; })
        .staticField("m_fCameraRatio", &v.m_fCameraRatio)
        .staticField("w_Screen", &v.w_Screen)
        .staticField("h_Screen", &v.h_Screen)
        .constant("g_iFishBoardW", P::g_iFishBoardW)
        .constant("g_iFishBoardH", P::g_iFishBoardH)
        .staticField("m_iFireSpeed", &v.m_iFireSpeed)
        .staticField("m_iFireSpeedRage", &v.m_iFireSpeedRage)
        .staticProp("gun_static_pos", [] { return toVector(P::values.gun_static_pos); })
        .staticField("g_bAwardFishOn", &v.g_bAwardFishOn)
        .staticProp("g_tsGunPos",
                    [] {
                        std::vector<engine::Transform*> out;
                        for (const auto& t : P::g_tsGunPos) out.push_back(t.get());
                        return out;
                    },
                    [](std::vector<engine::Transform*> anchors) {
                        for (size_t i = 0; i < P::g_tsGunPos.size(); ++i) {
                            P::g_tsGunPos[i] = i < anchors.size() ? anchors[i] : nullptr;
                        }
                    })
        .staticProp("g_vGunPos", [] { return toVector(P::g_vGunPos()); })
        .constant("KEY_MUSIC_ON_OFF", P::KEY_MUSIC_ON_OFF)
        .constant("KEY_QUALITY_HIGH_LOW", P::KEY_QUALITY_HIGH_LOW)
        .constant("g_iFishPerformScoreBase", P::g_iFishPerformScoreBase)
        .staticField("g_bIsNewer", &v.g_bIsNewer)
        .staticField("g_bIsShowMatchStart", &v.g_bIsShowMatchStart)
        .staticField("g_bIsNeedFastMatchAwardTip", &v.g_bIsNeedFastMatchAwardTip)
        .staticField("g_iFastMatchRoomID", &v.g_iFastMatchRoomID)
        .staticField("g_iFastMatchRank", &v.g_iFastMatchRank)
        .staticField("rememberEquipFishSceneBgNum", &v.rememberEquipFishSceneBgNum)
        .staticField("g_iMinBetIndex", &v.g_iMinBetIndex)
        .staticField("g_iMaxBetIndex", &v.g_iMaxBetIndex)
        .staticField("m_lBetValue", &v.m_lBetValue)
        .staticField("m_iSkillId", &v.m_iSkillId)
        .staticField("m_iSkillCD", &v.m_iSkillCD)
        .staticField("m_iCgBetMultiplier", &v.m_iCgBetMultiplier)
        .staticField("m_iMultiBetMultiplier", &v.m_iMultiBetMultiplier)
        .staticField("m_iSplitBetMultiplier", &v.m_iSplitBetMultiplier)
        // The tables by id, as live views: m[id], pairs(m), and writes land here.
        .staticField("m_dictSkillCD", &v.m_dictSkillCD)
        .staticField("m_dictFishMaxValue", &v.m_dictFishMaxValue)
        .staticField("m_dictFishMaxValueNew", &v.m_dictFishMaxValueNew)
        .staticField("m_dictFishPerformScore", &v.m_dictFishPerformScore)
        // The skill cool-down table, by skill id (0 when none).
        .staticMethod("GetSkillCD", [](int32_t id) {
            auto it = P::values.m_dictSkillCD.find(id);
            return it == P::values.m_dictSkillCD.end() ? 0 : it->second;
        })
        .staticMethod("SetSkillCD", [](int32_t id, int32_t cd) { P::values.m_dictSkillCD[id] = cd; })
        .staticProp("screenRatio", [] { return P::screenRatio(); })
        .staticProp("g_iMinBetValue", [] { return P::g_iMinBetValue(); }, [](int64_t x) { P::set_g_iMinBetValue(x); })
        .staticProp("g_iMaxBetValue", [] { return P::g_iMaxBetValue(); }, [](int64_t x) { P::set_g_iMaxBetValue(x); })
        .staticMethod("GetBetValue", [](int32_t i) { return P::GetBetValue(i); })
        .staticMethod("GetBetIndex", [](int64_t x) { return P::GetBetIndex(x); })
        .staticMethod("getSkillIdByGunStatus", [](int32_t s) { return P::getSkillIdByGunStatus(s); })
        .staticMethod("ResetFishMaxValueList", [] { P::ResetFishMaxValueList(); })
        .staticMethod("AddFishMaxValue", [](int32_t id, int32_t value) {
            if (!P::AddFishMaxValue(id, value)) throw std::invalid_argument("AddFishMaxValue: the fish id is already present");
        })
        .staticMethod("GetFishMaxValue", [](int32_t id) { return P::GetFishMaxValue(id); })
        .staticMethod("ResetFishMaxValueListNew", [] { P::ResetFishMaxValueListNew(); })
        .staticMethod("AddFishMaxValueNew", [](int32_t id, int32_t type, int32_t value, std::string name) {
            P::AddFishMaxValueNew(id, type, value, name);
        })
        .staticMethod("GetFishMaxValueNew", [](int32_t id) { return P::GetFishMaxValueNew(id); })
        .staticMethod("ResetFishPerformScoreList", [] { P::ResetFishPerformScoreList(); })
        .staticMethod("AddFishPerformScore", [](int32_t countType, int32_t index, engine::Array<int32_t> scores) {
            P::AddFishPerformScore(countType, index, std::move(scores));
        })
        .staticMethod("GetFishPerformScoreList", [](int32_t countType, int32_t index) {
            return P::GetFishPerformScoreList(countType, index);
        });
}

void bindPaths() {
    fish_binding::bindLayers<QARV_Layers>("QARV_Layers");
}

void bindSharedPieces() {
    using S = QARV_SoundPlayer;
    reg::Class<S>("QARV_SoundPlayer")
        .base<FishBehaviour>()
        .field("bPauseBGM", static_cast<bool S::*>(&S::bPauseBGM), reg::readOnly)
        .staticProp("Instance", [] { return S::Instance(); })
        .staticMethod("Close", [] { S::Close(); })
        .staticMethod("PlaySound", [](std::string path, bool loop) { S::PlaySound(path, loop); })
        .staticMethod("PlayButton", [] { S::PlayButton(); })
        .staticMethod("PlayBGM", [](std::string path, bool loop) { S::PlayBGM(path, loop); })
        .staticMethod("SoundOn", [] { S::SoundOn(); })
        .staticMethod("SoundOff", [] { S::SoundOff(); })
        .staticMethod("SetBGMPause", [](bool pause) { S::SetBGMPause(pause); });
    engine::registerComponentType<S>("QARV_SoundPlayer");
}

}  // namespace

void registerQARVBindings() {
    reg::runOnce("Game_Logic.QARV", [] {
        // Set up with the game's surface, not during static initialisation.
        QARV_FishParam::TakeScreenSize();
        RegisterSessionBindings();
        registerCTcpBaseMsgBindings();
        registerHallDataBindings();
        registerFishLockBindings();
        bindBehaviourAndTimers();
        bindGlobalData();
        bindGlobalMethod();
        bindSessionClasses();
        bindFishTypes();
        bindUserInfo();
        bindFishParam();
        bindPaths();
        bindSharedPieces();
        registerGameUtilBindings();
        // A host that ends takes the game's static state back to the start of the app.
        engine::EngineHost::addResetHook("QARV.staticState", [] {
            QARV_GlobalData::Reset();
            QARV_GlobalMethod::Reset();
            QARV_GDUtil::Reset();
            QARV_GameGlobalParam::ResetStatics();
            QARV_UserInfo::Reset();
            QARV_FishParam::Reset();
            FishTimerHelper::ResetIds();
            QARV_SoundPlayer::Reset();
            QARV_GameHooks::Reset();
            FCameraShakeToken::s_doCancelShake = {};
            FishLogManager::m_bLogEnable = true;
        });
    });
    registerQARVUdpSocketMsgBindings();
    registerQARVGameContainBindings();
    registerQARVProfileBindings();
    registerQARVSpawningBindings();
    registerQARVRoomFlowBindings();
    registerQARVFishKindBindings();
    registerQARVSeatBindings();
    registerQARVShotBindings();
    registerQARVGunBindings();
    registerQARVEffectsBindings();
    registerQARVTimelineHandlerBindings();
}
