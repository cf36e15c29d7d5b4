#pragma once
// A fish entity's state machine, keyed by node name. Only registration is
// here: the entity builds a machine per spawn and never starts it.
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
    IFishStateNode* TryGetNode(const std::string& name) const;
    size_t NodeCount() const { return _nodes.size(); }
    std::string CurrentNode() const { return _curNode ? _curNode->NodeName() : std::string(); }
    std::string PreviousNode() const { return _preNode ? _preNode->NodeName() : std::string(); }

    IFishEntity* Owner = nullptr;

private:
    std::map<std::string, std::shared_ptr<IFishStateNode>> _nodes;
    IFishStateNode* _curNode = nullptr;
    IFishStateNode* _preNode = nullptr;
};
