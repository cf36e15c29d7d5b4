#pragma once
// The active skills by skill type.
#include <cstdint>
#include <map>
#include <memory>

#include "Game_Logic/By/Data/By_PersistData.h"
#include "Game_Logic/FishShared/FishSkillIds.h"
#include "engine/text/Result.h"

class By_SkillProfiles {
public:
    // Skill ids: the skill type of an active skill, the cSkillType of the skill messages.
    using ActiveSkill = FishActiveSkillIds<"By_">;

    static inline std::map<int32_t, std::shared_ptr<By_ActiveSkillAttribute>> m_dicActiveSkillAttri;

    // A repeated skill type is logged and skipped; the first stays.
    static engine::Result<void> ParseConfig(const By_PersistData& data);
    static std::shared_ptr<By_ActiveSkillAttribute> GetActiveSkillAttri(int32_t iSkillType);
    // The first in the order of the profile data's list.
    static std::shared_ptr<By_ActiveSkillAttribute> GetSkillInfoByPropId(int32_t propId);

    static void Reset();

private:
    static inline By_RecordList<By_ActiveSkillAttribute> s_inOrder;
};
