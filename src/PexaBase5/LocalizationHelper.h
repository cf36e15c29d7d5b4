#pragma once
// Player-visible texts by key in the current language. Each registered file is
// a sectioned text with one section per language index ("0", "1", "2"); "\n"
// in a value is a line break and "(i)" marks parameter i.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ConfFileReader.h"

class LocalizationHelper {
public:
    LocalizationHelper() = delete;

    static constexpr int32_t Simplified_Chinese = 0;
    static constexpr int32_t Traditional_Chinese = 1;
    static constexpr int32_t English = 2;
    static const std::array<std::string, 3> LAN_SUFFIXS;

    // The current language index.
    static inline int32_t Language = 0;
    // The suffix of Language; empty for an index outside the table.
    static std::string LanSuffix();

    // Reloads a registered file, or registers a new one at the end of the order.
    // A bad "MIRROR" text throws ConfFormatError and changes nothing.
    static void SetData(const std::string& filePath, std::string_view data);
    // Unregisters one file, or every file for an empty path.
    static void Clear(std::string_view filePath);
    // The text of the key from the first file that has it in the current
    // language; empty (and an error line) when none has it.
    static std::string GetTip(std::string_view key);
    // GetTip with "(0)", "(1)" ... replaced by the parameters' texts in turn.
    static std::string GetFormatTip(std::string_view key, const std::vector<std::string>& param);

    static const std::vector<std::pair<std::string, std::unique_ptr<ConfFileReader>>>& Readers() { return m_mapReader; }

private:
    static inline std::vector<std::pair<std::string, std::unique_ptr<ConfFileReader>>> m_mapReader;
};
