/*
 * Hands out scene objects by key, taking idle ones from the front of a list and copying the key's
 * template once the list is empty. Returned objects are deactivated and join the back.
 */
#include "Game_Logic/QARV/Global/Util/OldGameObjectPool.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {
void LogError(const std::string& text) { LogManager::getInst()->LogError(text, __FILE__, __LINE__); }
}  // namespace

void OldGameObjectPool::AddPrefab(engine::SceneObject* prefab) {
    if (!prefab) return;
    AddPrefab(prefab->name(), prefab);
}

void OldGameObjectPool::AddPrefab(const std::string& key, engine::SceneObject* prefab) {
    // A repeated key is logged but still replaced, so the newest template wins.
    if (m_dicPrefab.count(key)) LogError("已存在key:" + key);
    m_dicPrefab[key] = prefab;
    // Objects idle under the key before leave the pool without being destroyed.
    m_dicGOPool[key] = {engine::Ref<engine::SceneObject>(prefab)};
}

engine::SceneObject* OldGameObjectPool::GetGameObject(const std::string& key, engine::Transform* parent) {
    auto idle = m_dicGOPool.find(key);
    if (idle == m_dicGOPool.end()) {
        LogError("不存在key:" + key);
        return nullptr;
    }
    auto& list = idle->second;
    while (!list.empty()) {
        engine::SceneObject* obj = list.front().get();
        list.erase(list.begin());
        // An idle object destroyed meanwhile cannot be handed out.
        if (obj) return obj;
    }
    auto tpl = m_dicPrefab.find(key);
    if (tpl == m_dicPrefab.end()) {
        LogError("GetGameObject Error:" + key);
        return nullptr;
    }
    engine::SceneObject* prefab = tpl->second.get();
    if (!prefab) {
        LogError("GetGameObject:" + key);
        return nullptr;
    }
    // The copy starts beside the template and stays there when no `parent` is given.
    engine::SceneObject* copy = engine::instantiate(*prefab, prefab->transform()->parent(), false);
    if (!copy) {
        LogError("GetGameObject:" + key);
        return nullptr;
    }
    if (parent) copy->transform()->setParent(parent, true);
    // Sharing the template's name lets the one-argument ReturnGameObject file the copy under the
    // right key, provided the template was registered under its own name.
    copy->setName(prefab->name());
    return copy;
}

void OldGameObjectPool::ReturnGameObject(const std::string& key, engine::SceneObject* go) {
    // Creates the list when the key is new. Such a key hands back its returned objects, and once
    // they run out GetGameObject logs the absent template and returns null.
    auto& list = m_dicGOPool[key];
    if (!go) return;
    go->setActive(false);
    list.emplace_back(go);
}

void OldGameObjectPool::ReturnGameObject(engine::SceneObject* go) {
    if (!go) return;
    ReturnGameObject(go->name(), go);
}

void OldGameObjectPool::Release() {
    m_dicPrefab.clear();
    m_dicGOPool.clear();
}
