#pragma once
#include "Game_Logic/Roulette/Roulette_WayPointFollower.h"

// Follows the drop path; prepared with its target on way point 0.
class Roulette_WayPointProgressTracker : public Roulette_WayPointFollower {
protected:
    void onPrepared() override;
};
