#pragma once
// The largest fishing game's ini-style reader: the grammar of
// engine/text/SectionedText.h, silent on lines without "=", with try-getters
// and a 64-bit getter.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/SectionedText.h"

namespace Common::Util {

class QARV_ConfFileReader {
public:
    void LoadStr(std::string_view text) { conf_.load(text); }
    void Load(const std::vector<uint8_t>& bytes);
    std::string GetSerialString() const { return conf_.write(); }
    std::vector<uint8_t> GetSerialBytes() const { return conf_.writeBytes(); }
    static std::vector<uint8_t> GetBytesWithoutUTF8Bom(const std::vector<uint8_t>& bytes) {
        return engine::SectionedConfig::withoutBom(bytes);
    }

    bool Contains(std::string_view section, std::string_view key) const { return conf_.has(section, key); }
    bool HasField(std::string_view section, std::string_view key) const { return conf_.has(section, key); }
    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const {
        return conf_.getString(section, key, fallback);
    }
    bool TryGetString(std::string_view section, std::string_view key, std::string& value) const;
    int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const {
        return conf_.getInt(section, key, fallback);
    }
    // False and 0 when the key is absent or its value is no int.
    bool TryGetInt(std::string_view section, std::string_view key, int32_t& value) const;
    int64_t GetLong(std::string_view section, std::string_view key, int64_t fallback) const {
        return conf_.getLong(section, key, fallback);
    }
    float GetFloat(std::string_view section, std::string_view key, float fallback) const {
        return conf_.getFloat(section, key, fallback);
    }
    void SetString(const std::string& section, const std::string& key, const std::string& value) {
        conf_.set(section, key, value);
    }
    void SetInt(const std::string& section, const std::string& key, int32_t value) {
        conf_.set(section, key, std::to_string(value));
    }
    // "F3" text; this reader has no SetFloat.
    void SetInt(const std::string& section, const std::string& key, float value) {
        conf_.set(section, key, engine::SectionedConfig::floatText(value));
    }
    std::vector<int32_t> GetIntList(std::string_view section, std::string_view key, char separator) const {
        return conf_.getIntList(section, key, separator);
    }
    std::vector<float> GetFloatList(std::string_view section, std::string_view key, char separator) const {
        return conf_.getFloatList(section, key, separator);
    }
    // False at a piece that is no integer.
    bool ParesSection(std::vector<int32_t>& list, std::string_view section, std::string_view key) const {
        return conf_.appendIntSection(list, section, key);
    }

    const engine::IniSections& m_mapLines() const { return conf_.sections; }

private:
    engine::SectionedConfig conf_;
};

}  // namespace Common::Util
