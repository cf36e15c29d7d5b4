/*
 * Connects the eight configuration stages to their table parsers and lets them share one parsed
 * copy of the asset. Install only stores the readers; when a stage runs, its reader fetches the
 * data through dataOf and hands it to its table. The first stage to see an asset parses it and
 * later ones reuse the result. Failures leave as exceptions.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileStages.h"

#include <stdexcept>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_LevelProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_LryProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_OperationProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PropManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ShopProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_ConfigManager.h"

namespace rizoda1_profile_stages {

namespace {

// The stages run one per frame over the same asset: parse it once.
struct Parsed {
    // Held weakly so that the cache does not keep the asset loaded; the parsed data is owned and
    // stays until another asset replaces it.
    std::weak_ptr<engine::DataAsset> asset;
    std::shared_ptr<RiZoda1_PersistData> data;
};
Parsed& last() {
    static Parsed parsed;
    return parsed;
}

void orThrow(const engine::Result<void>& r) {
    if (!r) throw std::runtime_error(r.error());
}

template <class F>
RiZoda1_ConfigManager::Reader stage(F take) {
    // A failed asset parse and a failed table parse both reach the caller as std::runtime_error.
    // The tables get a const reference, so one stage cannot alter what the next one reads.
    return [take](const std::shared_ptr<engine::DataAsset>& asset) { orThrow(take(*dataOf(asset))); };
}

}  // namespace

std::shared_ptr<RiZoda1_PersistData> dataOf(const std::shared_ptr<engine::DataAsset>& asset) {
    Parsed& p = last();
    // The null check on asset matters: once the cached asset is gone, lock() gives null, which
    // would equal a null argument and return the old data.
    if (asset && p.data && p.asset.lock() == asset) return p.data;
    auto data = RiZoda1_PersistData::FromAsset(asset);
    if (!data) throw std::runtime_error(data.error());
    // Reached only after a successful parse, so a failure keeps the earlier entry and the failing
    // asset is parsed again by the next stage.
    p = Parsed{asset, *data};
    return *data;
}

void Install() {
    auto& s = RiZoda1_ConfigManager::stages;
    s.fishProfiles = stage([](const RiZoda1_PersistData& d) { return RiZoda1_FishProfiles::ParseConf(d); });
    s.propManage = stage([](const RiZoda1_PersistData& d) { return RiZoda1_PropManage::ParseConfig(d); });
    s.shopProfiles = stage([](const RiZoda1_PersistData& d) { return RiZoda1_ShopProfiles::ParseConfig(d); });
    s.skillProfiles = stage([](const RiZoda1_PersistData& d) { return RiZoda1_SkillProfiles::ParseConfig(d); });
    s.operationProfiles =
        stage([](const RiZoda1_PersistData& d) { return RiZoda1_OperationProfiles::ParseConfig(d); });
    s.betProfiles = stage([](const RiZoda1_PersistData& d) { return RiZoda1_BetProfiles::ParseConfig(d); });
    s.levelProfiles = stage([](const RiZoda1_PersistData& d) { return RiZoda1_LevelProfiles::ParseConfig(d); });
    s.lryProfiles = stage([](const RiZoda1_PersistData& d) { return RiZoda1_LryProfiles::ParseConf(d); });
}

}  // namespace rizoda1_profile_stages
