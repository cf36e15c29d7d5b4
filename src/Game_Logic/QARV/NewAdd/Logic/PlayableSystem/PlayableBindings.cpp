/*
 * Describes the components of a death performance to the engine: their names, bases and the
 * members that can be reached by name. A class gets a description and, when it is to be added to
 * objects by name, an entry in the component registry as well. The groups run in order behind a
 * run-once key, since later groups name PlayableBase, which the second group describes. The
 * strings are what templates and timelines refer to, so they have to stay put even when a C++
 * member is renamed.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableBindings.h"

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableClipControllers.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableDataAnimationModifier.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEventKinds.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayablePanel.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountBasePanel.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableSegment.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentCondition.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator4038.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator4050.h"
#include "Game_Logic/QARV/Shared/SegmentListGenerator4059.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Shorthand for a class that adds no members of its own to its base's. Classes with fields,
// properties or methods to expose are written out in full below, and make the same two
// registrations.
template <class T, class Base>
void component(const char* name) {
    // The template keyword is required because the type of the description depends on T; without
    // it the angle bracket would be parsed as a comparison.
    reg::Class<T>(name).template base<Base>();
    // The description and the component type are separate registrations under one name. The first
    // covers the members, the second lets the component be added by that name.
    engine::registerComponentType<T>(name);
}

void bindInstance() {
    using I = PlayableInstance;
    // The settings up to betLevels are marked serialized, while curDisplayGold is left unmarked
    // because it is a running figure of the performance. MainID is given a getter and a setter;
    // PerformIndex and playingSegmentIndex have a getter alone, so they can be read by name but
    // not assigned.
    reg::Class<I>("PlayableInstance")
        .base<FishBehaviour>()
        .field("highGoldValue", &I::highGoldValue, reg::serialized)
        .field("uiCamera", &I::uiCamera, reg::serialized)
        .field("canSkip", &I::canSkip, reg::serialized)
        .field("autoShowSkipBtn", &I::autoShowSkipBtn, reg::serialized)
        .field("needAutoPlayBgm", &I::needAutoPlayBgm, reg::serialized)
        .field("doNotCheckEndSegment", &I::doNotCheckEndSegment, reg::serialized)
        .field("betLevels", &I::betLevels, reg::serialized)
        .field("curDisplayGold", &I::curDisplayGold)
        .method("AutoPlay", &I::AutoPlay)
        .method("PlaySegment", &I::PlaySegment)
        .method("HasPlayed", &I::HasPlayed)
        .method("GetCurData", &I::GetCurData)
        .method("GetTotalData", &I::GetTotalData)
        .method("CalculatePerformIndex", &I::CalculatePerformIndex)
        .prop("MainID", &I::MainID, &I::setMainID)
        .prop("PerformIndex", &I::PerformIndex)
        .prop("playingSegmentIndex", &I::playingSegmentIndex);
    engine::registerComponentType<I>("PlayableInstance");
}

void bindSegmentsAndEvents() {
    // Described but not entered as a component type, so it serves here only as the base that
    // events, conditions, generators and panels name. It has to come before them, which is why
    // this function runs ahead of those groups.
    reg::Class<PlayableBase>("PlayableBase").base<FishBehaviour>();
    // The members given here belong to the base event, so the event kinds below list only what
    // they add. A new kind without settings needs just a component line.
    reg::Class<PlayableEvent>("PlayableEvent")
        .base<PlayableBase>()
        .field("eventTag", &PlayableEvent::eventTag, reg::serialized)
        .field("triggerCount", &PlayableEvent::triggerCount, reg::serialized)
        .method("Trigger", &PlayableEvent::Trigger)
        .method("GetTimeWeight", &PlayableEvent::GetTimeWeight);
    engine::registerComponentType<PlayableEvent>("PlayableEvent");
    // A segment is itself an event and names PlayableEvent as its base, so it is described after
    // it. loopCount goes through its accessors instead of being exposed as a field, so an
    // assignment by name runs setLoopCount.
    reg::Class<PlayableSegment>("PlayableSegment")
        .base<PlayableEvent>()
        .field("segmentType", &PlayableSegment::segmentType, reg::serialized)
        .field("subSegmentType", &PlayableSegment::subSegmentType, reg::serialized)
        .prop("loopCount", &PlayableSegment::loopCount, &PlayableSegment::setLoopCount);
    engine::registerComponentType<PlayableSegment>("PlayableSegment");
    // This kind and the other one-line kinds have no settings of their own to expose; what differs
    // between them is in the classes themselves.
    component<PlayableEventFinish, PlayableEvent>("PlayableEventFinish");
    // Written out because it has three settings of its own. eventTag and triggerCount are not
    // repeated, as they are described on PlayableEvent.
    reg::Class<PlayableEventGroupBombGold>("PlayableEventGroupBombGold")
        .base<PlayableEvent>()
        .field("showGoldScreenEffect", &PlayableEventGroupBombGold::showGoldScreenEffect, reg::serialized)
        .field("flyToScoreBoard", &PlayableEventGroupBombGold::flyToScoreBoard, reg::serialized)
        .field("incScoreDuration", &PlayableEventGroupBombGold::incScoreDuration, reg::serialized);
    engine::registerComponentType<PlayableEventGroupBombGold>("PlayableEventGroupBombGold");
    component<PlayableEventExplosion, PlayableEvent>("PlayableEventExplosion");
    component<PlayableEventScoreBoardPlayAnimation, PlayableEvent>("PlayableEventScoreBoardPlayAnimation");
    component<PlayableEventScoreBoardInc, PlayableEvent>("PlayableEventScoreBoardInc");
    component<PlayableEventComboPanelInc, PlayableEvent>("PlayableEventComboPanelInc");
    component<PlayableEventComboPanelIncPercent, PlayableEvent>("PlayableEventComboPanelIncPercent");
    component<PlayableEventPlayProgramAnimation, PlayableEvent>("PlayableEventPlayProgramAnimation");
    reg::Class<PlayableEventPlaySound>("PlayableEventPlaySound")
        .base<PlayableEvent>()
        .field("clipName", &PlayableEventPlaySound::clipName, reg::serialized)
        .field("isBgm", &PlayableEventPlaySound::isBgm, reg::serialized)
        .field("volume", &PlayableEventPlaySound::volume, reg::serialized);
    engine::registerComponentType<PlayableEventPlaySound>("PlayableEventPlaySound");
    component<PlayableEventShowTurntable, PlayableEvent>("PlayableEventShowTurntable");
    // The settings are matched by these strings, so the short name cPos has to be kept exactly as
    // written.
    reg::Class<PlayableEventScoreBoardMoveToPlayer>("PlayableEventScoreBoardMoveToPlayer")
        .base<PlayableEvent>()
        .field("cPos", &PlayableEventScoreBoardMoveToPlayer::cPos, reg::serialized)
        .field("enablePanelScale", &PlayableEventScoreBoardMoveToPlayer::enablePanelScale, reg::serialized)
        .field("offsetWeight", &PlayableEventScoreBoardMoveToPlayer::offsetWeight, reg::serialized);
    engine::registerComponentType<PlayableEventScoreBoardMoveToPlayer>("PlayableEventScoreBoardMoveToPlayer");
    // Sits directly on the engine's component class rather than on PlayableBase, so it has neither
    // the cached performance instance nor the script hooks.
    reg::Class<PlayableFixedPosition>("PlayableFixedPosition")
        .base<engine::Component>()
        .field("fixedPosition", &PlayableFixedPosition::fixedPosition, reg::serialized);
    engine::registerComponentType<PlayableFixedPosition>("PlayableFixedPosition");
}

void bindConditionsAndGenerators() {
    // The base condition is a component type in its own right, and has to precede the two
    // conditions that name it as their base.
    component<SegmentCondition, PlayableBase>("SegmentCondition");
    reg::Class<SegmentConditionHaveData>("SegmentConditionHaveData")
        .base<SegmentCondition>()
        .field("dataType", &SegmentConditionHaveData::dataType, reg::serialized)
        .field("have", &SegmentConditionHaveData::have, reg::serialized)
        .field("value", &SegmentConditionHaveData::value, reg::serialized);
    engine::registerComponentType<SegmentConditionHaveData>("SegmentConditionHaveData");
    reg::Class<SegmentConditionTotalGold>("SegmentConditionTotalGold")
        .base<SegmentCondition>()
        .field("needTotalGold", &SegmentConditionTotalGold::needTotalGold, reg::serialized);
    engine::registerComponentType<SegmentConditionTotalGold>("SegmentConditionTotalGold");
    // The base generator comes first for the same reason. Each fish-specific generator derives
    // straight from it, not from the default one, so a setting added to the default would not
    // reach them.
    component<SegmentListGenerator, PlayableBase>("SegmentListGenerator");
    component<SegmentListGeneratorDefault, SegmentListGenerator>("SegmentListGeneratorDefault");
    // The one generator here with a setting to expose; the others use the shorthand.
    reg::Class<SegmentListGenerator4038>("SegmentListGenerator4038")
        .base<SegmentListGenerator>()
        .field("performBetRate", &SegmentListGenerator4038::performBetRate, reg::serialized);
    engine::registerComponentType<SegmentListGenerator4038>("SegmentListGenerator4038");
    component<SegmentListGenerator4050, SegmentListGenerator>("SegmentListGenerator4050");
    component<SegmentListGenerator4059, SegmentListGenerator>("SegmentListGenerator4059");
}

void bindModifierAndControllers() {
    using M = PlayableDataAnimationModifier;
    // Derives from FishBehaviour, as the controllers below do, so this group does not depend on
    // PlayableBase having been described.
    reg::Class<M>("PlayableDataAnimationModifier")
        .base<FishBehaviour>()
        .field("dataType", &M::dataType, reg::serialized)
        .field("minValue", &M::minValue, reg::serialized)
        .field("maxValue", &M::maxValue, reg::serialized);
    engine::registerComponentType<M>("PlayableDataAnimationModifier");
    // The performance timeline's animation events reach these by name.
    constexpr auto msg = reg::message;
    // The msg mark goes on each method an animation event may call; a method added without it is
    // described but not marked as a message. The lists are serialized because the template
    // supplies the objects and particles that SetLoop and Close act on.
    reg::Class<PlayableCtrlLoopParticle>("PlayableCtrlLoopParticle")
        .base<FishBehaviour>()
        .field("openList", &PlayableCtrlLoopParticle::openList, reg::serialized)
        .field("particleList", &PlayableCtrlLoopParticle::particleList, reg::serialized)
        .field("closeList", &PlayableCtrlLoopParticle::closeList, reg::serialized)
        .method("SetLoop", &PlayableCtrlLoopParticle::SetLoop, msg)
        .method("Close", &PlayableCtrlLoopParticle::Close, msg);
    engine::registerComponentType<PlayableCtrlLoopParticle>("PlayableCtrlLoopParticle");
    // No methods are exposed, because the choice between the two clips is made when the component
    // is enabled and no timeline event is needed.
    reg::Class<PlayableCtrlPlayAnimationByMulti>("PlayableCtrlPlayAnimationByMulti")
        .base<FishBehaviour>()
        .field("anim", &PlayableCtrlPlayAnimationByMulti::anim, reg::serialized)
        .field("successClip", &PlayableCtrlPlayAnimationByMulti::successClip, reg::serialized)
        .field("failedClip", &PlayableCtrlPlayAnimationByMulti::failedClip, reg::serialized);
    engine::registerComponentType<PlayableCtrlPlayAnimationByMulti>("PlayableCtrlPlayAnimationByMulti");
    // mCurValue and mToValue are exposed without the serialized mark: they are the state of a
    // running count, rewritten by SetValue and by each count, not settings from a template.
    reg::Class<PlayableCtrlTextInc>("PlayableCtrlTextInc")
        .base<FishBehaviour>()
        .field("text", &PlayableCtrlTextInc::text, reg::serialized)
        .field("effectSlot", &PlayableCtrlTextInc::effectSlot, reg::serialized)
        .field("effectPrefab", &PlayableCtrlTextInc::effectPrefab, reg::serialized)
        .field("isHigh", &PlayableCtrlTextInc::isHigh, reg::serialized)
        .field("mCurValue", &PlayableCtrlTextInc::mCurValue)
        .field("mToValue", &PlayableCtrlTextInc::mToValue)
        .method("SetValue", &PlayableCtrlTextInc::SetValue, msg)
        .method("AddValue", &PlayableCtrlTextInc::AddValue, msg)
        .method("AddTail", &PlayableCtrlTextInc::AddTail, msg)
        .method("StartInc", &PlayableCtrlTextInc::StartInc, msg);
    engine::registerComponentType<PlayableCtrlTextInc>("PlayableCtrlTextInc");
    // Show and Hide take no arguments, so their timing comes from showTime and hideTime here and
    // not from the event that calls them.
    reg::Class<PlayableCtrlShowHide>("PlayableCtrlShowHide")
        .base<FishBehaviour>()
        .field("canvasGroup", &PlayableCtrlShowHide::canvasGroup, reg::serialized)
        .field("showTime", &PlayableCtrlShowHide::showTime, reg::serialized)
        .field("hideTime", &PlayableCtrlShowHide::hideTime, reg::serialized)
        .method("Show", &PlayableCtrlShowHide::Show, msg)
        .method("Hide", &PlayableCtrlShowHide::Hide, msg);
    engine::registerComponentType<PlayableCtrlShowHide>("PlayableCtrlShowHide");
}

void bindPanels() {
    using P = PlayablePanel;
    // These methods carry no msg mark, unlike those of the controllers, so they are callable by
    // name but not marked as animation event messages.
    reg::Class<P>("PlayablePanel")
        .base<PlayableBase>()
        .field("animList", &P::animList, reg::serialized)
        .field("showAnim", &P::showAnim, reg::serialized)
        .field("hideAnim", &P::hideAnim, reg::serialized)
        .field("changeClip", &P::changeClip, reg::serialized)
        .field("incEndClip", &P::incEndClip, reg::serialized)
        .field("hidePlayParticles", &P::hidePlayParticles, reg::serialized)
        .field("incEndParticle", &P::incEndParticle, reg::serialized)
        .method("PlayShowAnim", &P::PlayShowAnim)
        .method("Hide", &P::Hide)
        .method("PlayIncClip", &P::PlayIncClip)
        .method("PlayIncEndClip", &P::PlayIncEndClip)
        .method("IsAnimationExist", &P::IsAnimationExist)
        .method("StopAnimationByName", &P::StopAnimationByName)
        .method("StopAllAnimation", &P::StopAllAnimation)
        .method("SetHideParticleVisible", &P::SetHideParticleVisible);
    engine::registerComponentType<P>("PlayablePanel");
    // The panels below name PlayablePanel as their base and add only their own members, so the
    // clips and methods above are not listed again.
    reg::Class<PlayablePanelScoreBoard>("PlayablePanelScoreBoard")
        .base<P>()
        .field("scoreToUIGold", &PlayablePanelScoreBoard::scoreToUIGold, reg::serialized)
        .field("autoChangeFontSize", &PlayablePanelScoreBoard::autoChangeFontSize, reg::serialized)
        .field("levelEffect2", &PlayablePanelScoreBoard::levelEffect2, reg::serialized);
    engine::registerComponentType<PlayablePanelScoreBoard>("PlayablePanelScoreBoard");
    reg::Class<PlayablePanelCombo>("PlayablePanelCombo")
        .base<P>()
        .field("superComboScore", &PlayablePanelCombo::superComboScore, reg::serialized);
    engine::registerComponentType<PlayablePanelCombo>("PlayablePanelCombo");
    // Has a method but no settings, so it can't use the component shorthand, which exposes no
    // members.
    reg::Class<PlayablePanelMain>("PlayablePanelMain").base<P>().method("HideSkipBtn", &PlayablePanelMain::HideSkipBtn);
    engine::registerComponentType<PlayablePanelMain>("PlayablePanelMain");
    // Despite its place among the panels it derives from FishBehaviour, so none of the members
    // described for PlayablePanel apply to it.
    reg::Class<PlayablePanelComboLevel>("PlayablePanelComboLevel")
        .base<FishBehaviour>()
        .field("comboCount", &PlayablePanelComboLevel::comboCount, reg::serialized)
        .method("SetEffectActive", &PlayablePanelComboLevel::SetEffectActive)
        .method("SetEffectActiveExclude", &PlayablePanelComboLevel::SetEffectActiveExclude);
    engine::registerComponentType<PlayablePanelComboLevel>("PlayablePanelComboLevel");
}

}  // namespace

void registerPlayableSystemBindings() {
    // The key makes repeated calls harmless: the five groups are described a single time. Their
    // order matters, as conditions and panels build on the class described by the second group.
    reg::runOnce("Game_Logic.QARV.PlayableSystem", [] {
        bindInstance();
        bindSegmentsAndEvents();
        bindConditionsAndGenerators();
        bindModifierAndControllers();
        bindPanels();
    });
    // Stands outside the run-once block, so it is called each time this function is.
    registerFishAccountPanelBindings();
}
