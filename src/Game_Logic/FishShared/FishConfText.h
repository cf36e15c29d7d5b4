#pragma once
// What the fishing games' ini-style readers share: sections of key=value
// lines in the grammar of engine/text/SectionedText.h, typed getters (section,
// key, default), the common setters and the text form. Each game's reader
// adds its own loading rule and extras.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/SectionedText.h"

class FishConfText {
public:
    std::string GetSerialString() const { return conf_.write(); }
    std::vector<uint8_t> GetSerialBytes() const { return conf_.writeBytes(); }
    static std::vector<uint8_t> GetBytesWithoutUTF8Bom(const std::vector<uint8_t>& bytes) {
        return engine::SectionedConfig::withoutBom(bytes);
    }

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

protected:
    engine::SectionedConfig conf_;
};
