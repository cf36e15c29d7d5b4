#pragma once
// Named parts of an object template: each entry points at a scene object or a
// component of the template, so code finds the parts of an instance by name.
// AddPrefabInfo is the marker that names a part and the kind to list for it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class IPrefabInfo {
public:
    virtual ~IPrefabInfo() = default;
    virtual engine::Object* Get(const std::string& name) = 0;
    virtual void Set(const std::string& name, engine::Object* value) = 0;
};

class PrefabInfo : public engine::Component, public IPrefabInfo {
public:
    // Stored with the templates: the numbers never change.
    enum class PropertyType {
        GameObject = 0,
        Image = 1,
        Animation = 2,
        Animator = 3,
        Text = 4,
        Button = 5,
        Toggle = 6,
        InputField = 7,
        RectTransform = 8,
        Transform = 9,
        Camera = 10,
        Canvas = 11,
        AudioListener = 12,
    };

    struct Entry {
        std::string name;
        PropertyType propertyType = PropertyType::GameObject;
        engine::Ref<engine::Object> obj;
    };

    engine::Object* Get(const std::string& name) override;
    void Set(const std::string& name, engine::Object* value) override;
    // The scene object found, or the one the found component sits on.
    engine::SceneObject* GetSceneObject(const std::string& name);
    template <class T>
    T* GetComponent(const std::string& name) {
        return dynamic_cast<T*>(Get(name));
    }

    void onCreate() override { BuildDict(); }
    // The template was changed while being edited: the lookup starts again from list.
    void OnValidate() { BuildDict(); }

    std::vector<Entry> list;
    // Exact, case-sensitive names; empty until built.
    std::optional<std::map<std::string, engine::Ref<engine::Object>>> _dict;

protected:
    void afterClone(const engine::CloneMap& map) override;

private:
    void BuildDict();
};

class AddPrefabInfo : public engine::Component {
public:
    // The marker was added or reset while editing: an empty name becomes its object's name.
    void Reset();

    std::string entryName;
    PrefabInfo::PropertyType propertyType = PrefabInfo::PropertyType::GameObject;
};
