#pragma once
// The lobby's advertising banners: the scripts create the items and hand them
// to the lobby's advert scroller.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

class Bs_AdConfigItem {
public:
    int32_t iDisplayOrder = 0;  // smaller first
    std::string sPngPath;
    std::string sSpriteName;  // the banner's key
    std::string sActionType;
    std::string sActionParam;
};

using AdConfigList = engine::Array<std::shared_ptr<Bs_AdConfigItem>>;

class Bs_AdConfig {
public:
    class Bsx_AdConfigItemSorter {
    public:
        int32_t Compare(const Bs_AdConfigItem& x, const Bs_AdConfigItem& y) const;
    };

    AdConfigList m_listAdConfig;
    static inline std::shared_ptr<Bs_AdConfig> g_pGC;

    static Bs_AdConfig* current();
    static void setCurrent(std::shared_ptr<Bs_AdConfig> config) { g_pGC = std::move(config); }
    const AdConfigList& adConfigList() const { return m_listAdConfig; }
    std::shared_ptr<Bs_AdConfigItem> getItemBySpriteName(const std::string& name) const;
};
