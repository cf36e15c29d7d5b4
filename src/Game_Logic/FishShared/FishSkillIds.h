#pragma once
// Skill ids that the fishing games number alike: the skill type of an active
// skill, the cSkillType of the skill messages. Each game takes them under its
// prefix, so each binds its own under its own script name.
#include <cstdint>

#include "Game_Logic/FishShared/FishRecordName.h"

template <FishRecordPrefix P>
struct FishActiveSkillIds {
    static constexpr int32_t SKILL_NONE = 100;
    static constexpr int32_t SKILL_FROZEN = 101;
    static constexpr int32_t SKILL_LOCK = 102;
    static constexpr int32_t SKILL_BOMB = 103;
    static constexpr int32_t SKILL_DOUBLE_SHOT = 104;
    static constexpr int32_t SKILL_TRIBLE_SHOT = 105;
    static constexpr int32_t SKILL_RAGE = 106;
    static constexpr int32_t SKILL_RAGE2 = 107;
    static constexpr int32_t SKILL_GODLAMP = 108;
};
