#pragma once
// Variant stages a kind may put into its node set: the timeline fish's dead
// stage, and entering and leaving the screen by animation instead of a fade.
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/DefaultFishStates.h"

// The dead stage of timeline fish: the burst sound at once, no gameplay, and
// the stage ends in the drawn frame after the gold burst.
class TimeLineFishStateDead : public DefaultFishStateDead {
public:
    static constexpr const char* kNodeName = "TimeLineFishStateDead";
    std::string NodeName() const override { return kNodeName; }
    void OnEnter() override;

protected:
    void GoldBurst() override;
};

class FishStateEnterScreenAnim : public FishStateNodeBase {
public:
    static constexpr const char* kNodeName = "FishStateEnterScreenAnim";
    std::string NodeName() const override { return kNodeName; }
    void OnEnter() override;
    void OnMonoUpdate() override;
    void OnExit() override { _currentTime = 0; }

    float _currentTime = 0;
    IFishAnimatorController* _animatorController = nullptr;

private:
    float AppearDuration() const;
};

class FishStateLeaveScreenAnim : public FishStateNodeBase {
public:
    static constexpr const char* kNodeName = "FishStateLeaveScreenAnim";
    std::string NodeName() const override { return kNodeName; }
    void OnEnter() override;
    void OnMonoUpdate() override;
    void OnExit() override { _currentTime = 0; }

    float _currentTime = 0;
    IFishAnimatorController* _animatorController = nullptr;
};
