/*
 * Publishes the win presentation component and its cell record to scripts. Both are described as
 * one long chain of calls on a class binding, with two macros writing the repeated field and
 * callback entries. Ordinary members are bound directly, callbacks are accepted but cannot be read
 * back, and methods are bound by their address. The two register functions are local to this
 * source, so registerSlotBaseOldEffectBindings is the way in.
 */
#include "Game_Logic/SlotBaseOld/EffectBindings.h"

#include "Game_Logic/SlotBaseOld/Slot_EffectInfo_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_EffectMain_Old.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

// The script name is made from the member name itself, so renaming the C++ member also renames it
// for every script. The lambda takes the callback by value in the member's own type and moves it
// in, replacing the one set before. The macro begins with a dot and has no semicolon, so it works
// only inside a chain.
#define OLD_FX_CB(Cls, name) .writeOnly(#name, [](Cls& o, decltype(Cls::name) f) { o.name = std::move(f); })
#define OLD_FX_FIELD(Cls, name) .field(#name, &Cls::name)

namespace {

// The record gets a constructor entry, so scripts can create one themselves. It has no component
// base and is not registered as a component type, unlike the class below.
void registerRecord() {
    using R = Slot_EffectInfo_Old;
    reg::Class<R>("Slot_EffectInfo_Old")
        .ctor<>()
        OLD_FX_FIELD(R, iCol)
        OLD_FX_FIELD(R, iRow)
        OLD_FX_FIELD(R, iPos)
        OLD_FX_FIELD(R, grid)
        OLD_FX_FIELD(R, bReal)
        OLD_FX_FIELD(R, goRemind)
        OLD_FX_FIELD(R, effectPlayerRemind)
        OLD_FX_FIELD(R, goIcon)
        OLD_FX_FIELD(R, effectPlayerIcon)
        OLD_FX_FIELD(R, iLayer)
        OLD_FX_FIELD(R, iMask)
        OLD_FX_FIELD(R, goParent)
        OLD_FX_FIELD(R, iSetLayer)
        .method("setSiblingIndex", &R::setSiblingIndex);
}

void registerEffectMain() {
    using E = Slot_EffectMain_Old;
    // No constructor is bound here. Each method is bound by plain address, which works only while
    // its name has a single overload; adding a second one makes the address ambiguous unless it is
    // cast to the wanted signature.
    reg::Class<E>("Slot_EffectMain_Old")
        .base<engine::Component>()
        OLD_FX_FIELD(E, goRemindEffect)
        OLD_FX_FIELD(E, goIconEffect)
        OLD_FX_FIELD(E, goIconEffectFree)
        OLD_FX_FIELD(E, slotMain)
        OLD_FX_FIELD(E, slotPrizeMain)
        OLD_FX_FIELD(E, currPrizeIndex)
        OLD_FX_FIELD(E, bShowIconEffect)
        OLD_FX_FIELD(E, bShowRemindEffect)
        OLD_FX_FIELD(E, currLineIndex)
        OLD_FX_FIELD(E, prizeCount)
        OLD_FX_FIELD(E, effectInfos)
        OLD_FX_FIELD(E, lastInterval)
        OLD_FX_CB(E, onPlayItemShowEffect)
        OLD_FX_CB(E, onAllComplete)
        OLD_FX_CB(E, onAllCompleteFinal)
        OLD_FX_CB(E, onOneComplete)
        OLD_FX_CB(E, onWildShowComplete)
        OLD_FX_CB(E, onShowIcon)
        OLD_FX_CB(E, onShowFinalEffect)
        OLD_FX_CB(E, onBeforePlayEffect)
        OLD_FX_FIELD(E, lineObject)
        OLD_FX_FIELD(E, effectIcons)
        OLD_FX_FIELD(E, effectScatter)
        OLD_FX_FIELD(E, effectSilverBox)
        OLD_FX_FIELD(E, effectGoldBox)
        OLD_FX_FIELD(E, scatterDuration)
        OLD_FX_FIELD(E, slotBgIcons)
        OLD_FX_FIELD(E, slotBgIconsMat)
        OLD_FX_FIELD(E, effectRemind)
        OLD_FX_FIELD(E, effectRemindScale)
        OLD_FX_FIELD(E, effectIconScale)
        OLD_FX_FIELD(E, linePrefix)
        OLD_FX_FIELD(E, showInterval)
        OLD_FX_FIELD(E, bGrayOther)
        OLD_FX_FIELD(E, effectIconMasks)
        OLD_FX_FIELD(E, bottomMask)
        OLD_FX_FIELD(E, bSetLayer)
        OLD_FX_FIELD(E, currPos)
        OLD_FX_FIELD(E, currInfo)
        .method("initPos", &E::initPos)
        .method("initBgIcon", &E::initBgIcon)
        .method("initLine", &E::initLine)
        .method("initRes", &E::initRes)
        .method("changeSpEffectIconRes", &E::changeSpEffectIconRes)
        .method("startPlay", &E::startPlay)
        .method("quickShowResult", &E::quickShowResult)
        .method("stopEffect", &E::stopEffect)
        .method("showEffect", &E::showEffect)
        .method("showEffectByLineType", &E::showEffectByLineType)
        .method("hideAllEffect", &E::hideAllEffect)
        .method("showRemind", &E::showRemind)
        .method("showIcon", &E::showIcon)
        .method("doShowEffect", &E::doShowEffect)
        .method("showRealLine", &E::showRealLine)
        .method("showRealLines", &E::showRealLines)
        .method("setGridSiblingIndex", &E::setGridSiblingIndex)
        .method("setSelfPivot", &E::setSelfPivot)
        .method("hideIconEffInTiger", &E::hideIconEffInTiger)
        .method("setBgIconGray", &E::setBgIconGray)
        .method("setBgIconSprite", &E::setBgIconSprite)
        .method("removeEffect", &E::removeEffect)
        .method("freeEffect", &E::freeEffect)
        .method("playScatterEffect", &E::playScatterEffect)
        .method("playBoxEffect", &E::playBoxEffect)
        .method("playItemShowEffect", &E::playItemShowEffect)
        .method("playWildEffect", &E::playWildEffect)
        .method("removeWildEffect", &E::removeWildEffect)
        .method("playEffect", &E::playEffect)
        .method("playEffectPlus", &E::playEffectPlus)
        .method("stopEffectByIpos", &E::stopEffectByIpos)
        .method("foreachItemEffect", &E::foreachItemEffect)
        .method("foreachRemindEffect", &E::foreachRemindEffect);
    // A separate step from the script class above; the name has to stay the same in both calls for
    // them to mean the same type.
    engine::registerComponentType<E>("Slot_EffectMain_Old");
}

}  // namespace

// The sole entry point for both registrations; a further class of these presentations needs its
// own call here to reach the scripts.
void registerSlotBaseOldEffectBindings() {
    registerRecord();
    registerEffectMain();
}
