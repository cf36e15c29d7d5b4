/*
 * Loads a text asset by name, parses it and keeps the parser in a static map, so later requests
 * get the same object back. Callers share that object with the cache: a key set or deleted through
 * one pointer is seen by all holders.
 */
#include "Game_Logic/RIZoda1/FishingGame/Tools/GCConf.h"

#include <optional>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"

namespace Common::Util {
namespace {

// An asset that is not a TextAsset gives nullopt, just as a missing one does.
std::optional<std::string> assetText(const std::string& fileName) {
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(AssetCache::Instance()->GetAssetSync(fileName));
    if (!text) return std::nullopt;
    return text->text();
}

}  // namespace

std::shared_ptr<ConfFileParse> GCConf::GetConfPare(const std::string& fileName, bool cache, bool) {
    // The cache is searched even when cache is false; that flag only decides whether a new parser
    // is stored.
    if (auto it = m_ConfPareCache.find(fileName); it != m_ConfPareCache.end()) return it->second;
    auto parser = std::make_shared<ConfFileParse>();
    parser->LoadStr(assetText(fileName).value_or("null"));
    // The parser of a missing asset is stored too, so the asset is not asked for again until the
    // cache entry is cleaned.
    if (cache) m_ConfPareCache[fileName] = parser;
    return parser;
}

int32_t GCConf::GetValueInt(const std::string& key, const std::string& fileName, const std::string& section,
                            int32_t fallback) {
    return GetConfPare(fileName, true, false)->GetInt(section, key, fallback);
}

float GCConf::GetValueFloat(const std::string& key, const std::string& fileName, const std::string& section,
                            float fallback) {
    return GetConfPare(fileName, true, false)->GetFloat(section, key, fallback);
}

std::string GCConf::GetValueStr(const std::string& key, const std::string& fileName, const std::string& section,
                                const std::string& fallback) {
    return GetConfPare(fileName, true, false)->GetString(section, key, fallback);
}

// Reads past the parser cache, and a missing asset looks the same as an empty one.
std::string GCConf::GetConfStr(const std::string& fileName) { return assetText(fileName).value_or(""); }

std::shared_ptr<ExcelFileParse> GCExcelConf::GetConfPare(const std::string& fileName, bool cache, bool) {
    if (auto it = m_ConfPareCache.find(fileName); it != m_ConfPareCache.end()) return it->second;
    // For a missing asset the text "null" becomes the title row: one column and no data rows.
    auto sheet = std::make_shared<ExcelFileParse>();
    if (!sheet->LoadStr(assetText(fileName).value_or("null")))
        LogManager::getInst()->LogError("sheet has a repeated title: " + fileName);
    // A sheet that failed to load is cached empty, so its error is not logged again on a cache
    // hit.
    if (cache) m_ConfPareCache[fileName] = sheet;
    return sheet;
}

}  // namespace Common::Util
