#include "engine/render/Material.h"

#include <map>

#include "engine/core/MathUtil.h"

namespace engine {

int32_t propertyId(std::string_view name) { return nameHash(name); }

namespace Shaders {
namespace {
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& table() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> t;
    return t;
}
}  // namespace
std::shared_ptr<Shader> find(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second;
}
std::shared_ptr<Shader> add(std::string name) {
    auto& s = table()[name];
    if (!s) s = std::make_shared<Shader>(name);
    return s;
}
void clear() { table().clear(); }
}  // namespace Shaders

Material::Material(std::string shaderName, std::string name) : shader_(std::move(shaderName)), name_(std::move(name)) {
    if (name_.empty()) name_ = shader_;
}

std::shared_ptr<Material> Material::instance() const {
    auto m = std::make_shared<Material>(*this);
    m->name_ = name_ + "(Clone)";
    return m;
}

namespace {
template <class M, class V>
V lookup(const M& m, int32_t id, V def) {
    auto it = m.find(id);
    return it == m.end() ? def : it->second;
}
}  // namespace

float Material::getFloat(int32_t id) const { return lookup(floats_, id, 0.0f); }
int Material::getInt(int32_t id) const { return lookup(ints_, id, 0); }
Color Material::getColor(int32_t id) const { return lookup(colors_, id, Color::white()); }
Vector4 Material::getVector(int32_t id) const { return lookup(vectors_, id, Vector4()); }
std::shared_ptr<Texture> Material::getTexture(int32_t id) const {
    return lookup(textures_, id, std::shared_ptr<Texture>());
}
bool Material::hasProperty(int32_t id) const {
    return floats_.count(id) || ints_.count(id) || colors_.count(id) || vectors_.count(id) || textures_.count(id);
}

}  // namespace engine
