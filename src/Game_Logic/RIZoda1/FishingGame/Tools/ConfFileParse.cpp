/*
 * Passes text or bytes to the inherited conf_ reader with logBadLine as the callback for bad
 * lines, and lists the keys of a section.
 */
#include "Game_Logic/RIZoda1/FishingGame/Tools/ConfFileParse.h"

#include "PexaBase5/LogManager.h"

namespace Common::Util {
namespace {

void logBadLine(std::string_view line) { LogManager::getInst()->Log("conf in bad format: " + std::string(line)); }

}  // namespace

void ConfFileParse::LoadStr(std::string_view text) { conf_.load(text, logBadLine); }

void ConfFileParse::Load(const std::vector<uint8_t>& bytes) { conf_.loadBytes(bytes, logBadLine); }

// An absent section gives nullopt and a section without keys gives an empty list.
std::optional<std::vector<std::string>> ConfFileParse::GetAllKeys(std::string_view section) const {
    const engine::IniSection* s = conf_.sections.find(section);
    if (!s) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [k, v] : s->items()) keys.push_back(k);
    return keys;
}

}  // namespace Common::Util
