#pragma once
// The laser-gun pickup's free drop records by key (the pickup itself is shown
// by the table screen's script).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class QARV_EffectManager;
class QARV_PlayerNode;
class IQARV_TableFish;

class QARV_LaserGunDrop {
public:
    static constexpr const char* kPrefab = "/game/item/prefab/prop_crossgun";

    struct DropLaserGunInfo {
        engine::Ref<engine::SceneObject> objInfo;
        engine::Vector3 pos;
        std::string keyName;
        int32_t tween = 0;  // id of a running move, 0 for none
    };

    QARV_EffectManager* manager = nullptr;
    engine::Ref<engine::Transform> dropParent;
    std::map<std::string, std::vector<DropLaserGunInfo>> m_dicFreeDrop;

    void Init(QARV_EffectManager* effManager);
    void AddDropLaserGun(QARV_PlayerNode*, IQARV_TableFish*, const std::string&) {}
    DropLaserGunInfo GetFreeDrop(const std::string& keyName);
};
