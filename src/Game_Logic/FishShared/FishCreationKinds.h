#pragma once
// The kinds of shots, fish shots and supports that the fishing games number alike.
// Each game takes them under its prefix, so each keeps its own enum types and
// binds them under its own script names.
#include <cstdint>

#include "Game_Logic/FishShared/FishRecordName.h"

template <FishRecordPrefix P>
struct FishCreationKinds {
    enum class ShotClassType : int32_t {
        SHOT_NORMAL = 0,
        SHOT_ICE = 1,
        SHOT_FREEZE = 2,
        SHOT_ELECTRIC = 3,
        SHOT_VAMPIRE = 4,
        SHOT_SUPER = 5,
        SHOT_POISON = 6,
        SHOT_DIZZY = 7,
        SHOT_PENETRATE = 8,
        SHOT_THROUGH = 9,
    };

    enum class FishShotClassType : int32_t {
        FISH_SHOT_NORMAL = 0,
        FISH_OCT_THREE_SHOT = 1,
        FISH_BREAK_OUT_SHOT = 2,
        FISH_OCT_FROZE_SHOT = 3,
        FISH_SHOT_ELECTRIC = 4,
        FISH_SHOT_SPRAY_SMOKE = 5,
        FISH_SHOT_TELEPORT = 6,
        FISH_PUFF_GROUP_ATTACK = 7,
        FISH_OCT_BIG_GUN = 8,
        FISH_SEAHORSE_CON_ATTCK = 9,
    };

    enum class SupportClassType : int32_t {
        SUPPORT_BASE = 0,
        SUPPORT_BOMBER = 1,
        SUPPORT_LOGISTIC = 2,
        SUPPORT_FIGHTER = 3,
        SUPPORT_GUARD = 4,
        SUPPORT_MINE = 5,
        SUPPORT_NUCLEAR = 6,
    };
};
