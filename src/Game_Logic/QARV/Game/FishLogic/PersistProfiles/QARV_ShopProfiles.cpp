/*
 * Reads the shop's articles from "shop.conf" into the profile data and finds them by goods id.
 * LoadConfig fills the data's list, ParseConfig takes that list over, and the lookup sees what the
 * last ParseConfig took.
 */
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_ShopProfiles.h"

#include <stdexcept>

#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"

engine::Result<void> QARV_ShopProfiles::ParseConfig(const QARV_PersistData& data) {
    m_listSysBuyAttri = data.m_listSysBuyAttri;
    return {};
}

engine::Result<void> QARV_ShopProfiles::LoadConfig(ConfFileReader& reader, QARV_PersistData& data) {
    if (auto loaded = QARV_ProfileText::Load(reader, "shop.conf"); !loaded) return loaded;
    // Rows count from 1 and the first empty one ends the list, so rows after a gap are not read,
    // nor is a row 101.
    for (int32_t i = 1; i <= 100; ++i) {
        const std::string row = QARV_ProfileText::Row(reader, i);
        if (row.empty()) break;
        auto article = std::make_shared<QARV_SysBuyAttribute>();
        try {
            article->InitByConfig(QARV_Tools::SplitToStrArr(row, "\t"));
        } catch (const std::exception& e) {
            // Articles read before the bad row stay in data.
            return engine::makeError("shop.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_listSysBuyAttri.push_back(std::move(article));
    }
    return {};
}

std::shared_ptr<QARV_SysBuyAttribute> QARV_ShopProfiles::GetSysBuyAttri(int32_t iGoodsID) {
    for (const auto& article : m_listSysBuyAttri)
        if (article->m_iGoodsID == iGoodsID) return article;
    return nullptr;
}
