#include "Game_Logic/Lobby/Lb_VipInfo.h"

#include <algorithm>

void Lb_VipInfo::setIlAmount(int32_t iAmount) {
    g_iIlAmount = iAmount;
    int32_t level = 0;
    while (level < kLevels && iAmount >= VIP_EXP[static_cast<size_t>(level)]) ++level;
    g_iVipLevel = level;
    g_iLeftIl = level >= kLevels ? 0 : VIP_EXP[static_cast<size_t>(level)] - iAmount;
}

int32_t Lb_VipInfo::getVipExp(int32_t iLevel) {
    if (iLevel < 1 || iLevel > kLevels) return 0;
    return VIP_EXP[static_cast<size_t>(iLevel - 1)];
}

std::string Lb_VipInfo::getVipInfo(int32_t iLevel) {
    int32_t level = std::clamp(iLevel, 1, kLevels);
    std::string n = std::to_string(level);
    // Entry to the VIP rooms, the fishing games' longer lock and shorter
    // freeze cool-down (10 % and 5 % a level), lucky bags, a daily allowance
    // and, from level 3, a nickname change.
    std::string text = "[00ff00]VIP" + n + "[-]: VIP rooms\n";
    text += "[00ff00]+" + std::to_string(10 * level) + "%[-] lock time, [00ff00]-" + std::to_string(5 * level) +
            "%[-] freeze cool-down\n";
    text += "[00ff00]" + n + "[-] lucky bags, daily free coins";
    if (level >= 3) text += "\nnickname change";
    return text;
}
