/*
 * Serves as the gameplay behaviour for a fish without a small game: it remembers its process in
 * OnCreate and closes it from StartGameplayProcess, so the process goes from Running to Over
 * within that call.
 */
#pragma once
// A gameplay without a game: it ends as soon as it starts.
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"
#include "engine/core/Object.h"

class OldFishGameplayBehaviour : public IFishGameplayBehaviour {
public:
    void OnCreate(FishGameplayProcess* gameplayProcess) override { _gameplayProcess = gameplayProcess; }
    void Prepare(const FishEntityData&) override {}
    void StartGameplayProcess(SpecialFishInfo*) override {
        if (_gameplayProcess) _gameplayProcess->CloseGameplayProcess();
    }
    void UpdateGameplayProcess() override {}
    void GameplayOver() override {}
    void OnClear() override {}

    engine::Ref<FishGameplayProcess> _gameplayProcess;
};
