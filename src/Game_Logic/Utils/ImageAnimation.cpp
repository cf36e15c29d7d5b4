/*
 * Finds the image's material once at start, then writes texture offsets, scales and three float
 * properties into it on each update. Without an image or material, updates do nothing.
 */
#include "Game_Logic/Utils/ImageAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

void ImageAnimation::onStart() {
    image = engine::Ref<engine::Image>(sceneObject()->get<engine::Image>());
    material = image ? image->material() : nullptr;
}

void ImageAnimation::onUpdate() {
    if (!material) return;
    material->setTextureOffset(engine::propertyId(MainTex), Offset);
    material->setTextureScale(engine::propertyId(MainTex), Tiling);
    // The second texture is optional: an empty name skips its offset and scale, leaving the
    // material's own values.
    if (!Tex2.empty()) {
        material->setTextureOffset(engine::propertyId(Tex2), Tex2_Offset);
        material->setTextureScale(engine::propertyId(Tex2), Tex2_Tiling);
    }
    material->setFloat(engine::propertyId(Properties_Name_1), Properties_Set_1);
    material->setFloat(engine::propertyId(Properties_Name_2), Properties_Set_2);
    material->setFloat(engine::propertyId(Properties_Name_3), Properties_Set_3);
}
