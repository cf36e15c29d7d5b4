/*
 * Carries a fish from its death to the end of its death timeline by way of the perform queue. Dead
 * enters the queue; at its turn, PopTimeLineDeadEvent starts the two delays, listens for events
 * and loads the timeline object. The end event, or a failed load, leads to OnTimeLineEnd, which
 * returns the object, finishes the queue entry and destroys the fish. Several end paths can
 * overlap, so the cleanup steps are written to bear being run twice.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_TimeLineUIFish.h"

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/SceneObject.h"

namespace Show = QARV_PerformFishShow;
using FS = FishStatus;

// The callback is set here, but events are heard only after AddEventListener.
QARV_TimeLineUIFish::QARV_TimeLineUIFish() { _events.onEnd = [this] { OnTimeLineEnd(); }; }

// The end callback holds a raw pointer to this fish, so listening has to stop before the fish is
// gone.
QARV_TimeLineUIFish::~QARV_TimeLineUIFish() { _events.Listen(false); }

// Animation speed goes back to 1 before the base handles the death. Of the two callbacks given to
// the queue, the first starts the show and the second ends it, unless the fish is already marked
// destroyed.
void QARV_TimeLineUIFish::Dead(bool bMan, int64_t money, int32_t iDeadDelay) {
    if (QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get()) m->ChangeSpeed(this, 1);
    QARV_SpecialAnimatedFish::Dead(bMan, money, iDeadDelay);
    m_PerformQueueEvent = Show::QueueDeathShow(*this, Alive(), [this] { PopTimeLineDeadEvent(); }, [this] {
        if (m_fishStatus != FS::FISH_DESTROY_STATUS) EndAtOnce();
    });
}

void QARV_TimeLineUIFish::PopTimeLineDeadEvent() {
    HideFishObj();
    if (!CheckClientVisibility()) return;
    // Listening must start before the load: a failed load ends the show at once and removes the
    // listener, and adding it afterwards would leave a finished fish listening.
    AddEventListener();
    LoadTimeLine();
    PrepareTimeLine();
}

// Both delays count from this call, so with the defaults of 2 and 4 the timeline starts 2 s after
// the model vanishes. When the client may not see the show, no timeline was loaded and the later
// PlayTimeLine finds nothing to play.
void QARV_TimeLineUIFish::HideFishObj() {
    Later(mHideModelDelay, [this] {
        SetFishBodyVisible(false);
        if (!CheckClientVisibility()) {
            m_fishStatus = FS::FISH_DESTROY_STATUS;
            QARV_SpecialAnimatedFish::Destory();
        }
    });
    Later(mPlayTimeLineDelay, [this] { PlayTimeLine(); });
}

void QARV_TimeLineUIFish::LoadTimeLine() {
    // A name set beforehand wins; otherwise type 12 gives "eff_dead_12_timeline".
    if (mTimeLineName.empty()) mTimeLineName = "eff_dead_" + std::to_string(m_iFishType) + "_timeline";
    mPrefabFullPath = QARV_GlobalData::strGamePath + "/game/fish/prefab/" + mTimeLineName;
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::SceneObject* o = game ? game->GetGameObject(mPrefabFullPath) : nullptr;
    if (!o) {
        LogManager::getInst()->LogError("mTimeLineObj is null  没有找到timeline物体");
        EndAtOnce();  // no end event would ever come
        return;
    }
    mTimeLineObj = o;
    o->setActive(true);
    o->setActive(false);
    mTimeLinePlayable = o->getInChildren<engine::TimelinePlayer>(true);
    // Registered under the fish type; RecycleTimeLineObj must take it out again with the same type
    // and player.
    if (mTimeLinePlayable) QARV_FishAccountPanelManager::AddTimeLinePlayable(m_iFishType, mTimeLinePlayable.get());
    Show::FindTimelineHandlers(o, mTimeLineJumpHandler, mTimeLineEventHandler);
    SetSendEvent();
}

void QARV_TimeLineUIFish::SetSendEvent() { Show::WriteIdentity(mTimeLineEventHandler.get(), *this, false); }

void QARV_TimeLineUIFish::PrepareTimeLine() {
    if (mTimeLinePlayable) mTimeLinePlayable->rebuildGraph();
}

// Runs from a delay, so the game may have stopped or the show ended meanwhile; both are checked
// again. The object is activated before its player starts.
void QARV_TimeLineUIFish::PlayTimeLine() {
    if (!Show::GameRuns()) return;
    if (mTimeLineObj) mTimeLineObj->setActive(true);
    if (mTimeLinePlayable) mTimeLinePlayable->play();
}

void QARV_TimeLineUIFish::OnTimeLineEnd() {
    RecycleTimeLineObj();
    RemoveEventListener();
    m_fishStatus = FS::FISH_DESTROY_STATUS;
    // Destory calls RemoveEventListener a second time, which does no harm because the queue entry
    // is already finished.
    Destory();
    Show::HoldShots(false);
}

void QARV_TimeLineUIFish::EndAtOnce() { OnTimeLineEnd(); }

// Finishes the queue entry at most once, however many end paths arrive here.
void QARV_TimeLineUIFish::SetTimeLineDeadEnd() {
    if (m_PerformQueueEvent && !m_PerformQueueEvent->isEventFinish()) {
        m_PerformQueueEvent->SetEventFinish(true);
        LogManager::getInst()->Log("QARV_TimeLineUIFish SetTimeLineDeadEnd fishType=" + std::to_string(m_iFishType));
    }
}

// Once the fish stops listening it can no longer hear the end event, so its queue entry is
// finished here too.
void QARV_TimeLineUIFish::RemoveEventListener() {
    SetTimeLineDeadEnd();
    _events.Listen(false);
}

// Both references are cleared after use, so a second call does nothing. The object goes back under
// the same path it was fetched with.
void QARV_TimeLineUIFish::RecycleTimeLineObj() {
    if (mTimeLinePlayable) {
        QARV_FishAccountPanelManager::RemoveTimeLinePlayable(m_iFishType, mTimeLinePlayable.get());
        mTimeLinePlayable = nullptr;
    }
    if (mTimeLineObj) {
        if (QARV_GameContain* game = QARV_GameContain::Instance())
            game->ReturnGameObject(mPrefabFullPath, mTimeLineObj.get(), true);
        mTimeLineObj = nullptr;
    }
}

void QARV_TimeLineUIFish::Destory() {
    QARV_SpecialAnimatedFish::Destory();
    RemoveEventListener();
}
