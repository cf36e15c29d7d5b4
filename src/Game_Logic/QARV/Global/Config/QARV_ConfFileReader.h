#pragma once
// The largest fishing game's ini-style reader: the family reader, silent on
// lines without "=", with try-getters and a 64-bit getter.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/FishShared/FishConfText.h"

namespace Common::Util {

class QARV_ConfFileReader : public FishConfText {
public:
    void LoadStr(std::string_view text) { conf_.load(text); }
    void Load(const std::vector<uint8_t>& bytes);

    bool HasField(std::string_view section, std::string_view key) const { return conf_.has(section, key); }
    bool TryGetString(std::string_view section, std::string_view key, std::string& value) const;
    // False and 0 when the key is absent or its value is no int.
    bool TryGetInt(std::string_view section, std::string_view key, int32_t& value) const;
    int64_t GetLong(std::string_view section, std::string_view key, int64_t fallback) const {
        return conf_.getLong(section, key, fallback);
    }
    using FishConfText::SetInt;
    // "F3" text; this reader has no SetFloat.
    void SetInt(const std::string& section, const std::string& key, float value) {
        conf_.set(section, key, engine::SectionedConfig::floatText(value));
    }
};

}  // namespace Common::Util
