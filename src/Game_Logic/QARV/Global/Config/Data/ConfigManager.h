#pragma once
// The fishing game's config manager: one object in the singleton registry
// holding the parsed config data of the four config files, the generated
// config tables and the lobby lists.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Config/Data/FishLobbyInfoDef.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfGameData.h"
#include "Game_Logic/QARV/Global/Config/Data/SingletonRegistry.h"
#include "engine/text/Result.h"

namespace QmzCfg {
class Tables;
}

class ConfigManager : public IRegisteredSingleton {
public:
    ConfigManager();
    ~ConfigManager() override;

    // The registered manager, created (OnCreate) when missing.
    static ConfigManager& Instance();
    // The registered manager or null.
    static ConfigManager* Current() { return s_instance; }

    bool m_bLoadAllConf = false;
    std::map<int32_t, std::vector<FishLobbyInfoDef>> m_mapFishLobbyInfo;
    std::map<int32_t, std::vector<FishLobbyInfoDef>> m_mapFishLobbyChooseInfo;
    std::map<int32_t, std::vector<FishLobbyInfoDef>> m_mapSmallGameInfo;
    std::shared_ptr<QARV_ConfGameData> confData;
    std::shared_ptr<QmzCfg::Tables> _configTables;
    std::map<int32_t, std::string> _idMapCustomFishBaseDic;  // class names by fish id

    // The config data the parsers fill (made when there is none yet).
    QARV_ConfGameData& Data();

    // Reads the four config files once; a bad list piece or bad JSON fails it
    // and leaves the files after it unread.
    engine::Result<void> LoadConfig();
    static std::vector<std::string> GetConfList(const std::string& module);
    // Empty when the id has no class.
    std::string GetFishClassTypeByID(int32_t fishId) const;

    void OnCreate(const std::any& param) override;
    void OnUpdate() {}
    void OnDestroy() override;
    void InitAttributeCacheDict() {}

private:
    static inline ConfigManager* s_instance = nullptr;
};
