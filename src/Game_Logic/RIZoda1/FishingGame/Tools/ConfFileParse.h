#pragma once
// The fishing games' ini-style reader: sections of key=value lines, typed
// getters (section, key, default), setters and the text form. Grammar in
// engine/text/SectionedText.h; a line without "=" is logged as bad format.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/SectionedText.h"

namespace Common::Util {

class ConfFileParse {
public:
    void LoadStr(std::string_view text);
    void Load(const std::vector<uint8_t>& bytes);
    std::string GetSerialString() const { return conf_.write(); }
    std::vector<uint8_t> GetSerialBytes() const { return conf_.writeBytes(); }
    static std::vector<uint8_t> GetBytesWithoutUTF8Bom(const std::vector<uint8_t>& bytes) {
        return engine::SectionedConfig::withoutBom(bytes);
    }

    bool HasKey(std::string_view section, std::string_view key) const { return conf_.has(section, key); }
    bool Contains(std::string_view section, std::string_view key) const { return conf_.has(section, key); }
    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const {
        return conf_.getString(section, key, fallback);
    }
    int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const {
        return conf_.getInt(section, key, fallback);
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
    void SetFloat(const std::string& section, const std::string& key, float value) {
        conf_.set(section, key, engine::SectionedConfig::floatText(value));
    }
    void Delete(std::string_view section, std::string_view key) { conf_.erase(section, key); }
    // Nothing when the section is absent.
    std::optional<std::vector<std::string>> GetAllKeys(std::string_view section) const;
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
