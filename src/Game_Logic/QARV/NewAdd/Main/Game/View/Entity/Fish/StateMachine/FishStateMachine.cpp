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
    node->OnCreate(this);
    _nodes.emplace(name, std::move(node));
}

IFishStateNode* FishStateMachine::TryGetNode(const std::string& name) const {
    auto it = _nodes.find(name);
    return it == _nodes.end() ? nullptr : it->second.get();
}
