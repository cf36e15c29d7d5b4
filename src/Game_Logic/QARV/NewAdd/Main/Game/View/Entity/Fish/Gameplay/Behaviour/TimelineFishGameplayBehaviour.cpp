/*
 * Plays a fish's timeline as its gameplay and closes the process when the matching end event
 * arrives. Prepare stores the fish's ids and tries to load the timeline early;
 * StartGameplayProcess loads it if that failed, looks up its player and handlers, writes the ids
 * into its events, starts listening and plays it. From then on OnPerformEnd drives the end: it
 * stops listening, releases the shots, hides the timeline and closes the process. The three ids
 * connect the two halves, so both must use the same decimal text.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/Behaviour/TimelineFishGameplayBehaviour.h"

#include <stdexcept>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

namespace Ev = Vellu_Qorb::Events;
using Common::Util::Timeline::TimeLineEventHandler;
using Common::Util::Timeline::TimeLineJumpHandler;

namespace {

constexpr const char* kNoTimeline = "mTimeLineObj is null  没有找到timeline物体";

void holdShots(bool hold) {
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("SetBullPause", hold);
}

}  // namespace

// Unsubscribes so that no listener stays registered for an object that is gone.
TimelineFishGameplayBehaviour::~TimelineFishGameplayBehaviour() { Listen(false); }

bool TimelineFishGameplayBehaviour::LoadTimeline() {
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::SceneObject* o = game ? game->GetGameObject(mTimeLineName) : nullptr;
    if (!o) {
        LogManager::getInst()->LogError(kNoTimeline);
        return false;
    }
    mTimeLineObj = o;
    o->setActive(true);  // built once, then hidden
    o->setActive(false);
    return true;
}

void TimelineFishGameplayBehaviour::Prepare(const FishEntityData& data) {
    _entityData = data;
    // The object is looked up by fish type, so type 12 asks for "12_Timeline_prefab".
    mTimeLineName = std::to_string(data.FishID) + "_Timeline_prefab";
    if (mTimeLineObj) return;
    // A miss is no failure yet, as FindComponents tries once more at the start.
    LoadTimeline();
}

void TimelineFishGameplayBehaviour::FindComponents() {
    if (!mTimeLineObj) LoadTimeline();
    if (!mTimeLineObj) {
        LogManager::getInst()->LogError(kNoTimeline);
        // FishGameplayProcess catches this exception, logs it and drops this behaviour from its
        // list, so nothing after FindComponents runs without a timeline object.
        throw std::runtime_error("gameplay timeline missing: " + mTimeLineName);
    }
    mTimeLineObj->setActive(false);
    // References that are already set are kept, so the search, which includes inactive children,
    // is done for missing ones alone.
    if (!mTimeLinePlayable) mTimeLinePlayable = mTimeLineObj->getInChildren<engine::TimelinePlayer>(true);
    if (!mTimeLineJumpHandler) mTimeLineJumpHandler = mTimeLineObj->getInChildren<TimeLineJumpHandler>(true);
    if (!mTimeLineEventHandler) {
        mTimeLineEventHandler = mTimeLineObj->getInChildren<TimeLineEventHandler>(true);
        if (mTimeLineEventHandler) mTimeLineEventHandler->SetAllSentEvent(true);
    }
}

void TimelineFishGameplayBehaviour::StampIdentity() {
    if (!mTimeLineEventHandler) return;
    const std::string ids[] = {std::to_string(_entityData.FishID), std::to_string(_entityData.MainID),
                               std::to_string(_entityData.SubID)};
    for (auto& group : mTimeLineEventHandler->EventList())
        for (auto& e : group) {
            if (e.EventParameters.empty()) continue;
            // Writes type, main id and sub id over the first parameters, in that order: fish 12
            // with ids 3 and 1 gives "12", "3", "1". An event with two parameters gets just the
            // first two, and parameters after the third are left alone.
            for (size_t i = 0; i < 3 && i < e.EventParameters.size(); ++i) e.EventParameters[i].parameter = ids[i];
            e.CopyParameter();
        }
}

void TimelineFishGameplayBehaviour::Listen(bool on) {
    // The flag pairs each add with one remove, so repeated starts don't register twice and the
    // destructor may call this at any time.
    if (on == _listening) return;
    _listening = on;
    Ev::Action<const Ev::EventTypes::TimeLineFishPerformEndEvent&> cb(this, &TimelineFishGameplayBehaviour::OnPerformEnd);
    if (on)
        Ev::EventUtils::AddListener(cb);
    else
        Ev::EventUtils::RemoveListener(cb);
}

void TimelineFishGameplayBehaviour::StartGameplayProcess(SpecialFishInfo*) {
    // Also with a timeline from Prepare: its director and handlers are found here.
    FindComponents();
    if (mTimeLineObj) {
        mTimeLineObj->setActive(true);
        StampIdentity();
    }
    // Listening begins before play(), so an end event sent as soon as the timeline starts isn't
    // missed.
    Listen(true);
    if (mTimeLineObj) mTimeLineObj->setActive(true);
    if (mTimeLinePlayable) {
        mTimeLinePlayable->rebuildGraph();
        mTimeLinePlayable->play();
    }
    holdShots(true);
}

void TimelineFishGameplayBehaviour::OnPerformEnd(const Ev::EventTypes::TimeLineFishPerformEndEvent& e) {
    // The event reaches listeners of other fish too; all three ids must match, or two fish of the
    // same type would end each other's timeline.
    if (e.fishType != std::to_string(_entityData.FishID) || e.mainid != std::to_string(_entityData.MainID) ||
        e.subid != std::to_string(_entityData.SubID))
        return;
    Listen(false);
    holdShots(false);
    if (mTimeLineObj) mTimeLineObj->setActive(false);
    // Closing comes last because it deactivates the process's object; by then the listener, the
    // shots and the timeline are already settled.
    if (_gameplayProcess) _gameplayProcess->CloseGameplayProcess();
}
