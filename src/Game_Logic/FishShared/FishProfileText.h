#pragma once
// The text profiles of the tool side: files of a game's profile folder under
// the app's data folder (or a folder the converter names), read confined to
// it. Each game names its folder (By_ProfileText = FishProfileText<"Game_Resource/by/...">),
// and each keeps its own folder setting.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Game_Logic/FishShared/FishRecordName.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

namespace fish_profile_text {

std::filesystem::path UnderDataFolder(const char* relative);
engine::Result<std::string> Read(const std::filesystem::path& folder, std::string_view fileName);
engine::Result<void> Load(const std::filesystem::path& folder, ConfFileReader& reader, std::string_view fileName);
std::string Row(const ConfFileReader& reader, int32_t i);

}  // namespace fish_profile_text

template <FishRecordPrefix FolderName>
class FishProfileText {
public:
    static constexpr const char* kFolder = FolderName.text;

    // The app's data folder + kFolder unless a folder was set.
    static std::filesystem::path Folder() {
        if (s_folder) return *s_folder;
        return fish_profile_text::UnderDataFolder(kFolder);
    }
    // Returns the setting it replaces.
    static std::optional<std::filesystem::path> SetFolder(std::optional<std::filesystem::path> folder) {
        std::swap(s_folder, folder);
        return folder;
    }

    // The UTF-8 text of a profile file.
    static engine::Result<std::string> Read(std::string_view fileName) {
        return fish_profile_text::Read(Folder(), fileName);
    }
    // Reads the file into the sectioned reader (the "MIRROR" form included).
    static engine::Result<void> Load(ConfFileReader& reader, std::string_view fileName) {
        return fish_profile_text::Load(Folder(), reader, fileName);
    }
    // "index_<i>" of section "info": one tab-split row per key.
    static std::string Row(const ConfFileReader& reader, int32_t i) { return fish_profile_text::Row(reader, i); }

private:
    static inline std::optional<std::filesystem::path> s_folder;
};
