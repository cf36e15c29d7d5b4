#pragma once
// The spinning lock marker on the fish a seat's gun slot has locked: one
// marker per (player, slot), pooled, moved and turned by the 50 ms tick.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class RiZoda1_EffectManager;
class RiZoda1_FishBase;
class RiZoda1_PlayerNode;

class RiZoda1_Locker {
public:
    static constexpr const char* kMarker = "/game/uieffect/prefab/baiozhi_suoding";

    struct LockInfo {
        engine::Ref<engine::SceneObject> objLock;
        engine::Ref<RiZoda1_FishBase> fish;
        RiZoda1_PlayerNode* player = nullptr;
        int32_t gunPos = 0;
    };

    RiZoda1_EffectManager* manager = nullptr;
    engine::Vector3 lockPos;
    engine::Ref<engine::Transform> lockParent;
    std::vector<LockInfo*> m_listFreeLocks, m_listBusyLocks;

    void Init(RiZoda1_EffectManager* effManager);
    void ShowLock(RiZoda1_PlayerNode* playerNode, RiZoda1_FishBase* lockedFish, int32_t gunPos);
    void RemoveEffect(RiZoda1_PlayerNode* pNode);
    void NotifyFishOutBoard(RiZoda1_FishBase* fish);
    void LockUt();
    static bool IsBossFish(int32_t iFishType) { return iFishType >= 124 && iFishType <= 127; }

private:
    void Free(LockInfo* info);
    std::vector<std::unique_ptr<LockInfo>> m_owned;
};
