#pragma once
// The text sources of the fish data tables (tool side): scrambled with the
// game's key table (byte i combined with entry i mod 256), then bracketed
// items with everything between them skipped.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/FishShared/FishSourceFields.h"

namespace by_sourcetext {

// XOR with the key table: the same call scrambles and unscrambles.
void Scramble(std::vector<uint8_t>& bytes);

// The whole source file; none for an empty file. Read through By_FileUtil
// (the app's data folder) unless a folder is set. A file that cannot be
// opened throws std::runtime_error.
std::optional<std::vector<uint8_t>> Read(const std::string& path);
// Writes a file beside the sources (same folder rule); false when it fails.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes);
// Returns the setting it replaces.
std::optional<std::filesystem::path> SetFolder(std::optional<std::filesystem::path> folder);

struct Item {
    char open = 0;             // '[', '(' or '{'
    std::string_view content;  // between the brackets
    bool first = false;        // the item starts the text
    bool atFollows = false;    // an "@" right after the closing bracket, taken with it
};

struct Limits {
    size_t header = 16;
    size_t record = 30;
    size_t phase = 256;
};

// Calls onItem per item until it returns false. An unclosed item or one
// longer than its limit is logged and ends the walk (false).
bool ForEachItem(std::string_view text, const Limits& limits, const std::function<bool(const Item&)>& onItem);

using fish_source::ParseFloat;
using fish_source::ParseInt;
using fish_source::Split;

}  // namespace by_sourcetext
