#pragma once
// The main status of a fish in the first and second fishing games, whose fish
// run the same status machine.
#include <cstdint>

enum class FishMainStatus : int32_t {
    NORMAL_FISH_STATUS = 0,
    ATTACK_FISH_STATUS = 1,
    DEAD_FISH_STATUS = 2,
    FISH_OUT_BOARD_STATUS = 3,
    FISH_DESTROY_STATUS = 4,
    ENTER_SCREEN_STATUS = 5,
    CALL_FISH_STATUS = 6,
    PROTECTION_FISH_STATUS = 7,
    HIT_FISH_STATUS = 8,
    VIOLENT_FISH_STATUS = 9,
    SPASTICITY_FISH_STATUS = 10,
    TRANSMIT_STATUS = 11,
};

// Whether a fish in `cur` may take `next`; `held` is a fish the server's
// status book holds still (it cannot attack).
inline bool FishStatusChangeAllowed(FishMainStatus cur, FishMainStatus next, bool held) {
    using S = FishMainStatus;
    switch (next) {
        case S::ATTACK_FISH_STATUS:
            return !(cur == S::ATTACK_FISH_STATUS || cur == S::DEAD_FISH_STATUS || cur == S::FISH_DESTROY_STATUS ||
                     cur == S::VIOLENT_FISH_STATUS || held);
        case S::CALL_FISH_STATUS:
        case S::HIT_FISH_STATUS: return cur == S::NORMAL_FISH_STATUS;
        case S::PROTECTION_FISH_STATUS:
        case S::VIOLENT_FISH_STATUS:
            return !(cur == S::DEAD_FISH_STATUS || cur == S::FISH_OUT_BOARD_STATUS || cur == S::FISH_DESTROY_STATUS);
        default: return true;
    }
}

// One logic frame of a fish's status machine, for the fishing games whose
// fish name their handlers alike: the status's handler (a hit fish swims and
// counts its hit), then the outline while it can be hit, then its speech.
template <class Fish>
void RunFishStatusFrame(Fish& f) {
    using S = FishMainStatus;
    switch (f.m_fishStatus) {
        case S::NORMAL_FISH_STATUS: f.NormalUt(); break;
        case S::ATTACK_FISH_STATUS: f.AttackUt(); break;
        case S::DEAD_FISH_STATUS: f.DeadUt(); break;
        case S::FISH_OUT_BOARD_STATUS: f.FishOutBoardUt(); break;
        case S::FISH_DESTROY_STATUS: break;
        case S::ENTER_SCREEN_STATUS: f.EnterScreenUt(); break;
        case S::CALL_FISH_STATUS: f.CallFishUt(); break;
        case S::PROTECTION_FISH_STATUS: f.ProtectedUt(); break;
        case S::HIT_FISH_STATUS:
            f.NormalUt();
            f.HitUt();
            break;
        case S::VIOLENT_FISH_STATUS: f.VoilentUt(); break;
        case S::SPASTICITY_FISH_STATUS: f.SpasticityUt(); break;
        case S::TRANSMIT_STATUS: break;
    }
    if (f.m_fishStatus == S::NORMAL_FISH_STATUS || f.m_fishStatus == S::HIT_FISH_STATUS) f.ComputeCollisionPoint();
    if (f.m_fishStatus != S::FISH_DESTROY_STATUS) f.SpeakUt();
}
