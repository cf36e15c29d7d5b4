#pragma once
// A tab-separated sheet: a title row, then data rows addressed by row number
// (0 = first data row) and column title. Empty and "#" lines do not count.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace Common::Util {

class ExcelFileParse {
public:
    std::map<std::string, int32_t, std::less<>> m_mapTitleIndex;
    std::vector<std::vector<std::string>> m_listLine;
    engine::Vector3 TMP_VECTOR3{1, 1, 1};

    // False when a title occurs twice (the sheet is then left empty).
    bool LoadStr(std::string_view text);

    bool HasRowIndex(int32_t row) const { return row >= 0 && static_cast<size_t>(row) < m_listLine.size(); }
    int32_t GetColIndex(std::string_view title) const;
    bool RowHasColIndex(int32_t row, int32_t column) const;
    std::string GetString(int32_t row, std::string_view title, std::string_view fallback) const;
    int32_t GetInt(int32_t row, std::string_view title, int32_t fallback) const;
    float GetFloat(int32_t row, std::string_view title, float fallback) const;
    // (1, 1, 1) filled from one to three ","-pieces; a piece that does not parse gives 0.
    engine::Vector3 GetVector3(int32_t row, std::string_view title);
    int32_t GetRowIndex(std::string_view title, std::string_view value) const;

private:
    const std::string* cell(int32_t row, std::string_view title) const;
};

}  // namespace Common::Util
