/*
 * Gives scripts access to the Ruvo2 strip, its node records and its state values. The node type is
 * registered first, then the enum and the strip class, which also receives the members shared with
 * other strips. The registered names are the contract with the scripts, so renaming a C++ member
 * can break them without a compile error.
 */
#include "Game_Logic/Ruvo2/Bindings.h"

#include "Game_Logic/Ruvo2/Ruvo2_TaskListUI.h"
#include "Game_Logic/SlotBaseOld/TaskStripBindings.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// The node has a script constructor as well as its fields, so scripts can create one themselves.
void registerNode() {
    using N = Ruvo2_TaskInfo;
// The macro uses one token for both the script name and the member pointer, so the two cannot
// drift apart. Renaming a member therefore renames it for scripts too. It is undefined after the
// list to keep it out of the code below.
#define NODE_FIELD(name) .field(#name, &N::name)
    reg::Class<N>("Ruvo2_TaskInfo")
        .ctor<>() NODE_FIELD(iId) NODE_FIELD(iDoneIndex) NODE_FIELD(iLevel) NODE_FIELD(iState) NODE_FIELD(go)
            NODE_FIELD(rt) NODE_FIELD(goArrow) NODE_FIELD(rtArrow) NODE_FIELD(imgIcon) NODE_FIELD(goChangeCurr)
                NODE_FIELD(goLight) NODE_FIELD(goIconDisplay) NODE_FIELD(goComplete) NODE_FIELD(animComplete)
                    NODE_FIELD(imgAnimComplete) NODE_FIELD(goBox) NODE_FIELD(goBoxOpen2) NODE_FIELD(goBoxClose2)
                        NODE_FIELD(goBoxOpen3) NODE_FIELD(goBoxClose3) NODE_FIELD(goBoxOpen4) NODE_FIELD(goBoxClose4)
                            NODE_FIELD(imgBox2) NODE_FIELD(imgBoxOpen2) NODE_FIELD(imgBox3) NODE_FIELD(imgBoxOpen3)
                                NODE_FIELD(imgBox4) NODE_FIELD(imgBoxOpen4) NODE_FIELD(animBox2) NODE_FIELD(animBox3)
                                    NODE_FIELD(animBox4) NODE_FIELD(animBoxRoot) NODE_FIELD(goBoxLight)
                                        NODE_FIELD(goBoxGlow) NODE_FIELD(imgLock) NODE_FIELD(textIndex)
                                            NODE_FIELD(colorImgIcon) NODE_FIELD(colorBox2) NODE_FIELD(colorBox3)
                                                NODE_FIELD(colorBox4) NODE_FIELD(colorBoxOpen2)
                                                    NODE_FIELD(colorBoxOpen3) NODE_FIELD(colorBoxOpen4)
                                                        NODE_FIELD(light) NODE_FIELD(jiantou) NODE_FIELD(jiantou2)
                                                            NODE_FIELD(jiantou3) NODE_FIELD(animJiantou);
#undef NODE_FIELD
}

void registerStrip() {
    using S = Ruvo2_TaskListUI;
    using Notice = S::Notice;
    // The dotted name places the states under the strip's own script name.
    reg::Enum<S::TASK_ITEM_STATE>("Ruvo2_TaskListUI.TASK_ITEM_STATE")
        .value("FINISHED", S::FINISHED)
        .value("CURRENT", S::CURRENT)
        .value("UNLOCKED", S::UNLOCKED)
        .value("LOCKED", S::LOCKED);
    reg::Class<S> c("Ruvo2_TaskListUI");
    // The five delays are marked serialized, while the runtime references are plain fields. The
    // four numbered callbacks can be set by scripts but not read back. The methods marked as
    // messages carry the same names as the strings the strip passes to invoke, so a rename has to
    // be made in both places.
    c.base<engine::Component>()
        .field("currentCompleteDelay", &S::currentCompleteDelay, reg::serialized)
        .field("nextShowDelay", &S::nextShowDelay, reg::serialized)
        .field("iNeedMoveDelay", &S::iNeedMoveDelay, reg::serialized)
        .field("iNoneedMoveDelay", &S::iNoneedMoveDelay, reg::serialized)
        .field("idelayCloseIconDisplay", &S::idelayCloseIconDisplay, reg::serialized)
        .field("pBoxSpriteAtlas", &S::pBoxSpriteAtlas)
        .field("imgIconBoxs", &S::imgIconBoxs)
        .field("imgCompleteIconBoxs", &S::imgCompleteIconBoxs)
        .field("imgBg", &S::imgBg)
        .field("pCurrTaskInfo", &S::pCurrTaskInfo)
        .field("pNextTaskInfo", &S::pNextTaskInfo)
        .writeOnly("onCallbackComplete1", [](S& s, Notice cb) { s.onCallbackComplete1 = std::move(cb); })
        .writeOnly("onCallbackComplete2", [](S& s, Notice cb) { s.onCallbackComplete2 = std::move(cb); })
        .writeOnly("onCallbackComplete3", [](S& s, Notice cb) { s.onCallbackComplete3 = std::move(cb); })
        .writeOnly("onCallbackComplete4", [](S& s, Notice cb) { s.onCallbackComplete4 = std::move(cb); })
        .staticMethod("lpLeftUnitMove", &S::lpLeftUnitMove)
        .staticMethod("lpLeftMove", &S::lpLeftMove)
        .method("_initRefresh", &S::_initRefresh, reg::message)
        .method("delayInitOrder", &S::delayInitOrder, reg::message)
        .method("_playDoneEff", &S::_playDoneEff, reg::message)
        .method("_playNextNodeEff", &S::_playNextNodeEff, reg::message)
        .method("_delayNextThings", &S::_delayNextThings, reg::message)
        .method("delayExecCallback", &S::delayExecCallback, reg::message);
    // Comes after the strip's own members and extends the same class handle.
    taskstrip::bindShared(c);
    engine::registerComponentType<S>("Ruvo2_TaskListUI");
}

}  // namespace

void registerRuvo2Bindings() {
    reg::runOnce("Game_Logic.Ruvo2", [] {
        // Registered before the strip because pCurrTaskInfo and pNextTaskInfo on the strip refer
        // to node records.
        registerNode();
        registerStrip();
    });
}
