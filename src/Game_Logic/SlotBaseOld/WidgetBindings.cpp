/*
 * Registers the older framework's widgets with the script layer, so that scripts can reach their
 * fields, callbacks and methods by name. The single public function at the end runs one helper per
 * widget group. Each helper describes its classes member by member and then registers each class
 * as a component type under the same name. The box flight also pulls in the newer framework's
 * bindings, since its class derives from one of theirs.
 */
#include "Game_Logic/SlotBaseOld/WidgetBindings.h"

#include "Game_Logic/SlotBaseOld/BonusTurn_Old.h"
#include "Game_Logic/SlotBase/Bindings.h"
#include "Game_Logic/SlotBaseOld/Slot_ExplainHelper_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_GetBoxUi_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_Sequencer_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_TurnTable_Old.h"
#include "Game_Logic/SlotBaseOld/TriggerSequencerBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

// Adds a write-only callback member to a binding chain, hence the leading dot. decltype takes the
// parameter type from the member itself, so a changed callback signature in the class header needs
// no edit here. W_CB(B, OnTurn_Enter) makes the script key "OnTurn_Enter", and assigning to it
// moves the new callback over the old one.
#define W_CB(Cls, name) .writeOnly(#name, [](Cls& o, decltype(Cls::name) f) { o.name = std::move(f); })

namespace {

// Binds the lamp ring. Its progress fields, such as m_iIndex and m_bIsUpdating, are bound the same
// way as its settings. The field and method keys are literals apart from the C++ names, so
// renaming a member leaves the script key as it was, unlike the W_CB entries. WaitAndPrint goes
// through a lambda because calling it alone just yields the work to run: startTask makes it a task
// of the component, and the script goes on without a result.
void registerLampRing() {
    using B = BonusTurn_Old;
    reg::Class<B>("BonusTurn_Old")
        .base<engine::Component>()
        .field("m_lampCurve", &B::m_lampCurve)
        .field("m_objLamp", &B::m_objLamp)
        .field("m_fSpaceTime", &B::m_fSpaceTime)
        .field("m_iIndex", &B::m_iIndex)
        .field("m_fDeltaTime", &B::m_fDeltaTime)
        .field("m_iCurTimes", &B::m_iCurTimes)
        .field("m_iTotalTimes", &B::m_iTotalTimes)
        .field("m_bIsUpdating", &B::m_bIsUpdating)
        .field("m_iReplaceWildIndex", &B::m_iReplaceWildIndex)
        .field("m_iStartIndex", &B::m_iStartIndex)
        .field("m_iParm", &B::m_iParm)
        W_CB(B, OnTurn_Enter)
        W_CB(B, OnTurn_Exit)
        W_CB(B, OnSound_Play)
        .method("Enter_Turn", &B::Enter_Turn)
        .method("Exit_Turn", &B::Exit_Turn)
        .method("PlaySound", &B::PlaySound)
        .method("WaitAndPrint", [](B& b, float waitTime, int32_t i) { b.startTask(b.WaitAndPrint(waitTime, i)); });
    engine::registerComponentType<B>("BonusTurn_Old");
}

// Binds the turntable and the items on it.
void registerTurnTable() {
    using I = Slot_TurnItem_Old;
    // goMarks has a getter and no setter, and the lambda returns it by value, while gridId can be
    // written directly as well as through setGridId. A direct write to the field does not go
    // through that method.
    reg::Class<I>("Slot_TurnItem_Old")
        .base<CustomBehaviour>()
        .field("turnTable", &I::turnTable)
        .field("gridIndex", &I::gridIndex)
        .field("gridIcon", &I::gridIcon)
        .prop("goMarks", [](const I& i) { return i.goMarks; })
        .field("gridId", &I::gridId)
        .field("m_bMark", &I::m_bMark)
        .method("init", &I::init)
        .method("setMark", &I::setMark)
        .method("setGridId", &I::setGridId)
        .method("getGridId", &I::getGridId)
        .method("getGameObject", &I::getGameObject)
        .method("getTransform", &I::getTransform);
    using T = Slot_TurnTable_Old;
    // The underscored fields are the table's running state, such as _currIndex, _targetIndex and
    // _state, and scripts see them beside the settings. _callAllOver is the one method here
    // flagged reg::message.
    reg::Class<T>("Slot_TurnTable_Old")
        .base<CustomBehaviour>()
        .field("turnItems", &T::turnItems)
        .field("itemIds", &T::itemIds)
        .field("iconName", &T::iconName)
        .field("markNames", &T::markNames)
        .field("bOverTurn", &T::bOverTurn)
        .field("begins", &T::begins)
        .field("ends", &T::ends)
        .field("baseTurnNum", &T::baseTurnNum)
        .field("delayAfterStop", &T::delayAfterStop)
        W_CB(T, onOneChanged)
        W_CB(T, onAllOver)
        .field("_itemCount", &T::_itemCount)
        .field("_speedUpIndex", &T::_speedUpIndex)
        .field("_speedUpCount", &T::_speedUpCount)
        .field("_speedDownIndex", &T::_speedDownIndex)
        .field("_speedDownCount", &T::_speedDownCount)
        .field("_currInterval", &T::_currInterval)
        .field("_currIndex", &T::_currIndex)
        .field("_startSpeedDownIndex", &T::_startSpeedDownIndex)
        .field("_targetIndex", &T::_targetIndex)
        .field("_turnItemCount", &T::_turnItemCount)
        .field("_isUtTruning", &T::_isUtTruning)
        .field("_isReadyStop", &T::_isReadyStop)
        .field("_state", &T::_state)
        .field("_frameCount", &T::_frameCount)
        .method("init", &T::init)
        .method("startRun", &T::startRun)
        .method("setResultByItemId", &T::setResultByItemId)
        .method("setResultByIndex", &T::setResultByIndex)
        .method("stopRun", &T::stopRun)
        .method("setItemMark", &T::setItemMark)
        .method("_callAllOver", &T::_callAllOver, reg::message);
    // The strings match the names given to reg::Class above; keep each pair the same when
    // renaming.
    engine::registerComponentType<I>("Slot_TurnItem_Old");
    engine::registerComponentType<T>("Slot_TurnTable_Old");
}

// Binds the rules pages: layout and timing values, buttons, callbacks and the prize text settings.
void registerRulesPages() {
    using E = Slot_ExplainHelper_Old;
    // Methods bound by address, such as &E::init, need a name that stands for one function: adding
    // an overload would make the address ambiguous and break the build here. OnDrag goes through a
    // lambda instead, which fixes the script signature to one Vector2 and lets the call pick the
    // function.
    reg::Class<E>("Slot_ExplainHelper_Old")
        .base<CustomBehaviour>()
        .field("pageCount", &E::pageCount)
        .field("itemWidth", &E::itemWidth)
        .field("showDuration", &E::showDuration)
        .field("hideDuration", &E::hideDuration)
        .field("moveDuration", &E::moveDuration)
        .field("dragIgnoreDistance", &E::dragIgnoreDistance)
        .field("rectTransform", &E::rectTransform)
        .field("pageNum", &E::pageNum)
        .field("imgMask", &E::imgMask)
        .field("items", &E::items)
        .field("btnReturn", &E::btnReturn)
        .field("btnLeft", &E::btnLeft)
        .field("btnRight", &E::btnRight)
        .field("leftIndex", &E::leftIndex)
        .field("rightIndex", &E::rightIndex)
        .field("canClick", &E::canClick)
        .field("direction", &E::direction)
        .field("showType", &E::showType)
        W_CB(E, onShowComplete)
        W_CB(E, onHideComplete)
        W_CB(E, onBtnReturnCallback)
        W_CB(E, onBtnLeftCallback)
        W_CB(E, onBtnRightCallback)
        W_CB(E, onMoveEnd)
        .field("bEnableTouchMove", &E::bEnableTouchMove)
        .field("bEnableTouchHide", &E::bEnableTouchHide)
        .field("iShowPrizeType", &E::iShowPrizeType)
        .field("iItemCount", &E::iItemCount)
        .field("iMixGroupCount", &E::iMixGroupCount)
        .field("iShowPrizeMarks", &E::iShowPrizeMarks)
        .field("pPrizeTexts", &E::pPrizeTexts)
        .field("pMixGroupPrizeTexts", &E::pMixGroupPrizeTexts)
        .field("pPrizeMain", &E::pPrizeMain)
        .field("iUnitBet", &E::iUnitBet)
        .field("iBetLine", &E::iBetLine)
        .field("sItemName", &E::sItemName)
        .field("sItemTextName", &E::sItemTextName)
        .field("sMixGroupItemName", &E::sMixGroupItemName)
        .field("sMixGroupItemTextName", &E::sMixGroupItemTextName)
        .method("init", &E::init)
        .method("initPos", &E::initPos)
        .method("show", &E::show)
        .method("hide", &E::hide)
        .method("hide_2", &E::hide_2)
        .method("move", &E::move)
        .method("OnDrag", [](E& e, engine::Vector2 delta) { e.OnDrag(delta); })
        .method("initPrizeTexts", &E::initPrizeTexts)
        .method("showPrizeInfo", &E::showPrizeInfo)
        .method("callOnShowComplete", &E::callOnShowComplete)
        .method("callOnHideComplete", &E::callOnHideComplete);
    engine::registerComponentType<E>("Slot_ExplainHelper_Old");
}

// Binds the box flight as a class derived from Slot_GetBoxUi, so the base's bindings are requested
// before this class names it.
void registerBoxFlight() {
    registerSlotBaseBindings();  // the flight's fields come from the framework's box
    using B = Slot_GetBoxUi_Old;
    // onOneFinish is handed to setOnOneFinish instead of being assigned to a field like the W_CB
    // callbacks. Its callback is typed on Slot_GetBoxUi_Old, so a script receives the derived
    // object along with an int32_t.
    reg::Class<B>("Slot_GetBoxUi_Old")
        .base<Slot_GetBoxUi>()
        .writeOnly("onOneFinish", [](B& b, engine::lua::Callback<void(B*, int32_t)> f) { b.setOnOneFinish(std::move(f)); })
        .method("play", &B::play);
    engine::registerComponentType<B>("Slot_GetBoxUi_Old");
}

}  // namespace

// Entry point for the whole group. Unlike the title bindings that wrap their work in reg::runOnce,
// it has no guard of its own, so each call runs all the registrations.
void registerSlotBaseOldWidgetBindings() {
    // true adds GetCurrentWaitString to this sequencer's script surface.
    slotold::bindTriggerSequencer<Slot_Sequencer_Old>("Slot_Sequencer_Old", true);
    registerLampRing();
    registerTurnTable();
    registerRulesPages();
    registerBoxFlight();
}
