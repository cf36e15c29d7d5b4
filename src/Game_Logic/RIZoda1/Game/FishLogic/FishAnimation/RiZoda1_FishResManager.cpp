/*
 * Instantiates fish models and fills their meshes from the first baked frame, so
 * RiZoda1_FishAnimManage must have loaded its data before either pass runs. initFishMesh does this
 * in one synchronous sweep. StartInit walks the same fish table as a chain of asynchronous loads,
 * where each completion binds its model and starts the next. Both passes end in BindMesh, which
 * stores a model under its asset path only once the mesh is complete.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishResManager.h"

#include <exception>
#include <stdexcept>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/Utils/BakedFrames.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// The cast gives null for a null asset and for one that is not a template, so a failed load needs
// no check of its own. A template yields a new scene object on each call.
engine::SceneObject* modelOf(const engine::AssetPtr& asset) {
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    return tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
}

}  // namespace

// Created on first use. After Close the next call builds a fresh manager with an empty model map,
// so pointers to the old one must not be kept.
RiZoda1_FishResManager* RiZoda1_FishResManager::sharedInst() {
    if (!g_pInst) g_pInst = std::make_unique<RiZoda1_FishResManager>();
    return g_pInst.get();
}

void RiZoda1_FishResManager::Close() { g_pInst.reset(); }

// A second model under the same path replaces the first.
void RiZoda1_FishResManager::add(const std::string& path, engine::SceneObject* model) { m_mapFishMeshes[path] = model; }

engine::SceneObject* RiZoda1_FishResManager::get(const std::string& path) const {
    auto it = m_mapFishMeshes.find(path);
    return it == m_mapFishMeshes.end() ? nullptr : it->second.get();
}

bool RiZoda1_FishResManager::IsSkinFishType(int32_t fishType) {
    return fishType == 1000 || fishType == 1001 || RiZoda1_FishConfig().IsFishGroup(fishType);
}

std::string RiZoda1_FishResManager::ModelPath(int32_t fishType) {
    return RiZoda1_EditorPath::FISH_MODEL_LOAD + std::to_string(fishType);
}

bool RiZoda1_FishResManager::BindMesh(const std::string& path, engine::SceneObject* model, int32_t fishType) {
    const std::string n = std::to_string(fishType);
    try {
        // For type 12 this looks for the child "12/12" under the model's root.
        engine::Transform* child = model ? model->transform()->find(n + "/" + n) : nullptr;
        engine::MeshFilter* filter = child ? child->sceneObject()->get<engine::MeshFilter>() : nullptr;
        if (!filter) {
            logs().LogWarning("fish " + n + " has no mesh component on " + n + "/" + n);
            return false;
        }
        // Looked up by type: the data table is keyed by fish type.
        const RiZoda1_FishAnimData* data = RiZoda1_FishAnimManage::DataOf(fishType);
        // Both levels are tested because the code below reads action 0, frame 0 directly.
        if (!data || data->verties.empty() || data->verties[0].empty()) {
            logs().LogWarning("fish " + n + " has no mesh animation data");
            return false;
        }
        // A filter without a mesh first gets an empty one named after the type, so there is
        // something to fill.
        if (!filter->sharedMesh) filter->sharedMesh = std::make_shared<engine::Mesh>(n);
        std::shared_ptr<engine::Mesh> mesh = filter->mesh();
        mesh->vertices = data->verties[0][0];
        if (!data->normals.empty() && !data->normals[0].empty()) mesh->normals = data->normals[0][0];
        // Coordinates are appended below, so any that came with the model must go first. Each pair
        // is widened with zeros: (0.25, 0.5) becomes (0.25, 0.5, 0, 0).
        mesh->uv[0].clear();
        for (const engine::Vector2& p : data->uv) mesh->uv[0].push_back({p.x, p.y, 0, 0});
        // The vertices are assigned earlier because the indices have to fit them. A refusal is
        // thrown so that it takes the same logged exit as other failures, before the model is
        // added to the map.
        if (!mesh->setTriangles(data->triangles)) throw std::runtime_error("triangles outside the vertices");
        baked_frames::RecalculateNormals(*mesh);
        add(path, model);
        return true;
    } catch (const std::exception& e) {
        logs().LogError(e.what());
        logs().LogWarning("binding fish " + n + " mesh animation data failed");
        return false;
    }
}

void RiZoda1_FishResManager::initFishMesh() {
    for (const auto& [type, attri] : RiZoda1_FishProfiles::GetAllFishAttri()) {
        if (!attri || IsSkinFishType(attri->m_iFishType)) continue;
        loadMesh(ModelPath(attri->m_iFishType), attri->m_iFishType);
    }
}

// Tests only the configured fish groups; types 1000 and 1001 are filtered by initFishMesh, not
// here.
void RiZoda1_FishResManager::loadMesh(const std::string& path, int32_t fishType) {
    if (RiZoda1_FishConfig().IsFishGroup(fishType)) return;
    engine::SceneObject* model = modelOf(RiZoda1_AssetLoader::sharedInst()->Load(path));
    if (!model) return;
    BindMesh(path, model, fishType);
}

engine::Task RiZoda1_FishResManager::StartInit() {
    _listLoadRes.clear();
    // Skinned types are listed too; _loadFishMesh steps over them.
    for (const auto& [type, attri] : RiZoda1_FishProfiles::GetAllFishAttri())
        if (attri) _listLoadRes.push_back(attri->m_iFishType);
    _initOk = false;
    _loadIndex = 0;
    _loadFishMesh();
    while (!_initOk) co_await engine::nextFrame();
}

// Starts at most one load per call and returns; the completion advances the index and calls back
// in. For the list 1000, 7, 1001, 9, with 7 and 9 not skinned, it skips index 0, loads 7, skips
// index 2, loads 9 and finishes with index 4 of 4.
void RiZoda1_FishResManager::_loadFishMesh() {
    // Skinned types are passed over in a loop, not by recursion.
    while (_loadIndex < static_cast<int32_t>(_listLoadRes.size())) {
        const int32_t type = _listLoadRes[static_cast<size_t>(_loadIndex)];
        if (IsSkinFishType(type)) {
            ++_loadIndex;
            continue;
        }
        const std::string path = ModelPath(type);
        // The callback holds a plain this, so the weak pointer must be tested before any member is
        // touched.
        std::weak_ptr<int> alive = m_alive;
        RiZoda1_AssetLoader::sharedInst()->LoadAsync(path, [this, alive, path, type](engine::AssetPtr asset) {
            if (alive.expired()) return;
            if (engine::SceneObject* model = modelOf(asset)) BindMesh(path, model, type);
            // Advances even when the load or the binding failed; otherwise the chain would request
            // the same model again and StartInit would never finish.
            ++_loadIndex;
            _loadFishMesh();
        });
        return;
    }
    logs().Log("Init ok index[" + std::to_string(_loadIndex) + "] Total[" + std::to_string(_listLoadRes.size()) + "]");
    // This flag releases the wait loop in StartInit.
    _initOk = true;
    _listLoadRes.clear();
    _loadIndex = 0;
}
