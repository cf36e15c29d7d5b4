#pragma once
// The six node slots of a fish entity's machine; empty slots take the default
// node of their stage.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/IFishStateNode.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Status/FishStatus.h"

class FishStateMachine;

// A node known by its name alone, for kinds that give a stage no behaviour.
class DefaultFishStateNode : public IFishStateNode {
public:
    explicit DefaultFishStateNode(std::string name) : _name(std::move(name)) {}
    std::string NodeName() const override { return _name; }
    void OnCreate(FishStateMachine* machine) override { _machine = machine; }
    void OnEnter() override {}
    void OnLogicUpdate() override {}
    void OnMonoUpdate() override {}
    void OnExit() override {}

    FishStateMachine* Machine() const { return _machine; }

private:
    std::string _name;
    FishStateMachine* _machine = nullptr;
};

struct DefaultFishStateDefine {
    std::shared_ptr<IFishStateNode> LoadingState;
    std::shared_ptr<IFishStateNode> EnterScreenState;
    std::shared_ptr<IFishStateNode> NormalState;
    std::shared_ptr<IFishStateNode> LeaveScreenState;
    std::shared_ptr<IFishStateNode> DeadState;
    std::shared_ptr<IFishStateNode> RecycleState;

    void CheckState();
    // CheckState, then the six slots in order.
    void AddState(FishStateMachine& machine);
    // CheckState, then (status, node name) of the six slots in order.
    std::vector<std::pair<FishStatus, std::string>> GetStatusNameMap();
};
