#include "PrefabInfo.h"

void PrefabInfo::BuildDict() {
    _dict.emplace();
    for (const Entry& entry : list) {
        if (entry.name.empty()) continue;
        // The last entry with an object wins; one without an object never hides it.
        if (entry.obj)
            (*_dict)[entry.name] = entry.obj;
        else
            _dict->try_emplace(entry.name);
    }
}

engine::Object* PrefabInfo::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    if (!_dict) BuildDict();
    auto it = _dict->find(name);
    return it == _dict->end() ? nullptr : it->second.get();
}

void PrefabInfo::Set(const std::string& name, engine::Object* value) {
    if (name.empty()) return;
    if (!_dict) BuildDict();
    (*_dict)[name] = value;
}

engine::SceneObject* PrefabInfo::GetSceneObject(const std::string& name) {
    engine::Object* found = Get(name);
    if (auto* object = dynamic_cast<engine::SceneObject*>(found)) return object;
    if (auto* component = dynamic_cast<engine::Component*>(found)) return component->sceneObject();
    return nullptr;
}

void PrefabInfo::afterClone(const engine::CloneMap& map) {
    // An instance's entries point into the instance, not into its template.
    for (Entry& entry : list) {
        auto it = map.find(entry.obj.get());
        if (it != map.end()) entry.obj = it->second;
    }
    _dict.reset();
}

void AddPrefabInfo::Reset() {
    if (entryName.empty() && sceneObject()) entryName = sceneObject()->name();
}
