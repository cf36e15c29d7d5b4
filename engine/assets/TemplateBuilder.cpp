/*
 * Turns a parsed template into live scene objects in two passes. In the first, build creates
 * objects and components recursively, noting each object in built_ and its path in paths_. In the
 * second, setComponents walks built_ and writes the component values, so a reference may point to
 * an object that comes later in the tree. A problem found on the way is thrown as a Failure, which
 * run turns into the error string after taking down the partial tree. The asset resolver, the
 * sharers and the rect maker are process-wide and are set through the free functions near the end.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/assets/BuiltinResources.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine {

namespace {

// The function-local static is made on first use, so the setter works even when it is called
// during static initialisation.
AssetResolver& assetResolver() {
    static AssetResolver r = [](std::string_view path) { return BuiltinResources::main().load(path); };
    return r;
}

// Asked in the order they were added, and the first to return a value wins.
std::vector<std::function<std::optional<Value>(const AssetPtr&)>>& assetSharers() {
    static std::vector<std::function<std::optional<Value>(const AssetPtr&)>> s;
    return s;
}

std::function<Transform*(SceneObject*)>& rectMaker() {
    static std::function<Transform*(SceneObject*)> m;
    return m;
}

// Carries a finished "path: problem" line from any depth of the build up to the one catch in run.
struct Failure {
    std::string text;
};

// What the second pass needs to know about one object. The JSON pointers lead into the template's
// own tree, so the template has to stay alive and unchanged until run returns.
struct Built {
    const Json* json;
    SceneObject* object;
    // In file order and without gaps, since a component that cannot be added ends the load. That
    // is why setComponents can use the position here as the index in its error paths.
    std::vector<std::pair<const Json*, Component*>> components;
    std::string at;  // the fixture path, for errors
};

class Builder {
public:
    Builder(const Template& t, const AssetResolver& resolver) : t_(t), resolver_(resolver) {}

    // Empty with `error` set ("path: problem") when the tree does not build.
    std::vector<SceneObject*> run(Transform* parent, std::string& error) {
        SceneObject* holder = SceneObject::create("(template)");
        holder->setActive(false);
        std::vector<SceneObject*> roots;
        try {
            for (size_t i = 0; i < t_.roots().size(); ++i) {
                const Json& r = *t_.roots()[i];
                // Errors name positions and references use names: a second scene root called "UI"
                // has the error path "roots[1]" and the reference path "UI".
                const std::string at = t_.isScene() ? "roots[" + std::to_string(i) + "]" : "root";
                // Scene paths start with the root's name; a template's root is "".
                const std::string path = t_.isScene() ? r.value("name", std::string("Object")) : std::string();
                roots.push_back(build(r, holder->transform(), path, at));
            }
            // Starts only when every root is built, because paths_ and duplicates_ must be
            // complete: a field in the first root may refer to an object in the last one.
            for (auto& b : built_) setComponents(b);
        } catch (const Failure& f) {
            error = f.text;
            destroyNow(holder);
            return {};
        }
        // The roots have to leave the holder before it is destroyed, or they would go with it.
        for (SceneObject* r : roots) r->transform()->setParent(parent, false);
        destroyNow(holder);
        return roots;
    }

private:
    // Makes one object, then its children, parent before child. The component fields are left for
    // the second pass; here `path` is what references look up and `at` is what errors print.
    SceneObject* build(const Json& o, Transform* parent, const std::string& path, const std::string& at) {
        auto name = o.find("name");
        SceneObject* obj = SceneObject::create(name != o.end() ? name->get<std::string>() : "Object", parent);
        built_.push_back({&o, obj, {}, at});
        const size_t index = built_.size() - 1;
        // emplace keeps the first object found under a path. A repeat is only noted, not refused,
        // since siblings may share a name as long as no reference asks for it.
        if (!paths_.emplace(path, obj).second) duplicates_.insert(path);
        if (auto tag = o.find("tag"); tag != o.end() && !tag->get_ref<const std::string&>().empty())
            obj->setTag(tag->get<std::string>());
        if (auto layer = o.find("layer"); layer != o.end()) {
            const int l = layer->is_string() ? Layers::nameToLayer(layer->get<std::string>())
                                             : layer->get<int>();
            // Names and numbers go through the same check, so a layer of 32 fails just as a name
            // that maps to a negative number does.
            if (l < 0 || l > 31) throw Failure{at + ".layer: unknown layer " + layer->dump()};
            obj->setLayer(l);
        }
        // Comes before the transform values and the children, so that both use obj->transform() as
        // the rect maker leaves it.
        if (auto rect = o.find("rect"); rect != o.end()) setRect(obj, *rect, at + ".rect");
        if (auto tr = o.find("transform"); tr != o.end()) {
            auto v3 = [&](const char* k) {
                const Json& a = (*tr)[k];
                return Vector3(a[0].get<float>(), a[1].get<float>(), a[2].get<float>());
            };
            if (tr->contains("pos")) obj->transform()->setLocalPosition(v3("pos"));
            if (tr->contains("euler")) obj->transform()->setLocalEulerAngles(v3("euler"));
            if (tr->contains("scale")) obj->transform()->setLocalScale(v3("scale"));
        }
        if (auto comps = o.find("components"); comps != o.end())
            for (size_t i = 0; i < comps->size(); ++i) {
                const Json& c = (*comps)[i];
                const std::string& type = c["type"].get_ref<const std::string&>();
                const std::string cat = at + ".components[" + std::to_string(i) + "]";
                if (!isComponentType(type)) throw Failure{cat + ": unknown component type '" + type + "'"};
                Component* comp = obj->add(type);
                if (!comp) throw Failure{cat + ": cannot add '" + type + "'"};
                built_[index].components.emplace_back(&c, comp);
            }
        if (auto active = o.find("active"); active != o.end() && !active->get<bool>()) obj->setActive(false);
        if (auto children = o.find("children"); children != o.end())
            for (size_t i = 0; i < children->size(); ++i) {
                const Json& ch = (*children)[i];
                auto n = ch.find("name");
                const std::string cname = n != ch.end() ? n->get<std::string>() : "Object";
                // Under a template root, whose path is "", the child "Panel" gets the path "Panel"
                // and its child "Title" gets "Panel/Title". Under a scene root "UI" the same
                // object is "UI/Panel/Title".
                build(ch, obj->transform(), path.empty() ? cname : path + "/" + cname,
                      at + ".children[" + std::to_string(i) + "]");
            }
        return obj;
    }

    void setRect(SceneObject* obj, const Json& rect, const std::string& at) {
        if (!rectMaker()) throw Failure{at + ": rect transforms are not available"};
        Transform* rt = rectMaker()(obj);
        if (!rt) throw Failure{at + ": cannot make a rect transform"};
        // Each key is taken as a field name of the rect transform and its first two numbers as a
        // Vector2. A name that the transform does not have fails the load through setMember.
        for (const auto& [k, v] : rect.items())
            setMember(*rt, k, Value::boxed(Vector2(v[0].get<float>(), v[1].get<float>())), at + "." + k);
    }

    // Writes the values of one object's components. The type was used up in the first pass,
    // "enabled" goes through its setter, and the other keys are set by field name.
    void setComponents(const Built& b) {
        for (size_t i = 0; i < b.components.size(); ++i) {
            const auto& [json, comp] = b.components[i];
            const std::string at = b.at + ".components[" + std::to_string(i) + "]";
            for (const auto& [k, v] : json->items()) {
                if (k == "type") continue;
                if (k == "enabled") {
                    if (!v.is_boolean()) throw Failure{at + ".enabled: not a boolean"};
                    comp->setEnabled(v.get<bool>());
                    continue;
                }
                if (k == "fields") {
                    // Entries under "fields" are set just like keys beside it: a "speed" in either
                    // place reaches the same field, and only the error path differs.
                    for (const auto& [fk, fv] : v.items()) assign(*comp, fk, fv, at + ".fields." + fk);
                    continue;
                }
                assign(*comp, k, v, at + "." + k);
            }
        }
    }

    // Sets one field without knowing which type it wants: it offers candidate values in turn and
    // lets reg::setField refuse those that do not fit.
    void assign(Object& target, const std::string& field, const Json& v, const std::string& at) {
        if (v.is_array() && v.size() >= 2 && v.size() <= 4 && std::all_of(v.begin(), v.end(), [](const Json& x) {
                return x.is_number();
            })) {
            std::vector<float> f;
            for (const auto& x : v) f.push_back(x.get<float>());
            std::vector<Value> tries;
            if (f.size() == 2) tries = {Value::boxed(Vector2(f[0], f[1]))};
            if (f.size() == 3) tries = {Value::boxed(Vector3(f[0], f[1], f[2]))};
            // Four numbers can mean four types, so the order decides where a field would take more
            // than one. On a colour field, [1, 0, 0, 1] is refused as a Vector4 and then taken as
            // a Color.
            if (f.size() == 4)
                tries = {Value::boxed(Vector4(f[0], f[1], f[2], f[3])), Value::boxed(Color(f[0], f[1], f[2], f[3])),
                         Value::boxed(Quaternion(f[0], f[1], f[2], f[3])), Value::boxed(Rect(f[0], f[1], f[2], f[3]))};
            // The plain array is the last resort, for fields that hold a list of numbers.
            tries.push_back(toValue(v, at));
            // Stops one short of the end: the last candidate goes through setMember, so that its
            // refusal is reported instead of being passed over.
            for (size_t i = 0; i + 1 < tries.size(); ++i)
                if (trySet(target, field, tries[i], at)) return;
            setMember(target, field, tries.back(), at);
            return;
        }
        if (isAsset(v)) {
            // An asset goes to a field that holds a reference as an object; one
            // that keeps a std::shared_ptr of its type gets a share instead.
            AssetPtr asset = resolveAsset(v, at);
            if (trySet(target, field, Value(asset.get()), at)) return;
            std::optional<Value> share;
            for (const auto& sharer : assetSharers())
                if ((share = sharer(asset))) break;
            // Without a matching sharer the object is offered a second time, now through
            // setMember, which turns the refusal into the error line.
            setMember(target, field, share ? *share : Value(asset.get()), at);
            return;
        }
        setMember(target, field, toValue(v, at), at);
    }

    // A string "ref" wins over "asset" when a value has both, the same order in which toValue
    // looks at them.
    static bool isAsset(const Json& v) {
        if (!v.is_object()) return false;
        auto r = v.find("ref");
        auto a = v.find("asset");
        return !(r != v.end() && r->is_string()) && a != v.end() && a->is_string();
    }

    AssetPtr resolveAsset(const Json& v, const std::string& at) {
        const std::string name = v["asset"].get<std::string>();
        AssetPtr asset = resolver_ ? resolver_(name) : nullptr;
        if (!asset) throw Failure{at + ": missing asset '" + name + "'"};
        // Fields may be handed only the bare pointer from this share, so the builder holds the
        // share until it is destroyed, after the last field is set.
        keep_.push_back(asset);
        return asset;
    }

    // False when the field takes no value of this kind; any other fault fails the load.
    static bool trySet(Object& target, const std::string& field, const Value& value, const std::string& at) {
        try {
            reg::setField(target, field, value);
            return true;
        } catch (const ValueError&) {
            return false;
        } catch (const std::exception& e) {
            throw Failure{at + ": " + e.what()};
        }
    }

    // The strict counterpart of trySet: a ValueError ends the load here too. Use it when there is
    // no other candidate left to try.
    void setMember(Object& target, const std::string& field, const Value& value, const std::string& at) {
        try {
            reg::setField(target, field, value);
        } catch (const std::exception& e) {
            throw Failure{at + ": " + e.what()};
        }
    }

    // Converts by JSON type alone. Arrays recurse, so a bad element is named with its index, as in
    // "points[2][0]"; number arrays inside another array stay arrays, since only assign tries
    // vectors and colours.
    Value toValue(const Json& v, const std::string& at) {
        switch (v.type()) {
            case Json::value_t::null:
                return Value();
            case Json::value_t::boolean:
                return Value(v.get<bool>());
            case Json::value_t::number_integer:
                return Value(v.get<int64_t>());
            case Json::value_t::number_unsigned:
                // Values carry signed 64-bit integers, so anything above 9223372036854775807 is
                // refused rather than wrapped to a negative number.
                if (v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) throw Failure{at + ": integer out of range"};
                return Value(static_cast<int64_t>(v.get<uint64_t>()));
            case Json::value_t::number_float:
                return Value(v.get<double>());
            case Json::value_t::string:
                return Value(v.get<std::string>());
            case Json::value_t::array: {
                ValueArray out;
                for (size_t i = 0; i < v.size(); ++i) out.push_back(toValue(v[i], at + "[" + std::to_string(i) + "]"));
                return Value(out);
            }
            case Json::value_t::object:
                if (auto r = v.find("ref"); r != v.end() && r->is_string()) return reference(v, *r, at);
                if (isAsset(v)) return Value(resolveAsset(v, at).get());
                throw Failure{at + ": an object value needs \"ref\" or \"asset\""};
            default:
                throw Failure{at + ": unsupported value"};
        }
    }

    // Looks up the path, then the component if one is named. Paths with several owners are
    // refused, because paths_ holds just the first of them.
    Value reference(const Json& v, const Json& ref, const std::string& at) {
        const std::string path = ref.get<std::string>();
        auto it = paths_.find(path);
        if (it == paths_.end()) throw Failure{at + ": missing reference '" + path + "'"};
        if (duplicates_.count(path)) throw Failure{at + ": reference '" + path + "' names several objects"};
        auto comp = v.find("component");
        if (comp == v.end()) return Value(it->second);
        if (!comp->is_string()) throw Failure{at + ".component: not a type name"};
        const reg::ClassInfo* cls = reg::find(comp->get<std::string>());
        // Takes the first component, in the object's order, that passes isA. A type name the
        // registry does not find leaves cls null, which skips the loop and ends in the same error.
        for (size_t i = 0; cls && i < it->second->componentCount(); ++i) {
            Component* c = it->second->componentAt(i);
            const reg::ClassInfo* cc = reg::classOfObject(*c);
            if (cc && cc->isA(cls)) return Value(c);
        }
        throw Failure{at + ": '" + path + "' has no " + comp->get<std::string>()};
    }

    // The template and the resolver are held by reference, so a Builder must not outlive the call
    // that made it.
    const Template& t_;
    const AssetResolver& resolver_;
    std::vector<Built> built_;
    std::map<std::string, SceneObject*> paths_;
    std::set<std::string> duplicates_;
    std::vector<AssetPtr> keep_;
};

}  // namespace

void setTemplateAssetResolver(AssetResolver resolver) { assetResolver() = std::move(resolver); }

void addAssetSharer(std::function<std::optional<Value>(const AssetPtr&)> sharer) {
    assetSharers().push_back(std::move(sharer));
}

void setRectTransformMaker(std::function<Transform*(SceneObject*)> maker) { rectMaker() = std::move(maker); }

std::vector<SceneObject*> instantiateRoots(const Template& t, Transform* parent) {
    std::string error;
    auto roots = instantiateRoots(t, parent, error, assetResolver());
    // Failure is read from the error text, since a template without roots also gives an empty
    // list.
    if (!error.empty()) ENGINE_LOG_ERROR("Template {}: {}", t.name(), error);
    return roots;
}

std::vector<SceneObject*> instantiateRoots(const Template& t, Transform* parent, std::string& error,
                                           const AssetResolver& resolver) {
    error.clear();
    return Builder(t, resolver).run(parent, error);
}

SceneObject* instantiateTemplate(const Template& t, Transform* parent) {
    auto roots = instantiateRoots(t, parent);
    return roots.empty() ? nullptr : roots.front();
}

// The returned function owns the template, the file name and the resolver, so it can run at any
// later time. With an empty resolver, the installed one is looked up at each run, so a change made
// after this call still counts.
Scenes::Builder sceneBuilder(std::shared_ptr<const Template> scene, std::string file, AssetResolver resolver) {
    return [scene = std::move(scene), file = std::move(file), resolver = std::move(resolver)] {
        std::string error;
        instantiateRoots(*scene, nullptr, error, resolver ? resolver : assetResolver());
        if (!error.empty()) throw std::runtime_error(file + ": " + error);
    };
}

// The loader keeps a reference to `resources`, which must therefore live as long as the loader
// stays installed. A scene "Menu" is loaded from "scenes/Menu"; the longer file name appears only
// in messages.
void installSceneTemplates(BuiltinResources& resources) {
    Scenes::setTemplateLoader([&resources](const std::string& name, std::string& why) -> Scenes::Builder {
        const std::string path = "scenes/" + name;
        auto t = resources.load<Template>(path);
        if (!t) {
            why = "no scene file " + path + ".scene.json";
            return {};
        }
        return sceneBuilder(t, path + ".scene.json", {});
    });
}

}  // namespace engine
