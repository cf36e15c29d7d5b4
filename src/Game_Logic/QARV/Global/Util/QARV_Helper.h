#pragma once
// Render-layer mapping of the fishing game and instantiation of its assets.
#include <string>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class QARV_Helper {
public:
    QARV_Helper() = delete;
    static void GoQarv() {}
    static void Init() {}
    static void initAssetBundleInfo() {}
    // The engine layer of the name after the game's mapping; -1 for a name without a layer.
    static int GetFishLayer(const std::string& layerName);
    // A copy of the asset under tsParent with a zero local placement and unit scale; none when missing.
    static engine::SceneObject* GenObject(const std::string& path, engine::Transform* tsParent);
};
