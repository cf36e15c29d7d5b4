/*
 * Registers the game's enums, classes and tables with the script binding layer under string names.
 * registerDMOQBindings is the way in: it registers the shared bindings, adds a hook that drops the
 * game's static objects on a reset, and then runs the bind functions below once. Plain data goes
 * in as member pointers, while lambdas serve where a value needs converting, an overload needs
 * choosing or a member should have a getter only. Fixed std::array members reach the scripts as
 * fresh engine::Array copies. A C++ member that is not listed here has no script name from this
 * code.
 */
#include "Game_Logic/DMOQ/Bindings.h"

#include "Game_Logic/DMOQ/Base/DMOQ_GameInfo.h"
#include "Game_Logic/DMOQ/Base/DMOQ_GameLogic.h"
#include "Game_Logic/DMOQ/Base/DMOQ_GroupLogic.h"
#include "Game_Logic/DMOQ/Base/DMOQ_LogicRunner.h"
#include "Game_Logic/DMOQ/DMOQ_GameLogicRunner.h"
#include "Game_Logic/DMOQ/DMOQ_GameSpeEff.h"
#include "Game_Logic/DMOQ/UI/DMOQ_ForestGameUI.h"
#include "Game_Logic/DMOQ/UI/DMOQ_ForestUIManage.h"
#include "Game_Logic/DMOQ/UI/DMOQ_GameMainUI.h"
#include "Game_Logic/Base/Bindings.h"
#include "PexaBase5/Bindings.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/render/Bindings.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace reg = engine::reg;

namespace {

// Builds a new engine::Array on each call, with the element type and length deduced from the
// std::array. The elements are copied through a vector, so a script that changes the array it got
// leaves the constant table as it was, and a second read gives the table's own values again.
template <class T, size_t N>
engine::Array<T> copyOf(const std::array<T, N>& a) {
    return engine::Array<T>(std::vector<T>(a.begin(), a.end()));
}

// Registers the enums that the game's classes use in their fields and methods. Each script name is
// a string of its own, separate from the C++ enumerator: renaming an enumerator leaves the script
// name as it was, and a new enumerator stays unknown to the scripts until it gets a line here.
void bindEnums() {
    // Of these states DMOQ_GameInfo::UtRoundClock acts on two, GAME_WAIT_NEXTROUND and
    // GAME_WAIT_RESULT. In the others it still stamps the time but counts nothing down.
    reg::Enum<GameState>("GameState")
        .value("GAME_WAIT_NEXTROUND", GameState::GAME_WAIT_NEXTROUND)
        .value("GAME_WAIT_BET", GameState::GAME_WAIT_BET)
        .value("GAME_WAIT_BET_DISABLE", GameState::GAME_WAIT_BET_DISABLE)
        .value("GAME_WAIT_RESULT", GameState::GAME_WAIT_RESULT)
        .value("GAME_NULL", GameState::GAME_NULL);
    reg::Enum<GameShowStatus>("GameShowStatus")
        .value("RT_SHOW_FADE", GameShowStatus::RT_SHOW_FADE)
        .value("RESET_ANIMAL_STATUS", GameShowStatus::RESET_ANIMAL_STATUS)
        .value("CHANGE_COLOR_STATUS", GameShowStatus::CHANGE_COLOR_STATUS)
        .value("NORMAL_WAIT_STATUS", GameShowStatus::NORMAL_WAIT_STATUS)
        .value("TURN_TABLE_STATUS", GameShowStatus::TURN_TABLE_STATUS)
        .value("CAMERA_ZOOM_IN", GameShowStatus::CAMERA_ZOOM_IN)
        .value("CAMERA_ZOOM_OUT", GameShowStatus::CAMERA_ZOOM_OUT)
        .value("WAIT_NEXT_ROUND", GameShowStatus::WAIT_NEXT_ROUND);
    reg::Enum<RtShowWallColor>("RtShowWallColor")
        .value("SHOW_WALL_NORMAL", RtShowWallColor::SHOW_WALL_NORMAL)
        .value("SHOW_WALL_RED", RtShowWallColor::SHOW_WALL_RED)
        .value("SHOW_WALL_GREEN", RtShowWallColor::SHOW_WALL_GREEN)
        .value("SHOW_WALL_YELLOW", RtShowWallColor::SHOW_WALL_YELLOW)
        .value("SHOW_WALL_FOR_MORE", RtShowWallColor::SHOW_WALL_FOR_MORE)
        .value("SHOW_WALL_COLOR_ALL", RtShowWallColor::SHOW_WALL_COLOR_ALL)
        .value("SHOW_WALL_ANIMAL_ALL", RtShowWallColor::SHOW_WALL_ANIMAL_ALL);
    using G = DMOQ_GameInfo;
    // The enum is nested in DMOQ_GameInfo, so its script name carries the class as a prefix.
    // eResultSpecialStart and eResultDasanyuanStart are both 12, so the number alone can't tell
    // which name was meant. The values are the first codes of ranges: 17, for example, has no name
    // of its own but lies between eResultDasixiStart at 16 and eResultSongdengStart at 19.
    reg::Enum<G::ResultType>("DMOQ_GameInfo.ResultType")
        .value("eResultNormalStart", G::eResultNormalStart)
        .value("eResultSpecialStart", G::eResultSpecialStart)
        .value("eResultDasanyuanStart", G::eResultDasanyuanStart)
        .value("eResultDasixiStart", G::eResultDasixiStart)
        .value("eResultSongdengStart", G::eResultSongdengStart);
}

// Binds the int8_t form of BetterList, the type that DMOQ_GameInfo::m_listLastResult points to;
// without it that property would hand out a type with no members registered here. A template has
// no single script class, so another element type needs its own registration and name.
void bindSbyteList() {
    using L = BetterList<int8_t>;
    // Get and Set stand in for operator[], reading through a const list and writing through a
    // mutable one. Both pass the index on unchanged, so it counts from the same base as in C++.
    // The lambdas fix the argument and return types the scripts see, whatever the signatures in
    // BetterList.
    reg::Class<L>("BetterList_sbyte")
        .field("size", &L::size)
        .method("Add", [](L& l, int8_t v) { l.Add(v); })
        .method("Insert", [](L& l, int32_t i, int8_t v) { l.Insert(i, v); })
        .method("RemoveAt", [](L& l, int32_t i) { l.RemoveAt(i); })
        .method("Contains", [](const L& l, int8_t v) { return l.Contains(v); })
        .method("Pop", [](L& l) { return l.Pop(); })
        .method("Clear", [](L& l) { l.Clear(); })
        .method("Get", [](const L& l, int32_t i) { return l[i]; })
        .method("Set", [](L& l, int32_t i, int8_t v) { l[i] = v; });
}

// Exposes the round model. Scripts normally share the object behind the instance property, but the
// constructor is registered too, and an object made that way is separate: its changes don't show
// in the shared one. UtRoundClock, LastResult and TurnCount are not listed, so this binding offers
// the scripts the data behind them but not the calls.
void bindGameInfo() {
    using G = DMOQ_GameInfo;
    // Makes a getter and setter pair for one of the two optional histories, chosen by member
    // pointer. A history that is absent reads as an empty array, so scripts need no separate test
    // before Init; after Init with a count of 3 the same read gives -1, -1, -1. Setting one, even
    // to an empty array, makes it present, and no value passed to the setter makes it absent
    // again. The member pointer is captured by value because the lambdas outlive this call.
    auto history = [](std::optional<engine::Array<int32_t>> G::*pm) {
        return std::pair{[pm](const G& g) { return (g.*pm) ? *(g.*pm) : engine::Array<int32_t>(); },
                         [pm](G& g, engine::Array<int32_t> a) { g.*pm = std::move(a); }};
    };
    auto [getResult, setResult] = history(&G::m_cLastResult);
    auto [getBDP, setBDP] = history(&G::m_cLastBDPRt);
    // Most members go in as fields, which the scripts can read and write. m_listLastResult has a
    // getter only: it returns the shared pointer, so scripts can add to or clear the same list
    // that C++ sees, but can't put another list in its place. The static tables are getters as
    // well and are copied on each read, so a script that reads one in a loop does better to keep
    // the result.
    reg::Class<G>("DMOQ_GameInfo")
        .ctor<>()
        .staticProp("instance", [] { return G::instance(); })
        .staticMethod("desctory", [] { G::desctory(); })
        .method("Init", &G::Init)
        .method("ResetGameInfo", &G::ResetGameInfo)
        .staticProp("g_iBetTable",
                    [] {
                        engine::Array<engine::Array<int32_t>> rows;
                        // Each row is converted by itself, because copyOf handles one level of
                        // array. The result has 3 rows of 12; counted from zero as in C++, row 2,
                        // entry 1 is 14.
                        for (const auto& row : G::g_iBetTable) rows.push_back(copyOf(row));
                        return rows;
                    })
        .staticProp("g_iBDPTable", [] { return copyOf(G::g_iBDPTable); })
        .staticProp("g_iAnimalTable", [] { return copyOf(G::g_iAnimalTable); })
        .staticProp("g_iAnimalIndex", [] { return copyOf(G::g_iAnimalIndex); })
        .staticProp("m_strAnimal", [] { return copyOf(G::m_strAnimal); })
        .staticProp("m_strColor", [] { return copyOf(G::m_strColor); })
        .field("m_iGameState", &G::m_iGameState)
        .field("m_fLastCDTime", &G::m_fLastCDTime)
        .field("m_iNowCDTime", &G::m_iNowCDTime)
        .field("m_iBDPRollGap", &G::m_iBDPRollGap)
        .field("m_iBetMy", &G::m_iBetMy)
        .field("m_iLastBetMy", &G::m_iLastBetMy)
        .field("m_iAnimalChipMax", &G::m_iAnimalChipMax)
        .field("m_iBDPChipMax", &G::m_iBDPChipMax)
        .field("m_iGameShowStatus", &G::m_iGameShowStatus)
        .field("m_iBetIndex", &G::m_iBetIndex)
        .field("m_iChangeColorIndex", &G::m_iChangeColorIndex)
        .field("m_iAnimalIndex", &G::m_iAnimalIndex)
        .field("m_iPointerIndex", &G::m_iPointerIndex)
        .field("m_iColorTableIndex", &G::m_iColorTableIndex)
        .field("m_iStartColorIndex", &G::m_iStartColorIndex)
        .field("m_iNowChipInfo", &G::m_iNowChipInfo)
        .field("m_iBDPChipInfo", &G::m_iBDPChipInfo)
        .field("m_iLastChipInfo", &G::m_iLastChipInfo)
        .field("m_iLastBDPChip", &G::m_iLastBDPChip)
        .field("m_iTableAllChip", &G::m_iTableAllChip)
        .field("m_iResultShowTime", &G::m_iResultShowTime)
        .field("m_iResultPoint", &G::m_iResultPoint)
        .field("m_bBDPChipEff", &G::m_bBDPChipEff)
        .field("m_bPlayerChipEff", &G::m_bPlayerChipEff)
        .field("m_iRtTurnNum", &G::m_iRtTurnNum)
        .field("m_iRtTurnIndex", &G::m_iRtTurnIndex)
        .field("m_iNowWallColor", &G::m_iNowWallColor)
        .field("m_iRtWallColor", &G::m_iRtWallColor)
        .field("m_iRtAnTurnGap", &G::m_iRtAnTurnGap)
        .field("m_iRtPtTurnGap", &G::m_iRtPtTurnGap)
        .field("m_iHistoryResultCount", &G::m_iHistoryResultCount)
        .prop("m_cLastResult", getResult, setResult)
        .prop("m_cLastBDPRt", getBDP, setBDP)
        .field("m_cLastMoreRt", &G::m_cLastMoreRt)
        .field("m_cLastMoreAnIndex", &G::m_cLastMoreAnIndex)
        .prop("m_listLastResult", [](const G& g) { return g.m_listLastResult; })
        .field("m_cLastBDPIndex", &G::m_cLastBDPIndex)
        .field("m_iCurSelectChipNum", &G::m_iCurSelectChipNum)
        .field("m_iBasePoint", &G::m_iBasePoint)
        .field("m_bIsAgainLogin", &G::m_bIsAgainLogin)
        .field("m_bIsFinishOneRound", &G::m_bIsFinishOneRound)
        .field("m_iResultTimes", &G::m_iResultTimes);
}

// Copies the references, not the objects: each entry still points to the same scene object or
// component as the runner's own array. Replacing an entry in the returned array therefore doesn't
// change the runner, while a call made through an entry acts on the real object.
template <class T, size_t N>
engine::Array<engine::Ref<T>> refsOf(const std::array<engine::Ref<T>, N>& a) {
    return engine::Array<engine::Ref<T>>(std::vector<engine::Ref<T>>(a.begin(), a.end()));
}

// Exposes the runner that drives the scene. Its scene objects, renderers and animations have
// getters only, so scripts can work on them but not swap them through these properties. The on...
// callbacks are plain fields, which lets a script assign its own handler.
void bindRunner() {
    using R = DMOQ_GameLogicRunner;
    // KickoutTime is a property over a getter and a setter method, so a script's assignment runs
    // SetKickoutTime instead of writing a member directly. m_iExitGameTime beside it is a plain
    // field and is written with no such call.
    reg::Class<R>("DMOQ_GameLogicRunner")
        .base<engine::Component>()
        .staticProp("instance", [] { return R::instance(); })
        .staticMethod("MemoryClear", [] { R::MemoryClear(); })
        .staticMethod("GetPointedAnimalIndex", [](int32_t a, int32_t p) { return R::GetPointedAnimalIndex(a, p); })
        .staticMethod("GetColorOffsetInFour", [](int32_t c) {
            engine::Vector2 v = R::GetColorOffsetInFour(c);
            // The offset goes out as two floats, x first and then y, so a script reads it by index
            // and not by the names x and y.
            return engine::Array<float>({v.x, v.y});
        })
        .prop("m_pForestGameUI", [](const R& r) { return r.m_pForestGameUI; })
        .prop("m_objModle3D", [](const R& r) { return r.m_objModle3D; })
        .field("bExitGame", &R::bExitGame)
        .prop("m_objAnimal", [](const R& r) { return refsOf(r.m_objAnimal); })
        .prop("m_objSmallPlane", [](const R& r) { return refsOf(r.m_objSmallPlane); })
        .prop("m_objIndicator", [](const R& r) { return refsOf(r.m_objIndicator); })
        .prop("m_objXiaoWuTai", [](const R& r) { return refsOf(r.m_objXiaoWuTai); })
        .prop("m_aniAnimal", [](const R& r) { return refsOf(r.m_aniAnimal); })
        .prop("m_objPointer", [](const R& r) { return r.m_objPointer; })
        .prop("m_objPtPlane", [](const R& r) { return r.m_objPtPlane; })
        .prop("m_objGlassPlane", [](const R& r) { return r.m_objGlassPlane; })
        .prop("m_objStageBall", [](const R& r) { return r.m_objStageBall; })
        .prop("m_renderStageLight", [](const R& r) { return refsOf(r.m_renderStageLight); })
        .prop("m_renderSmallStage", [](const R& r) { return refsOf(r.m_renderSmallStage); })
        .prop("m_renderIndictor", [](const R& r) { return refsOf(r.m_renderIndictor); })
        .prop("m_objCameraFor3D", [](const R& r) { return r.m_objCameraFor3D; })
        .prop("m_pGameSpeEff", [](const R& r) { return r.m_pGameSpeEff; })
        .prop("m_forestGameInfo", [](const R& r) { return r.m_forestGameInfo; })
        .field("onCountDown", &R::onCountDown)
        .field("onShowResultOver", &R::onShowResultOver)
        .field("onQuitGame", &R::onQuitGame)
        .field("onGamePause", &R::onGamePause)
        .field("m_iExitGameTime", &R::m_iExitGameTime)
        .prop("KickoutTime", &R::KickoutTime, &R::SetKickoutTime)
        .method("SetSenceInfo", &R::SetSenceInfo)
        .method("setFrameTime", &R::setFrameTime)
        .method("getFrameTime", &R::getFrameTime)
        .method("setGameState", &R::setGameState)
        .method("getGameState", &R::getGameState)
        .method("setGameShowStatus", &R::setGameShowStatus)
        .method("getGameShowStatus", &R::getGameShowStatus)
        .method("setRtShowWallColor", &R::setRtShowWallColor)
        .method("getRtShowWallColor", &R::getRtShowWallColor)
        .method("setShowTurntable", &R::setShowTurntable)
        .method("SetBetStartInfo", &R::SetBetStartInfo)
        .method("GetNowAnimalIndex", &R::GetNowAnimalIndex)
        .method("GetNowPointerIndex", &R::GetNowPointerIndex)
        .method("ShowAnimalNormalStatus", &R::ShowAnimalNormalStatus)
        .method("StopAnimalNormaleAni", &R::StopAnimalNormaleAni)
        .method("StartKickoutTimer", &R::StartKickoutTimer)
        .method("SetQuitTimer", &R::SetQuitTimer)
        .method("QuitScene", &R::QuitScene)
        .method("ClearSceneBeforeQuit", &R::ClearSceneBeforeQuit)
        .method("OnBtnCancleQuit", &R::OnBtnCancleQuit)
        .method("doNothing", &R::doNothing)
        .method("showResetAnimalOver", &R::showResetAnimalOver)
        .method("GetPtColor", &R::GetPtColor)
        .method("UtWallColor", &R::UtWallColor)
        .method("UtStageLight", &R::UtStageLight)
        .method("SetWallColor", &R::SetWallColor)
        .method("SetMidLightColor", &R::SetMidLightColor)
        .method("setMatIndicator", &R::setMatIndicator)
        .method("setMatDick", &R::setMatDick)
        .method("ResetSence", &R::ResetSence);
    // The scripts reach the scene's driver through its object.
    engine::registerComponentType<R>("DMOQ_GameLogicRunner");
}

// Exposes the result effects. Many have a Show method and a Ut method of matching name, and both
// are registered so that scripts can call either.
void bindEffect() {
    using E = DMOQ_GameSpeEff;
    // The effect types are registered as integer constants on the class, not as a reg::Enum, so
    // scripts see plain numbers. The five status properties from m_iAnimlaAllStatus to
    // m_iCupZoomInStatus are cast to int32_t in the same way and have no setter, whereas
    // m_iPointerStatus and m_iAnimalStatus are writable fields. Both cup tables are copied on each
    // read, like the tables of DMOQ_GameInfo.
    reg::Class<E>("DMOQ_GameSpeEff")
        .constant("NORMAL_RT_EFF", int32_t(E::NORMAL_RT_EFF))
        .constant("ANIMAL_ALL_RT_EFF", int32_t(E::ANIMAL_ALL_RT_EFF))
        .constant("COLOR_ALL_EFF", int32_t(E::COLOR_ALL_EFF))
        .constant("SHOT_EXTRA_EFF", int32_t(E::SHOT_EXTRA_EFF))
        .field("m_strStartTurnMusic", &E::m_strStartTurnMusic)
        .field("m_bLoopBackgroundMusic", &E::m_bLoopBackgroundMusic)
        .field("m_iRtEffType", &E::m_iRtEffType)
        .field("m_iPointerStatus", &E::m_iPointerStatus)
        .field("m_iAnimalStatus", &E::m_iAnimalStatus)
        .field("m_fLiftSpeed", &E::m_fLiftSpeed)
        .field("m_iNowCounterNum", &E::m_iNowCounterNum)
        .field("m_fGapWithAni", &E::m_fGapWithAni)
        .field("m_fFlyCirSpeed", &E::m_fFlyCirSpeed)
        .field("m_fWaitLastSec", &E::m_fWaitLastSec)
        .field("m_iWaitLastGap", &E::m_iWaitLastGap)
        .field("m_iAnimalTurnGap", &E::m_iAnimalTurnGap)
        .field("m_iPointerTurnGap", &E::m_iPointerTurnGap)
        .field("m_fPtUniSpeed", &E::m_fPtUniSpeed)
        .field("m_fPtNowSpeed", &E::m_fPtNowSpeed)
        .field("m_iUniTurnGap", &E::m_iUniTurnGap)
        .field("m_iDownTurnGap", &E::m_iDownTurnGap)
        .field("m_iUpTurnGap", &E::m_iUpTurnGap)
        .field("m_iPtColorIndex", &E::m_iPtColorIndex)
        .field("m_fAniNowCirSpeed", &E::m_fAniNowCirSpeed)
        .field("m_iAniNowIndex", &E::m_iAniNowIndex)
        .field("m_iAniCirUniGap", &E::m_iAniCirUniGap)
        .field("m_iNowShowAnimal", &E::m_iNowShowAnimal)
        .field("m_iFlyAnimalIndex", &E::m_iFlyAnimalIndex)
        .prop("m_objLift", [](const E& e) { return e.m_objLift; })
        .prop("m_objCup", [](const E& e) { return e.m_objCup; })
        .prop("m_objCounter", [](const E& e) { return e.m_objCounter; })
        .prop("m_iAnimlaAllStatus", [](const E& e) { return int32_t(e.m_iAnimlaAllStatus); })
        .prop("m_iColorAllStatus", [](const E& e) { return int32_t(e.m_iColorAllStatus); })
        .prop("m_iAnimalFlyStatus", [](const E& e) { return int32_t(e.m_iAnimalFlyStatus); })
        .prop("m_iCounterStatus", [](const E& e) { return int32_t(e.m_iCounterStatus); })
        .prop("m_iCupZoomInStatus", [](const E& e) { return int32_t(e.m_iCupZoomInStatus); })
        .staticProp("m_vecAnPosInCup",
                    [] { return engine::Array<engine::Vector3>(std::vector<engine::Vector3>(
                             E::m_vecAnPosInCup.begin(), E::m_vecAnPosInCup.end())); })
        .staticProp("m_iAniRotInCup", [] { return copyOf(E::m_iAniRotInCup); })
        .method("ShowTurntableEff", &E::ShowTurntableEff)
        .method("UtGameRtEff", &E::UtGameRtEff)
        .method("UtTurntableEff", &E::UtTurntableEff)
        .method("ShowAnimalAllEff", &E::ShowAnimalAllEff)
        .method("UtAnimalAllEff", &E::UtAnimalAllEff)
        .method("ShowColorAllEff", &E::ShowColorAllEff)
        .method("UtColorAllEff", &E::UtColorAllEff)
        .method("ShowCounterEff", &E::ShowCounterEff)
        .method("UtCounterEff", &E::UtCounterEff)
        .method("ShowAniFlyToMidStage", &E::ShowAniFlyToMidStage)
        .method("UtAnimalFly", &E::UtAnimalFly)
        .method("ShowAnimalFlyToIniPos", &E::ShowAnimalFlyToIniPos)
        .method("UtAnimalFlyToIniPos", &E::UtAnimalFlyToIniPos)
        .method("ShowAnAllWhenZoomIn", &E::ShowAnAllWhenZoomIn)
        .method("UtAnAllWhenZoomIn", &E::UtAnAllWhenZoomIn)
        .method("ShowAnimalAllToIniPos", &E::ShowAnimalAllToIniPos)
        .method("UtAnimalAllToIniPos", &E::UtAnimalAllToIniPos)
        .method("ShowColorAllToIniPos", &E::ShowColorAllToIniPos)
        .method("UtColorAllToIniPos", &E::UtColorAllToIniPos)
        .method("ShowCounterToIniPos", &E::ShowCounterToIniPos)
        .method("UtCounterToIniPos", &E::UtCounterToIniPos)
        .method("UtPresentMoreAnShow", &E::UtPresentMoreAnShow)
        .method("ShowCupWhenZoomIn", &E::ShowCupWhenZoomIn)
        .method("UtCupWhenZoomIn", &E::UtCupWhenZoomIn)
        .method("SetCounterNum", &E::SetCounterNum)
        .method("ResetGameEff", &E::ResetGameEff)
        .staticMethod("SetObjActive", [](engine::SceneObject* o, bool on) { E::SetObjActive(o, on); });
}

// Binds the runner, the session and the group channel. In C++ they build each other in that order:
// the runner's GenGameLogic makes the DMOQ_GameLogic, whose GenAllStack makes the DMOQ_GroupLogic.
void bindSession() {
    // No constructor is registered for the runner, unlike the two classes below; it is registered
    // as a component type instead.
    reg::Class<DMOQ_LogicRunner>("DMOQ_LogicRunner").base<Lua_LogicRunner>();
    engine::registerComponentType<DMOQ_LogicRunner>("DMOQ_LogicRunner");
    using L = DMOQ_GameLogic;
    // GenAllStack returns a unique_ptr, which the lambda turns into a shared_ptr so that the
    // script side can hold the channel. Each call builds another channel and does not return an
    // earlier one. GetNoLockMsgType wraps a copied vector in a new array, so changing its result
    // has no effect on the session; to change the list, scripts write iNoLockMsgType.
    reg::Class<L>("DMOQ_GameLogic")
        .base<Lua_GameLogic>()
        .ctor<>()
        .method("GenAllStack", [](L& l) { return std::shared_ptr<AllStackBase>(l.GenAllStack()); })
        .method("GetNoLockMsgType", [](L& l) { return engine::Array<int32_t>(l.GetNoLockMsgType()); })
        .field("iNoLockMsgType", &L::iNoLockMsgType);
    using G = DMOQ_GroupLogic;
    // The registered base is AllStackBase, the type GenAllStack hands out, although the C++ class
    // derives from it by way of Lua_GroupLogic. The constructor taking a GameLogicBase pointer is
    // one that DMOQ_GroupLogic inherits through its using declaration.
    reg::Class<G>("DMOQ_GroupLogic")
        .base<AllStackBase>()
        .ctor<GameLogicBase*>()
        .method("HandleConnectResult", &G::HandleConnectResult)
        .method("HandleDisconnect", &G::HandleDisconnect);
}

// Binds the game UI holder, its two panels, the main UI helpers and the UI manager.
void bindUi() {
    using U = DMOQ_ForestGameUI;
    // Both panel properties can be set as well as read, so a script can attach a panel to the
    // shared UI object or replace it.
    reg::Class<U>("DMOQ_ForestGameUI")
        .staticProp("instance", [] { return U::instance(); })
        .staticMethod("destroy", [] { U::destroy(); })
        .prop("resultPanel", [](const U& u) { return u.resultPanel; },
              [](U& u, engine::Ref<DMOQ_ResultPanel> p) { u.resultPanel = p; })
        .prop("topPanel", [](const U& u) { return u.topPanel; },
              [](U& u, engine::Ref<DMOQ_TopPanel> p) { u.topPanel = p; });
    reg::Class<DMOQ_ResultPanel>("DMOQ_ResultPanel")
        .base<engine::Component>()
        .method("showResult", &DMOQ_ResultPanel::showResult)
        .field("onShowResultStart", &DMOQ_ResultPanel::onShowResultStart);
    // The method and callback names differ only in the case of the first letter:
    // OnPointerSpeedDown is the call, onPointerSpeedDown the field that holds a handler. A script
    // that mixes them up would overwrite or call the wrong member. The same holds for
    // OnPointerOver and onPointerOver.
    reg::Class<DMOQ_TopPanel>("DMOQ_TopPanel")
        .base<engine::Component>()
        .method("OnPointerSpeedDown", &DMOQ_TopPanel::OnPointerSpeedDown)
        .method("OnPointerOver", &DMOQ_TopPanel::OnPointerOver)
        .field("onPointerSpeedDown", &DMOQ_TopPanel::onPointerSpeedDown)
        .field("onPointerOver", &DMOQ_TopPanel::onPointerOver);
    // The component names repeat the strings given to reg::Class above, so renaming a panel means
    // changing both places.
    engine::registerComponentType<DMOQ_ResultPanel>("DMOQ_ResultPanel");
    engine::registerComponentType<DMOQ_TopPanel>("DMOQ_TopPanel");
    using M = DMOQ_GameMainUI;
    // AddObjToParent is registered three times under one name, with two, three or four arguments,
    // and AddUIObjInCenterAnchor twice. Each lambda spells out its parameters and so settles which
    // C++ overload is called, which the bare address of an overloaded function would not do.
    // m_objAnchorCenter has a getter only; the reset hook below sets it to null, so scripts can
    // read null from it after a reset.
    reg::Class<M>("DMOQ_GameMainUI")
        .base<engine::Component>()
        .staticProp("m_objAnchorCenter", [] { return M::m_objAnchorCenter; })
        .staticMethod("AddObjToParent",
                      [](engine::SceneObject* o, engine::SceneObject* p) { return M::AddObjToParent(o, p); })
        .staticMethod("AddObjToParent", [](engine::SceneObject* o, engine::SceneObject* p,
                                           engine::Vector3 pos) { return M::AddObjToParent(o, p, pos); })
        .staticMethod("AddObjToParent",
                      [](engine::SceneObject* o, engine::SceneObject* p, engine::Vector3 pos, engine::Vector3 scale) {
                          return M::AddObjToParent(o, p, pos, scale);
                      })
        .staticMethod("AddUIObjInCenterAnchor",
                      [](engine::SceneObject* o, engine::Vector3 pos) { return M::AddUIObjInCenterAnchor(o, pos); })
        .staticMethod("AddUIObjInCenterAnchor",
                      [](engine::SceneObject* o, engine::Vector3 pos, engine::Vector3 scale) {
                          return M::AddUIObjInCenterAnchor(o, pos, scale);
                      })
        .staticMethod("AddObjInCenterAnchor", [](engine::SceneObject* o) { return M::AddObjInCenterAnchor(o); });
    using F = DMOQ_ForestUIManage;
    // The script names keep the enum's spellings, such as MONKET and CANCLE, and scripts have to
    // use them letter for letter.
    reg::Enum<F::GUIBtnID>("DMOQ_ForestUIManage.GUIBtnID")
        .value("BTN_RLION_CHIP", F::BTN_RLION_CHIP)
        .value("BTN_RPANDA_CHIP", F::BTN_RPANDA_CHIP)
        .value("BTN_RMONKET_CHIP", F::BTN_RMONKET_CHIP)
        .value("BTN_RRABBIT_CHIP", F::BTN_RRABBIT_CHIP)
        .value("BTN_GLION_CHIP", F::BTN_GLION_CHIP)
        .value("BTN_GPANDA_CHIP", F::BTN_GPANDA_CHIP)
        .value("BTN_GMONKET_CHIP", F::BTN_GMONKET_CHIP)
        .value("BTN_GRABBIT_CHIP", F::BTN_GRABBIT_CHIP)
        .value("BTN_YLION_CHIP", F::BTN_YLION_CHIP)
        .value("BTN_YPANDA_CHIP", F::BTN_YPANDA_CHIP)
        .value("BTN_YMONKET_CHIP", F::BTN_YMONKET_CHIP)
        .value("BTN_YRABBIT_CHIP", F::BTN_YRABBIT_CHIP)
        .value("BTN_BKER_CHIP", F::BTN_BKER_CHIP)
        .value("BTN_DRAW_CHIP", F::BTN_DRAW_CHIP)
        .value("BTN_PLAYER_CHIP", F::BTN_PLAYER_CHIP)
        .value("BTN_CANCLE_CHIP", F::BTN_CANCLE_CHIP)
        .value("BTN_CONTINUE_CHIP", F::BTN_CONTINUE_CHIP)
        .value("BN_BASE_POINT_10", F::BN_BASE_POINT_10)
        .value("BN_BASE_POINT_50", F::BN_BASE_POINT_50)
        .value("BN_BASE_POINT_100", F::BN_BASE_POINT_100)
        .value("BTN_SYS_DLG", F::BTN_SYS_DLG)
        .value("BTN_TURN_DIAL", F::BTN_TURN_DIAL)
        .value("BTN_FOR_UNKNOWN", F::BTN_FOR_UNKNOWN);
    // Instance is a method here, so scripts call it, unlike the instance property of the other
    // classes. It returns the address of the object that C++ holds and gives the script no share
    // in its ownership.
    reg::Class<F>("DMOQ_ForestUIManage")
        .staticProp("m_strAnimal", [] { return copyOf(F::m_strAnimal); })
        .staticProp("m_strColor", [] { return copyOf(F::m_strColor); })
        .staticMethod("AddChild", [](engine::SceneObject* p) { return F::AddChild(p); })
        .staticMethod("destroy", [] { F::destroy(); })
        .staticMethod("Instance", [] { return &F::Instance(); });
}

}  // namespace

// Sets up all bindings the game's scripts need. Only the last step is guarded by runOnce; the
// shared registrations and the reset hook are reached again on each call.
void registerDMOQBindings() {
    // The shared registrations come first because the classes below name bases such as
    // Lua_GameLogic, AllStackBase and engine::Component, which none of the bind functions here
    // registers.
    registerPexaBase5Bindings();
    registerHallBaseBindings();
    engine::registerAnimBindings();
    engine::registerRenderBindings();
    // These statics belong to the process, not to a script state, so without the hook one run's
    // round data and UI objects would carry over into the next. After desctory the next use of
    // DMOQ_GameInfo::instance() builds a new model with its starting values, while an old one
    // still held elsewhere by shared pointer lives on until that holder lets go.
    engine::EngineHost::addResetHook("DMOQ.statics", [] {
        DMOQ_GameInfo::desctory();
        DMOQ_ForestGameUI::destroy();
        DMOQ_ForestUIManage::destroy();
        DMOQ_GameMainUI::m_objAnchorCenter = nullptr;
    });
    // The enums and the int8_t list are bound ahead of DMOQ_GameInfo, whose members use them. A
    // new bind function has to be added to this list, or its classes never reach the scripts.
    reg::runOnce("Game_Logic.DMOQ", [] {
        bindEnums();
        bindSbyteList();
        bindGameInfo();
        bindRunner();
        bindEffect();
        bindSession();
        bindUi();
    });
}
