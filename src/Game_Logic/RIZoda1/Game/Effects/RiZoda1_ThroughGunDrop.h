#pragma once
// The through-gun pick-up: the same flight as a prop, after which the
// winner's gun turns into its through-gun body.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/core/Hook.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class RiZoda1_EffectManager;
class RiZoda1_FishBase;
class RiZoda1_PlayerNode;

class RiZoda1_ThroughGunDrop {
public:
    static constexpr const char* kPrefab = "/game/item/prefab/prop_crossgun";

    struct DropThroughGunInfo {
        engine::Ref<engine::SceneObject> objInfo;
        int32_t pos = 0;  // winner's server seat
        std::string keyName;
        engine::SequencePtr tween;
    };

    // Turns the gun of a server seat into its through-gun body; unset, the
    // open table's gun container does it.
    static inline engine::Hook<void(int32_t seat)> changeThroughGunBody{"RiZoda1_ThroughGunDrop::changeThroughGunBody", "RIZoda1"};

    RiZoda1_EffectManager* manager = nullptr;
    engine::Ref<engine::Transform> dropParent;
    std::map<std::string, std::vector<DropThroughGunInfo*>> m_dicFreeDrop;

    void Init(RiZoda1_EffectManager* effManager);
    void AddDropThroughGun(RiZoda1_PlayerNode* pNode, RiZoda1_FishBase* dropFish, const std::string& keyName);

private:
    void Arrive(DropThroughGunInfo* info);
    std::vector<std::unique_ptr<DropThroughGunInfo>> m_owned;
};
