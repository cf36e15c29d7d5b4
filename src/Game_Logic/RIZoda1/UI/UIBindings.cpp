/*
 * Publishes the game UI, the guide and the single roller to the scripts by building one class
 * description for each and then registering each as a component type. The names in the strings are
 * what scripts use, so renaming a C++ member leaves scripts working only while its string stays as
 * it is. The descriptions are built inside a run-once block, and the developer bindings follow
 * outside it.
 */
#include "Game_Logic/RIZoda1/UI/UIBindings.h"

#include "Game_Logic/RIZoda1/UI/RiZoda1_GameUI.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_GuideUI.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_SingleRoller.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

// Expands to one link of a class chain, leading dot included, so it fits only between other links.
// The script name is the member's own name, and decltype gives the setter the member's exact
// callback type, so a changed signature in the class needs no edit here. Scripts can set these
// callbacks but not read them back.
#define RIZ_CB(Cls, name) .writeOnly(#name, [](Cls& o, decltype(Cls::name) f) { o.name = std::move(f); })

namespace {

void bindGameUI() {
    using U = RiZoda1_GameUI;
    // The widget references go out as getters that unwrap the reference to a plain object pointer.
    // They have no setter, so scripts can use the widgets but not put others in their place;
    // showCollision is a plain field and takes writes.
    reg::Class<U>("RiZoda1_GameUI")
        .base<engine::Component>()
        .staticMethod("OpenUI", [] { return U::OpenUI(); })
        .staticProp("Instance", [] { return U::Instance(); })
        .method("Close", &U::Close)
        .method("CallLuaFunc", &U::CallLuaFunc)
        .method("onBtnDebug", &U::onBtnDebug)
        .method("onBtnCreateFish", &U::onBtnCreateFish)
        .method("onBtnAddFish", &U::onBtnAddFish)
        .staticMethod("ShowTollgateFrame", &U::ShowTollgateFrame)
        .field("showCollision", &U::showCollision)
        .prop("uiText", [](const U& u) { return u.uiText.get(); })
        .prop("btnDebug", [](const U& u) { return u.btnDebug.get(); })
        .prop("textDebug", [](const U& u) { return u.textDebug.get(); })
        .prop("btnShowFish", [](const U& u) { return u.btnShowFish.get(); })
        .prop("btnAddFish", [](const U& u) { return u.btnAddFish.get(); })
        .prop("m_inputFishName", [](const U& u) { return u.m_inputFishName.get(); });
    // This is a second registration under the same name, apart from the script class above; a
    // rename has to change both strings.
    engine::registerComponentType<U>("RiZoda1_GameUI");
}

void bindGuideUI() {
    using G = RiZoda1_GuideUI;
    // CallFunc has two forms: without arguments it passes nullopt, with them the array, so the
    // guide can tell "no arguments" from an empty list. The script name changeBetValue leads to
    // changeBetValueOf, the one method here whose two names differ. The static fields hold one
    // value for the whole class, not one for each guide object.
    reg::Class<G>("RiZoda1_GuideUI")
        .base<engine::Component>()
        .staticProp("Instance", [] { return G::Instance(); })
        .method("Close", &G::Close)
        .method("CallFunc", [](G& g, const std::string& name) { return g.CallFunc(name, std::nullopt); })
        .method("CallFunc", [](G& g, const std::string& name, engine::ValueArray args) { return g.CallFunc(name, args); })
        .method("isShowingGuide", &G::isShowingGuide)
        .method("CloseGuide", &G::CloseGuide)
        .method("showSelfSiteTips", &G::showSelfSiteTips)
        .method("changeBetValue", &G::changeBetValueOf, reg::message)
        .staticMethod("isShowedCannon", &G::isShowedCannon)
        .staticMethod("isShowedFire", &G::isShowedFire)
        .staticMethod("isShowedCatchTip", &G::isShowedCatchTip)
        .staticMethod("isShowedUnlock", &G::isShowedUnlock)
        .staticMethod("isShowedLock", &G::isShowedLock)
        .staticMethod("isShowedSummon", &G::isShowedSummon)
        .staticField("fireTimerId", &G::fireTimerId)
        .staticField("bShowSelfSite", &G::bShowSelfSite)
        .field("disableMask", &G::disableMask)
        .field("guideStatus", &G::guideStatus, reg::readOnly)
        // The native tips, reachable by name through CallFunc.
        .method("showCannon", &G::showCannon, reg::message)
        .method("showFire", &G::showFire, reg::message)
        .method("showCatchTip", &G::showCatchTip, reg::message)
        .method("showUnlock", &G::showUnlock, reg::message)
        .method("showLock", &G::showLock, reg::message)
        .method("showSummon", &G::showSummon, reg::message);
    engine::registerComponentType<G>("RiZoda1_GuideUI");
}

void bindSingleRoller() {
    using R = RiZoda1_SingleRoller;
    using A = R::IntArray;
    // The casts on fItemHeight and m_fMoveValue are needed because a base class declares them:
    // without the cast the member pointer has the base's type and not R's. The init overload
    // taking a Value ignores what it gets and passes an empty list, so every grid starts at -1.
    // The setReelConfigs overload taking a Value likewise passes null, which ends the fixed
    // sequence. The pause property goes through setPause, so a write from a script runs the
    // roller's own pause handling.
    reg::Class<R>("RiZoda1_SingleRoller")
        .base<engine::Component>()
        .field("pObjTemplate", &R::pObjTemplate, reg::serialized)
        .prop("pItems", [](const R& r) { return r.pItems; })
        .field("fItemHeight", static_cast<float R::*>(&R::fItemHeight), reg::serialized)
        .field("iShowCount", &R::iShowCount, reg::serialized)
        .field("iGridCount", &R::iGridCount, reg::serialized)
        .field("fStartSpd", &R::fStartSpd, reg::serialized)
        .field("fNormalSpd", &R::fNormalSpd, reg::serialized)
        .field("fStopSpd", &R::fStopSpd, reg::serialized)
        .field("fRealSpd", &R::fRealSpd)
        .field("fRollSpdUp", &R::fRollSpdUp, reg::serialized)
        .field("iRandIds", &R::iRandIds, reg::serialized)
        .field("iRandRates", &R::iRandRates, reg::serialized)
        .field("fRollBounceDistance", &R::fRollBounceDistance, reg::serialized)
        .field("fRollBackPullTime", &R::fRollBackPullTime, reg::serialized)
        .field("fRollBackPullDist", &R::fRollBackPullDist, reg::serialized)
        .field("m_iRollSpdUpCount", &R::m_iRollSpdUpCount)
        .field("fRollBounceSpd", &R::fRollBounceSpd, reg::serialized)
        .field("iReelConfigs", &R::iReelConfigs, reg::serialized)
        .field("m_bSpdDown", &R::m_bSpdDown)
        .field("fRollSpdDown", &R::fRollSpdDown)
        .field("m_iSpdDownCount", &R::m_iSpdDownCount)
        .field("m_iRollSpdDownCount", &R::m_iRollSpdDownCount)
        .field("m_iSpdDownResultIndex", &R::m_iSpdDownResultIndex)
        .field("iWaitGridCount", &R::iWaitGridCount)
        .field("m_iRollerState", &R::m_iRollerState, reg::readOnly)
        .field("m_fMoveValue", static_cast<float R::*>(&R::m_fMoveValue), reg::readOnly)
        RIZ_CB(R, onSetItemData)
        RIZ_CB(R, onRandItemData)
        RIZ_CB(R, onGridResultShow)
        RIZ_CB(R, onStartOutBound)
        RIZ_CB(R, onOneRollReBound)
        RIZ_CB(R, onOneRollOver)
        RIZ_CB(R, onRandGridId)
        .method("init", &R::init)
        .method("init", [](R& r, const engine::Value&) { r.init({}); })
        .method("setOutDistance", &R::setOutDistance)
        .method("startRoll", &R::startRoll)
        .method("stopRoll", &R::stopRoll)
        .method("fastStop", &R::fastStop)
        .method("startBackRoll", &R::startBackRoll)
        .method("getGridFromBottom", [](const R& r, int32_t order) { return r.getGridFromBottom(order); })
        .method("getGridFromTop", [](const R& r, int32_t order) { return r.getGridFromTop(order); })
        .method("preCheckResult", &R::preCheckResult)
        .method("randGridId", &R::randGridId)
        .method("getRandId", &R::getRandId)
        .staticMethod("arrayIndexRand", [](const A& weights) { return R::arrayIndexRand(weights); })
        .method("setReelConfigs", [](R& r, const A& configs) { r.setReelConfigs(&configs); })
        .method("setReelConfigs", [](R& r, const engine::Value&) { r.setReelConfigs(nullptr); })
        .prop("pause", [](const R& r) { return r.pause(); }, [](R& r, bool v) { r.setPause(v); });
    engine::registerComponentType<R>("RiZoda1_SingleRoller");
}

}  // namespace

void registerRiZoda1UIBindings() {
    // The string is the key of the run-once block, so it must differ from the keys other modules
    // use, and a repeated call does not declare the classes again.
    reg::runOnce("Game_Logic.RIZoda1.UI", [] {
        bindGameUI();
        bindGuideUI();
        bindSingleRoller();
    });
    // Standing outside the block, this runs on every call to the function.
    registerRiZoda1DevBindings();
}
