#pragma once
// Raw reads of the first fishing game's data files. Paths are confined to the
// app's data folder (not reachable from the scripts).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class By_FileUtil {
public:
    By_FileUtil() = delete;
    // Null for an empty file; a refused path or a read error throws
    // std::runtime_error naming the path.
    static std::optional<std::vector<uint8_t>> GetFileContentNoResource(const std::string& filePath);
};
