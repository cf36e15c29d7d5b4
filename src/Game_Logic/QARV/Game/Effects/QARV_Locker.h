#pragma once
// The local player's lock markers: one per gun slot that holds a lock, gliding
// onto its fish in five steps, framed by the gun mode, hidden while the gun
// holds its fire, and carrying the end of the laser beam in laser mode.
// Markers are pooled for the whole scene.
#include <array>
#include <cstdint>
#include <memory>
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

class QARV_Locker {
public:
    static constexpr int32_t MOVE_BLOCK_FRAMES = 5;
    static constexpr float POSITION_LERP_FACTOR = 0.25f;
    static constexpr float SCALE_ANIM_DURATION = 0.3f;
    static constexpr float INITIAL_SCALE = 10.0f;
    static constexpr const char* LOCK_PREFAB_PATH = "/game/uieffect/prefab/baiozhi_suoding";

    struct LockInfo {
        engine::Ref<engine::SceneObject> objLock;
        IQARV_TableFish* fish = nullptr;
        QARV_PlayerNode* player = nullptr;
        int32_t gunPos = 0;
        std::array<engine::Ref<engine::SceneObject>, 4> objLockEffect{};
        int32_t moveBlockFrame = 0;
        // Frame k shows exactly when type is k + 1; 0 hides all four.
        void SetType(int32_t type);
    };

    QARV_EffectManager* manager = nullptr;
    int32_t m_iTimerIdLock = -1;
    engine::Vector3 lockPos;
    engine::Ref<engine::Transform> lockParent;
    std::vector<LockInfo*> m_listFreeLocks;
    std::vector<LockInfo*> m_listBusyLocks;

    QARV_Locker();
    ~QARV_Locker();
    QARV_Locker(const QARV_Locker&) = delete;
    QARV_Locker& operator=(const QARV_Locker&) = delete;

    void Init(QARV_EffectManager* effManager);
    void ShowLock(QARV_PlayerNode* player, IQARV_TableFish* fish, int32_t gunPos);
    void LockUt();
    void RemoveEffect(QARV_PlayerNode* player);
    void NotifyFishOutBoard(IQARV_TableFish* fish);
    void SetLockDelayDisappear(LockInfo* lockInfo);

    // The busy marker of that player's slot, or null.
    LockInfo* FindBusy(const QARV_PlayerNode* player, int32_t gunPos) const;

private:
    void FreeLock(LockInfo* info);
    LockInfo* TakeLock();
    static bool FishGone(IQARV_TableFish* fish);

    std::vector<std::unique_ptr<LockInfo>> m_owned;
};
