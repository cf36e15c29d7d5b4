#pragma once
// The wings by wing type and by skill type, built once per run from the
// config data.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfGameData.h"
#include "engine/text/Result.h"

class QARV_WingProfiles {
public:
    using Wing = std::shared_ptr<WingAttribute>;

    static inline std::vector<Wing> m_listWingAttri;
    static inline std::map<int32_t, Wing> m_dicWingAttri;
    static inline std::map<int32_t, std::vector<Wing>> m_dicWingSkillAttri;
    static inline bool _loaded = false;

    // A wing type present twice fails it after the wings before were added.
    static engine::Result<void> ParseConfig(const QARV_ConfGameData& configuration);

    static Wing GetWingAttri(int32_t wingType);
    // The first skill type, 0 without one.
    static int32_t GetWingActiveSkill(int32_t wingType);
    // The first value of the first skill, 0 without one.
    static int32_t GetWingActiveSkillEngergyBet(int32_t wingType);
    static const std::vector<Wing>* GetListBySkillType(int32_t skillType);
    static int32_t GetWingSkillValue(const WingAttribute& wing, int32_t skillType, int32_t level);
    static bool GetWingCanUpgrad(int32_t wingType);

    static void Reset();
};
