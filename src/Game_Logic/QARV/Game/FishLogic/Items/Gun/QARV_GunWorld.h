#pragma once
// What a seat's gun reaches outside itself: the fish it aims at and locks,
// the effect layer's lock markers and laser beams, the two cameras, the
// pointer and its clocks. The running table answers by default; tests
// install their own in `s_current`.
#include <cstdint>

#include "engine/core/Vector.h"

namespace engine {
class Camera;
}
class IQARV_TableFish;
class QARV_PlayerNode;

class IQARV_GunWorld {
public:
    virtual ~IQARV_GunWorld() = default;

    // ---- fish ----
    virtual IQARV_TableFish* FindFish(int32_t mainId, int32_t subId) = 0;
    // The most valuable fish under the pointer (also ends the seat's fire pause).
    virtual IQARV_TableFish* FishUnderPointer() = 0;
    virtual IQARV_TableFish* FindNewLockFish() = 0;
    virtual bool IsNormalStatus(IQARV_TableFish* fish) = 0;
    // The fish camera's world point guns and shots aim at.
    virtual engine::Vector3 AutoFirePosition(IQARV_TableFish* fish) = 0;
    virtual bool CheckCanLock(int32_t fishType) = 0;

    // ---- effect layer ----
    virtual void ShowLock(QARV_PlayerNode* node, IQARV_TableFish* fish, int32_t virtualPos) = 0;
    // Beams by display seat; a seat without one is never active.
    virtual bool HasBeam(int32_t displayPos) = 0;
    virtual bool BeamIsActive(int32_t displayPos) = 0;
    virtual void StopBeam(int32_t displayPos, QARV_PlayerNode* node, bool bSelf) = 0;
    // Draws the beam to the fish for one more short stretch.
    virtual void PointBeam(int32_t displayPos, engine::Vector3 fishWorldPos) = 0;

    // ---- cameras, pointer, clocks ----
    virtual engine::Camera* GunCamera() = 0;
    virtual engine::Camera* FishCamera() = 0;
    virtual engine::Vector3 PointerPosition() = 0;
    // Monotonic milliseconds: fire intervals and special-gun stamps.
    virtual int64_t NowMs() = 0;
    // Unscaled seconds since start-up: lock time-outs and beam ends.
    virtual float SecondsSinceStartup() = 0;

    static inline IQARV_GunWorld* s_current = nullptr;
    // s_current, or the running table.
    static IQARV_GunWorld& Get();
};
