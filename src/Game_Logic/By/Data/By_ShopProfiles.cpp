/*
 * Reads shop articles into the persistent data and serves them by goods id. LoadConfig fills the
 * data's list, and ParseConfig then takes that list over for GetSysBuyAttri.
 */
#include "Game_Logic/By/Data/By_ShopProfiles.h"

#include <stdexcept>

#include "Game_Logic/By/Data/By_ProfileText.h"
#include "Game_Logic/By/Tools/By_Tools.h"

engine::Result<void> By_ShopProfiles::ParseConfig(const By_PersistData& data) {
    m_listSysBuyAttri = data.m_listSysBuyAttri;
    return {};
}

engine::Result<void> By_ShopProfiles::LoadConfig(ConfFileReader& reader, By_PersistData& data) {
    if (auto loaded = By_ProfileText::Load(reader, "shop.conf"); !loaded) return loaded;
    for (int32_t i = 1; i <= 100; ++i) {
        const std::string row = By_ProfileText::Row(reader, i);
        // The first gap ends the table: with index_3 empty, index_4 is not read even if it exists.
        if (row.empty()) break;
        auto article = std::make_shared<By_SysBuyAttribute>();
        try {
            article->InitByConfig(By_Tools::SplitToStrArr(row, "\t"));
        } catch (const std::exception& e) {
            return engine::makeError("shop.conf index_" + std::to_string(i) + ": " + e.what());
        }
        data.m_listSysBuyAttri.push_back(std::move(article));
    }
    return {};
}

// Searches in list order, so of two articles with the same id the first is returned; null means no
// match.
std::shared_ptr<By_SysBuyAttribute> By_ShopProfiles::GetSysBuyAttri(int32_t iGoodsID) {
    for (const auto& article : m_listSysBuyAttri)
        if (article->m_iGoodsID == iGoodsID) return article;
    return nullptr;
}
