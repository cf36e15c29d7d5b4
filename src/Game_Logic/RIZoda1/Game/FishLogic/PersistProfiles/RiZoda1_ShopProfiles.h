#pragma once
// The shop articles.
#include <cstdint>
#include <memory>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

class RiZoda1_ShopProfiles {
public:
    static inline RiZoda1_RecordList<RiZoda1_SysBuyAttribute> m_listSysBuyAttri;

    static engine::Result<void> ParseConfig(const RiZoda1_PersistData& data);
    // Rows "index_1" .. "index_100" of "shop.conf" until the first empty one.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, RiZoda1_PersistData& data);
    static std::shared_ptr<RiZoda1_SysBuyAttribute> GetSysBuyAttri(int32_t iGoodsID);

    static void Reset() { m_listSysBuyAttri = {}; }
};
