/*
 * Holds one static article list that ParseConfig replaces as a whole and GetSysBuyAttri searches.
 */
#pragma once
// The shop articles.
#include <cstdint>
#include <memory>

#include "Game_Logic/By/Data/By_PersistData.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

class By_ShopProfiles {
public:
    enum GOODS_TYPE : int32_t { PROP_TYPE = 1, EQUIPMENT_TYPE = 2 };

    static inline By_RecordList<By_SysBuyAttribute> m_listSysBuyAttri;

    static engine::Result<void> ParseConfig(const By_PersistData& data);
    // Rows "index_1" .. "index_100" of "shop.conf" until the first empty one.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, By_PersistData& data);
    static std::shared_ptr<By_SysBuyAttribute> GetSysBuyAttri(int32_t iGoodsID);

    // Empties the list; lookups return null until ParseConfig runs again, while articles already
    // handed out live on through their shared pointers.
    static void Reset() { m_listSysBuyAttri = {}; }
};
