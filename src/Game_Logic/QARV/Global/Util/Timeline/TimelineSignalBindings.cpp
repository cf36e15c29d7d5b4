/*
 * Makes the timeline signal and jump pieces known to the engine and to scripts. Everything runs
 * inside one keyed reg::runOnce: first the event, jump and older track kinds, then the components.
 * All of these but TimeLineTriggers get a script class as well as a component type, both under the
 * same string name. Scripts and assets find types and members by those strings, so a rename here
 * has to be matched there.
 */
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineSignalBindings.h"

#include "Game_Logic/QARV/Global/Util/Timeline/OlderTimelineTracks.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;
using namespace Common::Util::Timeline;

void registerTimelineSignalBindings() {
    reg::runOnce("Game_Logic.QARV.TimelineSignals", [] {
        registerEventTracks();
        registerJumpTracks();
        Framework::Comp::TimeLine::registerOlderTimelineTracks();
        engine::registerComponentType<Framework::Comp::TimeLine::TimeLineTriggers>("Framework.Comp.TimeLine.TimeLineTriggers");
        reg::Class<TimeLineEventHandler>("TimeLineEventHandler")
            .base<FishBehaviour>()
            .method("HandleTimelineNotification", &TimeLineEventHandler::HandleTimelineNotification)
            .method("PlayOneShot", &TimeLineEventHandler::PlayOneShot);
        engine::registerComponentType<TimeLineEventHandler>("TimeLineEventHandler");
        // No members are listed for either receiver, so scripts get the type and its
        // engine::Component base. The QMXR prefix keeps the two similar names apart.
        reg::Class<TrackEventReceiver>("TrackEventReceiver").base<engine::Component>();
        reg::Class<QMXR::TimelineEventReceiver>("QMXR.TimelineEventReceiver").base<engine::Component>();
        engine::registerComponentType<QMXR::TimelineEventReceiver>("QMXR.TimelineEventReceiver");
        engine::registerComponentType<TrackEventReceiver>("TrackEventReceiver");
        using H = TimeLineJumpHandler;
        reg::Class<H>("TimeLineJumpHandler")
            .base<FishBehaviour>()
            .field("CurrentIndex", &H::CurrentIndex)
            .method("AddJumpClip", [](H& h, const std::string& n) { h.AddJumpClip(n); })
            .method("AddJumpCount", [](H& h, const std::string& n, int32_t c) { h.AddJumpCount(n, c); })
            .method("ClearJumpData", &H::ClearJumpData)
            .method("ClearJumpDataByIndex", &H::ClearJumpDataByIndex)
            .method("RemoveAtIndex", &H::RemoveAtIndex)
            .method("ChangeJumpNameAtIndex", &H::ChangeJumpNameAtIndex)
            .method("GetJumpDataNum", &H::GetJumpDataNum)
            .method("GetClipDuration", &H::GetClipDuration)
            .method("GetTotalJumpDuration", &H::GetTotalJumpDuration)
            .method("RecalculateTotalDuration", &H::RecalculateTotalDuration)
            .method("RefreshJumpInfo", &H::RefreshJumpInfo)
            .method("NotifyAllJumpsCompleted", &H::NotifyAllJumpsCompleted)
            .method("ResetCompletionFlag", &H::ResetCompletionFlag)
            // The scripts' conditions and completion callback.
            .method("AddJumpAction",
                    [](H& h, const std::string& n, engine::lua::Callback<bool()> act, engine::lua::Callback<void()> reset) {
                        // Stays empty when the script passes no condition. Wrapping an empty
                        // callback in a lambda would give a std::function that tests as set, so
                        // the handler could no longer see that nothing was given.
                        std::function<bool()> predicate;
                        if (act) predicate = [act] { return act(); };
                        std::function<void()> onReset;
                        if (reset) onReset = [reset] { reset(); };
                        h.AddJumpAction(n, std::move(predicate), std::move(onReset));
                    })
            .writeOnly("OnAllJumpsCompleted", [](H& h, engine::lua::Callback<void()> done) {
                // Cleared first, so assigning an empty callback removes the earlier one. The
                // lambda keeps its own copy of the callback and so does not depend on this
                // setter's argument.
                h.OnAllJumpsCompleted = nullptr;
                if (done) h.OnAllJumpsCompleted = [done] { done(); };
            });
        engine::registerComponentType<H>("TimeLineJumpHandler");
    });
}
