#pragma once
#include "Game_Logic/Roulette/Roulette_WayPointFollower.h"

// Follows the final path; optionally varies its pace (m_bRandSpeed).
class Roulette_SceWPointTrack : public Roulette_WayPointFollower {
public:
    Roulette_SceWPointTrack() { m_fUtTime = 0.025f; }
    float m_fRandomTime = 0;
    bool m_bRandSpeed = false;

    // a more steps of time left, the pace recomputed.
    void AddTime(float a);

protected:
    void onPrepared() override { m_fRandomTime = 0; }
    void adjustLookAhead() override;
};
