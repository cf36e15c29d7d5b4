#pragma once
// Instantiating templates into scene objects.
//
// The whole tree is built under an inactive holder first (objects, components
// by registry name, properties and serialized fields, references by path), so
// no hook runs on a half-built tree; then it is moved under its parent and the
// life cycle runs as for any new objects. An unknown component type, a bad
// field or a reference that does not resolve fails the whole instantiation
// with one error line naming the template and the path at fault; nothing of
// it is left in the scene.
//
// Values: JSON scalars become bool/int/double/string Values; number arrays of 2,
// 3 or 4 become the vector, colour, quaternion or rect the field takes (tried in
// that order), other arrays a ValueArray; {"ref": "a/b"} the object at that path
// from the template's root ("" = the root; "component": "Type" for one of its
// components); {"asset": "bundle@name"} the asset the asset resolver gives, as
// an object, or as a share of it to a field that keeps a std::shared_ptr of
// its type (registerSharedAssetType below).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/core/Scenes.h"
#include "engine/core/Value.h"

namespace engine {

class SceneObject;
class Transform;
class BuiltinResources;

using AssetResolver = std::function<AssetPtr(std::string_view path)>;
// How {"asset": ...} values are found (by default: built-in resources, the path as given).
void setTemplateAssetResolver(AssetResolver resolver);
// Makes an object's transform a rect transform (installed by the UI module);
// without one, a template object with "rect" fails to instantiate.
void setRectTransformMaker(std::function<Transform*(SceneObject*)> maker);

// Lets {"asset": ...} values of type T set fields that keep a std::shared_ptr<T>
// (a renderer's sharedMaterial): where the asset as an object does not fit the
// field, it gets a share of it, which keeps the asset however its bundle unloads.
template <class T>
void registerSharedAssetType() {
    addAssetSharer([](const AssetPtr& asset) -> std::optional<Value> {
        auto shared = std::dynamic_pointer_cast<T>(asset);
        if (!shared) return std::nullopt;
        return Value::boxed(std::move(shared));
    });
}
void addAssetSharer(std::function<std::optional<Value>(const AssetPtr&)> sharer);

// The root of the new copy (for a scene, the first root), or null (logged).
SceneObject* instantiateTemplate(const Template& t, Transform* parent = nullptr);
// Every root of a scene (or the one of a template); empty on failure (logged).
std::vector<SceneObject*> instantiateRoots(const Template& t, Transform* parent = nullptr);
// The same without a log line: on failure empty, with `error` ("path: problem");
// {"asset": ...} values come from `resolver` (an empty one finds none).
std::vector<SceneObject*> instantiateRoots(const Template& t, Transform* parent, std::string& error,
                                           const AssetResolver& resolver);

// Builds a scene from its file's template, its assets from `resolver` (empty:
// the one setTemplateAssetResolver installed). A file that does not instantiate
// throws, naming `file` and the path at fault, and leaves nothing behind.
Scenes::Builder sceneBuilder(std::shared_ptr<const Template> scene, std::string file, AssetResolver resolver);

// Builds scenes from "scenes/<name>" of the given resources when no builder is
// registered for them (a loader for tests and tools; the client installs its own).
void installSceneTemplates(BuiltinResources& resources);

}  // namespace engine
