/*
 * Computes, stores and looks up the full dependency list of each bundle in a folder. The packer
 * builds a manifest from direct dependencies and serializes it as JSON; parse reads that JSON back
 * without computing anything again. Both sides share one map from bundle path to its ordered list.
 */
#include "engine/assets/BundleManifest.h"

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

namespace engine {

std::vector<std::string> BundleManifest::allDependencies(std::string_view bundlePath) const {
    auto it = bundles_.find(std::string(bundlePath));
    return it == bundles_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> BundleManifest::allBundles() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : bundles_) out.push_back(k);
    return out;
}

std::shared_ptr<BundleManifest> BundleManifest::fromDirect(
    const std::map<std::string, std::vector<std::string>>& direct) {
    auto m = std::make_shared<BundleManifest>(kAssetName);
    for (const auto& [bundle, deps] : direct) {
        // Depth first, dependencies before their dependants.
        std::vector<std::string> order;
        std::set<std::string> seen{bundle};
        // With a: [b, c] and b: [c], visiting a goes into b, adds c, then b, and skips the second
        // c: [c, b]. Seeding seen with the bundle itself ends cycles. A path without its own entry
        // is still listed, as a leaf.
        std::function<void(const std::string&)> visit = [&](const std::string& b) {
            auto it = direct.find(b);
            if (it == direct.end()) return;
            for (const auto& d : it->second) {
                if (!seen.insert(d).second) continue;
                visit(d);
                order.push_back(d);
            }
        };
        visit(bundle);
        m->bundles_[bundle] = std::move(order);
    }
    return m;
}

std::vector<uint8_t> BundleManifest::serialize() const {
    // Keeps insertion order, so "format" comes first, and the map supplies sorted paths: equal
    // manifests give equal bytes.
    nlohmann::ordered_json j;
    j["format"] = "manifest/1";
    j["bundles"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : bundles_) j["bundles"][k] = v;
    const std::string s = j.dump(1);
    return {s.begin(), s.end()};
}

std::shared_ptr<BundleManifest> BundleManifest::parse(std::string name, std::span<const uint8_t> bytes,
                                                      std::string& error) {
    auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // The order counts: the object test must precede the key access. A missing "bundles" is added
    // as null and so refused.
    if (j.is_discarded() || !j.is_object() || j.value("format", "") != "manifest/1" || !j["bundles"].is_object()) {
        error = "not a bundle manifest";
        return nullptr;
    }
    auto m = std::make_shared<BundleManifest>(std::move(name));
    for (const auto& [k, v] : j["bundles"].items()) {
        if (!v.is_array()) {
            error = "manifest entry " + k + ": not a list";
            return nullptr;
        }
        // Creates the entry even for an empty list, so bundles without dependencies still answer
        // has and allBundles.
        auto& deps = m->bundles_[k];
        for (const auto& d : v) {
            if (!d.is_string()) {
                error = "manifest entry " + k + ": not a list of paths";
                return nullptr;
            }
            deps.push_back(d.get<std::string>());
        }
    }
    return m;
}

}  // namespace engine
