/*
 * Turns a list of named entries into two lookup maps, one by name and one by name plus index, and
 * answers the getters from them. The maps are built on creation, or at the first lookup that finds
 * m_bInited false, which is how a list replaced by setEntries takes effect. A getter first finds a
 * candidate list through single or element, then lets pickObject or pickComponent choose from it.
 * A miss at either stage comes back as null, not as an error.
 */
#include "Game_Logic/Utils/PrefabProperty.h"

#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

namespace Utilities {

void PrefabProperty::onCreate() { init(); }

// Rebuilds both maps from nothing, so names that have left lstObject disappear. Code that changes
// lstObject directly must clear m_bInited, or lookups go on using the old maps.
void PrefabProperty::init() {
    dicObject.clear();
    dicArray.clear();
    for (size_t i = 0; i < lstObject.size(); ++i) {
        const std::shared_ptr<EntryKV>& kv = lstObject[i];
        // The lookups refuse an empty name, so an unnamed entry could not be reached anyway.
        if (!kv || kv->name.empty()) continue;
        if (!kv->bArray) {
            // A later entry of the same name replaces the earlier one. Single and array entries do
            // not collide, as they live in separate maps.
            dicObject[kv->name] = kv->value;
            continue;
        }
        // Elements are keyed by their own index, not by their position: items with indexes 5 and 2
        // are found under 5 and 2, gaps are fine, and the last of two equal indexes wins.
        std::map<int32_t, Candidates> items;
        for (size_t j = 0; j < kv->arrItem.size(); ++j)
            if (const auto& item = kv->arrItem[j]) items[item->index] = item->value;
        dicArray[kv->name] = std::move(items);
    }
    m_bInited = true;
}

// Accepts either a scene object or a component, whose owner is then returned. An empty reference
// fails both casts and gives null.
engine::SceneObject* PrefabProperty::pickObject(const Candidates* list) {
    if (!list || list->size() == 0 || !(*list)[0]) return nullptr;
    engine::Object* o = (*list)[0]->obj.get();
    if (auto* go = dynamic_cast<engine::SceneObject*>(o)) return go;
    if (auto* c = dynamic_cast<engine::Component*>(o)) return c->sceneObject();
    return nullptr;
}

// The first candidate with the wanted label decides: for [Image, Text], asking for Text gives the
// second one's object. If that candidate's reference is empty the result is null, and later ones
// are not tried.
engine::Object* PrefabProperty::pickComponent(const Candidates* list, PropertyType kind) {
    if (!list) return nullptr;
    for (size_t i = 0; i < list->size(); ++i)
        if (const auto& v = (*list)[i]; v && v->propertyType == kind) return v->obj.get();
    return nullptr;
}

// The result points into dicObject, so it must be used before the next init clears the map.
const PrefabProperty::Candidates* PrefabProperty::single(const std::string& name) {
    if (!m_bInited) init();
    if (name.empty()) return nullptr;
    auto it = dicObject.find(name);
    return it == dicObject.end() ? nullptr : &it->second;
}

const PrefabProperty::Candidates* PrefabProperty::element(const std::string& name, int32_t index) {
    if (!m_bInited) init();
    if (name.empty()) return nullptr;
    auto it = dicArray.find(name);
    if (it == dicArray.end()) return nullptr;
    auto el = it->second.find(index);
    return el == it->second.end() ? nullptr : &el->second;
}

engine::SceneObject* PrefabProperty::GetGameObject(const std::string& strName) { return pickObject(single(strName)); }

engine::Object* PrefabProperty::GetComponent(const std::string& strName, PropertyType propertyType) {
    return pickComponent(single(strName), propertyType);
}

engine::SceneObject* PrefabProperty::GetArrayGameObject(const std::string& strName, int32_t iIndex) {
    return pickObject(element(strName, iIndex));
}

engine::Object* PrefabProperty::GetArrayComponent(const std::string& strName, int32_t iIndex,
                                                  PropertyType propertyType) {
    return pickComponent(element(strName, iIndex), propertyType);
}

namespace {

using Candidates = PrefabProperty::Candidates;

// [[kind, object], ...]; throws engine::ValueError on a wrong shape.
Candidates candidatesOf(const engine::Value& v) {
    const engine::ValueArray& list = v.asArray();
    Candidates out(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const engine::ValueArray& pair = list[i].asArray();
        auto e = std::make_shared<PrefabProperty::EntryV>();
        // The number is not checked against the enumeration; an unknown kind is stored and matches
        // no named kind.
        e->propertyType = static_cast<PrefabProperty::PropertyType>(pair.at(0).asInt());
        if (pair.size() > 1) e->obj = pair[1].asObject();
        out[i] = std::move(e);
    }
    return out;
}

// Trailing parts may be left out: a name alone gives a single entry without candidates. A nil name
// becomes empty, and init then skips the entry.
std::shared_ptr<PrefabProperty::EntryKV> entryOf(const engine::Value& v) {
    const engine::ValueArray& a = v.asArray();
    auto kv = std::make_shared<PrefabProperty::EntryKV>();
    kv->name = a.at(0).isNil() ? std::string() : a[0].asString();
    kv->bArray = a.size() > 1 && a[1].asBool();
    if (a.size() > 2 && !a[2].isNil()) kv->value = candidatesOf(a[2]);
    if (a.size() > 3 && !a[3].isNil()) {
        const engine::ValueArray& items = a[3].asArray();
        kv->arrItem = engine::Array<std::shared_ptr<PrefabProperty::EntryArrayItem>>(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const engine::ValueArray& it = items[i].asArray();
            auto item = std::make_shared<PrefabProperty::EntryArrayItem>();
            item->index = static_cast<int32_t>(it.at(0).asInt());
            if (it.size() > 1 && !it[1].isNil()) item->value = candidatesOf(it[1]);
            kv->arrItem[i] = std::move(item);
        }
    }
    return kv;
}

}  // namespace

// Each entry is converted inside its own try, so a bad one costs only itself: if entry 1 of three
// fails, lstObject ends up with entries 0 and 2. The logged number is the position in the input.
void PrefabProperty::setEntries(const engine::ValueArray& entries) {
    std::vector<std::shared_ptr<EntryKV>> kept;
    for (size_t i = 0; i < entries.size(); ++i) {
        try {
            kept.push_back(entryOf(entries[i]));
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError("PrefabProperty: entry " + std::to_string(i) + " dropped: " + e.what());
        }
    }
    lstObject = std::move(kept);
    // The lookup tables were built from the old list: the next lookup rebuilds them.
    m_bInited = false;
}

}  // namespace Utilities
