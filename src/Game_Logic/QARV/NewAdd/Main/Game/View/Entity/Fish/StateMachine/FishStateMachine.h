#pragma once
// A fish entity's state machine, keyed by node name: one current node that
// gets a logic-frame and a drawn-frame tick. Nodes set the fish's statuses;
// only ChangeState moves the machine. The entity builds one per spawn.
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/IFishStateNode.h"

class IFishEntity;

class FishStateMachine {
public:
    FishStateMachine() = default;
    explicit FishStateMachine(IFishEntity* owner) : Owner(owner) {}

    // std::invalid_argument for none; std::runtime_error for a node without a
    // name; a second node of a name is logged and dropped (no OnCreate).
    void AddNode(std::shared_ptr<IFishStateNode> node);
    template <class T>
    void AddNode() {
        AddNode(std::make_shared<T>());
    }
    IFishStateNode* TryGetNode(const std::string& name) const;
    // Starts at that node; std::runtime_error "Not found entry node: " + name
    // (and no current node) for an unknown one.
    void Run(const std::string& name);
    template <class T>
    void Run() {
        Run(std::string(T::kNodeName));
    }
    // At once, inside the call; a change to the current node does nothing; an
    // unknown name is logged and changes nothing; std::invalid_argument for "".
    void ChangeState(const std::string& name);
    template <class T>
    void ChangeState() {
        ChangeState(std::string(T::kNodeName));
    }
    void LogicUpdate();
    void MonoUpdate();
    size_t NodeCount() const { return _nodes.size(); }
    std::string CurrentNode() const { return _curNode ? _curNode->NodeName() : std::string(); }
    std::string PreviousNode() const { return _preNode ? _preNode->NodeName() : std::string(); }

    IFishEntity* Owner = nullptr;

private:
    std::map<std::string, std::shared_ptr<IFishStateNode>> _nodes;
    IFishStateNode* _curNode = nullptr;
    IFishStateNode* _preNode = nullptr;
};
