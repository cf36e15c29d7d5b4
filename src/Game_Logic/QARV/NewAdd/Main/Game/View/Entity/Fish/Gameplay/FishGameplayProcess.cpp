/*
 * Runs the life cycle of a special fish's gameplay and passes each step to a list of behaviours.
 * The public steps check or set GameplayState first and then call DoGamePlayBehaviour, which
 * visits the list in order and drops entries that are null or throw. A behaviour may call back
 * into the process during its own step, as one that closes it from StartGameplayProcess does, so
 * both the state and the loop must tolerate nested calls.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"

#include <algorithm>
#include <exception>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

// GameplayState isn't copied, so a copy starts in Create whatever state the source is in.
FishGameplayProcess::FishGameplayProcess(const FishGameplayProcess& other)
    : FishBehaviour(other), _fishGameplayBehaviours(other._fishGameplayBehaviours) {}

void FishGameplayProcess::DoGamePlayBehaviour(const std::function<void(IFishGameplayBehaviour&)>& action) {
    if (FishGameStop()) return;
    for (size_t i = 0; i < _fishGameplayBehaviours.size();) {
        // The local shared pointer keeps the behaviour alive while its step runs, even if the step
        // removes it from the list. The loop uses an index because such a change would invalidate
        // iterators.
        const std::shared_ptr<IFishGameplayBehaviour> b = _fishGameplayBehaviours[i];
        if (!b) {
            _fishGameplayBehaviours.erase(_fishGameplayBehaviours.begin() + static_cast<long>(i));
            continue;
        }
        try {
            action(*b);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("FishGameplayProcess behaviour failed: ") + e.what());
            // The step may have changed the list; drop this behaviour wherever it is now.
            auto it = std::find(_fishGameplayBehaviours.begin(), _fishGameplayBehaviours.end(), b);
            if (it != _fishGameplayBehaviours.end()) {
                // After the erase the next entry sits at the same index, so i isn't advanced: if B
                // fails in A, B, C, the list becomes A, C and index 1 is now C.
                i = static_cast<size_t>(it - _fishGameplayBehaviours.begin());
                _fishGameplayBehaviours.erase(it);
                continue;
            }
        }
        ++i;
    }
}

void FishGameplayProcess::onCreate() {
    GameplayState = FishGameplayStatus::Create;
    DoGamePlayBehaviour([this](IFishGameplayBehaviour& b) { b.OnCreate(this); });
}

void FishGameplayProcess::Prepare(const FishEntityData& data) {
    if (GameplayState != FishGameplayStatus::Create && GameplayState != FishGameplayStatus::Over) {
        LogManager::getInst()->LogError(
            "FishGameplayProcess StartGameplayProcess error! fishGameplayState must be Create or Over!");
        return;
    }
    GameplayState = FishGameplayStatus::Prepare;
    DoGamePlayBehaviour([&data](IFishGameplayBehaviour& b) { b.Prepare(data); });
}

void FishGameplayProcess::StartGameplayProcess(SpecialFishInfo* info) {
    if (GameplayState != FishGameplayStatus::Prepare) {
        LogManager::getInst()->LogError("FishGameplayProcess StartGameplayProcess error! fishGameplayState must be Prepare!");
        return;
    }
    // The state is set before the behaviours run, so one that closes the process at once leaves it
    // in Over; setting it afterwards would put it back to Running.
    GameplayState = FishGameplayStatus::Running;
    DoGamePlayBehaviour([info](IFishGameplayBehaviour& b) { b.StartGameplayProcess(info); });
}

void FishGameplayProcess::onUpdate() {
    if (GameplayState != FishGameplayStatus::Running) return;
    DoGamePlayBehaviour([](IFishGameplayBehaviour& b) { b.UpdateGameplayProcess(); });
}

void FishGameplayProcess::CloseGameplayProcess() {
    // No state is required here. Over is set first, which stops further updates and allows the
    // next Prepare; the object is deactivated after the behaviours have had GameplayOver.
    GameplayState = FishGameplayStatus::Over;
    DoGamePlayBehaviour([](IFishGameplayBehaviour& b) { b.GameplayOver(); });
    sceneObject()->setActive(false);
}

void FishGameplayProcess::onDestroy() { _fishGameplayBehaviours.clear(); }
