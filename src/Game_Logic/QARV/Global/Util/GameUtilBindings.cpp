/*
 * Describes native classes to the script layer and registers the component types by name. One
 * guarded function runs the three local binders, then the sound, presentation and tool
 * registrations. It finishes by installing a hook that resets static state when a host ends, so
 * that the next host in the same process begins as the first one did. A class with new static
 * state therefore needs attention in two places, its binding and that hook.
 */
#include "Game_Logic/QARV/Global/Util/GameUtilBindings.h"

#include "Game_Logic/QARV/Global/Util/OldGameObjectPool.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/PresentationBindings.h"
#include "Game_Logic/QARV/Global/Util/PriorityQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_InvokeHelper.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerMain.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimeUtil.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_TransforUtil.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityListener.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityTool/CameraRenderScaleController.h"
#include "Game_Logic/QARV/Global/Util/SoundBindings.h"
#include "Game_Logic/QARV/Global/Util/TaskManager.h"
#include "Game_Logic/QARV/Global/Util/ToolBindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

void bindTimers() {
    using M = QARV_TimerManager;
    reg::Class<M>("QARV_TimerManager")
        .base<FishBehaviour>()
        .staticMethod("GetInstance", [] { return M::GetInstance(); })
        .staticMethod("CheckInstance", [] { return M::CheckInstance(); })
        .method("AddEvent", [](M& m, TimerCallback f, float interval, int32_t loops, bool real) {
            // The form without a delay: (f, 1, 3, true) from a script means interval 1, three
            // loops, real time.
            return m.AddEvent(std::move(f), interval, loops, real);
        })
        .method("AddEvent", [](M& m, TimerCallback f, float delay, float interval, int32_t loops, bool real) {
            // The extra number goes in front of the interval, which shifts the others: (f, 2, 1,
            // 3, true) means delay 2, interval 1, three loops, real time. Both forms share one
            // script name, so their argument lists must stay different.
            return m.AddEvent(std::move(f), delay, interval, loops, real);
        })
        .method("AddEndOfFrameEvent", [](M& m, TimerCallback f) { return m.AddEndOfFrameEvent(std::move(f)); })
        .method("AddNextFrameEvent", [](M& m, TimerCallback f) { return m.AddNextFrameEvent(std::move(f)); })
        .method("PauseEvent", &M::PauseEvent)
        .method("ResumeEvent", &M::ResumeEvent)
        .method("CancelEvent", &M::CancelEvent)
        .method("CancelAllEvent", &M::CancelAllEvent);
    // The class entry above serves scripts; this separate call makes the type known by name as a
    // component. A component needs both.
    engine::registerComponentType<M>("QARV_TimerManager");

    using U = QARV_TimeUtil;
    // Not a component, so it gets a script entry but no component type name. The timestamp is a
    // static property that scripts can both read and write, and it stays a 64-bit integer on the
    // native side.
    reg::Class<U>("QARV_TimeUtil")
        .staticMethod("ConvertSecondToLogicFrames", &U::ConvertSecondToLogicFrames)
        .staticProp("serverRealTimeStamp", [] { return U::serverRealTimeStamp(); },
                    [](int64_t v) { U::setServerRealTimeStamp(v); });
}

// Quality levels cross to scripts as plain integers, so the numeric values of QualityLevel are
// part of the script interface and renumbering them changes what scripts mean. ChangeQualityLevel
// casts the number straight to the enum, so a caller has to pass the number of a real level.
void bindQuality() {
    using Q = QualityManager;
    reg::Class<Q>("QualityManager")
        .staticMethod("GetCurrentQuality", [] { return int32_t(Q::GetCurrentQuality()); })
        .staticMethod("ChangeQualityLevel", [](int32_t level) { Q::ChangeQualityLevel(QualityLevel(level)); })
        .staticMethod("SetGlobalQuality", [] { Q::SetGlobalQuality(); })
        .staticMethod("RemoveAllListener", [] { Q::RemoveAllListener(); });
    using L = QualityListener;
    // The lower-case names are the stored fields, marked serialized, so renaming one also affects
    // data saved under that name. The capitalised names go through the class's own functions and
    // are given no setter.
    reg::Class<L>("QualityListener")
        .base<FishBehaviour>()
        .field("supportLowQuality", &L::supportLowQuality, reg::serialized)
        .field("supportHighQuality", &L::supportHighQuality, reg::serialized)
        .prop("SupportLowQuality", &L::SupportLowQuality)
        .prop("SupportHighQuality", &L::SupportHighQuality)
        .method("CheckQualityLevel", [](L& l) { return int32_t(l.CheckQualityLevel()); });
    engine::registerComponentType<L>("QualityListener");
    // Scenes put it on their base cameras.
    using C = Vellu_Qorb::Common::Util::Quality::QualityTool::CameraRenderScaleController;
    // Declared to scripts on engine::Component directly, unlike QualityListener, so it is not
    // offered to them as a FishBehaviour.
    reg::Class<C>("CameraRenderScaleController")
        .base<engine::Component>()
        .field("_defaultRenderScale", &C::_defaultRenderScale, reg::serialized)
        .method("CheckQualityLevel", [](C& c) { return int32_t(c.CheckQualityLevel()); });
    engine::registerComponentType<C>("CameraRenderScaleController");
}

void bindHelpersAndQueues() {
    reg::Class<QARV_InvokeHelper>("QARV_InvokeHelper")
        .base<FishBehaviour>()
        .staticMethod("inst", [] { return QARV_InvokeHelper::inst(); })
        .method("Init", &QARV_InvokeHelper::Init);
    engine::registerComponentType<QARV_InvokeHelper>("QARV_InvokeHelper");
    reg::Class<TaskManager>("TaskManager")
        .base<FishBehaviour>()
        .staticMethod("GetInstance", [] { return TaskManager::GetInstance(); });
    engine::registerComponentType<TaskManager>("TaskManager");
    // Carries the queue methods once for both managers below, which add none of their own and name
    // it as their base. It gets no component type name itself; only the two concrete managers can
    // be found that way.
    reg::Class<BaseQueueManager>("BaseQueueManager")
        .base<FishBehaviour>()
        .method("SetEventWaitTime", &BaseQueueManager::SetEventWaitTime)
        .method("GetEventWaitTime", &BaseQueueManager::GetEventWaitTime)
        .method("ClearQueue", &BaseQueueManager::ClearQueue)
        .method("HasPendingEvents", &BaseQueueManager::HasPendingEvents)
        .method("GetQueueCount", &BaseQueueManager::GetQueueCount)
        .method("SetPause", &BaseQueueManager::SetPause);
    reg::Class<PerformQueueManager>("PerformQueueManager").base<BaseQueueManager>();
    reg::Class<PriorityQueueManager>("PriorityQueueManager").base<BaseQueueManager>();
    engine::registerComponentType<PerformQueueManager>("PerformQueueManager");
    engine::registerComponentType<PriorityQueueManager>("PriorityQueueManager");
}

}  // namespace

void registerGameUtilBindings() {
    // The name identifies this block to runOnce, so calling the function again neither repeats the
    // bindings nor adds the hook a second time.
    reg::runOnce("Game_Logic.QARV.GameUtil", [] {
        bindTimers();
        bindQuality();
        bindHelpersAndQueues();
        // These three run inside the same guard, ahead of the hook that also resets the sound
        // players.
        registerQARVSoundBindings();
        registerQARVPresentationBindings();
        registerQARVToolBindings();
        // A host that ends takes these back to the start of the app.
        engine::EngineHost::addResetHook("QARV.GameUtil", [] {
            // Each line resets one class's static state, which would otherwise carry over into the
            // next host.
            QARV_TimeUtil::Reset();
            // Written as a literal, so it has to match the value the field starts the app with;
            // otherwise event ids in a later host would begin elsewhere than in the first.
            QARV_TimerManager::QARV_TimerEvent::eventUUID = 10000;
            QualityManager::Reset();
            // Drops the pool's references without destroying the objects. If the old keys stayed,
            // AddPrefab would log each one as already present when the next host registers it
            // again.
            OldGameObjectPool::Release();
            QARV_InvokeHelper::Reset();
            QARV_SoundPlayerNew::Reset();
            QARV_SoundPlayerMain::Reset();
            QARV_TransforUtil::ClearMap();
        });
    });
}
