#include "Game_Logic/Base/Bs_AdConfig.h"

int32_t Bs_AdConfig::Bsx_AdConfigItemSorter::Compare(const Bs_AdConfigItem& x, const Bs_AdConfigItem& y) const {
    // Display orders are small; the difference is taken in 64 bits so that
    // extreme values cannot overflow, then reduced to its sign.
    int64_t d = int64_t(x.iDisplayOrder) - int64_t(y.iDisplayOrder);
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

Bs_AdConfig* Bs_AdConfig::current() {
    if (!g_pGC) g_pGC = std::make_shared<Bs_AdConfig>();
    return g_pGC.get();
}

std::shared_ptr<Bs_AdConfigItem> Bs_AdConfig::getItemBySpriteName(const std::string& name) const {
    for (const auto& item : m_listAdConfig)
        if (item && item->sSpriteName == name) return item;
    return nullptr;
}
