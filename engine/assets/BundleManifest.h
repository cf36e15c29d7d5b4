#pragma once
// The record of a bundle folder, kept in its head-less "assets" bundle: every
// bundle path of the folder ("lobby/font/msyh.ab") with all the bundles it
// depends on, directly or through others.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class BundleManifest : public Asset {
public:
    static constexpr const char* kAssetName = "manifest";
    static constexpr const char* kBundleFile = "assets";

    using Asset::Asset;
    std::string_view typeName() const override { return "BundleManifest"; }

    // Dependency closure of a bundle path, in a stable order; empty for an unknown path.
    std::vector<std::string> allDependencies(std::string_view bundlePath) const;
    std::vector<std::string> allBundles() const;
    bool has(std::string_view bundlePath) const { return bundles_.count(std::string(bundlePath)) > 0; }

    // Builds the closures from direct dependencies; a cycle is allowed (each
    // bundle is listed once) and a bundle never lists itself.
    static std::shared_ptr<BundleManifest> fromDirect(const std::map<std::string, std::vector<std::string>>& direct);

    std::vector<uint8_t> serialize() const;
    static std::shared_ptr<BundleManifest> parse(std::string name, std::span<const uint8_t> json, std::string& error);

private:
    std::map<std::string, std::vector<std::string>> bundles_;
};

}  // namespace engine
