#pragma once
// What a fish asks of the running table beyond the game container: the logic
// fish data (speeds, pauses, special statuses by ids), the fish profiles, the
// own seat's side and the background's fourth camera. Each is a hook the
// table's pieces set while they live; an empty one gives the answer of a
// table without it (speed 1, never paused, no profile, near side, no camera).
#include <cstdint>
#include <functional>
#include <memory>
#include "engine/core/Hook.h"

namespace engine {
class Camera;
}
class QARV_FishProfiles;

// The speed record of the logic fish data, read by main and sub id.
class IQARV_FishSpeedRecord {
public:
    virtual ~IQARV_FishSpeedRecord() = default;
    virtual float GetSpeed(int32_t mainId, int32_t subId) = 0;
    virtual bool GetPause(int32_t mainId, int32_t subId) = 0;
    virtual void RemoveFishAllSpeStatus(int32_t mainId, int32_t subId) = 0;
};

struct QARV_FishWorld {
    static inline IQARV_FishSpeedRecord* speedRecord = nullptr;
    static inline std::shared_ptr<QARV_FishProfiles> profiles;
    // The own player node sits on the far side (its view is turned).
    static inline engine::Hook<bool()> selfIsOpposite{"QARV_FishWorld::selfIsOpposite", "QARV"};
    static inline engine::Hook<engine::Camera*()> fourCamera{"QARV_FishWorld::fourCamera", "QARV"};
    // The camera that fish aim points and speech go through.
    static inline engine::Hook<engine::Camera*()> fishCamera{"QARV_FishWorld::fishCamera", "QARV"};

    static float GetSpeed(int32_t mainId, int32_t subId) { return speedRecord ? speedRecord->GetSpeed(mainId, subId) : 1.0f; }
    static bool GetPause(int32_t mainId, int32_t subId) { return speedRecord && speedRecord->GetPause(mainId, subId); }
    static void RemoveFishAllSpeStatus(int32_t mainId, int32_t subId) {
        if (speedRecord) speedRecord->RemoveFishAllSpeStatus(mainId, subId);
    }
    static bool SelfIsOpposite() { return selfIsOpposite && selfIsOpposite(); }
    static engine::Camera* FourCamera() { return fourCamera ? fourCamera() : nullptr; }
    static engine::Camera* FishCamera() { return fishCamera ? fishCamera() : nullptr; }

    static void Reset() {
        speedRecord = nullptr;
        profiles.reset();
        selfIsOpposite = {};
        fourCamera = {};
        fishCamera = {};
    }
};
