#pragma once
// The VIP level table (levels 0 to 5) with its lookups by top-up points and
// bet total, and the level-keeping rule.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Json.h"

class Bs_VipConfigItem {
public:
    int64_t vip = 0;
    std::string sName;
    int64_t pointFuzhi = 0;     // top-up points needed
    int64_t pointFuzhiInc = 0;  // top-up points from this level to the next
    int64_t pointBet = 0;       // bet total needed
    int64_t pointBetInc = 0;
    int64_t freeMy = 0;
    int64_t keepMinute = 0;
    int64_t gtCount = 0;
    int64_t gtMy = 0;
    int64_t freeCount = 0;
};

class Bs_VipConfig {
public:
    static inline std::shared_ptr<const engine::Json> vipConfig;
    static inline std::shared_ptr<Bs_VipConfig> g_pVipConfig;
    std::vector<std::shared_ptr<Bs_VipConfigItem>> m_listVipConfig;  // by level
    int32_t m_iMaxVip = 5;
    static inline int32_t s_iBasicVip = 0;
    static inline int32_t s_iKeepDif = 0;
    static inline int32_t s_iKeepPoint = 0;

    struct VipProgress32 {
        int32_t level = 0;
        int32_t current = 0;
        int32_t step = 0;
        float ratio = 0.0f;
    };
    struct VipProgress64 {
        int32_t level = 0;
        int64_t current = 0;
        int64_t step = 0;
        float ratio = 0.0f;
    };

    static Bs_VipConfig* getInst();
    // Throws on a missing member or a bad number; the table is replaced only
    // when the whole object reads.
    void initFromConfig(const engine::Json& data);
    int32_t getVipByPoint(int64_t points) const { return getVipByPoint2(points).level; }
    int32_t getVipByBet(int64_t bet) const { return getVipByBet2(bet).level; }
    VipProgress32 getVipByPoint2(int64_t points) const;
    VipProgress64 getVipByBet2(int64_t bet) const;
    int32_t getVipLevel(int64_t points, int64_t bet) const;
    int32_t getMaxVipLevel() const { return m_iMaxVip; }
    int32_t getMinVip(int32_t highestLevel) const;
    std::shared_ptr<Bs_VipConfigItem> getByVipLevel(int32_t level) const;
    std::string getVipName(int32_t level) const;
};
