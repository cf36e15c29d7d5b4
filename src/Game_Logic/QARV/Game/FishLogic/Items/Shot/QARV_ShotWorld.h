#pragma once
// What a shot asks of the running table beyond its containers: the gun and
// fish cameras, the fish container's look-up by ids, the lock manager's next
// target, the hall's event log and the desktop-build flag. Each is a hook the
// table's pieces set while they live; an empty one gives the answer of a
// table without it (no camera, no fish, no target, nothing logged, a phone).
#include <cstdint>
#include <functional>
#include <string>
#include "engine/core/Hook.h"

namespace engine {
class Camera;
}
class QARV_FishBase;

// The part of the lock manager a shot uses.
class IQARV_ShotLockManager {
public:
    virtual ~IQARV_ShotLockManager() = default;
    // The most valuable lockable fish on screen, or none.
    virtual QARV_FishBase* getRandomLockFish() = 0;
};

struct QARV_ShotWorld {
    static inline engine::Hook<engine::Camera*()> gunCamera{"QARV_ShotWorld::gunCamera", "QARV"};
    static inline engine::Hook<engine::Camera*()> fishCamera{"QARV_ShotWorld::fishCamera", "QARV"};
    // The last fish with these ids in normal status, or none.
    static inline engine::Hook<QARV_FishBase*(int32_t mainId, int32_t subId)> findFish{"QARV_ShotWorld::findFish", "QARV"};
    // The running table's lock manager, or null.
    static inline engine::Hook<IQARV_ShotLockManager*()> lockManager{"QARV_ShotWorld::lockManager", "QARV"};
    // (position, event id, text) into the hall's event log.
    static inline engine::Hook<void(int32_t, int32_t, const std::string&)> eventLog{"QARV_ShotWorld::eventLog", "QARV"};
    static inline engine::Hook<bool()> isWinAgent{"QARV_ShotWorld::isWinAgent", "QARV"};
    // The hero bosses whose nets sit 20 units nearer the gun camera.
    static inline engine::Hook<bool(QARV_FishBase*)> isHeroBoss{"QARV_ShotWorld::isHeroBoss", "QARV"};

    static engine::Camera* GunCamera() { return gunCamera ? gunCamera() : nullptr; }
    static engine::Camera* FishCamera();
    static QARV_FishBase* FindFish(int32_t mainId, int32_t subId);
    static QARV_FishBase* GetRandomLockFish() {
        IQARV_ShotLockManager* m = lockManager ? lockManager() : nullptr;
        return m ? m->getRandomLockFish() : nullptr;
    }
    static void SendEventLog(int32_t pos, int32_t id, const std::string& text);
    static bool IsWinAgent() { return isWinAgent && isWinAgent(); }
    static bool IsHeroBoss(QARV_FishBase* fish) { return isHeroBoss && isHeroBoss(fish); }

    // Hooks to the running game's pieces (cameras by node name, the fish
    // container, the hall's event log).
    static void InstallDefaults();
    static void Reset();
};
