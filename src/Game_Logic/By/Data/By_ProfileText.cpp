/*
 * Finds, reads and parses the profile text files. Load builds on Read, Read on Folder, and Row
 * then picks single entries out of a reader that Load has filled.
 */
#include "Game_Logic/By/Data/By_ProfileText.h"

#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"

std::filesystem::path By_ProfileText::Folder() {
    // A folder set in s_folder replaces the app's data folder completely; kFolder is not appended
    // to it.
    if (s_folder) return *s_folder;
    return engine::Platform::current().app.dataFolder() / kFolder;
}

engine::Result<std::string> By_ProfileText::Read(std::string_view fileName) {
    const engine::Files folder(Folder());
    auto text = folder.readText(fileName, uint64_t(64) << 20);
    if (!text) return engine::makeError("profile " + std::string(fileName) + ": " + text.error());
    return std::move(*text);
}

engine::Result<void> By_ProfileText::Load(ConfFileReader& reader, std::string_view fileName) {
    auto text = Read(fileName);
    if (!text) return engine::makeError(text.error());
    // The parser reports bad text by throwing, so it is turned into a Result naming the file.
    try {
        reader.LoadStr(*text);
    } catch (const ConfFormatError& e) {
        return engine::makeError("profile " + std::string(fileName) + ": " + e.what());
    }
    return {};
}

std::string By_ProfileText::Row(const ConfFileReader& reader, int32_t i) {
    return reader.GetString("info", "index_" + std::to_string(i), "");
}
