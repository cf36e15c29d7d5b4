#pragma once
// The fishing tables' pool of scene bodies, one queue per asset key: a body
// given back is hidden (when asked) and queued; one destroyed behind the
// pool's back is dropped when its turn comes.
#include <cstdint>
#include <deque>
#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace fish_pool {

using BodyQueue = std::deque<engine::Ref<engine::SceneObject>>;

// The first live body of the queue; none when it runs out.
inline engine::SceneObject* ReuseBody(BodyQueue& queue) {
    while (!queue.empty()) {
        engine::Ref<engine::SceneObject> pooled = queue.front();
        queue.pop_front();
        if (pooled) return pooled.get();
    }
    return nullptr;
}

// A new copy of the body template `asset` loaded for `key`; none, logged
// under the table's tag, when the asset is missing or does not copy. `built`
// counts every copy tried.
inline engine::SceneObject* NewBody(const engine::AssetPtr& asset, const char* tag, const std::string& key,
                                    int64_t& built) {
    if (!asset) {
        LogManager::getInst()->LogError(std::string(tag) + "中没有此模型，路径=" + key);
        return nullptr;
    }
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    engine::SceneObject* go = tmpl ? engine::instantiateTemplate(*tmpl) : nullptr;
    ++built;
    if (!go) {
        LogManager::getInst()->LogError(std::string(tag) + "克隆模型失败，路径=" + key);
        return nullptr;
    }
    return go;
}

inline void ReturnBody(BodyQueue& queue, engine::SceneObject* go, bool hide) {
    if (!go) return;
    if (hide) go->setActive(false);
    queue.emplace_back(go);
}

}  // namespace fish_pool
