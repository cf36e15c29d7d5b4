/*
 * Cuts an unscrambled spawning text into bracketed items and hands them one by one to a callback,
 * which ends the walk by returning false. Items are views into the caller's text, so they are good
 * only while that text lives. A separate size-bounded file read gives the raw bytes.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishScript/QARV_SpawnText.h"

#include <climits>
#include <fstream>

#include "PexaBase5/LogManager.h"

namespace qarv_spawntext {

namespace {

constexpr std::streamoff kMaxFile = 64LL << 20;

}  // namespace

void ForEachItem(std::string_view text, const Limits& limits, const std::function<bool(const Item&)>& onItem) {
    if (text.empty() || text.front() != '[') return;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        char close = 0;
        size_t limit = 0;
        if (c == '[') close = ']', limit = limits.header;
        else if (c == '(') close = ')', limit = limits.entry;
        else if (c == '{') close = '}', limit = limits.formation;
        if (!close) {
            ++i;
            continue;
        }
        // The first matching close bracket ends the item; other brackets inside are plain content,
        // so "(1,[2)" gives "1,[2".
        const size_t end = text.find(close, i + 1);
        if (end == std::string_view::npos) {
            LogManager::getInst()->LogError("spawn text: unclosed item at byte " + std::to_string(i));
            return;
        }
        Item item{c, text.substr(i + 1, end - i - 1), false};
        i = end + 1;
        // The "@" is taken before the length test, so an entry dropped for its length takes its
        // mark along.
        if (c == '(' && i < text.size() && text[i] == '@') {
            item.atFollows = true;
            ++i;
        }
        if (item.content.size() > limit) {
            LogManager::getInst()->LogError("spawn text: item longer than " + std::to_string(limit) +
                                            " bytes dropped at byte " + std::to_string(end));
            continue;
        }
        if (!onItem(item)) return;
    }
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    // Opened at the end so that tellg gives the size before anything is allocated.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > kMaxFile) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

}  // namespace qarv_spawntext
