#pragma once
// A table filled in the object template that maps names (and, for arrays,
// names plus indexes) to objects and components of the tree it sits on, so
// scripts reach editor-built UI without walking object paths.
//
//   prop->GetComponent("title", PrefabProperty::PropertyType::Text)
//   prop->GetArrayGameObject("rows", 3)
//
// Only the first candidate of an entry names its object; a kind is a label set
// in the template and the stored object is returned as it is.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {
class SceneObject;
}

namespace Utilities {

class PrefabProperty : public engine::Component {
public:
    enum class PropertyType : int32_t {
        GameObject = 0,
        Image = 1,
        RawImage = 2,
        Animation = 3,
        Animator = 4,
        Text = 5,
        RichText = 6,
        RichTextWorld = 7,
        ParticleSystem = 8,
        ScrollRect = 9,
        UIList = 10,
        UILoopScrollRect = 11,
        Slider = 12,
        Button = 13,
        RichButton = 14,
        Toggle = 15,
        InputField = 16,
        Camera = 17,
        Canvas = 18,
        CanvasGroup = 19,
        AudioListener = 20,
        PrefabProperty = 21,
        UIGradientMask = 22,
        UIParticle = 23,
    };

    struct EntryV {
        PropertyType propertyType = PropertyType::GameObject;
        engine::Ref<engine::Object> obj;  // a scene object or a component
    };
    using Candidates = engine::Array<std::shared_ptr<EntryV>>;

    struct EntryArrayItem {
        int32_t index = 0;
        Candidates value;
    };

    struct EntryKV {
        std::string name;
        bool bArray = false;
        Candidates value;                                   // a single entry's candidates
        engine::Array<std::shared_ptr<EntryArrayItem>> arrItem;  // an array entry's elements
    };

    engine::Array<std::shared_ptr<EntryKV>> lstObject;
    std::map<std::string, Candidates> dicObject;
    std::map<std::string, std::map<int32_t, Candidates>> dicArray;
    bool m_bInited = false;

    void onCreate() override;

    engine::SceneObject* GetGameObject(const std::string& strName);
    engine::Object* GetComponent(const std::string& strName, PropertyType propertyType);
    engine::SceneObject* GetArrayGameObject(const std::string& strName, int32_t iIndex);
    engine::Object* GetArrayComponent(const std::string& strName, int32_t iIndex, PropertyType propertyType);

    // Template form of the table, one array per entry:
    //   [name, bArray, [[kind, object], ...], [[index, [[kind, object], ...]], ...]]
    // A malformed entry is logged and skipped.
    void setEntries(const engine::ValueArray& entries);

    // The classes, the kind enumeration and their script surface (once per process).
    static void registerType();

private:
    void init();
    static engine::SceneObject* pickObject(const Candidates* list);
    static engine::Object* pickComponent(const Candidates* list, PropertyType kind);
    const Candidates* single(const std::string& name);
    const Candidates* element(const std::string& name, int32_t index);
};

}  // namespace Utilities
