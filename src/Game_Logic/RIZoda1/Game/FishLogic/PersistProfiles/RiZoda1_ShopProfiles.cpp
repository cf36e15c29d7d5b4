/*
 * Reads the shop articles from "shop.conf" into the profile data and serves them by goods id.
 * LoadConfig fills the data, and ParseConfig then takes the list over for GetSysBuyAttri.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ShopProfiles.h"

#include <stdexcept>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"

engine::Result<void> RiZoda1_ShopProfiles::ParseConfig(const RiZoda1_PersistData& data) {
    m_listSysBuyAttri = data.m_listSysBuyAttri;
    return {};
}

engine::Result<void> RiZoda1_ShopProfiles::LoadConfig(ConfFileReader& reader, RiZoda1_PersistData& data) {
    if (auto loaded = RiZoda1_ProfileText::Load(reader, "shop.conf"); !loaded) return loaded;
    for (int32_t i = 1; i <= 100; ++i) {
        const std::string row = RiZoda1_ProfileText::Row(reader, i);
        if (row.empty()) break;
        auto article = std::make_shared<RiZoda1_SysBuyAttribute>();
        try {
            article->InitByConfig(RiZoda1_Tools::SplitToStrArr(row, "\t"));
        } catch (const std::exception& e) {
            // An exception from a bad row becomes an error naming it: if row 3 fails, the text
            // starts with "shop.conf index_3" and articles 1 and 2 stay in the data.
            return engine::makeError("shop.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_listSysBuyAttri.push_back(std::move(article));
    }
    return {};
}

std::shared_ptr<RiZoda1_SysBuyAttribute> RiZoda1_ShopProfiles::GetSysBuyAttri(int32_t iGoodsID) {
    // Goods ids are not checked for repeats while loading; the first match in file order wins.
    for (const auto& article : m_listSysBuyAttri)
        if (article->m_iGoodsID == iGoodsID) return article;
    return nullptr;
}
