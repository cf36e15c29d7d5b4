#pragma once
// What the weapons ask of the game's guide, which is built beside them. An
// unset hook does nothing (the lock tip then counts as shown).
#include <cstdint>
#include <functional>
#include "engine/core/Hook.h"

struct RiZoda1_WeaponHooks {
    // The guide's fire reminder timer (RiZoda1_GuideUI.fireTimerId), -1 when none.
    static inline int32_t fireTimerId = -1;
    static inline engine::Hook<bool()> isShowedLock{"RiZoda1_WeaponHooks::isShowedLock", "RIZoda1"};
    static inline engine::Hook<void()> showLock{"RiZoda1_WeaponHooks::showLock", "RIZoda1"};

    static void Reset() {
        fireTimerId = -1;
        isShowedLock = nullptr;
        showLock = nullptr;
    }
};
