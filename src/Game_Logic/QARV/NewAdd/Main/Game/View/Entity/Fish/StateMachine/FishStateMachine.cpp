/*
 * Nodes are stored by name, and one pointer moves among them: nodes are added first, Run picks the
 * entry, and ChangeState calls the old node's OnExit before the new node's OnEnter. Both update
 * calls go to the current node and do nothing before Run.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateMachine.h"

#include <stdexcept>
#include <typeinfo>

#include "PexaBase5/LogManager.h"

void FishStateMachine::AddNode(std::shared_ptr<IFishStateNode> node) {
    if (!node) throw std::invalid_argument("node");
    const std::string name = node->NodeName();
    if (name.empty()) throw std::runtime_error(std::string("Not found node type: ") + typeid(*node).name());
    if (_nodes.count(name)) {
        LogManager::getInst()->LogError("State node already existed : " + name);
        return;
    }
    // OnCreate runs before the map holds the node, so looking up its own name from inside it finds
    // nothing.
    node->OnCreate(this);
    _nodes.emplace(name, std::move(node));
}

IFishStateNode* FishStateMachine::TryGetNode(const std::string& name) const {
    auto it = _nodes.find(name);
    return it == _nodes.end() ? nullptr : it->second.get();
}

void FishStateMachine::Run(const std::string& name) {
    _curNode = TryGetNode(name);
    _preNode = _curNode;
    if (!_curNode) throw std::runtime_error("Not found entry node: " + name);
    _curNode->OnEnter();
}

void FishStateMachine::ChangeState(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("name");
    if (name == CurrentNode()) return;
    IFishStateNode* next = TryGetNode(name);
    if (!next) {
        LogManager::getInst()->LogError("Can not found state node : " + name);
        return;
    }
    if (_curNode) {
        _preNode = _curNode;
        _curNode->OnExit();
    }
    // Moved before OnEnter, so a ChangeState made inside OnEnter already leaves from the new node.
    _curNode = next;
    _curNode->OnEnter();
}

void FishStateMachine::LogicUpdate() {
    if (_curNode) _curNode->OnLogicUpdate();
}

void FishStateMachine::MonoUpdate() {
    if (_curNode) _curNode->OnMonoUpdate();
}
