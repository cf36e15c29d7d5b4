#pragma once
// The sales-promotion item table and its active period.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/text/Json.h"

class Bs_SpiritConfigItem {
public:
    int32_t id = 0;
    int64_t gold = 0;
    int64_t price_o = 0;  // the original price
    int64_t price = 0;
    int64_t point = 0;
    int64_t spAdd = 0;
    int64_t tab = 0;
};

class Bs_SpiritConfig {
public:
    static inline std::shared_ptr<Bs_SpiritConfig> g_pSpiritConfig;
    std::vector<std::shared_ptr<Bs_SpiritConfigItem>> m_listSpiritConfig;
    engine::DateTime m_spStart;
    engine::DateTime m_spEnd;

    static Bs_SpiritConfig* getInst();
    // Replaces the list from the array under "items"; throws on a bad item.
    void initFromConfig(const engine::Json& data);
    std::shared_ptr<Bs_SpiritConfigItem> getSpiritConfigItem(int32_t id) const;
    // "yyyy-MM-dd HH:mm:ss" texts; a text that does not parse throws.
    void SetSalesPromotionTime(const std::string& start, const std::string& end);
    // At or after the start and before the end, by the hall's server clock.
    bool isInActiveTime() const;
};
