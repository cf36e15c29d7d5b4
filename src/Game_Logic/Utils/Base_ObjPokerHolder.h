#pragma once
// Holds ready-made card objects (children named type "_" rank, e.g. 2_12,
// 4_16 and 4_17 for the jokers), hidden, and hands out copies.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

class Base_ObjPokerHolder : public engine::Component {
public:
    std::map<std::string, engine::Ref<engine::SceneObject>> m_allPokers;

    void onCreate() override;
    // A new copy the caller owns (no parent, empty name), or none.
    engine::SceneObject* getCd(int32_t code);
};
