#pragma once
// The special guns by gun type and by skill type, built once per run from
// the config data.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfGameData.h"
#include "engine/text/Result.h"

class QARV_SpecialGunProfiles {
public:
    using Gun = std::shared_ptr<SpecialGunAttribute>;

    static inline std::vector<Gun> m_listSpecialGunAttri;
    static inline std::map<int32_t, Gun> m_dicSpecialGunAttri;
    static inline std::map<int32_t, std::vector<Gun>> m_dicGunSkillAttri;
    static inline bool _loaded = false;

    // A gun type present twice fails it after the guns before were added.
    static engine::Result<void> ParseConfig(const QARV_ConfGameData& configuration);
    static void UpdateConfig(const std::vector<SpecialGunAttribute>& guns);

    static Gun GetEquipmentBaseAtt(int32_t gunType);
    static std::string GetEquipmentName(int32_t gunType);
    static int32_t GetEquipmentActiveSkill(int32_t gunType);
    // Null when no gun has the skill type.
    static const std::vector<Gun>* GetListBySkillType(int32_t skillType);
    // The level's value of the skill; 0 (logged) when the gun lacks it.
    static int32_t GetGunSkillValue(const SpecialGunAttribute& gun, int32_t skillType, int32_t level);
    static bool GetGunCanUpgrad(int32_t gunType);
    static bool GetWingCanUpgrad(int32_t wingType);

    static void Reset();
};
