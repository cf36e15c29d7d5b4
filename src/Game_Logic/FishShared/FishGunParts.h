#pragma once
// The scene parts a barrel gun keeps, alike in the games that build their
// guns from a pooled body, a base and an info panel. Each game's gun base
// derives from it.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

struct FishGunParts {
    engine::Ref<engine::SceneObject> m_parentObj;
    engine::Ref<engine::SceneObject> m_poolOjb;
    engine::Ref<engine::SceneObject> objParent;
    int64_t m_iBetValue = 0;
    std::string m_gunBaseBodyKey;
    engine::Ref<engine::SceneObject> gunBody;
    engine::Ref<engine::SceneObject> gunBaseBody;
    engine::Ref<engine::SceneObject> gunInfo;
    engine::Ref<engine::SceneObject> fire;
    engine::Vector3 m_gunPos;
    // The seat markers: own seat, and the other seats' two kinds.
    engine::Ref<engine::SceneObject> m_weizhiEff;
    engine::Ref<engine::SceneObject> m_weizhiKbEff;
    engine::Ref<engine::SceneObject> m_weizhiHyEff;
};
