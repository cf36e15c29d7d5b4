/*
 * Describes the timeline handlers to the engine's registry, so that content can fill their fields
 * and timeline events can call their methods by name. Each handler gets a class description and,
 * under the same string, a component type. The two combo handlers share one template for the
 * fields they inherit. The public function at the end runs the three groups once and then declares
 * the story board service for the game scene.
 */
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/HandlerBindings.h"

#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocatorMetaInfo.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/StoryBoardService.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4009.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4038.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4050.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4059.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/GameplayInstanceBase.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/lua/Bind.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace reg = engine::reg;
using Common::Util::Timeline::TimeLineEventHandler;

namespace {

// The timeline's reactions reach these by name (and only these).
void bind4038() {
    using H = TimelineHandler_4038;
    // A method listed with this flag can be reached by its string, so renaming the C++ method is
    // harmless while its string stays, but changing the string cuts off the timelines that use it.
    constexpr auto msg = reg::message;
    // Fields marked as serialized take their values from content. The unmarked ones, from
    // multyValue to endMultyScrollPerform, hold the state of a running show: the handler changes
    // them as events arrive, so a value stored in content would have no lasting meaning.
    reg::Class<H>("TimelineHandler_4038")
        .base<TimeLineEventHandler>()
        .field("numberScroll", &H::numberScroll, reg::serialized)
        .field("scrollNumsAnim", &H::scrollNumsAnim, reg::serialized)
        .field("txtScore", &H::txtScore, reg::serialized)
        .field("animScoreBoard", &H::animScoreBoard, reg::serialized)
        .field("rollAnim", &H::rollAnim, reg::serialized)
        .field("scoreRollTime", &H::scoreRollTime, reg::serialized)
        .field("maxMulty", &H::maxMulty, reg::serialized)
        .field("multyFlyTime", &H::multyFlyTime, reg::serialized)
        .field("hideScoreBoardDelayTime", &H::hideScoreBoardDelayTime, reg::serialized)
        .field("multySpriteName", &H::multySpriteName, reg::serialized)
        .field("multyValue", &H::multyValue)
        .field("chooseMultyValue", &H::chooseMultyValue)
        .field("chooseScrollIndex", &H::chooseScrollIndex)
        .field("hasSpecialMultyPerform", &H::hasSpecialMultyPerform)
        .field("nowScoreShowBet", &H::nowScoreShowBet)
        .field("endMultyScrollPerform", &H::endMultyScrollPerform)
        .method("InitData", &H::InitData, msg)
        .method("HideScroll", &H::HideScroll, msg)
        .method("HideMainCamera", &H::HideMainCamera, msg)
        .method("ShowScoreBoard", &H::ShowScoreBoard, msg)
        .method("AddBet", &H::AddBet, msg)
        .method("RollScore", &H::RollScore, msg)
        .method("Explotion", &H::Explotion, msg)
        .method("TriggerExplosionNormal", &H::TriggerExplosionNormal, msg)
        .method("PlayBossAudioItem", &H::PlayBossAudioItem, msg)
        .method("PlayAudioItem", &H::PlayAudioItem, msg)
        .method("StopAudioItem", &H::StopAudioItem, msg)
        .method("StopAllPlayedAudio", &H::StopAllPlayedAudio, msg)
        .method("GetFlyPos", &H::GetFlyPos, msg)
        .method("PlayMultyTransfer", &H::PlayMultyTransfer, msg)
        .method("CheckMultyPerformEnd", &H::CheckMultyPerformEnd, msg)
        .method("StopPerformEffectsOnSkip", &H::StopPerformEffectsOnSkip, msg)
        .method("SetScrollSprites", &H::SetScrollSprites, msg)
        .method("PlayMultyScroll", &H::PlayMultyScroll, msg)
        .method("HideChooseNum", &H::HideChooseNum, msg)
        .method("StartSpecialEndPerform", &H::StartSpecialEndPerform, msg)
        .method("DoFinish", &H::DoFinish, msg)
        .method("SetHasSpecialPerform", &H::SetHasSpecialPerform, msg)
        .method("MultyFly", &H::MultyFly, msg)
        .method("MultyFlyEnd", &H::MultyFlyEnd, msg)
        .method("PlayNumRollAudio", &H::PlayNumRollAudio, msg)
        .method("PlayOneShot", &H::PlayOneShot, msg);
    // Uses the same string as the class description above; the two must be changed together for a
    // component to be found with its fields and methods.
    engine::registerComponentType<H>("TimelineHandler_4038");
}

// The 4009 handler lists no methods here because it adds MoveToCenter, OnGameEnd and GoldExplosion
// to its event table itself, in RegisterEventMethods. PlayBombEffect of 4011 has an empty body, so
// its entry lets a timeline name the event without any effect.
void bindCrabs() {
    reg::Class<TimelineHandler_4009>("TimelineHandler_4009").base<TimeLineEventHandler>();
    engine::registerComponentType<TimelineHandler_4009>("TimelineHandler_4009");
    reg::Class<TimelineHandler_4011>("TimelineHandler_4011")
        .base<TimeLineEventHandler>()
        .method("PlayBombEffect", &TimelineHandler_4011::PlayBombEffect, reg::message);
    engine::registerComponentType<TimelineHandler_4011>("TimelineHandler_4011");
    // The bomb crab's small game: its process on the gameplay object, its
    // instance in the death timeline.
    engine::registerComponentType<FishGameplayProcess>("FishGameplayProcess");
    engine::registerComponentType<GameplayInstance_4009>("GameplayInstance_4009");
}

// The combo shows' texts, board and generator are wired by their timeline's content.
template <class H>
reg::Class<H>& comboFields(reg::Class<H>& c) {
    using Text = engine::Ref<engine::Label> H::*;
    // The members are declared in the common base, so &H::scoreText is a pointer into that base,
    // not into H. The casts turn it into a pointer to a member of H, the class being described.
    // _lianJiIndex is given through a getter that returns a copy, so this entry offers no way to
    // write the combo counter.
    return c.field("scoreBoardPanelTransform",
                   static_cast<engine::Ref<engine::Transform> H::*>(&H::scoreBoardPanelTransform), reg::serialized)
        .field("scoreText", static_cast<Text>(&H::scoreText), reg::serialized)
        .field("lianJiText", static_cast<Text>(&H::lianJiText), reg::serialized)
        .field("chaoLianJiText", static_cast<Text>(&H::chaoLianJiText), reg::serialized)
        .prop("_lianJiIndex", [](const H& h) { return h._lianJiIndex; });
}

// comboFields takes and returns a reference to the description object, which is a temporary that
// lives only to the end of the full expression. Each chain must therefore stay in one statement;
// keeping the returned reference for later would leave it dangling.
void bindCombo() {
    comboFields(reg::Class<TimelineHandler_4050>("TimelineHandler_4050").base<TimeLineEventHandler>())
        .field("segmentListGenerator4050", &TimelineHandler_4050::segmentListGenerator4050, reg::serialized)
        .field("camera1", &TimelineHandler_4050::camera1, reg::serialized)
        .field("camera2", &TimelineHandler_4050::camera2, reg::serialized);
    engine::registerComponentType<TimelineHandler_4050>("TimelineHandler_4050");
    // Only 4059 adds a method reachable by name, the one for a skipped show; 4050 registers none
    // here.
    comboFields(reg::Class<TimelineHandler_4059>("TimelineHandler_4059").base<TimeLineEventHandler>())
        .field("segmentListGenerator4059", &TimelineHandler_4059::segmentListGenerator4059, reg::serialized)
        .field("canvas", &TimelineHandler_4059::canvas, reg::serialized)
        .method("StopPerformEffectsOnSkip", &TimelineHandler_4059::StopPerformEffectsOnSkip, reg::message);
    engine::registerComponentType<TimelineHandler_4059>("TimelineHandler_4059");
}

}  // namespace

void registerQARVTimelineHandlerBindings() {
    // The key makes a second call do nothing, so callers need not track whether the bindings are
    // already in place.
    reg::runOnce("Game_Logic.QARV.TimelineHandlers", [] {
        bind4038();
        bindCrabs();
        bindCombo();
        // Ties the IStoryBoard interface to its implementation, so users can ask for the interface
        // without including the service.
        Framework::Service::ServiceLocatorMetaInfo::Declare<StoryBoardService, IStoryBoard>(
            {Framework::Service::RegisterInScene::GAME_SCENE, true});
    });
}
