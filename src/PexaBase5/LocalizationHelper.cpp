/*
 * Looks texts up in a list of readers kept in registration order, so a key present in two files
 * comes from the one registered first. The language is read at each lookup, so changing it needs
 * no reload.
 */
#include "LocalizationHelper.h"

#include <algorithm>

#include "DebugTools.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the pattern cannot
// loop. An empty pattern would match everywhere and never finish, hence the early return.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

const std::array<std::string, 3> LocalizationHelper::LAN_SUFFIXS = {"cn", "tw", "en"};

std::string LocalizationHelper::LanSuffix() {
    if (Language < 0 || static_cast<size_t>(Language) >= LAN_SUFFIXS.size()) return {};
    return LAN_SUFFIXS[static_cast<size_t>(Language)];
}

void LocalizationHelper::SetData(const std::string& filePath, std::string_view data) {
    auto it = std::find_if(m_mapReader.begin(), m_mapReader.end(), [&](const auto& e) { return e.first == filePath; });
    if (it != m_mapReader.end()) {
        it->second->LoadStr(data);
        return;
    }
    // The reader is loaded before it joins the list, so a throw from LoadStr registers nothing.
    auto reader = std::make_unique<ConfFileReader>();
    reader->LoadStr(data);
    m_mapReader.emplace_back(filePath, std::move(reader));
}

void LocalizationHelper::Clear(std::string_view filePath) {
    if (filePath.empty()) {
        m_mapReader.clear();
        return;
    }
    auto it = std::find_if(m_mapReader.begin(), m_mapReader.end(), [&](const auto& e) { return e.first == filePath; });
    if (it != m_mapReader.end()) m_mapReader.erase(it);
}

std::string LocalizationHelper::GetTip(std::string_view key) {
    std::string section = std::to_string(Language);
    for (const auto& [path, reader] : m_mapReader) {
        std::string text = reader->GetString(section, key, "");
        replaceAll(text, "\\n", "\n");
        // An empty value counts as missing, and the search goes on to the next file.
        if (!text.empty()) return text;
    }
    DebugTools::LogError("tips key=" + std::string(key) + " not found.");
    return {};
}

std::string LocalizationHelper::GetFormatTip(std::string_view key, const std::vector<std::string>& param) {
    std::string text = GetTip(key);
    // Markers without a parameter stay: "(0) of (1)" with the single parameter "3" becomes "3 of
    // (1)".
    for (size_t i = 0; i < param.size(); ++i) {
        replaceAll(text, "(" + std::to_string(i) + ")", param[i]);
    }
    return text;
}
