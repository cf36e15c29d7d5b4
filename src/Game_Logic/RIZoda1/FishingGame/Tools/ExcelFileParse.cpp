/*
 * Splits a tab-separated sheet into a title-to-column map and rows of raw text, and converts cells
 * to numbers at the time they are asked for. LoadStr has to run first; after that the getters go
 * through cell, which joins the title lookup with the bounds check. Rows may be shorter than the
 * title row, so a known title can still have no cell in a given row.
 */
#include "Game_Logic/RIZoda1/FishingGame/Tools/ExcelFileParse.h"

#include "engine/text/NumberFormat.h"
#include "engine/text/SectionedText.h"

namespace Common::Util {
namespace {

std::vector<std::string> splitAt(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Runs one step past the end so that the last piece is stored too. Empty pieces are kept,
    // which holds columns in place: "a,,b" gives three pieces, and empty text gives one.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != sep) continue;
        parts.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

std::string trim(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return std::string(t);
}

}  // namespace

bool ExcelFileParse::LoadStr(std::string_view text) {
    m_mapTitleIndex.clear();
    m_listLine.clear();
    bool titles = true;
    for (std::string_view line : engine::splitTextLines(text)) {
        // Skipped before the title check, so comment lines may stand above the title row.
        if (line.empty() || line.front() == '#') continue;
        if (titles) {
            titles = false;
            auto names = splitAt(line, '\t');
            for (size_t i = 0; i < names.size(); ++i) {
                // Titles are compared after trimming, so "id" and "id " collide. Blank titles
                // count as well: two of them make the load fail.
                if (!m_mapTitleIndex.emplace(trim(names[i]), static_cast<int32_t>(i)).second) {
                    m_mapTitleIndex.clear();
                    return false;
                }
            }
            continue;
        }
        // Cells are stored untrimmed, unlike titles.
        m_listLine.push_back(splitAt(line, '\t'));
    }
    return true;
}

int32_t ExcelFileParse::GetColIndex(std::string_view title) const {
    auto it = m_mapTitleIndex.find(title);
    return it == m_mapTitleIndex.end() ? -1 : it->second;
}

bool ExcelFileParse::RowHasColIndex(int32_t row, int32_t column) const {
    return HasRowIndex(row) && column >= 0 && static_cast<size_t>(column) < m_listLine[static_cast<size_t>(row)].size();
}

// The pointer leads into m_listLine and is invalid after the next LoadStr.
const std::string* ExcelFileParse::cell(int32_t row, std::string_view title) const {
    const int32_t col = GetColIndex(title);
    if (!RowHasColIndex(row, col)) return nullptr;
    return &m_listLine[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

// An empty cell that exists gives an empty string; the fallback is for a missing cell.
std::string ExcelFileParse::GetString(int32_t row, std::string_view title, std::string_view fallback) const {
    const std::string* c = cell(row, title);
    return c ? *c : std::string(fallback);
}

// The fallback also covers an empty cell and text that does not parse.
int32_t ExcelFileParse::GetInt(int32_t row, std::string_view title, int32_t fallback) const {
    const std::string* c = cell(row, title);
    return c && !c->empty() ? engine::parseInt32(*c).value_or(fallback) : fallback;
}

float ExcelFileParse::GetFloat(int32_t row, std::string_view title, float fallback) const {
    const std::string* c = cell(row, title);
    return c && !c->empty() ? engine::parseFloat(*c, true).value_or(fallback) : fallback;
}

engine::Vector3 ExcelFileParse::GetVector3(int32_t row, std::string_view title) {
    // The result is built in a shared member, so every call overwrites it. Resetting it first
    // leaves absent pieces at 1: "2,3" gives (2, 3, 1).
    TMP_VECTOR3 = {1, 1, 1};
    auto pieces = splitAt(GetString(row, title, ""), ',');
    if (pieces.size() > 3) return TMP_VECTOR3;
    auto f = [](const std::string& p) { return engine::parseFloat(p, true).value_or(0.0f); };
    // Index 0 always exists because splitAt returns at least one piece.
    TMP_VECTOR3.x = f(pieces[0]);
    if (pieces.size() > 1) TMP_VECTOR3.y = f(pieces[1]);
    if (pieces.size() > 2) TMP_VECTOR3.z = f(pieces[2]);
    return TMP_VECTOR3;
}

// Compares the raw cell text exactly and returns the first matching row.
int32_t ExcelFileParse::GetRowIndex(std::string_view title, std::string_view value) const {
    const int32_t col = GetColIndex(title);
    if (col < 0) return -1;
    for (size_t r = 0; r < m_listLine.size(); ++r) {
        const auto& line = m_listLine[r];
        if (static_cast<size_t>(col) < line.size() && line[static_cast<size_t>(col)] == value)
            return static_cast<int32_t>(r);
    }
    return -1;
}

}  // namespace Common::Util
