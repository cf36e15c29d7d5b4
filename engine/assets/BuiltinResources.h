#pragma once
// Built-in resources: asset files under a root folder (content/resources in the
// main run, a temporary folder in tests), named by their path from the root
// without the kind extension ("ui/icon" for ui/icon.png), the kind following
// from the extension (AssetKinds.h). A path may also give the extension.
// Loading a path again returns the same instance until unloadAll.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Bundle.h"

namespace engine {

class BuiltinResources {
public:
    explicit BuiltinResources(std::string root);

    // The app-wide instance; its root is set by the host (tests may move it).
    static BuiltinResources& main();
    void setRoot(std::string root);
    const std::string& root() const { return root_; }

    // Null when missing or of another type; a file that does not decode is
    // logged with its path. Paths leaving the root ("..", absolute) are refused.
    AssetPtr load(std::string_view path, std::string_view type = {});
    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(load(path));
    }
    // Done at the next frame's main-thread pump.
    std::shared_ptr<AssetLoadRequest> loadAsync(std::string path, std::string type = {});
    bool exists(std::string_view path) const;

    void unloadAll() { cache_.clear(); }

private:
    std::string resolve(std::string_view path) const;

    std::string root_;
    std::map<std::string, AssetPtr, std::less<>> cache_;
    std::vector<std::string> decoding_;  // files being decoded: an atlas may not name itself
};

}  // namespace engine
