/*
 * Runs the fishing game's whole config load: it fetches the profile asset, has ConfigManager read
 * the text configs, hands the profile to each profile class in turn and finally publishes the fish
 * profiles. The fish config pointer doubles as the mark of a finished load and is set last. The
 * hooks and the fish world depend on that pointer, which is why it is set and cleared through
 * SetFishConfig and Reset.
 */
#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfigManager.h"

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LevelProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_LryProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_OperationProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_ShopProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_SkillProfiles.h"
#include "Game_Logic/QARV/Global/Config/Data/ConfigManager.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_PropManage.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"

engine::Result<void> QARV_ConfigManager::loadConfig(const std::string& profileDataPath, const std::string& secondPath) {
    // A load that stopped early leaves this unset, so the next call goes through the steps again.
    if (m_fishConfig) return {};
    AssetCache* cache = AssetCache::Instance();
    auto data = QARV_PersistData::FromAsset(cache->GetAssetSync(profileDataPath));
    // The result is dropped on purpose; the call only makes the cache fetch the asset. An empty
    // path skips it.
    if (!secondPath.empty()) (void)cache->GetAssetSync(secondPath);
    if (!data) {
        LogManager::getInst()->LogError("loadConfig: " + profileDataPath + ": " + data.error());
        return {};
    }
    ConfigManager& manager = ConfigManager::Instance();
    if (auto loaded = manager.LoadConfig(); !loaded) return loaded;
    // Shares the manager's object instead of copying it.
    if (manager.confData) m_fishGameData = manager.confData;
    LogManager::getInst()->Log("Load Config Done!");

    // The first star opens the result, the second the pointer inside it.
    const QARV_PersistData& profile = **data;
    using HandOver = engine::Result<void> (*)(const QARV_PersistData&);
    // The steps share one signature and run in this order. The first failure is returned and skips
    // the rest, while what earlier steps stored remains.
    for (HandOver step : {&QARV_PropManage::ParseConfig, &QARV_ShopProfiles::ParseConfig,
                          &QARV_SkillProfiles::ParseConfig, &QARV_OperationProfiles::ParseConfig,
                          &QARV_BetProfiles::ParseConfig, &QARV_LevelProfiles::ParseConfig,
                          &QARV_LryProfiles::ParseConf}) {
        if (auto done = step(profile); !done) return done;
    }
    SetFishConfig(std::make_shared<QARV_FishProfiles>());
    return {};
}

void QARV_ConfigManager::InstallHooks() {
    // The hooks look at the fish config when called, not when installed, so they may be installed
    // before loading; until then they answer 0 and false.
    QARV_GameHooks::fishGoldValue = [](int32_t type) { return m_fishConfig ? m_fishConfig->GetFishGoldNum(type) : 0; };
    QARV_GameHooks::isSpeFish = [](int32_t type) { return m_fishConfig && m_fishConfig->IsSpeFish(type); };
    QARV_LevelProfiles::InstallHooks();
}

void QARV_ConfigManager::SetFishConfig(std::shared_ptr<QARV_FishProfiles> profiles) {
    // The fish are made by the kinds these profiles configure: without them
    // every fish would be a plain one.
    QARV_FishWorld::profiles = profiles;
    // Moving must come after the copy above, or the fish world would receive null.
    m_fishConfig = std::move(profiles);
}

void QARV_ConfigManager::Reset() {
    // The fish world loses its profiles only if they are the ones set here; others put there
    // separately stay.
    if (QARV_FishWorld::profiles == m_fishConfig) QARV_FishWorld::profiles.reset();
    m_fishConfig.reset();
    m_fishGameData.reset();
}
