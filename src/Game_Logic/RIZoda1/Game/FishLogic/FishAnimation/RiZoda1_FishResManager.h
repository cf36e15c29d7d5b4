#pragma once
// Prepares the fish models: for each fish type of the fish table, the model
// asset's mesh on child "N/N" (N the type) gets the first frame of the type's
// baked data; prepared models are kept by asset path. A synchronous pass and
// one that loads a model at a time.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class SceneObject;
}

class RiZoda1_FishResManager {
public:
    static RiZoda1_FishResManager* sharedInst();
    // Forgets the instance (tests, a new run).
    static void Close();

    std::map<std::string, engine::Ref<engine::SceneObject>> m_mapFishMeshes;
    std::vector<int32_t> _listLoadRes;
    bool _initOk = false;
    int32_t _loadIndex = 0;

    void add(const std::string& path, engine::SceneObject* model);
    engine::SceneObject* get(const std::string& path) const;
    static bool IsSkinFishType(int32_t fishType);
    static std::string ModelPath(int32_t fishType);

    void initFishMesh();
    void loadMesh(const std::string& path, int32_t fishType);
    engine::Task StartInit();
    void _loadFishMesh();
    // False (logged) when the model lacks its mesh or the type its data.
    bool BindMesh(const std::string& path, engine::SceneObject* model, int32_t fishType);

private:
    static inline std::unique_ptr<RiZoda1_FishResManager> g_pInst;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // completions after Close do nothing
};
