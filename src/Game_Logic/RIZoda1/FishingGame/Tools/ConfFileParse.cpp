#include "Game_Logic/RIZoda1/FishingGame/Tools/ConfFileParse.h"

#include "PexaBase5/LogManager.h"

namespace Common::Util {

void ConfFileParse::LoadStr(std::string_view text) {
    conf_.load(text, [](std::string_view line) { LogManager::getInst()->Log("conf in bad format: " + std::string(line)); });
}

void ConfFileParse::Load(const std::vector<uint8_t>& bytes) {
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    LoadStr(engine::SectionedConfig::withoutBom(view));
}

std::vector<uint8_t> ConfFileParse::GetSerialBytes() const {
    std::string text = GetSerialString();
    return {text.begin(), text.end()};
}

std::vector<uint8_t> ConfFileParse::GetBytesWithoutUTF8Bom(const std::vector<uint8_t>& bytes) {
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string_view rest = engine::SectionedConfig::withoutBom(view);
    return {rest.begin(), rest.end()};
}

std::optional<std::vector<std::string>> ConfFileParse::GetAllKeys(std::string_view section) const {
    const engine::IniSection* s = conf_.sections.find(section);
    if (!s) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [k, v] : s->items()) keys.push_back(k);
    return keys;
}

}  // namespace Common::Util
