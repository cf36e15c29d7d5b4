#pragma once
// Delimited text tables with a header row, read by row and column name.
// Lines are split at "\n" only (a "\r" stays in the last cell); a line whose
// cell count differs from the header's is dropped without a message.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace Logic::Common::Util {

class Row {
public:
    std::vector<std::string> values;
    std::string ToString() const;
};

class StringVariable {
public:
    std::string content;

    StringVariable() = default;
    explicit StringVariable(std::string text) : content(std::move(text)) {}
    const std::string& strValue() const { return content; }
    int32_t intValue() const;
    float floatValue() const;
    engine::Vector3 vectorValue() const;
};

class StringList {
public:
    std::vector<StringVariable> variables;
    std::string initContent;

    // Appends every non-empty piece split at "|", ";" or "=".
    void Parse(std::string_view text);
    void Parse(std::string_view text, char separator);
    bool IsExists(int32_t value) const;
    bool IsExists(std::string_view value) const;

private:
    void parseAt(std::string_view text, std::string_view separators);
};

class KeyValueList {
public:
    std::map<std::string, StringVariable, std::less<>> values;

    // "k=v;k-v|..."; a later key replaces an earlier one; nothing is trimmed.
    void Parse(std::string_view text);
    const StringVariable* GetValue(std::string_view key) const;
    const StringVariable* GetValue(int32_t key) const;
};

class CSV {
public:
    std::string mFileName;
    std::vector<std::string> mHeadNames;
    std::vector<Row> mRows;

    CSV() = default;
    CSV(std::string fileName, std::string_view text, char delimiter);

    int32_t GetRowNum() const { return static_cast<int32_t>(mRows.size()); }
    int32_t GetNameIndex(std::string_view name) const;

    // The raw cell, or "" (a missing column other than "id" is logged).
    std::string GetRowValue(int32_t row, std::string_view name) const;
    // "\\n" unescaped, quotes and trailing "\r" stripped.
    void GetRowValue(int32_t row, std::string_view name, std::string& out) const;
    void GetRowValue(int32_t row, std::string_view name, int32_t& out, int32_t fallback) const;
    void GetRowValue(int32_t row, std::string_view name, float& out) const;
    void GetRowValue(int32_t row, std::string_view name, uint32_t& out) const;
    void GetRowValue(int32_t row, std::string_view name, bool& out) const;
    void GetRowValue(int32_t row, std::string_view name, StringList& out) const;
    void GetRowValue(int32_t row, int32_t column, std::string& out) const;
    // False (with an error line) when the cell is not an unsigned number.
    bool GetRowValue(int32_t row, int32_t column, uint32_t& out) const;

    void PushHead(std::vector<std::string> names) { mHeadNames = std::move(names); }
    void PushData(std::vector<std::string> cells);
    // Writes under the save folder only; a path leaving it is refused and logged.
    bool Save(std::string_view path) const;

    // The folder Save writes into (default: the app's persistent folder + "/csv").
    static void setSaveFolder(std::filesystem::path folder);

private:
    static std::filesystem::path saveFolder();
    std::string ToSaveText() const;
    const std::string* cell(int32_t row, std::string_view name) const;
    bool hasRow(int32_t row) const { return row >= 0 && static_cast<size_t>(row) < mRows.size(); }
};

}  // namespace Logic::Common::Util
