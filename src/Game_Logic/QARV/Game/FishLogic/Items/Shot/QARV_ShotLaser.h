#pragma once
// The invisible carrier of a laser gun's hit: it flies to its locked fish and
// bursts there, or where it is as soon as it has no live fish. It never tests
// shapes and never bounces.
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWithTrail.h"

class QARV_ShotLaser : public QARV_ShotWithTrail {
public:
    using QARV_ShotWithTrail::QARV_ShotWithTrail;

    bool CollisionObject(const std::vector<QARV_IBumped*>& fish) override;
    void Move(float deltaTime) override;
    void Antimissile() override {}
};
