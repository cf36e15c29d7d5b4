/*
 * Reads the game's text configs through the asset cache and passes each to the string parser,
 * which fills the shared config data; the gun and wing profiles are then built from that data.
 * Separately, OnCreate sets up the generated tables with loaders that fetch their binary files by
 * name. The text configs wait for LoadConfig, so creating the manager does not parse them.
 */
#include "Game_Logic/QARV/Global/Config/Data/ConfigManager.h"

#include <optional>

#include "Game_Logic/QARV/Global/Config/Data/GunCatalogueProfiles.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_WingProfiles.h"
#include "Game_Logic/QARV/Global/Config/QARV_StringUtil.h"
#include "Game_Logic/QARV/Global/Config/Tables.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"

namespace {

// The file a config of the list is read from: the gun table's file is named
// after the gun attributes it holds.
std::string configFile(const std::string& name) { return name == "specialGunInfo" ? "gunAttriInfo" : name; }

// A text asset's bytes; none when missing or of another kind.
std::optional<std::vector<uint8_t>> textBytes(const std::string& path) {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(path));
    if (!text) return std::nullopt;
    return text->bytes().copy();
}

// A missing file is logged and becomes an empty buffer. A table that reads its index from such a
// buffer fails on the count and stays empty.
QmzCfg::ConfigBuffer tableFile(const std::string& folder, const std::string& file) {
    const std::string path = QARV_GlobalData::strGamePath + folder + file;
    auto bytes = textBytes(path);
    if (!bytes) LogManager::getInst()->LogError("config table file missing: " + path);
    return bytes ? QmzCfg::ConfigBuffer(std::move(*bytes)) : QmzCfg::ConfigBuffer();
}

}  // namespace

ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

ConfigManager& ConfigManager::Instance() { return *SingletonRegistry::Create<ConfigManager>(); }

QARV_ConfGameData& ConfigManager::Data() {
    if (!confData) confData = std::make_shared<QARV_ConfGameData>();
    return *confData;
}

void ConfigManager::OnCreate(const std::any&) {
    s_instance = this;
    // The first loader serves the index files (key to offset), the second the row data those
    // offsets point into. Both take the same kind of file name and differ only in folder.
    _configTables = std::make_shared<QmzCfg::Tables>(
        [](const std::string& file) { return tableFile("/game/game_config/ByteIndex/", file); },
        [](const std::string& file) { return tableFile("/game/game_config/Bytes/", file); });
}

void ConfigManager::OnDestroy() {
    // The pointer is cleared only while it still names this object, so destroying an old manager
    // does not hide a newer one.
    if (s_instance == this) s_instance = nullptr;
    _configTables.reset();
}

std::vector<std::string> ConfigManager::GetConfList(const std::string& module) {
    if (module == "Main") return {"specialGunInfo", "WingInfo", "fairyDragonScoreInfo", "gameExtraConfig"};
    return {};
}

engine::Result<void> ConfigManager::LoadConfig() {
    if (m_bLoadAllConf) return {};
    // Starting from a fresh object keeps a repeated load from adding to what a failed one left
    // behind. Holders of the earlier object keep it unchanged.
    confData = std::make_shared<QARV_ConfGameData>();
    for (const std::string& name : GetConfList("Main")) {
        const std::string path = QARV_GlobalData::strGamePath + "/game/fish_config/" + configFile(name);
        std::string text;
        if (auto bytes = textBytes(path))
            text.assign(bytes->begin(), bytes->end());
        else
            LogManager::getInst()->LogError("Config Error => " + name + " not found! (" + path + ")");
        // A missing file does not end the load by itself: the parser still gets the empty text,
        // and its answer decides. It is called with the list name, not the file name, so the gun
        // file arrives as "specialGunInfo".
        if (!Common::Util::QARV_StringUtil::parseStr(name, text))
            return engine::makeError("config " + path + " does not parse");
    }
    // Reached only when the whole list has parsed; after a parse failure the next call reads the
    // files again.
    m_bLoadAllConf = true;
    if (auto guns = QARV_SpecialGunProfiles::ParseConfig(*confData); !guns) return guns;
    return QARV_WingProfiles::ParseConfig(*confData);
}

std::string ConfigManager::GetFishClassTypeByID(int32_t fishId) const {
    auto it = _idMapCustomFishBaseDic.find(fishId);
    return it == _idMapCustomFishBaseDic.end() ? std::string() : it->second;
}
