/*
 * Checks a JSON tree once when it is parsed and then hands out views of it. Template::parse keeps
 * the document in doc_ and runs checkObject over its roots; walkObject relies on those checks and
 * reads names, flags and component types without reporting errors of its own. Roots, visited
 * objects and components hold raw pointers into doc_, so they are valid just as long as the
 * Template lives. A new field that walkObject reads needs its check in checkObject first.
 */
#include "engine/assets/Template.h"

#include <fmt/format.h>

namespace engine {

namespace {

// The root has depth 0, so 65 levels pass. The limit bounds the recursion of checkObject and,
// through it, that of walkObject.
constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxObjects = 100000;

bool isNumberArray(const Json& j, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    return true;
}

// Checks one object and its subtree; returns an error text or "".
std::string checkObject(const Json& o, const std::string& at, size_t depth, size_t& count) {
    if (depth > kMaxDepth) return at + ": nested too deeply";
    // count runs on across the roots of a scene, so the limit holds for the whole document and not
    // per root.
    if (++count > kMaxObjects) return at + ": too many objects";
    if (!o.is_object()) return at + ": not an object";
    if (auto it = o.find("name"); it != o.end() && !it->is_string()) return at + ".name: not a string";
    if (auto it = o.find("active"); it != o.end() && !it->is_boolean()) return at + ".active: not a boolean";
    if (auto it = o.find("tag"); it != o.end() && !it->is_string()) return at + ".tag: not a string";
    if (auto it = o.find("layer"); it != o.end() && !it->is_string() && !it->is_number_integer())
        return at + ".layer: not a name or number";
    if (auto it = o.find("transform"); it != o.end()) {
        if (!it->is_object()) return at + ".transform: not an object";
        for (const auto& [k, v] : it->items()) {
            // The keys of transform and rect are closed lists, so a misspelt one is an error; an
            // unknown key of the object itself passes unnoticed.
            if (k != "pos" && k != "euler" && k != "scale") return at + ".transform." + k + ": unknown field";
            if (!isNumberArray(v, 3)) return at + ".transform." + k + ": needs 3 numbers";
        }
    }
    if (auto it = o.find("rect"); it != o.end()) {
        if (!it->is_object()) return at + ".rect: not an object";
        for (const auto& [k, v] : it->items()) {
            if (k != "anchorMin" && k != "anchorMax" && k != "pivot" && k != "anchoredPosition" && k != "sizeDelta")
                return at + ".rect." + k + ": unknown field";
            if (!isNumberArray(v, 2)) return at + ".rect." + k + ": needs 2 numbers";
        }
    }
    if (auto it = o.find("components"); it != o.end()) {
        if (!it->is_array()) return at + ".components: not an array";
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& c = (*it)[i];
            const std::string cat = fmt::format("{}.components[{}]", at, i);
            if (!c.is_object()) return cat + ": not an object";
            auto t = c.find("type");
            // The order matters, as get_ref throws on a value that is not a string. What is
            // ensured here lets walkObject use comp["type"] on a const object, where the key must
            // exist.
            if (t == c.end() || !t->is_string() || t->get_ref<const std::string&>().empty())
                return cat + ".type: missing";
            if (auto f = c.find("fields"); f != c.end() && !f->is_object()) return cat + ".fields: not an object";
        }
    }
    if (auto it = o.find("children"); it != o.end()) {
        if (!it->is_array()) return at + ".children: not an array";
        for (size_t i = 0; i < it->size(); ++i) {
            auto err = checkObject((*it)[i], fmt::format("{}.children[{}]", at, i), depth + 1, count);
            if (!err.empty()) return err;
        }
    }
    return {};
}

// The default stands in for a missing name; an empty string is kept as it is.
std::string nameOf(const Json& o) {
    auto it = o.find("name");
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string("Object");
}

bool walkObject(const Json& o, const std::string& path, int depth, bool parentActive,
                const std::function<bool(const TemplateObject&)>& visit) {
    TemplateObject t;
    t.name = nameOf(o);
    t.path = path;
    t.depth = depth;
    t.json = &o;
    auto a = o.find("active");
    t.activeSelf = a == o.end() || a->get<bool>();
    t.activeInHierarchy = parentActive && t.activeSelf;
    if (auto c = o.find("components"); c != o.end())
        for (const auto& comp : *c) t.components.push_back({comp["type"].get<std::string>(), &comp});
    // t lives in this stack frame, so a visitor that wants to keep it must copy it. An answer of
    // false travels up through the callers and ends the whole walk, not just this subtree.
    if (!visit(t)) return false;
    if (auto ch = o.find("children"); ch != o.end())
        for (const auto& child : *ch) {
            const std::string name = nameOf(child);
            // Below a template's root, whose path is empty, a child gets "autofire" and a
            // grandchild "autofire/x", without a leading slash. Siblings of the same name share
            // one path.
            if (!walkObject(child, path.empty() ? name : path + "/" + name, depth + 1, t.activeInHierarchy, visit))
                return false;
        }
    return true;
}

}  // namespace

const Json* TemplateComponent::field(std::string_view name) const {
    if (!json) return nullptr;
    const std::string key(name);
    // These two keys are structure, so as field names they are looked up under "fields" alone. For
    // other names the direct key wins over one under "fields". A key whose value is JSON null
    // still gives a non-null pointer.
    if (key != "type" && key != "fields")
        if (auto it = json->find(key); it != json->end()) return &*it;
    if (auto f = json->find("fields"); f != json->end())
        if (auto it = f->find(key); it != f->end()) return &*it;
    return nullptr;
}

std::vector<std::string> TemplateComponent::fieldNames() const {
    std::vector<std::string> out;
    if (!json) return out;
    for (const auto& [k, v] : json->items())
        if (k != "type" && k != "fields") out.push_back(k);
    if (auto f = json->find("fields"); f != json->end())
        for (const auto& [k, v] : f->items()) out.push_back(k);
    return out;
}

// Success is told by the returned pointer, not by error, which stays untouched for a scene with an
// empty roots array.
std::shared_ptr<Template> Template::parse(std::string name, std::span<const uint8_t> bytes, std::string& error) {
    auto t = std::make_shared<Template>(std::move(name));
    t->doc_ = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (t->doc_.is_discarded() || !t->doc_.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    const Json& d = t->doc_;
    size_t count = 0;
    // A document with "roots" is taken as a scene, and its "format" is not looked at.
    if (auto roots = d.find("roots"); roots != d.end()) {
        if (!roots->is_array()) {
            error = "roots: not an array";
            return nullptr;
        }
        t->scene_ = true;
        for (size_t i = 0; i < roots->size(); ++i) {
            error = checkObject((*roots)[i], fmt::format("roots[{}]", i), 0, count);
            if (!error.empty()) return nullptr;
            t->roots_.push_back(&(*roots)[i]);
        }
        return t;
    }
    auto format = d.find("format");
    // A format that is not a string compares unequal and is refused here too.
    if (format == d.end() || *format != "template/1") {
        error = "format: not \"template/1\"";
        return nullptr;
    }
    auto root = d.find("root");
    if (root == d.end()) {
        error = "root: missing";
        return nullptr;
    }
    error = checkObject(*root, "root", 0, count);
    if (!error.empty()) return nullptr;
    t->roots_.push_back(&*root);
    return t;
}

void Template::walk(const std::function<bool(const TemplateObject&)>& visit) const {
    for (const Json* r : roots_)
        if (!walkObject(*r, scene_ ? nameOf(*r) : std::string(), 0, true, visit)) return;
}

// The type must match exactly, and an object with two such components appears twice. The pairs are
// copies, but their json pointers still need the Template to live.
std::vector<std::pair<TemplateObject, TemplateComponent>> Template::findComponents(std::string_view type) const {
    std::vector<std::pair<TemplateObject, TemplateComponent>> out;
    walk([&](const TemplateObject& o) {
        for (const auto& c : o.components)
            if (c.type == type) out.emplace_back(o, c);
        return true;
    });
    return out;
}

}  // namespace engine
