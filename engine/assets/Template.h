#pragma once
// Templates ("*.tpl.json", format "template/1") and scenes ("*.scene.json",
// "roots": [...]): object trees described in JSON, checked when loaded and
// walkable without instantiating them.
//
//   { "format": "template/1",
//     "root": { "name": "fish_1001", "active": true, "layer": "GameFish", "tag": "",
//       "transform": { "pos": [0,0,0], "euler": [0,180,0], "scale": [1,1,1] },
//       "rect": { "anchorMin": [..], "anchorMax": [..], "pivot": [..], "anchoredPosition": [..], "sizeDelta": [..] },
//       "components": [ { "type": "Image", "fillAmount": 1 },
//                       { "type": "SomeSrcComponent", "fields": { "m_pTarget": { "ref": "autofire" } } } ],
//       "children": [ { "name": "autofire" } ] } }
//
// A component's `type` is a registry name; engine components take their
// properties directly, src/ components their serialized fields under "fields".
// {"ref": "a/b"} names an object of the same template by path from the root
// ("" = the root; add "component": "Type" for one of its components);
// {"asset": "bundle@name"} names an asset.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

using Json = nlohmann::ordered_json;

struct TemplateComponent {
    std::string type;
    const Json* json = nullptr;
    // A property or serialized field by name (direct key, or under "fields"); null when absent.
    const Json* field(std::string_view name) const;
    // Every property and field name, in fixture order (without "type" and "fields").
    std::vector<std::string> fieldNames() const;
};

struct TemplateObject {
    std::string path;  // "/"-joined names from the root ("" for a template's root; a scene's start with the root's name)
    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    int depth = 0;
    const Json* json = nullptr;
    std::vector<TemplateComponent> components;
};

class Template : public Asset {
public:
    using Asset::Asset;
    std::string_view typeName() const override { return "Template"; }

    // Parses and checks the fixture; null with `error` ("path: problem") when it is malformed.
    static std::shared_ptr<Template> parse(std::string name, std::span<const uint8_t> json, std::string& error);

    bool isScene() const { return scene_; }
    // The root objects (one for a template).
    const std::vector<const Json*>& roots() const { return roots_; }
    const Json& document() const { return doc_; }

    // Depth first, parent before children, inactive objects included; stops when
    // the visitor returns false.
    void walk(const std::function<bool(const TemplateObject&)>& visit) const;
    // Each component of a given type anywhere in the tree (with its object).
    std::vector<std::pair<TemplateObject, TemplateComponent>> findComponents(std::string_view type) const;

private:
    Json doc_;
    std::vector<const Json*> roots_;
    bool scene_ = false;
};

}  // namespace engine
