#pragma once
// The text profiles of the tool side: files of the profile folder under the
// app's data folder (or a folder the converter names), read confined to it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

class By_ProfileText {
public:
    static constexpr const char* kFolder = "Game_Resource/by/export/profiles";

    // The app's data folder + kFolder unless a folder was set.
    static std::filesystem::path Folder();
    // Returns the setting it replaces.
    static std::optional<std::filesystem::path> SetFolder(std::optional<std::filesystem::path> folder) {
        std::swap(s_folder, folder);
        return folder;
    }

    // The UTF-8 text of a profile file.
    static engine::Result<std::string> Read(std::string_view fileName);
    // Reads the file into the sectioned reader (the "MIRROR" form included).
    static engine::Result<void> Load(ConfFileReader& reader, std::string_view fileName);
    // "index_<i>" of section "info": one tab-split row per key.
    static std::string Row(const ConfFileReader& reader, int32_t i);

private:
    static inline std::optional<std::filesystem::path> s_folder;
};
