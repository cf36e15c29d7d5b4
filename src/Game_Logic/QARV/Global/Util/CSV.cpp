/*
 * Turns delimited text into rows of strings, converts cells to typed values on request and writes
 * the table back as tab-separated text. The constructor and PushData admit only rows as wide as
 * the header, and the lookups by column rely on that when they index a row. Reads by name go
 * through cell() and then the string overload, which cleans the text before the number, bool and
 * list overloads interpret it. Reads by column index skip that cleaning. The save folder is one
 * process-wide setting guarded by a mutex.
 */
#include "Game_Logic/QARV/Global/Util/CSV.h"

#include <limits>
#include <mutex>

#include "PexaBase5/LogManager.h"
#include "engine/platform/Fs.h"
#include "engine/platform/Platform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"

namespace Logic::Common::Util {
namespace {

// Returns views into text, so the parts are valid only while its storage lives. N separators give
// N + 1 parts, empty ones included: "a||b" at "|" gives "a", "", "b", and empty text gives one
// empty part.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Running one step past the last character closes the final piece, which has no separator
    // after it.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string_view trimBlanks(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

std::string_view trimChar(std::string_view t, char c) {
    while (!t.empty() && t.front() == c) t.remove_prefix(1);
    while (!t.empty() && t.back() == c) t.remove_suffix(1);
    return t;
}

// Parses in 64 bits first so that a negative or too large number is refused instead of wrapping:
// "-1" and "4294967296" both give nullopt.
std::optional<uint32_t> parseUInt32(std::string_view text) {
    auto v = engine::parseInt64(text);
    if (!v || *v < 0 || *v > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(*v);
}

std::mutex& folderLock() {
    static std::mutex m;
    return m;
}
std::filesystem::path& folderSetting() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::string Row::ToString() const {
    std::string out = "[line]";
    for (const auto& v : values) out += v + ",";
    return out;
}

int32_t StringVariable::intValue() const { return engine::parseInt32(content).value_or(0); }
float StringVariable::floatValue() const { return engine::parseFloat(content).value_or(0.0f); }

// Needs exactly three comma-separated parts, otherwise the result is the zero vector. A part that
// does not parse zeroes only its own component.
engine::Vector3 StringVariable::vectorValue() const {
    auto parts = splitAt(content, ",");
    if (parts.size() != 3) return {0, 0, 0};
    auto f = [](std::string_view p) { return engine::parseFloat(p).value_or(0.0f); };
    return {f(parts[0]), f(parts[1]), f(parts[2])};
}

// initContent is replaced but variables are appended to, so parsing twice into one list keeps the
// pieces of both texts.
void StringList::parseAt(std::string_view text, std::string_view separators) {
    initContent = std::string(text);
    for (auto piece : splitAt(text, separators))
        if (!piece.empty()) variables.emplace_back(std::string(piece));
}

void StringList::Parse(std::string_view text) { parseAt(text, "|;="); }
void StringList::Parse(std::string_view text, char separator) { parseAt(text, std::string_view(&separator, 1)); }

// Compares through intValue(), where a piece that does not parse counts as 0, so looking for 0
// also matches such pieces.
bool StringList::IsExists(int32_t value) const {
    for (const auto& v : variables)
        if (v.intValue() == value) return true;
    return false;
}

bool StringList::IsExists(std::string_view value) const {
    for (const auto& v : variables)
        if (v.content == value) return true;
    return false;
}

void KeyValueList::Parse(std::string_view text) {
    for (auto piece : splitAt(text, ";|")) {
        // Both "-" and "=" split, and only entries with exactly two parts are kept: "a=5" is
        // stored, "a=" stores an empty value, and "a=-5" gives three parts and is skipped.
        auto kv = splitAt(piece, "-=");
        if (kv.size() == 2) values.insert_or_assign(std::string(kv[0]), StringVariable(std::string(kv[1])));
    }
}

// The pointer refers to the map's own entry; adding other keys leaves it valid, while parsing the
// same key again changes the value behind it.
const StringVariable* KeyValueList::GetValue(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

// Looks up the plain decimal spelling, so 7 finds the key "7" but not "07".
const StringVariable* KeyValueList::GetValue(int32_t key) const { return GetValue(std::to_string(key)); }

CSV::CSV(std::string fileName, std::string_view text, char delimiter) : mFileName(std::move(fileName)) {
    const std::string_view delim(&delimiter, 1);
    auto lines = splitAt(text, "\n");
    if (lines.empty()) return;
    // Trimming also removes the "\r" that a CRLF line end leaves on the last name, which would
    // otherwise make that column impossible to find by name.
    for (auto name : splitAt(lines[0], delim)) mHeadNames.emplace_back(trimBlanks(name));
    for (size_t i = 1; i < lines.size(); ++i) {
        auto cells = splitAt(lines[i], delim);
        // Text ending in a newline yields one last empty line; it has a single cell, so it is
        // dropped here when the header has two or more columns.
        if (cells.size() != mHeadNames.size()) continue;
        Row row;
        row.values.assign(cells.begin(), cells.end());
        mRows.push_back(std::move(row));
    }
}

// The match is exact and case-sensitive, and the first of duplicate names wins.
int32_t CSV::GetNameIndex(std::string_view name) const {
    for (size_t i = 0; i < mHeadNames.size(); ++i)
        if (mHeadNames[i] == name) return static_cast<int32_t>(i);
    return -1;
}

// The pointer leads into mRows, so adding a row can invalidate it. A bad row returns before the
// column lookup and therefore logs nothing.
const std::string* CSV::cell(int32_t row, std::string_view name) const {
    if (!hasRow(row)) return nullptr;
    int32_t col = GetNameIndex(name);
    if (col < 0) {
        if (name != "id")
            LogManager::getInst()->LogError(mFileName + "-GetRowValueFailed:" + std::string(name));
        return nullptr;
    }
    return &mRows[static_cast<size_t>(row)].values[static_cast<size_t>(col)];
}

std::string CSV::GetRowValue(int32_t row, std::string_view name) const {
    const std::string* c = cell(row, name);
    return c ? *c : std::string();
}

void CSV::GetRowValue(int32_t row, std::string_view name, std::string& out) const {
    std::string raw = GetRowValue(row, name);
    std::string text;
    for (size_t i = 0; i < raw.size(); ++i) {
        // A backslash followed by "n" becomes one newline character; a backslash before anything
        // else is copied unchanged.
        if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += raw[i];
        }
    }
    std::string_view t = trimChar(text, '"');
    while (!t.empty() && t.back() == '\r') t.remove_suffix(1);
    out = std::string(t);
}

// The fallback stands in only for empty text, which includes a missing row or column; text that is
// present but does not parse gives 0.
void CSV::GetRowValue(int32_t row, std::string_view name, int32_t& out, int32_t fallback) const {
    std::string text;
    GetRowValue(row, name, text);
    out = text.empty() ? fallback : engine::parseInt32(text).value_or(0);
}

void CSV::GetRowValue(int32_t row, std::string_view name, float& out) const {
    std::string text;
    GetRowValue(row, name, text);
    out = text.empty() ? 0.0f : engine::parseFloat(text).value_or(0.0f);
}

void CSV::GetRowValue(int32_t row, std::string_view name, uint32_t& out) const {
    std::string text;
    GetRowValue(row, name, text);
    out = text.empty() ? 0u : parseUInt32(text).value_or(0u);
}

void CSV::GetRowValue(int32_t row, std::string_view name, bool& out) const {
    if (!hasRow(row)) {
        out = false;
        return;
    }
    std::string text;
    GetRowValue(row, name, text);
    text = engine::toLowerInvariant(text);
    // A substring test: "TRUE" and "10" read as true, "2" and empty text as false.
    out = text.find("true") != std::string::npos || text.find('1') != std::string::npos;
}

void CSV::GetRowValue(int32_t row, std::string_view name, StringList& out) const {
    std::string text;
    GetRowValue(row, name, text);
    // Parse appends, so the caller's list is emptied first.
    out = StringList();
    out.Parse(text);
}

// Strips quotes only: escapes and a trailing "\r" stay as they are. An index out of range gives an
// empty string and no log line.
void CSV::GetRowValue(int32_t row, int32_t column, std::string& out) const {
    out.clear();
    if (!hasRow(row) || column < 0 || static_cast<size_t>(column) >= mHeadNames.size()) return;
    out = std::string(trimChar(mRows[static_cast<size_t>(row)].values[static_cast<size_t>(column)], '"'));
}

// A row or column out of range counts as success with 0; false is kept for an existing cell that
// fails to parse.
bool CSV::GetRowValue(int32_t row, int32_t column, uint32_t& out) const {
    out = 0;
    if (!hasRow(row) || column < 0 || static_cast<size_t>(column) >= mHeadNames.size()) return true;
    const std::string& raw = mRows[static_cast<size_t>(row)].values[static_cast<size_t>(column)];
    auto v = parseUInt32(raw);
    if (!v) {
        LogManager::getInst()->LogError(mFileName + "-GetRowValueFailed: not an unsigned number: " + raw);
        return false;
    }
    out = *v;
    return true;
}

// Column names must be set first, because the row is checked against their count and refused with
// a log line on a mismatch.
void CSV::PushData(std::vector<std::string> cells) {
    if (cells.size() != mHeadNames.size()) {
        LogManager::getInst()->LogError("CSV PushData not equal");
        return;
    }
    Row row;
    row.values = std::move(cells);
    mRows.push_back(std::move(row));
}

// Writes tabs whatever delimiter the table was read with, and copies cells without quoting or
// escaping.
std::string CSV::ToSaveText() const {
    std::string text;
    for (size_t i = 0; i < mHeadNames.size(); ++i) {
        if (i > 0) text += '\t';
        text += mHeadNames[i];
    }
    text += '\n';
    for (const auto& row : mRows)
        for (size_t i = 0; i < row.values.size(); ++i) text += row.values[i] + (i + 1 == mHeadNames.size() ? "\n" : "\t");
    return text;
}

void CSV::setSaveFolder(std::filesystem::path folder) {
    std::lock_guard lock(folderLock());
    folderSetting() = std::move(folder);
}

// Returns a copy made under the lock, so a later setSaveFolder cannot change it during a save.
// Setting an empty path brings the default back.
std::filesystem::path CSV::saveFolder() {
    std::lock_guard lock(folderLock());
    if (!folderSetting().empty()) return folderSetting();
    return engine::Platform::current().app.persistentFolder() / "csv";
}

bool CSV::Save(std::string_view path) const {
    const std::filesystem::path root = saveFolder();
    std::error_code ec;
    // The error_code overload reports a filesystem error without throwing; whether the save
    // succeeded is decided by the write below.
    std::filesystem::create_directories(root, ec);
    engine::Files folder(root);
    auto written = folder.writeAtomic(path, ToSaveText());
    if (!written) {
        LogManager::getInst()->LogError("CSV Save failed: " + written.error());
        return false;
    }
    return true;
}

}  // namespace Logic::Common::Util
