#pragma once
// The grammar the spawning text sources share (tool side only): bracketed
// items after unscrambling, everything between them skipped. Items longer
// than their kind's buffer are dropped with a log line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/FishShared/FishSourceFields.h"

namespace qarv_spawntext {

struct Item {
    char open = 0;            // '[', '(' or '{'
    std::string_view content;  // between the brackets
    bool atFollows = false;   // an "@" right after ')' (taken with the item)
};

struct Limits {
    size_t header = 16;
    size_t entry = 30;
    size_t formation = 256;
};

// Calls onItem per item until it returns false. A text that does not start
// with "[" yields nothing; an unclosed item ends the text.
void ForEachItem(std::string_view text, const Limits& limits, const std::function<bool(const Item&)>& onItem);

using fish_source::ParseFloat;
using fish_source::ParseInt;
using fish_source::Split;

// A whole file for the readers (bounded); none when unreadable or empty.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);

}  // namespace qarv_spawntext
