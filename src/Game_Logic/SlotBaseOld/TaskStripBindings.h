/*
 * Describes a task strip class S to the script layer: its data fields, three callback setters and
 * the methods scripts may call. bindShared adds these to a class record that the caller has
 * already opened, so the caller can chain its own members before or after. Fields go through
 * memberOf, which retypes a TaskStrip member pointer as one of S, while callbacks and methods go
 * through small lambdas that take S by reference. S has to supply the nested types TaskStrip,
 * NodePtr and Notice.
 */
#pragma once
// The script surface the titles' task strips share; each title adds its own
// members to the same class record.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/SlotBaseOld/TaskStrip.h"
#include "engine/lua/Bind.h"

namespace taskstrip {

// The caller names D; M and B are deduced from the argument. The return relies on the implicit
// conversion from a base's member pointer to a derived class's, so D must be B or derive from it
// unambiguously and not virtually, or this does not compile. With D = S, an int32_t member of
// TaskStrip comes out as int32_t S::*.
template <class D, class M, class B>
M D::*memberOf(M B::*p) {
    return p;
}

template <class S>
void bindShared(engine::reg::Class<S>& c) {
    using B = typename S::TaskStrip;
    using NodePtr = typename S::NodePtr;
    namespace reg = engine::reg;
// One name gives both the script key and the member: iWidth becomes .field("iWidth",
// memberOf<S>(&B::iWidth), reg::serialized). Renaming a member in TaskStrip therefore renames it
// for scripts as well.
#define TASKSTRIP_FIELD(name) .field(#name, memberOf<S>(&B::name), reg::serialized)
    c TASKSTRIP_FIELD(iShowNum) TASKSTRIP_FIELD(iWidth) TASKSTRIP_FIELD(iMaxLoopCount) TASKSTRIP_FIELD(iPosY)
        TASKSTRIP_FIELD(iBaseLayerCount) TASKSTRIP_FIELD(bShowText) TASKSTRIP_FIELD(iBoxLevel)
            TASKSTRIP_FIELD(iAutoSpeed) TASKSTRIP_FIELD(iMaxAutoDuration) TASKSTRIP_FIELD(iBoxCount)
                TASKSTRIP_FIELD(durationFlyBox) TASKSTRIP_FIELD(durationComplete) TASKSTRIP_FIELD(durationNext)
                    TASKSTRIP_FIELD(durationNextDelay) TASKSTRIP_FIELD(iLockNum) TASKSTRIP_FIELD(dragScale)
                        TASKSTRIP_FIELD(grayColor) TASKSTRIP_FIELD(fDelayUtTime) TASKSTRIP_FIELD(iAutoSpeedScale)
                            TASKSTRIP_FIELD(iMaxAutoDurationScale) TASKSTRIP_FIELD(iGap) TASKSTRIP_FIELD(iHalfGap)
                                TASKSTRIP_FIELD(lstPosX) TASKSTRIP_FIELD(lstTaskInfos) TASKSTRIP_FIELD(goTemplete)
                                    TASKSTRIP_FIELD(iTaskSpecialCount) TASKSTRIP_FIELD(iTaskLoopCount)
                                        TASKSTRIP_FIELD(iTaskDoneRound) TASKSTRIP_FIELD(iTaskCurrentIndex)
                                            TASKSTRIP_FIELD(iTaskLevels) TASKSTRIP_FIELD(iDoneCount)
                                                TASKSTRIP_FIELD(iPageNum) TASKSTRIP_FIELD(iFirstDoneIndex)
                                                    TASKSTRIP_FIELD(iMarkInvalid) TASKSTRIP_FIELD(iMarkDone)
                                                        TASKSTRIP_FIELD(iMarkCurrent) TASKSTRIP_FIELD(iMarkLock)
                                                            TASKSTRIP_FIELD(iMarkUnlock);
#undef TASKSTRIP_FIELD
    // Each setter moves the new callback over the one held, so a strip has one listener per event.
    c.writeOnly("onCallbackSetPosition", [](S& s, typename S::Notice cb) { s.onCallbackSetPosition = std::move(cb); })
        .writeOnly("onCallbackComplete", [](S& s, typename S::Notice cb) { s.onCallbackComplete = std::move(cb); })
        .writeOnly("onFlyBox", [](S& s, typename S::Notice cb) { s.onFlyBox = std::move(cb); })
        .method("initData",
                [](S& s, int32_t special, int32_t loop, int32_t round, int32_t current, std::vector<int32_t> levels) {
                    // The vector belongs to this lambda and is destroyed when the call returns.
                    s.initData(special, loop, round, current, levels);
                })
        .method("gotoNextTask", [](S& s, int32_t count) { s.gotoNextTask(count); })
        .method("setInfoBaseData", [](S& s, NodePtr n) { s.setInfoBaseData(n.get()); })
        .method("setState", [](S& s, NodePtr n) { s.setState(n.get()); })
        .method("utInfo", [](S& s, NodePtr n) { s.utInfo(n.get()); })
        .method("getBoxIndex", [](S& s, NodePtr n) { return s.getBoxIndex(n.get()); })
        .method("dragMove", [](S& s, engine::Vector2 d) { s.dragMove(d); })
        .method("move", [](S& s, engine::Vector2 d, bool drag) { s.move(d, drag); })
        .method("checkChangeData", [](S& s, engine::Vector2 d) { s.checkChangeData(d); })
        .method("tweenMove", [](S& s, float distance, float time) { s.tweenMove(distance, time); })
        .method("stopTweenMove", [](S& s) { s.stopTweenMove(); })
        .method("setCurrentPosition", [](S& s) { s.setCurrentPosition(); })
        .method("playCurrentCompleteAnimator", [](S& s) { s.playCurrentCompleteAnimator(); })
        .method("_onComplete", [](S& s) { s._onComplete(); }, reg::message);
}

}  // namespace taskstrip
