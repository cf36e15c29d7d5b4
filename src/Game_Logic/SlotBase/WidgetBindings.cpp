// Script surface of the slot feature widgets.
#include "Game_Logic/SlotBase/WidgetBindings.h"

#include "Game_Logic/SlotBase/BonusTurn.h"
#include "Game_Logic/SlotBase/Slot_ExplainHelper.h"
#include "Game_Logic/Utils/ScriptPointerEvent.h"
#include "Game_Logic/SlotBase/Slot_GetBoxUi.h"
#include "Game_Logic/SlotBase/Slot_Sequencer.h"
#include "Game_Logic/SlotBase/Slot_SingleRoller.h"
#include "Game_Logic/SlotBase/Slot_SingleRollerh.h"
#include "Game_Logic/SlotBase/Slot_SingleWheel.h"
#include "Game_Logic/SlotBase/Slot_SpEffectMain.h"
#include "Game_Logic/SlotBase/Slot_SpMain.h"
#include "Game_Logic/SlotBase/Slot_TurnTable.h"
#include "Game_Logic/SlotBase/TaskInfo.h"
#include "Game_Logic/SlotBase/UINumberChange.h"
#include "PexaBase5/LogManager.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

#include <utility>

namespace reg = engine::reg;

// Binds a callback as write-only: a script can set it but not read it back, and a new assignment
// replaces the old callback. The setter takes it by value, in the member's own type through
// decltype, and moves it into the member.
#define W_CB(Cls, name) .writeOnly(#name, [](Cls& o, decltype(Cls::name) f) { o.name = std::move(f); })
// Hands the member itself to the binder, so a write names no setter and the object is not told of
// the change. The script name is the C++ name turned into a string, so renaming the member renames
// it for scripts as well.
#define W_FIELD(Cls, name) .field(#name, &Cls::name)
// Pause goes through pause() and setPause() instead of a field, so that a class's own reaction to
// a pause runs; Slot_TurnTable, for one, overrides setPause. The three macros begin with a dot and
// end without a semicolon because they are links in a reg::Class chain.
#define W_PAUSE(Cls) .prop("pause", [](const Cls& o) { return o.pause(); }, [](Cls& o, bool v) { o.setPause(v); })

namespace {

// Scripts reach the sequencer through the static Get. This function binds the class for them but
// registers no component type for it.
void registerSequencer() {
    using S = Slot_Sequencer;
    // GetCurrentWaitString goes through a lambda, which fixes its script form as a call without
    // arguments. The methods before it are bound by pointer, so their script parameters follow the
    // C++ declarations.
    reg::Class<S>("Slot_Sequencer")
        .base<engine::Component>()
        W_FIELD(S, useTestSetting)
        W_FIELD(S, useTestLUA)
        W_FIELD(S, useOutsideIP)
        W_PAUSE(S)
        .staticMethod("Get", &S::Get)
        .method("AddNewSequence", &S::AddNewSequence)
        .method("SetTrigger", &S::SetTrigger)
        .method("ResetTrigger", &S::ResetTrigger)
        .method("StartSequence", &S::StartSequence)
        .method("StopSequence", &S::StopSequence)
        .method("IsRunning", &S::IsRunning)
        .method("GetCurrentWaitString", [](const S& s) { return s.GetCurrentWaitString(); });
}

// Binds two components and one plain record. The components also get a component type, so that a
// scene can mount them; the record is not a component and gets a constructor for scripts instead.
void registerPresentationPieces() {
    using B = Slot_GetBoxUi;
    // Method names are taken over with their C++ case, so scripts write SetPos with a capital but
    // play, reset and init without one. The fields can be read and written; onOneFinish can only
    // be set.
    reg::Class<B>("Slot_GetBoxUi")
        .base<engine::Component>()
        W_FIELD(B, pointCount)
        W_FIELD(B, scaleStartValue)
        W_FIELD(B, scaleEndValue)
        W_FIELD(B, moveInterval1)
        W_FIELD(B, moveInterval2)
        W_FIELD(B, posEnd)
        W_FIELD(B, particle)
        W_FIELD(B, image)
        W_CB(B, onOneFinish)
        .method("SetPos", &B::SetPos)
        .method("play", &B::play)
        .method("reset", &B::reset)
        .method("init", &B::init);
    using N = UINumberChange;
    // count() reads the duration, the two numbers and the curve anew in each frame, so a script
    // that writes them changes a count already running. Half way from 0 to 100 on a straight curve
    // the text shows 50; with iEndNum set to 200 at that point it shows 100. Play is bound under
    // the same string that onEnable passes to invoke, so a new name has to be changed in both
    // places.
    reg::Class<N>("UINumberChange")
        .base<engine::Component>()
        W_FIELD(N, text)
        W_FIELD(N, fDuration)
        W_FIELD(N, fDelayTime)
        W_FIELD(N, iStartNum)
        W_FIELD(N, iEndNum)
        W_FIELD(N, bAutoPlay)
        W_FIELD(N, curve)
        .method("Play", &N::Play, reg::message);
    // A title's scene mounts its flying box and its counting numbers.
    engine::registerComponentType<B>("Slot_GetBoxUi");
    // The string equals the class name given to reg::Class, as it does in the other component
    // registrations here. Keep the two alike when a class is renamed.
    engine::registerComponentType<N>("UINumberChange");
    using T = TaskInfo;
    // The empty constructor lets a script make the record itself. A new one has its four numbers
    // at 0 and its object references not yet set, so go, rt and the others have to be filled
    // before they are used.
    reg::Class<T>("TaskInfo")
        .ctor<>()
        W_FIELD(T, iId)
        W_FIELD(T, iDoneIndex)
        W_FIELD(T, iLevel)
        W_FIELD(T, iState)
        W_FIELD(T, go)
        W_FIELD(T, rt)
        W_FIELD(T, goArrow)
        W_FIELD(T, rtArrow)
        W_FIELD(T, imgIcon)
        W_FIELD(T, goChangeCurr)
        W_FIELD(T, goLight)
        W_FIELD(T, goComplete)
        W_FIELD(T, animComplete)
        W_FIELD(T, imgAnimComplete)
        W_FIELD(T, goBox)
        W_FIELD(T, imgBox)
        W_FIELD(T, animBox)
        W_FIELD(T, goBoxLight)
        W_FIELD(T, imgLock)
        W_FIELD(T, textIndex)
        W_FIELD(T, colorBox);
}

// The shared core is bound first and both rollers name it as their base. Its fields, callbacks and
// methods are therefore listed once, and a member added to the core's chain reaches both rollers.
void registerSingleRollers() {
    using C = Slot_SingleRollerCore;
    // init has two script forms: with a list of ids, or with nothing, which passes an empty
    // SlotIntArray to the same C++ init. iReelConfigs has a getter only; a script changes the
    // strip through setReelConfigs, so that the roller's own code runs on the change.
    // arrayIndexRand is static and is called without a roller.
    reg::Class<C>("Slot_SingleRollerCore")
        .base<engine::Component>()
        W_FIELD(C, pObjTemplate)
        W_FIELD(C, pItems)
        W_FIELD(C, fItemHeight)
        W_FIELD(C, iShowCount)
        W_FIELD(C, iGridCount)
        W_FIELD(C, fStartSpd)
        W_FIELD(C, fNormalSpd)
        W_FIELD(C, fStopSpd)
        W_FIELD(C, fRollSpdUp)
        W_FIELD(C, m_iRollSpdUpCount)
        W_FIELD(C, fRealSpd)
        W_FIELD(C, m_bSpdDown)
        W_FIELD(C, fRollSpdDown)
        W_FIELD(C, m_iRollSpdDownCount)
        W_FIELD(C, m_iSpdDownResultIndex)
        W_FIELD(C, iRandIds)
        W_FIELD(C, iRandRates)
        W_FIELD(C, fRollBounceDistance)
        W_FIELD(C, fRollBounceSpd)
        W_FIELD(C, fRollBackPullDist)
        W_FIELD(C, fRollBackPullTime)
        W_FIELD(C, iWaitGridCount)
        .prop("iReelConfigs", [](const C& c) { return c.iReelConfigs; })
        W_FIELD(C, m_iSpdDownCount)
        W_CB(C, onRandItemData)
        W_CB(C, onRandGridId)
        W_CB(C, onGridResultShow)
        W_CB(C, onStartOutBound)
        W_CB(C, onOneRollReBound)
        W_CB(C, onOneRollOver)
        W_PAUSE(C)
        .method("init", [](C& c, const SlotIntArray& ids) { c.init(ids); })
        .method("init", [](C& c) { c.init(SlotIntArray()); })
        .method("setOutDistance", &C::setOutDistance)
        .method("startRoll", &C::startRoll)
        .method("stopRoll", &C::stopRoll)
        .method("preCheckResult", &C::preCheckResult)
        .method("fastStop", &C::fastStop)
        .method("startBackRoll", &C::startBackRoll)
        .method("getGridFromBottom", &C::getGridFromBottom)
        .method("getGridFromTop", &C::getGridFromTop)
        .method("randGridId", &C::randGridId)
        .method("getRandId", &C::getRandId)
        .staticMethod("arrayIndexRand", &C::arrayIndexRand)
        .method("setReelConfigs", [](C& c, const SlotIntArray& strip) { c.setReelConfigs(strip); })
        .method("setReelConfigs", [](C& c, engine::Value none) {
            // This form of setReelConfigs takes a value that is not a strip. Nil means that the
            // strip is to be switched off; anything else, such as a string, is logged with its
            // text and the roller is left as it was.
            if (none.isNil()) c.switchReelConfigOff();
            else LogManager::getInst()->LogError("setReelConfigs: not a strip: " + none.toString());
        });
    using V = Slot_SingleRoller;
    // Adds a single member to the core. onSetItemData is bound in each of the two roller classes
    // and not in the core, with W_CB taking the callback's type from the class at hand.
    reg::Class<V>("Slot_SingleRoller").base<C>() W_CB(V, onSetItemData);
    // The script class above gives scripts the members; this second registration is what lets a
    // scene mount the component by name. One does not replace the other.
    engine::registerComponentType<V>("Slot_SingleRoller");
    using H = Slot_SingleRollerh;
    // getDataFromBottom and getDataFromTop are additions, not replacements: the core's
    // getGridFromBottom and getGridFromTop stay available on this class through the base.
    reg::Class<H>("Slot_SingleRollerh")
        .base<C>()
        W_CB(H, onSetItemData)
        W_FIELD(H, pDatas)
        W_FIELD(H, fItemSpace)
        W_FIELD(H, m_fIconHeightSize)
        W_FIELD(H, m_iIdSizeType)
        W_FIELD(H, gridIdCount)
        W_FIELD(H, m_iSizeType)
        .method("GetIdHeight", &H::GetIdHeight)
        .method("getDataFromBottom", &H::getDataFromBottom)
        .method("getDataFromTop", &H::getDataFromTop);
}

// The two wheels are bound apart, each straight on engine::Component, so names they share, such as
// m_fMoveMax, m_pItems or startRoll, are listed twice. A member added to one chain does not show
// up on the other.
void registerWheels() {
    using O = Slot_SingleWheel;
    // The numbers are bound as plain fields, so this layer neither checks a script's write nor
    // holds it back while the wheel turns. Only pause runs code of the class when it is assigned.
    reg::Class<O>("Slot_SingleWheel")
        .base<engine::Component>()
        W_FIELD(O, rollslowSpd)
        W_FIELD(O, rollMoveSpd)
        W_FIELD(O, rollStopSpd)
        W_FIELD(O, m_fMoveMax)
        W_FIELD(O, m_fMinY)
        W_FIELD(O, m_iStopIndex)
        W_FIELD(O, m_fStopValue)
        W_FIELD(O, m_fStopPos)
        W_FIELD(O, m_fStopMove)
        W_FIELD(O, m_pItems)
        W_CB(O, onInitRoll)
        W_CB(O, onEndRoll)
        W_FIELD(O, rollSpdUp)
        W_FIELD(O, iItemIdPools)
        W_FIELD(O, rowIndex)
        W_FIELD(O, colIndex)
        W_FIELD(O, iPos)
        W_FIELD(O, m_iShowGridCount)
        W_PAUSE(O)
        .method("init", &O::init)
        .method("NormalRoll", &O::NormalRoll)
        .method("startRoll", &O::startRoll)
        .method("stopRoll", &O::stopRoll)
        .method("reelStop", &O::reelStop);
    using N = Slot_NewSingleWheel;
    // Besides init, startRoll and stopRoll, scripts can call inner steps such as _addSpeed,
    // _delSpeed and onRollStopped by name. Renaming one of them or changing its parameters
    // therefore changes the script surface too. This wheel offers five callbacks, against the two
    // of Slot_SingleWheel.
    reg::Class<N>("Slot_NewSingleWheel")
        .base<engine::Component>()
        W_FIELD(N, fStartSpd)
        W_FIELD(N, fNormalSpd)
        W_FIELD(N, fStopSpd)
        W_FIELD(N, fRollSpdUp)
        W_FIELD(N, m_iRollSpdUpCount)
        W_FIELD(N, fStopSpdLimit)
        W_FIELD(N, m_bSpdDown)
        W_FIELD(N, fRollSpdDown)
        W_FIELD(N, m_iSpdDownCount)
        W_FIELD(N, m_iRollSpdDownCount)
        W_FIELD(N, fRealSpd)
        W_FIELD(N, fItemHeight)
        W_FIELD(N, fRollBounceDistance)
        W_FIELD(N, fRollBounceSpd)
        W_FIELD(N, m_fMoveMax)
        W_FIELD(N, m_fMinY)
        W_FIELD(N, m_fMinX)
        W_FIELD(N, m_pItems)
        W_FIELD(N, iItemIdPools)
        W_CB(N, onInitRoll)
        W_CB(N, onEndRoll)
        W_CB(N, onStartBack)
        W_CB(N, onStartAddRoll)
        W_CB(N, onStartEndRoll)
        W_PAUSE(N)
        .method("init", &N::init)
        .method("setOutDistance", &N::setOutDistance)
        .method("NormalRoll", &N::NormalRoll)
        .method("startRoll", &N::startRoll)
        .method("stopRoll", &N::stopRoll)
        .method("reelStop", &N::reelStop)
        .method("_addSpeed", &N::_addSpeed)
        .method("_delSpeed", &N::_delSpeed)
        .method("checkmoveOutBound", &N::checkmoveOutBound)
        .method("onRollStopping1", &N::onRollStopping1)
        .method("onRollStopped", &N::onRollStopped);
    // A title's scene mounts its number strips.
    engine::registerComponentType<O>("Slot_SingleWheel");
    engine::registerComponentType<N>("Slot_NewSingleWheel");
}

// Binds the item first, then the table that keeps a list of such items and hands one to its
// callbacks, and last BonusTurn, whose binding shares nothing with the other two.
void registerTurntables() {
    using I = Slot_TurnItem;
    // m_bMark is left out, so scripts change a mark through setMark. gridId can be written as a
    // field or through setGridId; the method only stores the number, so both have the same effect.
    // Pausing from a script is offered on the table, not on the single item.
    reg::Class<I>("Slot_TurnItem")
        .base<engine::Component>()
        W_FIELD(I, turnTable)
        W_FIELD(I, gridIndex)
        W_FIELD(I, gridIcon)
        W_FIELD(I, goMarks)
        W_FIELD(I, gridId)
        .method("init", &I::init)
        .method("setMark", &I::setMark)
        .method("setGridId", &I::setGridId)
        .method("getGridId", &I::getGridId)
        .method("getGameObject", &I::getGameObject)
        .method("getRectTransform", &I::getRectTransform);
    engine::registerComponentType<I>("Slot_TurnItem");
    using T = Slot_TurnTable;
    // The base named here is engine::Component and not the C++ base GamePauseBaseBehaviour, so
    // pause is added to the chain with W_PAUSE. onUpdate already calls utTurn in each frame, so a
    // script that calls it too adds a further call in that frame. stopRun only sets _isReadyStop
    // to true; through the field a script can do the same or set it back to false.
    reg::Class<T>("Slot_TurnTable")
        .base<engine::Component>()
        W_FIELD(T, turnItems)
        W_FIELD(T, itemIds)
        W_FIELD(T, iconName)
        W_FIELD(T, markNames)
        W_FIELD(T, begins)
        W_FIELD(T, ends)
        W_FIELD(T, baseTurnNum)
        W_FIELD(T, delayAfterStop)
        W_CB(T, onOneChanged)
        W_CB(T, onAllOver)
        W_FIELD(T, _isReadyStop)
        W_PAUSE(T)
        .method("init", &T::init)
        .method("startRun", &T::startRun)
        .method("setResultByIndex", &T::setResultByIndex)
        .method("setResultByItemId", &T::setResultByItemId)
        .method("stopRun", &T::stopRun)
        .method("utTurn", &T::utTurn);
    engine::registerComponentType<T>("Slot_TurnTable");
    using B = BonusTurn;
    // The counters and the m_bIsUpdating flag are writable fields, so a script shares this state
    // with the C++ code and can change it at any moment. The three callbacks begin with a capital
    // letter, unlike those of the turntable, and scripts have to follow that.
    reg::Class<B>("BonusTurn")
        .base<engine::Component>()
        W_FIELD(B, m_lampCurve)
        W_FIELD(B, m_objLamp)
        W_FIELD(B, m_fSpaceTime)
        W_FIELD(B, m_iIndex)
        W_FIELD(B, m_fDeltaTime)
        W_FIELD(B, m_iCurTimes)
        W_FIELD(B, m_iTotalTimes)
        W_FIELD(B, m_bIsUpdating)
        W_FIELD(B, m_iReplaceWildIndex)
        W_FIELD(B, m_iStartIndex)
        W_FIELD(B, m_iParm)
        W_CB(B, OnTurn_Enter)
        W_CB(B, OnTurn_Exit)
        W_CB(B, OnSound_Play)
        .method("Enter_Turn", &B::Enter_Turn)
        .method("Exit_Turn", &B::Exit_Turn)
        .method("PlaySound", &B::PlaySound);
    engine::registerComponentType<B>("BonusTurn");
}

// Binds the board from the inside out: the status names, the icon, the roller and then the board.
// Only the board gets a component type in this function; the icon and the roller are bound as
// script classes alone.
void registerSpecialBoard() {
    // Each string repeats its enumerator by hand, so a new status needs its own line here before
    // scripts can name it.
    reg::Enum<Slot_SpMainStatus>("Slot_SpMainStatus")
        .value("Idle", Slot_SpMainStatus::Idle)
        .value("Starting", Slot_SpMainStatus::Starting)
        .value("Running", Slot_SpMainStatus::Running)
        .value("Stopping", Slot_SpMainStatus::Stopping);
    using I = Slot_SpIcon;
    // gray and visible are properties over a getter and a setter, so an assignment such as
    // icon.visible = false runs setVisible. The W_FIELD members are written directly, without such
    // a step.
    reg::Class<I>("Slot_SpIcon")
        .base<engine::Component>()
        W_FIELD(I, slotMain)
        W_FIELD(I, slotRoller)
        W_FIELD(I, gridIndex)
        W_FIELD(I, gridImage)
        W_FIELD(I, rectTransform)
        W_FIELD(I, rectTransformImg)
        .method("init", &I::init)
        .method("initPos", &I::initPos)
        .method("setGridId", &I::setGridId)
        .method("changeGridSprite", &I::changeGridSprite)
        .method("getGridId", &I::getGridId)
        .method("setBeAlpha", &I::setBeAlpha)
        .prop("gray", &I::gray, &I::setGray)
        .prop("visible", &I::visible, &I::setVisible);
    using R = Slot_SpRoller;
    // icons has a getter and no setter, so a script can work on the icons but cannot give the
    // roller another list.
    reg::Class<R>("Slot_SpRoller")
        .base<engine::Component>()
        W_FIELD(R, slotMain)
        .prop("icons", [](const R& r) {
            // Each read builds a new list. Adding to it or removing from it leaves the roller's
            // list alone, but its entries refer to the roller's own icons, so a change to an icon
            // is real. A loop over 5 icons that reads the property again in each pass builds 5
            // lists and copies 25 references; keeping the list in a local variable avoids that.
            engine::Array<engine::Ref<Slot_SpIcon>> out;
            for (auto& i : r.icons) out.push_back(i);
            return out;
        })
        W_FIELD(R, colIndex)
        W_FIELD(R, rowIndex)
        W_FIELD(R, iPos)
        W_FIELD(R, iStartIndex)
        W_FIELD(R, iStopIndex)
        W_FIELD(R, iWaitGridCount)
        W_PAUSE(R)
        .method("init", &R::init)
        .method("initPos", &R::initPos)
        .method("initRollResult", &R::initRollResult)
        .method("startRoll", &R::startRoll)
        .method("stopRoll", &R::stopRoll)
        .method("setGridId", &R::setGridId)
        .method("getGridFromBottom", &R::getGridFromBottom)
        .method("getGridFromTop", &R::getGridFromTop)
        .method("setOutDistance", &R::setOutDistance)
        .method("createIcon", &R::createIcon)
        .method("setGridSiblingIndex", &R::setGridSiblingIndex);
    using M = Slot_SpMain;
    // MAX_ICON_COUNT belongs to the class and not to one board. iReelConfigs can only be read
    // here; a change goes through setReelConfigs, so that the board's own code handles it. The
    // callbacks are separate slots: setting onRollStop leaves onAllStop and onRollOver as they
    // are. The leading underscore of the _notify methods is part of their script name.
    reg::Class<M>("Slot_SpMain")
        .base<engine::Component>()
        .constant("MAX_ICON_COUNT", M::MAX_ICON_COUNT)
        W_FIELD(M, iCol)
        W_FIELD(M, iRow)
        W_FIELD(M, iGridWidth)
        W_FIELD(M, iGridHeight)
        W_FIELD(M, iGridHGap)
        W_FIELD(M, iExtraGridNum)
        W_FIELD(M, rollStartInterval)
        W_FIELD(M, rollStopInterval)
        W_FIELD(M, realStopInterval)
        W_FIELD(M, preRollStopInterval)
        W_FIELD(M, rollerDelayAfterStop)
        W_FIELD(M, rollBaseTime)
        W_FIELD(M, rollBackPullTime)
        W_FIELD(M, rollStartSpd)
        W_FIELD(M, rollMoveSpd)
        W_FIELD(M, rollSpdUp)
        W_FIELD(M, rollSpdUpCount)
        W_FIELD(M, rollStopSpd)
        W_FIELD(M, rollBounceSpd)
        W_FIELD(M, rollBounceDistance)
        W_FIELD(M, rollBackPullDist)
        W_FIELD(M, grayMaterial)
        W_FIELD(M, alphaMaterial)
        W_FIELD(M, newGrayType)
        W_FIELD(M, grayType)
        W_FIELD(M, layerFromSide)
        W_FIELD(M, iItemIdPools)
        .prop("iReelConfigs", [](const M& m) { return m.iReelConfigs; })
        W_FIELD(M, iRandSpSpriteRates)
        W_FIELD(M, iconLayers)
        W_FIELD(M, iCurrentResults)
        W_FIELD(M, iTargetResults)
        W_FIELD(M, iFinalResults)
        W_FIELD(M, iNewShows)
        W_FIELD(M, iGridValids)
        W_FIELD(M, iItemValids)
        W_FIELD(M, iFirstShowPos)
        W_FIELD(M, iControlVisibles)
        W_FIELD(M, slotStatus)
        W_FIELD(M, natureStopState)
        W_FIELD(M, iStartCount)
        W_FIELD(M, iStopCount)
        W_FIELD(M, rollers)
        W_FIELD(M, stopRollers)
        W_FIELD(M, stopRoller)
        W_FIELD(M, iWaitGridCount)
        W_FIELD(M, slotPrizeMain)
        W_FIELD(M, rtPoint)
        W_CB(M, onGridStart)
        W_CB(M, onRollStart)
        W_CB(M, onAllStart)
        W_CB(M, onRollRealStart)
        W_CB(M, onGridStop)
        W_CB(M, onPreRollStop)
        W_CB(M, onRollStop)
        W_CB(M, onAllStop)
        W_CB(M, onPreGridOver)
        W_CB(M, onStartOutBound)
        W_CB(M, onGridOver)
        W_CB(M, onRollOver)
        W_CB(M, onAllRealStart)
        W_CB(M, onAllRollOver)
        W_CB(M, onRollBaseTime)
        W_CB(M, onGridResultShow)
        W_CB(M, onSetTopId)
        W_CB(M, onSetBottomId)
        W_CB(M, onSetGridInfo)
        W_CB(M, onSetGridVisible)
        W_CB(M, onRandGridId)
        W_PAUSE(M)
        .method("init", &M::init)
        .method("initNew", &M::initNew)
        .method("initPos", &M::initPos)
        .method("initGridResult", &M::initGridResult)
        .method("createRoller", &M::createRoller)
        .method("start", &M::start)
        .method("stop", &M::stop)
        .method("startRoll", &M::startRoll)
        .method("stopRoll", &M::stopRoll)
        .method("setGridId", &M::setGridId)
        .method("changeGridId", &M::changeGridId)
        .method("utTargetResults", &M::utTargetResults)
        .method("randGridId", &M::randGridId)
        .method("getRandSpSprite", &M::getRandSpSprite)
        .method("setGridSprite", &M::setGridSprite)
        .method("setGridSpSprite", &M::setGridSpSprite)
        .method("getGridSprite", &M::getGridSprite)
        .method("getSpriteSize", &M::getSpriteSize)
        .method("getItem", &M::getItem)
        .method("getColIndex", &M::getColIndex)
        .method("getRowIndex", &M::getRowIndex)
        .method("getItemCenterPoint", &M::getItemCenterPoint)
        .method("setReelConfigs", &M::setReelConfigs)
        .method("setReelConfigs", [](M& m, engine::Value none) {
            // Nil turns the strips off for the board. Any other value that is not a list of strips
            // is logged as an error with its text, and the board keeps what it had, just as the
            // single roller does.
            if (none.isNil()) m.switchReelConfigsOff();
            else LogManager::getInst()->LogError("setReelConfigs: not a list of strips: " + none.toString());
        })
        .method("_notifyPreGridOver", &M::_notifyPreGridOver)
        .method("_notifyGridResultShow", &M::_notifyGridResultShow)
        .method("_notifyStartOutBound", &M::_notifyStartOutBound)
        .method("_notifyGridOver", &M::_notifyGridOver);
    engine::registerComponentType<M>("Slot_SpMain");
}

// Binds the effect record, which scripts can construct, and the effect player, which is a
// component and gets no script constructor here.
void registerSpecialBoardEffects() {
    using R = Slot_SpEffectInfo;
    // The lambda gives setSiblingIndex a script form without arguments. A pointer to member would
    // bring the full parameter list, because default arguments are not part of a function's type.
    reg::Class<R>("Slot_SpEffectInfo")
        .ctor<>()
        W_FIELD(R, iCol)
        W_FIELD(R, iRow)
        W_FIELD(R, iPos)
        W_FIELD(R, grid)
        W_FIELD(R, bReal)
        W_FIELD(R, goRemind)
        W_FIELD(R, effectPlayerRemind)
        W_FIELD(R, goIcon)
        W_FIELD(R, effectPlayerIcon)
        W_FIELD(R, iLayer)
        W_FIELD(R, iMask)
        W_FIELD(R, goParent)
        W_FIELD(R, iSetLayer)
        .method("setSiblingIndex", [](R& r) { r.setSiblingIndex(); });
    using E = Slot_SpEffectMain;
    // Variants are bound under names of their own and not as overloads: startPlay and
    // startPlayNew, playEffect and playEffectPlus, showRealLine and showRealLines. A script thus
    // picks the variant by name, and its arguments do not decide which one runs.
    reg::Class<E>("Slot_SpEffectMain")
        .base<engine::Component>()
        W_FIELD(E, goRemindEffect)
        W_FIELD(E, goIconEffect)
        W_FIELD(E, goIconEffectFree)
        W_FIELD(E, slotMain)
        W_FIELD(E, slotPrizeMain)
        W_FIELD(E, currPrizeIndex)
        W_FIELD(E, currLineIndex)
        W_FIELD(E, prizeCount)
        W_FIELD(E, currPos)
        W_FIELD(E, currInfo)
        W_FIELD(E, bShowIconEffect)
        W_FIELD(E, bShowRemindEffect)
        W_FIELD(E, bSetLayer)
        W_FIELD(E, bGrayOther)
        W_FIELD(E, showInterval)
        W_FIELD(E, lastInterval)
        W_FIELD(E, effectIcons)
        W_FIELD(E, effectRemind)
        W_FIELD(E, effectIconScale)
        W_FIELD(E, effectRemindScale)
        W_FIELD(E, effectIconMasks)
        W_FIELD(E, bottomMask)
        W_FIELD(E, effectMarks)
        W_FIELD(E, lineObject)
        W_FIELD(E, linePrefix)
        W_FIELD(E, slotBgIcons)
        W_FIELD(E, slotBgIconsMat)
        W_FIELD(E, effectInfos)
        W_FIELD(E, m_pObjItemEffects)
        W_FIELD(E, m_pObjRemindEffects)
        W_FIELD(E, m_iItemEffectIds)
        W_CB(E, onAllComplete)
        W_CB(E, onOneComplete)
        W_CB(E, onShowIcon)
        W_CB(E, onShowFinalEffect)
        W_CB(E, onBeforePlayEffect)
        W_PAUSE(E)
        .method("initPos", &E::initPos)
        .method("initBgIcon", &E::initBgIcon)
        .method("setBgIconGray", &E::setBgIconGray)
        .method("setBgIconSprite", &E::setBgIconSprite)
        .method("initLine", &E::initLine)
        .method("initRes", &E::initRes)
        .method("changeSpEffectIconRes", &E::changeSpEffectIconRes)
        .method("startPlay", &E::startPlay)
        .method("startPlayNew", &E::startPlayNew)
        .method("showEffect", &E::showEffect)
        .method("showEffectByLineType", &E::showEffectByLineType)
        .method("hideAllEffect", &E::hideAllEffect)
        .method("quickShowResult", &E::quickShowResult)
        .method("stopEffect", &E::stopEffect)
        .method("removeEffect", &E::removeEffect)
        .method("showRealLine", &E::showRealLine)
        .method("showRealLines", &E::showRealLines)
        .method("playEffect", &E::playEffect)
        .method("playEffectPlus", &E::playEffectPlus)
        .method("stopEffectByIpos", &E::stopEffectByIpos)
        .method("setGridsVisible", &E::setGridsVisible)
        .method("foreachItemEffect", &E::foreachItemEffect)
        .method("foreachRemindEffect", &E::foreachRemindEffect)
        .method("freeEffect", &E::freeEffect)
        .method("setGridSiblingIndex", &E::setGridSiblingIndex);
    engine::registerComponentType<E>("Slot_SpEffectMain");
}

// SlotExplainPages is bound first, as the base of both helpers, so the paging, the callbacks and
// the prize texts are listed once. Of the three classes only the two helpers get a component type.
void registerRulesPages() {
    using T = SlotExplainPages;
    // init is wrapped so that scripts call it without arguments. OnDrag is the one method whose
    // script name differs from its C++ name, onDrag; it is bound through pointerHandler and not
    // directly, so a change to the parameters of onDrag has to fit that wrapper.
    reg::Class<T>("SlotExplainPages")
        .base<engine::Component>()
        W_FIELD(T, pageCount)
        W_FIELD(T, itemWidth)
        W_FIELD(T, showDuration)
        W_FIELD(T, hideDuration)
        W_FIELD(T, moveDuration)
        W_FIELD(T, dragIgnoreDistance)
        W_FIELD(T, rectTransform)
        W_FIELD(T, m_pTweener)
        W_FIELD(T, pageNum)
        W_FIELD(T, imgMask)
        W_FIELD(T, items)
        W_FIELD(T, btnReturn)
        W_FIELD(T, leftIndex)
        W_FIELD(T, rightIndex)
        W_FIELD(T, canClick)
        W_FIELD(T, direction)
        W_FIELD(T, showType)
        W_CB(T, onShowComplete)
        W_CB(T, onHideComplete)
        W_CB(T, onBtnReturnCallback)
        W_CB(T, onBtnLeftCallback)
        W_CB(T, onBtnRightCallback)
        W_CB(T, onMoveEnd)
        W_CB(T, onDragLeftCallback)
        W_CB(T, onDragRightCallback)
        W_FIELD(T, bEnableTouchMove)
        W_FIELD(T, bEnableTouchHide)
        W_FIELD(T, fRootScale)
        W_FIELD(T, m_iLastMoveValue)
        W_FIELD(T, iShowPrizeType)
        W_FIELD(T, iItemCount)
        W_FIELD(T, iMixGroupCount)
        W_FIELD(T, iShowPrizeMarks)
        W_FIELD(T, pPrizeTexts)
        W_FIELD(T, pMixGroupPrizeTexts)
        W_FIELD(T, pPrizeMain)
        W_FIELD(T, iUnitBet)
        W_FIELD(T, iBetLine)
        W_FIELD(T, sItemName)
        W_FIELD(T, sItemTextName)
        W_FIELD(T, sMixGroupItemName)
        W_FIELD(T, sMixGroupItemTextName)
        W_FIELD(T, bShowLineNum)
        W_FIELD(T, szPrefix)
        .method("init", [](T& t) { t.init(); })
        .method("initPos", &T::initPos)
        .method("show", &T::show)
        .method("hide", &T::hide)
        .method("hide_2", &T::hide_2)
        .method("move", &T::move)
        .method("onBtnReturn", &T::onBtnReturn)
        .method("callOnShowComplete", &T::callOnShowComplete)
        .method("callOnHideComplete", &T::callOnHideComplete)
        .method("initPrizeTexts", &T::initPrizeTexts)
        .method("showPrizeInfo", &T::showPrizeInfo)
        .method("OnDrag", Utilities::pointerHandler<T>(&T::onDrag));
    using H = Slot_ExplainHelper;
    // Takes show, hide, move and even onBtnLeftCallback and onBtnRightCallback from the base, and
    // adds only the two buttons with their handlers.
    reg::Class<H>("Slot_ExplainHelper")
        .base<T>()
        W_FIELD(H, btnLeft)
        W_FIELD(H, btnRight)
        .method("onBtnLeft", &H::onBtnLeft)
        .method("onBtnRight", &H::onBtnRight);
    using P = Slot_ExplainHelper1;
    // In C++ the enum is nested in Slot_ExplainHelper1, but scripts see it under the bare name
    // RuleDirection. DEFALUT is spelt alike on both sides, so scripts have to use this spelling.
    reg::Enum<P::RuleDirection>("RuleDirection")
        .value("DEFALUT", P::RuleDirection::DEFALUT)
        .value("LEFT", P::RuleDirection::LEFT)
        .value("RIGHT", P::RuleDirection::RIGHT);
    // btnPage1 to btnPage3 have handlers with the same numbers, onBtnPage1 to onBtnPage3, beside
    // btnPage with onBtnPage. onBtnMidCallback is bound here and not in the base, so
    // Slot_ExplainHelper does not have it.
    reg::Class<P>("Slot_ExplainHelper1")
        .base<T>()
        W_FIELD(P, btnActiveObj)
        W_FIELD(P, btnInactiveObj)
        W_FIELD(P, btnPage1)
        W_FIELD(P, btnPage2)
        W_FIELD(P, btnPage3)
        W_FIELD(P, btnPage)
        W_CB(P, onBtnMidCallback)
        .method("onBtnPage", &P::onBtnPage)
        .method("onBtnPage1", &P::onBtnPage1)
        .method("onBtnPage2", &P::onBtnPage2)
        .method("onBtnPage3", &P::onBtnPage3);
    // A title's scene mounts its rules page.
    engine::registerComponentType<H>("Slot_ExplainHelper");
    engine::registerComponentType<P>("Slot_ExplainHelper1");
}

}  // namespace

// The functions above sit in an unnamed namespace, so other files get to them only through this
// one, and a new group of widgets needs its call added here. Where a class names another widget
// class as its base, both are bound in the same function with the base first, so that rule holds
// whatever the order of these calls.
void registerSlotWidgetBindings() {
    registerSequencer();
    registerPresentationPieces();
    registerSingleRollers();
    registerWheels();
    registerTurntables();
    registerSpecialBoard();
    registerSpecialBoardEffects();
    registerRulesPages();
}
