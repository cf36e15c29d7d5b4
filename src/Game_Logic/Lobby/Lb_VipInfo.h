#pragma once
// A small static table of VIP levels by top-up amount, with a benefit text
// per level. Kept for completeness: the hall works out VIP levels from the
// user record's month window instead.
#include <array>
#include <cstdint>
#include <string>

class Lb_VipInfo {
public:
    Lb_VipInfo() = delete;

    static constexpr int32_t kLevels = 9;
    static constexpr std::array<int32_t, kLevels> VIP_EXP = {10, 100, 500, 1200, 3600, 9000, 20000, 50000, 100000};

    static inline int32_t g_iIlAmount = 0;
    static inline int32_t g_iVipLevel = 0;
    static inline int32_t g_iLeftIl = 0;

    static void setIlAmount(int32_t iAmount);
    static int32_t getIlAmount() { return g_iIlAmount; }
    static int32_t getVipLevel() { return g_iVipLevel; }
    static int32_t getLeftIlToNextLevel() { return g_iLeftIl; }
    static int32_t getVipCount() { return kLevels; }
    // 0 for levels below 1 or above 9.
    static int32_t getVipExp(int32_t iLevel);
    // Level 1's text below 1, level 9's above 9.
    static std::string getVipInfo(int32_t iLevel);
};
