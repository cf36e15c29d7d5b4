/*
 * Maps the game's layer names to engine layers and creates placed copies of template assets.
 */
#include "Game_Logic/QARV/Global/Util/QARV_Helper.h"

#include <memory>

#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

int QARV_Helper::GetFishLayer(const std::string& layerName) {
    // A name outside the mapping is looked up unchanged, while "BottomFish", for example, yields
    // the number of the layer "GameExtra".
    std::string mapped = layerName;
    if (layerName == "GameScene")
        mapped = "lockbar_Fish2";
    else if (layerName == "TransparentFX")
        mapped = "GaintFish";
    else if (layerName == "BottomFish")
        mapped = "GameExtra";
    return engine::Layers::nameToLayer(mapped);
}

engine::SceneObject* QARV_Helper::GenObject(const std::string& path, engine::Transform* tsParent) {
    // An asset of another type fails the cast and ends like a missing one, with null.
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(AssetCache::Instance()->GetAssetSync(path));
    if (!tmpl) return nullptr;
    engine::SceneObject* copy = engine::instantiateTemplate(*tmpl, tsParent);
    if (!copy) return nullptr;
    engine::Transform* t = copy->transform();
    // Parenting comes before the local values are written, so position, rotation and scale end up
    // relative to tsParent.
    if (tsParent && t->parent() != tsParent) t->setParent(tsParent, false);
    t->setLocalPosition(engine::Vector3{});
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale(engine::Vector3{1, 1, 1});
    return copy;
}
