#pragma once
// The hall's small file operations on platform paths: whole texts and line
// lists, files and folders, pictures, and configuration texts that may be in
// the "MIRROR" form. Those that catch failures log them and return none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {
class Texture;
}

class Bs_FileHelper {
public:
    Bs_FileHelper() = delete;

    static inline const std::string sMirror = "MIRROR";

    // The file's text (byte-order mark dropped); a mirrored text decoded.
    // Throws std::runtime_error when the file cannot be read.
    static std::string LoadConfig(const std::string& filePath);
    // directory + name (plain concatenation) gets info and a line end.
    static void CreateFile(const std::string& directory, const std::string& name, const std::string& info);
    // The lines that are not blank (kept untrimmed); none when unreadable.
    static std::optional<std::vector<std::string>> LoadFile(const std::string& directory, const std::string& name);
    // Every line of the text, blank ones included.
    static std::vector<std::string> LoadFile(const std::string& content);
    // A path holding "." is taken as a file path: its folder is made.
    static void CreateFolder(const std::string& path);
    // Deletes the folder when it exists; throws when it is not empty.
    static void DeleteFolder(const std::string& path);
    // The file is replaced by info and a line end; a failure to open throws,
    // a failure while writing is logged.
    static void SaveFile(const std::string& path, const std::string& info);
    static void WriteFile(const std::string& path, const std::string& info, bool append);
    static std::optional<std::string> ReadFile(const std::string& path);
    static void DeleteFile(const std::string& path);
    static void SavePicture(const std::string& path, const std::shared_ptr<engine::Texture>& texture);
    static std::shared_ptr<engine::Texture> LoadPicture(const std::string& path);
    static std::string GetFileName(const std::string& path);
    static std::string GetDirectoryName(const std::string& path);
    // Creates the file with the first `length` bytes (its folder first); an
    // existing file is left as it is.
    static void CreateFile(const std::string& path, const engine::Bytes& bytes, int32_t length);
};
