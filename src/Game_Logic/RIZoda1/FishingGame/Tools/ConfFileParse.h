#pragma once
// The second fishing game's ini-style reader: the family reader, logging a
// line without "=" as bad format, with key removal and key lists.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/FishShared/FishConfText.h"

namespace Common::Util {

class ConfFileParse : public FishConfText {
public:
    void LoadStr(std::string_view text);
    void Load(const std::vector<uint8_t>& bytes);

    bool HasKey(std::string_view section, std::string_view key) const { return conf_.has(section, key); }
    void SetFloat(const std::string& section, const std::string& key, float value) {
        conf_.set(section, key, engine::SectionedConfig::floatText(value));
    }
    void Delete(std::string_view section, std::string_view key) { conf_.erase(section, key); }
    // Nothing when the section is absent.
    std::optional<std::vector<std::string>> GetAllKeys(std::string_view section) const;
};

}  // namespace Common::Util
