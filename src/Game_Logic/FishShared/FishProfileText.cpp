/*
 * Reads profile files from a folder and feeds their text to a ConfFileReader, reporting read
 * failures and ConfFormatError as engine errors that name the file.
 */
#include "Game_Logic/FishShared/FishProfileText.h"

#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"

namespace fish_profile_text {

std::filesystem::path UnderDataFolder(const char* relative) {
    return engine::Platform::current().app.dataFolder() / relative;
}

engine::Result<std::string> Read(const std::filesystem::path& folder, std::string_view fileName) {
    const engine::Files files(folder);
    // The bound passed is 64 * 1,048,576 = 67,108,864 bytes.
    auto text = files.readText(fileName, uint64_t(64) << 20);
    if (!text) return engine::makeError("profile " + std::string(fileName) + ": " + text.error());
    return std::move(*text);
}

engine::Result<void> Load(const std::filesystem::path& folder, ConfFileReader& reader, std::string_view fileName) {
    auto text = Read(folder, fileName);
    // Read has already put the file name into this error, so it is passed on without a second
    // prefix.
    if (!text) return engine::makeError(text.error());
    try {
        reader.LoadStr(*text);
    } catch (const ConfFormatError& e) {
        return engine::makeError("profile " + std::string(fileName) + ": " + e.what());
    }
    return {};
}

std::string Row(const ConfFileReader& reader, int32_t i) {
    return reader.GetString("info", "index_" + std::to_string(i), "");
}

}  // namespace fish_profile_text
