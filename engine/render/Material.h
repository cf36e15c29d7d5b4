#pragma once
// Material: a shader name with typed properties keyed by propertyId (the name
// hash), keywords and a render queue. Copies (instances) are named
// "<original>(Clone)". Shaders::find answers only registered names.
//
// Materials are assets: an ".asset.json" fixture of type "Material" reads
//   {"type": "Material", "shader": name, "renderQueue": n,
//    "floats": {prop: x}, "ints": {prop: n}, "colors": {prop: [r,g,b,a]},
//    "vectors": {prop: [x,y,z,w]}, "textures": {prop: asset name},
//    "keywords": [name, ...]}
// (registerMaterialKind installs the decoder; textures resolve within the same
// bundle or resource root; a wrong kind of value or an unknown texture fails the load).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

namespace engine {

class Texture;

int32_t propertyId(std::string_view name);

class Shader : public Object {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

namespace Shaders {
// Null unless registered.
std::shared_ptr<Shader> find(std::string_view name);
std::shared_ptr<Shader> add(std::string name);
void clear();
}  // namespace Shaders

class Material : public Asset {
public:
    explicit Material(std::string shaderName, std::string name = "");
    std::string_view typeName() const override { return "Material"; }
    // A copy named "<original>(Clone)".
    std::shared_ptr<Material> instance() const;

    const std::string& shaderName() const { return shader_; }
    void setShaderName(std::string s) { shader_ = std::move(s); }
    int renderQueue = 3000;

    void setFloat(int32_t id, float v) { floats_[id] = v; }
    float getFloat(int32_t id) const;
    void setInt(int32_t id, int v) { ints_[id] = v; }
    int getInt(int32_t id) const;
    void setColor(int32_t id, Color c) { colors_[id] = c; }
    Color getColor(int32_t id) const;
    void setVector(int32_t id, Vector4 v) { vectors_[id] = v; }
    Vector4 getVector(int32_t id) const;
    void setTexture(int32_t id, std::shared_ptr<Texture> t) { textures_[id] = std::move(t); }
    std::shared_ptr<Texture> getTexture(int32_t id) const;
    // Any kind of property set under that id.
    bool hasProperty(int32_t id) const;
    // Placement of a texture property: offset (0, 0) and scale (1, 1) unless set.
    void setTextureOffset(int32_t id, Vector2 offset) { textureOffsets_[id] = offset; }
    Vector2 textureOffset(int32_t id) const {
        auto it = textureOffsets_.find(id);
        return it == textureOffsets_.end() ? Vector2{0, 0} : it->second;
    }
    void setTextureScale(int32_t id, Vector2 scale) { textureScales_[id] = scale; }
    Vector2 textureScale(int32_t id) const {
        auto it = textureScales_.find(id);
        return it == textureScales_.end() ? Vector2{1, 1} : it->second;
    }

    // "_Color" as a shortcut.
    Color color() const { return getColor(propertyId("_Color")); }
    void setColorMain(Color c) { setColor(propertyId("_Color"), c); }

    void enableKeyword(const std::string& k) { keywords_.insert(k); }
    void disableKeyword(const std::string& k) { keywords_.erase(k); }
    bool isKeywordEnabled(const std::string& k) const { return keywords_.count(k) > 0; }
    const std::set<std::string>& keywords() const { return keywords_; }

private:
    std::string shader_;
    std::map<int32_t, float> floats_;
    std::map<int32_t, int> ints_;
    std::map<int32_t, Color> colors_;
    std::map<int32_t, Vector4> vectors_;
    std::map<int32_t, std::shared_ptr<Texture>> textures_;
    std::map<int32_t, Vector2> textureOffsets_;
    std::map<int32_t, Vector2> textureScales_;
    std::set<std::string> keywords_;
};

// Registers the "Material" asset kind (idempotent).
void registerMaterialKind();

// Per-renderer overrides of material properties.
class PropertyBlock {
public:
    void setFloat(int32_t id, float v) { floats[id] = v; }
    void setColor(int32_t id, Color c) { colors[id] = c; }
    void setVector(int32_t id, Vector4 v) { vectors[id] = v; }
    void setTexture(int32_t id, std::shared_ptr<Texture> t) { textures[id] = std::move(t); }
    bool isEmpty() const { return floats.empty() && colors.empty() && vectors.empty() && textures.empty(); }
    void clear() { *this = PropertyBlock(); }
    std::map<int32_t, float> floats;
    std::map<int32_t, Color> colors;
    std::map<int32_t, Vector4> vectors;
    std::map<int32_t, std::shared_ptr<Texture>> textures;
};

}  // namespace engine
