/*
 * Publishes the digit wheel, the shake, mask and camera-effect components and a few static helpers
 * to scripts and templates. Script-visible members go through reg::Class, while component types
 * get a separate entry under a short name through engine::registerComponentType. The local bind
 * functions split the work by kind, and registerQARVPresentationBindings runs them together inside
 * one reg::runOnce block. Members marked reg::serialized are bound by quoted name, so renaming a
 * C++ member is harmless, but changing the quoted name changes what scripts and templates have to
 * use.
 */
#include "Game_Logic/QARV/Global/Util/PresentationBindings.h"

#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeSystem.h"
#include "Game_Logic/QARV/Global/Util/ImageExtensions.h"
#include "Game_Logic/QARV/Global/Util/QARV_AnimatorUtil.h"
#include "Game_Logic/QARV/Global/Util/QARV_Helper.h"
#include "Game_Logic/QARV/Global/Util/QARV_LbPanelRenderQueue.h"
#include "Game_Logic/QARV/Global/Util/QARV_LightRotateConfig.h"
#include "Game_Logic/QARV/Global/Util/QARV_TransforUtil.h"
#include "Game_Logic/QARV/Global/Util/RenderFeature/AddGrabTexToTargetFeature.h"
#include "Game_Logic/QARV/Global/Util/RenderFeature/AddNiuQuFeature.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/Global/Util/SimpleNumberScroll.h"
#include "Game_Logic/QARV/Global/Util/TimeLineUtil.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/ReferenceList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Image.h"

namespace reg = engine::reg;

namespace {

// Components are handled one after another: a short alias, the class with its base and members,
// then the component type. CameraShakeSystem is the exception and gets the last step alone.
void bindShakeAndPanels() {
    using S = ShakeTransform;
    // Begin is bound twice under one name, without arguments and with a completion callback, so a
    // script picks the form by what it passes.
    reg::Class<S>("ShakeTransform")
        .base<FishBehaviour>()
        .field("_time", &S::_time, reg::serialized)
        .field("_distance", &S::_distance, reg::serialized)
        .field("_delayBetweenShakes", &S::_delayBetweenShakes, reg::serialized)
        .field("m_bSetActiveOnShake", &S::m_bSetActiveOnShake, reg::serialized)
        .method("Begin", [](S& s) { s.Begin(); })
        .method("Begin", [](S& s, engine::Callback<void()> done) {
            // An absent script callback becomes an empty std::function. Wrapping it regardless
            // would give a function that tests as set although there is nothing behind it. The
            // inner lambda captures done by value, because the shake can end long after this call
            // has returned.
            s.Begin(done ? std::function<void()>([done] { done(); }) : std::function<void()>());
        });
    engine::registerComponentType<S>("ShakeTransform");

    // The camera shake system lives in the table's scene with the cameras it shakes; scripts never reach it.
    using CS = QMXR::Fish::GameSystem::CameraShake::CameraShakeSystem;
    engine::registerComponentType<CS>("CameraShakeSystem");
    using AC = CameraShakeSystemAddCamera;
    // The camera list is bound as a property whose getter and setter are built from the member
    // pointer, not as a plain field. It is still marked reg::serialized, so it counts as template
    // data like the fields of the other classes.
    reg::Class<AC>("CameraShakeSystemAddCamera")
        .base<engine::Component>()
        .prop("_defaultCameraList", engine::referenceListGetter(&AC::_defaultCameraList),
              engine::referenceListSetter(&AC::_defaultCameraList), reg::serialized);
    engine::registerComponentType<AC>("CameraShakeSystemAddCamera");

    // The one-group shake service the sequences' camera-shake tracks drive, with the cameras it shakes.
    using SV = Games_Logic::Service::Impl::CameraShakeService;
    // The class entry carries the full namespace in its name, while the component entry below uses
    // the bare "CameraShakeService". The two strings are separate keys and have to be kept apart
    // when either is edited.
    reg::Class<SV>("Games_Logic.Service.Impl.CameraShakeService")
        .base<FishBehaviour>()
        .prop("m_cameras", engine::referenceListGetter(&SV::m_cameras), engine::referenceListSetter(&SV::m_cameras),
              reg::serialized);
    engine::registerComponentType<SV>("CameraShakeService");
    // Effect templates carry it: enabled it shakes the screen, disabled it stops.
    using TR = Games_Logic::Common::Util::CameraShakeTrigger;
    // No field is bound here: the trigger offers scripts its two actions and has no serialized
    // settings in this table.
    reg::Class<TR>("Games_Logic.Common.Util.CameraShakeTrigger")
        .base<FishBehaviour>()
        .method("DoShake", &TR::DoShake)
        .method("DoCancelShake", &TR::DoCancelShake);
    engine::registerComponentType<TR>("CameraShakeTrigger");

    // The screen masks sit on the table scene's cameras, disabled until a show darkens them.
    using M = Common::Util::AddScreenMask;
    // Only settings are exposed, the pass name, its event and the two fade durations. No method is
    // bound, so starting a fade is not something a script can do through this entry.
    reg::Class<M>("Common.Util.AddScreenMask")
        .base<FishBehaviour>()
        .field("PassName", &M::PassName, reg::serialized)
        .field("RenderPassEvent", &M::RenderPassEvent, reg::serialized)
        .field("fadeOutDuration", &M::fadeOutDuration, reg::serialized)
        .field("fadeInDuration", &M::fadeInDuration, reg::serialized);
    engine::registerComponentType<M>("AddScreenMask");

    // A show camera that grabs the screen for the distortion its particles draw.
    using NQ = RenderPipeline::RenderFeature::AddNiuQuFeature;
    // The base given is engine::Component, not FishBehaviour as for the mask above, so members
    // bound on FishBehaviour are not inherited by this entry. The same holds for the grab feature
    // that follows.
    reg::Class<NQ>("RenderPipeline.RenderFeature.AddNiuQuFeature")
        .base<engine::Component>()
        .field("RenderPassEvent", &NQ::RenderPassEvent, reg::serialized)
        .field("DownSampleScale", &NQ::DownSampleScale, reg::serialized);
    engine::registerComponentType<NQ>("AddNiuQuFeature");
    // A camera that copies its picture into a named global texture.
    using GT = RenderPipeline::RenderFeature::AddGrabTexToTargetFeature;
    reg::Class<GT>("RenderPipeline.RenderFeature.AddGrabTexToTargetFeature")
        .base<engine::Component>()
        .field("RenderPassEvent", &GT::RenderPassEvent, reg::serialized)
        .field("DownSampleScale", &GT::DownSampleScale, reg::serialized)
        .field("SourceTextureName", &GT::SourceTextureName, reg::serialized)
        .field("DestinationTextureName", &GT::DestinationTextureName, reg::serialized);
    engine::registerComponentType<GT>("AddGrabTexToTargetFeature");

    using Q = QARV_LbPanelRenderQueue;
    // _cachedRenderer is left out on purpose of the data: the component looks its renderer up at
    // run time, so just the queue number and the run-once flag need to come from a template.
    reg::Class<Q>("QARV_LbPanelRenderQueue")
        .base<FishBehaviour>()
        .field("renderQueue", &Q::renderQueue, reg::serialized)
        .field("runOnlyOnce", &Q::runOnlyOnce, reg::serialized);
    engine::registerComponentType<Q>("QARV_LbPanelRenderQueue");
    // The light's angles are constants in its onEnable, so there is nothing to serialize and the
    // entry consists of the name and the base.
    reg::Class<QARV_LightRotateConfig>("QARV_LightRotateConfig").base<FishBehaviour>();
    engine::registerComponentType<QARV_LightRotateConfig>("QARV_LightRotateConfig");
}

// These classes are bound through static methods alone. They have no base and no component entry,
// since scripts call them by class name and do not attach them to objects.
void bindStatics() {
    // GoQarv, Init and initAssetBundleInfo have empty bodies in the header. Binding them lets
    // script calls to those names resolve and do nothing; GetFishLayer and GenObject do real work.
    reg::Class<QARV_Helper>("QARV_Helper")
        .staticMethod("GoQarv", &QARV_Helper::GoQarv)
        .staticMethod("Init", &QARV_Helper::Init)
        .staticMethod("initAssetBundleInfo", &QARV_Helper::initAssetBundleInfo)
        .staticMethod("GetFishLayer", &QARV_Helper::GetFishLayer)
        .staticMethod("GenObject", &QARV_Helper::GenObject);
    reg::Class<QARV_TransforUtil>("QARV_TransforUtil")
        .staticMethod("ClearMap", &QARV_TransforUtil::ClearMap)
        .staticMethod("AddMap", &QARV_TransforUtil::AddMap)
        .staticMethod("GetBone", &QARV_TransforUtil::GetBone);
    reg::Class<QARV_AnimatorUtil>("QARV_AnimatorUtil")
        .staticMethod("GetClipLength", &QARV_AnimatorUtil::GetClipLength)
        .staticMethod("IsContainClip", &QARV_AnimatorUtil::IsContainClip)
        .staticMethod("GetClipCount", &QARV_AnimatorUtil::GetClipCount)
        .staticMethod("ClipIsPlaying", &QARV_AnimatorUtil::ClipIsPlaying);
    reg::Class<TimeLineUtil>("TimeLineUtil")
        .staticMethod("SetTrackState", &TimeLineUtil::SetTrackState)
        .staticMethod("UnmuteAllTrack", &TimeLineUtil::UnmuteAllTrack);
    reg::Class<ImageExtensions>("ImageExtensions").staticMethod("SetSpriteAsync", &ImageExtensions::SetSpriteAsync);
}

// Both enums are registered ahead of the class, whose PlayScroll takes an EndPerformType and
// reports back with an EventType.
void bindWheel() {
    using W = SimpleNumberScroll;
    auto ends = reg::Enum<W::EndPerformType>("SimpleNumberScroll.EndPerformType");
    ends.value("normal", W::EndPerformType::normal)
        .value("rollback", W::EndPerformType::rollback)
        .value("goNext", W::EndPerformType::goNext);
    auto events = reg::Enum<W::EventType>("SimpleNumberScroll.EventType");
    events.value("complete", W::EventType::complete)
        .value("lowSpeed", W::EventType::lowSpeed)
        .value("moveOnce", W::EventType::moveOnce);
    // The tuning values, transforms, curve and number list are serialized. isPlaying has a getter
    // alone, so scripts can read the wheel's state but can't overwrite it.
    reg::Class<W>("SimpleNumberScroll")
        .base<FishBehaviour>()
        .field("chooseNumIndex", &W::chooseNumIndex, reg::serialized)
        .field("farTran", &W::farTran, reg::serialized)
        .field("nearTran", &W::nearTran, reg::serialized)
        .field("maxExtraSpeed", &W::maxExtraSpeed, reg::serialized)
        .field("minSpeed", &W::minSpeed, reg::serialized)
        .field("maxEndScrollDistance", &W::maxEndScrollDistance, reg::serialized)
        .field("maxSpecialExtraSpeed", &W::maxSpecialExtraSpeed, reg::serialized)
        .field("specialPerformAcceleration", &W::specialPerformAcceleration, reg::serialized)
        .field("specialPerformMinSpeed", &W::specialPerformMinSpeed, reg::serialized)
        .field("triggerEventLowSpeed", &W::triggerEventLowSpeed, reg::serialized)
        .field("specialPerformMoveOffset", &W::specialPerformMoveOffset, reg::serialized)
        .field("speedCurve", &W::speedCurve, reg::serialized)
        .field("numbers", &W::numbers, reg::serialized)
        .prop("isPlaying", [](const W& w) { return w.isPlaying; })
        .method("PlayScroll", [](W& w, int32_t index, float duration, W::EndPerformType end,
                                 engine::Callback<void(W::EventType)> fn) {
            // The listener stays empty unless the script passed a function, so PlayScroll can tell
            // the two cases apart. When there is one, it is captured by value and outlives this
            // call, as events arrive while the wheel is turning.
            W::Callback listener;
            if (fn) listener = [fn](W::EventType e) { fn(e); };
            w.PlayScroll(index, duration, end, std::move(listener));
        })
        .method("StopScroll", &W::StopScroll)
        .method("InitData", &W::InitData)
        .method("SetFinalChooseIndex", &W::SetFinalChooseIndex)
        .method("GetNumbersLength", &W::GetNumbersLength)
        .method("GetImageSprite", [](const W& w, int32_t i) { return w.GetImageSprite(i).get(); })
        .method("SetImages", [](W& w, std::vector<std::string> names) { w.SetImages(names); });
    // Gives templates the wheel under the same name as its script class.
    engine::registerComponentType<W>("SimpleNumberScroll");
}

}  // namespace

void registerQARVPresentationBindings() {
    // Calls after the first find the block already run and leave the registered tables as they
    // are, so more than one start-up path may call this function.
    reg::runOnce("Game_Logic.QARV.Presentation", [] {
        bindShakeAndPanels();
        bindStatics();
        bindWheel();
    });
}
