#pragma once
// The active skills by skill type.
#include <cstdint>
#include <map>
#include <memory>

#include "Game_Logic/FishShared/FishSkillIds.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"
#include "engine/text/Result.h"

class QARV_SkillProfiles {
public:
    // Skill ids: the skill type of an active skill, the cSkillType of the skill messages.
    // The family's ids and this game's own.
    struct ActiveSkill : FishActiveSkillIds<"QARV_"> {
        static constexpr int32_t SKILL_MEDICAL = 109;
        static constexpr int32_t SKILL_JIJI = 110;
        static constexpr int32_t SKILL_DIZZINESS = 111;
        static constexpr int32_t SKILL_LIGHT = 112;
        static constexpr int32_t SKILL_LASER = 113;
        static constexpr int32_t SKILL_FREE_TWO_SHOT = 114;
        static constexpr int32_t SKILL_FREE_VIOLENT_ONE = 115;
        static constexpr int32_t SKILL_SHIELD = 116;
        static constexpr int32_t SKILL_STORM = 15;  // outside the run of the others
    };

    static inline std::map<int32_t, std::shared_ptr<QARV_ActiveSkillAttribute>> m_dicActiveSkillAttri;

    // Two skills of one type fail it; the map keeps the skills before.
    static engine::Result<void> ParseConfig(const QARV_PersistData& data);
    static std::shared_ptr<QARV_ActiveSkillAttribute> GetActiveSkillAttri(int32_t iSkillType);
    // The first in the order of the profile data's list.
    static std::shared_ptr<QARV_ActiveSkillAttribute> GetSkillInfoByPropId(int32_t propId);

    static void Reset();

private:
    static inline QARV_RecordList<QARV_ActiveSkillAttribute> s_inOrder;
};
