#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"

#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"

void QARV_PlayerNode::AddGold(int64_t amount) {
    if (amount < 0) LogManager::getInst()->LogError("add my error: " + std::to_string(amount));
    iMy = engine::wrapAdd64(iMy, amount);
}

void QARV_PlayerNode::ReduceGold(int64_t amount) {
    if (amount < 0) LogManager::getInst()->LogError("reduce my error: " + std::to_string(amount));
    iMy = engine::wrapAdd64(iMy, engine::wrapMul64(amount, -1));
}

void QARV_PlayerNode::ResetGold(int64_t amount) {
    if (amount < 0) LogManager::getInst()->LogError("ResetGold my error: " + std::to_string(amount));
    iMy = amount;
}
