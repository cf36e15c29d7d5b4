#pragma once
// What the game container drives of the rest of the table: the fish and
// their container, the toll gate, the background, the guns, the effect
// manager and the seats' laser beams. Each implements its interface here;
// until one exists its slot in the container stays empty and is skipped.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionPoint.h"
#include "engine/core/Vector.h"

class QARV_PlayerNode;

// One fish as the logic frame, the collision pass and the lock release see it.
class IQARV_TableFish : public QARV_IBumped {
public:
    virtual int32_t GetFishSubID() = 0;
    // FishStatus: 2, 3 and 4 mean dying or gone.
    virtual int32_t GetFishStatus() = 0;
    virtual void Dead(bool bSelf, int32_t iPos, int32_t iDelayFrame) = 0;
    virtual void SetDeadPos(int32_t iPos) = 0;
    virtual void Frozen(int32_t iRemainFrames) = 0;
};

// One killed fish, as the handlers hand it over (the fields the frame reads).
struct QARV_FishDeadInfo {
    IQARV_TableFish* fish = nullptr;
    int32_t userPos = -1;  // server seat credited
    engine::Vector3 deadPos;  // where the coins start
    int64_t poolGet = 0;
    int64_t userGet = 0;
    int64_t betValue = 0;
    int32_t iMainID = 0, iSubID = 0, iFishType = 0;
    void* shot = nullptr;  // the shot that killed it, when known
    int32_t iPropOneId = 0, iPropOneNum = 0, iPropOneClickId = 0;
    int32_t iPropTwoId = 0, iPropTwoNum = 0, iPropTwoClickId = 0;
    int32_t iEquipmentID = 0, iEquipClickID = 0;
    int32_t iExtraGoldNum = 0;
    int32_t sPropID1Extra = 0, sPropID2Extra = 0;
    bool bDoubleMatchScore = false;
    bool bAddSpecialGunSP = false;
    int32_t uiNumbFishMainID = 0;
    bool bIsKilledBySpeFish = false;
    int32_t iRandMultiple = 0;  // 0: none
    int32_t iBetMultiply = 0;

    QARV_FishDeadInfo() = default;
};

class IQARV_FishContain {
public:
    virtual ~IQARV_FishContain() = default;
    // Logic frame (not while the screen status is 1).
    virtual void Update() = 0;
    // Fast mode: before the six fast steps of one fixed step.
    virtual void ResetAllOneFrameLock() = 0;
    virtual void FastUpdate() = 0;
    // The live list; null when the container has none (yet).
    virtual const std::vector<IQARV_TableFish*>* GetFishs() = 0;
    // The next fish to lock for the local gun, or null.
    virtual IQARV_TableFish* FindNewLockFish() = 0;
};

class IQARV_FishTollGate {
public:
    virtual ~IQARV_FishTollGate() = default;
    virtual void Update() = 0;
    virtual void SetFrozenFrame(int32_t remainFrames) = 0;
    // For the watchdog's log lines.
    virtual int32_t TollGateId() = 0;
    virtual int32_t FrameIndex() = 0;
};

class IQARV_BackGroundContain {
public:
    virtual ~IQARV_BackGroundContain() = default;
    virtual void Update() = 0;
};

class IQARV_Gun {
public:
    virtual ~IQARV_Gun() = default;
    virtual void SetLockedFish(int32_t gunPos, IQARV_TableFish* fish) = 0;
    virtual void ClearLockedFish(int32_t gunPos) = 0;
    virtual void SetVisible(bool visible) = 0;
};

class IQARV_GunContain {
public:
    virtual ~IQARV_GunContain() = default;
    // Drawn frame: the guns' step, then the input check.
    virtual void Update() = 0;
    virtual void CheckInput() = 0;
    // Null for an empty seat or one outside 0..3.
    virtual IQARV_Gun* GetGun(int32_t iPos) = 0;
    virtual engine::Vector3 GetGunPosition(int32_t iPos) = 0;
    virtual void GetGunFirePointInfo(int32_t iPos, float& fAngle, engine::Vector3& vPos) = 0;
};

class IQARV_EffectManager {
public:
    virtual ~IQARV_EffectManager() = default;
    virtual void Ut50Millic() = 0;
    virtual void Ut20Millic() = 0;
    virtual void OnFishDead(const QARV_FishDeadInfo& deadInfo, int32_t delay) = 0;
};

class IQARV_LaserBeamEffect {
public:
    virtual ~IQARV_LaserBeamEffect() = default;
    virtual void Stop1(QARV_PlayerNode* node, bool bSelf) = 0;
    virtual void Stop2(int32_t cPos) = 0;
};
