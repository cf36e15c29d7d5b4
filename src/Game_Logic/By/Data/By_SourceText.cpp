/*
 * Reads, writes, unscrambles and splits the text sources of the fish tables. Read and Write share
 * the optional folder set by SetFolder. Scramble works on the raw bytes, and ForEachItem then
 * walks the plain text and passes each bracketed item to a callback.
 */
#include "Game_Logic/By/Data/By_SourceText.h"

#include <stdexcept>

#include "Game_Logic/By/Tools/By_AesOperation.h"
#include "Game_Logic/By/Tools/By_FileUtil.h"
#include "PexaBase5/LogManager.h"
#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"

namespace by_sourcetext {

namespace {

std::optional<std::filesystem::path> s_folder;

}  // namespace

void Scramble(std::vector<uint8_t>& bytes) {
    const auto& table = By_AesOperation::gXorTable();
    // The mask wraps the index at 256, so byte 256 uses entry 0 again.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= table[i & 0xFF];
}

std::optional<std::vector<uint8_t>> Read(const std::string& path) {
    if (!s_folder) return By_FileUtil::GetFileContentNoResource(path);
    auto bytes = engine::Files(*s_folder).readAll(path, uint64_t(256) << 20);
    if (!bytes) throw std::runtime_error(bytes.error());
    // An empty file is told apart from a failed read, which throws just above.
    if (bytes->empty()) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    const engine::Files files(s_folder ? *s_folder : engine::Platform::current().app.dataFolder());
    auto done = files.writeAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!done) LogManager::getInst()->LogError("fish source: " + done.error());
    return static_cast<bool>(done);
}

std::optional<std::filesystem::path> SetFolder(std::optional<std::filesystem::path> folder) {
    // After the swap the parameter holds the old setting, so a caller can pass it back later to
    // restore it.
    std::swap(s_folder, folder);
    return folder;
}

bool ForEachItem(std::string_view text, const Limits& limits, const std::function<bool(const Item&)>& onItem) {
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        char close = 0;
        size_t limit = 0;
        if (c == '[') close = ']', limit = limits.header;
        else if (c == '(') close = ')', limit = limits.record;
        else if (c == '{') close = '}', limit = limits.phase;
        if (!close) {
            ++i;
            continue;
        }
        // The first matching close bracket ends the item; nested brackets are not counted. The
        // limit applies to the content alone, without its brackets.
        const size_t end = text.find(close, i + 1);
        if (end == std::string_view::npos || end - i - 1 > limit) {
            LogManager::getInst()->LogError("fish source: item at byte " + std::to_string(i) +
                                            (end == std::string_view::npos ? " is not closed" : " is too long"));
            return false;
        }
        // For "(12)@[3]" the content is "12", i moves to 4, the "@" sets atFollows and moves i to
        // 5, where the next item opens. The content is a view into text and is valid only as long
        // as that text.
        Item item{c, text.substr(i + 1, end - i - 1), i == 0, false};
        i = end + 1;
        if (c == '(' && i < text.size() && text[i] == '@') {
            item.atFollows = true;
            ++i;
        }
        // A callback that stops the walk still gives true; false is kept for malformed text.
        if (!onItem(item)) return true;
    }
    return true;
}

}  // namespace by_sourcetext
