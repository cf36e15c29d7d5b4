#pragma once
// What the weapons ask of the game's guide, which is built beside them. An
// unset hook does nothing (the lock tip then counts as shown).
#include <cstdint>
#include <functional>

struct RiZoda1_WeaponHooks {
    // The guide's fire reminder timer (RiZoda1_GuideUI.fireTimerId), -1 when none.
    static inline int32_t fireTimerId = -1;
    static inline std::function<bool()> isShowedLock;
    static inline std::function<void()> showLock;

    static void Reset() {
        fireTimerId = -1;
        isShowedLock = nullptr;
        showLock = nullptr;
    }
};
