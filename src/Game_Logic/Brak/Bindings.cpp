/*
 * Publishes the Brak classes to scripts by name: the jackpot counter types, their manager
 * Brak_NumMain and the reel Brak_LogicRoller. registerBrakBindings is the entry point and runs
 * both helpers under one run-once key. The manager and the reel are each described to the binding
 * layer, then registered as a component type under the same name. Scripts look members up by these
 * strings, so a C++ member can be renamed but its string has to stay.
 */
#include "Game_Logic/Brak/Bindings.h"

#include "Game_Logic/Brak/Brak_LogicRoller.h"
#include "Game_Logic/Brak/Brak_NumMain.h"
#include "Game_Logic/Utils/JackpotOdometerBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// bindCounter gets the name prefix and two callbacks that add the owner fields. Those pointers are
// declared in the shared templates, so memberOf presents them as members of the concrete Brak
// class.
void registerJackpot() {
    // The image and the place know their owners.
    jackpot::bindCounter<Brak_NumKinds>(
        "Brak_",
        [](auto& c) { c.field("pNumRoller", jackpot::memberOf<Brak_NumIcon>(&JpNumIconT<Brak_NumKinds>::pNumRoller)); },
        [](auto& c) { c.field("pNumJp", jackpot::memberOf<Brak_NumRoller>(&JpNumRollerT<Brak_NumKinds>::pNumJp)); });
    using N = Brak_NumMain;
    // RollJp is not bound: a script gets the counters rolling by calling InitComplete and then
    // RefreshJpData. gridInterval, rollSpeed and prefixs are static, so changing one affects all
    // Brak counters, not a single one.
    reg::Class<N>("Brak_NumMain")
        .base<engine::Component>()
        .staticField("gridInterval", &N::gridInterval)
        .staticField("rollSpeed", &N::rollSpeed)
        .staticField("prefixs", &N::prefixs)
        .staticMethod("getInstance", &N::getInstance)
        .field("m_lstNumJp", &N::m_lstNumJp)
        .field("m_pNumIcons", &N::m_pNumIcons)
        .field("bInit", &N::bInit)
        .method("InitComplete", &N::InitComplete)
        .method("AddJp", &N::AddJp)
        .method("ClearJp", &N::ClearJp)
        .method("RefreshJpData", &N::RefreshJpData)
        .method("ResetJpData", &N::ResetJpData)
        .method("LoadNumIcon", &N::LoadNumIcon)
        .method("getNumSprite", &N::getNumSprite)
        .method("getSpriteSize", &N::getSpriteSize);
    engine::registerComponentType<N>("Brak_NumMain");
}

void registerReel() {
    using R = Brak_LogicRoller;
    // The settings carry the serialized mark. fRealSpd and the three callbacks do not: startRoll
    // overwrites the speed, and the callbacks are script functions. State such as m_iCurrState is
    // not bound, so a script learns of the stop through onStop.
    reg::Class<R>("Brak_LogicRoller")
        .base<engine::Component>()
        .staticField("STATE_NORMAL", &R::STATE_NORMAL)
        .staticField("STATE_SPEED_UP", &R::STATE_SPEED_UP)
        .staticField("STATE_SPEED_DOWN", &R::STATE_SPEED_DOWN)
        .staticField("STATE_WILL_STOP", &R::STATE_WILL_STOP)
        .staticField("STATE_LAST_ITEM", &R::STATE_LAST_ITEM)
        .staticField("STATE_LAST", &R::STATE_LAST)
        .staticField("STATE_STOPPED", &R::STATE_STOPPED)
        .staticField("STATE_BACK", &R::STATE_BACK)
        .field("pItems", &R::pItems, reg::serialized)
        .field("fItemHeight", &R::fItemHeight, reg::serialized)
        .field("iShowCount", &R::iShowCount, reg::serialized)
        .field("iGridCount", &R::iGridCount, reg::serialized)
        .field("fStartSpd", &R::fStartSpd, reg::serialized)
        .field("fNormalSpd", &R::fNormalSpd, reg::serialized)
        .field("fSpdUpTimes", &R::fSpdUpTimes, reg::serialized)
        .field("fStartStopSpd", &R::fStartStopSpd, reg::serialized)
        .field("fSpdDownTimes", &R::fSpdDownTimes, reg::serialized)
        .field("fWillStopSpd", &R::fWillStopSpd, reg::serialized)
        .field("iWillStopCount", &R::iWillStopCount, reg::serialized)
        .field("fStopSpd", &R::fStopSpd, reg::serialized)
        .field("fLastSpdUp", &R::fLastSpdUp, reg::serialized)
        .field("fRealSpd", &R::fRealSpd)
        .field("iRandIds", &R::iRandIds, reg::serialized)
        .field("iRandRates", &R::iRandRates, reg::serialized)
        .field("onSetItemData", &R::onSetItemData)
        .field("onRandItemData", &R::onRandItemData)
        .field("onStop", &R::onStop)
        .field("fBackDuration", &R::fBackDuration, reg::serialized)
        .field("bBackRoll", &R::bBackRoll, reg::serialized)
        .method("startRoll", &R::startRoll)
        .method("stopRoll", &R::stopRoll)
        .method("preCheckResult", &R::preCheckResult)
        .method("startBackRoll", &R::startBackRoll)
        .method("getGridFromBottom", &R::getGridFromBottom)
        .method("getGridFromTop", &R::getGridFromTop)
        .method("getRandId", &R::getRandId)
        .method("arrayIndexRand", &R::arrayIndexRand);
    engine::registerComponentType<R>("Brak_LogicRoller");
}

}  // namespace

void registerBrakBindings() {
    // The key stands for the whole Brak set, so another set of bindings needs a key of its own.
    reg::runOnce("Game_Logic.Brak", [] {
        registerJackpot();
        registerReel();
    });
}
