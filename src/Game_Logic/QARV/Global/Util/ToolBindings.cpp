/*
 * Publishes the common art and animation tools to scripts and to the engine's component loading. A
 * set of local functions, one per family of tools, describes the classes with reg::Class and
 * registers the component types by name; registerQARVToolBindings runs them once and then
 * registers the timeline tracks and the playable and signal bindings. The strings are the contract
 * with scripts and assets, while the member pointers tie them to native code, so a native rename
 * is caught by the compiler but a changed string is not. Values that do not map onto a plain
 * field, such as curves, event lists and camera stacks, are converted by lambdas here.
 */
#include "Game_Logic/QARV/Global/Util/ToolBindings.h"

#include "Game_Logic/QARV/Global/Util/AnimatorEventBus.h"
#include "Game_Logic/QARV/Global/Util/AudioControllerTrack.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeTrack.h"
#include "Game_Logic/QARV/Global/Util/ConstData.h"
#include "Game_Logic/QARV/Global/Util/Delay.h"
#include "Game_Logic/QARV/Global/Util/EffRotationFollow.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraController.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishRenderLayers.h"
#include "Game_Logic/QARV/Global/Util/ParticleSystemFlyToTarget.h"
#include "Game_Logic/QARV/Global/Util/TimelinePlaySpeedController.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineSignalBindings.h"
#include "Game_Logic/QARV/Global/Util/UIParticleScale.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableBindings.h"
#include "Game_Logic/QARV/Global/Util/Y8_Delay.h"
#include "Game_Logic/QARV/Global/Util/Y8_EffectFollow.h"
#include "Game_Logic/QARV/Global/Util/Y8_ParticleSystemTool.h"
#include "Game_Logic/QARV/Global/Util/Y8_TextAnimation.h"
#include "Game_Logic/QARV/Global/Util/Y8_TimeLineSpeedController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// The three delay components share delayTime, m_bFlag, Stop and DelayShow, but are separate
// classes with separate names, so a change to one binding does not reach the others.
void bindDelays() {
    using namespace Common::Util;
    // Fields marked reg::serialized are the ones filled from asset data, and methods marked
    // reg::message are meant to be triggered by name. Stop has neither mark and is an ordinary
    // script call.
    reg::Class<Delay>("Common.Util.Delay")
        .base<FishBehaviour>()
        .field("delayTime", &Delay::delayTime, reg::serialized)
        .field("m_bFlag", &Delay::m_bFlag, reg::serialized)
        .method("Stop", &Delay::Stop)
        .method("DelayHide", &Delay::DelayHide, reg::message)
        .method("DelayShow", &Delay::DelayShow, reg::message);
    engine::registerComponentType<Delay>("Common.Util.Delay");
    // Unlike Delay, this one sits directly on engine::Component and has no DelayHide to bind.
    reg::Class<DelayNew>("Common.Util.DelayNew")
        .base<engine::Component>()
        .field("delayTime", &DelayNew::delayTime, reg::serialized)
        .field("m_bFlag", &DelayNew::m_bFlag, reg::serialized)
        .method("Stop", &DelayNew::Stop)
        .method("DelayShow", &DelayNew::DelayShow, reg::message);
    engine::registerComponentType<DelayNew>("Common.Util.DelayNew");
    // Adds the bFirstOpen and delayAfters settings to the shared ones. Hide is bound as a plain
    // method beside the DelayHide message, so scripts can call it directly.
    reg::Class<DelayAfter>("Common.Util.DelayAfter")
        .base<FishBehaviour>()
        .field("bFirstOpen", &DelayAfter::bFirstOpen, reg::serialized)
        .field("delayTime", &DelayAfter::delayTime, reg::serialized)
        .field("delayAfters", &DelayAfter::delayAfters, reg::serialized)
        .field("m_bFlag", &DelayAfter::m_bFlag, reg::serialized)
        .method("Stop", &DelayAfter::Stop)
        .method("Hide", &DelayAfter::Hide)
        .method("DelayHide", &DelayAfter::DelayHide, reg::message)
        .method("DelayShow", &DelayAfter::DelayShow, reg::message);
    engine::registerComponentType<DelayAfter>("Common.Util.DelayAfter");
}

void bindParticlesAndConstants() {
    using namespace Common::Util;
    reg::Class<UIParticleScale>("Common.Util.UIParticleScale")
        .base<FishBehaviour>()
        .field("designWidth", &UIParticleScale::designWidth, reg::serialized)
        .field("designHeight", &UIParticleScale::designHeight, reg::serialized)
        .method("SetScale", &UIParticleScale::SetScale);
    engine::registerComponentType<UIParticleScale>("Common.Util.UIParticleScale");
    // Has the same two settings as Y8_ParticleSystemDelay further down, under another class name,
    // and also offers Reset to scripts. Assets refer to one or the other by name, so the two
    // cannot stand in for each other.
    reg::Class<ParticleStartDelayItem>("Common.Util.ParticleStartDelayItem")
        .base<FishBehaviour>()
        .field("m_delayTime", &ParticleStartDelayItem::m_delayTime, reg::serialized)
        .field("m_Effective", &ParticleStartDelayItem::m_Effective, reg::serialized)
        .method("Reset", &ParticleStartDelayItem::Reset);
    engine::registerComponentType<ParticleStartDelayItem>("Common.Util.ParticleStartDelayItem");

    using C = ConstData;
    // The vectors and TRACK_P are bound by address, so a script reads the native variable itself.
    // The remaining constants go through getters that return a value and have no setter, which
    // makes them read-only for scripts. ConstData gets no component type because it is used purely
    // through its static members.
    reg::Class<C>("Common.Util.ConstData")
        .staticField("V_X_POINT_THREE", &C::V_X_POINT_THREE)
        .staticField("V_HALF", &C::V_HALF)
        .staticField("V_Z_180", &C::V_Z_180)
        .staticField("V_Z_360", &C::V_Z_360)
        .staticField("V_Z_POINT_FOUR", &C::V_Z_POINT_FOUR)
        .staticField("V_Z_JX", &C::V_Z_JX)
        .staticField("V3_TEMP", &C::V3_TEMP)
        .staticField("V2_TEMP", &C::V2_TEMP)
        .staticField("TRACK_P", &C::TRACK_P)
        .staticProp("PI", [] { return C::PI; })
        .staticProp("TRACK_DEGREE", [] { return C::TRACK_DEGREE; })
        .staticProp("RIZODA1_EVENT_POS", [] { return C::RIZODA1_EVENT_POS; })
        .staticProp("RIZODA1_EVENT_TYPE", [] { return C::RIZODA1_EVENT_TYPE; })
        .staticProp("BY_EVENT_TYPE", [] { return C::BY_EVENT_TYPE; })
        .staticMethod("V3", &C::V3)
        .staticMethod("V2", &C::V2);
}

void bindAnimatorEvents() {
    using namespace Games_Logic::Main::Common::Util;
    // The bus's notifications are for native listeners; scripts reach the clip-event relay.
    // The bus's events come with the animation assets: [kind, state, time, loop, kind's values...].
    reg::Class<AnimatorEventBus>("Games_Logic.Main.Common.Util.AnimatorEventBus")
        .base<FishBehaviour>()
        .writeOnly("_eventList", [](AnimatorEventBus& b, engine::ValueArray entries) { b.SetEventList(entries); },
                   reg::serialized);
    // The track pause: [.., Pause, OnlyPauseMono].
    AnimatorEventBus::RegisterEventKind("SetFishTrackUpdaterPauseEvent", [](const engine::ValueArray& v, size_t first) {
        // Here v is the whole event entry and first is the index where this kind's own values
        // begin. With first = 4 and an entry of five values, Pause is read from v[4] and
        // OnlyPauseMono stays false, since 5 > 5 fails.
        auto e = std::make_unique<SetFishTrackUpdaterPauseEvent>();
        // The size test has to come before the index, so that a short entry means false instead of
        // a read past the end.
        e->Pause = v.size() > first && v[first].asBool();
        e->OnlyPauseMono = v.size() > first + 1 && v[first + 1].asBool();
        // Ownership moves to the caller as the abstract event type, so the bus can hold different
        // kinds in the same way.
        return std::unique_ptr<AbsAnimatorEvent>(std::move(e));
    });
    // Follows the registration of the pause kind, so the kind is already known when a bus is first
    // created by this name and given its event list.
    engine::registerComponentType<AnimatorEventBus>("Games_Logic.Main.Common.Util.AnimatorEventBus");
    // Derives from engine::StateBehaviour, not from a component base, and accordingly gets a
    // script class without a component type.
    reg::Class<AnimatorStateHandler>("Games_Logic.Main.Common.Util.AnimatorStateHandler")
        .base<engine::StateBehaviour>();
    using E = AnimationEvent;
    // Scripts add and remove handlers through the plain methods. DisplayEvent is the message end,
    // the one an animation clip triggers by name.
    reg::Class<E>("Games_Logic.Main.Common.Util.AnimationEvent")
        .base<FishBehaviour>()
        .method("AddEvent", &E::AddEvent)
        .method("RemoveEvent", &E::RemoveEvent)
        .method("ClearEventByName", &E::ClearEventByName)
        .method("ClearAllEvent", &E::ClearAllEvent)
        .method("DisplayEvent", &E::DisplayEvent, reg::message);
    engine::registerComponentType<E>("Games_Logic.Main.Common.Util.AnimationEvent");
}

void bindEffectTools() {
    using P = TAKit::ParticleSystemFlyToTarget;
    reg::Class<P>("TAKit.ParticleSystemFlyToTarget")
        .base<FishBehaviour>()
        .field("m_particleSystem", &P::m_particleSystem, reg::serialized)
        .field("m_maxParticleCount", &P::m_maxParticleCount, reg::serialized)
        .field("m_normalVelocityIntensity", &P::m_normalVelocityIntensity, reg::serialized)
        .field("m_normalVelocityThreshold", &P::m_normalVelocityThreshold, reg::serialized)
        .field("m_target", &P::m_target, reg::serialized)
        // The curve comes with the effect as its keys, [time, value] each.
        .writeOnly("m_curveFinalVelocityIntensity",
                   [](P& p, const engine::ValueArray& keys) {
                       // The curve is built aside and assigned in one step at the end, so the keys
                       // replace the previous curve and are not added to it. An empty list gives a
                       // curve without keys.
                       std::vector<engine::CurveKey> out;
                       for (const engine::Value& k : keys) {
                           // A null pointer stands for an entry that is not a list, which lets the
                           // next test cover every malformed shape at once.
                           const engine::ValueArray* pair = k.isArray() ? &k.asArray() : nullptr;
                           // The order matters: the pointer is tested before the size, and the
                           // size before the two elements are touched.
                           if (!pair || pair->size() != 2 || !(*pair)[0].isNumber() || !(*pair)[1].isNumber()) {
                               ENGINE_LOG_ERROR("ParticleSystemFlyToTarget: a curve key is [time, value]");
                               // A bad key is logged and dropped while the rest are kept, so one
                               // faulty entry does not cost the effect its whole curve.
                               continue;
                           }
                           // A key of [0.5, 2] becomes {0.5, 2, 0, 0}. The asset gives two numbers
                           // per key, and the other two members start at zero.
                           out.push_back({float((*pair)[0].asDouble()), float((*pair)[1].asDouble()), 0, 0});
                       }
                       p.m_curveFinalVelocityIntensity = engine::Curve(std::move(out));
                   },
                   reg::serialized)
        .method("SetMoveEndCallBack", &P::SetMoveEndCallBack);
    engine::registerComponentType<P>("TAKit.ParticleSystemFlyToTarget");
    using R = Games_Logic::Common::Util::EffRotationFollow;
    // The root to follow is the one setting; nothing else is offered to scripts.
    reg::Class<R>("Games_Logic.Common.Util.EffRotationFollow")
        .base<FishBehaviour>()
        .field("root", &R::root, reg::serialized);
    engine::registerComponentType<R>("Games_Logic.Common.Util.EffRotationFollow");
}

// Configured on the art assets; native code does not call them.
void bindArtKit() {
    using namespace Y8_ArtToolKit;
    // ParticlePlayerState is bound without reg::serialized because it is running state and not a
    // setting. The two message methods are the ones an animation event can trigger, while
    // GetPlaybackTime and SetRandomSeed are for script calls.
    reg::Class<Y8_ParticleSystemTool>("Y8_ArtToolKit.Y8_ParticleSystemTool")
        .base<FishBehaviour>()
        .field("ParticlePlayerState", &Y8_ParticleSystemTool::ParticlePlayerState)
        // The effect's own animation drives the player through its events.
        .method("OnPlayerStateChanged", &Y8_ParticleSystemTool::OnPlayerStateChanged, reg::message)
        .method("GetPlaybackTime", &Y8_ParticleSystemTool::GetPlaybackTime)
        .method("SetPlaybackTime", &Y8_ParticleSystemTool::SetPlaybackTime, reg::message)
        .method("SetRandomSeed", &Y8_ParticleSystemTool::SetRandomSeed);
    engine::registerComponentType<Y8_ParticleSystemTool>("Y8_ArtToolKit.Y8_ParticleSystemTool");
    reg::Class<Y8_ParticleSystemDelay>("Y8_ArtToolKit.Y8_ParticleSystemDelay")
        .base<FishBehaviour>()
        .field("m_delayTime", &Y8_ParticleSystemDelay::m_delayTime, reg::serialized)
        .field("m_Effective", &Y8_ParticleSystemDelay::m_Effective, reg::serialized);
    engine::registerComponentType<Y8_ParticleSystemDelay>("Y8_ArtToolKit.Y8_ParticleSystemDelay");
    using S = Y8_TimeLineSpeedController;
    // UpdateMode is a setting stored with the asset; CurrentSpeed is left unmarked and so is
    // available to scripts without being part of the asset data.
    reg::Class<S>("Y8_ArtToolKit.Y8_TimeLineSpeedController")
        .base<FishBehaviour>()
        .field("UpdateMode", &S::UpdateMode, reg::serialized)
        .field("CurrentSpeed", &S::CurrentSpeed)
        .method("TriggerNotification", &S::TriggerNotification);
    engine::registerComponentType<S>("Y8_ArtToolKit.Y8_TimeLineSpeedController");
    // SetSpeed called from a script takes the same path as a time-dilation clip, so listeners on
    // OnSpeedChanged hear of both.
    reg::Class<TimelinePlaySpeedController>("Y8_ArtToolKit.TimelinePlaySpeedController")
        .base<engine::Component>()
        .method("SetSpeed", &TimelinePlaySpeedController::SetSpeed)
        .event("OnSpeedChanged", &TimelinePlaySpeedController::OnSpeedChanged);
    engine::registerComponentType<TimelinePlaySpeedController>("Y8_ArtToolKit.TimelinePlaySpeedController");
    // InvokeDelayFunc1 and DelayFunc are messages, so their strings must match what the triggering
    // side uses. Stop is a plain call.
    reg::Class<Y8_Delay>("Y8_ArtToolKit.Y8_Delay")
        .base<FishBehaviour>()
        .field("delayTime", &Y8_Delay::delayTime, reg::serialized)
        .field("m_bFlag", &Y8_Delay::m_bFlag, reg::serialized)
        .method("Stop", &Y8_Delay::Stop)
        .method("InvokeDelayFunc1", &Y8_Delay::InvokeDelayFunc1, reg::message)
        .method("DelayFunc", &Y8_Delay::DelayFunc, reg::message);
    engine::registerComponentType<Y8_Delay>("Y8_ArtToolKit.Y8_Delay");
    reg::Class<Y8_EffectFollow>("Y8_ArtToolKit.Y8_EffectFollow")
        .base<FishBehaviour>()
        .field("FollowTarget", &Y8_EffectFollow::FollowTarget, reg::serialized)
        .field("bMove", &Y8_EffectFollow::bMove, reg::serialized)
        .field("bKeepPosSame", &Y8_EffectFollow::bKeepPosSame, reg::serialized)
        .field("bResRotation", &Y8_EffectFollow::bResRotation, reg::serialized);
    engine::registerComponentType<Y8_EffectFollow>("Y8_ArtToolKit.Y8_EffectFollow");
    reg::Class<Y8_TextAnimation>("Y8_ArtToolKit.Y8_TextAnimation")
        .base<FishBehaviour>()
        .field("num", &Y8_TextAnimation::num, reg::serialized);
    engine::registerComponentType<Y8_TextAnimation>("Y8_ArtToolKit.Y8_TextAnimation");
}

// A performance template's camera controller. Each entry of its camera stack
// is written as a list: the camera, then the record's flags in their order.
void bindFishCameras() {
    using C = FishCameraController;
    // The camera type crosses to scripts as an int32_t and is cast back on writing, so the numeric
    // values of the enum are part of the asset format and must not be reordered.
    reg::Class<C>("FishCameraController")
        .base<FishBehaviour>()
        .prop("fishCameraType", [](const C& c) { return static_cast<int32_t>(c.fishCameraType); },
              [](C& c, int32_t t) { c.fishCameraType = static_cast<C::FishCameraType>(t); }, reg::serialized)
        .field("fishId", &C::fishId, reg::serialized)
        .prop(
            "cameraStack",
            [](const C& c) {
                // Reading gives a flat list of cameras without their flags. Writing expects a list
                // per camera, so the two directions use different shapes.
                engine::ValueArray out;
                for (const CameraInfo& i : c.cameraStack) out.push_back(engine::Value(i.Camera.get()));
                return out;
            },
            [](C& c, engine::ValueArray list) {
                // Writing replaces the stack. If a later entry throws, the entries before it have
                // already been stored and the old stack is gone.
                c.cameraStack.clear();
                for (const engine::Value& v : list) {
                    // An entry needs at least its camera, because e[0] is read without a further
                    // test below.
                    if (!v.isArray() || v.asArray().size() == 0)
                        throw std::runtime_error("FishCameraController.cameraStack: an entry is a list led by its camera");
                    const engine::ValueArray& e = v.asArray();
                    CameraInfo info;
                    info.Camera = engine::ValueConv<engine::Camera*>::from(e[0]);
                    // The order of this table is the order of the flags in the asset data. A new
                    // flag belongs at the end; inserting one in the middle would shift the meaning
                    // of the values after it in existing assets.
                    bool* flags[] = {&info.IsUICamera, &info.NeedShake, &info.NeedPost, &info.IsFullScreenPerform,
                                     &info.IsHalfFullScreenPerform, &info.EnablePadResolutionAdapting,
                                     &info.EnableOrthographicCameraAdapting, &info.EnableBaseCameraAdapting,
                                     &info.EnablePreformMask};
                    // Index 0 is the camera, so flag i sits in slot i - 1. An entry [camera, true,
                    // false] sets IsUICamera to true and NeedShake to false, and the other seven
                    // flags keep the defaults of CameraInfo. Values beyond the ninth flag are
                    // ignored.
                    for (size_t i = 1; i < e.size() && i <= std::size(flags); ++i)
                        *flags[i - 1] = engine::ValueConv<bool>::from(e[i]);
                    c.cameraStack.push_back(info);
                }
            },
            reg::serialized)
        .method("SetPerformCameraDepth", &C::SetPerformCameraDepth);
    engine::registerComponentType<C>("FishCameraController");
}

}  // namespace

void registerQARVToolBindings() {
    // The key guards the whole group, so a second call does not register the classes and tracks
    // again.
    reg::runOnce("Game_Logic.QARV.Tools", [] {
        bindDelays();
        bindParticlesAndConstants();
        bindAnimatorEvents();
        bindEffectTools();
        bindArtKit();
        bindFishCameras();
        // Tracks come after the components, so TimelinePlaySpeedController, which the
        // time-dilation mixer looks for, is registered before the track that uses it.
        Y8_ArtToolKit::registerSpeedControlTrack();
        Y8_ArtToolKit::registerTimeDilationTrack();
        registerPlayableSystemBindings();
        Common::Util::Timeline::registerCameraShakeTrack();
        Common::Util::Timeline::registerAudioControllerTrack();
        // Has its own runOnce key and can therefore also be called on its own without registering
        // twice.
        registerTimelineSignalBindings();
    });
}
