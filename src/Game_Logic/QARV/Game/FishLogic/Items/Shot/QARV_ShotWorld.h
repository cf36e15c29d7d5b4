#pragma once
// What a shot asks of the running table beyond its containers: the gun and
// fish cameras, the fish container's look-up by ids, the lock manager's next
// target, the hall's event log and the desktop-build flag. Each is a hook the
// table's pieces set while they live; an empty one gives the answer of a
// table without it (no camera, no fish, no target, nothing logged, a phone).
#include <cstdint>
#include <functional>
#include <string>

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
    static inline std::function<engine::Camera*()> gunCamera;
    static inline std::function<engine::Camera*()> fishCamera;
    // The last fish with these ids in normal status, or none.
    static inline std::function<QARV_FishBase*(int32_t mainId, int32_t subId)> findFish;
    static inline IQARV_ShotLockManager* lockManager = nullptr;
    // (position, event id, text) into the hall's event log.
    static inline std::function<void(int32_t, int32_t, const std::string&)> eventLog;
    static inline std::function<bool()> isWinAgent;
    // The hero bosses whose nets sit 20 units nearer the gun camera.
    static inline std::function<bool(QARV_FishBase*)> isHeroBoss;

    static engine::Camera* GunCamera() { return gunCamera ? gunCamera() : nullptr; }
    static engine::Camera* FishCamera();
    static QARV_FishBase* FindFish(int32_t mainId, int32_t subId);
    static QARV_FishBase* GetRandomLockFish() { return lockManager ? lockManager->getRandomLockFish() : nullptr; }
    static void SendEventLog(int32_t pos, int32_t id, const std::string& text);
    static bool IsWinAgent() { return isWinAgent && isWinAgent(); }
    static bool IsHeroBoss(QARV_FishBase* fish) { return isHeroBoss && isHeroBoss(fish); }

    // Hooks to the running game's pieces (cameras by node name, the fish
    // container, the hall's event log).
    static void InstallDefaults();
    static void Reset();
};
