#pragma once
// An open bundle in the loader's table, and the list that a whole-bundle load
// hands out when the bundle does not hold exactly one asset.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Bundle.h"

struct AssetCacheItem {
    std::string path;  // the bundle path it was opened under
    std::shared_ptr<engine::Bundle> bundle;
    // A released bundle counts as not loaded.
    bool isLoaded() const { return bundle && bundle->isLoaded(); }
};

class AssetList : public engine::Asset {
public:
    explicit AssetList(std::vector<engine::AssetPtr> items) : Asset("AssetList"), items_(std::move(items)) {}
    std::string_view typeName() const override { return "AssetList"; }
    const std::vector<engine::AssetPtr>& items() const { return items_; }

private:
    std::vector<engine::AssetPtr> items_;
};
