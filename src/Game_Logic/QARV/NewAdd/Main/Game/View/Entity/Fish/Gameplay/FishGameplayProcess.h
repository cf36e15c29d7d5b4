#pragma once
// The small game a special fish starts when it dies: Create, Prepare,
// Running, Over, each step passed on to the gameplay behaviours. From Over a
// new Prepare is allowed, so a pooled gameplay object serves the next fish.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishEntityData.h"

struct SpecialFishInfo;
class FishGameplayProcess;

enum class FishGameplayStatus : int32_t { Create = 0, Prepare = 1, Running = 2, Over = 3 };

class IFishGameplayBehaviour {
public:
    virtual ~IFishGameplayBehaviour() = default;
    virtual void OnCreate(FishGameplayProcess* gameplayProcess) = 0;
    virtual void Prepare(const FishEntityData& data) = 0;
    virtual void StartGameplayProcess(SpecialFishInfo* info) = 0;
    virtual void UpdateGameplayProcess() = 0;
    virtual void GameplayOver() = 0;
    virtual void OnClear() = 0;
};

class FishGameplayProcess : public FishBehaviour {
public:
    FishGameplayStatus GameplayState = FishGameplayStatus::Create;
    // Set with the template; entries that fail a step are dropped.
    std::vector<std::shared_ptr<IFishGameplayBehaviour>> _fishGameplayBehaviours;

    FishGameplayProcess() = default;
    FishGameplayProcess(const FishGameplayProcess& other);

    void Prepare(const FishEntityData& data);
    void StartGameplayProcess(SpecialFishInfo* info);
    void CloseGameplayProcess();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void DoGamePlayBehaviour(const std::function<void(IFishGameplayBehaviour&)>& action);
};
