#pragma once
// The boss stage's spirits (8 to 11): they circle a fixed orbit driven by the
// toll gate's frame and can be hit only once the stone boss has entered.
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"

class RiZoda1_SpiritFish : public RiZoda1_FishBase {
public:
    static constexpr int32_t iRoundFrame = 250;
    static constexpr int32_t kExistFrames = 1000;
    static constexpr int32_t kDeadHoldFrames = 40;

    using RiZoda1_FishBase::RiZoda1_FishBase;

    // The body's local place at a toll-gate frame.
    static engine::Vector3 OrbitPosition(int32_t fishType, int32_t tollGateFrame);

    bool SetFishInfo(const RiZoda1_FishGeneralInfo& info) override;
    void Hit() override;
    void HandleDead(bool bMan, int64_t iExtraMy) override;
    void UtTrack() override {}
    void NormalUt() override;
    void DeadUt() override;
    void HitUt() override;
    void ComputeCollisionPoint() override;

private:
    bool canShoot() const;
    // Toll-gate frames the type runs ahead on the orbit.
    static int32_t PhaseOffset(int32_t fishType);
};

class RiZoda1_WindSpiritFish : public RiZoda1_SpiritFish {
public:
    using RiZoda1_SpiritFish::RiZoda1_SpiritFish;
};

class RiZoda1_FlameSpiritFish : public RiZoda1_SpiritFish {
public:
    using RiZoda1_SpiritFish::RiZoda1_SpiritFish;
};
