#pragma once
// A gun's or wing's skill value by skill type and level, as both tables look
// it up: 0 with an error line when the type or the level is missing.
#include <cstdint>
#include <string>
#include <vector>

#include "PexaBase5/LogManager.h"

namespace qarv_skill_value {

inline int32_t Lookup(int32_t ownerType, const std::vector<int32_t>& types,
                      const std::vector<std::vector<int32_t>>& values, int32_t skillType, int32_t level) {
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i] != skillType) continue;
        if (level >= 0 && i < values.size() && static_cast<size_t>(level) < values[i].size())
            return values[i][static_cast<size_t>(level)];
        LogManager::getInst()->LogError(std::to_string(ownerType) + "未找到" + std::to_string(skillType) + "功能" +
                                        std::to_string(level) + "数值");
        return 0;
    }
    LogManager::getInst()->LogError(std::to_string(ownerType) + "未找到" + std::to_string(skillType) + "功能");
    return 0;
}

}  // namespace qarv_skill_value
