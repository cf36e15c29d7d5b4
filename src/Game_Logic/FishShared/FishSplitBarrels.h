#pragma once
// What a split gun control does to its barrels alike in the fishing games
// that split their gun: `shown` barrels in use, `at(i)` the barrel i or null.
// A control offers m_noumenon (the middle barrel), m_leftGun, m_rightGun and
// m_iShowGunNum.
#include <cstdint>

namespace fish_split {

// The code of the last barrel that answered non-zero, 0 when all answered 0.
template <class BarrelAt>
int32_t JudgeAttack(int32_t shown, BarrelAt at) {
    int32_t code = 0;
    for (int32_t i = 0; i < shown; ++i)
        if (auto* g = at(i))
            if (const int32_t c = g->JudgeAttack(); c != 0) code = c;
    return code;
}

template <class BarrelAt>
bool HasLockedFish(int32_t shown, BarrelAt at) {
    for (int32_t i = 0; i < shown; ++i)
        if (auto* g = at(i); g && g->HasLockedFish()) return true;
    return false;
}

// gunPos -1: every barrel in use.
template <class BarrelAt>
void ClearLockedFish(int32_t shown, BarrelAt at, int32_t gunPos) {
    if (gunPos == -1) {
        for (int32_t i = 0; i < shown; ++i)
            if (auto* g = at(i)) g->ClearLockedFish(i);
        return;
    }
    if (auto* g = at(gunPos)) g->ClearLockedFish(gunPos);
}

// gunPos 3: every barrel in use takes the fish.
template <class Control, class BarrelAt, class Fish>
void SetLockedFish(const Control& control, int32_t shown, BarrelAt at, int32_t gunPos, Fish* fish) {
    if (gunPos < 0) return;
    if (gunPos < control.m_iShowGunNum) {
        if (auto* g = at(gunPos)) g->SetLockedFish(gunPos, fish);
    } else if (gunPos == 3) {
        for (int32_t i = 0; i < shown; ++i)
            if (auto* g = at(i)) g->SetLockedFish(i, fish);
    }
}

// With two barrels the right one is hidden and disabled and the middle one
// moves to the right.
template <class Control>
void ChangeSeat(Control& control, int32_t iDisplayPos) {
    if (control.m_noumenon) control.m_noumenon->ChangeSeat(iDisplayPos);
    if (control.m_leftGun) control.m_leftGun->ChangeSeat(iDisplayPos);
    if (control.m_iShowGunNum == 2) {
        if (control.m_rightGun) {
            control.m_rightGun->Hide();
            control.m_rightGun->setEnabled(false);
        }
        if (control.m_noumenon) {
            control.m_noumenon->m_bRight = false;
            control.m_noumenon->SetRight();
        }
    } else if (control.m_iShowGunNum == 3 && control.m_rightGun) {
        control.m_rightGun->ChangeSeat(iDisplayPos);
    }
}

}  // namespace fish_split
