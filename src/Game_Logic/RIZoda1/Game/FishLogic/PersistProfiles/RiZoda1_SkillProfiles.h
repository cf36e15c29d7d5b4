#pragma once
// The active skills by skill type.
#include <cstdint>
#include <map>
#include <memory>

#include "Game_Logic/FishShared/FishSkillIds.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"
#include "engine/text/Result.h"

class RiZoda1_SkillProfiles {
public:
    // Skill ids: the skill type of an active skill, the cSkillType of the skill messages.
    using ActiveSkill = FishActiveSkillIds<"RiZoda1_">;

    static inline std::map<int32_t, std::shared_ptr<RiZoda1_ActiveSkillAttribute>> m_dicActiveSkillAttri;

    // A skill type given twice keeps the first (the second logged).
    static engine::Result<void> ParseConfig(const RiZoda1_PersistData& data);
    static std::shared_ptr<RiZoda1_ActiveSkillAttribute> GetActiveSkillAttri(int32_t iSkillType);
    // The first in the order the skills were taken.
    static std::shared_ptr<RiZoda1_ActiveSkillAttribute> GetSkillInfoByPropId(int32_t propId);

    static void Reset();

private:
    static inline RiZoda1_RecordList<RiZoda1_ActiveSkillAttribute> s_inOrder;
};
