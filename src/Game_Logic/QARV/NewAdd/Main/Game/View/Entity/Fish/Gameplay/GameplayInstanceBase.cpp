/*
 * Ties a gameplay instance to the dead fish and to the seat that killed it, and closes the owning
 * FishGameplayProcess when the show is done or cannot go on. SetBasicInfo has to come first,
 * because it stores the process that CloseGameplayProcess uses. The killer seat has to be set
 * before SetFishDeadContext, which looks the player up and fills IsOwner. The subclasses change
 * how the end arrives: 4010 waits before closing, and 4009 hands a closing callback to its
 * timeline handler.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/GameplayInstanceBase.h"

#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishCameraController.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/NewAdd/Logic/TimelineSystem/Handler/TimelineHandler_4009.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace {

QARV_PlayerNode* playerAt(int32_t seat) {
    QARV_FishMainLogic* logic = QARV_FishMainLogic::sharedInst();
    return logic ? logic->getPlayerNodeByServerIndex(seat) : nullptr;
}

}  // namespace

void GameplayInstanceBase::SetBasicInfo(const FishEntityData& data, FishGameplayProcess* process) {
    _isOver = false;
    _fishEntityData = data;
    _gameplayProcess = process;
}

void GameplayInstanceBase::SetFishDeadContext(std::shared_ptr<FishDeadContextData> context) {
    _fishDeadContextData = std::move(context);
    // With no player the check itself has already closed the process, and IsOwner keeps its
    // earlier value. A killer seat of -1 is looked up as seat 0.
    if (CheckPlayerEntityExist()) {
        LogManager::getInst()->LogError("Player Entity is NUll");
        return;
    }
    IsOwner = IsSelfPerform();
}

bool GameplayInstanceBase::CheckPlayerEntityExist() {
    if (playerAt(playerIndex())) return false;
    CloseGameplayProcess();
    return true;
}

bool GameplayInstanceBase::IsSelfPerform() {
    QARV_PlayerNode* p = playerAt(playerIndex());
    return p && p->IsSelf();
}

void GameplayInstanceBase::PlayMusic(const std::string& bgmName) { QARV_SoundPlayerNew::PlayMusic(bgmName, true); }

void GameplayInstanceBase::StopMusic(const std::string&) { QARV_SoundPlayerNew::StopMusic(0); }

void GameplayInstanceBase::CloseGameplayProcess() {
    if (_gameplayProcess) _gameplayProcess->CloseGameplayProcess();
}

void GameplayInstanceBase::EndGameplay() { CloseGameplayProcess(); }

void GameplayInstanceBase::SetAutoKillDuration(float sec) {
    engine::Ref<GameplayInstanceBase> self(this);
    // The instance and the wait are parameters because a coroutine keeps copies of its parameters,
    // while captures would die with the temporary lambda. EndGameplay is virtual, so 3 s on a 4010
    // closes the process after 3 + 2 = 5 s.
    startTask([](engine::Ref<GameplayInstanceBase> me, float wait) -> engine::Task {
        co_await engine::seconds(wait);
        if (me) me->EndGameplay();
    }(self, sec));
}

void GameplayInstanceBase::SetCameraType(bool changeToFullScreen, FishCameraController* controller) {
    if (controller) controller->SetPerformCameraDepth(changeToFullScreen);
}

void GameplayInstanceBase::onDestroy() {
    if (!_isOver) OnGameplayOver();
}

// SkipPerform calls CloseGameplayProcess directly, so a skip does not go through this wait.
void GameplayInstance_4010::EndGameplay() {
    engine::Ref<GameplayInstance_4010> self(this);
    startTask([](engine::Ref<GameplayInstance_4010> me) -> engine::Task {
        co_await engine::seconds(2.0f);
        if (me) me->CloseGameplayProcess();
    }(self));
}

void GameplayInstance_4009::SetFishDeadContext(std::shared_ptr<FishDeadContextData> context) {
    GameplayInstanceBase::SetFishDeadContext(std::move(context));
    // Without a handler of its own it serves the death timeline it sits in.
    for (engine::Transform* t = transform(); t && !_timelineEventHandler; t = t->parent())
        if (auto* h = t->sceneObject()->get<TimelineHandler_4009>())
            _timelineEventHandler = engine::Ref<Common::Util::Timeline::TimeLineEventHandler>(h);
    // A handler of another type is left as it is. The fish numbers are read here, so SetBasicInfo
    // must have run before.
    if (auto* handler = dynamic_cast<TimelineHandler_4009*>(_timelineEventHandler.get())) {
        engine::Ref<GameplayInstance_4009> self(this);
        handler->_gameplayInstance = TimelineHandler_4009::GameplayView{
            _fishEntityData.FishID, _fishEntityData.MainID, _fishEntityData.SubID, [self] {
                if (self) self->CloseGameplayProcess();
            }};
    }
    transform()->setPosition({-500, 0, 0});
}
