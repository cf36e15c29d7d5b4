#pragma once
// A whole TAB-separated table asset ("<path>_txt") as a list of rows.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Game_Logic/QARV/Global/Config/Common/ConfigRow.h"
#include "Game_Logic/QARV/Global/Util/CSV.h"

namespace Logic::Common {

// The text of a table asset, or nothing when it is missing or not text.
std::optional<std::string> loadConfigTableText(const std::string& assetName);

template <class T>
class TConfigList {
    static_assert(std::is_base_of_v<ConfigRow, T> && std::is_default_constructible_v<T>);

public:
    std::vector<std::unique_ptr<T>> mValues;

    virtual ~TConfigList() = default;

    // Loads only into an empty list, whatever the path.
    virtual void Load(const std::string& path) {
        if (mValues.empty()) ParseCSV(path);
    }
    virtual void LinkInfo() {
        for (auto& row : mValues) row->LinkInfo();
    }
    virtual void LoadContentEnd() {}

    void ParseCSV(const std::string& path) {
        if (auto text = loadConfigTableText(path + "_txt")) LoadContent(path, *text);
    }

    void LoadContent(const std::string& path, std::string_view text) {
        mValues.clear();
        Util::CSV csv(path, text, '\t');
        for (int32_t i = 0; i < csv.GetRowNum(); ++i) {
            auto row = std::make_unique<T>();
            row->Parse(csv, i);
            mValues.push_back(std::move(row));
        }
        LoadContentEnd();
    }

    T* Find(int32_t id) const { return Find(mValues, id); }
    static T* Find(const std::vector<std::unique_ptr<T>>& list, int32_t id) {
        for (const auto& row : list)
            if (row->GetKeyID() == id) return row.get();
        return nullptr;
    }

    const std::vector<std::unique_ptr<T>>& values() const { return mValues; }
};

}  // namespace Logic::Common
