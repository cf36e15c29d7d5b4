#pragma once
// One stage of a fish's life in its state machine.
#include <string>

class FishStateMachine;

class IFishStateNode {
public:
    virtual ~IFishStateNode() = default;
    // The node's key in its machine: the name of its class.
    virtual std::string NodeName() const = 0;
    virtual void OnCreate(FishStateMachine* machine) = 0;
    virtual void OnEnter() = 0;
    virtual void OnLogicUpdate() = 0;
    virtual void OnMonoUpdate() = 0;
    virtual void OnExit() = 0;
};
