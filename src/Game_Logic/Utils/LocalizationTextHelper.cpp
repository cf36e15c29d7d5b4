/*
 * Serves texts from a map that is filled when the instance is first needed: load fetches the asset
 * of the current language, descrambles it if it carries the marker, and parse splits it into
 * entries. The language is read only at that moment, so a later change takes effect after reset
 * has dropped the instance.
 */
#include "Game_Logic/Utils/LocalizationTextHelper.h"

#include "PexaBase5/ConfFileReader.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/StringUtils.h"
#include "engine/assets/Asset.h"

std::string LocalizationTextHelper::GetText(const std::string& key) { return getInstance()->_getValue(key); }

LocalizationTextHelper* LocalizationTextHelper::getInstance() {
    if (!s_instance) {
        s_instance = std::make_unique<LocalizationTextHelper>();
        s_instance->load();
    }
    return s_instance.get();
}

void LocalizationTextHelper::reset() { s_instance.reset(); }

std::string LocalizationTextHelper::_getValue(const std::string& key) const {
    auto it = m_pDicts.find(key);
    return it == m_pDicts.end() ? std::string() : it->second;
}

std::string LocalizationTextHelper::assetPath(int32_t language) {
    return "lobby/internal/config/localizationtext_" + std::to_string(language);
}

void LocalizationTextHelper::load() {
    AssetCache* cache = AssetCache::Instance();
    auto asset = std::dynamic_pointer_cast<engine::TextAsset>(
        cache ? cache->GetAssetSync(assetPath(LocalizationHelper::Language)) : nullptr);
    // The instance already exists here, so the map stays empty and lookups give "" until reset;
    // getInstance does not try the load again.
    if (!asset) return;
    std::string text = asset->text();
    if (text.starts_with(sMirror)) {
        try {
            text = ConfFileReader::Descramble(text);
        } catch (const ConfFormatError& e) {
            LogManager::getInst()->LogError(std::string("localizationtext: ") + e.what());
            return;
        }
    }
    parse(text);
}

void LocalizationTextHelper::parse(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        // Lines end at "\r\n", "\r" or "\n".
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Takes "\r\n" as one line end: in "a=1\r\nb=2" end is 3, pos becomes 4 and then 5, where
        // "b" starts.
        if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        // Tested before trimming, so only a '#' in the first column marks a comment.
        if (raw.empty() || raw.front() == '#') continue;
        std::string_view line = StringUtils::Trim(raw);
        // The first '=' splits the line, so a value may hold more of them: "k=a=b" gives key "k"
        // and value "a=b".
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            LogManager::getInst()->Log("localizationtext conf in bad format: " + std::string(line));
            continue;
        }
        m_pDicts.insert_or_assign(std::string(StringUtils::Trim(line.substr(0, eq))),
                                  std::string(StringUtils::Trim(line.substr(eq + 1))));
    }
}
