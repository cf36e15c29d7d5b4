/*
 * Keeps shaders by name and material properties by hashed name, and builds materials from JSON.
 * registerMaterialKind hands decodeMaterial to the asset system; the decoder checks shader, queue,
 * property sections and keywords in turn and fills the material through its public setters. The
 * first bad value sets the error text and returns null, so a half-filled material is never handed
 * out. The getters fall back to a default when an id is unset.
 */
#include "engine/render/Material.h"

#include <mutex>

#include "engine/assets/AssetKinds.h"
#include "engine/text/Json.h"

#include <map>

#include "engine/core/MathUtil.h"

namespace engine {

int32_t propertyId(std::string_view name) { return nameHash(name); }

namespace Shaders {
namespace {
// The transparent std::less<> lets find search with a string_view without building a std::string.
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
    // operator[] leaves a null slot for a new name, filled at once below; a known name gives back
    // the existing shader, so repeated adds share one object.
    auto& s = table()[name];
    if (!s) s = std::make_shared<Shader>(name);
    return s;
}
void clear() { table().clear(); }
}  // namespace Shaders

// The base is initialized before shader_, so shaderName is still intact when it serves as the
// fallback name and is moved from only afterwards.
Material::Material(std::string shaderName, std::string name)
    : Asset(name.empty() ? shaderName : std::move(name)), shader_(std::move(shaderName)) {}

std::shared_ptr<Material> Material::instance() const {
    // The property maps are copied, so later sets on the clone leave the original alone, but both
    // point to the same Texture objects.
    auto m = std::make_shared<Material>(*this);
    m->setName(name() + "(Clone)");
    return m;
}

namespace {

// Needs exactly n numbers. On failure out may already be partly written, so callers must drop it.
bool readNumbers(const Json& v, float* out, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

AssetPtr decodeMaterial(const std::string& name, std::span<const uint8_t> payload,
                        const assets::DecodeContext& ctx, std::string& error) {
    auto parsed = parseJson(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()), 32);
    if (!parsed) {
        error = parsed.error();
        return nullptr;
    }
    const Json& j = *parsed;
    if (!j.is_object() || !j.contains("shader") || !j["shader"].is_string()) {
        error = "material: \"shader\" must be a string";
        return nullptr;
    }
    auto m = std::make_shared<Material>(j["shader"].get<std::string>(), name);
    if (j.contains("renderQueue")) {
        if (!jsonIsInteger(j["renderQueue"])) {
            error = "material: \"renderQueue\" must be an integer";
            return nullptr;
        }
        m->renderQueue = static_cast<int>(j["renderQueue"].get<int64_t>());
    }
    // A null section passes as empty. The generic message is used only if apply left error empty,
    // which lets the texture lambda's more precise text survive.
    auto section = [&](const char* key, auto&& apply) {
        const Json& s = jsonGet(j, key);
        if (s.is_null()) return true;
        if (!s.is_object()) {
            error = std::string("material: \"") + key + "\" must be an object";
            return false;
        }
        for (auto it = s.begin(); it != s.end(); ++it)
            if (!apply(it.key(), it.value())) {
                if (error.empty()) error = std::string("material: bad value for ") + key + "." + it.key();
                return false;
            }
        return true;
    };
    // The && chain stops at the first failing section. For example, "colors": {"_Color": [1, 0,
    // 0]} has three numbers instead of four, so readNumbers fails and the error reads "material:
    // bad value for colors._Color".
    bool ok = section("floats", [&](const std::string& k, const Json& v) {
        if (!v.is_number()) return false;
        m->setFloat(propertyId(k), v.get<float>());
        return true;
    }) && section("ints", [&](const std::string& k, const Json& v) {
        if (!jsonIsInteger(v)) return false;
        m->setInt(propertyId(k), static_cast<int>(v.get<int64_t>()));
        return true;
    }) && section("colors", [&](const std::string& k, const Json& v) {
        float c[4];
        if (!readNumbers(v, c, 4)) return false;
        m->setColor(propertyId(k), Color(c[0], c[1], c[2], c[3]));
        return true;
    }) && section("vectors", [&](const std::string& k, const Json& v) {
        float c[4];
        if (!readNumbers(v, c, 4)) return false;
        m->setVector(propertyId(k), Vector4(c[0], c[1], c[2], c[3]));
        return true;
    }) && section("textures", [&](const std::string& k, const Json& v) {
        if (!v.is_string()) return false;
        // The cast also turns an asset of another type into null, so that case is reported as not
        // found too, as is a context without a resolver.
        auto tex = ctx.resolve ? std::dynamic_pointer_cast<Texture>(ctx.resolve(v.get<std::string>())) : nullptr;
        if (!tex) {
            error = "material: texture '" + v.get<std::string>() + "' not found";
            return false;
        }
        m->setTexture(propertyId(k), tex);
        return true;
    });
    if (!ok) return nullptr;
    const Json& kw = jsonGet(j, "keywords");
    if (!kw.is_null()) {
        if (!kw.is_array()) {
            error = "material: \"keywords\" must be an array";
            return nullptr;
        }
        for (const Json& k : kw) {
            if (!k.is_string()) {
                error = "material: keywords must be strings";
                return nullptr;
            }
            m->enableKeyword(k.get<std::string>());
        }
    }
    return m;
}

}  // namespace

void registerMaterialKind() {
    static std::once_flag once;
    std::call_once(once, [] { assets::registerKind("Material", decodeMaterial); });
}

namespace {
// Returns by value and uses find rather than operator[], so reading an unset id adds no entry and
// hasProperty stays truthful.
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
// Each kind has its own map, so one id can hold several kinds at once. A texture set to null still
// counts; an offset or scale alone does not.
bool Material::hasProperty(int32_t id) const {
    return floats_.count(id) || ints_.count(id) || colors_.count(id) || vectors_.count(id) || textures_.count(id);
}

}  // namespace engine
