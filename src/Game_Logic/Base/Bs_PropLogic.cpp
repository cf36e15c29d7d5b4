#include "Game_Logic/Base/Bs_PropLogic.h"

#include "engine/core/Numeric.h"

PropInfo* Bs_PropLogic::find(int32_t propId) const {
    for (const auto& p : props)
        if (p && p->id == propId) return p.get();
    return nullptr;
}

void Bs_PropLogic::addProp(const std::shared_ptr<PropInfo>& prop) {
    if (!prop) return;
    if (PropInfo* have = find(prop->id)) {
        have->num = engine::wrapAdd32(have->num, prop->num);
        return;
    }
    props.Add(prop);
}

void Bs_PropLogic::addPropNum(int32_t propId, int32_t propNum) { addProp(std::make_shared<PropInfo>(propId, propNum)); }

bool Bs_PropLogic::useProp(int32_t propId, int32_t propNum) {
    PropInfo* have = find(propId);
    if (!have || have->num < propNum) return false;
    have->num = engine::wrapSub32(have->num, propNum);
    return true;
}

int32_t Bs_PropLogic::getPropNum(int32_t propId) const {
    const PropInfo* have = find(propId);
    return have ? have->num : 0;
}
